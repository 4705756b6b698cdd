// Mini-game 10: a board of 4 x 4 two-sided tiles; each tile is in its goal state or not. Eight buttons
// each turn over one whole row or column, the tiles one after another; all sixteen in the goal state
// complete the board. Tile t lies in column t % 4 and row t / 4.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG10_SIDE = 4;
const int MG10_TILE_COUNT = MG10_SIDE * MG10_SIDE;
const int MG10_BUTTON_COUNT = 8;
const int MG10_ROW_BUTTONS = 4; // buttons 0 to 3 turn rows, 4 to 7 columns

struct Cls_Flip_Tile
{
    std::unique_ptr<hgeSprite> Goal_Face;
    std::unique_ptr<hgeSprite> Other_Face;
    std::unique_ptr<hgeAnimation> Flip; // ping-pong without loop: seven steps of 1/40 s
    float X = 0, Y = 0;                 // centre
    bool Flipping = false;
    bool Goal = false; // in the goal state
};

struct Cls_Line_Button
{
    std::unique_ptr<hgeSprite> Hover;
    std::unique_ptr<hgeSprite> Pressed;
    hgeRect Hit_Rect; // half-size 12
    float X = 0, Y = 0;
    int Tiles[MG10_SIDE] = {}; // its line in turning order
    int Line_Position = 0;     // how many tiles of the line have turned
};

struct Cls_Flip_Tiles
{
    std::unique_ptr<hgeSprite> Mg10_Background;
    std::unique_ptr<hgeSprite> Mg10_Reward;
    std::unique_ptr<hgeSprite> Mg10_Reward_Hover;
    hgeRect Mg10_Reward_Box;
    std::unique_ptr<hgeSprite> Mg10_Solved_Picture;
    std::unique_ptr<hgeSprite> Mg10_Unsolved_Picture;
    float Mg10_Reward_X = 507, Mg10_Reward_Y = 539;
    // Every tile in the goal state; closing is refused from then on. Also read by the location's drawing.
    bool Mg10_Board_Complete = false;
    bool Mg10_Skip = false;
    Cls_Flip_Tile Mg10_Tiles[MG10_TILE_COUNT]; // by tile number
    int Mg10_Button_Count = MG10_BUTTON_COUNT;
    Cls_Line_Button Mg10_Buttons[MG10_BUTTON_COUNT];
    bool Mg10_Line_Running = false; // also set by the skip
    int Mg10_Active_Button = -1;
    std::unique_ptr<hgeSprite> Mg10_Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg10_Sparkle;
    float Mg10_Sparkle_Coordinate = 0; // the moving coordinate of the line sparkle
};

// The tiles in the order the board draws them and the skip takes them: column by column.
extern const int Mg10_Column_Order[MG10_TILE_COUNT];
// The goal-state flags at the start, by row then column.
extern const bool Mg10_Start_Goal[MG10_SIDE][MG10_SIDE];
// Each button's point and its sparkle's start; the sparkle runs along x for rows, along y for columns.
struct Cls_Mg10_Button_Param
{
    float X, Y;
    float Sparkle_X, Sparkle_Y;
};
extern const Cls_Mg10_Button_Param Mg10_Button_Params[MG10_BUTTON_COUNT];

// Whether a tile's flip animation still plays (the animation's IsPlaying in play).
typedef std::function<bool(int tile)> Mg10_Flip_Playing;
// Bits of the tiles that start flipping in an update: each has its animation played and sound 14.
typedef uint32_t Mg10_Tile_Set;

// Tiles with their centres and start states, buttons with their lines, flags and reward point as the
// chapter starts them (sprites, animations and the particle system apart).
void Mg10_Preset(Cls_Flip_Tiles& block);

// The skip: a tile turning away from its goal state is put back in it at once, every other tile not in
// it starts flipping; the line step stops with the line-running flag set (the sparkle stops). Returns
// the tiles that start flipping.
Mg10_Tile_Set Mg10_Skip(Cls_Flip_Tiles& block);
// While the skip runs: every tile not in the goal state whose flip has ended is put in it.
void Mg10_Skip_Step(Cls_Flip_Tiles& block, const Mg10_Flip_Playing& playing);

// While the board is not complete: every tile in the goal state completes it. True in that update.
bool Mg10_Complete_Test(Cls_Flip_Tiles& block);

// A click at (x, y) while no line turns, the board is not complete and the skip has not been used: the
// button under it starts its line with its first tile (the sparkle fires at the button's sparkle start).
// Returns the button, -1 for none.
int Mg10_Press(Cls_Flip_Tiles& block, float x, float y);

// What one line step did.
struct Cls_Mg10_Line_Step
{
    int Started_Tile = -1;   // the next tile of the line starts flipping
    bool Line_Ended = false; // the sparkle stops (live particles stay)
};
// One update of the running line, not after the skip: the sparkle moves on at 500 px/s; when the flip of
// the tile at the line position has ended, that tile is turned over (its goal state inverted) and the
// next one starts, until all four have turned.
Cls_Mg10_Line_Step Mg10_Line_Step(Cls_Flip_Tiles& block, float delta_time, const Mg10_Flip_Playing& playing);

// Where the line sparkle's emitter stands: the moving coordinate along its row or column.
void Mg10_Sparkle_Point(const Cls_Flip_Tiles& block, float& x, float& y);
