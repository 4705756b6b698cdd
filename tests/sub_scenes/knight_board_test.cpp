/*
 * Unit tests for the knight's-jump board block, driven through Mg75_Puzzle_Step with a 0.01 s
 * update. Offered turns Mg75_Accessible_Places into cells in their stored order. Jump_To clicks a
 * marker and steps until MG75_LANDED, and Intermediate queries the bend cell that
 * Mg75_Intermediate_Cell picks for a jump. The tests cover the offered places and their marker hit
 * areas, the bend cells, and rows 0 to 2 opening once the figure lands on (4, 0). They also cover
 * the documented path to the goal, the panel and reward slide, and a skip asked for in mid-jump.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "sub_scenes/knight_board.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};
using Cell = std::pair<int, int>;

Cls_Knight_Board Fresh_Block()
{
    Cls_Knight_Board block;
    Mg75_Preset(block);
    return block;
}

// Keeps the stored order, so a comparison with a vector also checks the order of the places.
std::vector<Cell> Offered(const Cls_Knight_Board& block)
{
    std::vector<Cell> cells;
    for (int i = 0; i < block.Mg75_Accessible_Count; i++)
        cells.emplace_back(block.Mg75_Accessible_Places[i][0], block.Mg75_Accessible_Places[i][1]);
    return cells;
}

// A click on the offered cell's marker point, then updates until the figure lands.
void Jump_To(Cls_Knight_Board& block, Cell cell)
{
    const Cls_Knight_Cell& target = block.Mg75_Board[cell.first][cell.second];
    ASSERT_EQ(Mg75_Puzzle_Step(block, target.Marker_X, target.Marker_Y, true, FRAME), MG75_JUMP_STARTED)
        << cell.first << "," << cell.second;
    int updates = 0;
    // The same marker click is sent on every update; clicks during a jump are ignored, so this
    // still ends in MG75_LANDED.
    while (Mg75_Puzzle_Step(block, target.Marker_X, target.Marker_Y, true, FRAME) != MG75_LANDED && updates < 1000)
        updates++;
    ASSERT_LT(updates, 1000);
    EXPECT_EQ(Cell(block.Mg75_Current_Row, block.Mg75_Current_Column), cell);
    // The landing snaps the figure exactly to the cell's standing point.
    EXPECT_EQ(block.Mg75_Figure_X, target.Standing_X);
    EXPECT_EQ(block.Mg75_Figure_Y, target.Standing_Y);
}

void Intermediate(const Cls_Knight_Board& block, Cell from, Cell to, Cell expected)
{
    Cell via;
    // The bend cell comes back through the two output references.
    Mg75_Intermediate_Cell(block, from.first, from.second, to.first, to.second, via.first, via.second);
    EXPECT_EQ(via, expected) << from.first << "," << from.second << " to " << to.first << "," << to.second;
}

TEST(KnightBoard, TheStartOffersTwoPlacesAndNothingAboveRow3BeforeTheTrigger)
{
    Cls_Knight_Board block = Fresh_Block();
    EXPECT_EQ(Offered(block), std::vector<Cell>({{4, 2}, {5, 1}}));
    EXPECT_EQ(block.Mg75_Board[4][2].Marker_X, 377.0f);
    EXPECT_EQ(block.Mg75_Board[4][2].Marker_Y, 379.0f);
    EXPECT_EQ(block.Mg75_Board[5][1].Marker_X, 286.0f);
    EXPECT_EQ(block.Mg75_Board[5][1].Marker_Y, 379.0f);
    // Mg75_Place_Under returns the index into the offered list, or -1 when no marker area is hit.
    EXPECT_EQ(Mg75_Place_Under(block, 377, 379), 0);
    // The area of (5, 1) reaches 35 px left of its marker: x 251 hits and x 250 misses.
    EXPECT_EQ(Mg75_Place_Under(block, 286 - 35, 379), 1); // the wide rectangle's left edge
    EXPECT_EQ(Mg75_Place_Under(block, 286 - 36, 379), -1);
    // From every cell of rows 3 to 6 but the trigger, no place of rows 0 to 2 is offered.
    for (int row = 3; row < MG75_ROWS; row++) {
        for (int column = 0; column < MG75_COLUMNS; column++) {
            // Sets the figure's cell directly and rebuilds the offered places, with no jump
            // involved.
            block.Mg75_Current_Row = row;
            block.Mg75_Current_Column = column;
            Mg75_Rebuild_Accessible(block);
            for (const Cell& cell : Offered(block)) EXPECT_GE(cell.first, 3) << row << "," << column;
        }
    }
}

TEST(KnightBoard, TheIntermediateCellAvoidsGapsAndTheTrigger)
{
    Cls_Knight_Board block = Fresh_Block();
    // The expected cell is the corner of one of the jump's two L-shaped paths: from (6, 3) to (4,
    // 2) the corners are (6, 2) and (4, 3), and (4, 3) is expected.
    Intermediate(block, {6, 0}, {4, 1}, {6, 1}); // not via (5, 0) and (4, 0)
    Intermediate(block, {6, 3}, {4, 2}, {4, 3});
    Intermediate(block, {4, 1}, {3, 3}, {4, 3});
    Intermediate(block, {4, 2}, {3, 0}, {3, 2}); // (4, 0) is the trigger
    Intermediate(block, {3, 3}, {1, 2}, {3, 2}); // (2, 3) is no cell
    Intermediate(block, {5, 3}, {4, 1}, {5, 1});
}

TEST(KnightBoard, BetweenRows1And3OnlyJumpsOverTheLinkCellAreOffered)
{
    Cls_Knight_Board block = Fresh_Block();
    block.Mg75_Skip_Request = true;
    // A skip request with one update opens rows 0 to 2, so jumps across them can be offered.
    Mg75_Puzzle_Step(block, 0, 0, false, FRAME); // unlocks the board
    const struct
    {
        Cell from;
        std::set<Cell> offered;
    } cases[] = {
        {{3, 0}, {{2, 2}, {4, 2}, {5, 1}}}, {{3, 2}, {{1, 1}, {1, 3 /* no cell */}, {4, 0}, {5, 3}, {5, 1}}},
        {{3, 3}, {{1, 2}, {4, 1}, {5, 2}}}, {{1, 1}, {{3, 2}, {2, 3 /* no cell */}, {0, 3}}},
        {{1, 0}, {{0, 2}, {2, 2}}},
    };
    for (const auto& c : cases) {
        block.Mg75_Current_Row = c.from.first;
        block.Mg75_Current_Column = c.from.second;
        Mg75_Rebuild_Accessible(block);
        std::set<Cell> expected;
        for (const Cell& cell : c.offered)
            if (block.Mg75_Board[cell.first][cell.second].Walkable) expected.insert(cell);
        const std::vector<Cell> offered = Offered(block);
        // Compared as sets, so only which places are offered counts, not their order.
        EXPECT_EQ(std::set<Cell>(offered.begin(), offered.end()), expected) << c.from.first << "," << c.from.second;
    }
}

