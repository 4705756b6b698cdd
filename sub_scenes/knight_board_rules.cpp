/*
 * Runs the knight's-jump board on a grid of 7 rows by 4 columns. Mg75_Preset fills the board from
 * the tables here and must run first. Mg75_Puzzle_Step is then called once per update and hands
 * the work to the running jump, the slide, a pending skip or a click test. A jump moves in two
 * legs along the L of the knight's move, and a landing can unlock the upper rows and rebuilds the
 * list of reachable cells. The jump and the slide share the block's direction flags and axis
 * ratios, and each leg or slide recomputes them before it moves.
 */
#include <cmath>
#include <cstdlib>

#include "sub_scenes/knight_board.h"

namespace {
// A hole in the grid. It is never walkable, and Unlock opens none of these positions, so it never
// enters the reachable list and its hit rects are never tested.
const Cls_Mg75_Place_Param NO_CELL = {false, 100, 100, 100, 100};
}

// Each cell holds its walkable flag, the marker point its hit rects are laid around, and the
// standing point where the figure is drawn. Rows 0 to 2 start closed and open only through Unlock;
// rows 3 to 6 are open from the start.
const Cls_Mg75_Place_Param Mg75_Places_Params[MG75_ROWS][MG75_COLUMNS] = {
    {{false, 467, 212, 466, 183}, {false, 512, 239, 509, 209}, {false, 555, 267, 553, 234}, NO_CELL},
    {{false, 426, 240, 419, 210}, {false, 471, 267, 462, 236}, {false, 514, 295, 506, 261}, NO_CELL},
    {NO_CELL, NO_CELL, {false, 466, 323, 459, 288}, NO_CELL},
    {{true, 333, 296, 328, 266}, {true, 378, 323, 372, 292}, {true, 421, 351, 418, 319}, {true, 467, 378, 463, 346}},
    {{true, 289, 324, 283, 294}, {true, 334, 351, 327, 320}, {true, 377, 379, 373, 347}, {true, 423, 406, 418, 374}},
    {{true, 241, 352, 233, 324}, {true, 286, 379, 277, 350}, {true, 329, 407, 323, 377}, {true, 375, 434, 368, 404}},
    {{true, 197, 381, 188, 354}, {true, 242, 408, 232, 380}, {true, 285, 436, 278, 407}, {true, 331, 463, 323, 434}},
};

// These are the extents left, up, right and down from a cell's marker point. For cell (0, 0), with
// marker (467, 212), the first entry gives the rect (445, 198) to (487, 225).
const float Mg75_Diff_Rects[MG75_HIT_RECT_COUNT][4] = {{22, 14, 20, 13}, {35, 5, 34, 4}, {9, 22, 8, 21}};

// The index of each move is the shift number that Allowed_Row_Jumps names. The order of the moves
// also sets the order of the reachable list.
const int Mg75_Accessible_Cells_Shift[MG75_SHIFT_COUNT][2] = {
    {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2},
};

// This is the same list that Mg75_Rebuild_Accessible builds at the start cell (6, 3).
const Cls_Mg75_Accessible_Params Mg75_Figure_Accessible_Places_Params = {2, {{4, 2}, {5, 1}}};

