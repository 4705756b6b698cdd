// Mini-game 18: a ball in a maze of 16 x 10 cells and a magnet on 52 spots round its border. A click on
// a spot sends the magnet there along the border; a magnet at rest in line with the ball pulls it
// towards itself cell by cell while the passage ahead is open. The ball in cell (8, 9) wins.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG18_COLUMN_COUNT = 16;
const int MG18_ROW_COUNT = 10;
const int MG18_SPOT_COUNT = 52;
const int MG18_GOAL_COLUMN = 8, MG18_GOAL_ROW = 9;

// Roll directions, also the order of a cell's passages.
enum E_Mg18_Direction
{
    MG18_UP,
    MG18_RIGHT,
    MG18_DOWN,
    MG18_LEFT,
    MG18_DIRECTION_COUNT
};

struct Cls_Magnet_Spot
{
    hgeRect Hit_Rect; // half-size 10 round the point
    float X = 0, Y = 0;
};

struct Cls_Magnet_Maze
{
    std::unique_ptr<hgeSprite> Mg18_Background;
    std::unique_ptr<hgeSprite> Mg18_Reward;
    std::unique_ptr<hgeSprite> Mg18_Reward_Hover;
    hgeRect Mg18_Reward_Box;
    float Mg18_Reward_X = 527, Mg18_Reward_Y = 538; // y slides to 608 once won
    bool Mg18_Won = false;                          // latched; refuses the close button
    std::unique_ptr<hgeSprite> Mg18_Magnet;
    float Mg18_Magnet_X = 407, Mg18_Magnet_Y = 192;
    int Mg18_Spot_Index = 4; // the spot the magnet stands on or last passed
    int Mg18_Target_Spot = 4;
    bool Mg18_Magnet_Moving = false;
    bool Mg18_Ball_Rolling = false;
    int Mg18_Roll_Direction = MG18_UP;
    std::unique_ptr<hgeSprite> Mg18_Spot_Marker;
    int Mg18_Spot_Count = MG18_SPOT_COUNT;
    Cls_Magnet_Spot Mg18_Spots[MG18_SPOT_COUNT]; // clockwise from the top left corner
    std::unique_ptr<hgeSprite> Mg18_Ball;
    float Mg18_Ball_X = 317, Mg18_Ball_Y = 263;
    int Mg18_Ball_Column = 1, Mg18_Ball_Row = 0;
    // Whether the ball may leave cell [column][row] in each direction.
    bool Mg18_Passages[MG18_COLUMN_COUNT][MG18_ROW_COUNT][MG18_DIRECTION_COUNT] = {};
    std::unique_ptr<hgeSprite> Mg18_Cover;
    std::unique_ptr<hgeSprite> Mg18_Slide;
};

// The maze row by row, a string per cell with the passages up, right, down, left ('1' open). Two places
// are one-way: (2, 4) leads left into (1, 4) but not back, and (1, 4) leads down into (1, 5) but not back.
extern const char Mg18_Passage_Rows[MG18_ROW_COUNT][MG18_COLUMN_COUNT][MG18_DIRECTION_COUNT + 1];

// Reward point, flags, spots, the magnet on spot 4, the ball beside the centre of cell (1, 0) and the
// maze (sprites apart).
void Mg18_Preset(Cls_Magnet_Maze& block);

// The centre of a cell and the point of a spot.
void Mg18_Cell_Centre(int column, int row, float& x, float& y);
void Mg18_Spot_Point(int spot, float& x, float& y);

// The skip: the puzzle is won where the ball stands.
void Mg18_Skip_Action(Cls_Magnet_Maze& block);

// One frame of the reward's slide once won (before the result state): y grows 100 px/s; true when it
// reaches 608 (the sub-scene is then solved).
bool Mg18_Reward_Slide_Step(Cls_Magnet_Maze& block, float delta_time);

// One frame of the rolling ball at 200 px/s, never past the centre of the cell it rolls into: within
// 4.5 px of another cell's centre on both axes it stops there and takes that cell; cell (8, 9) wins.
// True in the frame it arrives.
bool Mg18_Roll_Step(Cls_Magnet_Maze& block, float delta_time);

// The pull while neither the ball rolls nor the magnet moves: a magnet in line with the ball starts it
// rolling towards itself when that passage is open. True when it did (sound 75).
bool Mg18_Pull(Cls_Magnet_Maze& block);

// One travel sub-step of the moving magnet (10 x delta_time px along its edge, diagonally between two
// edges), never past the next spot; within 4.5 px of a spot it stands on it, and on the target spot
// it stops.
void Mg18_Magnet_Sub_Step(Cls_Magnet_Maze& block, float delta_time);

// The spots in order with the mouse at (x, y): a click on a spot other than the magnet's while the
// magnet is at rest, the ball is not rolling and not won sends the magnet there; a moving magnet takes
// one sub-step per spot from the clicked one on. True when a click sent the magnet (sound 76).
bool Mg18_Spots_Step(Cls_Magnet_Maze& block, float x, float y, bool clicked, float delta_time);

// The magnet's rotation towards the ball in radians: pi/2 with the magnet right of the ball at the
// same height, 3 pi/2 with it left of the ball.
float Mg18_Magnet_Rotation(float magnet_x, float magnet_y, float ball_x, float ball_y);

// The fewest magnet trips that bring the ball from where it lies to the goal, as the spots to click
// in turn; none when the goal cannot be reached.
std::optional<std::vector<int>> Mg18_Solve(const Cls_Magnet_Maze& block);
