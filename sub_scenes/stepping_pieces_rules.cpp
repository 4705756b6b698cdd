/*
 * The rules of the stepping-pieces board. Three tables hold the cell centres, each piece's start
 * cell, moves and skip cell, and the target cells; Mg1_Preset copies them into the block and must
 * run first, since every stand point is read from the block's cells. Each frame Mg1_Puzzle_Step
 * rebuilds coverage, tracks the offered move under the mouse, steps the moving pieces, lets
 * resting pieces light up and be selected, launches a clicked move and tests for the win; after
 * the win Mg1_Win_Delay_Step counts down. A move frees its start cell when it is launched and
 * occupies its end cell when it arrives; Mg1_Move_Running keeps a second move from starting in
 * between.
 */
#include "sub_scenes/stepping_pieces.h"

// Indexed [row][column], with x before y; Mg1_Preset copies these into the block's cells, and
// every later position is read from there.
const float Mg1_Cell_Centres[MG1_BOARD_SIZE][MG1_BOARD_SIZE][2] = {
    {{608, 185}, {561, 201}, {514, 218}, {467, 234}, {419, 250}, {372, 267}, {325, 283}, {277, 299}},
    {{630, 219}, {583, 236}, {535, 252}, {488, 269}, {440, 285}, {392, 302}, {345, 319}, {297, 335}},
    {{655, 254}, {607, 271}, {559, 288}, {511, 305}, {462, 322}, {414, 338}, {365, 355}, {317, 372}},
    {{681, 288}, {633, 306}, {584, 323}, {536, 340}, {487, 357}, {438, 374}, {390, 392}, {341, 409}},
    {{706, 325}, {658, 343}, {609, 361}, {560, 378}, {511, 395}, {462, 413}, {413, 430}, {364, 448}},
    {{730, 361}, {681, 379}, {632, 398}, {583, 416}, {533, 434}, {484, 452}, {434, 470}, {385, 488}},
    {{758, 398}, {709, 417}, {659, 436}, {609, 454}, {559, 473}, {510, 492}, {460, 510}, {410, 529}},
    {{783, 435}, {733, 454}, {683, 474}, {633, 493}, {583, 512}, {533, 531}, {482, 550}, {432, 569}},
};

// Each entry is start row, start column, move count, the (row, column) offsets and the skip cell.
// Move_Count must not exceed MG1_MAX_MOVES. For example, the first piece starts at row 2, column 7
// with four one-cell offsets, and the skip sends it to row 2, column 6.
const Cls_Mg1_Piece_Param Mg1_Piece_Params[MG1_PIECE_COUNT] = {
    {2, 7, 4, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, 2, 6},
    {3, 6, 4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, 2, 3},
    {4, 7, 8, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, 5, 1},
    {5, 6, 5, {{0, -1}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}}, 1, 2},
    {6, 7, 4, {{0, -1}, {0, 1}, {-1, -1}, {1, -1}}, 6, 5},
};

// Mg1_Preset marks these cells occupied, so no move can end on a target: a target is covered by a
// move that points at it, never by a piece standing on it.
const int Mg1_Target_Cells[MG1_TARGET_COUNT][2] = {
    {3, 2}, {1, 1}, {1, 4}, {2, 1}, {4, 0}, {5, 2}, {6, 1}, {6, 2}, {6, 4},
};

