// Sub-scene 45 played in a running game: six rounds poured to the mark, a wrong item stopping short, the
// progress bar, the sub-scene closing itself and the location's stage moving on; the skip.
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

const int ATLAS = 59;
// Index of the item that wins each round, in round order.
const int WINNERS[MG45_ROUND_COUNT] = {5, 0, 4, 1, 3, 2};

class Fill_To_Mark_Play_Test : public Unbuilt_Mini_Game_Test
{
protected:
    // Every helper reads the live block through game(), so its checks see exactly what the frames
    // played so far left behind.
    Cls_Fill_To_Mark& block() const { return game().sub_scenes->fill_to_mark; }

    void Pour(int item)
    {
        // Clicks the item at its home to carry it, then clicks the target. Being ASSERTs inside a
        // void helper, a failure returns only from Pour, not from the test.
        Click_Frame(block().Mg45_Items[item].Home_X, block().Mg45_Items[item].Home_Y);
        ASSERT_TRUE(block().Mg45_Items[item].Carried) << item;
        Click_Frame(MG45_TARGET_X, MG45_TARGET_Y);
        ASSERT_TRUE(block().Mg45_Items[item].On_Target) << item;
    }

    // The bar's segments drawn in the last frame.
    int Segments_Drawn() const
    {
        int segments = 0;
        for (int k = 0; k < MG45_BAR_SEGMENT_COUNT; ++k)
            segments += int(Quads_From(ATLAS, {17 + 2 * k, 618, 2, 28}).size());
        return segments;
    }
};

TEST_F(Fill_To_Mark_Play_Test, SixRoundsPouredToTheMarkCloseItAndTheStageMovesOnOnceItHasFadedOut)
{
    Start_Written(UNBUILT_CHAPTER, 1, {HAND_OVER_LOCATION, HAND_OVER_LOCATION});
    // Makes this hotspot available before play, so the end of the test can show that it stays
    // available and only gains solved.
    game().locations[0].hotspots[1].available = true;
    Open_Here(45);
    Click_Frame(CLOSE_BUTTON_X, CLOSE_BUTTON_Y);
    EXPECT_TRUE(frame().open) << "the close button never closes it";
    EXPECT_EQ(Segments_Drawn(), 1) << "round 0 shows one segment";

    // Round 0: item 4 stops at 20 and flies home half a second after its last unit.
    Pour(4);
    // A positive count from Frames_Until means the condition turned true within the frame limit.
    ASSERT_GT(Frames_Until([&] { return block().Mg45_Level == 20; }, 200), 0);
    // About 51 frames, plus or minus 2, pass between the level reaching 20 and the item starting
    // home.
    EXPECT_NEAR(Frames_Until([&] { return block().Mg45_Items[4].Flying_Back; }, 100), 51, 2);
    EXPECT_EQ(block().Mg45_Round, 0);
    ASSERT_GT(Frames_Until([&] { return block().Mg45_Items[4].At_Home; }, 100), 0);

    for (int round = 0; round < MG45_ROUND_COUNT; ++round) {
        Pour(WINNERS[round]);
        ASSERT_GT(Frames_Until([&] { return block().Mg45_Round == round + 1; }, 300), 0) << round;
        EXPECT_TRUE(block().Mg45_Items[WINNERS[round]].Used);
        if (round == 0) {
            // One segment shows at round 0 and 26 after the first win, so a won round adds 25.
            EXPECT_EQ(Segments_Drawn(), 26);
        }
    }
    // One more frame lets the sixth win set the solved flag.
    Frame();
    ASSERT_TRUE(block().Mg45_Puzzle_Solved);
    EXPECT_EQ(Segments_Drawn(), MG45_BAR_SEGMENT_COUNT);
    ASSERT_TRUE(Celebrate());
    // The sub-scene closes about 101 frames after the celebration.
    EXPECT_NEAR(Frames_Until([&] { return !frame().open; }, 200), 101, 2);
    const Cls_Hotspot &first = game().locations[0].hotspots[1], &here = game().locations[1].hotspots[1];
    EXPECT_TRUE(first.solved && first.available && !first.opened) << "the first location's: only solved";
    EXPECT_TRUE(here.solved && !here.available && here.opened);

    const Cls_Location& location = game().locations[1];
    // The stage stays at 0 while the sub-scene fades. It moves to 1 only once sub_scene is back to
    // 0, and 20 more frames leave it there.
    EXPECT_EQ(location.stage_index, 0);
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 100), 0);
    EXPECT_EQ(location.stage_index, 1);
    Frames(20);
    EXPECT_EQ(location.stage_index, 1);
}

TEST_F(Fill_To_Mark_Play_Test, AfterTheSkipNoItemIsTakenOrPouredAndTheRoundsStopAtSix)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(45);
    Pour(2);
    Frames(30);
    const int level = block().Mg45_Level;
    ASSERT_GT(level, 0);
    // Clicking item 0 at home leaves an item carried when the skip comes; the loop over items
    // below checks that none stays carried.
    const Cls_Mg45_Item& carried = block().Mg45_Items[0];
    Click_Frame(carried.Home_X, carried.Home_Y);
    Skip();
    ASSERT_TRUE(block().Mg45_Skip);
    // Clicks are counted by sound plays from this point on; the later check expects no new ones.
    const int clicks = Plays("mini_click_1");
    // Clicks on every item and on the target while the bar fills.
    for (int n = 0; n < 200 && !block().Mg45_Puzzle_Solved; ++n) {
        const Cls_Mg45_Item& item = block().Mg45_Items[n % MG45_ITEM_COUNT];
        Click_Frame(n % 2 ? item.Home_X : MG45_TARGET_X, n % 2 ? item.Home_Y : MG45_TARGET_Y);
    }
    EXPECT_TRUE(block().Mg45_Puzzle_Solved);
    EXPECT_EQ(block().Mg45_Round, MG45_ROUND_COUNT);
    // The level stays where the skip froze the pour.
    EXPECT_EQ(block().Mg45_Level, level) << "the pour stopped with the skip";
    EXPECT_EQ(Plays("mini_click_1"), clicks);
    for (const Cls_Mg45_Item& item : block().Mg45_Items) {
        EXPECT_FALSE(item.Carried);
        EXPECT_EQ(item.Standing_Sprite->GetColor(), 0u) << "faded out";
    }
    ASSERT_TRUE(Celebrate());
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 300), 0);
    EXPECT_EQ(block().Mg45_Round, MG45_ROUND_COUNT);
}

} // namespace
