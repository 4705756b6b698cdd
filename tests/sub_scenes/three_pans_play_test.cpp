// Sub-scene 47 played in a running game: weights carried to the pans until they balance, taken pans and
// taken-off weights, the skip's layout, and the reward's flight into the inventory bar.
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

class Three_Pans_Play_Test : public Unbuilt_Mini_Game_Test
{
protected:
    // The three-pan block belongs to the game's sub-scenes, so the tests read the live state the
    // frames change.
    Cls_Three_Pans& block() const { return game().sub_scenes->three_pans; }

    // Each click is a full frame. The assertion between the clicks checks that the first one
    // picked the weight up before the second one drops it on the pan.
    void Carry(int weight, int pan)
    {
        Click_Frame(Mg47_Home_X[weight], Mg47_Home_Y);
        ASSERT_TRUE(block().Mg47_Weights[weight].Carried) << weight;
        Click_Frame(Mg47_Pan_Centres[pan][0], Mg47_Pan_Centres[pan][1]);
    }
};

TEST_F(Three_Pans_Play_Test, WeightsOf3_8And11BalanceThePansAndTheRewardFliesToTheBar)
{
    Start_Written(UNBUILT_CHAPTER, 0, {HAND_OVER_LOCATION});
    Open_Here(47);
    // Weights 0, 3 and 4 on pans 0, 1 and 2 bring the balance to 0, the solving set this test
    // relies on.
    const int weights[MG47_PAN_COUNT] = {0, 3, 4};
    for (int pan = 0; pan < MG47_PAN_COUNT; ++pan) Carry(weights[pan], pan);
    EXPECT_EQ(block().Mg47_Balance, 0);
    ASSERT_GT(Frames_Until([&] { return block().Mg47_Shown_Balance == 0; }, 200), 0);
    // The solved flag waits one more frame, because the update that snaps the shown balance to 0
    // has already checked it.
    EXPECT_FALSE(block().Mg47_Puzzle_Solved) << "the next update finds the snapped balance";
    Frame();
    ASSERT_TRUE(block().Mg47_Puzzle_Solved);
    ASSERT_TRUE(Celebrate());
    // The reward flight, plus the close, must end within about 200 frames.
    const int flight = Frames_Until([&] { return !frame().open; }, 300);
    EXPECT_GT(flight, 0);
    EXPECT_LE(flight, 201);
    // Every weight's picture has colour 0 once the sub-scene has closed.
    for (const Cls_Mg47_Weight& weight : block().Mg47_Weights) EXPECT_EQ(weight.Normal->GetColor(), 0u);

    const Cls_Inventory_Bar& bar = game().inventory_bar;
    ASSERT_EQ(bar.item_count, 1);
    EXPECT_EQ(bar.slot_object[0], 1);
    EXPECT_EQ(bar.slot_use[0], 6);
    const Cls_Location& here = game().locations[0];
    EXPECT_TRUE(here.objects[1].uses[6].obtained);
    EXPECT_TRUE(here.hotspots[2].solved && here.hotspots[2].opened);
    EXPECT_FALSE(here.hotspots[2].available);
    // Two messages explain these checks: the use hotspot 2 names is no longer bound, while use 1
    // stays bound because hotspot 0 still holds it.
    EXPECT_FALSE(here.objects[1].uses[5].hotspot_bound) << "the use hotspot 2 names";
    EXPECT_TRUE(here.objects[0].uses[1].hotspot_bound) << "held back for hotspot 0";
}

// The update ends with the drop: weight 5 on the pan does not take the same click.
TEST_F(Three_Pans_Play_Test, ADropOnATakenPanSendsTheWeightHomeSilently)
{
    // The location is the test's unbuilt one, so the sub-scene starts without a written chapter.
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(47);
    Carry(5, 1);
    ASSERT_TRUE(block().Mg47_Weights[5].On_Pan);
    const int clicks = Plays("mini_click_1"), misses = Plays("lose_subject");
    Carry(0, 1);
    EXPECT_EQ(Plays("mini_click_1"), clicks + 1) << "the pick-up's";
    EXPECT_EQ(Plays("lose_subject"), misses);
    EXPECT_TRUE(block().Mg47_Weights[0].Flying);
    EXPECT_TRUE(block().Mg47_Weights[5].On_Pan);
    // Weight 5 alone on pan 1 lowers the balance from 44 to 10. Weight 0's refused drop changes
    // nothing.
    EXPECT_EQ(block().Mg47_Balance, 10);
    // A click on the weight on its pan sends it home with sound 0.
    Frames_Until([&] { return block().Mg47_Weights[0].Lying; }, 200);
    Click_Frame(Mg47_Pan_Centres[1][0], Mg47_Pan_Centres[1][1]);
    EXPECT_TRUE(block().Mg47_Weights[5].Flying);
    EXPECT_EQ(Plays("lose_subject"), misses + 1);
    // Taking weight 5 off restores the starting balance of 44.
    EXPECT_EQ(block().Mg47_Balance, 44);
}

// Weight 1, carried to pan 0 before the skip, goes back home; the skip's layout replaces it.
TEST_F(Three_Pans_Play_Test, TheSkipStandsWeights0_4And3OnPans0_1And2AndSolvesIt)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(47);
    Carry(1, 0);
    Skip();
    ASSERT_GT(Frames_Until([&] { return block().Mg47_Puzzle_Solved; }, 300), 0);
    const int on_pan[MG47_PAN_COUNT] = {0, 4, 3};
    for (int pan = 0; pan < MG47_PAN_COUNT; ++pan) EXPECT_EQ(block().Mg47_Pans[pan].Weight, on_pan[pan]);
    EXPECT_TRUE(block().Mg47_Weights[1].Lying);
    EXPECT_EQ(block().Mg47_Balance, 0);
    EXPECT_EQ(block().Mg47_Shown_Balance, 0);
}

} // namespace
