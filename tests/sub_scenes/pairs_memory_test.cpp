/*
 * Tests the pairs memory game, where fifteen kinds lie on two pieces each. The fixture presets a
 * Cls_Pairs_Memory block, and Update steps every piece in index order through Mg6_Piece_Step. It
 * tallies the returned event bits into counters that the tests read or reset. Click updates once
 * at a piece's position. Until_Unlocked runs clickless updates until Mg6_Pair_Lock clears, and
 * End_Preview runs them until piece 0's show timer reaches zero. The tests cover preview timing,
 * mismatches closing after a second, matches bursting and fading, refused clicks, the help-page
 * pause, the reward slide and the skip.
 */
#include <gtest/gtest.h>

#include "sub_scenes/pairs_memory.h"

namespace {

struct Pairs_Memory_Test : ::testing::Test
{
    Cls_Pairs_Memory block;
    // The counters add up across every update of a test, so a test resets closed before it
    // measures a single phase.
    int closed = 0, bursts = 0, opened = 0, paired = 0, matched = 0;

    void SetUp() override { Mg6_Preset(block); }

    // One update of every piece in index order.
    void Update(float x, float y, bool click, float dt, bool help_shown = false)
    {
        for (int i = 0; i < MG6_PIECE_COUNT; i++) {
            // The result is a bit mask, so one piece can raise several events in a single update.
            // Each flag counts at most once per piece per update.
            const int events = Mg6_Piece_Step(block, i, x, y, click, dt, help_shown);
            closed += (events & MG6_CLOSED) != 0;
            bursts += (events & MG6_BURST) != 0;
            opened += (events & MG6_OPENED) != 0;
            paired += (events & MG6_PAIRED) != 0;
            matched += (events & MG6_MATCHED) != 0;
        }
    }

    void Click(int i, float dt = 0.01f) { Update(block.Mg6_Pieces[i].X, block.Mg6_Pieces[i].Y, true, dt); }

    // Updates without clicks until the pair lock lifts; returns how many.
    int Until_Unlocked(float dt)
    {
        int updates = 0;
        // The 10000 cap keeps a lock that never lifts from hanging the test; the EXPECT after the
        // loop then reports it.
        while (block.Mg6_Pair_Lock && updates < 10000) {
            Update(0, 0, false, dt);
            updates++;
        }
        EXPECT_FALSE(block.Mg6_Pair_Lock);
        return updates;
    }

    int Partner(int i) const
    {
        // This is a linear search for the other piece of the same kind. It gives -1 if the kind
        // has no second piece.
        for (int j = 0; j < MG6_PIECE_COUNT; j++)
            if (j != i && Mg6_Piece_Params[j].Kind == Mg6_Piece_Params[i].Kind) return j;
        return -1;
    }

    void End_Preview(float dt)
    {
        // Piece 0's timer serves as the preview clock. At 0.25 s per update it takes 24 updates to
        // get through the 6 s preview.
        for (int n = 0; n < 10000 && block.Mg6_Show_Timer[0] > 0; n++) Update(0, 0, false, dt);
    }
};

TEST_F(Pairs_Memory_Test, EveryKindLiesOnExactlyTwoPieces)
{
    int count[15] = {};
    for (const Cls_Mg6_Piece_Param& param : Mg6_Piece_Params) count[param.Kind]++;
    for (int kind = 0; kind < 15; kind++) EXPECT_EQ(count[kind], 2) << kind;
    // Piece 5's click area reaches 24 px right of x 765 but not 26 px, while piece 6's reaches 29
    // px right of x 230, so the areas differ in width.
    EXPECT_TRUE(block.Mg6_Pieces[5].Hit_Rect.TestPoint(765 + 24.0f, 233));
    EXPECT_FALSE(block.Mg6_Pieces[5].Hit_Rect.TestPoint(765 + 26.0f, 233));
    EXPECT_TRUE(block.Mg6_Pieces[6].Hit_Rect.TestPoint(230 + 29.0f, 295));
}

TEST_F(Pairs_Memory_Test, AtAQuarterSecondPerUpdateTimersLandingOnZeroStillExpire)
{
    // 24 × 0.25 s comes to exactly 6 s, so the timers hit 0 exactly rather than going below it.
    End_Preview(0.25f); // 6 s in 24 updates, landing exactly on 0
    for (float timer : block.Mg6_Show_Timer) EXPECT_EQ(timer, 0.0f);
    EXPECT_EQ(closed, MG6_PIECE_COUNT); // all close in the same update
    Click(0, 0.25f);
    Click(1, 0.25f); // another kind
    ASSERT_TRUE(block.Mg6_Pair_Lock);
    closed = 0;
    // 4 updates × 0.25 s make the one second a mismatched pair stays shown.
    EXPECT_EQ(Until_Unlocked(0.25f), 4);
    EXPECT_EQ(closed, 2);
    // A matched pair fades out, without its burst at this frame time, and lifts the lock too.
    Click(0, 0.25f);
    // Pieces 0 and 11 share a kind. The 8 updates after the match come to 2 s.
    Click(11, 0.25f);
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(Until_Unlocked(0.25f), 8);
    EXPECT_EQ(bursts, 0);
}

TEST_F(Pairs_Memory_Test, AMismatchClosesAfterOneSecondAndAMatchBurstsThenFades)
{
    End_Preview(0.01f);
    Click(2);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(block.Mg6_Pieces[2].Open);
    Click(3);
    EXPECT_EQ(paired, 1);
    // Once a pair forms, the first piece's Open flag clears. What the player sees is then read
    // through Mg6_Open_Face_Shown.
    EXPECT_FALSE(block.Mg6_Pieces[2].Open);
    EXPECT_TRUE(Mg6_Open_Face_Shown(block, 3));
    closed = 0;
    const int updates = Until_Unlocked(0.01f);
    // About 100 updates of 0.01 s make one second; the range allows for float rounding in the
    // timer.
    EXPECT_GE(updates, 99);
    EXPECT_LE(updates, 101);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Mg6_Open_Face_Shown(block, 3));

