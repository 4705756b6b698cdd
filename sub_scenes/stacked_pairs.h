// Sub-scene 46, which no hotspot opens: twenty oblong pieces lie stacked in a square of four by four
// cells over a reward, later pieces on top. The player takes them off two at a time: a click selects
// the topmost piece under the mouse, and a click on a second one removes both when they are the pair
// whose turn it is, from the top of the stack down (18 and 19 first, 0 and 1 last); any other pair
// blinks red. A second after the last removal the reward can be taken.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG46_PIECE_COUNT = 20;
const int MG46_PAIR_COUNT = 10;
const float MG46_REWARD_X = 520, MG46_REWARD_Y = 418;
const float MG46_REWARD_HALF_SIZE = 60;
const int MG46_QUEST_PIECE = 4, MG46_HOTSPOT = 3;

// A piece's atlas rectangle, its centre and whether it lies across (its particles come from the
// second preset).
struct Mg46_Piece_Param
{
    float Atlas_X, Atlas_Y, Width, Height;
    float X, Y;
    bool Lying;
};
extern const Mg46_Piece_Param Mg46_Piece_Params[MG46_PIECE_COUNT];
// Turn k removes pieces 2 x order[k] and 2 x order[k] + 1.
extern const int Mg46_Pair_Order[MG46_PAIR_COUNT];

struct Cls_Mg46_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Hit_Rect; // the picture at the piece's point, 15 px smaller on every side
    float X = 0, Y = 0;
    bool Blinking = false;
    bool Removed = false;
    float Blink_Timer = 0;
    std::unique_ptr<hgeSprite> Particle_Sprite;
    std::unique_ptr<hgeParticleSystem> Particles; // fired where the piece is taken off
};

struct Cls_Stacked_Pairs
{
    std::unique_ptr<hgeSprite> Mg46_Background;
    float Mg46_Result_Delay = 0; // seconds since the last piece came off
    bool Mg46_Puzzle_Solved = false;
    bool Mg46_Skip = false;
    int Mg46_Piece_Count = MG46_PIECE_COUNT;
    Cls_Mg46_Piece Mg46_Pieces[MG46_PIECE_COUNT];
    bool Mg46_Selected = false;
    int Mg46_First_Piece = 0;
    int Mg46_Pair_Counter = 0; // pairs removed: the turn
    std::unique_ptr<hgeSprite> Mg46_Reward;
    std::unique_ptr<hgeSprite> Mg46_Reward_Hover;
    hgeRect Mg46_Reward_Box;
    float Mg46_Reward_X = MG46_REWARD_X, Mg46_Reward_Y = MG46_REWARD_Y;
};

// Every piece standing at its point, nothing selected, the first turn, the flags cleared (sprites and
// particle systems apart).
void Mg46_Preset(Cls_Stacked_Pairs& block);

// The skip: every piece taken off at once and no longer blinking; the turn stays where it stood.
void Mg46_Skip_Action(Cls_Stacked_Pairs& block);

bool Mg46_All_Removed(const Cls_Stacked_Pairs& block);

// Each piece's hit rectangle about its point, from its picture's half-size less 15 px.
void Mg46_Set_Hit_Rects(Cls_Stacked_Pairs& block);

// The piece a click at (x, y) lands on: the highest (19 down to 0) that is neither removed nor blinking
// and holds the point; -1 for none.
int Mg46_Piece_At(const Cls_Stacked_Pairs& block, float x, float y);

// The blink of a blinking piece runs on by dt; it ends after 0.2 s.
void Mg46_Run_Blink(Cls_Mg46_Piece& piece, float dt);

enum E_Mg46_Click
{
    MG46_MISSED,     // no piece took the click
    MG46_SELECTED,   // sound 8
    MG46_DESELECTED, // the selected piece again: no sound
    MG46_PAIR_TAKEN, // the turn's pair: sound 8, both pieces' particles fire
    MG46_WRONG_PAIR, // sound 0, both pieces blink
};

struct Mg46_Click_Result
{
    E_Mg46_Click kind;
    int first, second; // the pieces concerned, -1 for none
};

// A click at (x, y): with a piece selected, the piece it lands on is compared with it; without one (or
// when the click lands on no piece) the piece it lands on is selected.
Mg46_Click_Result Mg46_Click(Cls_Stacked_Pairs& block, float x, float y);
