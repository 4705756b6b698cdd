/*
 * Unit tests of the coin-pile puzzle's state functions, with the random source replaced by a
 * lambda that serves scripted draws and records the upper bounds it is asked for. Tests preset the
 * block and shape the pile by setting coins' In_Pile, Placed and Flying flags directly. They click
 * through Mg36_Click and run Mg36_Step_Flights until no coin flies, counting MG36_ARRIVED events.
 * The checks cover which coin a draw takes, that only a coin's own slot takes it, that flights end
 * even when one frame overshoots, and that the skip lands every coin not yet placed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sub_scenes/coin_pile.h"

namespace {

// At FRAME a flying coin moves 9 px per update; at LONG_FRAME, ten times longer, it moves 90 px,
// enough to carry it past its end.
const Motion_Frame FRAME = {0.01f, 100, false};
const Motion_Frame LONG_FRAME = {0.1f, 100, false};

struct Coin_Pile_Test : ::testing::Test
{
    Cls_Coin_Pile block;
    E_Mg36_Flight events[MG36_COIN_COUNT];
    std::vector<int> draws;    // the scripted results of the random source
    std::vector<int> requests; // the upper bounds it was asked for
    // Each request must have 0 as its lower bound; the upper bound is recorded and the first
    // scripted draw is consumed, so one scripted value serves one draw.
    Mg36_Random_Source random = [this](int min, int max) {
        EXPECT_EQ(min, 0);
        requests.push_back(max);
        const int d = draws.front();
        draws.erase(draws.begin());
        return d;
    };

    void SetUp() override { Mg36_Preset(block); }

    const Cls_Mg36_Coin& Coin(int i) const { return block.Mg36_Coins[i]; }

    E_Mg36_Click Click(float x, float y) { return Mg36_Click(block, x, y, random); }
    E_Mg36_Click Click_Pile() { return Click(MG36_PILE_X, MG36_PILE_Y); }

    // Draws with the scripted result d; returns the coin drawn.
    int Draw(int d)
    {
        draws = {d};
        EXPECT_EQ(Click_Pile(), MG36_DRAWN);
        return block.Mg36_Carried_Index;
    }

    // Runs updates until no coin flies; returns how many, counting arrivals.
    int Fly(int& arrivals, const Motion_Frame& frame = FRAME)
    {
        int updates = 0;
        arrivals = 0;
        // The update in which no coin is found flying is counted too; the count stops at 1000.
        for (bool flying = true; flying && updates < 1000; updates++) {
            Mg36_Step_Flights(block, frame, events);
            flying = false;
            for (int i = 0; i < MG36_COIN_COUNT; i++) {
                flying |= Coin(i).Flying;
                arrivals += events[i] == MG36_ARRIVED;
            }
        }
        return updates;
    }
};

TEST_F(Coin_Pile_Test, TheDrawTakesTheDthCoinOfThePile)
{
    // Coins 0 and 3 have landed and coin 5 flies back: the pile is 1, 2, 4, 6, 7, ... 19.
    for (int i : {0, 3}) block.Mg36_Coins[i].In_Pile = false, block.Mg36_Coins[i].Placed = true;
    block.Mg36_Coins[5].In_Pile = false, block.Mg36_Coins[5].Flying = true;
    struct Case
    {
        int d, coin;
    };
    // d counts through the pile in rising index order: d 0 gives coin 1, d 3 gives coin 6 (3 and 5
    // are skipped), and d 16 gives the last coin, 19.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 6}, Case{16, 19}}) {
        requests.clear();
        EXPECT_EQ(Draw(c.d), c.coin) << c.d;
        // 20 coins minus the two landed and the one flying back leaves 17, so the upper bound
        // asked for is 16.
        EXPECT_EQ(requests, std::vector<int>{16}) << "17 coins in the pile";
        Cls_Mg36_Coin& coin = block.Mg36_Coins[c.coin];
        EXPECT_TRUE(coin.Carried && !coin.In_Pile);
        EXPECT_TRUE(block.Mg36_Carrying);
        // The coin goes back into the pile, so every case sees the same 17.
        coin.Carried = block.Mg36_Carrying = false;
        coin.In_Pile = true;
    }
}

TEST_F(Coin_Pile_Test, WithOneCoinLeftThatCoinIsDrawn)
{
    for (int i = 0; i < MG36_COIN_COUNT; i++)
        if (i != 12) block.Mg36_Coins[i].In_Pile = false, block.Mg36_Coins[i].Placed = true;
    requests.clear();
    EXPECT_EQ(Draw(0), 12);
    // Even with one coin the source is asked, with upper bound 0.
    EXPECT_EQ(requests, std::vector<int>{0});
}

TEST_F(Coin_Pile_Test, AClickOnAnEmptyPileDrawsNothing)
{
    for (int i = 0; i < MG36_COIN_COUNT; i++)
        if (i != 7) block.Mg36_Coins[i].In_Pile = false, block.Mg36_Coins[i].Placed = true;
    ASSERT_EQ(Draw(0), 7);
    // A drop away from any slot sends the carried coin back to the pile.
    EXPECT_EQ(Click(300, 300), MG36_SENT_BACK);
    // Coin 7, the last one not landed, is still flying back.
    requests.clear();
    EXPECT_EQ(Click_Pile(), MG36_NO_EFFECT);
    EXPECT_TRUE(requests.empty()) << "the random source is not asked";
    EXPECT_FALSE(block.Mg36_Carrying);
    EXPECT_TRUE(Coin(7).Flying);
    int arrivals;
    Fly(arrivals);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Draw(0), 7) << "drawn again once it has arrived";
}

TEST_F(Coin_Pile_Test, OnlyTheCoinsOwnSlotTakesIt)
{
    ASSERT_EQ(Draw(0), 0);
    // The slot of coin 1, the same size, one below.
    EXPECT_EQ(Click(Coin(1).Slot_X, Coin(1).Slot_Y), MG36_SENT_BACK);
    EXPECT_FALSE(block.Mg36_Carrying);
    // A coin sent back flies to the pile's entry point.
    EXPECT_EQ(Coin(0).Flight_Target_X, MG36_ENTRY_X);
    EXPECT_EQ(Coin(0).Flight_Target_Y, MG36_ENTRY_Y);
    int arrivals;
    Fly(arrivals);
    EXPECT_EQ(arrivals, 1) << "sound 144 also for a return";
    EXPECT_TRUE(Coin(0).In_Pile);
    EXPECT_EQ(Coin(0).X, MG36_ENTRY_X);

    // A drop on the pile drops the coin and draws no other.
    ASSERT_EQ(Draw(0), 0);
    requests.clear();
    // A click on the pile while carrying counts as a drop and does not draw another coin.
    EXPECT_EQ(Click_Pile(), MG36_SENT_BACK);
    EXPECT_TRUE(requests.empty());
    Fly(arrivals);

    ASSERT_EQ(Draw(0), 0);
    // A click 19.9 px right of and 20 px above the slot still lands the coin there.
    EXPECT_EQ(Click(Coin(0).Slot_X + 19.9f, Coin(0).Slot_Y - 20), MG36_LANDED);
    EXPECT_TRUE(Coin(0).Placed);
    EXPECT_FALSE(Coin(0).Flying);
}

TEST_F(Coin_Pile_Test, FlightsEndInTheirWindowOrPastTheirEnd)
{
    ASSERT_EQ(Draw(0), 0);
    Click(518, 568); // 300 px right of the pile's entry point
    int arrivals;
    EXPECT_EQ(Fly(arrivals), 33) << "9 px per update: 12 px off after 32, found there in the next";
    EXPECT_EQ(Coin(0).X, MG36_ENTRY_X);

    ASSERT_EQ(Draw(0), 0);
    Click(518, 568);
    // 90 px per frame: 210, 120, 30 px off, then 60 px past the end.
    EXPECT_EQ(Fly(arrivals, LONG_FRAME), 5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Coin(0).X, MG36_ENTRY_X);
    EXPECT_TRUE(Coin(0).In_Pile);
}

TEST_F(Coin_Pile_Test, SkipLandsEveryRemainingCoin)
{
    ASSERT_EQ(Draw(0), 0);
    Click(Coin(0).Slot_X, Coin(0).Slot_Y);
    ASSERT_EQ(Draw(0), 1);
    Click(300, 300);
    // One update moves coin 1 off the click point, so its mid-flight x differs from where it was
    // sent back.
    Mg36_Step_Flights(block, FRAME, events);
    ASSERT_EQ(Draw(0), 2);
    const float flying_x = Coin(1).X;

    // The skip gets the mouse position, (800, 700), as the start for the carried coin.
    Mg36_Skip_Send_All(block, 800, 700);
    EXPECT_TRUE(block.Mg36_Skip);
    EXPECT_FALSE(block.Mg36_Carrying);
    EXPECT_EQ(Coin(2).Rest_X, 800) << "the carried coin starts at the mouse";
    EXPECT_EQ(Coin(1).Rest_X, flying_x) << "the coin flying back turns where it is";
    EXPECT_EQ(Coin(19).Rest_X, MG36_ENTRY_X);
    EXPECT_FALSE(Coin(0).Flying);
    EXPECT_EQ(Click_Pile(), MG36_NO_EFFECT) << "no clicks after the skip";

    int arrivals;
    Fly(arrivals, LONG_FRAME);
    // Coins 1 to 19 each arrive once; coin 0 was already placed and does not fly.
    EXPECT_EQ(arrivals, 19);
    EXPECT_TRUE(Mg36_All_Placed(block));
    for (int i = 1; i < MG36_COIN_COUNT; i++) {
        EXPECT_EQ(Coin(i).X, Coin(i).Slot_X) << i;
        EXPECT_EQ(Coin(i).Y, Coin(i).Slot_Y) << i;
    }
}

} // namespace
