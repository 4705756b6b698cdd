// The per-frame life of the location visuals: mesh motion, particle re-fire, the overlay passes and
// their blink, sway and bob, the scripted scenes, the clouds and the storm.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/data_writers/sounds.h"

namespace {

const int FADE_FRAMES = 32;
const uint32_t OPAQUE = 0xFF000000;
const int MESH_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE;
const float PI = 3.1415927f;

class Location_Effects_Test : public Game_Test
{
protected:
    std::unique_ptr<Cls_Game> Make_Chapter(int chapter)
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        return Make_Game();
    }

    void Update(Cls_Game& game, const Frame_Input& input = Frame_Input())
    {
        engine->Set_Current_Input(input);
        bool finished = false, fullscreen = false;
        int music = 50, effects = 50;
        game.Update(finished, music, effects, fullscreen);
    }

    const std::vector<Drawn>& Render(Cls_Game& game)
    {
        game.Render();
        return engine->Presented().back().drawn;
    }

    void Fade_In(Cls_Game& game)
    {
        for (int i = 0; i < FADE_FRAMES; ++i) Update(game);
        ASSERT_FALSE(game.locations[game.location_index].fading_in);
    }

    // A preset that emits for a second.
    void Write_Preset(const std::string& file)
    {
        hgeParticleSystemInfo info = Fountain_Preset();
        info.lifetime = 1.0f;
        root.Write_File(file, Particle_Preset_Bytes(info));
    }

    static int Count_Quads(const std::vector<Drawn>& drawn, HTEXTURE texture)
    {
        return int(std::count_if(drawn.begin(), drawn.end(),
                                 [texture](const Drawn& d) { return d.kind == Drawn::QUAD && d.quad.tex == texture; }));
    }

    static void Centre(const hgeQuad& quad, float* x, float* y)
    {
        *x = *y = 0;
        for (const hgeVertex& v : quad.v) {
            *x += v.x / 4;
            *y += v.y / 4;
        }
    }
};

// The nodes of a waving mesh circle their grid places at one pixel, in phase along the diagonals;
// rows above the first moving row and the two still meshes of chapter index 6 stay on the grid.
TEST_F(Location_Effects_Test, WavingMeshNodesCircleTheirGridPlacesByTheClock)
{
    struct Case
    {
        int chapter, location, mesh;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{6, 1, 2}, Case{6, 1, 4}}) {
        SCOPED_TRACE("chapter index " + std::to_string(c.chapter) + " mesh " + std::to_string(c.mesh));
        auto game = Make_Chapter(c.chapter);
        game->location_index = c.location;
        mesh_wobble_clock = 1.234f - 0.01f;
        Update(*game);
        const float t = mesh_wobble_clock;
        EXPECT_NEAR(t, 1.234f, 1e-5f);
        const Cls_Location_Mesh& slot = game->locations[c.location].meshes.slots[c.mesh];
        const bool still = c.chapter == 6;
        for (int row = 0; row < slot.rows; ++row)
            for (int column = 0; column < slot.columns; ++column) {
                float dx = 9, dy = 9;
                slot.mesh->GetDisplacement(column, row, &dx, &dy, MESH_REF_GRID);
                float want_x = 0, want_y = 0;
                if (!still && row >= slot.first_moving_row) {
                    const float a = t * slot.speed + float((row + column) / 2);
                    want_x = slot.reversed ? std::sin(a) : std::cos(a);
                    want_y = slot.reversed ? std::cos(a) : std::sin(a);
                }
                ASSERT_NEAR(dx, want_x, 1e-4f) << column << "," << row;
                ASSERT_NEAR(dy, want_y, 1e-4f) << column << "," << row;
            }
    }
}