namespace {

const float STAND_OFFSET_X = -2, STAND_OFFSET_Y = -27;
// Half sizes of a resting piece's hit rectangle around its stand point, so the rectangle is 40 by
// 80 px.
const float PIECE_HALF_WIDTH = 20, PIECE_HALF_HEIGHT = 40;
// Half sizes of an offered end cell's click area. It is centred on the cell centre, not on the
// stand point.
const float MOVE_HALF_WIDTH = 21, MOVE_HALF_HEIGHT = 15;
const float ARRIVAL_DISTANCE = 5;
// Passed to Step_Towards; while Mg1_Skip is set the pieces use the faster value.
const float STEP_SPEED = 8, SKIP_SPEED = 10;

// Starts a step from where the piece is drawn now. A piece sent off by the skip in mid-step
// therefore continues from its current point rather than from its cell.
void Start_Step(Cls_Mg1_Piece& piece, float target_x, float target_y)
{
    piece.Moving = true;
    piece.Target_X = target_x;
    piece.Target_Y = target_y;
    piece.Start_X = piece.X;
    piece.Start_Y = piece.Y;
    // The ratios are computed once here from the start and the target; Step_Towards reads them on
    // every later frame of the step.
    Axis_Ratios(piece.Start_X, piece.Target_X, piece.Start_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y);
}

// Selects the piece and offers its moves: a click area round each on-board end cell.
void Select_Piece(Cls_Stepping_Pieces& block, int i)
{
    Cls_Mg1_Piece& piece = block.Mg1_Pieces[i];
    piece.Selected = true;
    block.Mg1_Piece_Selected = true;
    block.Mg1_Selected_Piece = i;
    // Off-board moves get no new rectangle and keep stale values, so readers test
    // Mg1_Move_On_Board first. Occupied end cells still get one, so the blocked marker can be
    // drawn there.
    for (int move = 0; move < piece.Move_Count; move++) {
        if (!Mg1_Move_On_Board(piece, move)) continue;
        int row, column;
        Mg1_Move_End(piece, move, row, column);
        const Cls_Mg1_Cell& cell = block.Mg1_Cells[row][column];
        // For example, an end cell centred at (608, 185) gets the click area (587, 170) to (629,
        // 200).
        piece.Move_Rects[move].Set(cell.X - MOVE_HALF_WIDTH, cell.Y - MOVE_HALF_HEIGHT, cell.X + MOVE_HALF_WIDTH,
                                   cell.Y + MOVE_HALF_HEIGHT);
    }
}

void Hover_Offered_Moves(Cls_Stepping_Pieces& block, float mouse_x, float mouse_y)
{
    // The index is reset only when no move is running. During a step it names the move under way,
    // which Step_Piece reads when the piece arrives.
    if (!block.Mg1_Move_Running) block.Mg1_Hovered_Move = -1;
    if (!block.Mg1_Piece_Selected) return;
    const Cls_Mg1_Piece& piece = block.Mg1_Pieces[block.Mg1_Selected_Piece];
    for (int move = 0; move < piece.Move_Count; move++) {
        // The on-board test comes first so that Mg1_Move_Free never indexes outside Mg1_Cells.
        // Where click areas overlap, the last free move under the mouse wins.
        if (Mg1_Move_On_Board(piece, move) && piece.Move_Rects[move].TestPoint(mouse_x, mouse_y) &&
            Mg1_Move_Free(block, piece, move))
            block.Mg1_Hovered_Move = move;
    }
}

// A moving piece steps towards its cell; returns true when it arrives there.
bool Step_Piece(Cls_Stepping_Pieces& block, int i, const Motion_Frame& frame)
{
    Cls_Mg1_Piece& piece = block.Mg1_Pieces[i];
    // Until Arrive_Or_Snap reports arrival, Step_Towards advances X and Y by one frame. On arrival
    // the piece rests, and Rest_Piece sets its drawn point in the same update.
    if (!Arrive_Or_Snap(piece.Start_X, piece.Start_Y, piece.Target_X, piece.Target_Y, ARRIVAL_DISTANCE, piece.X,
                        piece.Y)) {
        Step_Towards(frame, piece.Start_X, piece.Target_X, piece.Start_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y,
                     block.Mg1_Skip ? SKIP_SPEED : STEP_SPEED, piece.X, piece.Y);
        return false;
    }
    // The skip is not one of the offered moves, so the end cell comes from the table instead of
    // from the hovered move.
    if (block.Mg1_Skip) {
        piece.Row = Mg1_Piece_Params[i].Skip_Row;
        piece.Column = Mg1_Piece_Params[i].Skip_Column;
    } else {
        // Mg1_Hovered_Move has held the same index since launch, because Hover_Offered_Moves and
        // Hover_Piece leave it alone while a move runs. For example, a piece at (2, 7) taking
        // offset (0, -1) ends on (2, 6).
        piece.Row += piece.Move_Rows[block.Mg1_Hovered_Move];
        piece.Column += piece.Move_Columns[block.Mg1_Hovered_Move];
    }
    // The start cell was freed at launch. After the skip, the cells the pieces left stay occupied
    // as well.
    block.Mg1_Cells[piece.Row][piece.Column].Occupied = true;
    piece.Moving = false;
    // After the skip, Mg1_Move_Running stays set, so no piece can be selected again and none is
    // reselected here.
    if (!block.Mg1_Skip) {
        block.Mg1_Move_Running = false;
        // The move is done: a click in this frame must not start it again from the new cell, where it may
        // end on another piece or off the board.
        block.Mg1_Hovered_Move = -1;
        // Reselecting rebuilds the move click areas from the new cell, so the piece's moves are
        // offered again at once.
        Select_Piece(block, i);
    }
    return true;
}

// Puts the piece on its cell's stand point and rebuilds the hit rectangle there. For example, the
// stand point (606, 158) gives the rectangle (586, 118) to (626, 198).
void Rest_Piece(Cls_Stepping_Pieces& block, Cls_Mg1_Piece& piece)
{
    Mg1_Stand_Point(block, piece.Row, piece.Column, piece.X, piece.Y);
    piece.Hit_Rect.Set(piece.X - PIECE_HALF_WIDTH, piece.Y - PIECE_HALF_HEIGHT, piece.X + PIECE_HALF_WIDTH,
                       piece.Y + PIECE_HALF_HEIGHT);
}

// Whether a resting piece's hit rectangle, where it stands on its cell, holds the point.
bool Resting_Piece_Under(const Cls_Stepping_Pieces& block, const Cls_Mg1_Piece& piece, float x, float y)
{
    if (piece.Moving) return false;
    float stand_x, stand_y;
    // The rectangle is rebuilt from the cell rather than read from Hit_Rect, because pieces later
    // in index order have not been rested yet in this update.
    Mg1_Stand_Point(block, piece.Row, piece.Column, stand_x, stand_y);
    const hgeRect hit(stand_x - PIECE_HALF_WIDTH, stand_y - PIECE_HALF_HEIGHT, stand_x + PIECE_HALF_WIDTH,
                      stand_y + PIECE_HALF_HEIGHT);
    return hit.TestPoint(x, y);
}

// Whether another resting piece under the point is drawn over piece i: the depth pass draws the lower
// standing piece last, and of two on one line the later one.
bool Piece_In_Front_Under(const Cls_Stepping_Pieces& block, int i, float x, float y)
{
    float own_x, own_y;
    Mg1_Stand_Point(block, block.Mg1_Pieces[i].Row, block.Mg1_Pieces[i].Column, own_x, own_y);
    for (int j = 0; j < MG1_PIECE_COUNT; j++) {
        const Cls_Mg1_Piece& other = block.Mg1_Pieces[j];
        if (j == i || !Resting_Piece_Under(block, other, x, y)) continue;
        float other_x, other_y;
        Mg1_Stand_Point(block, other.Row, other.Column, other_x, other_y);
        // A larger stand y means the piece stands lower on screen and is drawn later. For example,
        // with its own y at 158 and the other's at 175, the other covers this piece, and this
        // piece refuses the mouse.
        if (other_y > own_y || (other_y == own_y && j > i)) return true;
    }
    return false;
}

// A resting piece under the mouse lights up and takes a click, unless another piece drawn over it holds
// the mouse too; returns whether it lit up.
bool Hover_Piece(Cls_Stepping_Pieces& block, int i, float mouse_x, float mouse_y, bool click, bool frame_shown)
{
    // Hit_Rect was set by Rest_Piece earlier in this update. A piece answers only when the frame
    // is fully shown and no move or skip is running.
    if (!block.Mg1_Pieces[i].Hit_Rect.TestPoint(mouse_x, mouse_y) || !frame_shown || block.Mg1_Move_Running)
        return false;
    if (Piece_In_Front_Under(block, i, mouse_x, mouse_y)) return false;
    // Hovering a piece cancels any offered move, so that a click here selects the piece and
    // Launch_Step starts nothing.
    block.Mg1_Hovered_Move = -1;
    if (click) {
        // Clearing every Selected flag first leaves at most one piece marked as selected.
        for (Cls_Mg1_Piece& piece : block.Mg1_Pieces) piece.Selected = false;
        Select_Piece(block, i);
    }
    return true;
}

void Launch_Step(Cls_Stepping_Pieces& block, bool click)
{
    // This runs after every piece has been handled. An arrival or a piece click in this update has
    // already set Mg1_Hovered_Move to -1, so the same click launches nothing.
    if (block.Mg1_Hovered_Move < 0 || !block.Mg1_Piece_Selected || !click) return;
    Cls_Mg1_Piece& piece = block.Mg1_Pieces[block.Mg1_Selected_Piece];
    // The start cell is freed at once, so moves of the other pieces can end on it while this step
    // runs.
    block.Mg1_Cells[piece.Row][piece.Column].Occupied = false;
    int row, column;
    Mg1_Move_End(piece, block.Mg1_Hovered_Move, row, column);
    float x, y;
    Mg1_Stand_Point(block, row, column, x, y);
    Start_Step(piece, x, y);
    // With selection cleared and Mg1_Move_Running set, no piece takes clicks, and
    // Hover_Offered_Moves keeps the move index that Step_Piece needs.
    block.Mg1_Piece_Selected = false;
    piece.Selected = false;
    block.Mg1_Move_Running = true;
}

// Latches the win once every target is covered; returns true in the update that finds it.
bool Win_Test(Cls_Stepping_Pieces& block)
{
    // Mg1_Won is never cleared here, so the test reports the win in one update only.
    if (block.Mg1_Won) return false;
    // Coverage was rebuilt before the pieces stepped, so a piece that arrives in this update
    // counts only from the next one.
    for (const Cls_Mg1_Target& target : block.Mg1_Targets)
        if (!target.Covered) return false;
    block.Mg1_Won = true;
    return true;
}

} // namespace

