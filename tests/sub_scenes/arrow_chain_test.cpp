/*
 * Tests the arrow-chain puzzle logic without an engine: Mg70_Preset fills the fixture's board,
 * Mg70_Simulate_Chain predicts the chain from a cell, and Mg70_Puzzle_Step advances the block by
 * one update from cursor, click and finale state, returning the hovered cell and an event. A chain
 * moves one cell per UPDATES_PER_LEG updates; a lost chain puts every drop back, a won one starts
 * the finale, and a skip runs the winning chain from (5, 5) once any chain under way has ended.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "sub_scenes/arrow_chain.h"

namespace {

// Every step uses this same 0.01 s frame.
const Motion_Frame FRAME = {0.01f, 100, true};
// 40 / 2.3 is about 17.4, so the drop arrives on update 18 and update 19 reports it.
const int UPDATES_PER_LEG = 19; // 40 px at 2.3 px per update, arrival seen the update after

struct Arrow_Chain_Test : ::testing::Test
{
    Cls_Arrow_Chain block;

    // Each test starts from the preset board.
    void SetUp() override { Mg70_Preset(block); }

    float Cell_X(int col) const { return MG70_BOARD_X + MG70_CELL_SIZE * col; }
    float Cell_Y(int row) const { return MG70_BOARD_Y + MG70_CELL_SIZE * row; }

    // By default the cursor is at (0, 0) with no click and no finale.
    Cls_Mg70_Step Step(float x = 0, float y = 0, bool clicked = false, bool finale_playing = false)
    {
        return Mg70_Puzzle_Step(block, x, y, clicked, finale_playing, FRAME);
    }

    // Runs updates with a click on (5, 5) in every one until the chain ends; counts the updates and
    // the cells reached.
    E_Mg70_Event Run_Chain(int& updates, int& cells_reached)
    {
        updates = cells_reached = 0;
        for (;;) {
            // Clicking (5, 5) on every update shows clicks are ignored while a chain runs.
            const Cls_Mg70_Step step = Step(Cell_X(5), Cell_Y(5), true);
            updates++;
            EXPECT_EQ(step.Hover_Row, -1) << "no hover while a chain runs";
            if (step.Event == MG70_NEXT_LEG) cells_reached++;
            if (step.Event != MG70_MOVED && step.Event != MG70_NEXT_LEG) return step.Event;
            // A bound on runaway chains; returning MG70_NOTHING fails the caller's check.
            if (updates > 5000) return MG70_NOTHING;
        }
    }

    int Present_Count() const
    {
        int count = 0;
        for (const auto& row : block.Mg70_Cells)
            for (const Cls_Mg70_Cell& cell : row) count += cell.Present;
        return count;
    }
};

TEST_F(Arrow_Chain_Test, OnlyThreeCellsStartAWinningChain)
{
    const Cls_Mg70_Board board = Mg70_Board_Of(block);
    std::set<std::pair<int, int>> winners;
    for (int row = 0; row < MG70_BOARD_SIDE; row++)
        for (int col = 0; col < MG70_BOARD_SIDE; col++) {
            const Cls_Mg70_Chain chain = Mg70_Simulate_Chain(board, row, col);
            if (chain.Won) winners.insert({row, col});
        }
    // Of the 64 cells only these three start a winning chain.
    EXPECT_EQ(winners, (std::set<std::pair<int, int>>{{3, 5}, {4, 5}, {5, 5}}));

    struct Case
    {
        int row, col, exit_row, exit_col;
    };
    for (const Case& c : {Case{3, 5, 6, 0}, Case{4, 5, 6, 0}, Case{5, 5, 6, 7}}) {
        const Cls_Mg70_Chain chain = Mg70_Simulate_Chain(board, c.row, c.col);
        EXPECT_EQ(chain.Exit_Row, c.exit_row) << c.row << "," << c.col;
        EXPECT_EQ(chain.Exit_Col, c.exit_col) << c.row << "," << c.col;
        EXPECT_EQ(chain.Specials_Taken, MG70_SPECIAL_COUNT);
    }
    // The chain from (5, 5), the one a skip runs, takes 76 legs.
    EXPECT_EQ(Mg70_Simulate_Chain(board, 5, 5).Legs, 76);
}

TEST_F(Arrow_Chain_Test, AnEdgeDropPointingOutLosesAfterOneLeg)
{
    // Cell (0, 4) points up, off the board.
    const Cls_Mg70_Chain chain = Mg70_Simulate_Chain(Mg70_Board_Of(block), 0, 4);
    EXPECT_FALSE(chain.Won);
    EXPECT_EQ(chain.Legs, 1);

    EXPECT_EQ(Step(Cell_X(4), Cell_Y(0), true).Event, MG70_CLICK_STARTED);
    EXPECT_TRUE(block.Mg70_Leaving);
    // Leaving upward, the target lies one 40 px cell above row 0.
    EXPECT_EQ(block.Mg70_Target_Y, int(Cell_Y(0)) - 40);
    EXPECT_FALSE(block.Mg70_Cells[0][4].Present);
    int updates = 0;
    E_Mg70_Event event;
    while ((event = Step().Event) == MG70_MOVED) updates++;
    EXPECT_EQ(event, MG70_LOST);
    // The click's own update counts as one of the leg's 19.
    EXPECT_EQ(updates + 1, UPDATES_PER_LEG);
    // All 64 drops are back.
    EXPECT_EQ(Present_Count(), 64);
    EXPECT_FALSE(block.Mg70_Moving);
    EXPECT_EQ(Step(Cell_X(4), Cell_Y(0), true).Event, MG70_CLICK_STARTED) << "the player may click again";
}

TEST_F(Arrow_Chain_Test, ALostChainRestoresEveryDrop)
{
    ASSERT_EQ(Step(Cell_X(0), Cell_Y(0), true).Event, MG70_CLICK_STARTED);
    int updates, cells;
    EXPECT_EQ(Run_Chain(updates, cells), MG70_LOST);
    EXPECT_EQ(updates, (Mg70_Simulate_Chain(Mg70_Board_Of(block), 0, 0).Legs) * UPDATES_PER_LEG);
    EXPECT_EQ(Present_Count(), 64);
    EXPECT_FALSE(block.Mg70_Finale_Playing);
}

TEST_F(Arrow_Chain_Test, HoverFindsTheCellUnderTheCursor)
{
    // Cell_X and Cell_Y give a cell's centre, so offsets from -20 up to just under +20 stay in
    // that cell, and +20 past column 7 falls off the right edge.
    const Cls_Mg70_Step step = Step(Cell_X(3) + 19, Cell_Y(6) - 20);
    EXPECT_EQ(step.Hover_Row, 6);
    EXPECT_EQ(step.Hover_Col, 3);
    EXPECT_EQ(step.Event, MG70_NOTHING);
    EXPECT_EQ(Step(Cell_X(7) + 20, Cell_Y(0)).Hover_Row, -1) << "right edge of the board";
    // A click off the board starts nothing.
    EXPECT_EQ(Step(Cell_X(7) + 20, Cell_Y(0), true).Event, MG70_NOTHING);
}

TEST_F(Arrow_Chain_Test, SkipRunsTheWinningChainThenTheFinale)
{
    // Sets the skip flag directly; the next step consumes it.
    block.Mg70_Skip = true;
    ASSERT_EQ(Step().Event, MG70_SKIP_STARTED);
    EXPECT_FALSE(block.Mg70_Skip);
    int updates, cells;
    ASSERT_EQ(Run_Chain(updates, cells), MG70_WON);
    // 75 arrivals plus the last leg off the board make 76 legs.
    EXPECT_EQ(cells, 75);
    EXPECT_EQ(updates, 76 * UPDATES_PER_LEG);
    EXPECT_TRUE(block.Mg70_Finale_Playing);
    EXPECT_EQ(block.Mg70_Token_Direction, 0) << "leaves to the right";

    // Clicks while the finale plays do nothing.
    EXPECT_EQ(Step(Cell_X(5), Cell_Y(5), true, true).Event, MG70_NOTHING);
    EXPECT_FALSE(block.Mg70_Moving);
    EXPECT_FALSE(block.Mg70_Finished);
    // The first step with the finale no longer playing reports MG70_FINISHED.
    EXPECT_EQ(Step(Cell_X(5), Cell_Y(5), true, false).Event, MG70_FINISHED);
    EXPECT_TRUE(block.Mg70_Finished);
    EXPECT_FALSE(block.Mg70_Finale_Playing);
    // Once finished, clicks do nothing.
    EXPECT_EQ(Step(Cell_X(5), Cell_Y(5), true).Event, MG70_NOTHING);
}

TEST_F(Arrow_Chain_Test, ASkipDuringALosingChainWaitsThenRunsTheWinningOne)
{
    ASSERT_EQ(Step(Cell_X(0), Cell_Y(7), true).Event, MG70_CLICK_STARTED);
    // The skip waits for the losing chain to end; only the next step starts the winning chain.
    block.Mg70_Skip = true;
    int updates, cells;
    EXPECT_EQ(Run_Chain(updates, cells), MG70_LOST);
    EXPECT_EQ(Step().Event, MG70_SKIP_STARTED);
    EXPECT_EQ(Run_Chain(updates, cells), MG70_WON);
}

} // namespace
