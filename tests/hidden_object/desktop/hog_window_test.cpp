// The garden's hidden-object scene open in a real window: the game runs on the desktop engine over the
// sample data set until the scene has faded in, and the picture it draws is read back, checked at a few
// points and kept as hog_scene.png in the test's working folder. Skipped without a display.
#include <functional>
#include <memory>
#include <string>

#include "game/game.h"
#include "tests/desktop/game_window_test.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tools/data_writers/images.h"

namespace {

const int GARDEN = 1;
const int BACKGROUND = 69, ROUND_1_ATLAS = 70; // slot 0's textures
const uint32_t LIST_PANEL = 0xFFA0967D;        // the left half of the sample interface atlas's list band

class Hog_Window_Test : public Game_Window_Test
{
protected:
    uint32_t Texel(HTEXTURE texture, int x, int y)
    {
        const int width = hge->Texture_GetWidth(texture);
        const uint32_t* texels = hge->Texture_Lock(texture, true);
        const uint32_t texel = texels ? texels[y * width + x] : 0;
        hge->Texture_Unlock(texture);
        return texel;
    }
};

// Whether any item of the scene (either round) is drawn over the point.
bool Under_An_Item(const Cls_Hog_Scene& scene, int x, int y)
{
    for (const auto& round : scene.items)
        for (const Cls_Hog_Item& item : round) {
            const float w = item.image->GetWidth() / 2, h = item.image->GetHeight() / 2;
            if (std::fabs(float(x) - item.current_x) <= w && std::fabs(float(y) - item.current_y) <= h) return true;
        }
    return false;
}

TEST_F(Hog_Window_Test, TheGardensSceneIsDrawnWithItsItemsAndItsListBand)
{
    ASSERT_TRUE(Make_Test_Sample_Data(root.Path()));
    root.Write_File("user/profile_01.txt", "<nm>Tester<ns>0<nl>" + std::to_string(GARDEN) + "<end>");
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
        paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    {
        Cls_Game game(0, 0, paths);
        ASSERT_TRUE(Run_Game_Until(game, [&] { return !game.locations[GARDEN].fading_in; }));
        // As the scene's hotspot opens it.
        game.sub_scene_frame.solved = false;
        game_globals.input_consumed = true;
        game.Open_Hog_Scene();
        ASSERT_TRUE(Run_Game_Until(game, [&] { return game.sub_scene_frame.alpha == 0xFF000000; }));

        Picture picture = Draw([&] {
            hge->Gfx_Clear(0xFF000000);
            game.Render_Hog_Scene();
        });
        ASSERT_EQ(picture.width, 1024);
        ASSERT_EQ(picture.height, 768);
        Write_Png_Pixels("hog_scene.png", picture.width, picture.height, picture.pixels);

        // The picture fills the screen at scale 1; the first item lies over it where the layout puts it.
        const Cls_Hog_Scene& scene = game.hog_scenes[0];
        ASSERT_FALSE(Under_An_Item(scene, 640, 480));
        EXPECT_TRUE(Color_Near(picture.At(640, 480), Texel(game.textures[BACKGROUND], 640, 480), 2));
        const Cls_Hog_Item& first = scene.items[0][0];
        const int x = int(first.current_x), y = int(first.current_y);
        EXPECT_FALSE(Color_Near(picture.At(x, y), Texel(game.textures[BACKGROUND], x, y), 8)) << "the item shows";
        EXPECT_NE(game.textures[ROUND_1_ATLAS], 0u);
        EXPECT_TRUE(Color_Near(picture.At(300, 760), LIST_PANEL, 24)) << "the list band along the bottom";
    }
}

} // namespace