void Mg1_Preset(Cls_Stepping_Pieces& block)
{
    block.Mg1_Win_Delay = 1.0f;
    // The reward box starts empty, so no point tests inside it until it is set elsewhere.
    block.Mg1_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg1_Reward_X = 497;
    block.Mg1_Reward_Y = 490;
    for (int row = 0; row < MG1_BOARD_SIZE; row++) {
        for (int column = 0; column < MG1_BOARD_SIZE; column++) {
            Cls_Mg1_Cell& cell = block.Mg1_Cells[row][column];
            cell.X = Mg1_Cell_Centres[row][column][0];
            cell.Y = Mg1_Cell_Centres[row][column][1];
            cell.Occupied = false;
        }
    }
    block.Mg1_Target_Count = MG1_TARGET_COUNT;
    for (int t = 0; t < MG1_TARGET_COUNT; t++) {
        Cls_Mg1_Target& target = block.Mg1_Targets[t];
        target.Row = Mg1_Target_Cells[t][0];
        target.Column = Mg1_Target_Cells[t][1];
        target.Drawn = target.Covered = false;
        // Targets are marked before the pieces, so occupancy holds both kinds of cell from the
        // start.
        block.Mg1_Cells[target.Row][target.Column].Occupied = true;
    }
    block.Mg1_Piece_Count = MG1_PIECE_COUNT;
    for (int i = 0; i < MG1_PIECE_COUNT; i++) {
        const Cls_Mg1_Piece_Param& param = Mg1_Piece_Params[i];
        Cls_Mg1_Piece& piece = block.Mg1_Pieces[i];
        piece.Row = param.Row;
        piece.Column = param.Column;
        piece.Move_Count = param.Move_Count;
        for (int move = 0; move < param.Move_Count; move++) {
            piece.Move_Rows[move] = param.Moves[move][0];
            piece.Move_Columns[move] = param.Moves[move][1];
        }
        piece.Ratio_X = piece.Ratio_Y = 0;
        piece.Drawn = piece.Selected = piece.Moving = false;
        block.Mg1_Cells[piece.Row][piece.Column].Occupied = true;
        // Rest_Piece sets X, Y and Hit_Rect; start and target are then set equal to that point,
        // recording a zero-length step.
        Rest_Piece(block, piece);
        piece.Start_X = piece.Target_X = piece.X;
        piece.Start_Y = piece.Target_Y = piece.Y;
    }
    block.Mg1_Selected_Piece = 0;
    block.Mg1_Piece_Selected = block.Mg1_Move_Running = false;
    block.Mg1_Hovered_Move = -1;
    block.Mg1_Won = block.Mg1_Skip = false;
}

