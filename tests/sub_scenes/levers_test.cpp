#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sub_scenes/levers.h"

namespace {

const float DT = 0.01f;

struct Levers_Test : ::testing::Test
{
    Cls_Levers block;
    int frames_run = 0;

    void SetUp() override { Mg17_Preset(block); }

    Cls_Mg17_Lever& Lever(int g, int l) { return block.Mg17_Groups[g].Levers[l]; }

    // A point inside the area of the lever's present state that no other lever's present area holds.
    std::pair<float, float> Click_Point(int g, int l)
    {
        const hgeRect& rect = Lever(g, l).State_Rects[Lever(g, l).State];
        for (float y = rect.y1; y < rect.y2; y++) {
            for (float x = rect.x1; x < rect.x2; x++) {
                bool alone = true;
                for (int og = 0; og < MG17_GROUP_COUNT; og++) {
                    for (int ol = 0; ol < MG17_LEVER_COUNT; ol++) {
                        if (og == g && ol == l) continue;
                        const Cls_Mg17_Lever& other = Lever(og, ol);
                        alone = alone && !other.State_Rects[other.State].TestPoint(x, y);
                    }
                }
                if (alone) return {x, y};
            }
        }
        ADD_FAILURE() << "no point of its own for lever " << g << ", " << l;
        return {0, 0};
    }

    // One update in the game's order: win test, new attempt, then the groups.
    int Frame(float x = 0, float y = 0, bool clicked = false)
    {
        frames_run++;
        Mg17_Win_Test(block);
        Mg17_New_Attempt(block);
        int stepped = 0;
        for (int g = 0; g < MG17_GROUP_COUNT; g++) stepped += Mg17_Update_Group(block, g, x, y, clicked, DT);
        return stepped;
    }

    int Click(int g, int l)
    {
        const std::pair<float, float> point = Click_Point(g, l);
        return Frame(point.first, point.second, true);
    }

    // The clicks of the solution, group by group, each lever to its target.
    std::vector<std::pair<int, int>> Solution()
    {
        std::vector<std::pair<int, int>> clicks;
        for (int g = 0; g < MG17_GROUP_COUNT; g++) {
            for (int l = 0; l < MG17_LEVER_COUNT; l++) {
                const int count = (Mg17_Target_States[g][l] + 1) % MG17_STATE_COUNT; // from state 2
                for (int i = 0; i < count; i++) clicks.push_back({g, l});
            }
        }
        return clicks;
    }

    bool All_At_Rest()
    {
        for (const Cls_Mg17_Group& group : block.Mg17_Groups) {
            for (const Cls_Mg17_Lever& lever : group.Levers) {
                if (lever.State != 2) return false;
            }
        }
        return true;
    }
};

TEST_F(Levers_Test, TheSolutionNeedsTheWholeBudgetAndWinsBeforeTheRunBack)
{
    const std::vector<std::pair<int, int>> solution = Solution();
    ASSERT_EQ(solution.size(), 16u);
    int per_group[MG17_GROUP_COUNT] = {};
    for (const auto& click : solution) per_group[click.first]++;
    EXPECT_EQ(per_group[0], 6);
    EXPECT_EQ(per_group[1], 5);
    EXPECT_EQ(per_group[2], 5);

    for (size_t i = 0; i < solution.size(); i++) {
        ASSERT_EQ(Click(solution[i].first, solution[i].second), 1) << "click " << i;
        EXPECT_EQ(block.Mg17_Clicks_Left, 15 - int(i));
        EXPECT_FALSE(block.Mg17_Won);
    }
    // The win test runs first in the next update, so no lever runs back.
    Frame();
    EXPECT_TRUE(block.Mg17_Won);
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        for (int l = 0; l < MG17_LEVER_COUNT; l++) EXPECT_EQ(Lever(g, l).State, Mg17_Target_States[g][l]);
    }
    // Only group 1 stands with both lower levers in state 1.
    EXPECT_EQ(block.Mg17_Groups[0].Drop, 0);
    EXPECT_EQ(block.Mg17_Groups[1].Drop, MG17_DROP);
    EXPECT_EQ(block.Mg17_Groups[2].Drop, 0);

    // Once won, clicks no longer step levers and nothing runs back.
    const std::pair<float, float> point = Click_Point(0, 0);
    for (int i = 0; i < 50; i++) EXPECT_EQ(Frame(point.first, point.second, true), 0);
    EXPECT_EQ(Lever(0, 0).State, Mg17_Target_States[0][0]);
}

