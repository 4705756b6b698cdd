// Sub-scene 48, which no hotspot opens: fourteen pieces lie scattered; thirteen belong on spots of
// their own, and a spot takes its piece only once the piece is unlocked. Piece 1 is unlocked at the
// start and setting a piece unlocks the next ones of a fixed chain. A piece dropped anywhere else flies
// back trailing stars. Piece 11 is the reward item: it can be carried but has no spot. When the
// thirteen are set, the reward (use 3 of object 0 of the current location) flies into the inventory
// bar.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"
#include "panels/star_effects.h"
#include "sub_scenes/bar_reward.h"

const int MG48_PIECE_COUNT = 14;
const int MG48_REWARD_PIECE = 11; // the reward item lying in the picture
const int MG48_STAR_COUNT = 50;
const int MG48_REWARD_OBJECT = 0, MG48_REWARD_USE = 3, MG48_HOTSPOT = 0;
const float MG48_REWARD_X = 554, MG48_REWARD_Y = 541;

// A piece's atlas rectangle and hot spot, where it lies at the start, its spot, where it is taken
// up, and the pieces that setting it unlocks (-1: none).
struct Mg48_Piece_Param
{
    float Atlas_X, Atlas_Y, Width, Height;
    float Hot_X, Hot_Y;
    float Start_X, Start_Y;
    float Spot_X, Spot_Y;
    hgeRect Grab_Rect;
    int Unlocks[2];
};
extern const Mg48_Piece_Param Mg48_Piece_Params[MG48_PIECE_COUNT];

struct Cls_Mg48_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Grab_Rect;
    hgeRect Spot_Rect; // half-size 20 round the spot
    bool Lying = true, Carried = false, Flying_Back = false, Set = false;
    bool Unlocked = false;
    float Rest_X = 0, Rest_Y = 0; // where it lies; the start of a flight
    float Target_X = 0, Target_Y = 0;
    float Current_X = 0, Current_Y = 0; // where it is drawn
    float Ratio_X = 0, Ratio_Y = 0;
    float Speed_Factor = 2;
    float Spot_X = 0, Spot_Y = 0;
    int Star_Count = MG48_STAR_COUNT;
    Cls_Twinkle_Star Stars[MG48_STAR_COUNT];
};

struct Cls_Unlock_Chain
{
    std::unique_ptr<hgeSprite> Mg48_Background;
    bool Mg48_Puzzle_Solved = false;
    bool Mg48_Skip = false; // never cleared
    bool Mg48_Holding = false;
    int Mg48_Piece_Count = MG48_PIECE_COUNT;
    Cls_Mg48_Piece Mg48_Pieces[MG48_PIECE_COUNT];
    // Reward timer, start (554, 541), target, ratios, point, speed factor, angle and stars.
    Cls_Bar_Reward Mg48_Reward;
};

// Every piece lying at its start, only piece 1 unlocked, nothing carried, the flags cleared, the reward
// at its start (sprites and stars apart).
void Mg48_Preset(Cls_Unlock_Chain& block);

// The skip: every piece not set, but the reward item, flies from where it is to its spot and is set
// there on arrival; nothing stays carried.
void Mg48_Skip_Action(Cls_Unlock_Chain& block);

// Every piece but the reward item is set.
bool Mg48_All_Set(const Cls_Unlock_Chain& block);

// What the update did to one piece, for its sounds, tint and stars.
enum E_Mg48_Event
{
    MG48_NONE,
    MG48_HOVERED,   // lying under the mouse while nothing is carried: tinted this frame
    MG48_PICKED_UP, // sound 8
    MG48_SET,       // sound 8
    MG48_SENT_BACK, // sound 0
    MG48_ARRIVED,   // its stars start new countdowns
};

// One update of piece i by its state, the pieces taken in index order: a lying piece under a click is
// taken up while nothing is carried; a carried piece follows the mouse and a click sets it on its spot
// when it is unlocked (unlocking the next ones of the chain), or sends it back to where it lay; a set
// piece stays on its spot; a piece flying back speeds up and arrives within 15 px of its target (or
// once a long step carries it past), set after the skip, else lying.
E_Mg48_Event Mg48_Update_Piece(Cls_Unlock_Chain& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame);