namespace {

const int START_ROW = 6, START_COLUMN = 3;
// Landing here unlocks the upper rows. Passable treats this cell as blocked when a corner is
// chosen.
const int TRIGGER_ROW = 4, TRIGGER_COLUMN = 0;
// The link cell's walkable flag also records whether the unlock has already happened.
const int LINK_ROW = 2, LINK_COLUMN = 2;
const int GOAL_ROW = 0, GOAL_COLUMN = 1;
const int UNLOCKED_ROWS = 2, UNLOCKED_COLUMNS = 3; // rows 0 and 1, columns 0 to 2
const float REWARD_BOX_X1 = 613, REWARD_BOX_Y1 = 436, REWARD_BOX_X2 = 802, REWARD_BOX_Y2 = 627;

// The jumps between rows 1 and 3 that are offered: the shift and the cell jumped from. Their two-leg
// path can pass over the cell (2, 2); every other jump between these rows is refused.
struct Cls_Row_Jump
{
    int shift, row, column;
};
// Each entry names a start cell and a shift, so a jump back across the rows needs its own entry.
const Cls_Row_Jump Allowed_Row_Jumps[] = {
    {0, 3, 3}, {0, 3, 2}, {1, 3, 2}, {1, 3, 1}, {4, 1, 1}, {4, 1, 2}, {5, 1, 2}, {5, 1, 3},
};

// Only jumps from row 1 to row 3, or from row 3 to row 1, are checked against the table; every
// other jump passes. For example, shift 0 from (3, 1) would land on (1, 0), is not listed and is
// refused.
bool Row_Jump_Allowed(int shift, int row, int column, int target_row)
{
    const bool between_rows_1_and_3 = (row == 1 && target_row == 3) || (row == 3 && target_row == 1);
    if (!between_rows_1_and_3) return true;
    for (const Cls_Row_Jump& jump : Allowed_Row_Jumps) {
        if (jump.shift == shift && jump.row == row && jump.column == column) return true;
    }
    return false;
}

// Legs are routed only across passable cells, so the figure never crosses the trigger on its way.
bool Passable(const Cls_Knight_Board& block, int row, int column)
{
    return block.Mg75_Board[row][column].Walkable && !(row == TRIGGER_ROW && column == TRIGGER_COLUMN);
}

// Zero counts as positive. Every caller passes a shift of plus or minus 2, because all targets
// come from knight's moves.
int Sign(int value)
{
    return value < 0 ? -1 : 1;
}

// Rounds the cell's standing point to whole pixels. It then recomputes the direction flags and
// ratios that Step_To_Target reads for this leg.
void Set_Leg(Cls_Knight_Board& block, int start_x, int start_y, const Cls_Knight_Cell& end)
{
    block.Mg75_Leg_Start_X = start_x;
    block.Mg75_Leg_Start_Y = start_y;
    block.Mg75_Leg_End_X = int(std::lrintf(end.Standing_X));
    block.Mg75_Leg_End_Y = int(std::lrintf(end.Standing_Y));
    Move_Directions(block.Mg75_Leg_Start_X, block.Mg75_Leg_Start_Y, block.Mg75_Leg_End_X, block.Mg75_Leg_End_Y,
                    block.Mg75_X_Moves, block.Mg75_X_Increases, block.Mg75_Y_Moves, block.Mg75_Y_Decreases);
    Axis_Ratios_Int(block.Mg75_Leg_Start_X, block.Mg75_Leg_End_X, block.Mg75_Leg_Start_Y, block.Mg75_Leg_End_Y,
                    block.Mg75_Ratio_X, block.Mg75_Ratio_Y);
}

// place is an index into the reachable list, not into the board. Leg 0 runs from where the figure
// is drawn to the corner of the L.
void Start_Jump(Cls_Knight_Board& block, int place)
{
    const int target_row = block.Mg75_Accessible_Places[place][0];
    const int target_column = block.Mg75_Accessible_Places[place][1];
    block.Mg75_Jumping = true;
    block.Mg75_Leg = 0;
    block.Mg75_Target_Row = target_row;
    block.Mg75_Target_Column = target_column;
    // For example, from (6, 3) to (4, 2), the cells (5, 3) and (4, 3) are both passable. The
    // corner is therefore (4, 3): two rows up, then one column left.
    Mg75_Intermediate_Cell(block, block.Mg75_Current_Row, block.Mg75_Current_Column, target_row, target_column,
                           block.Mg75_Intermediate_Row, block.Mg75_Intermediate_Column);
    Set_Leg(block, int(std::lrintf(block.Mg75_Figure_X)), int(std::lrintf(block.Mg75_Figure_Y)),
            block.Mg75_Board[block.Mg75_Intermediate_Row][block.Mg75_Intermediate_Column]);
}

// Only rows 0 and 1, columns 0 to 2, open here, plus the link cell; the holes in those rows stay
// closed.
void Unlock(Cls_Knight_Board& block)
{
    block.Mg75_Board[LINK_ROW][LINK_COLUMN].Walkable = true;
    for (int row = 0; row < UNLOCKED_ROWS; row++) {
        for (int column = 0; column < UNLOCKED_COLUMNS; column++) block.Mg75_Board[row][column].Walkable = true;
    }
}

// The jump has always ended before this runs, so its direction flags and ratios are free for the
// slide to use.
void Start_Board_Slide(Cls_Knight_Board& block)
{
    block.Mg75_Sliding = true;
    // The reward's slide is the same displacement, so the panel's flags and ratios serve both.
    Move_Directions(block.Mg75_Panel_Start_X, block.Mg75_Panel_Start_Y, block.Mg75_Panel_End_X, block.Mg75_Panel_End_Y,
                    block.Mg75_X_Moves, block.Mg75_X_Increases, block.Mg75_Y_Moves, block.Mg75_Y_Decreases);
    Axis_Ratios_Int(block.Mg75_Panel_Start_X, block.Mg75_Panel_End_X, block.Mg75_Panel_Start_Y, block.Mg75_Panel_End_Y,
                    block.Mg75_Ratio_X, block.Mg75_Ratio_Y);
}

// Runs after leg 1 has ended and the current cell has been updated. The unlock happens only while
// the link cell is still closed, so a second landing on the trigger does nothing. At the goal the
// reachable list is emptied, so no click can start a jump while the panel slides.
void Land(Cls_Knight_Board& block)
{
    const int row = block.Mg75_Current_Row, column = block.Mg75_Current_Column;
    if (!block.Mg75_Board[LINK_ROW][LINK_COLUMN].Walkable && row == TRIGGER_ROW && column == TRIGGER_COLUMN)
        Unlock(block);
    if (row == GOAL_ROW && column == GOAL_COLUMN) {
        block.Mg75_Accessible_Count = 0;
        Start_Board_Slide(block);
        return;
    }
    Mg75_Rebuild_Accessible(block);
}

// While a leg moves, the step does nothing else. When leg 0 ends, the figure is set exactly on the
// corner and leg 1 starts from there. When leg 1 ends, the target becomes the current cell and the
// landing is reported.
E_Mg75_Event Jump_Step(Cls_Knight_Board& block, const Motion_Frame& frame)
{
    Step_To_Target(frame, block.Mg75_Leg_Start_X, block.Mg75_Leg_Start_Y, block.Mg75_Leg_End_X, block.Mg75_Leg_End_Y,
                   block.Mg75_Jumping, block.Mg75_X_Moves, block.Mg75_X_Increases, block.Mg75_Y_Moves,
                   block.Mg75_Y_Decreases, block.Mg75_Ratio_X, block.Mg75_Ratio_Y, block.Mg75_Jump_Speed,
                   block.Mg75_Figure_X, block.Mg75_Figure_Y);
    if (block.Mg75_Jumping) return MG75_NONE;
    block.Mg75_Figure_X = float(block.Mg75_Leg_End_X);
    block.Mg75_Figure_Y = float(block.Mg75_Leg_End_Y);
    if (block.Mg75_Leg == 0) {
        block.Mg75_Jumping = true;
        block.Mg75_Leg = 1;
        Set_Leg(block, block.Mg75_Leg_End_X, block.Mg75_Leg_End_Y,
                block.Mg75_Board[block.Mg75_Target_Row][block.Mg75_Target_Column]);
        return MG75_NONE;
    }
    block.Mg75_Current_Row = block.Mg75_Target_Row;
    block.Mg75_Current_Column = block.Mg75_Target_Column;
    Land(block);
    return MG75_LANDED;
}

// Both movers use the slide speed and the shared ratios. Once the board is done, Mg75_Puzzle_Step
// ignores all input.
E_Mg75_Event Slide_Step(Cls_Knight_Board& block, const Motion_Frame& frame)
{
    Step_To_Target(frame, block.Mg75_Panel_Start_X, block.Mg75_Panel_Start_Y, block.Mg75_Panel_End_X,
                   block.Mg75_Panel_End_Y, block.Mg75_Sliding, block.Mg75_X_Moves, block.Mg75_X_Increases,
                   block.Mg75_Y_Moves, block.Mg75_Y_Decreases, block.Mg75_Ratio_X, block.Mg75_Ratio_Y,
                   block.Mg75_Slide_Speed, block.Mg75_Panel_X, block.Mg75_Panel_Y);
    Step_To_Target(frame, block.Mg75_Reward_Start_X, block.Mg75_Reward_Start_Y, block.Mg75_Reward_End_X,
                   block.Mg75_Reward_End_Y, block.Mg75_Sliding, block.Mg75_X_Moves, block.Mg75_X_Increases,
                   block.Mg75_Y_Moves, block.Mg75_Y_Decreases, block.Mg75_Ratio_X, block.Mg75_Ratio_Y,
                   block.Mg75_Slide_Speed, block.Mg75_Reward_X, block.Mg75_Reward_Y);
    if (block.Mg75_Sliding) return MG75_NONE;
    // The slide stops at or just past its end; the panel rests on it.
    block.Mg75_Panel_X = float(block.Mg75_Panel_End_X);
    block.Mg75_Panel_Y = float(block.Mg75_Panel_End_Y);
    block.Mg75_Reward_X = float(block.Mg75_Reward_End_X);
    block.Mg75_Reward_Y = float(block.Mg75_Reward_End_Y);
    block.Mg75_Board_Done = true;
    return MG75_BOARD_DONE;
}

// Does what a finished board does, without the jumps. The request flag is cleared so the skip runs
// only once.
void Skip_Action(Cls_Knight_Board& block)
{
    Unlock(block);
    const Cls_Knight_Cell& goal = block.Mg75_Board[GOAL_ROW][GOAL_COLUMN];
    block.Mg75_Figure_X = goal.Standing_X;
    block.Mg75_Figure_Y = goal.Standing_Y;
    block.Mg75_Accessible_Count = 0;
    Start_Board_Slide(block);
    block.Mg75_Skip_Request = false;
}

} // namespace

