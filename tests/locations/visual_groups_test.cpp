/*
 * Tests the visual groups that setting up each chapter builds per location: particle systems, grid
 * meshes and sprite overlays. Make_Chapter writes a profile for a chapter index and builds a game
 * from it, and Write_Presets must run before it when a test reads particle presets. The tables
 * below give the expected counts per chapter index and location. location_counts bounds every loop
 * over locations, so only that many columns of each five-wide table are read. Each test checks the
 * counts of every location and then, for sampled rows, the exact cuts, points, speeds, colours and
 * flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/particle_presets.h"

namespace {

const uint32_t OPAQUE = 0xFF000000;
// The blend mode expected of the dark overlays: colour added, alpha blended; MESH_BLEND adds z
// writes.
const int FADE_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const int MESH_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE;
// The entry of game->textures that back-layer overlays are expected to draw from when it is
// loaded.
const int SKY_ENTRY = 3;
// Locations per chapter index: chapter indexes 2 to 5 have five, so only they read the last column
// of the tables below.
const int location_counts[8] = {4, 4, 5, 5, 5, 5, 4, 4};

// The preset files, each with an emission rate of its own so that a system tells which one it read.
const std::map<std::string, int> preset_emissions = {
    {"textures/particle3.psi", 11}, {"textures/1_3_par.psi", 13},  {"textures/2_3_par.psi", 23},
    {"textures/3_5_fakel.psi", 35}, {"textures/4_1_part.psi", 41},
};

// Mesh and overlay counts by chapter index and location index.
const int mesh_counts[8][5] = {
    {4, 0, 1, 7, 0}, {1, 0, 4, 0, 0}, {0, 1, 3, 0, 0},  {10, 5, 0, 7, 0},
    {2, 0, 2, 2, 0}, {6, 0, 0, 0, 1}, {5, 16, 0, 2, 0}, {0, 2, 0, 1, 0},
};
// Summed over each chapter's locations, these give 90 for chapter indexes 0 to 3 and 98 for 4 to
// 7; chapter index 0, for one, gives 15 + 6 + 2 + 4 = 27.
const int overlay_counts[8][5] = {
    {15, 6, 2, 4, 0}, {2, 3, 4, 13, 0}, {7, 3, 2, 2, 5}, {4, 7, 5, 2, 4},
    {7, 7, 4, 4, 2},  {3, 2, 5, 8, 3},  {5, 5, 4, 8, 0}, {4, 16, 6, 5, 0},
};

class Visual_Groups_Test : public Game_Test
{
protected:
    // A profile naming only the player and the chapter index is enough to start that chapter at
    // its first location.
    std::unique_ptr<Cls_Game> Make_Chapter(int chapter)
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        return Make_Game();
    }

    void Write_Presets()
    {
        for (const auto& [file, emission] : preset_emissions) {
            // Starts from the same fountain preset for every file and changes only the emission
            // and lifetime, so the emission is the single mark of which file a system read.
            hgeParticleSystemInfo info = Fountain_Preset();
            info.emission = emission;
            info.lifetime = 1.0f; // a finite emission: the age of a fired system counts up from 0
            root.Write_File(file, Particle_Preset_Bytes(info));
        }
    }
};

// One expected particle group: slot count, the emission each slot read, the sprite's texture cut
// origin, whether its first three slots are drawn by the game, and whether they wait on a refire
// timer whose first value lies in [first_low, first_high].
struct Particle_Case
{
    int chapter, location, count;
    std::vector<int> emissions; // by slot
    float cut_x, cut_y;
    bool custom_drawn;
    bool timed;
    float first_low, first_high;
    std::vector<std::pair<float, float>> points; // fire points of the timed and pointed systems
};

TEST_F(Visual_Groups_Test, ParticleSystemsOfEveryChapterComeFromTheirPresetsAndStartAsTheirLocationSays)
{
    Write_Presets();
    const Particle_Case cases[] = {
        {0, 1, 3, {11, 11, 11}, 64, 64, true, false, 0, 0, {}},
        {0, 2, 3, {13, 13, 13}, 0, 64, true, false, 0, 0, {}},
        {1, 2, 3, {23, 23, 23}, 64, 64, true, true, 4, 12, {{491, 140}, {818, 143}, {140, 53}}},
        {2, 0, 3, {23, 23, 23}, 64, 64, true, true, 4, 12, {{795, 65}, {578, 80}, {982, 39}}},
        {2, 1, 3, {23, 23, 23}, 64, 64, true, true, 4, 12, {{900, 87}, {493, 28}, {61, 98}}},
        {2, 2, 3, {23, 23, 23}, 64, 64, true, true, 4, 12, {{76, 90}, {602, 107}, {368, 180}}},
        {2, 3, 3, {23, 23, 23}, 64, 64, true, true, 7, 12, {{758, 18}, {88, 91}, {566, 106}}},
        {2, 4, 5, {23, 23, 23, 35, 35}, 64, 64, true, true, 7, 12, {{670, 73}, {402, 110}, {911, 45}}},
        {3, 0, 3, {41, 41, 41}, 32, 0, true, false, 0, 0, {{190, 520}, {240, 510}, {220, 560}}},
        {3, 4, 3, {23, 23, 23}, 64, 64, true, true, 4, 12, {{790, 15}, {345, 157}, {556, 62}}},
        {4, 3, 3, {41, 41, 41}, 32, 0, false, false, 0, 0, {}},
    };
    // Locations not named here must end up with no systems and no sprite at all.
    std::map<std::pair<int, int>, const Particle_Case*> by_location;
    for (const Particle_Case& c : cases) by_location[{c.chapter, c.location}] = &c;
    for (int chapter = 0; chapter < 8; ++chapter) {
        auto game = Make_Chapter(chapter);
        for (int l = 0; l < location_counts[chapter]; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(chapter) + " location " + std::to_string(l));
            const Cls_Particle_Group& group = game->locations[l].particles;
            const auto found = by_location.find({chapter, l});
            if (found == by_location.end()) {
                EXPECT_EQ(group.count, 0);
                EXPECT_FALSE(group.sprite);
                continue;
            }
            const Particle_Case& c = *found->second;
            ASSERT_EQ(group.count, c.count);
            ASSERT_TRUE(group.sprite);
            float x, y, w, h;
            // Every group's sprite is 32 px wide, cut at the case's origin, with blend mode 0 and
            // an opaque corner.
            group.sprite->GetTextureRect(&x, &y, &w, &h);
            EXPECT_EQ(x, c.cut_x);
            EXPECT_EQ(y, c.cut_y);
            EXPECT_EQ(w, 32);
            EXPECT_EQ(group.sprite->GetBlendMode(), 0);
            EXPECT_EQ(group.sprite->GetColor(3), OPAQUE);
            for (int k = 0; k < c.count; ++k) {
                SCOPED_TRACE("slot " + std::to_string(k));
                const Cls_Location_Particle& slot = group.slots[k];
                ASSERT_TRUE(slot.system);
                EXPECT_EQ(slot.system->info.emission, c.emissions[k]);
                // Slots from 3 on occur only in chapter index 2, location 4, whose slots 3 and 4
                // read the emission-35 file; they are never custom-drawn and are always fired at
                // set-up, even where the first three wait for timers.
                const bool torch = k >= 3;
                EXPECT_EQ(slot.custom_drawn, c.custom_drawn && !torch);
                if (c.timed && !torch) {
                    EXPECT_EQ(slot.system->GetAge(), -2.0f) << "stopped until its first timer";
                    // The first timer lies in [4, 12] for most timed locations and in [7, 12] for
                    // chapter index 2, locations 3 and 4.
                    EXPECT_GE(slot.refire_timer, c.first_low);
                    EXPECT_LE(slot.refire_timer, c.first_high);
                } else {
                    EXPECT_GE(slot.system->GetAge(), 0.0f) << "fired at set-up";
                }
                // Fire points are checked only for the slots a case lists; a case with none skips
                // this.
                if (k < int(c.points.size())) {
                    EXPECT_EQ(slot.x, c.points[k].first);
                    EXPECT_EQ(slot.y, c.points[k].second);
                }
            }
        }
    }
}

// The scaled emitters of chapter index 4, location 3 are fired at their screen points divided by their
// scale, so that drawn (times the scale) they show at those points.
TEST_F(Visual_Groups_Test, ScaledEmittersShowAtTheirScreenPoints)
{
    // A preset with no speed, gravity or spin, so each particle stays where it was born and its
    // drawn place shows the emitter's.
    hgeParticleSystemInfo still = Fountain_Preset();
    still.lifetime = 1.0f;
    still.speed_min = still.speed_max = 0;
    still.gravity_min = still.gravity_max = 0;
    still.spin_start = still.spin_end = still.spin_var = 0;
    root.Write_File("textures/4_1_part.psi", Particle_Preset_Bytes(still));
    auto game = Make_Chapter(4);
    const float scales[] = {0.8f, 1.2f, 0.7f};
    const float points[][2] = {{247, 325}, {812, 171}, {544, 327}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        hgeParticleSystem& system = *game->locations[3].particles.slots[k].system;
        EXPECT_FLOAT_EQ(system.GetScale(), scales[k]);
        // One short update makes the system emit, so the frame rendered next has particles to
        // measure.
        system.Update(0.05f);
        hge->Gfx_BeginScene();
        system.Render();
        hge->Gfx_EndScene();
        const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
        ASSERT_FALSE(drawn.empty());
        for (const Drawn& d : drawn) {
            // A particle's drawn centre is the mean of its quad's four corners.
            float cx = 0, cy = 0;
            for (const hgeVertex& v : d.quad.v) {
                cx += v.x / 4;
                cy += v.y / 4;
            }
            // A particle is born within 2 px of its emitter, drawn at its place times the scale.
            EXPECT_NEAR(cx, points[k][0], 2 * scales[k] + 0.01f);
            EXPECT_NEAR(cy, points[k][1], 2 * scales[k] + 0.01f);
        }
    }
}

// One expected mesh: grid size, texture cut, screen point, speed (drawn near it when
// random_speed), first moving row, pass and draw flags, and the colour of its first node.
struct Mesh_Case
{
    int chapter, location, slot;
    int columns, rows;
    float x, y, w, h;
    float screen_x, screen_y;
    float speed;
    bool random_speed;
    int first_row;
    bool stage, reversed, twist, custom;
    uint32_t colour;
};

TEST_F(Visual_Groups_Test, MeshesOfEveryChapterHoldTheirGridsCutsSpeedsAndFlags)
{
    // A sample of the 82 rows: every flag, first row, colour and random speed appears.
    const Mesh_Case cases[] = {
        {0, 0, 0, 10, 10, 390, 180, 120, 350, -32, 30, 5.0f, false, 3, false, false, false, false, OPAQUE},
        {0, 0, 3, 10, 10, 840, 630, 120, 170, 889, 148, 5.0f, false, 0, true, false, false, false, OPAQUE},
        {0, 3, 1, 40, 40, 510, 0, 210, 150, 344, 181, 5.0f, false, 0, false, false, false, true, OPAQUE},
        {2, 2, 2, 40, 80, 490, 0, 110, 210, 669, 271, 3.2f, false, 0, false, false, false, false, 0x9F000000},
        {3, 0, 2, 30, 25, 650, 781, 130, 100, 47, 336, 3.2f, false, 0, false, false, true, false, OPAQUE},
        {3, 0, 7, 30, 20, 780, 840, 160, 140, 418, 252, 3.2f, false, 0, false, false, false, false, 0xAF000000},
        {4, 3, 1, 5, 5, 230, 0, 380, 340, 364, 0, 3.2f, false, 1, false, true, false, true, OPAQUE},
        {6, 1, 15, 10, 5, 224, 200, 400, 210, 615, 519, 1.2f, true, 0, false, true, true, true, OPAQUE},
        {6, 3, 1, 20, 20, 1080, 280, 240, 222, 183, 219, 2.2f, true, 0, false, true, true, true, OPAQUE},
        {7, 1, 1, 10, 20, 890, 130, 140, 330, 73, 23, 2.6f, false, 3, false, true, false, true, OPAQUE},
    };
    // rows counts every mesh, translucent those whose first node is not opaque, and random the
    // slots expected to have a drawn speed.
    int rows = 0, translucent = 0, random = 0;
    for (int chapter = 0; chapter < 8; ++chapter) {
        auto game = Make_Chapter(chapter);
        for (int l = 0; l < location_counts[chapter]; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(chapter) + " location " + std::to_string(l));
            const Cls_Mesh_Group& group = game->locations[l].meshes;
            ASSERT_EQ(group.count, mesh_counts[chapter][l]);
            for (int k = 0; k < group.count; ++k) {
                const Cls_Location_Mesh& slot = group.slots[k];
                ASSERT_TRUE(slot.mesh) << k;
                ++rows;
                float x, y, w, h;
                slot.mesh->GetTextureRect(&x, &y, &w, &h);
                // A grid of n columns spans n - 1 cells, so each cell is the cut width over
                // columns - 1; the first sample, 120 px over 10 columns, gives 120 / 9, about
                // 13.3.
                EXPECT_FLOAT_EQ(slot.cell_width, w / float(slot.columns - 1));
                EXPECT_FLOAT_EQ(slot.cell_height, h / float(slot.rows - 1));
                // Only the colour bits of the last node are checked: whatever its alpha, its red,
                // green and blue are zero.
                EXPECT_EQ(slot.mesh->GetColor(slot.columns - 1, slot.rows - 1) & 0x00FFFFFF, 0u) << "black nodes";
                translucent += slot.mesh->GetColor(0, 0) != OPAQUE;
                // Chapter index 6 has drawn speeds at location 3 (its 2 meshes) and at location 1
                // from slot 6 on (slots 6 to 15, 10 meshes): 2 + 10 = 12.
                random += (chapter == 6 && (l == 3 || (l == 1 && k >= 6)));
                for (const Mesh_Case& c : cases) {
                    if (c.chapter != chapter || c.location != l || c.slot != k) continue;
                    SCOPED_TRACE("mesh " + std::to_string(k));
                    EXPECT_EQ(slot.columns, c.columns);
                    EXPECT_EQ(slot.rows, c.rows);
                    EXPECT_EQ(x, c.x);
                    EXPECT_EQ(y, c.y);
                    EXPECT_EQ(w, c.w);
                    EXPECT_EQ(h, c.h);
                    EXPECT_EQ(slot.x, c.screen_x);
                    EXPECT_EQ(slot.y, c.screen_y);
                    if (c.random_speed) {
                        // A drawn speed lies within 0.5 of the listed one and, as the message
                        // says, differs from it.
                        EXPECT_GE(slot.speed, c.speed - 0.5f);
                        EXPECT_LE(slot.speed, c.speed + 0.5f);
                        EXPECT_NE(slot.speed, c.speed) << "drawn once per chapter";
                    } else {
                        EXPECT_EQ(slot.speed, c.speed);
                    }
                    EXPECT_EQ(slot.first_moving_row, c.first_row);
                    EXPECT_EQ(slot.stage_pass, c.stage);
                    EXPECT_EQ(slot.reversed, c.reversed);
                    EXPECT_EQ(slot.twist, c.twist);
                    EXPECT_EQ(slot.custom_drawn, c.custom);
                    EXPECT_EQ(slot.mesh->GetColor(0, 0), c.colour);
                    // Every sampled mesh has its first node at depth 0.5.
                    EXPECT_EQ(slot.mesh->GetZ(0, 0), 0.5f);
                }
            }
        }
    }
    EXPECT_EQ(rows, 82);
    EXPECT_EQ(translucent, 4) << "three meshes at alpha 0x9F, one at 0xAF";
    EXPECT_EQ(random, 12);
}

// The counts of every chapter, and in chapter indexes 4 to 7 the look of their own rule.
TEST_F(Visual_Groups_Test, OverlaysOfEveryChapterAreCountedAndLookAsTheirChapterSays)
{
    int early = 0, late = 0;
    for (int chapter = 0; chapter < 8; ++chapter) {
        auto game = Make_Chapter(chapter);
        // May be empty; the sky check below runs only when this entry is loaded.
        const HTEXTURE sky = game->textures[SKY_ENTRY];
        for (int l = 0; l < location_counts[chapter]; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(chapter) + " location " + std::to_string(l));
            const Cls_Overlay_Group& group = game->locations[l].overlays;
            ASSERT_EQ(group.count, overlay_counts[chapter][l]);
            (chapter < 4 ? early : late) += group.count;
            for (int k = 0; k < group.count; ++k) {
                const Cls_Overlay& overlay = group.slots[k];
                ASSERT_TRUE(overlay.sprite) << k;
                EXPECT_FALSE(overlay.second_layer);
                // Each overlay's hold timer starts equal to its hold time.
                EXPECT_EQ(overlay.blink_hold_time, overlay.blink_hold_timer);
                if (overlay.back_layer && sky) {
                    EXPECT_EQ(overlay.sprite->GetTexture(), sky);
                }
                // Chapter indexes 0 to 3 set overlays row by row, so their looks are checked in
                // the next test instead.
                if (chapter < 4) continue;
                EXPECT_FALSE(overlay.bob || overlay.after_first_stage);
                // From chapter index 5 on every overlay is black with FADE_BLEND; in chapter index
                // 4 only location 0, slot 6 is, and it alone blinks, while the others are white
                // with the default blend.
                const bool light = chapter == 4 && l == 0 && k == 6;
                const bool black = chapter > 4 || light;
                EXPECT_EQ(overlay.sprite->GetColor(2), black ? OPAQUE : 0xFFFFFFFF) << k;
                EXPECT_EQ(overlay.sprite->GetBlendMode(), black ? FADE_BLEND : BLEND_DEFAULT) << k;
                EXPECT_EQ(overlay.blink, light) << k;
            }
        }
    }
    EXPECT_EQ(early, 90);
    EXPECT_EQ(late, 98);
}

// Single rows of chapter indexes 0 to 3 with looks, motions and drawings of their own.
TEST_F(Visual_Groups_Test, OverlayRowsOfTheFirstChaptersKeepTheirOwnLookMotionAndDrawing)
{
    {
        auto game = Make_Chapter(0);
        const Cls_Overlay* hall = game->locations[0].overlays.slots;
        EXPECT_TRUE(hall[0].blink && !hall[0].blink_rising) << "falling blink";
        EXPECT_TRUE(hall[3].after_first_stage);
        EXPECT_TRUE(hall[4].sway);
        EXPECT_FLOAT_EQ(hall[4].sway_limit_divisor, 68);
        EXPECT_FLOAT_EQ(hall[4].sway_speed, 0.03f);
        EXPECT_TRUE(hall[14].custom_drawn);
        EXPECT_EQ(hall[14].sprite->GetColor(), 0u) << "the flashes start invisible";
        EXPECT_TRUE(hall[14].blink_rising);
        EXPECT_FALSE(hall[14].blink);
        const Cls_Overlay* lights = game->locations[1].overlays.slots;
        // Location 1, slots 1 to 5: each has its own alpha and hold time; only slot 4 falls
        // instead of rising, and only slot 3 keeps blend mode 0.
        const uint32_t colours[] = {0x11000000, 0x82000000, 0x43000000, 0xC4000000, OPAQUE};
        const float holds[] = {1, 5, 3, 8, 2};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(lights[k].sprite->GetColor(), colours[k - 1]) << k;
            EXPECT_EQ(lights[k].blink_hold_timer, holds[k - 1]) << k;
            EXPECT_EQ(lights[k].blink_rising, k != 4) << k;
            EXPECT_EQ(lights[k].sprite->GetBlendMode(), k == 3 ? 0 : FADE_BLEND) << k;
        }
        const Cls_Overlay& turning = game->locations[3].overlays.slots[3];
        EXPECT_TRUE(turning.custom_drawn && !turning.blink && !turning.sway);
        EXPECT_EQ(turning.blink_hold_timer, 1.0f);
    }
    {
        auto game = Make_Chapter(2);
        // The flight starts at its start point, 912,366, and ends at 155,271. The x step is 1 and
        // the y step is (366 - 271) / (912 - 155) = 95 / 757, so both axes arrive together.
        const Cls_Overlay& flight = game->locations[0].overlays.slots[4];
        EXPECT_TRUE(flight.custom_drawn);
        EXPECT_EQ(flight.sprite->GetColor(), 0xAF000000);
        EXPECT_EQ(flight.flight_start_x, 912);
        EXPECT_EQ(flight.flight_start_y, 366);
        EXPECT_EQ(flight.flight_x, 912);
        EXPECT_EQ(flight.flight_y, 366);
        EXPECT_EQ(flight.flight_end_x, 155);
        EXPECT_EQ(flight.flight_end_y, 271);
        EXPECT_FLOAT_EQ(flight.flight_ratio_x, 1);
        EXPECT_FLOAT_EQ(flight.flight_ratio_y, 95.0f / 757.0f);
        EXPECT_EQ(game->locations[2].overlays.slots[1].sprite->GetBlendMode(), BLEND_COLORADD);
    }
    {
        auto game = Make_Chapter(3);
        const Cls_Overlay& bobbing = game->locations[1].overlays.slots[6];
        EXPECT_TRUE(bobbing.bob && bobbing.custom_drawn && !bobbing.bob_increasing);
        EXPECT_EQ(bobbing.bob_amplitude, 8);
        EXPECT_TRUE(game->locations[0].overlays.slots[0].back_layer);
    }
}

// A game loaded in the second part of chapter index 2 has flown the flight: its point waits off the
// screen.
TEST_F(Visual_Groups_Test, ASecondPartLoadStartsTheFlightOffTheScreen)
{
    // The assertion below checks that the loader takes this profile as the second part, which is
    // the case the flight's starting point depends on.
    Write_Profile("<nm>Tester<ns>2<nl>0<p2>1<end>");
    auto game = Make_Game();
    ASSERT_TRUE(game_globals.second_part);
    const Cls_Overlay& flight = game->locations[0].overlays.slots[4];
    EXPECT_EQ(flight.flight_x, -100);
    EXPECT_EQ(flight.flight_y, -100);
}

} // namespace
