// Sub-scene 75: knight's-jump board. A figure on an isometric board of 7 rows by 4 columns moves by
// chess-knight jumps to the cells the board offers, from (6, 3) to the goal (0, 1). Rows 0 to 2 open
// only once the figure has landed on (4, 0), which lays the link cell (2, 2). On the goal a panel
// slides aside and uncovers the reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG75_ROWS = 7;
const int MG75_COLUMNS = 4;
const int MG75_HIT_RECT_COUNT = 3;
const int MG75_SHIFT_COUNT = 8;
const int MG75_MAX_ACCESSIBLE = 8;

// One cell as the layout gives it (Places_Params): walkable from the start, marker point and standing
// point. A position without a cell is never walkable and has both points at (100, 100).
struct Cls_Mg75_Place_Param
{
    bool walkable;
    float marker_x, marker_y;
    float standing_x, standing_y;
};
extern const Cls_Mg75_Place_Param Mg75_Places_Params[MG75_ROWS][MG75_COLUMNS];

// The extents (left, top, right, bottom) of a cell's three hit rectangles round its marker point.
extern const float Mg75_Diff_Rects[MG75_HIT_RECT_COUNT][4];
// The knight shifts (row, column) in the order they are tried.
extern const int Mg75_Accessible_Cells_Shift[MG75_SHIFT_COUNT][2];

// The places offered: a count and up to eight (row, column) pairs.
struct Cls_Mg75_Accessible_Params
{
    int count;
    int places[MG75_MAX_ACCESSIBLE][2];
};
extern const Cls_Mg75_Accessible_Params Mg75_Figure_Accessible_Places_Params;

struct Cls_Knight_Cell
{
    bool Walkable = false; // of cell (2, 2) also: the link has been laid
    hgeRect Hit_Rects[MG75_HIT_RECT_COUNT];
    std::unique_ptr<hgeSprite> Marker; // opaque, never faded with the frame
    float Marker_X = 0, Marker_Y = 0;
    float Standing_X = 0, Standing_Y = 0;
};

struct Cls_Knight_Board
{
    std::unique_ptr<hgeSprite> Mg75_Background;
    std::unique_ptr<hgeSprite> Mg75_Foreground;
    float Mg75_Foreground_X = 565, Mg75_Foreground_Y = 454;
    std::unique_ptr<hgeSprite> Mg75_Panel;
    float Mg75_Panel_X = 574, Mg75_Panel_Y = 461;
    std::unique_ptr<hgeSprite> Mg75_Figure;
    int Mg75_Current_Row = 6, Mg75_Current_Column = 3;
    float Mg75_Figure_X = 323, Mg75_Figure_Y = 434;
    int Mg75_Accessible_Count = 0;
    int Mg75_Accessible_Places[MG75_MAX_ACCESSIBLE][2] = {};
    std::unique_ptr<hgeSprite> Mg75_Link_Tile; // drawn while cell (2, 2) is walkable
    float Mg75_Link_X = 466, Mg75_Link_Y = 324;
    Cls_Knight_Cell Mg75_Board[MG75_ROWS][MG75_COLUMNS];
    bool Mg75_Jumping = false;
    int Mg75_Leg = 0; // 0 the first leg of a jump, 1 the second
    int Mg75_Intermediate_Row = 0, Mg75_Intermediate_Column = 0;
    int Mg75_Target_Row = 0, Mg75_Target_Column = 0;
    int Mg75_Leg_Start_X = 0, Mg75_Leg_Start_Y = 0;
    int Mg75_Leg_End_X = 0, Mg75_Leg_End_Y = 0;
    // Of the current leg or slide.
    bool Mg75_X_Moves = false, Mg75_X_Increases = false, Mg75_Y_Moves = false, Mg75_Y_Decreases = false;
    float Mg75_Ratio_X = 0, Mg75_Ratio_Y = 0;
    float Mg75_Jump_Speed = 230; // px/s on the longer axis
    bool Mg75_Sliding = false;   // the panel and the reward slide
    int Mg75_Panel_Start_X = 574, Mg75_Panel_Start_Y = 461, Mg75_Panel_End_X = 674, Mg75_Panel_End_Y = 521;
    int Mg75_Reward_Start_X = 606, Mg75_Reward_Start_Y = 472, Mg75_Reward_End_X = 706, Mg75_Reward_End_Y = 532;
    float Mg75_Slide_Speed = 170; // px/s on the longer axis
    bool Mg75_Skip_Request = false;
    bool Mg75_Board_Done = false; // the panel and the reward have finished sliding
    std::unique_ptr<hgeSprite> Mg75_Reward;
    std::unique_ptr<hgeSprite> Mg75_Reward_Highlight;
    hgeRect Mg75_Reward_Box;
    float Mg75_Reward_X = 606, Mg75_Reward_Y = 472;
    float Mg75_Reward_Rest_X = 706, Mg75_Reward_Rest_Y = 532;
};

// The board from its layout with the cells' hit rectangles, the figure on (6, 3), the start's two
// offered places, the panel and reward at their starts, nothing jumping or sliding, the reward box.
void Mg75_Preset(Cls_Knight_Board& block);

// The cell through which a jump from (row, column) to (target_row, target_column) is animated: two
// cells along one axis first, unless a cell passed on the way is not walkable or is (4, 0).
void Mg75_Intermediate_Cell(const Cls_Knight_Board& block, int row, int column, int target_row, int target_column,
                            int& intermediate_row, int& intermediate_column);

// The places offered from the current cell, rebuilt in shift order: walkable cells a knight's jump
// away, a jump between rows 1 and 3 only where its path can pass over the cell (2, 2).
void Mg75_Rebuild_Accessible(Cls_Knight_Board& block);

// The offered place (an index into the accessible places) whose hit rectangles hold (x, y), -1 none.
int Mg75_Place_Under(const Cls_Knight_Board& block, float x, float y);

// What one puzzle step did.
enum E_Mg75_Event
{
    MG75_NONE,
    MG75_JUMP_STARTED,
    MG75_LANDED, // the landing rules have run
    MG75_SKIPPED,
    MG75_BOARD_DONE, // the slide has ended; the next update begins the result state
};

// The board's frame before the result state: a running jump moves the figure at 230 px/s leg by leg
// and lands; else a running slide moves the panel and the reward at 170 px/s; else, unless the board
// is done, a skip request unlocks the board, puts the figure on the goal and starts the slide; else a
// click on an offered place starts a jump there.
E_Mg75_Event Mg75_Puzzle_Step(Cls_Knight_Board& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);
