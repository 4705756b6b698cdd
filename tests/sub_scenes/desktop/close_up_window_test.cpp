// Chapter 1's close-up 3 open in a real window: the game runs on the desktop engine over the sample data
// set until the close-up has zoomed in and its frame is opaque, and the picture it draws is read back,
// checked at a few points and kept as close_up_3.png in the test's working folder; mini-game 5's liquid
// the same way. Skipped without a display.
#include <memory>
#include <string>

#include "game/game.h"
#include "sub_scenes/flasks.h"
#include "tests/desktop/game_window_test.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tools/data_writers/images.h"

namespace {

const int HALL = 0, CELLAR = 2;
const int FLASKS_BACKGROUND = 43;
const int CLOSE_UP_3_BACKGROUND = 31;
const uint32_t BORDER_GOLD = 0xFFD8B060; // the edge of the sample frame picture

class Close_Up_Window_Test : public Game_Window_Test
{
};

TEST_F(Close_Up_Window_Test, CloseUp3IsDrawnZoomedInWithItsFrame)
{
    ASSERT_TRUE(Make_Test_Sample_Data(root.Path()));
    root.Write_File("user/profile_01.txt", "<nm>Tester<ns>0<nl>" + std::to_string(CELLAR) + "<end>");
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
        paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    {
        Cls_Game game(0, 0, paths);
        ASSERT_TRUE(Run_Game_Until(game, [&] { return !game.locations[CELLAR].fading_in; }));
        ASSERT_TRUE(game.Open_Close_Up(3));
        ASSERT_TRUE(Run_Game_Until(game, [&] {
            return game.sub_scene_frame.alpha == 0xFF000000 && game.sub_scene_frame.result_fade == 1.0f;
        }));

        // The close-up alone over black, as the game draws it over its location.
        Picture picture = Draw([&] {
            hge->Gfx_Clear(0xFF000000);
            game.Render_Sub_Scene_3();
        });
        ASSERT_EQ(picture.width, 1024);
        ASSERT_EQ(picture.height, 768);
        Write_Png_Pixels("close_up_3.png", picture.width, picture.height, picture.pixels);

        // The background picture at scale 1 about the centre: screen (200, 600) shows its texel (88, 516).
        const HTEXTURE background = game.textures[CLOSE_UP_3_BACKGROUND];
        const int width = hge->Texture_GetWidth(background);
        const uint32_t* texels = hge->Texture_Lock(background, true);
        ASSERT_NE(texels, nullptr);
        const uint32_t texel = texels[516 * width + 88];
        hge->Texture_Unlock(background);
        EXPECT_TRUE(Color_Near(picture.At(200, 600), texel, 2));
        EXPECT_TRUE(Color_Near(picture.At(108, 400), BORDER_GOLD, 8)) << "the left edge of the border";
        EXPECT_TRUE(Color_Near(picture.At(50, 50), 0xFF000000, 0)) << "nothing outside the close-up";
    }
}

// The liquid of mini-game 5 is drawn as untextured quads in blend mode 3: the window shows the layer's
// colour at alpha 0xA0 over the background.
TEST_F(Close_Up_Window_Test, MiniGame5sLiquidShowsItsColourOverTheBackground)
{
    ASSERT_TRUE(Make_Test_Sample_Data(root.Path()));
    root.Write_File("user/profile_01.txt", "<nm>Tester<ns>0<nl>" + std::to_string(HALL) + "<end>");
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
        paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    {
        Cls_Game game(0, 0, paths);
        ASSERT_TRUE(Run_Game_Until(game, [&] { return !game.locations[HALL].fading_in; }));
        ASSERT_TRUE(game.Open_Mini_Game(5));
        Mg5_Skip(game.flasks); // the flasks fill up in their colours
        ASSERT_TRUE(Run_Game_Until(
            game, [&] { return game.sub_scene_frame.solved && game.sub_scene_frame.alpha == 0xFF000000; }));
        Picture picture = Draw([&] {
            hge->Gfx_Clear(0xFF000000);
            game.Render_Sub_Scene_5();
        });
        ASSERT_EQ(picture.width, 1024);

        // Screen (200, 480) lies in the lowest layer of flask 1, over the background's texel (88, 396).
        const HTEXTURE background = game.textures[FLASKS_BACKGROUND];
        const int width = hge->Texture_GetWidth(background);
        const uint32_t* texels = hge->Texture_Lock(background, true);
        ASSERT_NE(texels, nullptr);
        const uint32_t texel = texels[396 * width + 88];
        hge->Texture_Unlock(background);
        const uint32_t liquid = Mg5_Target_Colours[1][0];
        uint32_t expected = 0xFF000000;
        for (int shift : {16, 8, 0}) {
            const float mixed =
                (float(liquid >> shift & 0xFF) * 0xA0 + float(texel >> shift & 0xFF) * (0xFF - 0xA0)) / 0xFF;
            expected |= uint32_t(mixed + 0.5f) << shift;
        }
        EXPECT_TRUE(Color_Near(picture.At(200, 480), expected, 3));
    }
}

} // namespace