// A twisting mesh turns about its centre by cos 2T: at cos 2T = 0 it shows its plain grid, and at
// T = 0 its corner turns by speed x 0.001 x its distance from the centre in cells.
TEST_F(Location_Effects_Test, TwistingMeshesTurnAboutTheirCentreAndRestOnTheGridWhenTheSwingCrossesZero)
{
    auto game = Make_Chapter(3);
    const Cls_Location_Mesh& slot = game->locations[0].meshes.slots[2]; // 30 x 25, speed 3.2
    ASSERT_TRUE(slot.twist);
    mesh_wobble_clock = PI / 4 - 0.01f;
    Update(*game);
    for (int row = 0; row < slot.rows; ++row)
        for (int column = 0; column < slot.columns; ++column) {
            float dx, dy;
            slot.mesh->GetDisplacement(column, row, &dx, &dy, MESH_REF_GRID);
            ASSERT_NEAR(dx, 0, 1e-3f);
            ASSERT_NEAR(dy, 0, 1e-3f);
        }
    mesh_wobble_clock = -0.01f;
    Update(*game);
    float dx, dy, x, y, w, h;
    slot.mesh->GetDisplacement(0, 0, &dx, &dy, MESH_REF_CENTRE);
    slot.mesh->GetTextureRect(&x, &y, &w, &h);
    const float turn = std::atan2(-h / 2, -w / 2) - std::atan2(dy, dx);
    EXPECT_NEAR(turn, 3.2f * 0.001f * std::sqrt(15.0f * 15 + 12.5f * 12.5f), 1e-4f);
}

// Every mesh of chapter index 3, location 0 is drawn by the general pass: one blend-7 quad per grid
// cell, its texture coordinates the cut's columns over the atlas width.
TEST_F(Location_Effects_Test, TheMeshPassDrawsOneQuadPerCellOverTheAtlasCut)
{
    Write_Png(root.Path("textures/4_1_img.png"), 256, 128, 0xFF808080);
    auto game = Make_Chapter(3);
    const HTEXTURE atlas = game->textures[LOCATION_ATLAS_ENTRIES[0]];
    ASSERT_NE(atlas, 0u);
    Update(*game);
    const std::vector<Drawn> drawn = Render(*game);
    std::vector<const hgeQuad*> quads;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == atlas && d.quad.blend == MESH_BLEND) quads.push_back(&d.quad);
    const Cls_Mesh_Group& group = game->locations[0].meshes;
    size_t first = 0;
    for (int k = 0; k < group.count; ++k) {
        SCOPED_TRACE("mesh " + std::to_string(k));
        const Cls_Location_Mesh& slot = group.slots[k];
        const size_t cells = size_t(slot.columns - 1) * size_t(slot.rows - 1);
        ASSERT_LE(first + cells, quads.size());
        float x, y, w, h;
        slot.mesh->GetTextureRect(&x, &y, &w, &h);
        for (int c = 0; c < slot.columns - 1; ++c)
            EXPECT_NEAR(quads[first + size_t(c)]->v[0].tx, (x + float(c) * slot.cell_width) / 256, 1e-5f);
        first += cells;
    }
    EXPECT_EQ(quads.size(), first) << "the meshes' cells and nothing else";
    EXPECT_EQ(first, 6415u);
}

// The lights of chapter index 0, location 1 blink fully: from 0x11 up in steps of 5 to opaque, down to
// 0, a rest of their hold and up again; elsewhere a blink falls by 2 to its floor of 0x80.
TEST_F(Location_Effects_Test, BlinkingOverlaysFadeByTheirStepsRestAtTheirFloorAndRiseAgain)
{
    auto game = Make_Chapter(0);
    game->location_index = 1;
    std::vector<uint32_t> alphas;
    for (int frame = 0; frame < 300; ++frame) {
        Render(*game);
        alphas.push_back(game->locations[1].overlays.slots[1].sprite->GetColor() >> 24);
    }
    EXPECT_EQ(alphas[0], 0x16u);
    const auto top = std::find(alphas.begin(), alphas.end(), 0xFFu);
    ASSERT_NE(top, alphas.end());
    for (auto a = alphas.begin() + 1; a != top; ++a) ASSERT_EQ(*a, *(a - 1) + 5);
    const auto bottom = std::find(top, alphas.end(), 0u);
    ASSERT_NE(bottom, alphas.end());
    for (auto a = top + 1; a != bottom; ++a) ASSERT_EQ(*a, *(a - 1) - 5);
    const auto rise = std::find_if(bottom, alphas.end(), [](uint32_t a) { return a != 0; });
    ASSERT_NE(rise, alphas.end());
    EXPECT_NEAR(rise - bottom, 101, 1) << "a rest of 1 s";
    EXPECT_EQ(*rise, 5u);

    game->location_index = 0;
    std::set<uint32_t> hall;
    for (int frame = 0; frame < 300; ++frame) {
        Render(*game);
        hall.insert(game->locations[0].overlays.slots[0].sprite->GetColor() >> 24);
    }
    EXPECT_EQ(*hall.begin(), 0x80u);
    EXPECT_EQ(*hall.rbegin(), 0xFFu);
}

