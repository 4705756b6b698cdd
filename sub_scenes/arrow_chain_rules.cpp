/*
 * Runs the rules of the arrow-chain board, apart from its drawing. Mg70_Preset lays out the drops
 * of Drops_Params over a grid of hit squares; a click or the skip calls Mg70_Start_Chain, and each
 * later Mg70_Puzzle_Step moves the travelling drop through Step_Chain. On each cell, Enter_Cell
 * takes the drop found there and adopts its direction, and Begin_Leg aims at the next cell or one
 * cell off the board. Leaving the board wins when no special drop is left and otherwise puts every
 * drop back. Mg70_Board_Of and Mg70_Simulate_Chain replay a chain on a copy, without motion.
 */
#include <cmath>

#include "sub_scenes/arrow_chain.h"

namespace {

// Degrees counter-clockwise from the right; Direction_Step knows only these four values, with rows
// growing downward.
const int R = 0, U = 90, L = 180, D = 270;
const int O = MG70_ORDINARY_KIND;
const float TOKEN_SPEED = 230; // px/s
const float REWARD_X = 765, REWARD_Y = 586;

} // namespace

// The special drops lie at (1, 2), (2, 5), (3, 2) and (3, 4).
const Cls_Mg70_Drop_Param Drops_Params[MG70_BOARD_SIDE][MG70_BOARD_SIDE] = {
    {{D, O}, {R, O}, {D, O}, {L, O}, {U, O}, {U, O}, {U, O}, {D, O}},
    {{U, O}, {L, O}, {L, 1}, {U, O}, {L, O}, {R, O}, {R, O}, {L, O}},
    {{D, O}, {D, O}, {R, O}, {L, O}, {D, O}, {R, 2}, {D, O}, {R, O}},
    {{D, O}, {R, O}, {D, 0}, {U, O}, {D, 3}, {U, O}, {L, O}, {L, O}},
    {{D, O}, {R, O}, {L, O}, {U, O}, {L, O}, {U, O}, {R, O}, {U, O}},
    {{R, O}, {U, O}, {R, O}, {L, O}, {L, O}, {L, O}, {U, O}, {U, O}},
    {{L, O}, {R, O}, {R, O}, {U, O}, {R, O}, {L, O}, {L, O}, {L, O}},
    {{R, O}, {R, O}, {D, O}, {D, O}, {R, O}, {L, O}, {L, O}, {R, O}},
};

