// Chapter 2's mini-games played in a running game, opened as their hotspots open them: played or skipped
// to the reward, which is taken with a click.
#include <cmath>

#include "platform/c_random.h"
#include "tests/sub_scenes/chapter_2_test.h"

namespace {

const int COURTYARD = 0, GATE = 1, TOWER = 2, CHAPEL = 3;
const float CLOSE_X = 892, CLOSE_Y = 102;
const float AWAY_X = 120, AWAY_Y = 120; // nothing of any mini-game lies here
const char* const PIECE_SOUND = "2_vse_shoroh3";
const char* const TASK_SOUND = "task_recived";

class Chapter_2_Mini_Games_Test : public Chapter_2_Test
{
protected:
    // The close button, clicked after the win: it is refused.
    void Expect_Close_Refused(int number)
    {
        EXPECT_FALSE(game().Close_Permitted(number));
        Click_Frame(CLOSE_X, CLOSE_Y);
        EXPECT_TRUE(frame().open);
    }
};

TEST_F(Chapter_2_Mini_Games_Test, PairsArePlayedFromThePreviewToTheRewardUnderTheCover)
{
    Start(CHAPTER, COURTYARD);
    ASSERT_TRUE(Opened(6));
    Cls_Pairs_Memory& block = game().sub_scenes->pairs_memory;
    // The preview waits while the help page shows; it then closes every piece in one frame.
    Frames(30);
    EXPECT_EQ(block.Mg6_Show_Timer[29], 5.0f);
    Click_Frame(AWAY_X, AWAY_Y);
    ASSERT_FALSE(frame().help_page);
    const int closing = Updates_Until([&] { return block.Mg6_Show_Timer[0] <= 0; });
    EXPECT_NEAR(closing, 500, 2);
    EXPECT_EQ(Sound_Frames(PIECE_SOUND), std::vector<int>(MG6_PIECE_COUNT, Frame_Number() - 1));

    // A mismatch closes after a second; each pair of one kind is cleared.
    const auto open_pair = [&](int a, int b) {
        Click_Frame(block.Mg6_Pieces[a].X, block.Mg6_Pieces[a].Y);
        Click_Frame(block.Mg6_Pieces[b].X, block.Mg6_Pieces[b].Y);
        EXPECT_TRUE(block.Mg6_Pair_Lock);
        return Updates_Until([&] { return !block.Mg6_Pair_Lock; });
    };
    EXPECT_NEAR(open_pair(0, 1), 100, 1);
    EXPECT_FALSE(block.Mg6_Cleared[0]);
    for (int kind = 0; kind < 15; ++kind) {
        int pair[2], found = 0;
        for (int i = 0; i < MG6_PIECE_COUNT; ++i)
            if (Mg6_Piece_Params[i].Kind == kind) pair[found++] = i;
        ASSERT_EQ(found, 2);
        if (kind < 14) {
            EXPECT_GT(open_pair(pair[0], pair[1]), 190) << "kind " << kind;
        } else {
            Click_Frame(block.Mg6_Pieces[pair[0]].X, block.Mg6_Pieces[pair[0]].Y);
            Click_Frame(block.Mg6_Pieces[pair[1]].X, block.Mg6_Pieces[pair[1]].Y);
        }
        EXPECT_TRUE(block.Mg6_Cleared[pair[0]] && block.Mg6_Cleared[pair[1]]);
    }

    // The reward slides out for 1.6 s from the next frame, closing refused from its start; then the reward
    // step runs.
    Frame();
    ASSERT_TRUE(block.Mg6_Reward_Sliding);
    Expect_Close_Refused(6);
    EXPECT_NEAR(Frames_Until([&] { return frame().solved; }), 158, 2);
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(511 + 39, 613 + 39);
    EXPECT_TRUE(Earned(0));
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(Marked(COURTYARD, 2));
    EXPECT_EQ(Marked_Count(), 1);
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds);
}

