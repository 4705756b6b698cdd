// Sub-scene 70: a board of 8 x 8 drops, each with an arrow. A clicked drop travels in its arrow's
// direction; every cell it reaches that still holds a drop takes that drop along and turns it into
// that drop's direction, emptied cells are crossed straight. When it leaves the board the chain is
// won if it took the four special drops along, else the board is restored.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG70_BOARD_SIDE = 8;
const int MG70_SPECIAL_COUNT = 4;
const int MG70_ORDINARY_KIND = 4; // kinds 0 to 3 are the special drops
const float MG70_CELL_SIZE = 40;
const float MG70_BOARD_X = 294, MG70_BOARD_Y = 228; // centre of cell (0, 0)
const int MG70_SKIP_ROW = 5, MG70_SKIP_COL = 5;     // the cell whose chain the skip runs

struct Cls_Mg70_Hit
{
    hgeVector Centre;
    hgeRect Rect;
};

struct Cls_Mg70_Cell
{
    bool Present = false; // the cell still holds its drop
    int Kind = MG70_ORDINARY_KIND;
    std::unique_ptr<hgeSprite> Drop;
    hgeVector Position;
    std::unique_ptr<hgeSprite> Arrow;
    int Direction = 0; // degrees: 0 right, 90 up, 180 left, 270 down
};

// The four direction flags of a leg.
struct Cls_Mg70_Move_Flags
{
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
};

struct Cls_Arrow_Chain
{
    std::unique_ptr<hgeSprite> Mg70_Background;
    std::unique_ptr<hgeSprite> Mg70_Strip_Top;
    std::unique_ptr<hgeSprite> Mg70_Strip_Left;
    std::unique_ptr<hgeSprite> Mg70_Strip_Right;
    std::unique_ptr<hgeSprite> Mg70_Strip_Bottom;
    std::unique_ptr<hgeSprite> Mg70_Cover;
    std::unique_ptr<hgeSprite> Mg70_Reward_Before;
    std::unique_ptr<hgeSprite> Mg70_Reward;
    std::unique_ptr<hgeSprite> Mg70_Reward_Hover;
    std::unique_ptr<hgeSprite> Mg70_Token_Drop;
    std::unique_ptr<hgeSprite> Mg70_Token_Arrow;
    std::unique_ptr<hgeAnimation> Mg70_Finale;
    Cls_Mg70_Hit Mg70_Hits[MG70_BOARD_SIDE][MG70_BOARD_SIDE];
    Cls_Mg70_Cell Mg70_Cells[MG70_BOARD_SIDE][MG70_BOARD_SIDE]; // [row][column]
    hgeVector Mg70_Cell_Size;                                   // also the step of an exit
    bool Mg70_Moving = false;                                   // a chain is running
    bool Mg70_Leaving = false;                                  // the travelling drop is on its way off the board
    float Mg70_Token_X = 0, Mg70_Token_Y = 0;
    int Mg70_Row = 0, Mg70_Col = 0; // the cell reached last
    int Mg70_Next_Row = 0, Mg70_Next_Col = 0;
    int Mg70_Start_X = 0, Mg70_Start_Y = 0, Mg70_Target_X = 0, Mg70_Target_Y = 0; // the current leg
    Cls_Mg70_Move_Flags Mg70_Move_Flags;
    float Mg70_Ratio_X = 0, Mg70_Ratio_Y = 0;
    float Mg70_Token_Speed = 0; // px/s
    float Mg70_Token_Angle = 0; // degrees, for drawing
    int Mg70_Token_Direction = 0;
    bool Mg70_Finale_Playing = false;
    bool Mg70_Skip = false;
    bool Mg70_Finished = false;
    float Mg70_Reward_X = 0, Mg70_Reward_Y = 0;
    hgeRect Mg70_Reward_Box;
};

// One cell as the chapter starts it.
struct Cls_Mg70_Drop_Param
{
    int Direction;
    int Kind;
};
extern const Cls_Mg70_Drop_Param Drops_Params[MG70_BOARD_SIDE][MG70_BOARD_SIDE];

// Board, hit rectangles, speed, reward point and flags as the chapter starts them (sprites apart).
void Mg70_Preset(Cls_Arrow_Chain& block);

// The neighbour of cell (row, column) in a direction; false when that way leaves the board.
bool Mg70_Neighbour(int row, int col, int direction, int& next_row, int& next_col);

// A chain starts at cell (row, column): its drop leaves the cell and sets off in its direction.
void Mg70_Start_Chain(Cls_Arrow_Chain& block, int row, int col);

enum E_Mg70_Event
{
    MG70_NOTHING,
    MG70_CLICK_STARTED, // a click started a chain: sound 72
    MG70_SKIP_STARTED,  // the skip started the chain from (5, 5), silently
    MG70_MOVED,         // the travelling drop moved along its leg
    MG70_NEXT_LEG,      // it reached a cell and set off again
    MG70_LOST,          // it left the board without every special drop: all 64 drops are back, silently
    MG70_WON,           // it left the board with them: the finale starts (hgeAnimation::Play)
    MG70_FINISHED,      // the finale has ended
};
// What one update of the puzzle did.
struct Cls_Mg70_Step
{
    E_Mg70_Event Event = MG70_NOTHING;
    int Hover_Row = -1, Hover_Col = -1; // the drop under the cursor, drawn tinted
};
// One update of the puzzle before the solved state, with the mouse at (x, y), the frame's click and
// whether the finale animation still plays: a running chain steps (no click acts); after the finale
// the puzzle is finished; the skip starts the chain from (5, 5); else the drop under the cursor takes
// the click.
Cls_Mg70_Step Mg70_Puzzle_Step(Cls_Arrow_Chain& block, float x, float y, bool clicked, bool finale_playing,
                               const Motion_Frame& frame);

// The drops of a board, for the simulation.
struct Cls_Mg70_Board
{
    bool Present[MG70_BOARD_SIDE][MG70_BOARD_SIDE];
    int Kind[MG70_BOARD_SIDE][MG70_BOARD_SIDE];
    int Direction[MG70_BOARD_SIDE][MG70_BOARD_SIDE];
};
Cls_Mg70_Board Mg70_Board_Of(const Cls_Arrow_Chain& block);

// Where a chain goes.
struct Cls_Mg70_Chain
{
    bool Won = false;
    int Exit_Row = 0, Exit_Col = 0; // the cell it leaves the board from
    int Legs = 0;                   // 40 px legs, the one off the board included
    int Specials_Taken = 0;
};
// The chain a click on cell (row, column) of the board starts, followed to its end.
Cls_Mg70_Chain Mg70_Simulate_Chain(Cls_Mg70_Board board, int row, int col);
