// Sub-scene 36 played in a running game: chapter 6's study, its fourth hotspot. Coins are drawn from the
// pile by the engine's random numbers (scripted here), land in their own slots or fly back.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, STUDY = 0;
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const char* const COIN = "6_2_moneti";

class Coin_Pile_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Coin_Pile& block() const { return game().sub_scenes->coin_pile; }
    const Cls_Mg36_Coin& Coin(int i) const { return block().Mg36_Coins[i]; }

    void Open_Coin_Pile()
    {
        Start(CHAPTER_6, STUDY);
        ASSERT_TRUE(Open(36));
        Frame();
    }

    // A click on the pile with the engine's next draw scripted to d.
    void Draw(int d)
    {
        engine->Script_Random_Ints({d});
        Click(MG36_PILE_X, MG36_PILE_Y);
        Frame();
    }

    void Drop_On_Slot_Of(int i)
    {
        Click(Coin(i).Slot_X, Coin(i).Slot_Y);
        Frame();
    }

    // Draws the lowest coin of the pile and lands it.
    void Land_Next()
    {
        Draw(0);
        ASSERT_TRUE(block().Mg36_Carrying);
        Drop_On_Slot_Of(block().Mg36_Carried_Index);
    }

    int Placed_Count() const
    {
        int placed = 0;
        for (const Cls_Mg36_Coin& coin : block().Mg36_Coins) placed += coin.Placed;
        return placed;
    }
};

// The draw takes the d-th coin of the pile in rising index order, a coin still flying back excluded; a
// coin dropped on the slot of another of its size flies back silently and lands in the pile with 144.
TEST_F(Coin_Pile_Play_Test, TheDrawTakesTheDthCoinStillInThePile)
{
    Open_Coin_Pile();
    Draw(5);
    ASSERT_TRUE(block().Mg36_Carrying);
    EXPECT_EQ(block().Mg36_Carried_Index, 5);
    Drop_On_Slot_Of(6);
    ASSERT_TRUE(Coin(5).Flying);
    EXPECT_EQ(Plays(COIN), 0);
    Draw(5);
    EXPECT_EQ(block().Mg36_Carried_Index, 6) << "coin 5 is on its way back";
    Drop_On_Slot_Of(6);
    EXPECT_TRUE(Coin(6).Placed);
    EXPECT_EQ(Plays(COIN), 1);
    ASSERT_GT(Frames_Until([&] { return Coin(5).In_Pile; }, 200), 0);
    EXPECT_EQ(Plays(COIN), 2) << "the return ends with the coin sound too";
    EXPECT_EQ(Coin(5).X, MG36_ENTRY_X);
    EXPECT_EQ(Coin(5).Y, MG36_ENTRY_Y);
    Draw(5);
    EXPECT_EQ(block().Mg36_Carried_Index, 5) << "back in the pile: 0 1 2 3 4 [5] 7 ...";
}

// With one coin left it is drawn whatever comes; dropped anywhere but its slot and clicked for again
// while it flies back, the empty pile gives nothing. Landed, it finishes the puzzle in the next update,
// and from then on the close button is refused.
TEST_F(Coin_Pile_Play_Test, TheLastCoinAndAnEmptyPile)
{
    Open_Coin_Pile();
    for (int n = 0; n < MG36_COIN_COUNT - 1; ++n) Land_Next();
    ASSERT_EQ(Placed_Count(), MG36_COIN_COUNT - 1);
    Draw(0);
    ASSERT_EQ(block().Mg36_Carried_Index, 19);
    Click(700, 650);
    Frame();
    ASSERT_TRUE(Coin(19).Flying);
    Draw(0);
    EXPECT_FALSE(block().Mg36_Carrying) << "nothing to draw from an empty pile";
    EXPECT_TRUE(Coin(19).Flying);
    ASSERT_GT(Frames_Until([&] { return Coin(19).In_Pile; }, 200), 0);
    Land_Next();
    EXPECT_TRUE(Coin(19).Placed);
    EXPECT_FALSE(block().Mg36_Finished);
    // The finish is found before the frame's update, which then refuses the close button.
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(block().Mg36_Finished);
    EXPECT_TRUE(frame().open) << "the close button is refused once finished";
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
}

// The skip while a coin hangs on the cursor and another flies back: each coin not yet landed flies from
// where it is to its slot and lands there with 144 and its burst; none plays at the skip.
TEST_F(Coin_Pile_Play_Test, TheSkipLandsEveryRemainingCoin)
{
    Open_Coin_Pile();
    Land_Next();
    Draw(0);
    Click(700, 650);
    Frame();
    ASSERT_TRUE(Coin(1).Flying);
    Draw(3);
    ASSERT_EQ(block().Mg36_Carried_Index, 5);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    const int sounds = Plays(COIN);
    Click(SKIP_X, SKIP_Y);
    Frame();
    ASSERT_TRUE(block().Mg36_Skip);
    EXPECT_EQ(Plays(COIN), sounds);
    EXPECT_EQ(Coin(5).Flight_Target_X, Coin(5).Slot_X);
    for (int i = 1; i < MG36_COIN_COUNT; ++i) EXPECT_TRUE(Coin(i).Flying) << i;
    // Each coin's burst fires as it lands.
    bool placed[MG36_COIN_COUNT] = {true};
    const auto all_landed = [&] {
        for (int i = 1; i < MG36_COIN_COUNT; ++i) {
            if (placed[i] || !Coin(i).Placed) continue;
            placed[i] = true;
            EXPECT_GE(Coin(i).Burst->GetAge(), 0.0f) << i;
            EXPECT_EQ(Coin(i).X, Coin(i).Slot_X) << i;
            EXPECT_EQ(Coin(i).Y, Coin(i).Slot_Y) << i;
        }
        return Placed_Count() == MG36_COIN_COUNT;
    };
    ASSERT_GT(Frames_Until(all_landed, 300), 0);
    EXPECT_EQ(Plays(COIN), sounds + MG36_COIN_COUNT - 1);
    Frame();
    EXPECT_TRUE(block().Mg36_Finished);
    Frame();
    EXPECT_TRUE(frame().solved);
}

// A frame of 0.1 s carries a returning coin 90 px: from 30 px before its end to 60 px past it, where it
// still arrives.
TEST_F(Coin_Pile_Play_Test, ALongFrameInAFlightStillEndsIt)
{
    Open_Coin_Pile();
    Draw(0);
    Click(MG36_ENTRY_X + 120, MG36_ENTRY_Y);
    Frame();
    ASSERT_TRUE(Coin(0).Flying);
    for (int step = 0; step < 5 && Coin(0).Flying; ++step) Sub_Scene_Step(0.1f);
    EXPECT_TRUE(Coin(0).In_Pile);
    EXPECT_EQ(Coin(0).X, MG36_ENTRY_X);
    EXPECT_EQ(Plays(COIN), 1);
}

} // namespace