// At a quarter of a second per update the timers land exactly on 0: the preview still ends and the pair
// lock still lifts. Closing and reopening shows the remaining pieces again for 5 s.
TEST_F(Chapter_2_Mini_Games_Test, QuarterSecondUpdatesStillEndTheLockAndAReopeningPreviewsTheRest)
{
    Start(CHAPTER, COURTYARD);
    ASSERT_TRUE(Opened(6));
    Cls_Pairs_Memory& block = game().sub_scenes->pairs_memory;
    const auto click_piece = [&](int i) {
        Click(block.Mg6_Pieces[i].X, block.Mg6_Pieces[i].Y);
        Sub_Scene_Step(0.25f);
    };
    click_piece(0); // closes the help page and opens piece 0
    click_piece(11);
    EXPECT_TRUE(block.Mg6_Cleared[0] && block.Mg6_Cleared[11]);
    for (int n = 0; n < 8 && block.Mg6_Pair_Lock; ++n) Sub_Scene_Step(0.25f);
    EXPECT_FALSE(block.Mg6_Pair_Lock);
    for (int n = 0; n < 12; ++n) Sub_Scene_Step(0.25f);
    EXPECT_EQ(block.Mg6_Show_Timer[1], 0.0f);
    click_piece(1);
    click_piece(2); // another kind
    for (int n = 0; n < 4; ++n) Sub_Scene_Step(0.25f);
    EXPECT_FALSE(block.Mg6_Pair_Lock);
    click_piece(3); // the first of a pair, left open

    Click_Frame(CLOSE_X, CLOSE_Y);
    ASSERT_FALSE(frame().open);
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0);
    ASSERT_TRUE(Opened(6));
    for (int i = 0; i < MG6_PIECE_COUNT; ++i)
        EXPECT_EQ(block.Mg6_Show_Timer[i], block.Mg6_Cleared[i] ? 0.0f : 5.0f) << "piece " << i;
    EXPECT_TRUE(block.Mg6_One_Open);
    EXPECT_EQ(block.Mg6_First_Piece, 3);
}

TEST_F(Chapter_2_Mini_Games_Test, GearsSetOnTheirPegsRunTheTrainAndSlideTheRewardOutForThreeSeconds)
{
    Start(CHAPTER, TOWER);
    ASSERT_TRUE(Opened(7));
    Cls_Gear_Train& block = game().sub_scenes->gear_train;
    Click_Frame(AWAY_X, AWAY_Y);
    // A gear on a peg that does not take it flies back to its tray.
    Click_Frame(Mg7_Gear_Params[0].Tray_X, Mg7_Gear_Params[0].Tray_Y);
    ASSERT_TRUE(block.Mg7_Gears[0].Carried);
    Click_Frame(Mg7_Peg_Params[3].X, Mg7_Peg_Params[3].Y);
    EXPECT_TRUE(block.Mg7_Gears[0].Flying);
    ASSERT_GT(Frames_Until([&] { return block.Mg7_Gears[0].At_Home; }), 0);

    int placed = 0;
    for (int gear : Mg7_Train_Order) {
        const Cls_Mg7_Gear_Param& param = Mg7_Gear_Params[gear];
        Click_Frame(param.Tray_X, param.Tray_Y);
        Click_Frame(Mg7_Peg_Params[param.Correct_Peg].X, Mg7_Peg_Params[param.Correct_Peg].Y);
        ++placed;
        Frame();
        EXPECT_TRUE(block.Mg7_Gears[gear].Turning) << "gear " << gear;
        EXPECT_EQ(Plays("2_2_metall1"), placed);
        EXPECT_EQ(Plays("2_2_skrejet"), placed);
    }
    EXPECT_TRUE(block.Mg7_Train_Running);
    Frame();
    ASSERT_TRUE(block.Mg7_Reward_Sliding);
    Expect_Close_Refused(7);
    EXPECT_NEAR(Frames_Until([&] { return frame().solved; }), 298, 3);
    EXPECT_EQ(block.Mg7_Reward_Y, 552.0f);
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(527 - 39, 552);
    EXPECT_TRUE(Earned(2));
    EXPECT_TRUE(Marked(TOWER, 1));
    EXPECT_EQ(Marked_Count(), 1);
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds);
}

