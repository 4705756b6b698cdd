// Chapter 4's token jumps opened from the tower room in a real window: the game runs on the desktop
// engine over the sample data set, a click on the room's first hotspot opens the puzzle, and once it has
// faded in the picture it draws is read back, kept as token_jumps.png in the test's working folder, and
// shows the nine tokens at their holes and the free hole empty. Skipped without a display.
#include <functional>
#include <string>

#include "game/game.h"
#include "tests/desktop/game_window_test.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tools/data_writers/images.h"

namespace {

const int CHAPTER_4 = 3, TOWER_ROOM = 3;
const uint32_t TOKEN_FACE = 0xFFF8DC70; // the middle of a sample token
const uint32_t EMPTY_HOLE = 0xFF2C261A; // the middle of a hole on the sample board

class Token_Jumps_Window_Test : public Game_Window_Test
{
};

TEST_F(Token_Jumps_Window_Test, TheTowerRoomsFirstHotspotShowsTheTokensAtTheirHoles)
{
    ASSERT_TRUE(Make_Test_Sample_Data(root.Path()));
    root.Write_File("user/profile_01.txt",
                    "<nm>Tester<ns>" + std::to_string(CHAPTER_4) + "<nl>" + std::to_string(TOWER_ROOM) + "<end>");
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
        paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    {
        Cls_Game game(0, 0, paths);
        ASSERT_EQ(game.chapter_index, CHAPTER_4);
        ASSERT_TRUE(Run_Game_Until(game, [&] { return !game.locations[TOWER_ROOM].fading_in; }));
        // The hotspot waits for the room's first object to be done; the test stands in for it.
        Cls_Hotspot& hotspot = game.locations[TOWER_ROOM].hotspots[0];
        hotspot.available = true;
        Click(game, int(hotspot.x), int(hotspot.y));
        ASSERT_EQ(game.sub_scene, 21);
        // The help page shown at the opening flies out; the mouse leaves the board, whose token under it
        // would be drawn lighter.
        game.sub_scene_frame.help_page = false;
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = 60;
        motion.motion.y = 700;
        Push(motion);
        ASSERT_TRUE(Run_Game_Until(game, [&] {
            return game.sub_scene_frame.alpha == 0xFF000000 && game.sub_scene_frame.help_panel->GetColor() == 0;
        }));

        Picture picture = Draw([&] {
            hge->Gfx_Clear(0xFF000000);
            game.Render_Sub_Scene_21();
        });
        ASSERT_EQ(picture.width, 1024);
        ASSERT_EQ(picture.height, 768);
        Write_Png_Pixels("token_jumps.png", picture.width, picture.height, picture.pixels);
        for (int hole = 0; hole < MG21_HOLE_COUNT; ++hole) {
            const int x = int(Mg21_Hole_Params[hole].X), y = int(Mg21_Hole_Params[hole].Y);
            const bool free = Mg21_Hole_Params[hole].Start_Token < 0;
            // A token's number is drawn in its middle: look beside it.
            const uint32_t seen = picture.At(x + 18, y);
            EXPECT_TRUE(Color_Near(seen, free ? EMPTY_HOLE : TOKEN_FACE, 12)) << "hole " << hole;
        }
    }
}

} // namespace
