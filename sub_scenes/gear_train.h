// Mini-game 7: six loose gears and ten pegs between a driving wheel and an output wheel. Gears are
// carried with the mouse and set on pegs that allow them; each gear turns on its one correct peg once
// the gears before it in the train turn. All six turning run the output wheel and slide the reward out.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG7_GEAR_COUNT = 6;
const int MG7_PEG_COUNT = 10;

// Angles in radians.
struct Cls_Mg7_Gear
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Hit_Rect;                 // half-size: half the sprite's width less 10
    float Rest_X = 0, Rest_Y = 0;     // where it lies when not carried; a flight starts here
    float Target_X = 0, Target_Y = 0; // the end of its flight
    float X = 0, Y = 0;               // drawn here
    float Ratio_X = 0, Ratio_Y = 0;
    bool At_Home = true, Carried = false, Placed = false;
    int Peg = 0;
    bool Flying = false;
    bool Turning = false;
    float Angle = 0;
    float Spin = 0; // radians per second
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Mg7_Peg
{
    hgeRect Hit_Rect; // half-size 10
    float X = 0, Y = 0;
    bool Occupied = false;
    bool Allowed[MG7_GEAR_COUNT] = {}; // the gears that may be set on it
};

struct Cls_Gear_Train
{
    std::unique_ptr<hgeSprite> Mg7_Background;
    bool Mg7_Reward_Sliding = false; // all six gears turn; closing is refused from then on
    bool Mg7_Skip = false;
    std::unique_ptr<hgeSprite> Mg7_Reward;
    std::unique_ptr<hgeSprite> Mg7_Reward_Hover;
    hgeRect Mg7_Reward_Box;
    std::unique_ptr<hgeSprite> Mg7_Cover;         // over the reward's start place
    float Mg7_Reward_X = 527, Mg7_Reward_Y = 402; // y grows to 552 while the reward slides
    bool Mg7_Holding = false;                     // a gear hangs on the mouse
    std::unique_ptr<hgeSprite> Mg7_Driving_Wheel;
    std::unique_ptr<hgeSprite> Mg7_Output_Wheel;
    float Mg7_Driving_Angle = 0, Mg7_Output_Angle = 0;
    float Mg7_Driving_Spin = 1.8f, Mg7_Output_Spin = -0.9f; // radians per second
    bool Mg7_Train_Running = false;                         // all six gears turn
    int Mg7_Gear_Count = MG7_GEAR_COUNT;
    Cls_Mg7_Gear Mg7_Gears[MG7_GEAR_COUNT];
    int Mg7_Peg_Count = MG7_PEG_COUNT;
    Cls_Mg7_Peg Mg7_Pegs[MG7_PEG_COUNT];
};

// A gear: its atlas rectangle, tray place, spin, hit half-size and correct peg.
struct Cls_Mg7_Gear_Param
{
    float Source_X, Source_Y, Source_W, Source_H;
    float Tray_X, Tray_Y;
    float Spin;
    float Hit_Half_Size;
    int Correct_Peg;
};
struct Cls_Mg7_Peg_Param
{
    float X, Y;
    bool Allowed[MG7_GEAR_COUNT];
};
extern const Cls_Mg7_Gear_Param Mg7_Gear_Params[MG7_GEAR_COUNT];
extern const Cls_Mg7_Peg_Param Mg7_Peg_Params[MG7_PEG_COUNT];
// The gears in the order the train drives them: 0, 2, 4, 1, 5, 3.
extern const int Mg7_Train_Order[MG7_GEAR_COUNT];

// Gears in the tray, free pegs, wheels, flags and reward point as the chapter starts them (sprites and
// particle systems apart).
void Mg7_Preset(Cls_Gear_Train& block);

// The skip: every gear not already on its correct peg flies there from where it is drawn (its trail
// fires at that point); the holding flag and the pegs' occupancy stay as they were.
void Mg7_Skip(Cls_Gear_Train& block);

// One update of the reward slide, 50 px/s down to 552; true once it has arrived (the result state).
bool Mg7_Reward_Slide_Step(Cls_Gear_Train& block, float delta_time);
// While the reward does not slide: every gear turning starts the slide. True in that update.
bool Mg7_Train_Test(Cls_Gear_Train& block);

// The wheels' angles kept in range: the driving wheel's back to 0 from 2 pi, the output wheel's to
// 2 pi from 0.
void Mg7_Wrap_Wheel_Angles(Cls_Gear_Train& block);
// The train, recomputed in its order: a gear turns while it is placed on its correct peg and every
// gear before it turns. A gear that starts turning takes its start angle from gear 0's (gear 0 from the
// driving wheel's); all six turning run the output wheel. Returns how many gears started (sound 42 each).
int Mg7_Update_Train(Cls_Gear_Train& block);

// What one gear's update did.
enum E_Mg7_Event
{
    MG7_NONE,
    MG7_PICKED_UP,
    MG7_SET,     // on a peg: sound 41
    MG7_DROPPED, // flies back to its rest point: its trail fires where it was dropped
    MG7_TAKEN_OFF,
    MG7_FLYING, // its trail follows it (live particles stay)
    MG7_LANDED, // its trail stops (live particles stay)
};
// One update of gear i by its state, gears taken in index order: a gear at home under a click is
// picked up while no gear is held; a carried gear follows the mouse and a click sets it on the free peg
// under it that allows it, or sends it back; a placed gear under a click is taken off while no gear is
// held; a flying gear moves at 600 px/s on its longer axis and lands within 15 px of its target or once
// a long step carries it past (placed on its correct peg after the skip). Clicks are ignored once the
// reward slides and after the skip.
E_Mg7_Event Mg7_Update_Gear(Cls_Gear_Train& block, int i, float mouse_x, float mouse_y, bool click,
                            const Motion_Frame& frame);
