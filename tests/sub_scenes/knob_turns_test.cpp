/*
 * Unit tests for the knob puzzle, driven through its free functions. Mg59_Click returns the turned
 * knob or -1, Mg59_Turn_Knobs advances the running quarter turn by a time step, and Mg59_Win_Test
 * judges the angles. Mg59_Skip_Upright and Mg59_Fade_In_Reward cover the skip and the reward's
 * fade-in. The fixture presets a fresh block for each test, and Play waits for each turn to end
 * before the next click, because clicks during a turn are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sub_scenes/knob_turns.h"

namespace {

// Seconds per update: at 150 degrees per second a knob turns 1.5 degrees each update.
const float FRAME = 0.01f;

struct Knob_Turns_Test : ::testing::Test
{
    Cls_Knob_Turns block;

    void SetUp() override { Mg59_Preset(block); }

    int Click(int knob)
    {
        // Returns the index of the clicked knob, or -1 when the click is refused.
        return Mg59_Click(block, float(block.Mg59_Knobs[knob].Pos_X), float(block.Mg59_Knobs[knob].Pos_Y));
    }

    // Runs frames until the turn has ended; returns how many.
    int Finish_Turn()
    {
        int frames = 0;
        // The cap stops a turn that never ends from hanging the test.
        while (block.Mg59_Turning && frames < 1000) {
            Mg59_Turn_Knobs(block, FRAME);
            frames++;
        }
        EXPECT_FALSE(block.Mg59_Turning);
        return frames;
    }

    void Play(const std::vector<int>& knobs)
    {
        for (int knob : knobs) {
            // A refused click stops Play at once.
            ASSERT_EQ(Click(knob), knob);
            Finish_Turn();
        }
    }
};

TEST_F(Knob_Turns_Test, StartsOnTheSideWithOneWayLinks)
{
    for (int i = 0; i < MG59_KNOB_COUNT; i++) {
        const Cls_Mg59_Knob& knob = block.Mg59_Knobs[i];
        EXPECT_EQ(knob.Angle, 180.0f);
        // Each knob's own position maps back to its index.
        EXPECT_EQ(Mg59_Knob_At(block, float(knob.Pos_X), float(knob.Pos_Y)), i);
    }
    EXPECT_FALSE(Mg59_Win_Test(block));
    // The links run one way: knob 8 turns knob 0, but knob 0 does not turn knob 8.
    EXPECT_EQ(block.Mg59_Knobs[4].Link_Count, 2);
    EXPECT_EQ(block.Mg59_Knobs[4].Links[0], 5);
    EXPECT_EQ(block.Mg59_Knobs[4].Links[1], 6);
    EXPECT_EQ(block.Mg59_Reward_Box.x1, 422.0f) << "half-size 90 until the first solved frame";

    // A click on knob 8 turns knob 0 too; a click on knob 0 turns knob 0 alone.
    ASSERT_EQ(Click(8), 8);
    EXPECT_TRUE(block.Mg59_Knobs[0].Turning);
    // A quarter turn takes 90 degrees off: 180 becomes 90.
    EXPECT_EQ(block.Mg59_Knobs[0].Target_Angle, 90.0f);
    Finish_Turn();
    ASSERT_EQ(Click(0), 0);
    EXPECT_FALSE(block.Mg59_Knobs[8].Turning);
    Finish_Turn();
    EXPECT_EQ(block.Mg59_Knobs[0].Angle, 0.0f);
    EXPECT_EQ(block.Mg59_Knobs[8].Angle, 90.0f);
}

TEST_F(Knob_Turns_Test, ClickSetsThatSolveIt)
{
    const std::vector<std::vector<int>> solutions = {
        {0, 1, 2, 3, 4, 10}, {10, 4, 3, 2, 1, 0}, {2, 4, 6, 8, 9, 10}, {9, 8, 2, 10, 6, 4}};
    for (const std::vector<int>& clicks : solutions) {
        Mg59_Preset(block);
        for (size_t i = 0; i < clicks.size(); i++) {
            EXPECT_FALSE(Mg59_Win_Test(block)) << "after " << i << " clicks";
            Play({clicks[i]});
        }
        EXPECT_TRUE(Mg59_Win_Test(block)) << "solution starting with " << clicks[0];
    }
}

TEST_F(Knob_Turns_Test, NoFirstClickFinishes)
{
    // Each knob is tried alone as the first click.
    for (int knob = 0; knob < MG59_KNOB_COUNT; knob++) {
        Mg59_Preset(block);
        Play({knob});
        EXPECT_FALSE(Mg59_Win_Test(block)) << knob;
    }
}

TEST_F(Knob_Turns_Test, FourQuarterTurnsComeBackAndWrapOnTheWay)
{
    // The second turn gives 0, and the third wraps to 270 instead of -90.
    const float angles[] = {90, 0, 270, 180};
    for (float angle : angles) {
        Play({0});
        EXPECT_EQ(block.Mg59_Knobs[0].Angle, angle);
    }
}

TEST_F(Knob_Turns_Test, AQuarterTurnEndsOnceItHasPassedItsTargetAndIgnoresClicks)
{
    ASSERT_EQ(Click(6), 6);
    // While knob 6 turns, clicks on both a linked knob and the turning knob return -1.
    EXPECT_EQ(Click(5), -1);
    EXPECT_EQ(Click(6), -1);
    EXPECT_FALSE(block.Mg59_Knobs[5].Turning);
    EXPECT_EQ(block.Mg59_Knobs[6].Target_Angle, 90.0f);
    // 90 degrees at 150 per second land on the target after 60 updates; the turn ends once it has
    // passed it.
    EXPECT_EQ(Finish_Turn(), 61);
    // Knobs 1 and 3 turned with knob 6 while knob 5 stayed at 180.
    EXPECT_EQ(block.Mg59_Knobs[1].Angle, 90.0f);
    EXPECT_EQ(block.Mg59_Knobs[3].Angle, 90.0f);
    EXPECT_EQ(block.Mg59_Knobs[6].Angle, 90.0f);
    EXPECT_EQ(block.Mg59_Knobs[5].Angle, 180.0f);
    EXPECT_EQ(Click(5), 5);
}

TEST_F(Knob_Turns_Test, UprightOrUpsideDownWithinAHundredth)
{
    struct Case
    {
        float angle;
        bool counts;
    };
    // The tolerance is a hundredth of a degree: 89.99 and 270.01 count, but 89.98 and 270.02 do
    // not.
    const Case cases[] = {{90, true},      {270, true},  {89.99f, true}, {270.01f, true},
                          {89.98f, false}, {180, false}, {0, false},     {270.02f, false}};
    for (const Case& c : cases) {
        // Every knob is reset upright, so only knob 7's angle decides the result.
        Mg59_Skip_Upright(block);
        block.Mg59_Knobs[7].Angle = c.angle;
        EXPECT_EQ(Mg59_Win_Test(block), c.counts) << c.angle;
    }
}

TEST_F(Knob_Turns_Test, SkipStandsEveryKnobUpright)
{
    ASSERT_EQ(Click(4), 4);
    // One update in, so the skip lands in the middle of a turn.
    Mg59_Turn_Knobs(block, FRAME);
    block.Mg59_Skip = true;
    Mg59_Skip_Upright(block);
    EXPECT_FALSE(block.Mg59_Skip);
    EXPECT_FALSE(block.Mg59_Turning);
    for (const Cls_Mg59_Knob& knob : block.Mg59_Knobs) {
        EXPECT_FALSE(knob.Turning);
        EXPECT_EQ(knob.Angle, 90.0f);
    }
    EXPECT_TRUE(Mg59_Win_Test(block));
}

TEST_F(Knob_Turns_Test, RewardFadesInOverThirtySixUpdatesAndTheThirtySeventhSolves)
{
    uint32_t colour = 0;
    // Alpha rises by 7 per update, reaching 252 after 36 updates; the 37th update reports the end
    // and sets a full 0xFF alpha.
    for (int update = 1; update <= 36; update++) {
        ASSERT_FALSE(Mg59_Fade_In_Reward(colour)) << update;
        EXPECT_EQ(colour >> 24, uint32_t(7 * update));
    }
    EXPECT_TRUE(Mg59_Fade_In_Reward(colour));
    EXPECT_EQ(colour, 0xFF000000u);
}

} // namespace