// Builds three hit rects per cell around the marker point. It then places the figure on its start
// cell with the preset list, puts the panel and the reward on their start points and clears every
// flag.
void Mg75_Preset(Cls_Knight_Board& block)
{
    for (int row = 0; row < MG75_ROWS; row++) {
        for (int column = 0; column < MG75_COLUMNS; column++) {
            const Cls_Mg75_Place_Param& param = Mg75_Places_Params[row][column];
            Cls_Knight_Cell& cell = block.Mg75_Board[row][column];
            cell.Walkable = param.walkable;
            cell.Marker_X = param.marker_x;
            cell.Marker_Y = param.marker_y;
            cell.Standing_X = param.standing_x;
            cell.Standing_Y = param.standing_y;
            for (int k = 0; k < MG75_HIT_RECT_COUNT; k++) {
                const float* extents = Mg75_Diff_Rects[k];
                cell.Hit_Rects[k].Set(param.marker_x - extents[0], param.marker_y - extents[1],
                                      param.marker_x + extents[2], param.marker_y + extents[3]);
            }
        }
    }
    block.Mg75_Current_Row = START_ROW;
    block.Mg75_Current_Column = START_COLUMN;
    block.Mg75_Figure_X = block.Mg75_Board[START_ROW][START_COLUMN].Standing_X;
    block.Mg75_Figure_Y = block.Mg75_Board[START_ROW][START_COLUMN].Standing_Y;
    block.Mg75_Accessible_Count = Mg75_Figure_Accessible_Places_Params.count;
    for (int i = 0; i < MG75_MAX_ACCESSIBLE; i++) {
        block.Mg75_Accessible_Places[i][0] = Mg75_Figure_Accessible_Places_Params.places[i][0];
        block.Mg75_Accessible_Places[i][1] = Mg75_Figure_Accessible_Places_Params.places[i][1];
    }
    block.Mg75_Panel_X = float(block.Mg75_Panel_Start_X);
    block.Mg75_Panel_Y = float(block.Mg75_Panel_Start_Y);
    block.Mg75_Reward_X = float(block.Mg75_Reward_Start_X);
    block.Mg75_Reward_Y = float(block.Mg75_Reward_Start_Y);
    block.Mg75_Jumping = false;
    block.Mg75_Leg = 0;
    block.Mg75_Sliding = false;
    block.Mg75_Skip_Request = false;
    block.Mg75_Board_Done = false;
    block.Mg75_Reward_Box.Set(REWARD_BOX_X1, REWARD_BOX_Y1, REWARD_BOX_X2, REWARD_BOX_Y2);
}

