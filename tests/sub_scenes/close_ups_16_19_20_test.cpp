// The scripts of chapter 3's close-ups, played without the game: the blade's chops, the watering can
// with its drops, and the object's legs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "sub_scenes/close_up_16.h"
#include "sub_scenes/close_ups_19_20.h"

namespace {

const float DT = 0.01f;
const Motion_Frame FRAME = {DT, 100, false};
const uint32_t OPAQUE = 0xFF000000;

TEST(Close_Up_16_Script, TheBladeChopsThreeTimesThenTheCoverFadesIn84Frames)
{
    Cls_Close_Up_16 block;
    Cu16_Preset(block);
    std::vector<int> chops;
    int frames = 0, fade_start = 0;
    while (!block.Cu16_Script_Done && frames < 1000) {
        frames++;
        if (Cu16_Script_Step(block, DT)) {
            chops.push_back(frames);
            EXPECT_LE(block.Cu16_Blade_Angle, -0.8f);
        }
        if (!fade_start && block.Cu16_Cover_Colour != OPAQUE) fade_start = frames;
        // A frame's step carries the blade at most 0.1 rad past its outer end, 0.03 past its inner one.
        EXPECT_GE(block.Cu16_Blade_Angle, -0.901f);
        EXPECT_LE(block.Cu16_Blade_Angle, 0.831f);
    }
    ASSERT_TRUE(block.Cu16_Script_Done);
    // The first swing out starts at 0: half as long as the later ones, which start at 0.8.
    // The blade swings out at 10 rad/s and back at 3 rad/s: 0.16 s out from 0.8 and a little more than
    // 0.53 s back from -0.8.
    ASSERT_EQ(chops.size(), 3u);
    EXPECT_NEAR(chops[0], 8, 1);
    EXPECT_NEAR(chops[1] - chops[0], 73, 3);
    EXPECT_EQ(chops[2] - chops[1], chops[1] - chops[0]);
    EXPECT_EQ(block.Cu16_Chop_Count, CU16_CHOPS);
    EXPECT_EQ(block.Cu16_Cover_Colour, 0u);
    EXPECT_EQ(frames - fade_start + 1, 84) << "the cover loses 3 alpha units a frame";
    // Done, the script stands still.
    EXPECT_FALSE(Cu16_Script_Step(block, DT));
}

// Random numbers in turn from the ends of their ranges and their middles: the drops still stay within
// their bounds.
struct Cycling_Random
{
    int calls = 0;
    Cls_Cu19_Random Functions()
    {
        return {[this](float min, float max) { return Pick(min, max); },
                [this](int min, int max) { return int(std::lrintf(Pick(float(min), float(max)))); }};
    }
    float Pick(float min, float max)
    {
        const float shares[] = {0.0f, 0.5f, 1.0f, 0.25f};
        return min + (max - min) * shares[calls++ % 4];
    }
};

TEST(Close_Up_19_Script, TheCanPassesThreeTimesWhileDropsFallFaintlyThenTheCoverFadesWithTheCan)
{
    Cycling_Random random;
    const auto block = std::make_unique<Cls_Close_Ups_19_20>();
    Cu19_Preset(*block, random.Functions());
    for (const Cls_Water_Drop& drop : block->Cu19_Drops) {
        EXPECT_GE(drop.Delay, 0.1f);
        EXPECT_LE(drop.Delay, 1.5f);
    }
    int frames = 0, passes = 0, fallen = 0, third_pass = 0;
    float left_most = 1000;
    uint32_t brightest = 0;
    bool was_falling[CU19_DROP_COUNT] = {};
    while (!block->Cu19_Script_Done && frames < 2000) {
        frames++;
        const float can_x = block->Cu19_Can_X;
        const bool pouring = block->Cu19_Pass_Count < CU19_PASSES;
        if (Cu19_Script_Step(*block, FRAME, random.Functions()) && ++passes == CU19_PASSES) {
            third_pass = frames;
            EXPECT_EQ(block->Cu19_Cover_Colour, OPAQUE) << "the fade starts in the next step";
        }
        left_most = std::fmin(left_most, block->Cu19_Can_X);
        for (int i = 0; i < CU19_DROP_COUNT; i++) {
            const Cls_Water_Drop& drop = block->Cu19_Drops[i];
            brightest = std::max(brightest, drop.Colour);
            fallen += drop.Falling;
            // A drop that waited stands anew under the can, within 50 px of it, and stays transparent.
            if (pouring && !was_falling[i]) {
                EXPECT_EQ(drop.Y, block->Cu19_Can_Y);
                EXPECT_LE(std::fabs(drop.X - can_x), 50.0f);
                EXPECT_EQ(drop.Colour, 0u);
            }
            if (!drop.Falling) {
                EXPECT_EQ(drop.Colour, 0u);
            }
            was_falling[i] = drop.Falling;
        }
    }
    ASSERT_TRUE(block->Cu19_Script_Done);
    EXPECT_EQ(passes, 3);
    EXPECT_GT(fallen, 0);
    EXPECT_GT(brightest, 0x50000000u);
    EXPECT_LE(brightest, CU19_DROP_ALPHA_TOP);
    EXPECT_LE(left_most, 491.0f);
    EXPECT_GT(left_most, 488.0f);
    // Three crossings to the left and two back at 200 px/s, then the cover's fade of 84 frames.
    EXPECT_NEAR(frames, 500 + 84, 10);
    EXPECT_EQ(frames - third_pass, 84) << "the cover loses 3 alpha units a frame";
    EXPECT_EQ(block->Cu19_Cover_Colour, 0u);
    EXPECT_EQ(block->Cu19_Can_Colour, 0u);
    for (const Cls_Water_Drop& drop : block->Cu19_Drops) EXPECT_EQ(drop.Colour, 0u);
}

TEST(Close_Up_19_Script, TheCanWaitsUntilItIsOpaque)
{
    Cycling_Random random;
    const auto block = std::make_unique<Cls_Close_Ups_19_20>();
    Cu19_Preset(*block, random.Functions());
    block->Cu19_Can_Colour = 0xE0000000;
    Cu19_Script_Step(*block, FRAME, random.Functions());
    EXPECT_EQ(block->Cu19_Can_Colour, 0xE7000000u);
    EXPECT_EQ(block->Cu19_Can_X, 691);
    for (int k = 0; k < 3; k++) Cu19_Script_Step(*block, FRAME, random.Functions());
    EXPECT_EQ(block->Cu19_Can_Colour, 0xFC000000u);
    EXPECT_EQ(block->Cu19_Can_X, 691);
    Cu19_Script_Step(*block, FRAME, random.Functions());
    EXPECT_EQ(block->Cu19_Can_Colour, OPAQUE);
    EXPECT_FLOAT_EQ(block->Cu19_Can_X, 689);
}

// Frame lengths of the legs: every leg ends on its waypoint, however long the frames.
TEST(Close_Up_20_Script, TheObjectEndsEachLegOnItsWaypointThenFadesWithTheCover)
{
    const float waypoints[CU20_LEGS][2] = {{704, 333}, {314, 473}, {604, 443}};
    for (float dt : {0.01f, 0.02f, 0.05f, 0.1f}) {
        SCOPED_TRACE("frames of " + std::to_string(dt) + " s");
        const auto block = std::make_unique<Cls_Close_Ups_19_20>();
        Cu20_Preset(*block);
        const Motion_Frame frame = {dt, 100, false};
        int legs = 0, frames = 0;
        while (!block->Cu20_Script_Done && frames < 2000) {
            frames++;
            if (!Cu20_Script_Step(*block, frame)) continue;
            ASSERT_LT(legs, CU20_LEGS);
            EXPECT_EQ(block->Cu20_X, waypoints[legs][0]);
            EXPECT_EQ(block->Cu20_Y, waypoints[legs][1]);
            legs++;
        }
        EXPECT_TRUE(block->Cu20_Script_Done);
        EXPECT_EQ(legs, CU20_LEGS);
        EXPECT_EQ(block->Cu20_X, 604);
        EXPECT_EQ(block->Cu20_Y, 443);
        EXPECT_EQ(block->Cu20_Object_Colour, 0u);
    }
}

TEST(Close_Up_20_Script, TheCoverFadesFromTheStepAfterTheThirdLegWithTheObjectOneStepFainter)
{
    const auto block = std::make_unique<Cls_Close_Ups_19_20>();
    Cu20_Preset(*block);
    int frames = 0;
    while (block->Cu20_Leg_Count < CU20_LEGS && frames++ < 1000) Cu20_Script_Step(*block, FRAME);
    ASSERT_EQ(block->Cu20_Leg_Count, CU20_LEGS);
    EXPECT_EQ(block->Cu20_Cover_Colour, OPAQUE);
    EXPECT_EQ(block->Cu20_Object_Colour, OPAQUE);
    EXPECT_FALSE(Cu20_Script_Step(*block, FRAME));
    EXPECT_EQ(block->Cu20_Cover_Colour, 0xFC000000u);
    EXPECT_EQ(block->Cu20_Object_Colour, 0xF9000000u);
    EXPECT_EQ(block->Cu20_X, 604);
    EXPECT_EQ(block->Cu20_Y, 443);
    int fade = 1;
    while (!block->Cu20_Script_Done && fade < 1000) {
        Cu20_Script_Step(*block, FRAME);
        fade++;
    }
    EXPECT_EQ(fade, 84) << "the cover loses 3 alpha units a frame";
}

} // namespace
