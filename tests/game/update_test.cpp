/*
 * Tests of the game's per-frame update, each built on a chapter made from a one-line location
 * script by Make_Chapter. Update is then driven with one Frame_Input per frame from Mouse_At or
 * Click_At, and the test checks the game's fields, the profile file and the engine's message
 * boxes. Clicks only count once the opening fade-in is over, so most tests call Fade_In first.
 * Pointer_Test swaps the headless engine for one that records where the game sets the pointer.
 */
#include <utility>
#include <vector>

#include "tests/game/game_test.h"
#include "tools/data_writers/theora_clips.h"

namespace {

const int FADE_FRAMES = 32; // a fade of 8 alpha units a frame ends on its 32nd update

class Update_Test : public Game_Test
{
protected:
    // Runs the updates of the opening fade-in.
    void Fade_In(Cls_Game& game)
    {
        // Runs 32 updates without input, so the location should have stopped fading before the
        // caller sends clicks.
        for (int i = 0; i < FADE_FRAMES; ++i) Update(game);
        ASSERT_FALSE(game.locations[game.location_index].fading_in);
    }
};

TEST_F(Update_Test, TheInputConsumedFlagIsClearAfterEveryUnpausedUpdateFadingOrNot)
{
    auto game = Make_Chapter("<sc>2<end>");
    for (int i = 0; i < FADE_FRAMES + 5; ++i) {
        // The flag is set before every one of the 37 updates, 32 inside the fade and 5 after it,
        // each with a click, so only the update itself can clear it.
        game_globals.input_consumed = true;
        EXPECT_FALSE(Update(*game, Click_At(700, 300)));
        EXPECT_FALSE(game_globals.input_consumed) << "update " << i;
    }
}

TEST_F(Update_Test, AClickTakenEarlierInTheFrameIsNotSeenByTheLaterComponents)
{
    // The mouse position the components test is the one read by the previous update.
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "free");
        auto game = Make_Chapter("<sc>12<end>");
        Fade_In(*game);
        // This move comes first because the components test the position read by the previous
        // update; the click frame then finds the pointer at (100, 400).
        Update(*game, Mouse_At(100, 400));
        // Setting the flag between updates acts as an earlier component in the frame taking the
        // click.
        game_globals.input_consumed = taken;
        Update(*game, Click_At(100, 400));
        EXPECT_EQ(game->locations[0].stage_index, taken ? 0 : 1) << "the click zone";

        // A second chapter whose location has an exit at (700, 300); fading_out starting shows the
        // exit took the click.
        auto explored = Make_Chapter("<sc>2<end>");
        Fade_In(*explored);
        Update(*explored, Mouse_At(700, 300));
        game_globals.input_consumed = taken;
        Update(*explored, Click_At(700, 300));
        EXPECT_EQ(explored->locations[0].fading_out, !taken) << "the exit";
    }
}

TEST_F(Update_Test, NoComponentSeesAClickWhileTheLocationFades)
{
    auto game = Make_Chapter("<sc>12<end>");
    // No Fade_In here: one move plus 30 clicks makes 31 updates, one short of the 32 the fade
    // needs, so the location still fades.
    Update(*game, Mouse_At(100, 400));
    for (int i = 0; i < FADE_FRAMES - 2; ++i) Update(*game, Click_At(100, 400));
    EXPECT_TRUE(game->locations[0].fading_in);
    EXPECT_EQ(game->locations[0].stage_index, 0);
}

TEST_F(Update_Test, AVideoStageAdvancesAfterNineSecondsOfFrames)
{
    auto game = Make_Chapter("<sc>62<end>");
    int updates = 0;
    // The cap of 2000 updates ends the loop if the stage never advances.
    while (game->locations[0].stage_index == 0 && updates < 2000) {
        Update(*game);
        ++updates;
    }
    // 900 frames of 0.01f add up to just over 9.0 in single precision.
    EXPECT_EQ(updates, 900);
    EXPECT_EQ(game->locations[0].stage_index, 1);
    EXPECT_GT(game_globals.interlude_timer, 9.0f);
}