// For a move of two rows, the figure goes along the column first when both cells that way are
// passable, otherwise along the row first. For a move of two columns, it goes along the row first
// when both cells that way are passable, otherwise along the column. The corner always shares one
// coordinate with the start and the other with the target.
void Mg75_Intermediate_Cell(const Cls_Knight_Board& block, int row, int column, int target_row, int target_column,
                            int& intermediate_row, int& intermediate_column)
{
    const int row_shift = target_row - row, column_shift = target_column - column;
    bool row_first;
    if (std::abs(row_shift) == 2) {
        const int s = Sign(row_shift);
        row_first = Passable(block, row + s, column) && Passable(block, row + 2 * s, column);
    } else {
        const int s = Sign(column_shift);
        row_first = !(Passable(block, row, column + s) && Passable(block, row, column + 2 * s));
    }
    intermediate_row = row_first ? target_row : row;
    intermediate_column = row_first ? column : target_column;
}

// Keeps, in shift order, each move that stays on the board, lands on a walkable cell and passes
// Row_Jump_Allowed. From (6, 3) only shift 0, to (4, 2), and shift 7, to (5, 1), remain.
void Mg75_Rebuild_Accessible(Cls_Knight_Board& block)
{
    const int row = block.Mg75_Current_Row, column = block.Mg75_Current_Column;
    block.Mg75_Accessible_Count = 0;
    for (int k = 0; k < MG75_SHIFT_COUNT; k++) {
        const int target_row = row + Mg75_Accessible_Cells_Shift[k][0];
        const int target_column = column + Mg75_Accessible_Cells_Shift[k][1];
        if (target_row < 0 || target_row >= MG75_ROWS || target_column < 0 || target_column >= MG75_COLUMNS) continue;
        if (!block.Mg75_Board[target_row][target_column].Walkable) continue;
        if (!Row_Jump_Allowed(k, row, column, target_row)) continue;
        int* place = block.Mg75_Accessible_Places[block.Mg75_Accessible_Count++];
        place[0] = target_row;
        place[1] = target_column;
    }
}