// The row and column must lie in 0 to 7. For example, the cell centre (608, 185) gives the stand
// point (606, 158).
void Mg1_Stand_Point(const Cls_Stepping_Pieces& block, int row, int column, float& x, float& y)
{
    const Cls_Mg1_Cell& cell = block.Mg1_Cells[row][column];
    x = cell.X + STAND_OFFSET_X;
    y = cell.Y + STAND_OFFSET_Y;
}

// No range check is made; callers test Mg1_Move_On_Board before they index cells with the result.
void Mg1_Move_End(const Cls_Mg1_Piece& piece, int move, int& row, int& column)
{
    row = piece.Row + piece.Move_Rows[move];
    column = piece.Column + piece.Move_Columns[move];
}

bool Mg1_Move_On_Board(const Cls_Mg1_Piece& piece, int move)
{
    int row, column;
    Mg1_Move_End(piece, move, row, column);
    // For example, a piece at row 2, column 7 with offset (0, 1) ends in column 8, which is off
    // the board.
    return row >= 0 && row < MG1_BOARD_SIZE && column >= 0 && column < MG1_BOARD_SIZE;
}

// Precondition: the move lies on the board, since the end cell indexes Mg1_Cells directly.
bool Mg1_Move_Free(const Cls_Stepping_Pieces& block, const Cls_Mg1_Piece& piece, int move)
{
    int row, column;
    Mg1_Move_End(piece, move, row, column);
    return !block.Mg1_Cells[row][column].Occupied;
}