// A sway slows down once past pi / divisor and turns about 2.33 s later; a bob drifts at 4 px a second
// between its amplitudes.
TEST_F(Location_Effects_Test, SwaysSlowDownPastTheirTurningAngleAndBobsDriftBetweenTheirAmplitudes)
{
    auto game = Make_Chapter(0);
    const Cls_Overlay& swaying = game->locations[0].overlays.slots[4];
    int passed = -1, turned = -1;
    for (int frame = 0; frame < 2000 && turned < 0; ++frame) {
        Render(*game);
        ASSERT_GE(swaying.sway_angle, 0) << "it first turns towards positive angles";
        if (passed < 0 && swaying.sway_angle > 0.0462f) passed = frame;
        if (!swaying.sway_increasing) {
            turned = frame;
        } else {
            EXPECT_EQ(swaying.sway_ease < 1.0f, passed >= 0) << "full speed up to the turning angle only";
        }
    }
    ASSERT_GE(passed, 0);
    EXPECT_NEAR(turned - passed, 234, 2);

    auto bobs = Make_Chapter(3);
    bobs->location_index = 1;
    const Cls_Overlay& bobbing = bobs->locations[1].overlays.slots[5]; // amplitude 5
    float low = 0, high = 0;
    for (int frame = 0; frame < 800; ++frame) {
        const float before = bobbing.bob_offset;
        Render(*bobs);
        ASSERT_NEAR(std::fabs(bobbing.bob_offset - before), 0.04f, 1e-4f);
        low = std::min(low, bobbing.bob_offset);
        high = std::max(high, bobbing.bob_offset);
    }
    EXPECT_NEAR(low, -5, 0.05f);
    EXPECT_NEAR(high, 5, 0.05f);
}

