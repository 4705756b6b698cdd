// Sub-scene 39: fifteen numbered tiles and one empty place on a 4x4 board, in an order drawn at
// random when the chapter loads. A click on a tile beside the empty place slides it there; with every
// tile on its place the reward slides out from under its cover.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "sub_scenes/slide_board.h"

const int MG39_WIDTH = 4;
const int MG39_TILE_COUNT = 16; // the last record is the empty place
const float MG39_REWARD_START_X = 740;
const float MG39_REWARD_END_X = 810;
const float MG39_REWARD_Y = 393;
const float MG39_REWARD_SPEED = 100; // px/s
const float MG39_REWARD_HALF_SIZE = 40;

struct Cls_Sliding_Tiles_39
{
    std::unique_ptr<hgeSprite> Mg39_Background;
    Cls_Slide_Tile Mg39_Tiles[MG39_TILE_COUNT];
    Cls_Tile_Slide Mg39_Slide; // sliding flag, sliding tile, start, target, speed and direction
    float Mg39_Particle_Time_Factor = 0.6f;
    bool Mg39_Puzzle_Solved = false;
    bool Mg39_Skip = false;
    std::unique_ptr<hgeSprite> Mg39_Reward;
    std::unique_ptr<hgeSprite> Mg39_Reward_Highlight;
    hgeRect Mg39_Reward_Box;
    // The reward point. Its x slides in fractions of a pixel so that short frames still move it; it
    // is drawn and boxed at its rounded value.
    float Mg39_Reward_X = MG39_REWARD_START_X, Mg39_Reward_Y = MG39_REWARD_Y;
    std::unique_ptr<hgeSprite> Mg39_Cover;
};

// The start order (Planch_places): tile i stands on place entry i. Filled with 0 to 15 and shuffled
// with the game's C-style generator (for k = 1 to 15, entry k exchanged with entry rand() mod (k + 1)).
void Mg39_Shuffle(int planch_places[MG39_TILE_COUNT]);
// A start order that slides cannot sort gets tiles 13 and 14 exchanged, which makes it sortable.
// Returns whether it did.
bool Mg39_Mend_Start_Order(int planch_places[MG39_TILE_COUNT]);

// The board with the tiles on the places of the start order (home centres and hit rectangles of
// every place), no slide, the flags cleared and the reward point at its start.
void Mg39_Preset(Cls_Sliding_Tiles_39& block, const int planch_places[MG39_TILE_COUNT]);

// The board as places only.
Cls_Slide_Board Mg39_Board(const Cls_Sliding_Tiles_39& block);

// The skip action: every tile home, a running slide ended (the update stops its emitter), the skip
// flag cleared. The next solved test succeeds.
void Mg39_Skip_Action(Cls_Sliding_Tiles_39& block);

// The reveal once solved: the reward slides right at 100 px/s; true in the update it reaches x 810
// (the result state begins).
bool Mg39_Reveal_Step(Cls_Sliding_Tiles_39& block, float delta_time);
// The reward box: half-size 40 around the reward point at its rounded x.
void Mg39_Set_Reward_Box(Cls_Sliding_Tiles_39& block);