// Returns an index into the reachable list. Where hit rects overlap, the earlier entry wins.
int Mg75_Place_Under(const Cls_Knight_Board& block, float x, float y)
{
    for (int i = 0; i < block.Mg75_Accessible_Count; i++) {
        const Cls_Knight_Cell& cell =
            block.Mg75_Board[block.Mg75_Accessible_Places[i][0]][block.Mg75_Accessible_Places[i][1]];
        for (const hgeRect& rect : cell.Hit_Rects) {
            if (rect.TestPoint(x, y)) return i;
        }
    }
    return -1;
}

// The checks run in this order, so a pending skip waits until no jump or slide is running.
// Hovering without a click returns MG75_NONE.
E_Mg75_Event Mg75_Puzzle_Step(Cls_Knight_Board& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg75_Jumping) return Jump_Step(block, frame);
    if (block.Mg75_Sliding) return Slide_Step(block, frame);
    if (block.Mg75_Board_Done) return MG75_NONE;
    if (block.Mg75_Skip_Request) {
        Skip_Action(block);
        return MG75_SKIPPED;
    }
    const int place = Mg75_Place_Under(block, mouse_x, mouse_y);
    if (place < 0 || !click) return MG75_NONE;
    Start_Jump(block, place);
    return MG75_JUMP_STARTED;
}