TEST(KnightBoard, TheJumpsReachTheGoalThenThePanelAndRewardSlide)
{
    Cls_Knight_Board block = Fresh_Block();
    const Cell jumps[] = {{4, 2}, {6, 1}, {4, 0}, {3, 2}, {5, 3}, {4, 1}, {2, 2}, {0, 1}};
    bool unlocked = false;
    for (const Cell& cell : jumps) {
        // Cell (2, 2) turns Walkable only after the landing on (4, 0).
        EXPECT_EQ(block.Mg75_Board[2][2].Walkable, unlocked); // the link tile is drawn from the trigger on
        if (!unlocked) {
            for (const Cell& offered : Offered(block)) EXPECT_GE(offered.first, 3);
        }
        Jump_To(block, cell);
        unlocked = unlocked || cell == Cell(4, 0);
    }
    for (int row = 0; row < 2; row++) {
        for (int column = 0; column < 3; column++) EXPECT_TRUE(block.Mg75_Board[row][column].Walkable);
    }
    // Once the goal is reached, no place is offered.
    EXPECT_EQ(block.Mg75_Accessible_Count, 0);
    EXPECT_TRUE(block.Mg75_Sliding);
    // The count starts at 1 so that it includes the call that reports MG75_BOARD_DONE; 100 px at
    // 1.7 px per update gives about 59.
    int updates = 1;
    while (Mg75_Puzzle_Step(block, 0, 0, false, FRAME) != MG75_BOARD_DONE && updates < 1000) updates++;
    EXPECT_NEAR(updates, 60, 1); // 100 px at 170 px/s
    EXPECT_TRUE(block.Mg75_Board_Done);
    EXPECT_EQ(block.Mg75_Panel_X, 674.0f);
    EXPECT_EQ(block.Mg75_Panel_Y, 521.0f);
    EXPECT_EQ(block.Mg75_Reward_X, 706.0f);
    EXPECT_EQ(block.Mg75_Reward_Y, 532.0f);
    // A click at (0, 0), outside the reward box checked below, reports nothing.
    EXPECT_EQ(Mg75_Puzzle_Step(block, 0, 0, true, FRAME), MG75_NONE);
    const hgeRect& box = block.Mg75_Reward_Box;
    EXPECT_EQ(box.x1, 613.0f);
    EXPECT_EQ(box.y1, 436.0f);
    EXPECT_EQ(box.x2, 802.0f);
    EXPECT_EQ(box.y2, 627.0f);
}

