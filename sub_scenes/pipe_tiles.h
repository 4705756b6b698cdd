// Sub-scene 22: 28 pipe tiles on a board of 8 columns by 4 rows (the corners empty); a click turns a
// tile a quarter; once every tile along the pipe's course shows an accepted orientation the water flows
// and the reward rises.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG22_COLUMNS = 8;
const int MG22_ROWS = 4;
const int MG22_PATH_LENGTH = 28;
const int MG22_FLOW_COUNT = 6;
const float MG22_TILE_SIZE = 70.0f;

struct Cls_Mg22_Tile
{
    std::unique_ptr<hgeSprite> Sprite;
    float X = 0, Y = 0;
    float Angle = 0; // radians; Orientation x pi/2 at rest
    bool Present = false;
    int Orientation = 0; // quarter turns, 0..3
    int Kind = 0;        // which of the two pipe pictures
    hgeRect Hit_Rect;
    bool Turning = false;
};

struct Cls_Pipe_Tiles
{
    std::unique_ptr<hgeSprite> Mg22_Background;
    std::unique_ptr<hgeSprite> Mg22_Reward;
    std::unique_ptr<hgeSprite> Mg22_Reward_Hover;
    hgeRect Mg22_Reward_Box;
    float Mg22_Reward_X = 0, Mg22_Reward_Y = 0;
    bool Mg22_Flowing = false; // stands in for the finished flag
    bool Mg22_Skip = false;
    Cls_Mg22_Tile Mg22_Tiles[MG22_COLUMNS][MG22_ROWS];
    // The tiles in the order of the pipe's course and the one or two orientations each accepts (one:
    // both the same).
    int Mg22_Path_Col[MG22_PATH_LENGTH] = {};
    int Mg22_Path_Row[MG22_PATH_LENGTH] = {};
    int Mg22_Accept_A[MG22_PATH_LENGTH] = {};
    int Mg22_Accept_B[MG22_PATH_LENGTH] = {};
    std::unique_ptr<hgeSprite> Mg22_Spark_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg22_Source;
    std::unique_ptr<hgeParticleSystem> Mg22_Flow[MG22_FLOW_COUNT];
    // Drawn over the reward's start place.
    std::unique_ptr<hgeSprite> Mg22_Front;
};

// One tile of the pipe's course: its place, picture kind, orientation at the start and accepted ones.
struct Cls_Mg22_Path_Param
{
    int Col, Row, Kind, Start, Accept_A, Accept_B;
};
extern const Cls_Mg22_Path_Param Mg22_Path_Params[MG22_PATH_LENGTH];
// Where the water's six particle systems fire once it flows.
extern const float Mg22_Flow_Points[MG22_FLOW_COUNT][2];

// Tiles (with their hit boxes, which never move), lists, reward point and flags as the chapter starts
// them (sprites apart).
void Mg22_Preset(Cls_Pipe_Tiles& block);

// Whether the tile at (col, row) of the pipe's course accepts the orientation.
bool Mg22_Accepts(const Cls_Pipe_Tiles& block, int col, int row, int orientation);
// The walk along the pipe's course: the index of the first tile whose orientation it does not accept,
// MG22_PATH_LENGTH when the water flows through every tile.
int Mg22_Flow_Walk(const Cls_Pipe_Tiles& block);

// The present tile whose hit box holds (x, y), or false.
bool Mg22_Tile_At(const Cls_Pipe_Tiles& block, float x, float y, int& col, int& row);
// A click at (x, y): the tile at rest there starts a quarter turn, unless the water flows or the skip
// was taken. Returns whether one started (sound 83).
bool Mg22_Click_Tile(Cls_Pipe_Tiles& block, float x, float y);
// A turning tile turns on by the angle (radians). Once it reaches its next quarter the orientation
// moves on; after the skip a tile that now shows an orientation it does not accept turns on at once.
// Returns whether a quarter turn ended.
bool Mg22_Turn_Tile(Cls_Pipe_Tiles& block, int col, int row, float angle);
// The skip click: every present tile starts turning. Only once, and not while the water flows; returns
// whether it was taken.
bool Mg22_Start_Skip(Cls_Pipe_Tiles& block);

// The fewest clicks that bring every tile to an accepted orientation from the present board.
int Mg22_Fewest_Clicks(const Cls_Pipe_Tiles& block);