// The sky is drawn before the background; the from-stage-1 overlay of the hall shows once the first
// stage is over; custom overlays never come from a generic pass, though their blink runs.
TEST_F(Location_Effects_Test, OverlayPassesDrawSkiesFirstStageOverlaysLateAndNeverTheCustomOnes)
{
    Write_Png(root.Path("textures/2_1_sky.jpg"), 64, 32, 0xFF3366CC);
    Write_Png(root.Path("textures/2_1_rnd.png"), 64, 32, 0x00000000);
    auto chapter_2 = Make_Chapter(1);
    Update(*chapter_2);
    {
        const std::vector<Drawn>& drawn = Render(*chapter_2);
        const HTEXTURE sky = chapter_2->textures[3], background = chapter_2->textures[1];
        ASSERT_NE(sky, 0u);
        auto index_of = [&drawn](HTEXTURE texture) {
            for (size_t i = 0; i < drawn.size(); ++i)
                if (drawn[i].kind == Drawn::QUAD && drawn[i].quad.tex == texture) return i;
            return drawn.size();
        };
        EXPECT_LT(index_of(sky), index_of(background));
        EXPECT_EQ(Count_Quads(drawn, sky), 1);
    }

    Write_Png(root.Path("textures/1_1_img.png"), 64, 64, 0xFF808080);
    auto hall = Make_Chapter(0);
    const HTEXTURE atlas = hall->textures[LOCATION_ATLAS_ENTRIES[0]];
    auto stage_overlay_drawn = [&]() {
        Update(*hall);
        for (const Drawn& d : Render(*hall)) {
            float x, y;
            Centre(d.quad, &x, &y);
            if (d.kind == Drawn::QUAD && d.quad.tex == atlas &&
                std::fabs(d.quad.v[2].y - d.quad.v[0].y - 490) < 0.01f && std::fabs(x - (718 - 80 + 80)) < 0.01f &&
                std::fabs(y - (326 - 245 + 245)) < 0.01f)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(stage_overlay_drawn());
    hall->locations[0].stage_index = 1;
    EXPECT_TRUE(stage_overlay_drawn());

    Write_Png(root.Path("textures/4_5_img.png"), 64, 64, 0xFF808080);
    auto custom = Make_Chapter(3);
    custom->location_index = 4; // overlays all custom; the location's own draws want an object and a hotspot
    const HTEXTURE fifth = custom->textures[LOCATION_ATLAS_ENTRIES[4]];
    const uint32_t before = custom->locations[4].overlays.slots[3].sprite->GetColor();
    for (int frame = 0; frame < 10; ++frame) {
        Update(*custom);
        EXPECT_EQ(Count_Quads(Render(*custom), fifth), 0);
    }
    EXPECT_NE(custom->locations[4].overlays.slots[3].sprite->GetColor(), before) << "its blink still runs";
}

// The hall's scene after the click task: the figure walks off at speed 1.6 and fades within 180 px of
// its end; overlay 14 flashes four times, and the 329th update ends the scene.
TEST_F(Location_Effects_Test, TheHallsScriptedWalkAndFourFlashesEndTheSceneAfter329Updates)
{
    auto game = Make_Chapter(0);
    Fade_In(*game);
    Cls_Animation_Group& group = game->locations[0].animations;
    for (int k = 0; k < 2; ++k) {
        Cls_Location_Animation& walker = group.slots[k];
        walker.animation = std::make_unique<hgeAnimation>(0, 1, 1.0f, 0.0f, 0.0f, 10.0f, 10.0f);
        walker.animation->SetColor(k == 0 ? OPAQUE : 0);
        walker.path_start_x = walker.x = k == 0 ? 367 : 866;
        walker.path_start_y = walker.y = k == 0 ? 372 : 253;
        walker.path_end_x = k == 0 ? 866 : 367;
        walker.path_end_y = k == 0 ? 253 : 372;
        game->Compute_Axis_Ratios(walker.path_start_x, walker.path_end_x, walker.path_start_y, walker.path_end_y,
                                  walker.path_ratio_x, walker.path_ratio_y);
    }
    const Cls_Location_Animation& walker = group.slots[0];
    game_globals.scripted_animation = true;
    int updates = 0, first_near = -1;
    while (game_globals.scripted_animation && updates < 1000) {
        const float x = walker.x;
        const uint32_t alpha = walker.animation->GetColor() >> 24;
        Update(*game);
        ++updates;
        EXPECT_NEAR(walker.x - x, 4.8f, 1e-3f) << "it walks on past its end, faded out";
        if (first_near < 0 && std::fabs(walker.x - 866) < 180 && std::fabs(walker.y - 253) < 180) first_near = updates;
        const uint32_t now = walker.animation->GetColor() >> 24;
        if (first_near < 0) {
            EXPECT_EQ(now, 0xFFu);
        } else {
            EXPECT_EQ(now, alpha > 8 ? alpha - 7 : 0u);
        }
    }
    EXPECT_NEAR(first_near, 67, 1);
    EXPECT_EQ(updates, 329);
    EXPECT_EQ(game->locations[0].overlays.slots[14].flash_count, 0);

    // In the second part the other figure walks back, fades in, and rests at its end, faded out.
    game_globals.second_part = true;
    game_globals.scripted_animation = true;
    const Cls_Location_Animation& back = group.slots[1];
    uint32_t most = 0;
    while (game_globals.scripted_animation) {
        Update(*game);
        most = std::max(most, back.animation->GetColor());
    }
    EXPECT_EQ(most, OPAQUE);
    EXPECT_EQ(back.x, 367) << "it stops on its end";
    EXPECT_EQ(back.y, 372);
    EXPECT_EQ(back.animation->GetColor(), 0u);
}

// The generic animation passes draw each animation once, by its layer flags, and never a custom one;
// a pulsing animation climbs by 2 to opaque, falls by 2 and jumps back to half below 0x38.
TEST_F(Location_Effects_Test, AnimationPassesDrawEachLayerOnceAndPulseTheirAlpha)
{
    Write_Png(root.Path("textures/particles_hge.png"), 64, 64, 0xFFFFFFFF);
    auto game = Make_Chapter(0);
    game->location_index = 2; // no animations of its own
    Cls_Animation_Group& group = game->locations[2].animations;
    group.count = 5;
    const HTEXTURE texture = game->textures[TEXTURE_PARTICLES];
    for (int k = 0; k < 5; ++k) {
        Cls_Location_Animation& slot = group.slots[k];
        slot.animation = std::make_unique<hgeAnimation>(texture, 1, 1.0f, 0.0f, 0.0f, 8.0f, 8.0f);
        slot.x = 100.0f * float(k + 1);
        slot.animation->SetColor(OPAQUE);
    }
    group.slots[0].early_layer = true;
    group.slots[1].early_layer = group.slots[1].after_objects = true;
    group.slots[2].late_layer = true;
    group.slots[3].custom_drawn = true;
    group.slots[4].pulse = true;
    group.slots[4].animation->SetColor(0x39000000);
    const std::vector<Drawn>& drawn = Render(*game);
    std::vector<float> drawn_x;
    for (const Drawn& d : drawn)
        if (d.quad.tex == texture && d.quad.v[0].tx == 0) drawn_x.push_back(d.quad.v[0].x);
    EXPECT_EQ(drawn_x, std::vector<float>({100, 200, 300, 500})) << "early, after the objects, late, middle";
    EXPECT_EQ(group.slots[4].animation->GetColor(), 0x80000000u) << "below 0x38: back to half";
    std::vector<uint32_t> alphas;
    for (int frame = 0; frame < 130; ++frame) {
        Render(*game);
        alphas.push_back(group.slots[4].animation->GetColor() >> 24);
    }
    EXPECT_EQ(alphas[0], 0x82u);
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 0xFFu);
    EXPECT_EQ(alphas.back(), 0xFFu - 2 * (129 - 61)) << "down again after 0xFF";
}

// The fired-once systems of chapter index 0 burn only once their hotspot is completed: in location 1
// at the frame's pace, in location 2 at half of it.
TEST_F(Location_Effects_Test, TheFirstChaptersSystemsBurnOnlyOnceTheirHotspotIsDone)
{
    Write_Png(root.Path("textures/particles_hge.png"), 96, 96, 0xFFFFFFFF);
    Write_Preset("textures/particle3.psi");
    Write_Preset("textures/1_3_par.psi");
    root.Write_File("data/data_lev2.txt", "<sc>2<kob>4<end>");
    root.Write_File("data/data_lev3.txt", "<sc>2<kob>5<end>");
    auto game = Make_Chapter(0);
    const HTEXTURE particles = game->textures[TEXTURE_PARTICLES];
    for (int l : {1, 2}) {
        SCOPED_TRACE("location " + std::to_string(l));
        game->location_index = l;
        Cls_Particle_Group& group = game->locations[l].particles;
        for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Count_Quads(Render(*game), particles), 0);
        EXPECT_EQ(group.slots[0].system->GetAge(), 0) << "not advanced either";
        ASSERT_GT(game->locations[l].hotspot_count, l + 2);
        game->locations[l].hotspots[l + 2].opened = true;
        for (int frame = 0; frame < 10; ++frame) Render(*game);
        EXPECT_GT(Count_Quads(Render(*game), particles), 0);
        EXPECT_NEAR(group.slots[0].system->GetAge(), l == 1 ? 0.11f : 0.055f, 1e-4f);
    }
}

