/*
 * Mini-game 54's swing, tested by calling its step functions directly on a preset block.
 * Mg54_Preset and Mg54_Draw_Target take a seed from the function they are given, seed the C-style
 * generator and take a target angle. A click through Mg54_Aim_Step starts a swing, and
 * Mg54_Swing_Step moves the disc until the swing ends, winning on a hit and counting tries on a
 * miss. The third miss breaks the pointer: Mg54_Fall_Step then drops the halves, aiming is refused
 * until they are gone, and a new target is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/c_random.h"
#include "sub_scenes/swing.h"

namespace {

// One 100-frames-per-second update.
const float DT = 0.01f;
// The colour passed to the swing step. In the break test, only its top (alpha) byte ends up in the
// fall alpha.
const uint32_t FULL_ALPHA = 0xFF000000;

// test_seed is the seed the next draw receives; seeds_taken counts the draws, so tests can check
// when a new target is drawn.
unsigned test_seed = 0;
int seeds_taken = 0;

unsigned Test_Seed()
{
    seeds_taken++;
    return test_seed;
}

// Replays a draw: seed the generator, take its first value modulo 360, which gives 0 to 359.
int Expected_Target(unsigned seed)
{
    C_Srand(seed);
    return C_Rand() % 360;
}

// Each test gets a block preset with seed 1234, which takes one seed.
struct Swing_Test : ::testing::Test
{
    Cls_Swing block;

    void SetUp() override
    {
        test_seed = 1234;
        seeds_taken = 0;
        Mg54_Preset(block, Test_Seed);
    }

    // The mouse at the given angle from the pivot.
    void Aim_Point(float angle, float& x, float& y) const
    {
        // Angles are degrees counter-clockwise from the pivot's right. Screen y grows downward, so
        // the sine is subtracted. The radius of 100 is arbitrary.
        const float radians = angle / 180 * 3.14159265f;
        x = float(block.Mg54_Pivot_X) + 100 * std::cos(radians);
        y = float(block.Mg54_Pivot_Y) - 100 * std::sin(radians);
    }

    // Clicks with the pointer at the angle and runs the swing to its end; returns the updates.
    int Click_At(float angle)
    {
        block.Mg54_Pointer_Angle = angle;
        float x, y;
        Aim_Point(angle, x, y);
        EXPECT_TRUE(Mg54_Aim_Step(block, x, y, true));
        block.Mg54_Pointer_Angle = angle; // exactly, whatever the rounding of the aim
        int updates = 0;
        // The loop runs until the swing clears, capped at 10000 updates. Each update also checks
        // that a click held during the swing starts nothing new.
        while (block.Mg54_Swing && updates++ < 10000) {
            EXPECT_FALSE(Mg54_Aim_Step(block, x, y, true)); // the pointer holds still
            Mg54_Swing_Step(block, DT, FULL_ALPHA, Test_Seed);
        }
        return updates;
    }
};

TEST_F(Swing_Test, TheTargetComesFromTheCStyleGeneratorSeededThroughTheSeedFunction)
{
    EXPECT_EQ(seeds_taken, 1);
    EXPECT_EQ(block.Mg54_Target_Angle, float(Expected_Target(1234)));
    // The range check matters for the largest seed as well: the modulo keeps every draw within 0
    // to 359.
    for (unsigned seed : {0u, 1u, 99u, 4000000000u}) {
        test_seed = seed;
        Mg54_Draw_Target(block, Test_Seed);
        EXPECT_EQ(block.Mg54_Target_Angle, float(Expected_Target(seed)));
        EXPECT_GE(block.Mg54_Target_Angle, 0.0f);
        EXPECT_LE(block.Mg54_Target_Angle, 359.0f);
    }
    // In play the seed is the clock's whole seconds.
    EXPECT_GT(Mg54_Clock_Seconds(), 0u);
}

// A hit needs the pointer within 10 degrees of the target, measured without wrapping. Target 5
// misses with pointer 355 although the two are 10 degrees apart across 0. Target 355 hits at 360
// but misses at 0.
TEST_F(Swing_Test, TheHitWindowIsTenDegreesEachWayWithoutWrappingRoundZero)
{
    struct Case
    {
        float target, pointer;
        bool hit;
    };
    const Case cases[] = {
        {100, 90, true}, {100, 110, true}, {100, 89.5f, false}, {100, 110.5f, false}, {5, 0, true},    {5, 15, true},
        {5, 355, false}, {5, 360, false},  {355, 345, true},    {355, 360, true},     {355, 0, false}, {355, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Mg54_Is_Hit(c.pointer, c.target), c.hit) << c.target << " " << c.pointer;
}

// A miss swings the disc by half the shorter way round. For 350 and 10 that way is 20, so the
// swing is 10. For 359 and 5 it is 6, giving 3. For 270 and 90 both ways are 180, giving 90.
TEST_F(Swing_Test, AMissSwingsToHalfItsDistanceCountedTheShorterWay)
{
    struct Case
    {
        float pointer, target, swing_target;
    };
    const Case cases[] = {
        {100, 50, 25}, {50, 100, 25}, {270, 90, 90}, {0, 180, 90}, {350, 10, 10}, {359, 5, 3}, {10.5f, 0, 5.25f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mg54_Miss_Swing_Target(c.pointer, c.target), c.swing_target) << c.pointer << " " << c.target;
}

TEST_F(Swing_Test, ThePointerFollowsTheMouseRoundThePivot)
{
    // The cases put the pivot at (495, 504): (600, 504) lies at 0 degrees and (495, 400) at 90,
    // upward.
    const float cases[][3] = {{600, 504, 0}, {495, 400, 90}, {400, 504, 180}, {495, 600, 270}, {595, 404, 45}};
    for (const auto& c : cases) EXPECT_NEAR(Mg54_Angle_To(block, c[0], c[1]), c[2], 0.001f);
    Mg54_Place_Rider(block);
    EXPECT_NEAR(block.Mg54_Rider_DX, -8, 0.001f);
    EXPECT_NEAR(block.Mg54_Rider_DY, 23, 0.001f);
    EXPECT_NEAR(block.Mg54_Rider_Base_Angle, 250.82f, 0.01f);
}

// Target 100 and pointer 40 miss by 60, so the disc swings 30 degrees and back, coming to rest at
// 90.
TEST_F(Swing_Test, AMissSwingsOutAndBackAndAMissBy180EndsAtOnce)
{
    block.Mg54_Target_Angle = 100;
    Click_At(40); // swings to 30 and back
    EXPECT_EQ(block.Mg54_Disc_Angle, 90.0f);
    EXPECT_TRUE(block.Mg54_Swing_Out);
    EXPECT_EQ(block.Mg54_Tries, 1);
    EXPECT_FALSE(block.Mg54_Won);
    // Pointer 280 is 180 from target 100. That swing ends after a single update and still counts a
    // try.
    EXPECT_EQ(Click_At(280), 1);
    EXPECT_EQ(block.Mg54_Disc_Angle, 90.0f);
    EXPECT_EQ(block.Mg54_Tries, 2);
}

// The first two misses draw no new target, so only the preset's seed has been taken.
TEST_F(Swing_Test, TheThirdMissBreaksThePointerRestartsTheTriesAndDrawsANewTarget)
{
    block.Mg54_Target_Angle = 200;
    Click_At(20);
    Click_At(30);
    EXPECT_EQ(seeds_taken, 1);
    test_seed = 777;
    block.Mg54_Pointer_Angle = 40;
    float x, y;
    Aim_Point(40, x, y);
    ASSERT_TRUE(Mg54_Aim_Step(block, x, y, true));
    while (block.Mg54_Swing_Out) Mg54_Swing_Step(block, DT, 0xC0123456, Test_Seed);
    // The pointer breaks at the start of the swing back.
    EXPECT_TRUE(block.Mg54_Falling);
    // The third miss resets the tries and draws the target from the new seed 777, in the same
    // update.
    EXPECT_EQ(block.Mg54_Tries, 0);
    EXPECT_EQ(seeds_taken, 2);
    EXPECT_EQ(block.Mg54_Target_Angle, float(Expected_Target(777)));
    EXPECT_EQ(block.Mg54_Fall_Alpha, 0xC0000000u);
    // The halves start at the pivot's x, 495.
    EXPECT_EQ(block.Mg54_Fall_X, 495);
    while (block.Mg54_Swing) Mg54_Swing_Step(block, DT, FULL_ALPHA, Test_Seed);
    EXPECT_EQ(seeds_taken, 2);
    // The halves wait for the swing, then fall and fade; no aiming meanwhile.
    block.Mg54_Fall_Alpha = FULL_ALPHA;
    int updates = 0;
    while (block.Mg54_Falling && updates < 1000) {
        EXPECT_FALSE(Mg54_Aim_Step(block, x, y, true));
        Mg54_Fall_Step(block);
        updates++;
    }
    // From full alpha the fall lasts 127 updates, and the halves move down one pixel per update
    // from the pivot's y.
    EXPECT_EQ(updates, 127);
    EXPECT_EQ(block.Mg54_Fall_Y, 504 + 127);
    // Aiming works again once the halves are gone.
    EXPECT_TRUE(Mg54_Aim_Step(block, x, y, true));
}

// On a hit the disc turns from 90 to 0. At 200 degrees a second and 0.01 seconds per update that
// is 2 degrees an update, so 45 updates. The rider turns with the disc, 90 degrees from its base.
TEST_F(Swing_Test, AHitSwingsAllTheWayAndWins)
{
    block.Mg54_Target_Angle = 250;
    const int updates = Click_At(260);
    EXPECT_EQ(updates, 45); // 90 degrees at 200 per second, ended by the update that lands on 0
    EXPECT_EQ(block.Mg54_Disc_Angle, 0.0f);
    EXPECT_TRUE(block.Mg54_Won);
    EXPECT_NEAR(block.Mg54_Rider_Angle, block.Mg54_Rider_Base_Angle - 90, 0.001f);
}

// The skip ends any swing, puts the disc at 0 and the pointer on the target, and counts as a win.
TEST_F(Swing_Test, TheSkipSetsTheDiscToZeroAndThePointerOnTheTarget)
{
    block.Mg54_Target_Angle = 17;
    block.Mg54_Swing = true;
    block.Mg54_Skip = true;
    Mg54_Complete_Skip(block);
    EXPECT_FALSE(block.Mg54_Swing || block.Mg54_Skip);
    EXPECT_EQ(block.Mg54_Disc_Angle, 0.0f);
    EXPECT_EQ(block.Mg54_Pointer_Angle, 17.0f);
    EXPECT_TRUE(block.Mg54_Won);
}

} // namespace