TEST_F(Update_Test, SaveAndLeaveSavesOnceAndLeavesOnTheNextUpdateWithTheChapterNotFinished)
{
    auto game = Make_Chapter("<sc>2<end>");
    Fade_In(*game);
    // Writing "before" first means reading the save back proves the first update wrote it.
    root.Write_File("user/profile_01.txt", "before");
    game->save_and_leave = true;
    EXPECT_FALSE(Update(*game));
    std::string saved;
    ASSERT_TRUE(Read_Whole_File(paths[0], &saved));
    // Only the first 20 characters are compared: name, chapter 0 and location 0.
    EXPECT_EQ(saved.compare(0, 20, "<nm>Tester<ns>0<nl>0"), 0) << saved;
    // Overwriting with "after" makes any second save visible in the next read.
    root.Write_File("user/profile_01.txt", "after");

    bool finished = true, fullscreen = false;
    int music = 50, effects = 50;
    // The update after the save returns true, and finished stays false because the chapter was
    // left unfinished.
    EXPECT_TRUE(game->Update(finished, music, effects, fullscreen));
    EXPECT_FALSE(finished);
    ASSERT_TRUE(Read_Whole_File(paths[0], &saved));
    EXPECT_EQ(saved, "after") << "saved once";
}

TEST_F(Update_Test, ADamagedProfileWarnsThenSavesAWellFormedLineAndReturnsToTheMenu)
{
    // The ten-character tag name makes the load mark the profile damaged, which shows the single
    // warning box.
    Write_Profile("<nm>Tester<ns>0<abcdefghij>1<end>");
    root.Write_File("data/data_lev1.txt", "<sc>2<end>");
    auto game = Make_Game();
    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    EXPECT_EQ(engine->Message_Boxes()[0].text, "Profile is damaged, change the player");
    EXPECT_EQ(engine->Message_Boxes()[0].caption, "Warning!");

    // The first update writes a well-formed line that drops the bad tag and ends in "<end>".
    EXPECT_FALSE(Update(*game));
    std::string saved;
    ASSERT_TRUE(Read_Whole_File(paths[0], &saved));
    EXPECT_EQ(saved.compare(0, 20, "<nm>Tester<ns>0<nl>0"), 0) << saved;
    EXPECT_EQ(saved.find("abcdefghij"), std::string::npos) << saved;
    EXPECT_EQ(saved.substr(saved.size() - 5), "<end>");

    bool finished = true, fullscreen = false;
    int music = 50, effects = 50;
    // The next update returns true with finished false, taking the player back to the menu.
    EXPECT_TRUE(game->Update(finished, music, effects, fullscreen));
    EXPECT_FALSE(finished) << "back to the menu";
}

TEST_F(Update_Test, AFinishedChapterLeavesAtOnceAndTheProfileNamesTheNextChapter)
{
    auto game = Make_Chapter("<sc>2<end>");
    // With both flags set, one update returns true, finished becomes true, and the header save
    // names chapter 1 while chapter_index stays 0.
    game->leave = true;
    game->chapter_finished = true;
    bool finished = false, fullscreen = false;
    int music = 50, effects = 50;
    EXPECT_TRUE(game->Update(finished, music, effects, fullscreen));
    EXPECT_TRUE(finished);
    EXPECT_EQ(game->chapter_index, 0);
    std::string saved;
    ASSERT_TRUE(Read_Whole_File(paths[0], &saved));
    EXPECT_EQ(saved, "<nm>Tester<ns>1<end>");
}

TEST_F(Update_Test, InFullScreenTheMouseIsKeptOnTheScreen)
{
    auto game = Make_Chapter("<sc>2<end>");
    // Clearing HGE_WINDOWED puts the engine in full screen, where (1100, -5) is clamped to (1024,
    // 0).
    hge->System_SetState(HGE_WINDOWED, false);
    Update(*game, Mouse_At(1100, -5));
    EXPECT_EQ(game->mouse_x, 1024);
    EXPECT_EQ(game->mouse_y, 0);
    hge->System_SetState(HGE_WINDOWED, true);
    // Back in a window, the same position passes through unclamped.
    Update(*game, Mouse_At(1100, -5));
    EXPECT_EQ(game->mouse_x, 1100);
    EXPECT_EQ(game->mouse_y, -5);
}

