/*
 * Tests for the stones puzzle with tools, run on a block that Mg56_Preset resets before each test.
 * The layout and unlock tables are checked first: stone-to-row mapping around the half rows, the
 * unlock lists, reachability of every stone from the starting set, tool counts, non-overlapping
 * hit and atlas rectangles. The fixture's Frame runs one update in game order: the return flight
 * comes first and cancels the rest of the update while a tool flies home, then tool picking, the
 * stones and the drop test. Through it the tests check treating, dropping, tool exchange,
 * splitting big stones, a full clear by clicks, and the two-frame result sequence of the clear and
 * the skip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

#include "sub_scenes/stones.h"

namespace {

// Every update advances 0.01 s, so the flight speeds below turn into per-frame distances (240 px/s
// is 2.4 px a frame).
const float DT = 0.01f;
const Motion_Frame FRAME = {DT, 100, false};

// The unlock list of every stone, by stone number; stone 15's fourth entry is the big stone 0 beside it.
const std::vector<int> expected_unlocks[MG56_STONE_COUNT] = {
    {15, 27, 58, 64},
    {51, 78},
    {20, 45, 53},
    {11, 20, 34, 59, 60, 74, 76},
    {8, 42, 47, 49, 52, 77},
    {7, 15, 19},
    {13, 63, 73},
    {5, 19, 36},
    {34, 42, 52},
    {18},
    {26, 32, 50, 72},
    {3, 74, 76},
    {14, 18},
    {6, 19, 36},
    {12, 47, 49},
    {5, 27, 70, 0},
    {17, 62, 64},
    {16, 38, 57, 77},
    {9, 12, 25},
    {5, 7, 13, 36},
    {2, 3, 53, 59},
    {40, 51},
    {48, 55},
    {24, 43, 53, 54},
    {23, 54, 69},
    {18, 46},
    {10, 32, 33, 51, 68},
    {0, 15, 28, 70},
    {27, 29, 70},
    {28, 35, 58},
    {31, 33},
    {30, 43, 54},
    {26, 51, 72},
    {26, 30},
    {3, 8},
    {29, 64},
    {7, 13, 75},
    {41, 67},
    {17, 35, 77},
    {64},
    {21, 51, 68, 69},
    {37, 53, 59, 67},
    {4, 8, 61},
    {23, 31, 45},
    {48, 75},
    {2, 43},
    {25, 65},
    {4, 14, 56},
    {22, 44, 75},
    {4, 14, 61},
    {10},
    {1, 21, 26, 32, 40, 78},
    {4, 8, 76},
    {2, 20, 23, 41, 43, 45, 59},
    {23, 24, 31, 68},
    {22, 71, 75},
    {47},
    {17, 62, 77},
    {0, 29, 64},
    {3, 20, 41, 53, 60, 67},
    {59, 67, 74},
    {42, 49},
    {16, 57},
    {6, 66, 73, 75},
    {0, 16, 35, 39, 58},
    {46},
    {63, 73, 75},
    {37, 41, 59, 60},
    {26, 40, 54, 69},
    {24, 40, 68},
    {15, 27, 28},
    {55, 75},
    {10, 32, 50, 78},
    {6, 63, 66},
    {11, 60},
    {36, 44, 48, 63, 66, 71},
    {3, 11, 52},
    {4, 17, 38, 57},
    {1, 51, 72},
};

// Centre of a rectangle; clicks and hovers in these tests land there.
float Centre_X(const hgeRect& rect)
{
    return (rect.x1 + rect.x2) / 2;
}

float Centre_Y(const hgeRect& rect)
{
    return (rect.y1 + rect.y2) / 2;
}

// Overlap as reported by hgeRect::Intersect.
bool Overlap(const hgeRect& a, const hgeRect& b)
{
    return a.Intersect(&b);
}

// The stones reachable from the starting stones over the unlock lists.
std::vector<bool> Reachable(const std::vector<int> (&unlocks)[MG56_STONE_COUNT])
{
    // Breadth-first search over the unlock lists from the starting stones; a stone is marked when
    // queued, so each later stone is queued at most once.
    std::vector<bool> seen(MG56_STONE_COUNT, false);
    std::queue<int> queue;
    for (int s : Mg56_Start_Stones) {
        seen[s] = true;
        queue.push(s);
    }
    while (!queue.empty()) {
        const int s = queue.front();
        queue.pop();
        for (int next : unlocks[s]) {
            if (seen[next]) continue;
            seen[next] = true;
            queue.push(next);
        }
    }
    return seen;
}

struct Stones_Test : ::testing::Test
{
    Cls_Stones block;

    void SetUp() override { Mg56_Preset(block); }

    // One update of the puzzle in the game's order: the return flight, the tools, the stones, the drop.
    Cls_Mg56_Stone_Step Frame(float x = 0, float y = 0, bool clicked = false)
    {
        // While a dropped tool is flying, Return_Step reports an event other than
        // MG56_NOT_RETURNING and the update ends there, so clicks, hovers and drops are all
        // ignored and an empty step is returned.
        if (Mg56_Return_Step(block, FRAME).Event != MG56_NOT_RETURNING) return {};
        // Tool picking runs before the stones, so a click on a tool's home takes it before the
        // stones see the click.
        if (clicked) Mg56_Pick_Tool(block, x, y);
        const Cls_Mg56_Stone_Step step = Mg56_Stones_Step(block, x, y, clicked);
        // The drop test runs last, after the stones have had the click.
        Mg56_Drop_Test(block, x, y, clicked);
        return step;
    }

    void Take_Tool(int tool)
    {
        // Taking a tool is a click on its home position.
        Frame(block.Mg56_Tools[tool].Home_X, block.Mg56_Tools[tool].Home_Y, true);
        ASSERT_EQ(block.Mg56_Selected_Tool, tool);
    }

    Cls_Mg56_Stone_Step Click(const hgeRect& rect) { return Frame(Centre_X(rect), Centre_Y(rect), true); }

    // Flies a dropped tool home; returns the frames of the flight.
    int Fly_Home()
    {
        int frames = 0;
        // Capped at 10000 frames so a flight that never ends cannot hang the test.
        while (block.Mg56_Tool_Returning && frames < 10000) {
            Frame();
            frames++;
        }
        return frames;
    }
};

TEST_F(Stones_Test, LayoutRowsNumberTheStonesAroundTheHalves)
{
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        // Rows and stones map both ways, and no stone maps to a half's row.
        const int row = Mg56_Row_Of_Stone(s);
        EXPECT_EQ(Mg56_Stone_Of_Row(row), s);
        for (int half_row : n_sprite_rd) EXPECT_NE(row, half_row);
        EXPECT_EQ(Stones_Param[row].X, block.Mg56_Stones[s].X);
    }
    EXPECT_EQ(Mg56_Row_Of_Stone(23), 23);
    // Half rows sit between stone rows and shift the numbering: row 24 belongs to big stone 0's
    // half, so stone 24 uses row 25, and by stone 78 the offset has grown to four.
    EXPECT_EQ(Mg56_Row_Of_Stone(24), 25);
    EXPECT_EQ(Mg56_Row_Of_Stone(64), 66);
    EXPECT_EQ(Mg56_Row_Of_Stone(66), 69);
    EXPECT_EQ(Mg56_Row_Of_Stone(78), 82);
    EXPECT_EQ(Mg56_Stone_Of_Row(24), 0) << "a half's row names its big stone";
    for (int i = 0; i < MG56_BIG_STONE_COUNT; i++) {
        const Cls_Mg56_Stone_Param& half = Stones_Param[n_sprite_rd[i]];
        EXPECT_EQ(half.X, block.Mg56_Stones[n_sprite_lu[i]].X) << "a half lies on its stone";
        // Half rows carry no related stones of their own.
        EXPECT_EQ(Related_Stones[n_sprite_rd[i]].Count, 0);
    }
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        const Cls_Stone& stone = block.Mg56_Stones[s];
        EXPECT_EQ(std::vector<int>(stone.Unlock_List, stone.Unlock_List + stone.Unlock_Count), expected_unlocks[s])
            << "stone " << s;
    }
}

TEST_F(Stones_Test, EveryStoneIsReachableWithEitherReadingOfStoneFifteen)
{
    std::vector<int> unlocks[MG56_STONE_COUNT];
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        const Cls_Stone& stone = block.Mg56_Stones[s];
        unlocks[s].assign(stone.Unlock_List, stone.Unlock_List + stone.Unlock_Count);
    }
    for (bool seen : Reachable(unlocks)) EXPECT_TRUE(seen);
    // The back of stone 15's list is its fourth entry, the big stone 0; swapping it for 23 must
    // still leave every stone reachable.
    unlocks[15].back() = 23;
    for (bool seen : Reachable(unlocks)) EXPECT_TRUE(seen);
}

TEST_F(Stones_Test, ToolCountsAndStartingStones)
{
    int treats[MG56_TOOL_COUNT] = {}, splits[MG56_TOOL_COUNT] = {};
    for (const Cls_Stone& stone : block.Mg56_Stones) {
        // Counts treatment by each tool; big stones also count their split tool.
        treats[stone.Tool_Kind]++;
        if (stone.Big) {
            splits[stone.Split_Tool_Kind]++;
            // Big stones and both their halves are treated with tool 3; plain stones have no split
            // or half tool and no half hit rectangles.
            EXPECT_EQ(stone.Tool_Kind, 3);
            EXPECT_EQ(stone.Half_Tool_Kind, 3);
        } else {
            EXPECT_EQ(stone.Split_Tool_Kind, MG56_NO_TOOL);
            EXPECT_EQ(stone.Half_Tool_Kind, MG56_NO_TOOL);
            EXPECT_EQ(stone.Half_Hit_Count, 0);
        }
    }
    EXPECT_EQ(treats[3], 59);
    EXPECT_EQ(treats[0], 15);
    EXPECT_EQ(treats[2], 5);
    // Tool 1 treats no stone at all; it is only used to split two big stones.
    EXPECT_EQ(treats[1], 0);
    EXPECT_EQ(splits[1], 2);
    int unlocked = 0;
    for (const Cls_Stone& stone : block.Mg56_Stones) unlocked += stone.Unlocked;
    // Only the starting stones are unlocked at first.
    EXPECT_EQ(unlocked, MG56_START_STONE_COUNT);
}

TEST_F(Stones_Test, HitRectanglesOfDifferentRowsNeverOverlap)
{
    int counts[MG56_MAX_HIT_RECTS + 1] = {};
    for (int a = 0; a < MG56_LAYOUT_ROW_COUNT; a++) {
        const Cls_Mg56_Stone_Param& row = Stones_Param[a];
        ASSERT_GE(row.Hit_Count, 1);
        ASSERT_LE(row.Hit_Count, MG56_MAX_HIT_RECTS);
        counts[row.Hit_Count]++;
        for (int i = 0; i < row.Hit_Count; i++) {
            const hgeRect& rect = row.Hit_Rects[i];
            EXPECT_LT(rect.x1, rect.x2);
            EXPECT_LT(rect.y1, rect.y2);
            // Every hit edge lies within 61 pixels of its row's position.
            for (float edge : {rect.x1, rect.x2}) EXPECT_LE(std::fabs(edge - row.X), 61) << "row " << a;
            for (float edge : {rect.y1, rect.y2}) EXPECT_LE(std::fabs(edge - row.Y), 61) << "row " << a;
            for (int b = a + 1; b < MG56_LAYOUT_ROW_COUNT; b++) {
                for (int j = 0; j < Stones_Param[b].Hit_Count; j++)
                    EXPECT_FALSE(Overlap(rect, Stones_Param[b].Hit_Rects[j])) << "rows " << a << " and " << b;
            }
        }
    }
    // Number of rows with one, two and three hit rectangles; these pin the table's shape.
    EXPECT_EQ(counts[1], 14);
    EXPECT_EQ(counts[2], 39);
    EXPECT_EQ(counts[3], 31);
    // A plain stone can be clicked where it lies.
    for (const Cls_Stone& stone : block.Mg56_Stones) {
        if (stone.Big) continue;
        bool holds = false;
        for (int i = 0; i < stone.Hit_Count; i++) holds = holds || stone.Hit_Rects[i].TestPoint(stone.X, stone.Y);
        EXPECT_TRUE(holds) << stone.X << ", " << stone.Y;
    }
}

TEST_F(Stones_Test, WhatReactsToOneToolNeverOverlaps)
{
    for (int kind = 0; kind < MG56_TOOL_COUNT; kind++) {
        // Owners: layout rows by number, big-stone split zones as 100 plus their index, tool icons
        // as -1 minus the tool.
        std::vector<std::pair<int, hgeRect>> areas; // owner (row, or -1 - tool for icons) and area
        for (int row = 0; row < MG56_LAYOUT_ROW_COUNT; row++) {
            if (Stones_Param[row].Tool_Kind != kind) continue;
            for (int i = 0; i < Stones_Param[row].Hit_Count; i++)
                areas.push_back({row, Stones_Param[row].Hit_Rects[i]});
        }
        for (int i = 0; i < MG56_BIG_STONE_COUNT; i++) {
            if (big_stones_kind[i] == kind) areas.push_back({100 + i, big_stones_rects[i]});
        }
        for (int t = 0; t < MG56_TOOL_COUNT; t++) areas.push_back({-1 - t, block.Mg56_Tools[t].Icon_Rect});
        for (size_t a = 0; a < areas.size(); a++) {
            for (size_t b = a + 1; b < areas.size(); b++) {
                // Rectangles of the same owner may overlap; only different owners are compared.
                if (areas[a].first == areas[b].first) continue;
                EXPECT_FALSE(Overlap(areas[a].second, areas[b].second))
                    << "tool " << kind << ": " << areas[a].first << " and " << areas[b].first;
            }
        }
    }
}

TEST_F(Stones_Test, SourceRectanglesLieApartInTheAtlas)
{
    std::vector<hgeRect> sources;
    for (const Cls_Mg56_Stone_Param& row : Stones_Param) {
        // Stone sources must lie in the atlas region x 820 to 1610 and y 0 to 480, each 20 to 150
        // wide and 20 to 170 high.
        EXPECT_GE(row.Source_X, 820);
        EXPECT_LE(row.Source_X + row.Source_W, 1610);
        EXPECT_GE(row.Source_Y, 0);
        EXPECT_LE(row.Source_Y + row.Source_H, 480);
        EXPECT_GE(row.Source_W, 20);
        EXPECT_LE(row.Source_W, 150);
        EXPECT_GE(row.Source_H, 20);
        EXPECT_LE(row.Source_H, 170);
        sources.push_back({row.Source_X, row.Source_Y, row.Source_X + row.Source_W, row.Source_Y + row.Source_H});
    }
    for (const Cls_Mg56_Tool_Param& tool : Tools_Params) {
        // Tool icons and in-hand sprites join the same check, so no two cuts of the atlas overlap.
        sources.push_back({tool.Icon_X, tool.Icon_Y, tool.Icon_X + tool.Icon_W, tool.Icon_Y + tool.Icon_H});
        sources.push_back({tool.Hand_X, tool.Hand_Y, tool.Hand_X + tool.Hand_W, tool.Hand_Y + tool.Hand_H});
    }
    for (size_t a = 0; a < sources.size(); a++) {
        for (size_t b = a + 1; b < sources.size(); b++) EXPECT_FALSE(Overlap(sources[a], sources[b])) << a << ", " << b;
    }
}

TEST_F(Stones_Test, StartingStonesAnswerOnlyTheirOwnTool)
{
    for (int s : Mg56_Start_Stones) {
        for (int tool = 0; tool < MG56_TOOL_COUNT; tool++) {
            // Each stone-and-tool pair starts from a fresh preset, so an earlier drop or clear
            // does not affect the next pair.
            Mg56_Preset(block);
            Take_Tool(tool);
            const Cls_Stone& stone = block.Mg56_Stones[s];
            const Cls_Mg56_Stone_Step step = Click(stone.Hit_Rects[0]);
            const bool fits = stone.Tool_Kind == tool;
            // The fitting tool clears the stone and stays in hand; any other tool does nothing to
            // the stone and is dropped into its flight home.
            EXPECT_EQ(step.Action, fits ? MG56_CLEARED : MG56_NO_ACTION) << "stone " << s << " tool " << tool;
            EXPECT_EQ(stone.Treated, fits);
            EXPECT_EQ(block.Mg56_Selected_Tool, fits ? tool : -1) << "a wrong tool is dropped";
            EXPECT_EQ(block.Mg56_Tool_Returning, !fits);
        }
    }
    EXPECT_EQ(block.Mg56_Stones[17].Tool_Kind, 0);
    EXPECT_EQ(block.Mg56_Stones[76].Tool_Kind, 2);
}

TEST_F(Stones_Test, ALockedStoneDropsTheToolWhichFliesHomeSpinning)
{
    Take_Tool(3);
    const Cls_Stone& locked = block.Mg56_Stones[1];
    ASSERT_FALSE(locked.Unlocked);
    // A hover over a locked stone reports no stone.
    EXPECT_EQ(Frame(Centre_X(locked.Hit_Rects[0]), Centre_Y(locked.Hit_Rects[0])).Hover_Stone, -1);
    Click(locked.Hit_Rects[0]);
    EXPECT_FALSE(locked.Treated);
    ASSERT_TRUE(block.Mg56_Tool_Returning);
    EXPECT_EQ(block.Mg56_Returning_Tool, 3);
    EXPECT_EQ(block.Mg56_Selected_Tool, -1);
    // The flight ends at (710, 615).
    EXPECT_EQ(block.Mg56_Flight_Target_X, 710);
    EXPECT_EQ(block.Mg56_Flight_Target_Y, 615);

    // While it flies nothing else reacts: a click on a tool takes nothing.
    Frame(block.Mg56_Tools[0].Home_X, block.Mg56_Tools[0].Home_Y, true);
    EXPECT_EQ(block.Mg56_Selected_Tool, -1);
    // The refused click's frame plus nine more make ten frames of flight: 10 x 0.01 s x 340 = 34
    // degrees turned down from 360.
    for (int i = 0; i < 9; i++) Frame();
    EXPECT_NEAR(block.Mg56_Spin_Angle, 360 - 34, 0.01) << "340 degrees per second";

    const float dx = 710 - Centre_X(locked.Hit_Rects[0]), dy = 615 - Centre_Y(locked.Hit_Rects[0]);
    // Adds the ten frames already flown to those counted by Fly_Home.
    const int frames = Fly_Home() + 10;
    // Flight time is the longer axis distance at 2.4 px a frame, within two frames.
    EXPECT_NEAR(frames, std::max(std::fabs(dx), std::fabs(dy)) / 2.4f, 2) << "240 px/s on the longer axis";
    EXPECT_EQ(block.Mg56_Flight_X, 710);
    EXPECT_EQ(block.Mg56_Flight_Y, 615);
    EXPECT_EQ(block.Mg56_Returning_Tool, -1);
    Take_Tool(0);
}

TEST_F(Stones_Test, AClickOnAnEmptyPlaceDropsAndAToolIsExchangedWithoutADrop)
{
    Take_Tool(1);
    // Taking another tool exchanges the held one with no drop.
    Take_Tool(2);
    EXPECT_FALSE(block.Mg56_Tool_Returning);
    Take_Tool(2); // its own empty home takes it again
    EXPECT_FALSE(block.Mg56_Tool_Returning);
    // A click on an empty place drops the held tool, which starts flying home.
    Frame(900, 100, true);
    EXPECT_TRUE(block.Mg56_Tool_Returning);
    EXPECT_EQ(block.Mg56_Returning_Tool, 2);
}

TEST_F(Stones_Test, ABigStoneSplitsFirstAndUnlocksWhenItsSecondHalfIsCleared)
{
    Cls_Stone& stone = block.Mg56_Stones[0];
    stone.Unlocked = true;
    Take_Tool(3);
    // Before the split, a click on the stone with tool 3 does nothing and drops the tool, so it
    // must fly home first.
    EXPECT_EQ(Click(stone.Hit_Rects[0]).Action, MG56_NO_ACTION) << "not split yet";
    Fly_Home();
    Take_Tool(1);
    // Tool 1 is not stone 0's split tool, so this click drops too.
    EXPECT_EQ(Click(stone.Split_Zone).Action, MG56_NO_ACTION) << "stone 0 splits with tool 2";
    Fly_Home();
    Take_Tool(2);
    const Cls_Mg56_Stone_Step split = Click(stone.Split_Zone);
    EXPECT_EQ(split.Action, MG56_SPLIT);
    EXPECT_EQ(split.Stone, 0);
    EXPECT_TRUE(stone.Split);
    // Splitting unlocks nothing; the unlock list of stone 0 waits for both halves.
    for (int s : {15, 27, 58, 64}) EXPECT_FALSE(block.Mg56_Stones[s].Unlocked) << "a split unlocks nothing";

    Take_Tool(3);
    // Hovering the half's second hit rectangle reports the stone with the half flag set.
    const Cls_Mg56_Stone_Step hover = Frame(Centre_X(stone.Half_Hit_Rects[1]), Centre_Y(stone.Half_Hit_Rects[1]));
    EXPECT_EQ(hover.Hover_Stone, 0);
    EXPECT_TRUE(hover.Hover_Half);
    EXPECT_EQ(Click(stone.Half_Hit_Rects[1]).Action, MG56_HALF_CLEARED);
    EXPECT_TRUE(stone.Half_Treated);
    EXPECT_FALSE(Mg56_Stone_Cleared(stone));
    for (int s : {15, 27, 58, 64}) EXPECT_FALSE(block.Mg56_Stones[s].Unlocked);
    // The stone's third hit rectangle clears the other half; only then is the stone cleared and
    // its whole unlock list opened.
    EXPECT_EQ(Click(stone.Hit_Rects[2]).Action, MG56_HALF_CLEARED);
    EXPECT_TRUE(Mg56_Stone_Cleared(stone));
    for (int s : {15, 27, 58, 64}) EXPECT_TRUE(block.Mg56_Stones[s].Unlocked);
    // The tool stays in hand after clearing.
    EXPECT_EQ(block.Mg56_Selected_Tool, 3);
}

TEST_F(Stones_Test, EveryStoneCanBeClearedByClicksAndTheResultFollows)
{
    int rounds = 0;
    bool acted = true;
    // Each round acts on the lowest-numbered unlocked stone still to be cleared, choosing its next
    // action: split a big stone that is not split yet, treat an untreated stone, else clear the
    // half. The round cap stops the loop if no progress is made.
    while (acted && rounds++ < 1000) {
        acted = false;
        for (int s = 0; s < MG56_STONE_COUNT && !acted; s++) {
            const Cls_Stone& stone = block.Mg56_Stones[s];
            if (!stone.Unlocked || Mg56_Stone_Cleared(stone)) continue;
            int tool;
            hgeRect area;
            if (stone.Big && !stone.Split) {
                tool = stone.Split_Tool_Kind;
                area = stone.Split_Zone;
            } else if (!stone.Treated) {
                tool = stone.Tool_Kind;
                area = stone.Hit_Rects[0];
            } else {
                tool = stone.Half_Tool_Kind;
                area = stone.Half_Hit_Rects[0];
            }
            // The tool is only taken when not already held, so consecutive stones with the same
            // tool need no pick-up.
            if (block.Mg56_Selected_Tool != tool) Take_Tool(tool);
            const Cls_Mg56_Stone_Step step = Click(area);
            // Every scripted click must act on the chosen stone and keep the tool, or the walk
            // fails at once.
            ASSERT_EQ(step.Stone, s);
            ASSERT_NE(step.Action, MG56_NO_ACTION);
            ASSERT_FALSE(block.Mg56_Tool_Returning) << "stone " << s;
            acted = true;
        }
    }
    for (const Cls_Stone& stone : block.Mg56_Stones) ASSERT_TRUE(Mg56_Stone_Cleared(stone));
    // The last click keeps the tool in hand; the next frame empties it.
    EXPECT_NE(block.Mg56_Selected_Tool, -1);
    // The first result test after the last clear reports JUST_CLEARED and empties the hand; the
    // next one reports SOLVED.
    EXPECT_EQ(Mg56_Result_Test(block), MG56_JUST_CLEARED);
    EXPECT_EQ(block.Mg56_Selected_Tool, -1);
    EXPECT_EQ(Mg56_Result_Test(block), MG56_SOLVED);
}

TEST_F(Stones_Test, TheSkipClearsEveryStoneSilentlyAndSolvesTwoFramesLater)
{
    Take_Tool(0);
    block.Mg56_Skip = true;
    // The skip frame.
    ASSERT_EQ(Mg56_Result_Test(block), MG56_PLAYING);
    // The skip step consumes the flag, clears every stone and empties the hand.
    ASSERT_TRUE(Mg56_Skip_Step(block));
    EXPECT_FALSE(block.Mg56_Skip);
    EXPECT_EQ(block.Mg56_Selected_Tool, -1);
    int unlocked = 0;
    for (const Cls_Stone& stone : block.Mg56_Stones) {
        EXPECT_TRUE(Mg56_Stone_Cleared(stone));
        unlocked += stone.Unlocked;
    }
    // Stones cleared by the skip unlock nothing, so only the starting stones are unlocked.
    EXPECT_EQ(unlocked, MG56_START_STONE_COUNT) << "no unlocking";
    EXPECT_EQ(Mg56_Result_Test(block), MG56_JUST_CLEARED); // a frame later
    EXPECT_EQ(Mg56_Result_Test(block), MG56_SOLVED);       // two frames later
    // With the flag consumed, a further skip step reports nothing.
    EXPECT_FALSE(Mg56_Skip_Step(block));
}

} // namespace
