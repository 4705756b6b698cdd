// Mini-game 1: five pieces step one cell at a time across an 8x8 board, each by its own set of moves,
// until every one of the nine targets is covered: a target is covered when a piece at rest has a move
// that ends on it.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG1_BOARD_SIZE = 8;
const int MG1_PIECE_COUNT = 5;
const int MG1_TARGET_COUNT = 9;
const int MG1_MAX_MOVES = 10;

struct Cls_Mg1_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    float Target_X = 0, Target_Y = 0; // where the running step ends
    float X = 0, Y = 0;               // drawn here; the cell's stand point while the piece rests
    float Start_X = 0, Start_Y = 0;   // where the running step began
    float Ratio_X = 0, Ratio_Y = 0;
    int Row = 0, Column = 0;
    bool Drawn = false; // set by the render's depth pass
    bool Selected = false;
    hgeRect Hit_Rect; // set every frame while the piece rests
    int Move_Rows[MG1_MAX_MOVES] = {};
    int Move_Columns[MG1_MAX_MOVES] = {};
    hgeRect Move_Rects[MG1_MAX_MOVES]; // click areas of the end cells, set whenever the piece is selected
    int Move_Count = 0;
    bool Moving = false;
};

struct Cls_Mg1_Target
{
    std::unique_ptr<hgeSprite> Plain_Sprite;
    std::unique_ptr<hgeSprite> Covered_Sprite;
    int Row = 0, Column = 0;
    bool Drawn = false;
    bool Covered = false;
};

struct Cls_Mg1_Cell
{
    float X = 0, Y = 0; // the cell centre on screen
    bool Occupied = false;
};

struct Cls_Stepping_Pieces
{
    std::unique_ptr<hgeSprite> Mg1_Unsolved_Background;
    std::unique_ptr<hgeSprite> Mg1_Solved_Background;
    std::unique_ptr<hgeSprite> Mg1_Cell_Marker;    // the selected piece's cell and its free end cells
    std::unique_ptr<hgeSprite> Mg1_Blocked_Marker; // an occupied end cell
    float Mg1_Win_Delay = 1.0f;
    std::unique_ptr<hgeSprite> Mg1_Reward;
    std::unique_ptr<hgeSprite> Mg1_Reward_Hover;
    hgeRect Mg1_Reward_Box;
    float Mg1_Reward_X = 497, Mg1_Reward_Y = 490;
    Cls_Mg1_Piece Mg1_Pieces[MG1_PIECE_COUNT];
    int Mg1_Piece_Count = MG1_PIECE_COUNT;
    Cls_Mg1_Target Mg1_Targets[MG1_TARGET_COUNT];
    int Mg1_Target_Count = MG1_TARGET_COUNT;
    Cls_Mg1_Cell Mg1_Cells[MG1_BOARD_SIZE][MG1_BOARD_SIZE]; // by row, then column
    int Mg1_Selected_Piece = 0;                             // read only while a piece is selected
    bool Mg1_Piece_Selected = false;
    bool Mg1_Move_Running = false; // a step or the skip is under way; no piece can be selected
    int Mg1_Hovered_Move = -1;     // the offered move under the mouse, or the move under way
    bool Mg1_Won = false;          // never cleared; closing is refused from then on
    bool Mg1_Skip = false;
};

// A piece as the board starts: its cell, its moves (row offset, column offset) in index order and the
// cell the skip sends it to.
struct Cls_Mg1_Piece_Param
{
    int Row, Column;
    int Move_Count;
    int Moves[MG1_MAX_MOVES][2];
    int Skip_Row, Skip_Column;
};

// Cell centres by row and column (x, y).
extern const float Mg1_Cell_Centres[MG1_BOARD_SIZE][MG1_BOARD_SIZE][2];
extern const Cls_Mg1_Piece_Param Mg1_Piece_Params[MG1_PIECE_COUNT];
// The targets' cells (row, column).
extern const int Mg1_Target_Cells[MG1_TARGET_COUNT][2];

// Board, pieces on their start cells, targets, flags, timer and reward point as the chapter starts
// them (sprites apart). The target cells and the pieces' cells are occupied.
void Mg1_Preset(Cls_Stepping_Pieces& block);

// Where a piece or target on the cell stands: 2 px left of and 27 px above the cell centre.
void Mg1_Stand_Point(const Cls_Stepping_Pieces& block, int row, int column, float& x, float& y);

// The end cell of a piece's move, and whether it lies on the board and is free.
void Mg1_Move_End(const Cls_Mg1_Piece& piece, int move, int& row, int& column);
bool Mg1_Move_On_Board(const Cls_Mg1_Piece& piece, int move);
bool Mg1_Move_Free(const Cls_Stepping_Pieces& block, const Cls_Mg1_Piece& piece, int move);

// The skip: every piece sets off from where it is drawn towards its skip cell, the skip and
// move-running flags are set. The cells the pieces leave stay occupied.
void Mg1_Skip(Cls_Stepping_Pieces& block);

// Coverage rebuilt from the pieces at rest: a target is covered when such a piece has a move ending
// on its cell.
void Mg1_Update_Coverage(Cls_Stepping_Pieces& block);

// What one puzzle update did, for sounds and colours.
struct Cls_Mg1_Step
{
    int Arrivals = 0;               // sound 14 for each
    bool Lit[MG1_PIECE_COUNT] = {}; // the piece lights up this frame (colour 0xFF5F5F5F)
    bool Won = false;               // the win came this frame: clear the skip button, choose the hint
};

// One update of the board after the frame update, also after the win and in the result state:
// coverage, the offered move under the mouse, each piece in turn (a moving piece steps at speed 8, or
// 10 after the skip, and arrives within 5 px of its cell or once a long step carries it past; a
// resting piece stands on its cell and, under the mouse with the frame fully shown and nothing moving,
// lights up and is selected by a click unless another piece under the mouse is drawn over it), the
// launch of the chosen move, and the win test. A step that arrives ends its move: a click in that
// frame starts nothing.
// frame_shown: the frame alpha is exactly 0xFF000000.
Cls_Mg1_Step Mg1_Puzzle_Step(Cls_Stepping_Pieces& block, float mouse_x, float mouse_y, bool click, bool frame_shown,
                             const Motion_Frame& frame);

// The win delay after the win; true once it has run out (the result state begins).
bool Mg1_Win_Delay_Step(Cls_Stepping_Pieces& block, float delta_time);