class Scripted_Flight_Test : public Location_Effects_Test
{
protected:
    // Chapter index 2 with a dialogue stage at location 0, whose start shows the dialogue box.
    std::unique_ptr<Cls_Game> Make_Flight()
    {
        root.Write_File("data/data_s2l0.txt", "<sc>0<end>");
        root.Write_File("sound/3_1_beg.ogg", Ogg_Vorbis_Bytes(0.2));
        auto game = Make_Chapter(2);
        Fade_In(*game);
        game->locations[0].dialogue_box.shown = false;
        game_globals.second_part = true;
        game_globals.scripted_animation = true;
        game_globals.scripted_animation_timer = 1.0f;
        return game;
    }

    static void Expect_Landed(Cls_Game& game)
    {
        const Cls_Overlay* overlays = game.locations[0].overlays.slots;
        EXPECT_FALSE(game_globals.scripted_animation);
        EXPECT_EQ(overlays[3].sprite->GetColor(), OPAQUE);
        EXPECT_EQ(overlays[4].sprite->GetColor(), 0u);
        EXPECT_EQ(overlays[4].flight_x, 155);
        EXPECT_EQ(overlays[4].flight_y, 271);
        EXPECT_TRUE(game.locations[0].dialogue_box.shown) << "the current stage started again";
    }
};

