// Sub-scene 46 played in a running game: pairs taken off the stack from the top, a wrong pair blinking,
// the result state a second after the last removal, and the reward.
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

class Stacked_Pairs_Play_Test : public Unbuilt_Mini_Game_Test
{
protected:
    Cls_Stacked_Pairs& block() const { return game().sub_scenes->stacked_pairs; }

    // Clicks the piece where it is the highest one under the mouse.
    void Click_Piece(int piece)
    {
        const hgeRect& rect = block().Mg46_Pieces[piece].Hit_Rect;
        for (float y = rect.y1; y < rect.y2; y += 5)
            for (float x = rect.x1; x < rect.x2; x += 5)
                if (Mg46_Piece_At(block(), x, y) == piece) return Click_Frame(x, y);
        ADD_FAILURE() << "piece " << piece << " shows nowhere";
    }
};

TEST_F(Stacked_Pairs_Play_Test, TakenOffPairByPairTheStackGivesItsRewardASecondAfterTheLastPair)
{
    Start_Written(UNBUILT_CHAPTER, 0, {HAND_OVER_LOCATION});
    Open_Here(46);
    // A wrong pair first: both blink red for a fifth of a second.
    Click_Piece(17);
    Click_Piece(19);
    EXPECT_EQ(Plays("lose_subject"), 1);
    EXPECT_TRUE(block().Mg46_Pieces[17].Blinking && block().Mg46_Pieces[19].Blinking);
    Frame();
    EXPECT_EQ(block().Mg46_Pieces[19].Sprite->GetColor() & 0x00FFFFFF, 0x4F0000u);
    const int blink = Frames_Until([&] { return !block().Mg46_Pieces[19].Blinking; }, 100);
    EXPECT_NEAR(blink, 20, 2);

    const int clicks = Plays("mini_click_1");
    for (int turn = 0; turn < MG46_PAIR_COUNT; ++turn) {
        Click_Piece(2 * Mg46_Pair_Order[turn] + 1);
        Click_Piece(2 * Mg46_Pair_Order[turn]);
    }
    EXPECT_EQ(Plays("mini_click_1"), clicks + 2 * MG46_PAIR_COUNT);
    const int result = Frames_Until([&] { return frame().solved; }, 200);
    EXPECT_TRUE(block().Mg46_Puzzle_Solved);
    EXPECT_NEAR(result, 101, 2);

    ASSERT_TRUE(Celebrate());
    const int sweeps = Plays("task_recived");
    Click_Frame(MG46_REWARD_X, MG46_REWARD_Y);
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.first_pieces[4].obtained);
    const Cls_Hotspot& hotspot = game().locations[0].hotspots[3];
    EXPECT_TRUE(hotspot.solved && hotspot.opened);
    EXPECT_FALSE(hotspot.available);
    EXPECT_EQ(Plays("task_recived"), sweeps) << "no task line is completed";
}

TEST_F(Stacked_Pairs_Play_Test, TheRewardBoxIsTheSquareOf60AboutTheRewardAndItsClickCutsTheCelebrationShort)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(46);
    Skip();
    EXPECT_TRUE(block().Mg46_Puzzle_Solved);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 200), 0);
    Frame();
    const hgeRect& box = block().Mg46_Reward_Box;
    EXPECT_EQ(box.x1, 460);
    EXPECT_EQ(box.y1, 358);
    EXPECT_EQ(box.x2, 580);
    EXPECT_EQ(box.y2, 478);
    EXPECT_GT(celebration().timer, 0);
    Click_Frame(579, 477);
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(block().Mg46_Pair_Counter, 0) << "the skip leaves the turn";
}

} // namespace
