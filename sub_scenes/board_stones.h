// Sub-scene 69: three flat stones on a board of 4 x 4 places. A stone is lifted with a click, turned a
// quarter turn or mirrored while held, and set down where all its places are free; the puzzle is done
// when no stone is held and the two places over the reward are free.
#pragma once

#include <memory>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MG69_STONE_COUNT = 3;
const int MG69_BOARD_SIDE = 4;
const int MG69_PLACE_COUNT = MG69_BOARD_SIDE * MG69_BOARD_SIDE;
const int MG69_MAX_STONE_PLACES = 5;
const int MG69_MATRIX_SIDE = 4;
const float MG69_PLACE_SIZE = 90;
const float MG69_BOARD_X = 327, MG69_BOARD_Y = 211; // top-left corner of place 0
// The places over the reward, which must be free.
const int MG69_REWARD_PLACE_A = 13, MG69_REWARD_PLACE_B = 14;

struct Cls_Mg69_Place
{
    bool Occupied = false;
    hgeVector Top_Left;
    hgeRect Rect;
};

// Everything of a stone but its picture: a plain value the search can copy.
struct Cls_Mg69_Stone_State
{
    bool On_Board = false; // false while held
    hgeVector Position;    // centre on the board
    int Angle = 0;         // 0, 90, 180 or 270, counter-clockwise
    int Place_Count = 0;
    int Places[MG69_MAX_STONE_PLACES] = {}; // mask rows top to bottom, each left to right
    int Anchor = 0;                         // the place at the top-left of its bounding box
    hgeVector Half_Size;                    // in places
    int Matrix_Size = 0;                    // n, the side of the square the mask turns in
    int Rows = 0, Cols = 0;                 // bounding box in places
    // Where the shape lies in the n x n matrix: 0 and 3 top-left, 1 moved right, 2 moved down.
    int Turn_Phase = 0;
    bool Mask[MG69_MATRIX_SIDE][MG69_MATRIX_SIDE] = {}; // [row][column]
    // Board rows and columns the 20 x 20 square about the mouse touches on a drop: 2 for an even
    // side, 1 for an odd one.
    int Centre_Rows = 0, Centre_Cols = 0;
};

struct Cls_Mg69_Stone : Cls_Mg69_Stone_State
{
    std::unique_ptr<hgeSprite> Sprite;
};

struct Cls_Board_Stones
{
    std::unique_ptr<hgeSprite> Mg69_Background;
    std::unique_ptr<hgeSprite> Mg69_Reward;
    std::unique_ptr<hgeSprite> Mg69_Reward_Hover;
    Cls_Mg69_Stone Mg69_Stones[MG69_STONE_COUNT];
    Cls_Mg69_Place Mg69_Places[MG69_PLACE_COUNT];
    hgeVector Mg69_Place_Size;
    bool Mg69_Holding = false;
    int Mg69_Held_Stone = 0;
    bool Mg69_Turning = false;
    float Mg69_Turn_Angle = 0, Mg69_Turn_Target = 0; // degrees
    float Mg69_Turn_Speed = 0;                       // degrees per second
    hgeRect Mg69_Turn_Zone;
    bool Mg69_Mirroring = false;
    // The mirror squeezes the horizontal scale and toggles the horizontal flip, else the vertical ones.
    bool Mg69_Mirror_Along_X = false;
    bool Mg69_Mirror_Shrinking = false;
    float Mg69_Mirror_Scale_X = 1, Mg69_Mirror_Scale_Y = 1;
    float Mg69_Mirror_Speed = 0; // scale units per second
    hgeRect Mg69_Mirror_Zone;
    bool Mg69_Skip = false;
    bool Mg69_Finished = false;
    hgeVector Mg69_Item_Place; // where the reward lies under the stones
    float Mg69_Reward_X = 0, Mg69_Reward_Y = 0;
    hgeRect Mg69_Reward_Box;
};

// A stone as the chapter starts it: its atlas cell, places and shape.
struct Cls_Mg69_Stone_Param
{
    int Cell_X, Cell_Y, Cell_W, Cell_H;
    int Place_Count;
    int Places[MG69_MAX_STONE_PLACES];
    hgeVector Half_Size;
    int Matrix_Size, Rows, Cols, Turn_Phase;
    bool Mask[MG69_MATRIX_SIDE][MG69_MATRIX_SIDE];
    int Centre_Rows, Centre_Cols;
};
extern const Cls_Mg69_Stone_Param Stone_Params[MG69_STONE_COUNT];

