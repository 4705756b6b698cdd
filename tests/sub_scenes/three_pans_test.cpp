/*
 * Three-pan puzzle (mini-game 47), tested by calling its update functions on a preset block.
 * Update runs Mg47_Update_Weight for each weight in index order and stops after a drop on a pan.
 * The balance starts at 44 and falls as weights are set on the pans. Mg47_Follow_Balance moves the
 * shown balance toward it by 0.5 per 0.01-second frame. Separate tests cover the skip's layout and
 * the pulsing of the picture's colour through Mg47_Pulse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sub_scenes/three_pans.h"

namespace {

// The frame every helper and test uses unless it passes its own; the first field, 0.01, is the
// frame's delta time.
const Motion_Frame FRAME = {0.01f, 100, false};

std::unique_ptr<Cls_Three_Pans> Fresh_Block()
{
    auto block = std::make_unique<Cls_Three_Pans>();
    Mg47_Preset(*block);
    return block;
}

// One update of the weights in index order, stopping where a drop on a pan ends the update; the events
// by weight (MG47_NONE for those not reached).
std::vector<E_Mg47_Event> Update(Cls_Three_Pans& block, float x, float y, bool click, const Motion_Frame& frame = FRAME)
{
    // Weights the loop does not reach keep MG47_NONE.
    std::vector<E_Mg47_Event> events(MG47_WEIGHT_COUNT, MG47_NONE);
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        events[i] = Mg47_Update_Weight(block, i, x, y, click, frame);
        // Stopping here means one click sets at most one weight on a pan; weights after the one
        // dropped do not see the same click.
        if (events[i] == MG47_SET_ON_PAN || events[i] == MG47_PAN_TAKEN) break;
    }
    return events;
}

E_Mg47_Event Carry(Cls_Three_Pans& block, int weight, int pan)
{
    // The first update, at the weight's home, must pick it up. The second, at the pan's centre,
    // gives that weight's event.
    EXPECT_EQ(Update(block, Mg47_Home_X[weight], Mg47_Home_Y, true)[weight], MG47_PICKED_UP) << weight;
    return Update(block, Mg47_Pan_Centres[pan][0], Mg47_Pan_Centres[pan][1], true)[weight];
}

// Updates without clicks until nothing flies and the shown balance has followed.
int Settle(Cls_Three_Pans& block, const Motion_Frame& frame = FRAME)
{
    // The block is still moving while any weight flies or the shown balance differs from the
    // balance.
    const auto moving = [&block] {
        for (const Cls_Mg47_Weight& weight : block.Mg47_Weights)
            if (weight.Flying) return true;
        return block.Mg47_Shown_Balance != block.Mg47_Balance;
    };
    int updates = 0;
    // The 1000-update cap keeps a settle that never ends from hanging the test.
    while (moving() && updates < 1000) {
        Mg47_Follow_Balance(block, frame);
        Update(block, 0, 0, false, frame);
        ++updates;
    }
    return updates;
}

TEST(ThreePans, OnlyWeightsAddingUpTo22BringTheBalanceTo0)
{
    struct Case
    {
        int weights[3];
        float balance;
    };
    // Each set of three weights yields the balance after its column. {0, 1, 5} goes past 0 to -10,
    // and {0, 1, 2} stops short at 10.
    const Case cases[] = {{{0, 4, 3}, 0}, {{1, 2, 3}, 0}, {{2, 3, 1}, 0}, {{0, 1, 5}, -10}, {{0, 1, 2}, 10}};
    for (const Case& c : cases) {
        auto block = Fresh_Block();
        for (int pan = 0; pan < MG47_PAN_COUNT; ++pan) EXPECT_EQ(Carry(*block, c.weights[pan], pan), MG47_SET_ON_PAN);
        EXPECT_EQ(block->Mg47_Balance, c.balance);
        const int frames = Settle(*block);
        // Settling should take about 2 × (44 − balance) frames: with 0.5 per frame, a balance of 0
        // takes about 88.
        EXPECT_EQ(block->Mg47_Shown_Balance, c.balance);
        // The glow copies close in by half a pixel a frame at 100 fps and snap on at the end.
        EXPECT_NEAR(frames, 2 * (44 - c.balance), 2) << c.weights[0] << c.weights[1] << c.weights[2];
    }
}

TEST(ThreePans, ATakenPanSendsTheWeightHomeAndTakingOneOffGivesItsValueBack)
{
    auto block = Fresh_Block();
    ASSERT_EQ(Carry(*block, 5, 1), MG47_SET_ON_PAN);
    // Weight 5 alone brings the balance from 44 to 10.
    EXPECT_EQ(block->Mg47_Balance, 10);
    // Pan 1 is already taken, so weight 0 flies home and pan 1 keeps weight 5.
    EXPECT_EQ(Carry(*block, 0, 1), MG47_PAN_TAKEN);
    EXPECT_TRUE(block->Mg47_Weights[0].Flying);
    EXPECT_EQ(block->Mg47_Pans[1].Weight, 5);
    Settle(*block);
    EXPECT_TRUE(block->Mg47_Weights[0].Lying);
    // Dropped on no pan: home again, the loop goes on.
    EXPECT_EQ(Update(*block, Mg47_Home_X[0], Mg47_Home_Y, true)[0], MG47_PICKED_UP);
    // (700, 200) is on no pan, so the weight is sent home and the loop checks the following
    // weights as well.
    EXPECT_EQ(Update(*block, 700, 200, true)[0], MG47_SENT_HOME);
    Settle(*block);
    // A click on the weight on its pan takes it off.
    EXPECT_EQ(Update(*block, Mg47_Pan_Centres[1][0], Mg47_Pan_Centres[1][1], true)[5], MG47_TAKEN_OFF);
    EXPECT_EQ(block->Mg47_Balance, 44);
    EXPECT_FALSE(block->Mg47_Pans[1].Occupied);
    Settle(*block);
    EXPECT_TRUE(block->Mg47_Weights[5].Lying);
    EXPECT_EQ(block->Mg47_Weights[5].Current_X, Mg47_Home_X[5]);
}

// Both the solved flag and the skip flag stop picking up, so the click on weight 0's home gives no
// event.
TEST(ThreePans, NothingIsTakenUpOnceSolvedOrSkipped)
{
    for (const bool skipped : {false, true}) {
        auto block = Fresh_Block();
        (skipped ? block->Mg47_Skip : block->Mg47_Puzzle_Solved) = true;
        EXPECT_EQ(Update(*block, Mg47_Home_X[0], Mg47_Home_Y, true)[0], MG47_NONE);
    }
}

TEST(ThreePans, TheSkipPutsWeights0_4And3OnPans0_1And2AndTheRestHome)
{
    auto block = Fresh_Block();
    ASSERT_EQ(Carry(*block, 3, 0), MG47_SET_ON_PAN);
    ASSERT_EQ(Carry(*block, 1, 2), MG47_SET_ON_PAN);
    // Weight 5 is left in hand, so the skip also has to let go of a held weight.
    ASSERT_EQ(Update(*block, Mg47_Home_X[5], Mg47_Home_Y, true)[5], MG47_PICKED_UP);
    Mg47_Skip_Action(*block);
    EXPECT_FALSE(block->Mg47_Holding);
    // The 0.2-second frames are long enough to end every flight within a few updates.
    EXPECT_GT(Settle(*block, {0.2f, 100, false}), 0) << "long frames end every flight";
    const int on_pan[MG47_PAN_COUNT] = {0, 4, 3};
    for (int pan = 0; pan < MG47_PAN_COUNT; ++pan) {
        EXPECT_TRUE(block->Mg47_Pans[pan].Occupied);
        EXPECT_EQ(block->Mg47_Pans[pan].Weight, on_pan[pan]);
        EXPECT_EQ(block->Mg47_Weights[on_pan[pan]].Pan, pan);
    }
    for (int weight : {1, 2, 5}) EXPECT_TRUE(block->Mg47_Weights[weight].Lying) << weight;
    EXPECT_EQ(block->Mg47_Balance, 0);
    EXPECT_EQ(block->Mg47_Shown_Balance, 0);
}

// From 44, one 0.01-second frame moves the shown balance by 0.5, to 43.5. A 1.5-second frame would
// move it 75, but it stops at the balance of 10.
TEST(ThreePans, TheShownBalanceNeverPassesTheBalance)
{
    auto block = Fresh_Block();
    block->Mg47_Balance = 10;
    Mg47_Follow_Balance(*block, FRAME);
    EXPECT_EQ(block->Mg47_Shown_Balance, 43.5f);
    Mg47_Follow_Balance(*block, {1.5f, 100, false});
    EXPECT_EQ(block->Mg47_Shown_Balance, 10);
}

// Mg47_Pulse returns the next colour and flips falling at each turn. On a turning frame the colour
// does not change. Within 40 frames the turns come at full alpha, at 0x9D going down and at 0xF8
// rising back.
TEST(ThreePans, ThePictureFallsToItsLowAndRisesBackTurningInPlace)
{
    bool falling = false;
    uint32_t colour = 0xFF000000;
    std::vector<uint32_t> turns;
    for (int frame = 0; frame < 40; ++frame) {
        const bool was = falling;
        const uint32_t next = Mg47_Pulse(colour, falling);
        if (falling != was) {
            EXPECT_EQ(next, colour) << "a turning frame leaves the colour";
            turns.push_back(colour);
        }
        colour = next;
    }
    EXPECT_EQ(turns, (std::vector<uint32_t>{0xFF000000, 0x9D000000, 0xF8000000}));
}

} // namespace
