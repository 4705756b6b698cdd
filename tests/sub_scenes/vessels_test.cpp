/*
 * Tests the three-vessel pouring puzzle by pressing its buttons through Mg8_Click and stepping
 * Mg8_Action_Step until Mg8_Busy clears, with Mg8_Finished_Test called between steps. A State
 * snapshot of levels, amounts, full flags and disabled buttons is saved from a block and loaded
 * into a freshly preset one. That lets a breadth-first search press every enabled button from
 * every reachable state. Each press is checked against Ideal, an arithmetic model of jugs holding
 * 5, 3 and 4 units in which overfilling vessel 2 empties everything. Other tests follow the
 * ten-press solution, the drain and the skip fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <tuple>

#include "sub_scenes/vessels.h"

namespace {

// Fixed time step passed to every action step in these tests.
const float DT = 0.01f;
// Unit capacities of vessels 0, 1 and 2 as Ideal models them.
const int CAPACITY[MG8_VESSEL_COUNT] = {5, 3, 4};

// The puzzle's state between actions.
struct State
{
    std::array<int, MG8_VESSEL_COUNT> level, amount;
    std::array<bool, MG8_VESSEL_COUNT> full;
    std::array<bool, MG8_BUTTON_COUNT> disabled;

    // Lexicographic order over all four arrays, so that States can sit in the std::set the search
    // uses to remember what it has seen.
    bool operator<(const State& other) const
    {
        return std::tie(level, amount, full, disabled) <
               std::tie(other.level, other.amount, other.full, other.disabled);
    }
};

// The ideal jugs of 5, 3 and 4 units: pouring takes what fits; more than vessel 2 holds drains all.
std::array<int, MG8_VESSEL_COUNT> Ideal(std::array<int, MG8_VESSEL_COUNT> a, int button)
{
    auto pour = [&a](int from, int to) {
        // Moves whichever is less, what the source holds or what room the target has left: pouring
        // 5 from vessel 0 into an empty vessel 1 moves min(5, 3) = 3.
        const int moved = std::min(a[from], CAPACITY[to] - a[to]);
        a[from] -= moved;
        a[to] += moved;
    };
    switch (button) {
    case MG8_FILL_0: a[0] = CAPACITY[0]; break;
    case MG8_EMPTY_0:
    case MG8_EMPTY_1:
    case MG8_EMPTY_2: a[MG8_EMPTY_0 - button] = 0; break;
    case MG8_POUR_0_INTO_1: pour(0, 1); break;
    case MG8_POUR_1_INTO_0: pour(1, 0); break;
    case MG8_POUR_1_INTO_2:
        // With 3 units in vessel 1 and 2 in vessel 2, 3 + 2 = 5 exceeds 4, so all three vessels
        // become empty and vessel 2 does not simply overflow.
        if (a[1] + a[2] > CAPACITY[2])
            a = {0, 0, 0};
        else
            pour(1, 2);
        break;
    }
    return a;
}

struct Vessels_Test : ::testing::Test
{
    Cls_Vessels block;

    void SetUp() override { Mg8_Preset(block); }

    // Captures only the fields a press changes, so Load(Save()) gives back a block ready for
    // another press.
    State Save() const
    {
        State s;
        for (int v = 0; v < MG8_VESSEL_COUNT; v++) {
            s.level[v] = block.Mg8_Vessels[v].Level;
            s.amount[v] = block.Mg8_Vessels[v].Amount;
            s.full[v] = block.Mg8_Vessels[v].Full;
        }
        for (int b = 0; b < MG8_BUTTON_COUNT; b++) s.disabled[b] = block.Mg8_Buttons[b].Disabled;
        return s;
    }

    void Load(const State& s)
    {
        // Presetting first returns every field a State does not hold to its preset value before
        // the saved fields are written over it.
        Mg8_Preset(block);
        for (int v = 0; v < MG8_VESSEL_COUNT; v++) {
            block.Mg8_Vessels[v].Level = s.level[v];
            block.Mg8_Vessels[v].Amount = s.amount[v];
            block.Mg8_Vessels[v].Full = s.full[v];
        }
        for (int b = 0; b < MG8_BUTTON_COUNT; b++) block.Mg8_Buttons[b].Disabled = s.disabled[b];
    }

    void Expect_Levels_In_Range() const
    {
        for (const Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) {
            EXPECT_GE(vessel.Level, 0);
            EXPECT_LE(vessel.Level, vessel.Height);
            EXPECT_GE(vessel.Amount, 0);
            EXPECT_LE(vessel.Amount, vessel.Capacity);
        }
    }

    std::array<int, MG8_VESSEL_COUNT> Amounts() const
    {
        return {block.Mg8_Vessels[0].Amount, block.Mg8_Vessels[1].Amount, block.Mg8_Vessels[2].Amount};
    }

    // Presses a button and runs its action (and a drain after it) to the end; returns the updates.
    int Press(int button)
    {
        const Cls_Mg8_Button& b = block.Mg8_Buttons[button];
        EXPECT_EQ(Mg8_Click(block, b.X, b.Y), button);
        int updates = 0;
        // The cap of 10000 updates ends the loop if an action never clears Busy, so a failing test
        // cannot hang.
        while (block.Mg8_Busy && updates < 10000) {
            // Called every update, so that finishing is noticed while an action runs as well as
            // after it.
            Mg8_Finished_Test(block);
            EXPECT_EQ(Mg8_Click(block, b.X, b.Y), -1); // ignored while busy
            Mg8_Action_Step(block, DT);
            Expect_Levels_In_Range();
            updates++;
        }
        // One more check after the action ends, so Mg8_Finished is current when the caller reads
        // it.
        Mg8_Finished_Test(block);
        return updates;
    }
};

TEST_F(Vessels_Test, OnlyTheFillButtonWorksAtTheStart)
{
    for (int b = 0; b < MG8_BUTTON_COUNT; b++) {
        EXPECT_EQ(block.Mg8_Buttons[b].Disabled, b != MG8_FILL_0);
        if (b == MG8_FILL_0) continue;
        EXPECT_EQ(Mg8_Click(block, block.Mg8_Buttons[b].X, block.Mg8_Buttons[b].Y), -1);
        EXPECT_FALSE(block.Mg8_Busy);
    }
    // Filling vessel 0 from empty takes exactly 210 updates and leaves 5 units in it.
    EXPECT_EQ(Press(MG8_FILL_0), 210); // a pixel per update
    EXPECT_EQ(Amounts()[0], 5);
}

TEST_F(Vessels_Test, TheTenButtonSolutionLeavesFourUnitsAndTheRewardAfloat)
{
    const int buttons[] = {6, 4, 1, 4, 3, 6, 4, 1, 4, 3};
    for (int button : buttons) {
        EXPECT_FALSE(block.Mg8_Finished);
        Press(button);
    }
    EXPECT_EQ(Amounts(), (std::array<int, 3>{0, 0, 4}));
    EXPECT_TRUE(block.Mg8_Finished);
    EXPECT_FALSE(block.Mg8_Drain);
    // The four units leave vessel 2's level 10 short of 182.
    EXPECT_EQ(block.Mg8_Vessels[2].Level, 182 - 10);
    // The reward's height follows vessel 2's level: a level of 172 puts it at y = 298 here, and
    // the skip test's full level puts it at 288, ten pixels higher for ten more pixels of level.
    Mg8_Float_Reward(block);
    EXPECT_EQ(block.Mg8_Reward_X, 226.0f);
    EXPECT_EQ(block.Mg8_Reward_Y, 298.0f);
    // Once the puzzle is finished, buttons no longer respond.
    EXPECT_EQ(Mg8_Click(block, block.Mg8_Buttons[6].X, block.Mg8_Buttons[6].Y), -1);
}

TEST_F(Vessels_Test, PouringThreeUnitsOntoTwoDrainsEveryVesselBackToTheStart)
{
    // The first seven presses of the solution leave 2, 3 and 2 units, so pouring vessel 1's 3
    // units into vessel 2 makes 5, more than its 4.
    for (int button : {6, 4, 1, 4, 3, 6, 4}) Press(button);
    ASSERT_EQ(Amounts(), (std::array<int, 3>{2, 3, 2}));
    const Cls_Mg8_Button& pour = block.Mg8_Buttons[MG8_POUR_1_INTO_2];
    ASSERT_EQ(Mg8_Click(block, pour.X, pour.Y), MG8_POUR_1_INTO_2);
    while (!block.Mg8_Drain) Mg8_Action_Step(block, DT);
    EXPECT_EQ(block.Mg8_Action, MG8_DRAIN_ACTION);
    EXPECT_TRUE(block.Mg8_Busy);
    EXPECT_FALSE(Mg8_Finished_Test(block)); // full, but draining
    const float valve_angle = block.Mg8_Buttons[MG8_EMPTY_0].Angle;
    // A single drain step empties every amount at once while the valve's angle starts to fall; the
    // levels sink over the steps that follow.
    Mg8_Action_Step(block, DT);
    EXPECT_EQ(Amounts(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_LT(block.Mg8_Buttons[MG8_EMPTY_0].Angle, valve_angle);
    while (block.Mg8_Busy) Mg8_Action_Step(block, DT);
    EXPECT_FALSE(block.Mg8_Drain);
    // After the drain, the buttons are back to the starting pattern, with only the fill enabled.
    for (int b = 0; b < MG8_BUTTON_COUNT; b++) EXPECT_EQ(block.Mg8_Buttons[b].Disabled, b != MG8_FILL_0);
    for (const Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) {
        EXPECT_EQ(vessel.Level, 0);
        EXPECT_FALSE(vessel.Full);
    }
    EXPECT_FALSE(Mg8_Finished_Test(block));
}

TEST_F(Vessels_Test, EveryReachableStateFollowsTheIdealJugs)
{
    // Breadth-first search from the preset: seen keeps a state from being expanded twice, and open
    // holds the states still waiting.
    std::set<State> seen = {Save()};
    std::deque<State> open = {Save()};
    int presses = 0;
    while (!open.empty()) {
        const State state = open.front();
        open.pop_front();
        for (int button = 0; button < MG8_BUTTON_COUNT; button++) {
            if (state.disabled[button]) continue;
            // Each press starts from a fresh Load, because Press changes the block.
            Load(state);
            Press(button);
            presses++;
            EXPECT_EQ(Amounts(), Ideal(state.amount, button))
                << "button " << button << " from " << state.amount[0] << state.amount[1] << state.amount[2];
            // Finished must hold exactly when vessel 2 holds 4 units.
            EXPECT_EQ(block.Mg8_Finished, Amounts()[2] == 4);
            const State next = Save();
            // Finished states are not expanded, since clicks are refused after finishing, and
            // states already seen are skipped.
            if (block.Mg8_Finished || !seen.insert(next).second) continue;
            open.push_back(next);
        }
    }
    // Lower bounds showing the search went well beyond a handful of states.
    EXPECT_GT(seen.size(), 100u);
    EXPECT_GT(presses, 200);
}

TEST_F(Vessels_Test, TheSkipFillsEveryVesselToTheBrimAndFinishesWhenTheSmallOneIsFull)
{
    Press(MG8_FILL_0);
    // The skip disables every button and ends the running action.
    Mg8_Skip(block);
    for (const Cls_Mg8_Button& button : block.Mg8_Buttons) EXPECT_TRUE(button.Disabled);
    EXPECT_FALSE(block.Mg8_Busy);
    int updates = 0;
    // The cap of 1000 updates ends the loop if the fill never finishes.
    while (!Mg8_Finished_Test(block) && updates < 1000) {
        Mg8_Skip_Fill(block);
        updates++;
    }
    // 182 fill updates bring every vessel to its full height.
    EXPECT_EQ(updates, 182);
    for (const Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) EXPECT_EQ(vessel.Level, vessel.Height);
    Mg8_Float_Reward(block);
    EXPECT_EQ(block.Mg8_Reward_Y, 288.0f);
}

} // namespace