TEST_F(Chapter_2_Mini_Games_Test, TheTenButtonSolutionFillsTheSmallVesselAndItsFloatingRewardIsTaken)
{
    Start(CHAPTER, TOWER);
    ASSERT_TRUE(Opened(8));
    Cls_Vessels& block = game().sub_scenes->vessels;
    const auto press = [&](int button) {
        Click_Frame(Mg8_Button_Params[button].X, Mg8_Button_Params[button].Y);
        return Updates_Until([&] { return !block.Mg8_Busy; });
    };
    // Only the fill button works at the start; this click also closes the help page.
    Click_Frame(Mg8_Button_Params[MG8_POUR_1_INTO_2].X, Mg8_Button_Params[MG8_POUR_1_INTO_2].Y);
    EXPECT_FALSE(block.Mg8_Busy);
    EXPECT_EQ(press(MG8_FILL_0), 209) << "one pixel per update";
    for (int button : {4, 1, 4, 3, 6, 4, 1, 4, 3}) press(button);
    EXPECT_EQ(Plays("1_1_nalivaem1"), 10);
    EXPECT_EQ(block.Mg8_Vessels[0].Amount, 0);
    EXPECT_EQ(block.Mg8_Vessels[1].Amount, 0);
    EXPECT_EQ(block.Mg8_Vessels[2].Amount, 4);
    Frame();
    ASSERT_TRUE(block.Mg8_Finished);
    Expect_Close_Refused(8);
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    EXPECT_EQ(block.Mg8_Reward_X, 226.0f);
    EXPECT_EQ(block.Mg8_Reward_Y, 298.0f);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(226, 298);
    EXPECT_TRUE(Earned(9));
    EXPECT_TRUE(Line_Done(3));
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds + 1);
    EXPECT_TRUE(Marked(TOWER, 2));
    EXPECT_EQ(Marked_Count(), 1);
}

TEST_F(Chapter_2_Mini_Games_Test, RowsZeroAndTwoAndColumnZeroCompleteTheBoardAndItsRewardIsTaken)
{
    Start(CHAPTER, CHAPEL);
    ASSERT_TRUE(Opened(10));
    Cls_Flip_Tiles& block = game().sub_scenes->flip_tiles;
    Click_Frame(AWAY_X, AWAY_Y);
    for (int button : {0, 2, 4}) {
        Click_Frame(Mg10_Button_Params[button].X, Mg10_Button_Params[button].Y);
        ASSERT_TRUE(block.Mg10_Line_Running);
        // A press while the line turns does nothing.
        Click_Frame(Mg10_Button_Params[1].X, Mg10_Button_Params[1].Y);
        EXPECT_EQ(block.Mg10_Active_Button, button);
        ASSERT_GT(Frames_Until([&] { return !block.Mg10_Line_Running; }), 0);
    }
    EXPECT_EQ(Plays("1_1_derder1"), 12);
    Frame();
    EXPECT_TRUE(block.Mg10_Board_Complete);
    EXPECT_TRUE(frame().solved) << "solved in the frame the board completes";
    Expect_Close_Refused(10);
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(507 + 39, 539 - 39);
    EXPECT_TRUE(Earned(10));
    EXPECT_TRUE(Line_Done(4));
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds + 1);
    EXPECT_TRUE(Marked(CHAPEL, 2));
    EXPECT_EQ(Marked_Count(), 1);
}

// The skip while a line turns: the turning tile ends in its goal state at once, every other tile out of
// it flips with a sound, and the pressed button stays drawn.
TEST_F(Chapter_2_Mini_Games_Test, ASkipMidLineFlipsTheRestOfTheBoardIntoItsGoalState)
{
    Start(CHAPTER, CHAPEL);
    ASSERT_TRUE(Opened(10));
    Cls_Flip_Tiles& block = game().sub_scenes->flip_tiles;
    Click_Frame(Mg10_Button_Params[1].X, Mg10_Button_Params[1].Y);
    Frames(3);
    ASSERT_TRUE(block.Mg10_Tiles[4].Flipping);
    int out_of_goal = 0;
    for (const Cls_Flip_Tile& tile : block.Mg10_Tiles) out_of_goal += !tile.Goal;
    Skip();
    EXPECT_TRUE(block.Mg10_Tiles[4].Goal);
    EXPECT_EQ(Plays("1_1_derder1"), 1 + out_of_goal - 1);
    ASSERT_GT(Frames_Until([&] { return block.Mg10_Board_Complete; }), 0);
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(block.Mg10_Line_Running);
    EXPECT_EQ(Quads_From(51, {342, 320, 22, 22}).size(), 1u) << "the pressed button";
}

