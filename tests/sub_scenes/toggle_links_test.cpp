/*
 * Tests the toggle-links rules through pure functions on a preset block. A flip changes the
 * clicked toggle and its one-way links, and a second flip undoes it. A solution is therefore a set
 * of clicks in any order, and an exhaustive search pins down the only two such sets. Further tests
 * cover the start layout, the skip, the quarter turn with its sparks, and the cover fade.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sub_scenes/toggle_links.h"

namespace {

// A fresh block for each trial, so flips from one trial never carry into the next.
Cls_Toggle_Links Fresh_Block()
{
    Cls_Toggle_Links block;
    Mg27_Preset(block);
    return block;
}

std::vector<bool> States(const Cls_Toggle_Links& block)
{
    std::vector<bool> states;
    for (const Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) states.push_back(toggle.On);
    return states;
}

TEST(ToggleLinks, OnlyTwoClickSetsOfAll4096TurnEveryToggleOn)
{
    std::set<std::set<int>> solutions;
    // Bit i of the mask means toggle i is clicked once. Since a second click undoes the first,
    // these subsets reach every state that clicks can reach.
    for (int mask = 0; mask < 1 << MG27_TOGGLE_COUNT; mask++) {
        Cls_Toggle_Links block = Fresh_Block();
        std::set<int> clicked;
        for (int i = 0; i < MG27_TOGGLE_COUNT; i++) {
            if (mask & 1 << i) {
                Mg27_Flip(block, i);
                clicked.insert(i);
            }
        }
        if (Mg27_All_On(block)) solutions.insert(clicked);
    }
    const std::set<std::set<int>> expected = {{1, 2, 5, 7, 8, 11}, {0, 1, 4, 6, 7, 9, 10, 11}};
    EXPECT_EQ(solutions, expected);
}

TEST(ToggleLinks, ClickOrderDoesNotMatterAndASecondClickUndoes)
{
    Cls_Toggle_Links block = Fresh_Block();
    // The first solution clicked in reverse order.
    for (int i : {11, 8, 7, 5, 2, 1}) Mg27_Flip(block, i);
    EXPECT_TRUE(Mg27_All_On(block));

    Cls_Toggle_Links twice = Fresh_Block();
    const std::vector<bool> start = States(twice);
    Mg27_Flip(twice, 4);
    EXPECT_NE(States(twice), start);
    Mg27_Flip(twice, 4);
    EXPECT_EQ(States(twice), start);
}

TEST(ToggleLinks, LinksAreOneWay)
{
    struct Case
    {
        int clicked;
        std::set<int> flipped;
    };
    // The links are not symmetric: 6 also flips 11, but 11 flips only itself.
    const Case cases[] = {{11, {11}}, {6, {6, 11}}, {0, {0, 3, 8, 11}}, {3, {3, 8, 11}}, {10, {10, 0, 4, 6}}};
    for (const Case& c : cases) {
        Cls_Toggle_Links block = Fresh_Block();
        const std::vector<bool> before = States(block);
        Mg27_Flip(block, c.clicked);
        const std::vector<bool> after = States(block);
        std::set<int> flipped;
        for (int i = 0; i < MG27_TOGGLE_COUNT; i++) {
            if (before[i] != after[i]) flipped.insert(i);
        }
        EXPECT_EQ(flipped, c.flipped) << "toggle " << c.clicked;
    }
}

TEST(ToggleLinks, StartLayout)
{
    const Cls_Toggle_Links block = Fresh_Block();
    const Cls_Mg27_Toggle& first = block.Mg27_Toggles[0];
    EXPECT_TRUE(first.Hit_Rect.TestPoint(391, 172));
    EXPECT_FALSE(first.Hit_Rect.TestPoint(451, 202));
    EXPECT_EQ(block.Mg27_Toggles[1].Turn, MG27_TURN_OFF);
    EXPECT_EQ(first.Turn, 0.0f);
    EXPECT_FALSE(Mg27_All_On(block));
    EXPECT_TRUE(Mg27_Accepts_Clicks(block));
}

TEST(ToggleLinks, SkipTurnsEveryToggleOnAndOffTogglesFireTheirOnSparks)
{
    Cls_Toggle_Links block = Fresh_Block();
    const std::vector<bool> before = States(block);
    Mg27_Skip_Action(block);
    EXPECT_TRUE(Mg27_All_On(block));
    EXPECT_FALSE(Mg27_Accepts_Clicks(block));
    for (int i = 0; i < MG27_TOGGLE_COUNT; i++) {
        // One short step after the skip reports which toggles were off, through their on-sparks.
        const E_Mg27_Sparks sparks = Mg27_Turn_Step(block.Mg27_Toggles[i], 0.01f);
        EXPECT_EQ(sparks, before[i] ? MG27_SPARKS_NONE : MG27_SPARKS_ON) << "toggle " << i;
    }
}

TEST(ToggleLinks, PicturesTurnAQuarterIn16UpdatesAndFireOnlyAtTheStart)
{
    Cls_Mg27_Toggle toggle;
    toggle.On = false;
    toggle.Turn = 0;
    int updates = 0, fired = 0;
    // From 0 with On false, steps of 0.01 reach MG27_TURN_OFF in 16 updates, and the off-sparks
    // are reported just once.
    while (toggle.Turn < MG27_TURN_OFF) {
        if (Mg27_Turn_Step(toggle, 0.01f) == MG27_SPARKS_OFF) fired++;
        updates++;
    }
    EXPECT_EQ(updates, 16);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(toggle.Turn, MG27_TURN_OFF);

    toggle.On = true;
    EXPECT_EQ(Mg27_Turn_Step(toggle, 1.0f), MG27_SPARKS_ON); // a long frame ends on the stop
    EXPECT_EQ(toggle.Turn, 0.0f);
    EXPECT_EQ(Mg27_Turn_Step(toggle, 0.01f), MG27_SPARKS_NONE);
}

TEST(ToggleLinks, CoverFadesOutIn37Updates)
{
    uint32_t colour = 0xFF000000;
    int updates = 0;
    while (colour != 0) {
        colour = Mg27_Faded_Cover(colour);
        updates++;
    }
    EXPECT_EQ(updates, 37);
    // A low alpha ends at zero rather than leaving a faint remainder: 0x08 goes straight to 0,
    // while 0x09 still gives 0x02.
    EXPECT_EQ(Mg27_Faded_Cover(0x08000000), 0u);
    EXPECT_EQ(Mg27_Faded_Cover(0x09000000), 0x02000000u);
}

} // namespace
