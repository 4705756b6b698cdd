// Sub-scene 55: turning blocks of four. Sixteen pieces of four kinds on a 4x4 board, seen as four
// corner blocks of 2x2 and a middle block that shares one piece with each. A click on a block's
// turn point turns its four pieces a quarter clockwise. Each corner block holding only its own kind
// (top left 0, top right 1, bottom left 2, bottom right 3) completes the board.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG55_PIECE_COUNT = 16;
const int MG55_POINT_COUNT = 5;
const int MG55_MEMBER_COUNT = 4;
const int MG55_MIDDLE_POINT = 4;
const int MG55_KIND_COUNT = 4;

// The quarters of a block, in the order of its members.
enum E_Mg55_Quarter
{
    MG55_TOP_RIGHT,
    MG55_BOTTOM_RIGHT,
    MG55_BOTTOM_LEFT,
    MG55_TOP_LEFT,
};

// A turn point as the layout gives it: its point, the atlas cell of its picture (170x170) and the
// pieces of its block at the start, in quarter order. Piece i starts in row i / 4, column i % 4.
struct Cls_Mg55_Point_Param
{
    float x, y;
    float source_x, source_y;
    int members[MG55_MEMBER_COUNT];
};

// A piece at the start: its kind and its angle, the quarter of its block's point that it covers
// (0 top left, pi/2 top right, pi bottom right, 3 pi/2 bottom left).
struct Cls_Mg55_Piece_Param
{
    int kind;
    float angle;
};

extern const Cls_Mg55_Point_Param Mg55_Point_Params[MG55_POINT_COUNT];
extern const Cls_Mg55_Piece_Param Mg55_Piece_Params[MG55_PIECE_COUNT];
// The atlas cell (x, y) of each kind's picture, 90x90 with its hot spot at (86, 86).
extern const float Mg55_Kind_Sources[MG55_KIND_COUNT][2];

struct Cls_Mg55_Piece
{
    std::unique_ptr<hgeSprite> Sprite; // the picture of its kind
    int Kind = 0;
    float X = 0, Y = 0; // its block's point
    float Angle = 0;    // at rest the angle of its quarter; grows during a turn
};

struct Cls_Mg55_Point
{
    int Members[MG55_MEMBER_COUNT] = {}; // by quarter
    hgeRect Hit_Rect;                    // half-size 25 round the point
    std::unique_ptr<hgeSprite> Sprite;
    float X = 0, Y = 0;
};

struct Cls_Turning_Blocks
{
    std::unique_ptr<hgeSprite> Mg55_Background;
    float Mg55_Solve_Timer = 0;
    // The board is complete or the skip was used: both the finish and the skip flag.
    bool Mg55_Finished = false;
    std::unique_ptr<hgeSprite> Mg55_Reward;
    std::unique_ptr<hgeSprite> Mg55_Reward_Hover;
    hgeRect Mg55_Reward_Box;
    float Mg55_Reward_X = 510, Mg55_Reward_Y = 420;
    bool Mg55_Turning = false;
    int Mg55_Active_Point = 0; // the point whose block turns
    int Mg55_Piece_Count = MG55_PIECE_COUNT;
    Cls_Mg55_Piece Mg55_Pieces[MG55_PIECE_COUNT];
    int Mg55_Point_Count = MG55_POINT_COUNT;
    Cls_Mg55_Point Mg55_Points[MG55_POINT_COUNT];
    std::unique_ptr<hgeSprite> Mg55_Result_Strip;
    std::unique_ptr<hgeSprite> Mg55_Result_Picture;
};

// The puzzle state at the start: reward point, flags and timer cleared, the points with their
// members and click squares, the pieces with their kinds, angles and points.
void Mg55_Preset(Cls_Turning_Blocks& block);

// The skip action: finishes the puzzle and leaves the board as it is.
void Mg55_Skip_Action(Cls_Turning_Blocks& block);

// The click test while no block turns: a click in a point's square starts its block's turn (sound
// 42) and returns true. The middle block's pieces are lifted onto the middle point for the turn;
// the update then draws them with the hot spot (4, 4) and half a turn more.
bool Mg55_Click(Cls_Turning_Blocks& block, float mouse_x, float mouse_y);

// One update of a running turn at 10 rad/s; true in the update it ends. The members then move on a
// quarter and the middle block follows the corner blocks; after a middle turn its pieces go back to
// the corner blocks (the update gives them the hot spot (86, 86) again).
bool Mg55_Turn_Step(Cls_Turning_Blocks& block, float delta_time);

// The win test, while the puzzle is not finished and no block turns: every corner block holds only
// its own kind.
void Mg55_Win_Test(Cls_Turning_Blocks& block);

// The kinds on the board, cell by cell (row by row), from the corner blocks.
void Mg55_Board_Kinds(const Cls_Turning_Blocks& block, int kinds[MG55_PIECE_COUNT]);

// A shortest list of turn points that completes a board of these kinds, if one of at most
// max_clicks clicks exists (empty for a complete board).
std::optional<std::vector<int>> Mg55_Solve(const int kinds[MG55_PIECE_COUNT], int max_clicks);