// The headless engine that also records where the game moves the pointer.
class Pointer_Engine : public Headless_Engine
{
public:
    void Input_SetMousePos(float x, float y) override
    {
        // Each move is recorded, then passed on so the headless engine's own pointer state still
        // changes.
        moves.push_back({x, y});
        Headless_Engine::Input_SetMousePos(x, y);
    }
    std::vector<std::pair<float, float>> moves;
};

class Pointer_Test : public Update_Test
{
protected:
    void SetUp() override
    {
        Update_Test::SetUp();
        // The engine the base SetUp acquired is released and a Pointer_Engine is acquired in its
        // place; engine is fetched again so the test reads the new engine's moves.
        hge->Release();
        hge = Engine_Base::Acquire([]() -> Engine_Base* { return new Pointer_Engine; });
        engine = Headless();
    }
};

// Setting the pointer where it already is would undo a move the player made since the frame's
// input was read, and a click right after it would land at the old place.
TEST_F(Pointer_Test, InFullScreenThePointerIsMovedOnlyWhenItLeftTheScreen)
{
    auto game = Make_Chapter("<sc>2<end>");
    auto& moves = static_cast<Pointer_Engine*>(engine)->moves;
    hge->System_SetState(HGE_WINDOWED, false);
    // Both corners (0, 0) and (1024, 768) and a click inside count as on the screen, so none of
    // them moves the pointer.
    for (const Frame_Input& input : {Mouse_At(0, 0), Mouse_At(1024, 768), Click_At(500, 300)}) Update(*game, input);
    EXPECT_TRUE(moves.empty());
    Update(*game, Mouse_At(1100, -5));
    // Only the off-screen position causes a move, exactly one, to the clamped point.
    EXPECT_EQ(moves, (std::vector<std::pair<float, float>>{{1024, 0}}));
}

TEST_F(Update_Test, TheOptionsPanelTakesTheShellsSettingsExceptDuringADiaryReplay)
{
    // The clip on disk gives the replay pass a video to open.
    root.Write_File("textures/clip.ogv", Make_Theora_Clip());
    auto game = Make_Chapter("<sc>2<end>");
    hge->System_SetState(HGE_WINDOWED, false);
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "diary replay" : "no replay");
        // A replay ends in the first update that finds its video stopped.
        if (replay) {
            ASSERT_TRUE(game->video_player->Open("textures/clip.ogv", true));
        }
        game->diary.video_replay = replay;
        // Different values are preset on the panel so the test can see whether the update
        // overwrote them.
        game->options_panel.music_volume = 10;
        game->options_panel.effects_volume = 20;
        bool finished = false, fullscreen = false;
        int music = 60, effects = 70;
        game->Update(finished, music, effects, fullscreen);
        EXPECT_EQ(game->options_panel.music_volume, replay ? 10 : 60);
        // The effects volume reads 0 during a replay and takes the shell's 70 otherwise.
        EXPECT_EQ(game->sound_effects->Effects_Volume(), replay ? 0 : 70) << "the effects are silent in a replay";
        EXPECT_EQ(music, 60) << "the shell keeps its volumes";
        EXPECT_EQ(effects, 70) << "the shell keeps its volumes";
        // fullscreen comes back true because the engine was put in full screen before the loop.
        EXPECT_TRUE(fullscreen) << "the window-mode flag follows the engine";
    }
}

TEST_F(Update_Test, AnOpenOptionsPanelOrDiaryPausesEverythingAfterTheMouse)
{
    for (int panel = 0; panel < 2; ++panel) {
        auto game = Make_Chapter("<sc>12<end>");
        Fade_In(*game);
        (panel == 0 ? game->options_panel.open : game->diary.open) = true;
        Update(*game, Mouse_At(100, 400));
        // The flag is set before the click update to see whether the paused update clears it.
        game_globals.input_consumed = true;
        Update(*game, Click_At(100, 400));
        EXPECT_EQ(game->locations[0].stage_index, 0) << "the click zone does not run";
        // The open diary clears the flag itself, since the update no longer does.
        EXPECT_EQ(game_globals.input_consumed, panel == 0) << "the flag keeps its value";
        EXPECT_FLOAT_EQ(game->mouse_x, 100) << "the mouse is still read";
    }
}

} // namespace