    Click(2);
    Click(4); // kind 2 as well
    EXPECT_EQ(matched, 1);
    EXPECT_TRUE(block.Mg6_Cleared[2] && block.Mg6_Cleared[4]);
    // A matched pair is cleared at once, but it starts fading only after its burst, when the lock
    // lifts.
    EXPECT_FALSE(Mg6_Fading(block, 2));
    closed = 0;
    Until_Unlocked(0.01f);
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(closed, 0); // cleared pieces close silently
    EXPECT_TRUE(Mg6_Fading(block, 2));
}

TEST_F(Pairs_Memory_Test, ClicksThatDoNothing)
{
    End_Preview(0.01f);
    Click(7);
    // A second click on the open piece neither pairs it nor closes it. Pieces 7 and 28 share a
    // kind.
    Click(7); // the first piece again
    EXPECT_EQ(paired, 0);
    Click(28);
    ASSERT_EQ(matched, 1);
    // Piece 8 is refused while the matched pair holds the lock, so opened stays at 1.
    Click(8); // while the pair is shown
    EXPECT_EQ(opened, 1);
    Until_Unlocked(0.01f);
    Click(28); // a cleared piece
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(block.Mg6_One_Open);
}

TEST_F(Pairs_Memory_Test, ThePreviewPausesUnderTheHelpPageAndRepeatsForTheRemainingPieces)
{
    // 50 updates with help_shown set leave the 6 s preview timer untouched.
    for (int n = 0; n < 50; n++) Update(0, 0, false, 0.01f, true);
    EXPECT_EQ(block.Mg6_Show_Timer[0], 6.0f);
    // Pieces may be opened during the preview.
    Click(0);
    EXPECT_TRUE(block.Mg6_One_Open);
    Click(11);
    End_Preview(0.01f);
    Until_Unlocked(0.01f);
    // Piece 5 stays open as the first of a pair when the preview starts again.
    Click(5); // first of a pair when the frame closes
    Mg6_Start_Preview(block);
    for (int i = 0; i < MG6_PIECE_COUNT; i++)
        EXPECT_EQ(block.Mg6_Show_Timer[i], i == 0 || i == 11 ? 0.0f : MG6_PREVIEW_TIME) << i;
    EXPECT_TRUE(block.Mg6_One_Open);
    EXPECT_EQ(block.Mg6_First_Piece, 5);
    Click(23); // kind 4, pairs with the piece still open
    EXPECT_EQ(matched, 2);
}

TEST_F(Pairs_Memory_Test, ClearingEveryPairSlidesTheRewardDownInOnePointSixSeconds)
{
    End_Preview(0.01f);
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        // A piece cleared earlier as some piece's partner is skipped.
        if (block.Mg6_Cleared[i]) continue;
        EXPECT_FALSE(Mg6_All_Cleared_Test(block));
        Click(i);
        Click(Partner(i));
        Until_Unlocked(0.01f);
    }
    EXPECT_EQ(matched, 15);
    EXPECT_TRUE(Mg6_All_Cleared_Test(block));
    // The check reports true once, on the first call after the last pair clears, and false after
    // that.
    EXPECT_FALSE(Mg6_All_Cleared_Test(block));
    int updates = 1;
    while (!Mg6_Reward_Slide_Step(block, 0.01f)) updates++;
    EXPECT_GE(updates, 160);
    EXPECT_LE(updates, 161);
    EXPECT_EQ(block.Mg6_Reward_Y, 613.0f);
}

TEST_F(Pairs_Memory_Test, TheSkipDuringAShownPairClearsTheRestAndShowsItForNearlyTwoSeconds)
{
    End_Preview(0.01f);
    Click(0);
    Click(1);
    // The timer is set by hand to the middle of the one-second showing of a mismatched pair.
    block.Mg6_Show_Timer[0] = 0.5f; // halfway through the shown pair
    Mg6_Skip(block);
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        EXPECT_TRUE(block.Mg6_Cleared[i]);
        // The skip clears every piece and gives each the same 3 s timer, whatever its state
        // before.
        EXPECT_EQ(block.Mg6_Show_Timer[i], 3.0f);
    }
    EXPECT_TRUE(Mg6_All_Cleared_Test(block));
    Click(5);
    EXPECT_EQ(opened, 1); // clicks are refused after the skip
    int updates = 0;
    while (bursts == 0 && updates < 1000) {
        Update(0, 0, false, 0.01f);
        updates++;
    }
    EXPECT_EQ(bursts, MG6_PIECE_COUNT);
    // The first burst comes after about 1.9 s, and all pieces burst in that same update.
    EXPECT_GE(updates, 189);
    EXPECT_LE(updates, 191);
}

} // namespace