void Mg1_Skip(Cls_Stepping_Pieces& block)
{
    // Mg1_Skip makes Step_Piece use the skip cells and the faster speed, and keeps
    // Mg1_Move_Running set after the pieces arrive.
    block.Mg1_Skip = true;
    block.Mg1_Move_Running = true;
    for (int i = 0; i < MG1_PIECE_COUNT; i++) {
        float x, y;
        Mg1_Stand_Point(block, Mg1_Piece_Params[i].Skip_Row, Mg1_Piece_Params[i].Skip_Column, x, y);
        Start_Step(block.Mg1_Pieces[i], x, y);
    }
}

// Occupancy plays no part here, and moves off the board never match, since every target cell lies
// on the board. A target reached only by a moving piece stays uncovered until that piece arrives.
void Mg1_Update_Coverage(Cls_Stepping_Pieces& block)
{
    for (Cls_Mg1_Target& target : block.Mg1_Targets) {
        target.Covered = false;
        for (const Cls_Mg1_Piece& piece : block.Mg1_Pieces) {
            if (piece.Moving) continue;
            for (int move = 0; move < piece.Move_Count; move++) {
                int row, column;
                Mg1_Move_End(piece, move, row, column);
                if (row == target.Row && column == target.Column) target.Covered = true;
            }
        }
    }
}

Cls_Mg1_Step Mg1_Puzzle_Step(Cls_Stepping_Pieces& block, float mouse_x, float mouse_y, bool click, bool frame_shown,
                             const Motion_Frame& frame)
{
    // The steps run in a fixed order: coverage before any piece moves, offered moves before the
    // pieces so that Hover_Piece can cancel them, and Launch_Step last so that it sees the final
    // selection and hovered move.
    Cls_Mg1_Step step;
    Mg1_Update_Coverage(block);
    Hover_Offered_Moves(block, mouse_x, mouse_y);
    for (int i = 0; i < MG1_PIECE_COUNT; i++) {
        Cls_Mg1_Piece& piece = block.Mg1_Pieces[i];
        if (piece.Moving && Step_Piece(block, i, frame)) step.Arrivals++;
        // Drawn is cleared for the render's depth pass.
        piece.Drawn = false;
        // A piece that arrived in this update falls through, rests on its new cell and can light
        // up at once.
        if (piece.Moving) continue;
        Rest_Piece(block, piece);
        step.Lit[i] = Hover_Piece(block, i, mouse_x, mouse_y, click, frame_shown);
    }
    Launch_Step(block, click);
    step.Won = Win_Test(block);
    return step;
}

// Counts down only after the win. For example, from 1.0 with frames of 0.4 the delay becomes 0.6,
// then 0.2, then -0.2, which returns true; every later call returns true as well.
bool Mg1_Win_Delay_Step(Cls_Stepping_Pieces& block, float delta_time)
{
    if (!block.Mg1_Won) return false;
    block.Mg1_Win_Delay -= delta_time;
    return block.Mg1_Win_Delay < 0;
}