TEST_F(Levers_Test, AWastedClickRunsTheLeversBackAndStartsANewAttempt)
{
    std::vector<std::pair<int, int>> clicks = Solution();
    clicks.pop_back();
    clicks.insert(clicks.begin(), {0, 1}); // lever (0, 1) goes round once: three clicks instead of one
    clicks.insert(clicks.begin(), {0, 1});
    clicks.resize(16);
    for (const auto& click : clicks) ASSERT_EQ(Click(click.first, click.second), 1);
    ASSERT_EQ(block.Mg17_Clicks_Left, 0);
    ASSERT_FALSE(All_At_Rest());

    // The run-back: at most one step per group and frame, each time the group's timer passes 0.2 s (every
    // lever of the group not yet in state 2 feeds it), and clicks are ignored meanwhile.
    int last_step_frame[MG17_GROUP_COUNT] = {frames_run, frames_run, frames_run};
    int guard = 0;
    while (!All_At_Rest() && guard++ < 2000) {
        int before[MG17_GROUP_COUNT][MG17_LEVER_COUNT];
        for (int g = 0; g < MG17_GROUP_COUNT; g++) {
            for (int l = 0; l < MG17_LEVER_COUNT; l++) before[g][l] = Lever(g, l).State;
        }
        const std::pair<float, float> point = Click_Point(2, 0);
        EXPECT_EQ(Frame(point.first, point.second, true), 0);
        EXPECT_EQ(block.Mg17_Clicks_Left, 0);
        for (int g = 0; g < MG17_GROUP_COUNT; g++) {
            int changed = 0;
            for (int l = 0; l < MG17_LEVER_COUNT; l++) changed += Lever(g, l).State != before[g][l];
            EXPECT_LE(changed, 1);
            if (changed == 0) continue;
            EXPECT_GE(frames_run - last_step_frame[g], 5) << "group " << g;
            EXPECT_LE(frames_run - last_step_frame[g], 22) << "group " << g;
            last_step_frame[g] = frames_run;
        }
    }
    // All back in state 2: the next update starts the new attempt.
    EXPECT_EQ(block.Mg17_Clicks_Left, 0);
    Frame();
    EXPECT_EQ(block.Mg17_Clicks_Left, MG17_CLICK_BUDGET);
    EXPECT_FALSE(block.Mg17_Won);

    // The new attempt plays as the first.
    for (const auto& click : Solution()) ASSERT_EQ(Click(click.first, click.second), 1);
    Frame();
    EXPECT_TRUE(block.Mg17_Won);
}

TEST_F(Levers_Test, RunBackHoldsTheFlashOfUpperLeversInStateOne)
{
    block.Mg17_Clicks_Left = 0;
    Lever(0, 0).State = 1;
    Lever(0, 0).Flash_Timer = 0;
    Mg17_Update_Group(block, 0, 0, 0, false, DT);
    EXPECT_FLOAT_EQ(Lever(0, 0).Flash_Timer, 0.1f);
    EXPECT_FLOAT_EQ(block.Mg17_Groups[0].Run_Back_Timer, DT);
}

TEST_F(Levers_Test, AfterAGroupDropsOnlyItsLoweredAreasRespond)
{
    // Both lower levers of group 1 to state 1: two clicks each.
    for (int l : {2, 2, 3, 3}) ASSERT_EQ(Click(1, l), 1);
    ASSERT_EQ(block.Mg17_Groups[1].Drop, MG17_DROP);
    const hgeRect& lowered = Lever(1, 0).State_Rects[2];
    const hgeRect& original = Mg17_Group_Params[1].Levers[0].State_Rects[2];
    EXPECT_EQ(lowered.y1, original.y1 + MG17_DROP);
    EXPECT_EQ(lowered.y2, original.y2 + MG17_DROP);
    EXPECT_EQ(Lever(1, 3).State_Rects[0].y1, Mg17_Group_Params[1].Levers[3].State_Rects[0].y1 + MG17_DROP);
    EXPECT_EQ(block.Mg17_Groups[0].Drop, 0);

    // A point of lever 0's old area above the lowered one does nothing.
    EXPECT_EQ(Frame(original.x1 + 5, original.y1 + 5, true), 0);
    EXPECT_EQ(Lever(1, 0).State, 2);
    EXPECT_EQ(block.Mg17_Clicks_Left, 12);
    ASSERT_EQ(Click(1, 0), 1);
    EXPECT_EQ(Lever(1, 0).State, 0);

    // A lower lever leaving state 1 lifts the group and its areas back.
    ASSERT_EQ(Click(1, 2), 1);
    EXPECT_EQ(block.Mg17_Groups[1].Drop, 0);
    EXPECT_EQ(Lever(1, 0).State_Rects[2].y1, original.y1);
}

TEST_F(Levers_Test, TheSkipWinsInItsOwnFrame)
{
    Click(0, 0);
    Mg17_Skip_Action(block);
    EXPECT_TRUE(Mg17_Win_Test(block));
    EXPECT_TRUE(block.Mg17_Won);
    EXPECT_EQ(block.Mg17_Clicks_Left, 15); // kept, no longer counted
    EXPECT_FALSE(Mg17_Win_Test(block)) << "latched";
}

TEST_F(Levers_Test, StepsWrapAndFlashOnTheirOwnStates)
{
    struct Case
    {
        int lever, from, to;
        bool flashes;
    };
    const Case cases[] = {
        {0, 0, 1, true}, {0, 1, 2, false}, {0, 2, 0, false}, {1, 0, 1, true},
        {2, 1, 2, true}, {2, 2, 0, false}, {3, 0, 1, false}, {3, 1, 2, true},
    };
    for (const Case& c : cases) {
        Cls_Mg17_Lever lever;
        lever.State = c.from;
        Mg17_Step_Lever(lever, c.lever);
        EXPECT_EQ(lever.State, c.to) << "lever " << c.lever << " from " << c.from;
        EXPECT_EQ(lever.Flash_Timer > 0, c.flashes) << "lever " << c.lever << " from " << c.from;
    }
}

} // namespace