TEST_F(Scripted_Flight_Test, TheFlightWaitsASecondWithItsSoundFliesToItsEndAndReleasesTheStage)
{
    auto game = Make_Flight();
    int updates = 0, sounded = -1;
    while (game_globals.scripted_animation && updates < 1000) {
        Update(*game);
        ++updates;
        if (sounded < 0 && game_globals.scripted_animation_timer == 0) sounded = updates;
    }
    EXPECT_NEAR(sounded, 100, 1);
    int plays = 0;
    for (const Sound_Call& call : engine->Sound_Calls()) plays += call.name == "sound/3_1_beg.ogg";
    EXPECT_EQ(plays, 1);
    EXPECT_NEAR(updates - sounded, 166, 2);
    Expect_Landed(*game);
}

// One long frame can carry the point past the end without ever being within 15 px of it: passing
// the end ends the flight too.
TEST_F(Scripted_Flight_Test, ALongFrameThatPassesTheEndStillEndsTheFlight)
{
    auto game = Make_Flight();
    game_globals.scripted_animation_timer = 0;
    game_globals.frame_delta_time = 0.5f;
    int steps = 0;
    while (game_globals.scripted_animation && steps < 20) {
        game->Update_Scripted_Flight();
        ++steps;
    }
    EXPECT_EQ(steps, 5);
    Expect_Landed(*game);
}

// The timed systems of chapter index 2, location 0 first fire 4 to 12 s after the chapter starts,
// counting only while their location is current; the torches of location 4 are drawn every frame.
TEST_F(Location_Effects_Test, TimedSystemsFireAfterTheirFirstTimerOnlyWhileTheirLocationIsCurrent)
{
    Write_Preset("textures/2_3_par.psi");
    Write_Preset("textures/3_5_fakel.psi");
    Write_Png(root.Path("textures/particles_hge.png"), 64, 96, 0xFFFFFFFF);
    auto game = Make_Chapter(2);
    Cls_Particle_Group& group = game->locations[0].particles;
    int first_fire[3] = {-1, -1, -1};
    for (int frame = 1; frame <= 1300; ++frame) {
        Update(*game);
        Render(*game);
        for (int k = 0; k < 3; ++k)
            if (first_fire[k] < 0 && group.slots[k].system->GetAge() >= 0) first_fire[k] = frame;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(first_fire[k], 400) << k;
        EXPECT_LE(first_fire[k], 1200) << k;
    }
    game->location_index = 1;
    float timers[3];
    for (int k = 0; k < 3; ++k) timers[k] = group.slots[k].refire_timer;
    for (int frame = 0; frame < 200; ++frame) Update(*game);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(group.slots[k].refire_timer, timers[k]) << "frozen while away";

    game->location_index = 4;
    const HTEXTURE particles = game->textures[TEXTURE_PARTICLES];
    for (int frame = 0; frame < 50; ++frame) {
        Update(*game);
        const std::vector<Drawn>& drawn = Render(*game);
        int torch = 0;
        for (const Drawn& d : drawn) torch += d.quad.tex == particles && d.quad.v[0].tx < 0.5f && d.quad.v[2].ty < 0.5f;
        if (frame > 5) {
            EXPECT_GT(torch, 0) << frame;
        }
    }
}