namespace {

bool Is_Special(int kind)
{
    return kind != MG70_ORDINARY_KIND;
}

// The way a direction leads across the board, in cells.
void Direction_Step(int direction, int& row_step, int& col_step)
{
    row_step = direction == U ? -1 : direction == D ? 1 : 0;
    col_step = direction == R ? 1 : direction == L ? -1 : 0;
}

bool Specials_Left(const Cls_Arrow_Chain& block)
{
    for (const auto& row : block.Mg70_Cells)
        for (const Cls_Mg70_Cell& cell : row)
            if (cell.Present && Is_Special(cell.Kind)) return true;
    return false;
}

// A chain changes only Present, so this returns the board to its starting layout.
void Restore_Board(Cls_Arrow_Chain& block)
{
    for (auto& row : block.Mg70_Cells)
        for (Cls_Mg70_Cell& cell : row) cell.Present = true;
}

// The leg from the cell reached last in the travelling drop's direction: to the next cell, or one cell
// off the board.
void Begin_Leg(Cls_Arrow_Chain& block)
{
    int next_row, next_col;
    if (Mg70_Neighbour(block.Mg70_Row, block.Mg70_Col, block.Mg70_Token_Direction, next_row, next_col)) {
        block.Mg70_Next_Row = next_row;
        block.Mg70_Next_Col = next_col;
        const hgeVector& target = block.Mg70_Cells[next_row][next_col].Position;
        block.Mg70_Target_X = int(lrintf(target.x));
        block.Mg70_Target_Y = int(lrintf(target.y));
    } else {
        // With no cell ahead, Leaving makes Step_Chain end the chain on arrival; the target is one
        // cell size past the last cell, so direction L (180) gives the start x minus one cell
        // width.
        block.Mg70_Leaving = true;
        int row_step, col_step;
        Direction_Step(block.Mg70_Token_Direction, row_step, col_step);
        block.Mg70_Target_X = block.Mg70_Start_X + col_step * int(block.Mg70_Cell_Size.x);
        block.Mg70_Target_Y = block.Mg70_Start_Y + row_step * int(block.Mg70_Cell_Size.y);
    }
    Cls_Mg70_Move_Flags& f = block.Mg70_Move_Flags;
    // Direction flags and axis ratios are worked out once per leg and read by Step_To_Target on
    // every frame of it.
    Move_Directions(block.Mg70_Start_X, block.Mg70_Start_Y, block.Mg70_Target_X, block.Mg70_Target_Y, f.X_Moves,
                    f.X_Increases, f.Y_Moves, f.Y_Decreases);
    Axis_Ratios_Int(block.Mg70_Start_X, block.Mg70_Target_X, block.Mg70_Start_Y, block.Mg70_Target_Y,
                    block.Mg70_Ratio_X, block.Mg70_Ratio_Y);
}

// The travelling drop stands on the cell (row, column): a drop still there is taken along and turns it.
void Enter_Cell(Cls_Arrow_Chain& block, int row, int col)
{
    Cls_Mg70_Cell& cell = block.Mg70_Cells[row][col];
    block.Mg70_Row = row;
    block.Mg70_Col = col;
    block.Mg70_Token_X = cell.Position.x;
    block.Mg70_Token_Y = cell.Position.y;
    // A cell emptied earlier in the chain keeps the current direction, so the drop passes straight
    // over it.
    if (cell.Present) {
        block.Mg70_Token_Direction = cell.Direction;
        block.Mg70_Token_Angle = float(cell.Direction);
    }
    cell.Present = false;
    block.Mg70_Start_X = int(lrintf(block.Mg70_Token_X));
    block.Mg70_Start_Y = int(lrintf(block.Mg70_Token_Y));
    Begin_Leg(block);
}

E_Mg70_Event Step_Chain(Cls_Arrow_Chain& block, const Motion_Frame& frame)
{
    const Cls_Mg70_Move_Flags& f = block.Mg70_Move_Flags;
    Step_To_Target(frame, block.Mg70_Start_X, block.Mg70_Start_Y, block.Mg70_Target_X, block.Mg70_Target_Y,
                   block.Mg70_Moving, f.X_Moves, f.X_Increases, f.Y_Moves, f.Y_Decreases, block.Mg70_Ratio_X,
                   block.Mg70_Ratio_Y, block.Mg70_Token_Speed, block.Mg70_Token_X, block.Mg70_Token_Y);
    if (block.Mg70_Moving) return MG70_MOVED;
    if (block.Mg70_Leaving) {
        // A loss restores every drop but leaves Leaving set until the next Mg70_Start_Chain clears
        // it.
        if (Specials_Left(block)) {
            Restore_Board(block);
            return MG70_LOST;
        }
        // Moving stays false, so Mg70_Puzzle_Step waits on Mg70_Finale_Playing until the animation
        // stops.
        block.Mg70_Finale_Playing = true;
        return MG70_WON;
    }
    // Set again before Enter_Cell, so the next leg moves from the following update.
    block.Mg70_Moving = true;
    Enter_Cell(block, block.Mg70_Next_Row, block.Mg70_Next_Col);
    return MG70_NEXT_LEG;
}

} // namespace

void Mg70_Preset(Cls_Arrow_Chain& block)
{
    block.Mg70_Moving = block.Mg70_Leaving = false;
    block.Mg70_Finale_Playing = block.Mg70_Skip = block.Mg70_Finished = false;
    block.Mg70_Token_Speed = TOKEN_SPEED;
    block.Mg70_Reward_X = REWARD_X;
    block.Mg70_Reward_Y = REWARD_Y;
    block.Mg70_Cell_Size = hgeVector(MG70_CELL_SIZE, MG70_CELL_SIZE);
    for (int row = 0; row < MG70_BOARD_SIDE; row++)
        for (int col = 0; col < MG70_BOARD_SIDE; col++) {
            Cls_Mg70_Hit& hit = block.Mg70_Hits[row][col];
            // Columns go right and rows go down from (MG70_BOARD_X, MG70_BOARD_Y): cell (2, 3) is
            // centred at x + 3 × size, y + 2 × size.
            hit.Centre = hgeVector(MG70_BOARD_X + MG70_CELL_SIZE * col, MG70_BOARD_Y + MG70_CELL_SIZE * row);
            hit.Rect.SetRadius(hit.Centre.x, hit.Centre.y, MG70_CELL_SIZE / 2);
            Cls_Mg70_Cell& cell = block.Mg70_Cells[row][col];
            cell.Present = true;
            cell.Kind = Drops_Params[row][col].Kind;
            cell.Direction = Drops_Params[row][col].Direction;
            cell.Position = hit.Centre;
        }
}