unsigned Seed_7()
{
    return 7;
}

int Target_Of(unsigned seed)
{
    C_Srand(seed);
    return C_Rand() % 360;
}

class Swing_Game_Test : public Chapter_2_Mini_Games_Test
{
protected:
    void SetUp() override
    {
        Chapter_2_Mini_Games_Test::SetUp();
        mg54_seed_source = Seed_7;
        Start(CHAPTER, GATE);
        ASSERT_TRUE(Opened(54));
    }
    // A click with the mouse 100 px from the pivot at the angle from the target; the swing runs out and
    // back (or to the win).
    void Swing_At(float from_target)
    {
        const Cls_Swing& block = game().sub_scenes->swing;
        const float radians = (block.Mg54_Target_Angle + from_target) / 180 * 3.14159265f;
        Click_Frame(float(block.Mg54_Pivot_X) + 100 * std::cos(radians),
                    float(block.Mg54_Pivot_Y) - 100 * std::sin(radians));
        ASSERT_TRUE(block.Mg54_Swing);
        ASSERT_GT(Frames_Until([&] { return !block.Mg54_Swing; }), 0);
    }
};

TEST_F(Swing_Game_Test, APointerNearTheTargetSwingsTheDiscAllTheWayAndTheRewardIsTaken)
{
    Cls_Swing& block = game().sub_scenes->swing;
    EXPECT_EQ(block.Mg54_Target_Angle, float(Target_Of(7)));
    Swing_At(5); // the click also closes the help page
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
    EXPECT_EQ(block.Mg54_Disc_Angle, 0.0f);
    EXPECT_TRUE(block.Mg54_Won);
    Frame();
    EXPECT_TRUE(frame().solved);
    Expect_Close_Refused(54);
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(346 - 39, 274 + 39);
    EXPECT_TRUE(Earned(1));
    EXPECT_TRUE(Line_Done(2));
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds + 1);
    EXPECT_TRUE(Marked(GATE, 4));
    EXPECT_EQ(Marked_Count(), 1);
}

TEST_F(Swing_Game_Test, TheThirdMissBreaksThePointerWhoseHalvesFallFor127Frames)
{
    Cls_Swing& block = game().sub_scenes->swing;
    Swing_At(90);
    Swing_At(-90);
    EXPECT_EQ(block.Mg54_Tries, 2);
    EXPECT_FALSE(block.Mg54_Falling);
    mg54_seed_source = [] { return 8u; };
    Swing_At(90);
    EXPECT_EQ(block.Mg54_Disc_Angle, 90.0f);
    EXPECT_TRUE(block.Mg54_Falling);
    EXPECT_EQ(block.Mg54_Tries, 0);
    EXPECT_EQ(block.Mg54_Target_Angle, float(Target_Of(8)));
    EXPECT_EQ(Frames_Until([&] { return !block.Mg54_Falling; }), 127);
    EXPECT_EQ(Plays("2_2_skrejet"), 3);
    EXPECT_FALSE(block.Mg54_Won);
}

TEST_F(Swing_Game_Test, TheSkipTurnsTheDiscToZeroAndPointsAtTheTarget)
{
    Cls_Swing& block = game().sub_scenes->swing;
    Skip();
    EXPECT_TRUE(block.Mg54_Won);
    EXPECT_EQ(block.Mg54_Disc_Angle, 0.0f);
    EXPECT_EQ(block.Mg54_Pointer_Angle, block.Mg54_Target_Angle);
    EXPECT_FALSE(frame().solved);
    EXPECT_EQ(Plays("2_2_skrejet"), 0);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(block.Mg54_Pointer_Angle, block.Mg54_Target_Angle) << "the pointer stays on the target";
}

} // namespace
