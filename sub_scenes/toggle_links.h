// Sub-scene 27: linked toggles. Twelve toggles around a covered panel; a click flips a toggle and
// the toggles it is linked to (one way). All twelve on finishes the puzzle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG27_TOGGLE_COUNT = 12;
const int MG27_LINK_COUNT = 3;
const int MG27_RAIL_COUNT = 4;
const float MG27_TURN_OFF = 1.57079637f; // the turn of a toggle that is off: pi/2 in single precision

// One toggle as the layout gives it: its point, its state at the start and its links (-1: none).
struct Cls_Mg27_Toggle_Param
{
    float x, y;
    bool on;
    int links[MG27_LINK_COUNT];
};

// The twelve toggles, clockwise from the top left: three on each side, top, right, bottom, left.
extern const Cls_Mg27_Toggle_Param Mg27_Toggle_Params[MG27_TOGGLE_COUNT];

struct Cls_Mg27_Toggle
{
    std::unique_ptr<hgeSprite> Face;
    std::unique_ptr<hgeSprite> Back;
    std::unique_ptr<hgeSprite> Marker;
    hgeRect Hit_Rect;
    float X = 0, Y = 0;
    float Turn = 0; // 0 when on, MG27_TURN_OFF when off, moving between them
    bool On = false;
    int Links[MG27_LINK_COUNT] = {-1, -1, -1};
    std::unique_ptr<hgeSprite> Spark_Sprite;
    std::unique_ptr<hgeParticleSystem> Sparks_Off; // fired when the toggle starts turning off
    std::unique_ptr<hgeParticleSystem> Sparks_On;  // fired when the toggle starts turning on
};

struct Cls_Toggle_Links
{
    std::unique_ptr<hgeSprite> Mg27_Background;
    std::unique_ptr<hgeSprite> Mg27_Reward;
    std::unique_ptr<hgeSprite> Mg27_Reward_Hover;
    hgeRect Mg27_Reward_Box;
    float Mg27_Reward_X = 512, Mg27_Reward_Y = 400;
    float Mg27_Solve_Timer = 0;
    bool Mg27_Finished = false;
    bool Mg27_Skip = false;
    int Mg27_Toggle_Count = MG27_TOGGLE_COUNT;
    Cls_Mg27_Toggle Mg27_Toggles[MG27_TOGGLE_COUNT];
    std::unique_ptr<hgeSprite> Mg27_Rails[MG27_RAIL_COUNT];
    std::unique_ptr<hgeSprite> Mg27_Cover;
};

// The puzzle state at the start: reward point, flags and timer cleared, every toggle's point, click
// box (radius 30), start state, turn and links from the layout. Sprites and particle systems are
// left as they are.
void Mg27_Preset(Cls_Toggle_Links& block);

// Toggle clicks count only while neither the skip nor the finish has happened.
bool Mg27_Accepts_Clicks(const Cls_Toggle_Links& block);

// A click on toggle i: flips it and each toggle it is linked to, at once.
void Mg27_Flip(Cls_Toggle_Links& block, int i);

bool Mg27_All_On(const Cls_Toggle_Links& block);

// The skip action: sets the skip flag and turns every toggle on (their pictures turn afterwards).
void Mg27_Skip_Action(Cls_Toggle_Links& block);

// What one update's turn of a toggle's pictures fires.
enum E_Mg27_Sparks
{
    MG27_SPARKS_NONE,
    MG27_SPARKS_ON,  // fire Sparks_On at the toggle point
    MG27_SPARKS_OFF, // fire Sparks_Off at the toggle point
};

// Turns a toggle's pictures 10 rad/s towards its state; a turn that starts from the other end fires
// the sparks of the new state.
E_Mg27_Sparks Mg27_Turn_Step(Cls_Mg27_Toggle& toggle, float delta_time);

// One update of the cover's fade once the puzzle is finished: 0x07000000 less, or clear when that
// would pass below 0x08000000. From opaque it takes 37 updates.
uint32_t Mg27_Faded_Cover(uint32_t colour);
