// Sub-scene 41: twelve-piece swap. Twelve glowing pieces stand on twelve places and each draws lines
// to a fixed set of others, so the lines follow the pieces. A click chooses a piece, a click on another
// makes the two fly to each other's places. Two layouts, which draw the same figure, solve it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG41_PIECE_COUNT = 12;
const int MG41_LAYOUT_COUNT = 2;
const int MG41_MAX_RAYS = 4;
const float MG41_PLACE_HALF_SIZE = 20;
const float MG41_REWARD_HALF_SIZE = 40;

// The places' centres and, per piece, its start place, its places in the two layouts and its rays
// (the pieces its lines go to, -1 after the last).
extern const int Mg41_Place_Centres[MG41_PIECE_COUNT][2];
extern const int Mg41_Start_Fields_Init[MG41_PIECE_COUNT];
extern const int Mg41_Finish_Fields_1_Init[MG41_PIECE_COUNT];
extern const int Mg41_Finish_Fields_2_Init[MG41_PIECE_COUNT];
extern const int Mg41_Rays_Init[MG41_PIECE_COUNT][MG41_MAX_RAYS];

struct Cls_Swap_Place
{
    int X = 0, Y = 0;
    hgeRect Hit_Rect; // half-size 20 round the centre
};

struct Cls_Swap_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    float X = 0, Y = 0;
    int Place = 0;
    int Layout_Places[MG41_LAYOUT_COUNT] = {};
    int Ray_Count = 0;
    int Rays[MG41_MAX_RAYS] = {-1, -1, -1, -1};
    bool X_Increases = false, X_Moves = false, Y_Moves = false, Y_Decreases = false;
    int Move_Start_X = 0, Move_Start_Y = 0;
    int Move_Target_X = 0, Move_Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    std::unique_ptr<hgeSprite> Emitter_Sprite;
    std::unique_ptr<hgeParticleSystem> Emitter;
};

struct Cls_Twelve_Piece_Swap
{
    std::unique_ptr<hgeSprite> Mg41_Background;
    Cls_Swap_Place Mg41_Places[MG41_PIECE_COUNT];
    Cls_Swap_Piece Mg41_Pieces[MG41_PIECE_COUNT];
    bool Mg41_Moving = false; // shared by the two flying pieces
    int Mg41_First_Chosen = -1;
    int Mg41_Second_Chosen = -1;
    float Mg41_Swap_Speed = 340; // px/s
    float Mg41_Particle_Time_Factor = 1.15f;
    bool Mg41_Puzzle_Solved = false;
    bool Mg41_Skip = false;
    std::unique_ptr<hgeSprite> Mg41_Reward;
    // The reward's colour while it fades in (the render gives it to the reward sprite).
    uint32_t Mg41_Reward_Colour = 0;
    std::unique_ptr<hgeSprite> Mg41_Reward_Highlight;
    hgeRect Mg41_Reward_Box;
    int Mg41_Reward_X = 498, Mg41_Reward_Y = 395;
};

// The places, every piece on its start place with its layout places and rays, nothing chosen or
// flying, the flags cleared, the reward transparent with its box.
void Mg41_Preset(Cls_Twelve_Piece_Swap& block);

// The layout the pieces stand in: 1 or 2, 0 for neither.
int Mg41_Layout(const Cls_Twelve_Piece_Swap& block);

// What one puzzle step did, for its sound and the two pieces' emitters.
enum E_Mg41_Event
{
    MG41_NONE,
    MG41_CHOSEN,       // a first piece chosen, silently
    MG41_SWAP_STARTED, // sound 3; both emitters fire at their pieces' move starts
    MG41_SWAP_MOVED,   // both emitters follow their pieces without their particles
    MG41_SWAP_ENDED,   // both emitters stop; their live particles run out
    MG41_SOLVED,
};

// The puzzle's own frame while not solved: a running swap steps both pieces at 340 px/s (the second
// makes no step in the update the first ends the shared flight) and at its end they exchange places;
// else the solved test (layout 1 or 2); else a click on a piece's place chooses it, keeps the choice
// when it is the chosen piece, or starts the swap with the chosen one.
E_Mg41_Event Mg41_Puzzle_Step(Cls_Twelve_Piece_Swap& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// The piece lit under the mouse (frame alpha + 0xFF00FF) this update, -1 none. Reads the state before
// the update's puzzle step.
int Mg41_Lit_Piece(const Cls_Twelve_Piece_Swap& block, float mouse_x, float mouse_y);

// The skip action: every piece on its layout-1 place, a running swap ended and the choice dropped (the
// update stops the chosen pieces' emitters first), the skip flag cleared.
void Mg41_Skip_Action(Cls_Twelve_Piece_Swap& block);

// The reveal once solved: the reward's alpha rises by 0x07000000; true in the update it reaches
// 0xF8000000 or more (then fully opaque) and the result state begins.
bool Mg41_Reveal_Step(Cls_Twelve_Piece_Swap& block);

// The fewest swaps that bring the pieces into layout 1 or layout 2.
int Mg41_Fewest_Swaps(const Cls_Twelve_Piece_Swap& block);