TEST(KnightBoard, ClicksWaitDuringAJumpAndASkipAskedForThenRunsWhenItLands)
{
    Cls_Knight_Board block = Fresh_Block();
    const Cls_Knight_Cell& first = block.Mg75_Board[4][2];
    ASSERT_EQ(Mg75_Puzzle_Step(block, first.Marker_X, first.Marker_Y, true, FRAME), MG75_JUMP_STARTED);
    EXPECT_EQ(block.Mg75_Intermediate_Row, 4);
    EXPECT_EQ(block.Mg75_Intermediate_Column, 3);
    const Cls_Knight_Cell& other = block.Mg75_Board[5][1];
    // A second marker click during the jump is ignored, and the target stays row 4.
    EXPECT_EQ(Mg75_Puzzle_Step(block, other.Marker_X, other.Marker_Y, true, FRAME), MG75_NONE);
    EXPECT_EQ(block.Mg75_Target_Row, 4);
    EXPECT_EQ(block.Mg75_Accessible_Count, 2); // the old markers stay until the landing
    block.Mg75_Skip_Request = true;
    E_Mg75_Event event = MG75_NONE;
    while (event != MG75_LANDED) event = Mg75_Puzzle_Step(block, 0, 0, false, FRAME);
    // The request survives the landing; the next update uses it up and reports MG75_SKIPPED.
    EXPECT_TRUE(block.Mg75_Skip_Request);
    EXPECT_EQ(Mg75_Puzzle_Step(block, 0, 0, false, FRAME), MG75_SKIPPED);
    EXPECT_FALSE(block.Mg75_Skip_Request);
    // The skip places the figure on the goal at (509, 209) without a jump.
    EXPECT_EQ(block.Mg75_Figure_X, 509.0f);
    EXPECT_EQ(block.Mg75_Figure_Y, 209.0f);
    EXPECT_EQ(block.Mg75_Accessible_Count, 0);
    EXPECT_TRUE(block.Mg75_Board[2][2].Walkable);
    EXPECT_TRUE(block.Mg75_Sliding);
    // A skip asked for while the panel slides has no effect.
    block.Mg75_Skip_Request = true;
    // The slide still runs to MG75_BOARD_DONE, and the later update reports MG75_NONE instead of
    // MG75_SKIPPED.
    while (Mg75_Puzzle_Step(block, 0, 0, false, FRAME) != MG75_BOARD_DONE) {
    }
    EXPECT_EQ(Mg75_Puzzle_Step(block, 0, 0, false, FRAME), MG75_NONE);
}

} // namespace
