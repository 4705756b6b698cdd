#include <gtest/gtest.h>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"

namespace {

const uint32_t BLACK = 0xFF000000;
const uint32_t SKY = 0xFF6CDDF7;
const int BACKGROUND_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;

// The texture-table entry and file of each location's background, by chapter index.
const int background_entries[5] = {1, 4, 7, 9, 10};
const char* const background_files[3][5] = {
    {"1_1_rnd.jpg", "1_2_rnd.jpg", "1_3_rnd.jpg", "1_4_rnd.jpg", nullptr},
    {"2_1_rnd.png", "2_2_rnd.png", "2_3_rnd.jpg", "2_4_rnd.jpg", nullptr},
    {"3_1_rnd.png", "3_2_rnd.jpg", "3_3_rnd.jpg", "3_4_rnd.jpg", "3_5_rnd.jpg"},
};
const int location_counts[3] = {4, 4, 5};

class Visuals_Test : public Game_Test
{
protected:
    // The chapter's backgrounds are written as small pictures, so that the screen-sized cut shows in
    // the texture coordinates. Picture files are read by their content, not their name.
    std::unique_ptr<Cls_Game> Make_Chapter(int chapter)
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        if (chapter < 3)
            for (const char* file : background_files[chapter])
                if (file) Write_Png(root.Path(std::string("textures/") + file), 128, 96, 0xFF336699);
        return Make_Game();
    }

    const std::vector<Drawn>& Frame(Cls_Game& game)
    {
        Update(game);
        game.Render();
        return engine->Presented().back().drawn;
    }

    static bool Is_Fade_Quad(const Drawn& drawn)
    {
        return drawn.kind == Drawn::QUAD && drawn.quad.tex == 0 && drawn.quad.v[0].z == 1.0f;
    }
};

class Chapter_Visuals_Test : public Visuals_Test, public ::testing::WithParamInterface<int>
{
};

TEST_P(Chapter_Visuals_Test, EveryLocationGetsItsBackgroundAndStartsBlackAtItsFirstStage)
{
    const int chapter = GetParam();
    auto game = Make_Chapter(chapter);
    ASSERT_EQ(game->location_count, location_counts[chapter]);
    for (int l = 0; l < game->location_count; ++l) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game->locations[l];
        ASSERT_TRUE(location.background);
        const HTEXTURE texture = game->textures[background_entries[l]];
        EXPECT_NE(texture, 0u);
        EXPECT_EQ(location.background->GetTexture(), texture);
        float x, y, w, h;
        location.background->GetTextureRect(&x, &y, &w, &h);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
        for (int v = 0; v < 4; ++v) EXPECT_EQ(location.background->GetColor(v), BLACK);
        EXPECT_EQ(location.background->GetBlendMode(), BACKGROUND_BLEND);
        location.background->GetHotSpot(&x, &y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(location.stage_index, 0);
        EXPECT_TRUE(location.fading_in);
        EXPECT_EQ(location.fade_colour, BLACK);
        EXPECT_FALSE(location.scroll_layer_a.on);
        EXPECT_EQ(location.scroll_layer_b.on, chapter == 1 && l == 0);
    }
    if (chapter == 1) {
        const Cls_Scroll_Layer& fog = game->locations[0].scroll_layer_b;
        ASSERT_TRUE(fog.sprite);
        EXPECT_EQ(fog.x, 0);
        EXPECT_EQ(fog.y, 199);
        EXPECT_EQ(fog.end_x, -1024);
        EXPECT_EQ(fog.ratio_x, 1);
        EXPECT_EQ(fog.ratio_y, 0);
        EXPECT_EQ(game->locations[1].hint_rectangles[0].x1, 506);
        EXPECT_EQ(game->locations[1].hint_rectangles[0].y2, 555);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Visuals_Test, ::testing::Values(0, 1, 2));

// The background is drawn right after the sky, untinted (black added), and the fade quad over it
// carries the fade colour until the fade ends; the background stays.
TEST_F(Visuals_Test, TheBackgroundIsDrawnFirstAndTheFadeCoversItUntilItEnds)
{
    auto game = Make_Chapter(0);
    const HTEXTURE background = game->textures[background_entries[0]];
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::vector<Drawn> drawn = Frame(*game);
        ASSERT_GE(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].kind, Drawn::CLEAR);
        EXPECT_EQ(drawn[0].color, SKY);
        const hgeQuad& quad = drawn[1].quad;
        ASSERT_EQ(drawn[1].kind, Drawn::QUAD);
        EXPECT_EQ(quad.tex, background);
        EXPECT_EQ(quad.blend, BACKGROUND_BLEND);
        EXPECT_EQ(quad.v[0].x, 0);
        EXPECT_EQ(quad.v[0].y, 0);
        EXPECT_EQ(quad.v[2].x, 1024);
        EXPECT_EQ(quad.v[2].y, 768);
        EXPECT_FLOAT_EQ(quad.v[2].tx, 8.0f); // 1024 pixels of a picture 128 wide
        EXPECT_FLOAT_EQ(quad.v[2].ty, 8.0f);
        for (const hgeVertex& v : quad.v) EXPECT_EQ(v.col, BLACK);
        const Cls_Location& location = game->locations[0];
        int fades = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!Is_Fade_Quad(drawn[i])) continue;
            ++fades;
            EXPECT_GT(i, 1u);
            for (const hgeVertex& v : drawn[i].quad.v) EXPECT_EQ(v.col, location.fade_colour);
        }
        EXPECT_EQ(fades, location.fading_in ? 1 : 0);
    }
    EXPECT_FALSE(game->locations[0].fading_in);
}

// Locations with fewer elements than the indexes their own draws name draw what they have and
// nothing past their counts; slots beyond a count are never drawn even when filled.
TEST_F(Visuals_Test, FixedIndexesPastALocationsListsDrawNothing)
{
    auto game = Make_Chapter(6);
    game->location_index = 1; // its own draws name overlays 0 to 4 and meshes 0 to 15
    Cls_Location& location = game->locations[1];
    const HTEXTURE atlas = 77;
    auto Put_Mesh = [&](int k) {
        Cls_Location_Mesh& slot = location.meshes.slots[k];
        slot.mesh = std::make_unique<hgeDistortionMesh>(2, 2);
        slot.mesh->SetTexture(atlas);
        slot.mesh->SetTextureRect(0, 0, 10, 10);
        slot.columns = slot.rows = 2;
        slot.custom_drawn = true; // drawn by the location's own draws only
    };
    Put_Mesh(0);
    Put_Mesh(7);
    location.meshes.count = 1;
    location.overlays.slots[3].sprite = std::make_unique<hgeSprite>(atlas, 0, 0, 10, 10);
    location.overlays.count = 1;
    location.animations.count = 3; // slots without animations

    const std::vector<Drawn> drawn = Frame(*game);
    int atlas_quads = 0;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == atlas) ++atlas_quads;
    EXPECT_EQ(atlas_quads, 1) << "mesh 0 once, by the location's own draw; mesh 7 and overlay 3 lie past the counts";
}

} // namespace
