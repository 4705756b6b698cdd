/*
 * Tests the untangle-lines puzzle by driving its free functions on one preset block. Two clicks on
 * nail positions select a first and a second nail and start a swap glide, and Mg61_End_Swap lands
 * that glide and clears the selection. Mg61_Crossing_Test sets every line's Crossing flag and
 * reports whether any line crosses, so the fixture reads those flags only after calling it. Nails
 * are moved by writing X and Y directly, which lets tests try every arrangement over the home
 * places or build exact geometry. The result phases, the skip and the line colours are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "sub_scenes/untangle_lines.h"

namespace {

// Each test gets a fresh block from Mg61_Preset, so moves made in one test never carry into
// another.
struct Untangle_Lines_Test : ::testing::Test
{
    Cls_Untangle_Lines block;

    void SetUp() override { Mg61_Preset(block); }

    // Clicks at the nail's current position, so it still finds the nail after swaps have moved it;
    // returns the index of the nail hit, or -1 on a miss.
    int Click(int nail) { return Mg61_Click(block, block.Mg61_Nails[nail].X, block.Mg61_Nails[nail].Y); }

    // A complete swap: both clicks must be heard and must start the glide, and the glide is then
    // ended at once instead of being stepped, which leaves the two nails on each other's old
    // places.
    void Swap(int a, int b)
    {
        ASSERT_EQ(Click(a), a);
        ASSERT_EQ(Click(b), b);
        ASSERT_TRUE(block.Mg61_Swapping);
        Mg61_End_Swap(block);
    }

    // Only the position is written; hit rects and glide fields keep their old values, and
    // Mg61_Crossing_Test reads the position.
    void Place(int nail, float x, float y)
    {
        block.Mg61_Nails[nail].X = x;
        block.Mg61_Nails[nail].Y = y;
    }

    // The flags come from the last Mg61_Crossing_Test call and stay stale until it is called
    // again.
    std::set<int> Crossing_Lines() const
    {
        std::set<int> crossing;
        for (int l = 0; l < MG61_LINE_COUNT; l++)
            if (block.Mg61_Lines[l].Crossing) crossing.insert(l);
        return crossing;
    }

    // Every nail stands on one of the eight places, each place holding one nail.
    void Expect_Nails_On_Places() const
    {
        // Sets compare exactly, so a nail even slightly off its place, or two nails on one place,
        // makes taken differ from places.
        std::set<std::pair<float, float>> places, taken;
        for (const Cls_Mg61_Nail_Param& param : Nail_Params) places.insert({param.Home.x, param.Home.y});
        for (const Cls_Mg61_Nail& nail : block.Mg61_Nails) taken.insert({nail.X, nail.Y});
        EXPECT_EQ(taken, places);
    }
};

TEST_F(Untangle_Lines_Test, AtTheStartOnlyLinesZeroFiveAndZeroSevenAreClear)
{
    // The preset layout is tangled, and this call must come before Crossing_Lines reads the flags.
    EXPECT_TRUE(Mg61_Crossing_Test(block));
    std::set<int> expected;
    for (int l = 0; l < MG61_LINE_COUNT; l++) expected.insert(l);
    expected.erase(3); // (0, 5)
    expected.erase(4); // (0, 7)
    EXPECT_EQ(Crossing_Lines(), expected);
    // Nail 1 starts away from its home: it sits at (646, 505) while its Home_X is 360.
    EXPECT_EQ(block.Mg61_Nails[1].X, 646.0f);
    EXPECT_EQ(block.Mg61_Nails[1].Y, 505.0f);
    EXPECT_EQ(block.Mg61_Nails[1].Home_X, 360);
}

TEST_F(Untangle_Lines_Test, SixtyFourOfAllArrangementsHaveNoCrossing)
{
    // Every assignment of the eight nails to the eight home places, 8! = 40320 in all, produced by
    // next_permutation starting from sorted order.
    int order[MG61_NAIL_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7};
    int untangled = 0, total = 0;
    bool home_untangled = false;
    do {
        for (int i = 0; i < MG61_NAIL_COUNT; i++) Place(i, Nail_Params[order[i]].Home.x, Nail_Params[order[i]].Home.y);
        const bool clear = !Mg61_Crossing_Test(block);
        untangled += clear;
        // Sorted order puts each nail on its own home, and that arrangement must be among the
        // untangled ones.
        if (std::is_sorted(order, order + MG61_NAIL_COUNT)) home_untangled = clear;
        total++;
    } while (std::next_permutation(order, order + MG61_NAIL_COUNT));
    EXPECT_EQ(total, 40320);
    EXPECT_EQ(untangled, 64);
    EXPECT_TRUE(home_untangled);
}

TEST_F(Untangle_Lines_Test, ThreeSwapsUntangleIt)
{
    ASSERT_EQ(Click(2), 2);
    ASSERT_EQ(Click(5), 5);
    // Each gliding nail records where it came from and where it goes.
    const Cls_Mg61_Nail& first = block.Mg61_Nails[2];
    EXPECT_EQ(first.From_X, 346);
    EXPECT_EQ(first.From_Y, 515);
    EXPECT_EQ(first.To_X, 646);
    EXPECT_EQ(first.To_Y, 275);
    EXPECT_TRUE(first.X_Moves && first.X_Increases && first.Y_Moves && first.Y_Decreases);
    // The glide from (346, 515) to (646, 275) covers 300 px across and 240 px up, so x, the longer
    // axis, steps at ratio 1 and y at 240 / 300 = 0.8.
    EXPECT_EQ(first.Ratio_X, 1.0f);
    EXPECT_FLOAT_EQ(first.Ratio_Y, 240.0f / 300.0f);
    EXPECT_EQ(block.Mg61_Nails[5].To_X, 346);
    // Ending the swap lands both nails and sets both selection slots back to -1.
    Mg61_End_Swap(block);
    EXPECT_FALSE(block.Mg61_Swapping);
    EXPECT_EQ(block.Mg61_First, -1);
    EXPECT_EQ(block.Mg61_Second, -1);
    EXPECT_TRUE(block.Mg61_Nails[2].Hit_Rect.TestPoint(646, 275)) << "the hit boxes follow the nails";
    EXPECT_TRUE(block.Mg61_Nails[5].Hit_Rect.TestPoint(346, 515));
    Expect_Nails_On_Places();
    EXPECT_TRUE(Mg61_Crossing_Test(block));
    // Two more swaps, nails 1 and 7 and then nails 6 and 7, finish the solution; only after the
    // third does no line cross.
    Swap(1, 7);
    Expect_Nails_On_Places();
    EXPECT_TRUE(Mg61_Crossing_Test(block));
    Swap(6, 7);
    Expect_Nails_On_Places();
    EXPECT_FALSE(Mg61_Crossing_Test(block));
    EXPECT_TRUE(Crossing_Lines().empty());
}

TEST_F(Untangle_Lines_Test, ClicksThatStartNoGlide)
{
    // A click on empty screen at (10, 10) hits no nail.
    EXPECT_EQ(Mg61_Click(block, 10, 10), -1);
    ASSERT_EQ(Click(3), 3);
    EXPECT_EQ(Click(3), 3) << "clicking the selected nail again is heard but changes nothing";
    EXPECT_EQ(block.Mg61_First, 3);
    EXPECT_EQ(block.Mg61_Second, -1);
    EXPECT_FALSE(block.Mg61_Swapping);
    // The second, different nail starts the glide, and clicks are refused from then until
    // Mg61_End_Swap.
    ASSERT_EQ(Click(4), 4);
    EXPECT_EQ(Click(0), -1) << "ignored while the nails glide";
    EXPECT_EQ(block.Mg61_First, 3);
    EXPECT_EQ(block.Mg61_Second, 4);
    Mg61_End_Swap(block);
    // Starting the result sequence leaves the selection cleared and refuses further clicks.
    Mg61_Start_Result(block);
    EXPECT_EQ(Click(0), -1) << "ignored during the result sequence";
    EXPECT_EQ(block.Mg61_First, -1);
}

TEST_F(Untangle_Lines_Test, OnlyAStrictCrossingCounts)
{
    // Lines 0 and 1 join nails 0-1 and 2-3; the other ten lines all join nails 4 and 5, far away.
    block.Mg61_Lines[0] = {0, 1, false};
    block.Mg61_Lines[1] = {2, 3, false};
    for (int l = 2; l < MG61_LINE_COUNT; l++) block.Mg61_Lines[l] = {4, 5, false};
    Place(4, 900, 900);
    Place(5, 910, 900);
    struct Case
    {
        const char* name;
        float x0, y0, x1, y1, x2, y2, x3, y3;
        bool crossing;
    };
    // Only the first case, where each line passes through the other's interior, counts; touching
    // at an end point, collinear overlap and parallel lines all read as clear.
    const Case cases[] = {
        {"crossing", 300, 300, 400, 400, 300, 400, 400, 300, true},
        {"end touching the other line", 300, 300, 400, 400, 350, 350, 400, 300, false},
        {"one straight line, overlapping", 300, 300, 400, 300, 350, 300, 450, 300, false},
        {"parallel", 300, 300, 400, 300, 300, 310, 400, 310, false},
        {"apart", 300, 300, 400, 400, 500, 300, 600, 400, false},
    };
    for (const Case& c : cases) {
        Place(0, c.x0, c.y0);
        Place(1, c.x1, c.y1);
        Place(2, c.x2, c.y2);
        Place(3, c.x3, c.y3);
        EXPECT_EQ(Mg61_Crossing_Test(block), c.crossing) << c.name;
        // A crossing flags both lines of the pair, not just one of them.
        EXPECT_EQ(block.Mg61_Lines[0].Crossing, c.crossing) << c.name;
        EXPECT_EQ(block.Mg61_Lines[1].Crossing, c.crossing) << c.name;
    }
    // Two lines sharing a nail never count, even lying over each other.
    block.Mg61_Lines[1] = {0, 2, false};
    Place(0, 300, 300);
    Place(1, 400, 300);
    Place(2, 350, 300);
    EXPECT_FALSE(Mg61_Crossing_Test(block));
}

TEST_F(Untangle_Lines_Test, ResultPhasesCountOneHundredThenTwoHundredUpdates)
{
    Mg61_Start_Result(block);
    // Phase 1 stays on through exactly 100 counts; the 101st count turns it off and starts phase 2
    // at zero frames.
    for (int update = 1; update <= 100; update++) {
        Mg61_Count_Result_Phase(block);
        ASSERT_TRUE(block.Mg61_Phase_1) << update;
    }
    EXPECT_EQ(block.Mg61_Phase_1_Frames, 100);
    Mg61_Count_Result_Phase(block);
    EXPECT_FALSE(block.Mg61_Phase_1);
    ASSERT_TRUE(block.Mg61_Phase_2);
    EXPECT_EQ(block.Mg61_Phase_2_Frames, 0);
    for (int update = 1; update <= 200; update++) {
        Mg61_Count_Result_Phase(block);
        ASSERT_TRUE(block.Mg61_Phase_2) << update;
    }
    // After 200 counts in phase 2 the puzzle is still unfinished; the next count ends phase 2 and
    // sets Mg61_Finished.
    EXPECT_FALSE(block.Mg61_Finished);
    Mg61_Count_Result_Phase(block);
    EXPECT_FALSE(block.Mg61_Phase_2);
    EXPECT_TRUE(block.Mg61_Finished);
}

TEST_F(Untangle_Lines_Test, SkipPutsTheNailsHomeAndLeavesTheHitBoxes)
{
    // The flag is set by hand so the test can show that Mg61_Skip_Home clears it.
    block.Mg61_Skip = true;
    Mg61_Skip_Home(block);
    EXPECT_FALSE(block.Mg61_Skip);
    for (int i = 0; i < MG61_NAIL_COUNT; i++) {
        EXPECT_EQ(block.Mg61_Nails[i].X, Nail_Params[i].Home.x);
        EXPECT_EQ(block.Mg61_Nails[i].Y, Nail_Params[i].Home.y);
    }
    // Hit boxes stay where the preset put them, so nail 1's box still covers its starting point
    // (646, 505) rather than its home.
    EXPECT_TRUE(block.Mg61_Nails[1].Hit_Rect.TestPoint(646, 505));
    EXPECT_FALSE(Mg61_Crossing_Test(block));
}

TEST_F(Untangle_Lines_Test, LineColours)
{
    Cls_Mg61_Line line;
    line.Crossing = true;
    // The top byte of the result comes from the alpha passed in, while the low three bytes depend
    // only on Crossing.
    EXPECT_EQ(Mg61_Line_Colour(line, 0xFF000000), 0xFFFB5770u);
    line.Crossing = false;
    EXPECT_EQ(Mg61_Line_Colour(line, 0x7E000000), 0x7EDFFF00u);
}

} // namespace
