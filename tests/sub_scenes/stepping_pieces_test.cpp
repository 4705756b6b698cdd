/*
 * Tests for the stepping-pieces puzzle, each run on a freshly preset block. The fixture turns the
 * puzzle into clicks: it finds a point to click that no other piece lies under, selects a piece,
 * clicks the end cell of one of its moves, and then updates without clicks until the glide stops.
 * Through these helpers the tests check a scripted solution, the skip layout, which move ends are
 * allowed, blocking while a piece moves, which of two overlapping pieces a click takes, timing at
 * arrival and fade-in, and the delay before the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "sub_scenes/stepping_pieces.h"

namespace {

// Default frame for every fixture update unless a test passes its own.
const Motion_Frame FRAME = {0.01f, 100, true};

using Cell = std::pair<int, int>;

struct Stepping_Pieces_Test : ::testing::Test
{
    // Puzzle state shared by every helper; SetUp presets it before each test, so tests start from
    // the same layout.
    Cls_Stepping_Pieces block;

    void SetUp() override { Mg1_Preset(block); }

    // One puzzle update with the frame already faded in, the `true` that the fade-in test passes
    // as false.
    Cls_Mg1_Step Update(float x, float y, bool click, const Motion_Frame& frame = FRAME)
    {
        return Mg1_Puzzle_Step(block, x, y, click, true, frame);
    }

    // A point of the rectangle that no resting piece other than `except` lies under.
    bool Free_Point(const hgeRect& rect, int except, float& x, float& y) const
    {
        // Scans the rectangle in one-pixel steps, row by row from the top-left corner, and returns
        // the first free point found.
        for (float py = rect.y1; py < rect.y2; py += 1) {
            for (float px = rect.x1; px < rect.x2; px += 1) {
                bool covered = false;
                // A point counts as covered if any piece other than `except` has a hit rectangle
                // containing it; -1 excludes no piece.
                for (int i = 0; i < MG1_PIECE_COUNT; i++)
                    if (i != except && block.Mg1_Pieces[i].Hit_Rect.TestPoint(px, py)) covered = true;
                if (covered) continue;
                x = px;
                y = py;
                return true;
            }
        }
        // Every sampled point is covered; callers assert on this result, so the test stops there.
        return false;
    }

    void Select(int piece)
    {
        float x, y;
        // The piece's own rectangle does not count as covering, but parts of it under a
        // neighbouring piece are avoided, so the click cannot select that neighbour instead.
        ASSERT_TRUE(Free_Point(block.Mg1_Pieces[piece].Hit_Rect, piece, x, y));
        const Cls_Mg1_Step step = Update(x, y, true);
        EXPECT_TRUE(step.Lit[piece]);
        ASSERT_TRUE(block.Mg1_Piece_Selected);
        ASSERT_EQ(block.Mg1_Selected_Piece, piece);
    }

    int Move_To(int piece, int row, int column) const
    {
        const Cls_Mg1_Piece& p = block.Mg1_Pieces[piece];
        // Linear search over the move slots; returns the first move whose end is the cell, or -1
        // when none reaches it.
        for (int move = 0; move < p.Move_Count; move++) {
            int r, c;
            Mg1_Move_End(p, move, r, c);
            if (r == row && c == column) return move;
        }
        return -1;
    }

    // Updates without clicks until no piece moves; returns the arrivals.
    int Settle(const Motion_Frame& frame = FRAME)
    {
        int arrivals = 0;
        // Capped at 1000 updates so a piece that never stops fails the arrival checks instead of
        // hanging the test.
        for (int n = 0; n < 1000; n++) {
            bool moving = false;
            for (const Cls_Mg1_Piece& piece : block.Mg1_Pieces) moving = moving || piece.Moving;
            if (!moving) break;
            // Cursor at (0, 0) with no click; the arrivals of each update are summed.
            arrivals += Update(0, 0, false, frame).Arrivals;
        }
        return arrivals;
    }

    // Selects the piece, clicks the end cell and lets it arrive.
    void Step(int piece, int row, int column)
    {
        Select(piece);
        const int move = Move_To(piece, row, column);
        ASSERT_GE(move, 0) << "piece " << piece << " cannot reach " << row << "," << column;
        float x, y;
        // With -1 the point lies under no piece at all, so the click is read as a move choice and
        // not as selecting a piece.
        ASSERT_TRUE(Free_Point(block.Mg1_Pieces[piece].Move_Rects[move], -1, x, y));
        Update(x, y, true);
        ASSERT_TRUE(block.Mg1_Pieces[piece].Moving) << "piece " << piece << " to " << row << "," << column;
        // Exactly one arrival: only the chosen piece glides.
        EXPECT_EQ(Settle(), 1);
        EXPECT_EQ(block.Mg1_Pieces[piece].Row, row);
        EXPECT_EQ(block.Mg1_Pieces[piece].Column, column);
    }

    std::set<Cell> Covered_By(int piece) const
    {
        std::set<Cell> cells;
        const Cls_Mg1_Piece& p = block.Mg1_Pieces[piece];
        for (int move = 0; move < p.Move_Count; move++) {
            int r, c;
            Mg1_Move_End(p, move, r, c);
            // A target counts for the piece when it equals the end of one of its moves; the set
            // removes duplicates.
            for (const int* target : Mg1_Target_Cells)
                if (target[0] == r && target[1] == c) cells.insert({r, c});
        }
        return cells;
    }
};

TEST_F(Stepping_Pieces_Test, TheTwentyThreeStepScriptCoversAllNineTargetsOnlyAtItsEnd)
{
    struct Scripted
    {
        int piece, row, column;
    };
    // Entries are piece, destination row, destination column, applied in order through Step.
    const Scripted script[] = {
        {1, 2, 5}, {1, 3, 4}, {1, 2, 3}, {3, 4, 6}, {3, 3, 6}, {3, 2, 6}, {3, 1, 6}, {3, 1, 5},
        {3, 0, 5}, {3, 0, 4}, {3, 0, 3}, {3, 0, 2}, {3, 1, 3}, {3, 1, 2}, {2, 4, 6}, {2, 4, 5},
        {2, 4, 4}, {2, 4, 3}, {2, 4, 2}, {2, 5, 1}, {0, 2, 6}, {4, 6, 6}, {4, 6, 5},
    };
    for (const Scripted& s : script) {
        EXPECT_FALSE(block.Mg1_Won);
        Step(s.piece, s.row, s.column);
        // The moved piece stays selected with its new moves offered.
        EXPECT_TRUE(block.Mg1_Pieces[s.piece].Selected);
    }
    // Still false after the last arrival: the win is only recorded by the update that follows.
    EXPECT_FALSE(block.Mg1_Won); // the win test runs in the next update
    EXPECT_TRUE(Update(0, 0, false).Won);
    EXPECT_TRUE(block.Mg1_Won);
    for (const Cls_Mg1_Target& target : block.Mg1_Targets) EXPECT_TRUE(target.Covered);
    // A second update reports no win, so Won is returned by one update only.
    EXPECT_FALSE(Update(0, 0, false).Won); // latched once
}

TEST_F(Stepping_Pieces_Test, TheSkipLayoutCoversEveryTargetAndPieceZeroNone)
{
    Mg1_Skip(block);
    // The skip sends every piece gliding, so settling counts one arrival for each piece.
    EXPECT_EQ(Settle(), MG1_PIECE_COUNT);
    const std::set<Cell> expected[MG1_PIECE_COUNT] = {
        {}, {{3, 2}, {1, 4}}, {{4, 0}, {5, 2}, {6, 1}, {6, 2}}, {{1, 1}, {2, 1}}, {{6, 4}},
    };
    std::set<Cell> all;
    for (int i = 0; i < MG1_PIECE_COUNT; i++) {
        const Cls_Mg1_Piece& piece = block.Mg1_Pieces[i];
        EXPECT_EQ(piece.Row, Mg1_Piece_Params[i].Skip_Row);
        EXPECT_EQ(piece.Column, Mg1_Piece_Params[i].Skip_Column);
        EXPECT_EQ(Covered_By(i), expected[i]) << "piece " << i;
        all.insert(expected[i].begin(), expected[i].end());
    }
    // Covered_By holds only target cells, so a union as large as the target count means every
    // target is covered at least once.
    EXPECT_EQ(all.size(), size_t(MG1_TARGET_COUNT));
    EXPECT_TRUE(Update(0, 0, false).Won);
    EXPECT_TRUE(block.Mg1_Move_Running); // no piece can be selected after the skip
    float x, y;
    // Clicks the stand point of (2, 6); with the move still running after the skip, nothing
    // becomes selected.
    Mg1_Stand_Point(block, 2, 6, x, y);
    Update(x, y, true);
    EXPECT_FALSE(block.Mg1_Piece_Selected);
}

TEST_F(Stepping_Pieces_Test, OffBoardAndOccupiedEndsAreNeitherHoveredNorChosen)
{
    // Move 2 of piece 0 leads off the board; move 0 stays on the board and is free.
    Select(0); // at (2, 7): (0, 1) leads off the board
    const Cls_Mg1_Piece& piece = block.Mg1_Pieces[0];
    EXPECT_FALSE(Mg1_Move_On_Board(piece, 2));
    EXPECT_TRUE(Mg1_Move_On_Board(piece, 0));
    EXPECT_TRUE(Mg1_Move_Free(block, piece, 0));
    // Piece 2 at (4, 7) can step onto (3, 6), where piece 1 stands.
    Select(2);
    const Cls_Mg1_Piece& piece_2 = block.Mg1_Pieces[2];
    const int onto_piece = Move_To(2, 3, 6);
    ASSERT_GE(onto_piece, 0);
    EXPECT_FALSE(Mg1_Move_Free(block, piece_2, onto_piece));
    const hgeRect& rect = piece_2.Move_Rects[onto_piece];
    // A click in the middle of a move onto an occupied cell neither hovers it nor starts a glide.
    Update((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2, true);
    EXPECT_EQ(block.Mg1_Hovered_Move, -1);
    EXPECT_FALSE(piece_2.Moving);
    // Piece 4 at (6, 7) reaches (7, 6) but not (6, 8).
    EXPECT_FALSE(Mg1_Move_On_Board(block.Mg1_Pieces[4], 1));
    EXPECT_TRUE(Mg1_Move_On_Board(block.Mg1_Pieces[4], 3));
}

TEST_F(Stepping_Pieces_Test, AMovingPieceCoversNothingAndBlocksSelection)
{
    Step(4, 6, 6);
    Step(4, 6, 5); // covers (6, 4) from here
    Mg1_Update_Coverage(block);
    // Target 8 is covered from (6, 5) after the coverage is recomputed.
    EXPECT_TRUE(block.Mg1_Targets[8].Covered);
    Select(4);
    float x, y;
    // Move 1 from (6, 5) leads back to (6, 6).
    ASSERT_TRUE(Free_Point(block.Mg1_Pieces[4].Move_Rects[1], -1, x, y)); // back to (6, 6)
    Update(x, y, true);
    ASSERT_TRUE(block.Mg1_Pieces[4].Moving);
    // The source cell is freed as soon as the glide starts, while the destination is only taken on
    // arrival, so during the glide neither cell is occupied.
    EXPECT_FALSE(block.Mg1_Cells[6][5].Occupied); // left at once
    EXPECT_FALSE(block.Mg1_Cells[6][6].Occupied); // taken on arrival
    Update(0, 0, false);
    // One update later the gliding piece no longer covers target 8.
    EXPECT_FALSE(block.Mg1_Targets[8].Covered);
    // A click on another piece while one moves does nothing.
    const Cls_Mg1_Step step = Update(block.Mg1_Pieces[0].X, block.Mg1_Pieces[0].Y, true);
    EXPECT_FALSE(step.Lit[0]);
    EXPECT_FALSE(block.Mg1_Pieces[0].Selected);
    Settle();
    EXPECT_TRUE(block.Mg1_Cells[6][6].Occupied);
}

TEST_F(Stepping_Pieces_Test, AClickWhereTwoPiecesOverlapTakesTheOneDrawnInFront)
{
    struct Case
    {
        int back, front;
        Cell front_cell; // where the front piece is put first
    };
    // Piece 2 stands in front of piece 1 from the start; piece 0 put on (4, 6) stands in front of piece 1
    // though it comes first.
    const Case cases[] = {{1, 2, {4, 7}}, {1, 0, {4, 6}}};
    for (const Case& c : cases) {
        // Each case starts from the preset so the first case's selection does not carry over.
        Mg1_Preset(block);
        Cls_Mg1_Piece& front = block.Mg1_Pieces[c.front];
        // The front piece is moved by hand, clearing the old cell and marking the new one so
        // occupancy matches the position.
        block.Mg1_Cells[front.Row][front.Column].Occupied = false;
        front.Row = c.front_cell.first;
        front.Column = c.front_cell.second;
        block.Mg1_Cells[front.Row][front.Column].Occupied = true;
        // An update without a click recomputes the positions and hit rectangles from the new row
        // and column.
        Update(0, 0, false);
        const Cls_Mg1_Piece& back = block.Mg1_Pieces[c.back];
        // The front piece is the one with the greater Y, whatever its index.
        ASSERT_TRUE(front.Y > back.Y);
        // Intersection of the two hit rectangles; the click goes to its centre.
        hgeRect overlap(std::max(front.Hit_Rect.x1, back.Hit_Rect.x1), std::max(front.Hit_Rect.y1, back.Hit_Rect.y1),
                        std::min(front.Hit_Rect.x2, back.Hit_Rect.x2), std::min(front.Hit_Rect.y2, back.Hit_Rect.y2));
        ASSERT_TRUE(overlap.x1 < overlap.x2 && overlap.y1 < overlap.y2) << "piece " << c.front;
        const Cls_Mg1_Step step = Update((overlap.x1 + overlap.x2) / 2, (overlap.y1 + overlap.y2) / 2, true);
        EXPECT_TRUE(step.Lit[c.front]) << "piece " << c.front;
        EXPECT_FALSE(step.Lit[c.back]) << "piece " << c.front;
        EXPECT_EQ(block.Mg1_Selected_Piece, c.front);
        EXPECT_TRUE(front.Selected);
        EXPECT_FALSE(back.Selected);
    }
}

TEST_F(Stepping_Pieces_Test, AClickInTheFrameAStepArrivesStartsNoFurtherStep)
{
    Select(0);
    float x, y;
    ASSERT_TRUE(Free_Point(block.Mg1_Pieces[0].Move_Rects[0], -1, x, y)); // to (2, 6)
    Update(x, y, true);
    ASSERT_TRUE(block.Mg1_Pieces[0].Moving);
    // The player clicks on an empty corner in every frame of the glide, the arrival's included.
    int arrivals = 0;
    // Clicks an empty corner every frame until the arrival, with at most 100 frames.
    for (int n = 0; n < 100 && arrivals == 0; n++) arrivals += Update(0, 0, true).Arrivals;
    ASSERT_EQ(arrivals, 1);
    const Cls_Mg1_Piece& piece = block.Mg1_Pieces[0];
    EXPECT_FALSE(piece.Moving);
    EXPECT_EQ(piece.Row, 2);
    EXPECT_EQ(piece.Column, 6);
    // The piece stays selected on its new cell, and the click in the arrival frame neither hovers
    // nor starts a move.
    EXPECT_TRUE(piece.Selected);
    EXPECT_FALSE(block.Mg1_Move_Running);
    EXPECT_EQ(block.Mg1_Hovered_Move, -1);
}

TEST_F(Stepping_Pieces_Test, APieceIsNotSelectedBeforeTheFrameHasFadedIn)
{
    const Cls_Mg1_Piece& piece = block.Mg1_Pieces[0];
    // The fade-in flag is false, so even a click on the piece's own position selects nothing.
    const Cls_Mg1_Step step = Mg1_Puzzle_Step(block, piece.X, piece.Y, true, false, FRAME);
    EXPECT_FALSE(step.Lit[0]);
    EXPECT_FALSE(block.Mg1_Piece_Selected);
}

TEST_F(Stepping_Pieces_Test, AStepArrivesOnItsCellAfterOneLongFrame)
{
    // Each case makes the glide end within one long frame; the piece must then stand exactly on
    // the stand point of its cell.
    const Motion_Frame long_frames[] = {{0.1f, 100, true}, {0.1f, 10, true}, {0.1f, 120, false}};
    for (const Motion_Frame& long_frame : long_frames) {
        Mg1_Preset(block);
        Select(0);
        float x, y;
        ASSERT_TRUE(Free_Point(block.Mg1_Pieces[0].Move_Rects[0], -1, x, y)); // to (2, 6)
        Update(x, y, true);
        Update(0, 0, false, long_frame);
        EXPECT_EQ(Settle(), 1);
        float stand_x, stand_y;
        Mg1_Stand_Point(block, 2, 6, stand_x, stand_y);
        EXPECT_EQ(block.Mg1_Pieces[0].Column, 6);
        EXPECT_EQ(block.Mg1_Pieces[0].X, stand_x);
        EXPECT_EQ(block.Mg1_Pieces[0].Y, stand_y);
    }
}

TEST_F(Stepping_Pieces_Test, TheResultStateBeginsOneSecondAfterTheWin)
{
    // Without a win, even a two-second step never reports the result.
    EXPECT_FALSE(Mg1_Win_Delay_Step(block, 2.0f)); // nothing before the win
    block.Mg1_Won = true;
    int updates = 0;
    while (!Mg1_Win_Delay_Step(block, 0.01f)) updates++;
    EXPECT_GE(updates, 99);
    EXPECT_LE(updates, 101);
}

} // namespace