// Eight clouds at the start places 0 to 448 in a random order, drawn eight times each from cloud 7
// down; a position wraps only past 1300, a shifted copy at 1300 or more one band width left; the
// clouds of chapter index 2 never move or show.
TEST_F(Location_Effects_Test, CloudsStartAtTheirPlacesDriftWrapAndShowOnlyWhereTheyBelong)
{
    Write_Png(root.Path("textures/clouds.png"), 512, 576, 0xFFFFFFFF);
    auto game = Make_Chapter(1);
    std::multiset<float> starts;
    for (const Cls_Cloud& cloud : game->clouds) {
        starts.insert(cloud.first_x);
        EXPECT_EQ(cloud.second_x, cloud.first_x + 730);
    }
    EXPECT_EQ(starts, std::multiset<float>({0, 64, 128, 192, 256, 320, 384, 448}));
    EXPECT_NEAR(game->clouds[7].row_y, 295, 1e-4f);

    const HTEXTURE clouds = game->textures[19];
    game->clouds[0].first_x = 800; // its copy shifted by 500 lies at 1300
    const std::vector<Drawn>& drawn = Render(*game);
    std::vector<const hgeQuad*> quads;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == clouds) quads.push_back(&d.quad);
    ASSERT_EQ(quads.size(), 64u);
    EXPECT_NEAR(quads.front()->v[0].tx * 512, 358, 1e-3f) << "cloud 7 first";
    EXPECT_NEAR(quads.back()->v[0].tx * 512, 0, 1e-3f) << "cloud 0 last, on top";
    float x, y;
    Centre(*quads[56 + 2], &x, &y);
    EXPECT_NEAR(x, 1300 - 1556, 1e-3f);

    for (Cls_Cloud& cloud : game->clouds) cloud.speed = 0;
    game->clouds[0].first_x = 1300;
    game->clouds[1].first_x = 1300.01f;
    game->Update_Clouds();
    EXPECT_EQ(game->clouds[0].first_x, 1300);
    EXPECT_EQ(game->clouds[1].first_x, -256);

    auto third = Make_Chapter(2);
    const HTEXTURE third_clouds = third->textures[19];
    ASSERT_NE(third_clouds, 0u);
    const float start = third->clouds[0].first_x;
    for (int frame = 0; frame < 100; ++frame) {
        Update(*third);
        EXPECT_EQ(Count_Quads(Render(*third), third_clouds), 0);
    }
    EXPECT_EQ(third->clouds[0].first_x, start);
}

// The storm's bands: the drop count follows the clock at once, and the clock wraps at 110 s.
TEST_F(Location_Effects_Test, TheStormClockChoosesTheDropsOfItsBandAndWrapsAt110Seconds)
{
    auto game = Make_Chapter(1);
    struct Case
    {
        float clock;
        int drops;
    };
    const Case cases[] = {{9.99f, 0},   {10.0f, 10},  {38.0f, 200}, {53.99f, 200},
                          {66.0f, 170}, {93.99f, 20}, {94.0f, 0},   {110.0f, 0}};
    game_globals.frame_delta_time = 0;
    for (const Case& c : cases) {
        game->rain.storm_clock = c.clock;
        game->Update_Rain();
        EXPECT_EQ(game->rain.drop_count, c.drops) << c.clock;
    }
    EXPECT_EQ(game->rain.storm_clock, 0) << "110 wraps in the frame it was reached";
}