// A stone in the layout the skip sets: anchor place, half size, angle and the picture's flips.
struct Cls_Mg69_Finish_Param
{
    int Anchor;
    hgeVector Half_Size;
    int Angle;
    bool Flip_X, Flip_Y;
};
extern const Cls_Mg69_Finish_Param Finish_Stones_Params[MG69_STONE_COUNT];

// Board, stones, zones, speeds, reward point and flags as the chapter starts them (sprites apart).
void Mg69_Preset(Cls_Board_Stones& block);

// The end of a quarter turn: the angle falls by 90, the bounding box, half size and centre counts turn
// with it and the mask turns clockwise inside its matrix.
void Mg69_Turn_Stone(Cls_Mg69_Stone_State& stone);
// The middle of a mirror: the mask is mirrored left to right inside its matrix; phases 1 and 3 swap.
void Mg69_Mirror_Stone(Cls_Mg69_Stone_State& stone);

// Where a stone would lie after a drop.
struct Cls_Mg69_Drop
{
    int Anchor = 0;
    int Place_Count = 0;
    int Places[MG69_MAX_STONE_PLACES] = {};
};
// The drop of the stone with the mouse at (x, y): the places the 20 x 20 square about the mouse
// touches, at least one of their row and column counts equal to the stone's centre counts, the
// bounding box around them on the board and the stone's places all free. False when refused.
bool Mg69_Find_Drop(const Cls_Mg69_Stone_State& stone, const Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], float x,
                    float y, Cls_Mg69_Drop& drop);
// The stone lies down as the drop found: its anchor, position and places, which become occupied.
void Mg69_Set_Down(Cls_Mg69_Stone_State& stone, Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], const Cls_Mg69_Drop& drop);
// The stone leaves the board and frees its places.
void Mg69_Lift(Cls_Mg69_Stone_State& stone, Cls_Mg69_Place (&places)[MG69_PLACE_COUNT]);

// The stone under (x, y): the first listing the occupied place there, -1 for none.
int Mg69_Stone_At(const Cls_Board_Stones& block, float x, float y);

// No stone is held and both places over the reward are free.
bool Mg69_Finish_Test(const Cls_Board_Stones& block);

// The skip: nothing held, turning or mirroring; each stone lies at its solved position and angle (its
// picture takes the layout's flips) and every place but the two over the reward is occupied. Masks,
// place lists, phases and boxes stay as they were.
void Mg69_Skip_Layout(Cls_Board_Stones& block);

enum E_Mg69_Sound
{
    MG69_SILENT,
    MG69_SOUND_ZONE, // sound 42: a turn or a mirror begins
    MG69_SOUND_DROP, // sound 123: the stone is set down
};
// What one update of the puzzle did.
struct Cls_Mg69_Step
{
    E_Mg69_Sound Sound = MG69_SILENT;
    int Hover_Stone = -1;      // drawn with a warm tint
    bool Flip_Toggled = false; // the held stone's picture toggles its horizontal flip when mirrored
                               // along x, else its vertical one
    bool Laid_Out = false;     // each stone's picture takes the flips of the skip's layout
};
// One update of the puzzle before the solved state, with the mouse at (x, y) and the frame's click:
// the finish test, the skip, a turn or mirror under way, the held stone's click (turn zone, mirror
// zone, else a drop), or the hover and lift of a stone on the board.
Cls_Mg69_Step Mg69_Puzzle_Step(Cls_Board_Stones& block, float x, float y, bool clicked, float delta_time);

// The stones and places of a board, for the search.
struct Cls_Mg69_Board
{
    Cls_Mg69_Stone_State Stones[MG69_STONE_COUNT];
    Cls_Mg69_Place Places[MG69_PLACE_COUNT];
};
Cls_Mg69_Board Mg69_Board_Of(const Cls_Board_Stones& block);

// One stone move: lift it, turn it a number of quarter turns, mirror it or not, drop it at (x, y).
struct Cls_Mg69_Move
{
    int Stone;
    int Turns;
    bool Mirror;
    float X, Y;
};
// The fewest stone moves from a board with no stone held to one where the places over the reward are
// free; false when there is none.
bool Mg69_Find_Solution(const Cls_Mg69_Board& board, std::vector<Cls_Mg69_Move>& moves);
