/*
 * Tests the lever-pairing block. A click turns a lever on and makes it the waiting one. A click on
 * that lever's partner joins the two, which then stay on and stop taking clicks. Each case starts
 * from Mg60_Preset, clicks levers at their own positions and reads the outcome from the On and
 * Enabled flags and Mg60_Selected.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sub_scenes/lever_pairs.h"

namespace {

struct Lever_Pairs_Test : ::testing::Test
{
    Cls_Lever_Pairs block;

    void SetUp() override { Mg60_Preset(block); }

    // Clicks the lever's own position and returns what Mg60_Click reports: the index of the lever
    // that took the click, or -1 when none did.
    int Click(int lever)
    {
        return Mg60_Click(block, float(block.Mg60_Levers[lever].Pos_X), float(block.Mg60_Levers[lever].Pos_Y));
    }

    std::set<int> On_Levers() const
    {
        std::set<int> on;
        for (int i = 0; i < MG60_LEVER_COUNT; i++)
            if (block.Mg60_Levers[i].On) on.insert(i);
        return on;
    }

    // A lever whose Enabled flag is cleared has been paired, so this set holds the pairs made so
    // far.
    std::set<int> Paired_Levers() const
    {
        std::set<int> paired;
        for (int i = 0; i < MG60_LEVER_COUNT; i++)
            if (!block.Mg60_Levers[i].Enabled) paired.insert(i);
        return paired;
    }
};

TEST_F(Lever_Pairs_Test, PartnersAreMutualAndJoinTheTwoColumns)
{
    for (int i = 0; i < MG60_LEVER_COUNT; i++) {
        const int partner = Lever_Params[i].Partner;
        EXPECT_EQ(Lever_Params[partner].Partner, i);
        // A lever and its partner always lie on different sides of MG60_COLUMN_SIZE, so every pair
        // joins one lever of each column.
        EXPECT_NE(i < MG60_COLUMN_SIZE, partner < MG60_COLUMN_SIZE) << i;
    }
    // Lever 0's hit area is 20 px wide and 40 px tall.
    const hgeRect& r = block.Mg60_Levers[0].Hit_Rect;
    EXPECT_EQ(r.x1, 159.0f);
    EXPECT_EQ(r.y1, 230.0f);
    EXPECT_EQ(r.x2, 179.0f);
    EXPECT_EQ(r.y2, 270.0f);
}

TEST_F(Lever_Pairs_Test, ClickSequences)
{
    struct Case
    {
        std::vector<int> clicks;
        std::vector<int> taken; // each click's result
        std::set<int> on;
        int waiting;
        std::set<int> paired;
    };
    // Mg60_Selected is -1 when no lever waits. In {0, 8}, lever 8 is not lever 0's partner, so 0
    // goes off and 8 waits. In {0, 0}, lever 0 stays on and waiting. In {0, 12, 1, 12}, the last
    // click hits paired lever 12, returns -1 and leaves lever 1 waiting.
    const Case cases[] = {
        {{0}, {0}, {0}, 0, {}},
        {{0, 12}, {0, 12}, {0, 12}, -1, {0, 12}},
        {{12, 0}, {12, 0}, {0, 12}, -1, {0, 12}},
        {{0, 8}, {0, 8}, {8}, 8, {}},
        {{0, 0}, {0, 0}, {0}, 0, {}},
        {{0, 12, 0}, {0, 12, -1}, {0, 12}, -1, {0, 12}},
        {{0, 12, 1, 12}, {0, 12, 1, -1}, {0, 1, 12}, 1, {0, 12}},
        {{0, 8, 7}, {0, 8, 7}, {7, 8}, -1, {7, 8}},
        {{0, 12, 1, 2, 9}, {0, 12, 1, 2, 9}, {0, 2, 9, 12}, -1, {0, 2, 9, 12}},
    };
    for (const Case& c : cases) {
        Mg60_Preset(block);
        for (size_t i = 0; i < c.clicks.size(); i++) EXPECT_EQ(Click(c.clicks[i]), c.taken[i]);
        EXPECT_EQ(On_Levers(), c.on) << "clicks from " << c.clicks[0] << ", " << c.clicks.size() << " clicks";
        EXPECT_EQ(block.Mg60_Selected, c.waiting);
        EXPECT_EQ(Paired_Levers(), c.paired);
    }
}

TEST_F(Lever_Pairs_Test, ASecondClickInTheSameColumnNeverPairs)
{
    for (int a = 0; a < MG60_LEVER_COUNT; a++)
        for (int b = 0; b < MG60_LEVER_COUNT; b++) {
            // Pairs that straddle the columns are skipped. The case a equal to b is kept, so
            // clicking one lever twice is covered too.
            if ((a < MG60_COLUMN_SIZE) != (b < MG60_COLUMN_SIZE)) continue;
            Mg60_Preset(block);
            Click(a);
            Click(b);
            EXPECT_TRUE(Paired_Levers().empty()) << a << ", " << b;
            EXPECT_EQ(On_Levers(), std::set<int>{b});
        }
}

TEST_F(Lever_Pairs_Test, APairedLeverTakesNoClickAndNoTint)
{
    Click(3);
    Click(15);
    const Cls_Mg60_Lever& lever = block.Mg60_Levers[15];
    EXPECT_FALSE(Mg60_Lever_Under(lever, float(lever.Pos_X), float(lever.Pos_Y)));
    // At y 353, lever 2's hit area holds x 167 but not x 177, so its right edge lies outside.
    EXPECT_TRUE(Mg60_Lever_Under(block.Mg60_Levers[2], 167, 353));
    EXPECT_FALSE(Mg60_Lever_Under(block.Mg60_Levers[2], 177, 353)) << "the right edge is outside";
    // A point away from every lever is taken by none.
    EXPECT_EQ(Mg60_Click(block, 10, 10), -1);
}

TEST_F(Lever_Pairs_Test, AllPairsMadeOrTheSkipTurnEveryLeverOn)
{
    for (int i = 0; i < MG60_COLUMN_SIZE; i++) {
        EXPECT_FALSE(Mg60_All_On(block));
        Click(i);
        Click(Lever_Params[i].Partner);
    }
    EXPECT_TRUE(Mg60_All_On(block));
    EXPECT_EQ(Paired_Levers().size(), size_t(MG60_LEVER_COUNT));

    // With one lever waiting, Mg60_Skip_All_On turns every lever on and clears the skip flag.
    Mg60_Preset(block);
    Click(5);
    block.Mg60_Skip = true;
    Mg60_Skip_All_On(block);
    EXPECT_TRUE(Mg60_All_On(block));
    EXPECT_FALSE(block.Mg60_Skip);
}

} // namespace