// A whole cycle at 100 frames a second: the shade and the clouds darken only while the storm rises
// and lighten only while it falls, by one unit at most per 0.1 s; drops above the count freeze; no
// drop ever holds a NaN; only drops on the screen are drawn, each with its far copy.
TEST_F(Location_Effects_Test, AWholeStormDarkensThenClearsAndDrawsOnlyTheDropsOnTheScreen)
{
    Write_Png(root.Path("textures/clouds.png"), 512, 576, 0xFFFFFFFF);
    auto game = Make_Chapter(1);
    const HTEXTURE clouds = game->textures[19];
    Cls_Rain& rain = game->rain;
    game_globals.frame_delta_time = 0.01f;
    uint32_t shade = 0, grey = 0xFF;
    int frames_since_step = 0, darkest_frame = 0;
    uint32_t darkest = 0;
    float frozen_x = 0, frozen_y = 0;
    for (int frame = 0; frame < 11000; ++frame) {
        const float clock = rain.storm_clock;
        game->Update_Rain();
        ++frames_since_step;
        const uint32_t alpha = rain.shade.v[0].col >> 24;
        const uint32_t cloud = game->clouds[3].sprite->GetColor(2) & 0xFF;
        if (alpha != shade || cloud != grey) {
            ASSERT_GE(frames_since_step, 9) << "at most one step per 0.1 s, frame " << frame;
            frames_since_step = 0;
            ASSERT_LE(std::max(alpha, shade) - std::min(alpha, shade), 1u);
            ASSERT_LE(std::max(cloud, grey) - std::min(cloud, grey), 1u);
            const bool rising = clock + 0.01f < 54;
            ASSERT_EQ(alpha >= shade && cloud <= grey, rising) << "frame " << frame;
        }
        if (alpha > darkest) {
            darkest = alpha;
            darkest_frame = frame;
        }
        shade = alpha;
        grey = cloud;
        for (int i = 0; i < RAIN_DROP_COUNT; ++i)
            ASSERT_TRUE(std::isfinite(rain.drops[i].x) && std::isfinite(rain.drops[i].y)) << frame;
        if (frame == 6600) { // 66 s: 170 drops
            ASSERT_EQ(rain.drop_count, 170);
            frozen_x = rain.drops[180].x;
            frozen_y = rain.drops[180].y;
        }
        if (frame == 6700) {
            EXPECT_EQ(rain.drops[180].x, frozen_x);
            EXPECT_EQ(rain.drops[180].y, frozen_y);
        }
        if (frame == 4000) { // 40 s: the heaviest rain
            const std::vector<Drawn>& drawn = Render(*game);
            std::vector<const hgeQuad*> drops;
            for (const Drawn& d : drawn)
                if (d.quad.tex == clouds && std::fabs(d.quad.v[0].tx * 512 - 272) < 1e-3f) drops.push_back(&d.quad);
            size_t next = 0;
            for (int i = 0; i < rain.drop_count; ++i) {
                const Cls_Rain_Drop& drop = rain.drops[i];
                if (!(drop.x > 0 && drop.x < 1024 && drop.y > 0 && drop.y < 768)) continue;
                ASSERT_LT(next + 1, drops.size());
                float x, y;
                Centre(*drops[next], &x, &y);
                EXPECT_NEAR(x, drop.x, 1e-2f);
                EXPECT_NEAR(y, drop.y, 1e-2f);
                Centre(*drops[next + 1], &x, &y);
                EXPECT_NEAR(x, drop.x / 3 + 300, 1e-2f);
                EXPECT_NEAR(y, drop.y / 3, 1e-2f);
                next += 2;
            }
            EXPECT_EQ(next, drops.size());
            EXPECT_GT(next, 100u);
        }
    }
    EXPECT_EQ(darkest, 0x9Fu);
    EXPECT_LT(darkest_frame, 5400);
    EXPECT_EQ(shade, 0u) << "clear again at the end of the cycle";
}

// The rain sound follows the drops: (count / 2) x effects volume / 100, and never a new play while one
// sounds.
TEST_F(Location_Effects_Test, TheRainSoundsAtTheLoudnessOfTheDropsWithoutOverlapping)
{
    root.Write_File("sound/2_vse_liven1.ogg", Ogg_Vorbis_Bytes(0.5));
    auto game = Make_Chapter(1);
    Fade_In(*game);
    game->rain.storm_clock = 40;
    auto rain_volumes = [this]() {
        std::vector<int> volumes;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == "sound/2_vse_liven1.ogg") volumes.push_back(call.volume);
        return volumes;
    };
    for (int frame = 0; frame < 20; ++frame) Update(*game);
    EXPECT_EQ(rain_volumes(), std::vector<int>({50})) << "200 drops at effects volume 50, once while it sounds";
    game->rain.storm_clock = 66;
    Update(*game);
    EXPECT_EQ(rain_volumes().size(), 1u);
    hge->Channel_StopAll(); // the clip has ended
    Update(*game);
    EXPECT_EQ(rain_volumes(), std::vector<int>({50, 42})) << "170 drops";
}

} // namespace
