/*
 * Unit tests for the sliding-bolts puzzle, run on blocks laid out by Mg73_Preset. A click goes
 * through Mg73_Puzzle_Step with the mouse point and a press flag, and the call reports an
 * E_Mg73_Event. A started slide runs over later steps while Mg73_Moving is set, and Finish steps
 * without clicks until it clears. Each brick has a Slot on its track, a Forward direction and
 * per-slot Free flags. The tests cover blocking, turning, crossings, a breadth-first search over
 * reachable states, the skip and the reward reveal.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <tuple>

#include "sub_scenes/sliding_bolts.h"

namespace {

// Every update lasts 0.01 s; the other two fields stay at 100 and false throughout.
const Motion_Frame FRAME = {0.01f, 100, false};

// Returned by value, so each test starts from the same preset arrangement.
Cls_Sliding_Bolts Fresh_Block()
{
    Cls_Sliding_Bolts block;
    Mg73_Preset(block);
    return block;
}

// Clicks at the brick's current point with the press flag set.
E_Mg73_Event Click_Brick(Cls_Sliding_Bolts& block, int brick)
{
    const hgeVector& point = block.Mg73_Bricks[brick].Current_Point;
    return Mg73_Puzzle_Step(block, point.x, point.y, true, FRAME);
}

// Updates until the running slide ends; returns how many.
int Finish(Cls_Sliding_Bolts& block)
{
    int updates = 0;
    // The 1000 cap keeps a slide that never ends from hanging the test. The mouse sits at (0, 0)
    // with no press.
    while (block.Mg73_Moving && updates < 1000) {
        Mg73_Puzzle_Step(block, 0, 0, false, FRAME);
        updates++;
    }
    return updates;
}

TEST(SlidingBolts, TheBricksStartOnTheirSlots)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    const float points[MG73_BRICK_COUNT][2] = {{265, 307}, {317, 460}, {368, 384}, {444, 459}, {445, 409}, {470, 307}};
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        EXPECT_EQ(block.Mg73_Bricks[i].Current_Point.x, points[i][0]) << i;
        EXPECT_EQ(block.Mg73_Bricks[i].Current_Point.y, points[i][1]) << i;
    }
    const hgeRect& hit = block.Mg73_Bricks[3].Hit_Rect;
    EXPECT_EQ(hit.x1, 343.0f);
    EXPECT_EQ(hit.y1, 434.0f);
    EXPECT_EQ(hit.x2, 546.0f);
    EXPECT_EQ(hit.y2, 484.0f);
    EXPECT_FALSE(Mg73_Locks_Clear(block));
}

TEST(SlidingBolts, ABrickBlockedBothWaysStaysAndKeepsItsDirection)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    // Brick 3 is lit with the mouse on its point. Clicking it reports MG73_BLOCKED and leaves
    // Forward false; brick 5 is likewise blocked and keeps Forward true.
    EXPECT_TRUE(Mg73_Lit(block, 3, 444, 459));
    EXPECT_EQ(Click_Brick(block, 3), MG73_BLOCKED);
    EXPECT_FALSE(block.Mg73_Bricks[3].Forward);
    EXPECT_EQ(Click_Brick(block, 5), MG73_BLOCKED);
    EXPECT_TRUE(block.Mg73_Bricks[5].Forward);
    EXPECT_FALSE(block.Mg73_Moving);
    EXPECT_EQ(Mg73_Puzzle_Step(block, 100, 100, true, FRAME), MG73_NONE); // on no brick
}

TEST(SlidingBolts, ABrickBlockedOnlyAheadTurnsAndSlidesAsFarAsItCan)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    block.Mg73_Bricks[0].Forward = false; // nothing below slot 0
    // Brick 0 turns forward, Slot is set to the end slot 3 as soon as the slide starts, and the
    // target x is 265 + 156.
    EXPECT_EQ(Click_Brick(block, 0), MG73_SLIDE_STARTED);
    EXPECT_TRUE(block.Mg73_Bricks[0].Forward);
    EXPECT_EQ(block.Mg73_Bricks[0].Slot, 3);
    EXPECT_EQ(block.Mg73_Slide_Target_X, 265 + 156);
    EXPECT_FALSE(Mg73_Lit(block, 0, 300, 307));   // nothing lights up during a slide
    EXPECT_EQ(Click_Brick(block, 1), MG73_MOVED); // clicks during a slide do nothing
    // 156 px at 2.7 px a frame, ending on the first update at or past it (one step ran at the click).
    EXPECT_EQ(Finish(block) + 1, 59);
    // The brick ends exactly on 421, and its hit rectangle moves with it, with the left edge at
    // 421 - 26.
    EXPECT_EQ(block.Mg73_Bricks[0].Current_Point.x, 421.0f);
    EXPECT_EQ(block.Mg73_Moving_Brick, -1);
    EXPECT_FALSE(block.Mg73_Bricks[0].Forward); // turned at the end of its track
    EXPECT_EQ(block.Mg73_Bricks[0].Hit_Rect.x1, 421.0f - 26);
}

TEST(SlidingBolts, ABrickOnACrossingBlocksTheOtherTrack)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    Click_Brick(block, 0);
    Finish(block);
    Click_Brick(block, 1); // slot 2 to slot 0
    Finish(block);
    // Free flags follow the crossings: brick 1 on slot 0 closes slot 1 of brick 0's track, and
    // brick 1 leaving slot 2 reopens slot 0 of brick 3's.
    EXPECT_EQ(block.Mg73_Bricks[1].Slot, 0);
    EXPECT_FALSE(block.Mg73_Bricks[0].Free[1]);
    EXPECT_TRUE(block.Mg73_Bricks[3].Free[0]);            // freed when brick 1 left slot 2
    ASSERT_EQ(Click_Brick(block, 1), MG73_SLIDE_STARTED); // back from slot 0 to slot 2
    // On the way back the flags flip again, and brick 1's own flags read free at slot 0 but not at
    // slot 2.
    EXPECT_EQ(block.Mg73_Bricks[1].Slot, 2);
    EXPECT_TRUE(block.Mg73_Bricks[0].Free[1]);
    EXPECT_FALSE(block.Mg73_Bricks[3].Free[0]);
    EXPECT_TRUE(block.Mg73_Bricks[1].Free[0]);
    EXPECT_FALSE(block.Mg73_Bricks[1].Free[2]);
}

TEST(SlidingBolts, BricksZeroToFiveClickedOnceEachSolveIt)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    // Clicking the bricks in index order, once each, starts a slide every time and lands every
    // brick on its Goal_Slot; the locks stay shut until the last one.
    for (int brick = 0; brick < MG73_BRICK_COUNT; brick++) {
        EXPECT_FALSE(Mg73_Locks_Clear(block));
        ASSERT_EQ(Click_Brick(block, brick), MG73_SLIDE_STARTED) << brick;
        Finish(block);
    }
    for (const Cls_Mg73_Brick& brick : block.Mg73_Bricks) EXPECT_EQ(brick.Slot, brick.Goal_Slot);
    EXPECT_TRUE(Mg73_Locks_Clear(block));
    // The solved event comes on the first update after the locks clear, and later clicks return
    // MG73_NONE.
    EXPECT_EQ(Mg73_Puzzle_Step(block, 0, 0, false, FRAME), MG73_SOLVED);
    EXPECT_TRUE(block.Mg73_Puzzle_Solved);
    EXPECT_EQ(Click_Brick(block, 0), MG73_NONE);
}

// The state the slides change, to explore every arrangement the clicks reach.
struct Bolts_State
{
    // Only slot, direction and Free flags count as state; Load rebuilds positions from the slot.
    // operator< compares the three lexicographically so std::set can order states.
    std::array<int, MG73_BRICK_COUNT> slots;
    std::array<bool, MG73_BRICK_COUNT> forward;
    std::array<std::array<bool, MG73_MAX_SLOTS>, MG73_BRICK_COUNT> free;
    bool operator<(const Bolts_State& other) const
    {
        return std::tie(slots, forward, free) < std::tie(other.slots, other.forward, other.free);
    }
};

Bolts_State State_Of(const Cls_Sliding_Bolts& block)
{
    Bolts_State state;
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        const Cls_Mg73_Brick& brick = block.Mg73_Bricks[i];
        state.slots[i] = brick.Slot;
        state.forward[i] = brick.Forward;
        for (int slot = 0; slot < MG73_MAX_SLOTS; slot++) state.free[i][slot] = brick.Free[slot];
    }
    return state;
}

void Load(Cls_Sliding_Bolts& block, const Bolts_State& state)
{
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        Cls_Mg73_Brick& brick = block.Mg73_Bricks[i];
        brick.Slot = state.slots[i];
        brick.Forward = state.forward[i];
        for (int slot = 0; slot < MG73_MAX_SLOTS; slot++) brick.Free[slot] = state.free[i][slot];
        // The point is rebuilt as Base_Point plus Slot steps, so a loaded state is hit where its
        // slot lies.
        brick.Current_Point = brick.Base_Point + float(brick.Slot) * brick.Step;
    }
}

TEST(SlidingBolts, OnlyTheGoalArrangementAmongAllReachableOnesClearsTheLocks)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    // Breadth-first search over states. For each brick, the state is reloaded, Mg73_Slide_Search
    // starts its slide, Finish completes it, and any new state is queued. Arrangements keep only
    // the slots, so states that differ only in direction or flags count once.
    std::set<Bolts_State> seen{State_Of(block)};
    std::deque<Bolts_State> queue{State_Of(block)};
    std::set<std::array<int, MG73_BRICK_COUNT>> arrangements, clear;
    while (!queue.empty()) {
        const Bolts_State state = queue.front();
        queue.pop_front();
        arrangements.insert(state.slots);
        Load(block, state);
        if (Mg73_Locks_Clear(block)) clear.insert(state.slots);
        for (int brick = 0; brick < MG73_BRICK_COUNT; brick++) {
            // Reloading before every brick keeps one brick's slide from carrying into the next
            // brick's try.
            Load(block, state);
            if (!Mg73_Slide_Search(block, brick)) continue;
            Finish(block);
            const Bolts_State next = State_Of(block);
            if (seen.insert(next).second) queue.push_back(next);
        }
    }
    // Of the 43 distinct slot arrangements reached, only this one clears the locks.
    const std::array<int, MG73_BRICK_COUNT> goal = {3, 0, 0, 0, 0, 1};
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(*clear.begin(), goal);
    EXPECT_EQ(arrangements.size(), 43u);
}

TEST(SlidingBolts, TheSkipDuringASlidePutsEveryBrickOnItsGoal)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    Click_Brick(block, 0);
    Mg73_Puzzle_Step(block, 0, 0, false, FRAME);
    // The flag is set while brick 0 is mid-slide. One update then reports MG73_SKIPPED, clears the
    // flag and the motion, and puts every brick on its goal point.
    block.Mg73_Skip = true;
    EXPECT_EQ(Mg73_Puzzle_Step(block, 0, 0, false, FRAME), MG73_SKIPPED);
    EXPECT_FALSE(block.Mg73_Skip);
    EXPECT_FALSE(block.Mg73_Moving);
    for (const Cls_Mg73_Brick& brick : block.Mg73_Bricks) {
        EXPECT_EQ(brick.Slot, brick.Goal_Slot);
        EXPECT_EQ(brick.Current_Point, brick.Base_Point + float(brick.Goal_Slot) * brick.Step);
    }
    EXPECT_EQ(Mg73_Puzzle_Step(block, 0, 0, false, FRAME), MG73_SOLVED);
}

TEST(SlidingBolts, TheRewardReachesExactly780In60Frames)
{
    Cls_Sliding_Bolts block = Fresh_Block();
    EXPECT_EQ(block.Mg73_Reward_Box.x1, 586.0f);
    EXPECT_EQ(block.Mg73_Reward_Box.y2, 582.0f);
    int frames = 1;
    while (!Mg73_Reveal_Step(block, FRAME.delta_time) && frames < 1000) frames++;
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(block.Mg73_Reward_X, 780.0f);
    // The box is rebuilt around the new x: 730 to 830 is 780 ± 50.
    Mg73_Set_Reward_Box(block);
    const hgeRect& box = block.Mg73_Reward_Box;
    EXPECT_EQ(box.x1, 730.0f);
    EXPECT_EQ(box.y1, 493.0f);
    EXPECT_EQ(box.x2, 830.0f);
    EXPECT_EQ(box.y2, 593.0f);
}

} // namespace
