// Sub-scene 72: eight tiles and one empty place on a 3x3 board in a fixed start order. Once every tile
// stands on its place, the ninth picture piece slides aside and uncovers the reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"
#include "sub_scenes/slide_board.h"

const int MG72_WIDTH = 3;
const int MG72_TILE_COUNT = 9; // the last record is the empty place; its sprite is the ninth piece
const float MG72_PLACE_HALF_SIZE = 70;
const int MG72_COVER_START_PLACE = 8;
const int MG72_COVER_TARGET_PLACE = 7;

// One record per place j: where tile j starts and the centre of place j (Splashes_Params).
struct Cls_Mg72_Splash_Param
{
    int start_place;
    int x, y;
};
extern const Cls_Mg72_Splash_Param Mg72_Splashes_Params[MG72_TILE_COUNT];

struct Cls_Sliding_Tiles_72
{
    std::unique_ptr<hgeSprite> Mg72_Background;
    Cls_Slide_Tile Mg72_Tiles[MG72_TILE_COUNT];
    Cls_Tile_Slide Mg72_Slide; // sliding flag, sliding tile, start, target, speed and direction
    float Mg72_Particle_Time_Factor = 1.6f;
    bool Mg72_Cover_Slide = false; // the ninth piece slides aside
    float Mg72_Cover_X = 653, Mg72_Cover_Y = 553;
    bool Mg72_Cover_X_Moves = false, Mg72_Cover_X_Increases = false;
    bool Mg72_Cover_Y_Moves = false, Mg72_Cover_Y_Decreases = false;
    float Mg72_Cover_Ratio_X = 0, Mg72_Cover_Ratio_Y = 0;
    float Mg72_Cover_Speed = 100; // px/s
    std::unique_ptr<hgeSprite> Mg72_Uncovered_Picture;
    bool Mg72_Skip = false;
    bool Mg72_Puzzle_Solved = false; // set once the cover has slid aside
    std::unique_ptr<hgeSprite> Mg72_Reward;
    std::unique_ptr<hgeSprite> Mg72_Reward_Highlight;
    hgeRect Mg72_Reward_Box;
    float Mg72_Reward_X = 646, Mg72_Reward_Y = 554;
};

// The board in its start order (home centres and hit rectangles of every place), no slide, the cover
// at the centre of place 8, the flags cleared, the reward box (595, 498)-(700, 608).
void Mg72_Preset(Cls_Sliding_Tiles_72& block);

Cls_Slide_Board Mg72_Board(const Cls_Sliding_Tiles_72& block);

// The board takes clicks: the solved test has not yet succeeded (no cover slide, not solved).
bool Mg72_Takes_Clicks(const Cls_Sliding_Tiles_72& block);

// The solved test while not solved: with every tile on its place the cover slide starts (from the
// centre of place 8 to that of place 7) and true is returned.
bool Mg72_Solved_Test(Cls_Sliding_Tiles_72& block);
// One update of the cover slide at 100 px/s; true in the update it ends, with the cover on its target
// and the puzzle solved (the next update begins the result state).
bool Mg72_Cover_Step(Cls_Sliding_Tiles_72& block, const Motion_Frame& frame);

// The skip action: every tile home, a running slide ended (the update stops its emitter), the skip
// flag cleared. During the cover slide it changes nothing.
void Mg72_Skip_Action(Cls_Sliding_Tiles_72& block);
