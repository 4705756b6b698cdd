/*
 * Unit tests for the pendulum shot's rule functions, each run on a freshly preset block held by a
 * unique_ptr. They check how far the rope reaches for a charge, whether the tip hits the target
 * from an arc point, the rope running out and back while the charge drains and refills, the order
 * of arc points and the swing speeds, and which way the rod leans.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sub_scenes/pendulum_shot.h"

namespace {

std::unique_ptr<Cls_Pendulum_Shot> Fresh_Block()
{
    auto block = std::make_unique<Cls_Pendulum_Shot>();
    Mg49_Preset(*block);
    return block;
}

TEST(PendulumShot, TheRopeReachesChargeTimes120Over87UnitsOf2Px)
{
    // Each pair is a charge and its reach. The reach is charge × 120 / 87 truncated toward zero:
    // 42 gives 57.9, so 57; 41 gives 56.6, so 56; -1 gives -1.4, so -1.
    const int reaches[][2] = {{87, 120}, {42, 57}, {41, 56}, {1, 1}, {0, 0}, {-1, -1}};
    for (const auto& charge_reach : reaches) EXPECT_EQ(Mg49_Reach(charge_reach[0]), charge_reach[1]);
}

// Fired from arc point 9 the tip reaches the target's square from a charge of 42 on.
TEST(PendulumShot, TheTipHitsTheTargetFromArcPoint9WithTheRopeOfCharge42)
{
    auto block = Fresh_Block();
    const float x = Mg49_Arc_Points[9][0], y = Mg49_Arc_Points[9][1];
    // From point 9 a reach of 57 hits and 56 misses. From point 5 it takes a charge of 80 (reach
    // 110) rather than 79 (reach 108), and from point 0 even a full charge misses.
    EXPECT_TRUE(Mg49_Tip_Hits(*block, x, y, Mg49_Reach(42)));
    EXPECT_FALSE(Mg49_Tip_Hits(*block, x, y, Mg49_Reach(41)));
    EXPECT_TRUE(Mg49_Tip_Hits(*block, Mg49_Arc_Points[5][0], Mg49_Arc_Points[5][1], Mg49_Reach(80)));
    EXPECT_FALSE(Mg49_Tip_Hits(*block, Mg49_Arc_Points[5][0], Mg49_Arc_Points[5][1], Mg49_Reach(79)));
    EXPECT_FALSE(Mg49_Tip_Hits(*block, Mg49_Arc_Points[0][0], Mg49_Arc_Points[0][1], Mg49_Reach(87)));
}

// Out 3 units every 0.01 s to the reach, back the same way; the charge drains while it comes back.
TEST(PendulumShot, AFullShotGoesOut120UnitsComesBackAndDrainsTheCharge)
{
    auto block = Fresh_Block();
    // The flags are set by hand to start a shot without a click.
    block->Mg49_Shooting = block->Mg49_Rope_Out = true;
    int longest = 0, steps = 0;
    while (block->Mg49_Rope_Out && steps < 1000) {
        Mg49_Run_Rope(*block, 0.01f);
        Mg49_Run_Charge(*block, 0.01f);
        longest = std::max(longest, block->Mg49_Rope_Length);
        ++steps;
    }
    EXPECT_EQ(longest, 120);
    EXPECT_EQ(block->Mg49_Rope_Length, 0);
    EXPECT_TRUE(block->Mg49_Retracting);
    // At 3 units per 0.01 s, 120 units take 40 steps out and 40 back, so about 80 steps.
    EXPECT_NEAR(steps, 82, 3);
    EXPECT_LT(block->Mg49_Charge, 40);
}

TEST(PendulumShot, WithoutChargeTheRopeComesBackAtOnce)
{
    // The charge is 0 in one case and -1 in the other, the value left after a shot drains the bar;
    // both give no reach.
    for (const int charge : {0, -1}) {
        auto block = Fresh_Block();
        block->Mg49_Charge = charge;
        block->Mg49_Shooting = block->Mg49_Rope_Out = true;
        block->Mg49_Rope_Timer = 0.01f;
        Mg49_Run_Rope(*block, 0.01f);
        EXPECT_FALSE(block->Mg49_Rope_Out);
        EXPECT_EQ(block->Mg49_Rope_Length, 0);
    }
}

TEST(PendulumShot, TheChargeRefillsASegmentEveryTenthOfASecondWhileNoShotRuns)
{
    auto block = Fresh_Block();
    block->Mg49_Charge = -1;
    // 100 updates of 0.01 s make one second, or ten segments, so the charge goes from -1 to about
    // 9.
    for (int frame = 0; frame < 100; ++frame) Mg49_Run_Charge(*block, 0.01f);
    EXPECT_NEAR(block->Mg49_Charge, 9, 1);
    block->Mg49_Charge = MG49_FULL_CHARGE - 1;
    for (int frame = 0; frame < 100; ++frame) Mg49_Run_Charge(*block, 0.01f);
    // The refill stops at MG49_FULL_CHARGE and does not go past it.
    EXPECT_EQ(block->Mg49_Charge, MG49_FULL_CHARGE);
}

TEST(PendulumShot, TheSwingerTurnsAtTheEndsOfTheArcSlowThereAndFastInTheMiddle)
{
    auto block = Fresh_Block();
    // After the preset the swinger stands on point 7 with index 8, so the index names the point it
    // moves toward.
    EXPECT_EQ(block->Mg49_Arc_Index, 8);
    EXPECT_EQ(block->Mg49_Swinger_X, Mg49_Arc_Points[7][0]);
    std::vector<int> indexes;
    for (int leg = 0; leg < 16; ++leg) {
        Mg49_Next_Leg(*block);
        indexes.push_back(block->Mg49_Arc_Index);
    }
    // There are 12 arc points (0 to 11); the swing turns back at both 11 and 0.
    EXPECT_EQ(indexes, (std::vector<int>{9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));
    // The speeds are symmetric about the middle of the arc, slowest at the two ends.
    const float speeds[] = {0.08f, 0.16f, 0.27f, 0.38f, 0.52f, 0.8f, 0.8f, 0.52f, 0.38f, 0.27f, 0.16f, 0.08f};
    for (int index = 0; index < MG49_ARC_POINT_COUNT; ++index)
        EXPECT_FLOAT_EQ(Mg49_Swing_Speed(index), speeds[index]) << index;
}

TEST(PendulumShot, TheRodLeansTheOtherWayOnTheRightHalfOfTheArc)
{
    struct Case
    {
        int point, index;
        bool forward;
        bool negative;
    };
    // The sign follows the point the swinger stands on, not the index or the direction. Point 7
    // leans negative whether it heads to 6 or 7, and point 5 leans positive while it heads to 6.
    for (const Case& c : {Case{2, 2, true, false}, Case{9, 9, true, true}, Case{5, 6, true, false},
                          Case{7, 6, false, true}, Case{7, 7, true, true}, Case{4, 5, false, false}}) {
        auto block = Fresh_Block();
        block->Mg49_Swinger_X = Mg49_Arc_Points[c.point][0];
        block->Mg49_Swinger_Y = Mg49_Arc_Points[c.point][1];
        block->Mg49_Arc_Index = c.index;
        block->Mg49_Forward = c.forward;
        EXPECT_EQ(Mg49_Rod_Angle(*block) < 0, c.negative) << c.point << (c.forward ? " forward" : " back");
    }
}

} // namespace
