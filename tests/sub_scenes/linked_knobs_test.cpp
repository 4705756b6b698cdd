/*
 * Tests the linked-knobs block. A click on the left or right half of a knob turns it, along with
 * the knobs related to it, by fixed numbers of 40-degree steps. Mg52_Turn_Step runs these turns
 * until Mg52_Any_Turning clears. The game is won when every angle equals
 * n_knobs_finish_angle_init. Mg52_Hover_Step reads the mouse on each update, starting turns on a
 * click and moving the hover arrow, so the fixture calls it before Mg52_Turn_Step. The
 * shortest-solution search, the skip and the win test all start from the same state set by
 * Mg52_Preset.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sub_scenes/linked_knobs.h"

namespace {

const float DT = 0.01f;

struct Linked_Knobs_Test : ::testing::Test
{
    Cls_Linked_Knobs block;

    void SetUp() override { Mg52_Preset(block); }

    // A point 25 px left or right of the knob's centre, on its centre line, selects that half.
    void Half_Point(int knob, bool right, float& x, float& y) const
    {
        const Cls_Mg52_Knob& k = block.Mg52_Knobs[knob];
        x = float(k.X) + (right ? 25.0f : -25.0f);
        y = float(k.Y);
    }

    // Clicks a half and runs the turns to their end; returns the turn updates.
    int Click(int knob, bool right)
    {
        float x, y;
        Half_Point(knob, right, x, y);
        const Cls_Mg52_Hover hover = Mg52_Hover_Step(block, x, y, true, DT);
        EXPECT_TRUE(hover.Turn_Started);
        EXPECT_EQ(hover.Half, right ? MG52_RIGHT_HALF : MG52_LEFT_HALF);
        // The loop gives up after a little over a thousand updates, so a turn that never ends
        // fails the test instead of hanging it.
        int updates = 0;
        while (block.Mg52_Any_Turning) {
            // Clicks are ignored while knobs turn.
            EXPECT_FALSE(Mg52_Hover_Step(block, x, y, true, DT).Turn_Started);
            Mg52_Turn_Step(block, DT);
            if (++updates > 1000) break;
        }
        return updates;
    }

    std::vector<float> Angles() const
    {
        std::vector<float> angles;
        for (const Cls_Mg52_Knob& knob : block.Mg52_Knobs) angles.push_back(knob.Angle);
        return angles;
    }
};

TEST_F(Linked_Knobs_Test, TheShortestSolutionIsKnobZeroRightThenKnobFourRightThreeTimes)
{
    float start[MG52_KNOB_COUNT];
    for (int i = 0; i < MG52_KNOB_COUNT; i++) start[i] = block.Mg52_Knobs[i].Angle;
    // The search starts from the angles copied out of the preset block.
    const std::vector<Cls_Mg52_Click> clicks = Mg52_Shortest_Solution(start);
    ASSERT_EQ(clicks.size(), 4u);
    // Clicks of one knob commute, so the order found may differ; the clicks are these.
    std::multiset<std::pair<int, bool>> found, expected = {{0, true}, {4, true}, {4, true}, {4, true}};
    for (const Cls_Mg52_Click& click : clicks) found.insert({click.Knob, click.Right_Half});
    EXPECT_EQ(found, expected);
    // From the finish angles, nothing is left to click.
    EXPECT_TRUE(Mg52_Shortest_Solution(n_knobs_finish_angle_init).empty());
}

TEST_F(Linked_Knobs_Test, PlayingTheFourClicksWins)
{
    const std::pair<int, bool> script[] = {{0, true}, {4, true}, {4, true}, {4, true}};
    for (const auto& click : script) {
        EXPECT_FALSE(Mg52_Win_Test(block));
        Click(click.first, click.second);
    }
    EXPECT_EQ(Angles(), std::vector<float>(std::begin(n_knobs_finish_angle_init), std::end(n_knobs_finish_angle_init)));
    EXPECT_TRUE(Mg52_Win_Test(block));
    // The win test reports the win only once; a second call returns false.
    EXPECT_FALSE(Mg52_Win_Test(block));
}

TEST_F(Linked_Knobs_Test, AClickTurnsTheKnobAndItsRelatedKnobsByTheirShifts)
{
    // A right-half click lowers each affected angle and a left-half click raises it, wrapping past
    // 0 and 360. For knob 0 right, knob 0 goes from 170 to 130 and knob 1 moves three steps, from
    // 330 to 210. For knob 0 left, knob 1 goes to 450, which wraps to 90.
    struct Case
    {
        int knob;
        bool right;
        float angles[MG52_KNOB_COUNT];
    };
    // From the start angles 170, 330, 170, 130, 50.
    const Case cases[] = {
        {0, true, {130, 210, 170, 130, 50}},                                       // knob 1 by 3 steps
        {0, false, {210, 90, 170, 130, 50}},  {1, true, {170, 290, 90, 130, 90}},  // knob 4 by -1 step, knob 2 by 2
        {2, true, {50, 330, 130, 210, 50}},                                        // knob 3 by -2 steps, knob 0 by 3
        {3, false, {170, 330, 170, 170, 90}}, {4, true, {250, 330, 130, 130, 10}}, // knob 0 by -2 steps, knob 2 by 1
        {4, false, {90, 330, 210, 130, 90}},
    };
    // Each case starts again from the preset, so the clicks of earlier cases don't add up.
    for (const Case& c : cases) {
        Mg52_Preset(block);
        Click(c.knob, c.right);
        EXPECT_EQ(Angles(), std::vector<float>(std::begin(c.angles), std::end(c.angles)))
            << "knob " << c.knob << (c.right ? " right" : " left");
    }
}

TEST_F(Linked_Knobs_Test, ATurnThroughZeroWrapsAndAThreeStepTurnTakesEightTenthsOfASecond)
{
    // 10 minus one 40-degree step is -30, which wraps to 330.
    block.Mg52_Knobs[4].Angle = 10;
    Click(4, true);
    EXPECT_EQ(block.Mg52_Knobs[4].Angle, 330.0f);
    Mg52_Preset(block);
    // Knob 1 turns 120 degrees at 150 per second; the update that lands on the target ends the turn.
    EXPECT_EQ(Click(0, true), 80);
    EXPECT_EQ(block.Mg52_Knobs[1].Angle, 210.0f);
}

TEST_F(Linked_Knobs_Test, TheArrowRestartsAtNinetyWhenTheMousePassesToTheOtherHalf)
{
    EXPECT_FALSE(block.Mg52_Arrow_Clockwise); // set before its first reading
    float x, y;
    Half_Point(2, false, x, y);
    for (int n = 0; n < 10; n++) EXPECT_EQ(Mg52_Hover_Step(block, x, y, false, DT).Half, MG52_LEFT_HALF);
    EXPECT_TRUE(block.Mg52_Arrow_Shown);
    EXPECT_TRUE(block.Mg52_Arrow_Flipped);
    // The arrow moves 1.5 degrees per 0.01 s update, so ten updates over the left half carry it
    // from 90 to 105.
    EXPECT_NEAR(block.Mg52_Arrow_Angle, 90 + 15, 0.01f);
    EXPECT_EQ(block.Mg52_Arrow_X, 510);
    Half_Point(2, true, x, y);
    Mg52_Hover_Step(block, x, y, false, DT);
    EXPECT_FALSE(block.Mg52_Arrow_Flipped);
    // Crossing to the other half restarts the arrow at 90, and the same update takes one step the
    // other way, to 88.5.
    EXPECT_NEAR(block.Mg52_Arrow_Angle, 90 - 1.5f, 0.01f);
    // A whole circle takes 2.4 s: the frame that lands on -270 starts it again at 90.
    int frames = 1;
    while (block.Mg52_Arrow_Angle != 90 && frames < 1000) {
        Mg52_Hover_Step(block, x, y, false, DT);
        frames++;
    }
    // A full 360 degrees at 1.5 per update is 240 updates, counting the one already taken when the
    // half changed.
    EXPECT_EQ(frames, 240);
    EXPECT_TRUE(block.Mg52_Arrow_Shown);
    Mg52_Hover_Step(block, x, y, false, DT);
    EXPECT_EQ(block.Mg52_Arrow_Angle, 90 - 1.5f);
    // A point off every knob reports no hover and hides the arrow.
    EXPECT_EQ(Mg52_Hover_Step(block, 100, 100, false, DT).Half, MG52_NO_HOVER);
    EXPECT_FALSE(block.Mg52_Arrow_Shown);
}

TEST_F(Linked_Knobs_Test, TheSkipSetsEveryGoalAtOnceAndTheWinFollows)
{
    float x, y;
    Half_Point(1, true, x, y);
    Mg52_Hover_Step(block, x, y, true, DT);
    // One turn update leaves the turn under way, so the skip has to cut a running turn short.
    Mg52_Turn_Step(block, DT);
    ASSERT_TRUE(block.Mg52_Any_Turning);
    block.Mg52_Skip = true;
    Mg52_Complete_Skip(block);
    // Completing the skip clears the turns, the skip flag and the arrow together.
    EXPECT_FALSE(block.Mg52_Any_Turning || block.Mg52_Skip || block.Mg52_Arrow_Shown);
    for (const Cls_Mg52_Knob& knob : block.Mg52_Knobs) {
        EXPECT_FALSE(knob.Turning);
        EXPECT_EQ(knob.Angle, knob.Goal_Angle);
    }
    // With every knob at its goal angle, the win test reports the win.
    EXPECT_TRUE(Mg52_Win_Test(block));
}

} // namespace