bool Mg70_Neighbour(int row, int col, int direction, int& next_row, int& next_col)
{
    int row_step, col_step;
    Direction_Step(direction, row_step, col_step);
    next_row = row + row_step;
    next_col = col + col_step;
    return next_row >= 0 && next_row < MG70_BOARD_SIDE && next_col >= 0 && next_col < MG70_BOARD_SIDE;
}

void Mg70_Start_Chain(Cls_Arrow_Chain& block, int row, int col)
{
    Cls_Mg70_Cell& cell = block.Mg70_Cells[row][col];
    block.Mg70_Moving = true;
    block.Mg70_Leaving = false;
    // Set here because the hit squares ignore Present: clicking an emptied cell starts with that
    // cell's direction, which Enter_Cell then leaves unchanged.
    block.Mg70_Token_Direction = cell.Direction;
    block.Mg70_Token_Angle = float(cell.Direction);
    Enter_Cell(block, row, col);
}

Cls_Mg70_Step Mg70_Puzzle_Step(Cls_Arrow_Chain& block, float x, float y, bool clicked, bool finale_playing,
                               const Motion_Frame& frame)
{
    Cls_Mg70_Step step;
    if (block.Mg70_Moving) {
        step.Event = Step_Chain(block, frame);
        return step;
    }
    if (block.Mg70_Finale_Playing) {
        // Waits here until the finale animation has stopped; then the sub-scene is finished and
        // stays so.
        if (finale_playing) return step;
        block.Mg70_Finale_Playing = false;
        block.Mg70_Finished = true;
        step.Event = MG70_FINISHED;
    }
    if (block.Mg70_Finished) return step;
    if (block.Mg70_Skip) {
        Mg70_Start_Chain(block, MG70_SKIP_ROW, MG70_SKIP_COL);
        block.Mg70_Skip = false;
        step.Event = MG70_SKIP_STARTED;
        return step;
    }
    // The outer test stops after the first row with a hit, and the break stops at the first cell
    // in it.
    for (int row = 0; row < MG70_BOARD_SIDE && step.Hover_Row < 0; row++)
        for (int col = 0; col < MG70_BOARD_SIDE; col++)
            if (block.Mg70_Hits[row][col].Rect.TestPoint(x, y)) {
                step.Hover_Row = row;
                step.Hover_Col = col;
                break;
            }
    if (clicked && step.Hover_Row >= 0) {
        Mg70_Start_Chain(block, step.Hover_Row, step.Hover_Col);
        step.Event = MG70_CLICK_STARTED;
    }
    return step;
}

Cls_Mg70_Board Mg70_Board_Of(const Cls_Arrow_Chain& block)
{
    Cls_Mg70_Board board;
    for (int row = 0; row < MG70_BOARD_SIDE; row++)
        for (int col = 0; col < MG70_BOARD_SIDE; col++) {
            const Cls_Mg70_Cell& cell = block.Mg70_Cells[row][col];
            board.Present[row][col] = cell.Present;
            board.Kind[row][col] = cell.Kind;
            board.Direction[row][col] = cell.Direction;
        }
    return board;
}

// Takes the board by value, so the caller's board is untouched. From (0, 0): down to (1, 0), up
// back to the emptied (0, 0), then up off the board, so Legs is 3 and the exit is (0, 0).
Cls_Mg70_Chain Mg70_Simulate_Chain(Cls_Mg70_Board board, int row, int col)
{
    Cls_Mg70_Chain chain;
    // Used only when the start cell is already empty; a present cell overrides it on the first
    // pass.
    int direction = board.Direction[row][col];
    for (;;) {
        if (board.Present[row][col]) {
            direction = board.Direction[row][col];
            board.Present[row][col] = false;
            if (Is_Special(board.Kind[row][col])) chain.Specials_Taken++;
        }
        // Counts every cell stood on, the first one included.
        chain.Legs++;
        int next_row, next_col;
        if (!Mg70_Neighbour(row, col, direction, next_row, next_col)) break;
        row = next_row;
        col = next_col;
    }
    chain.Exit_Row = row;
    chain.Exit_Col = col;
    chain.Won = chain.Specials_Taken == MG70_SPECIAL_COUNT;
    return chain;
}
