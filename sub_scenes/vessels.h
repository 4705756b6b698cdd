// Mini-game 8: three vessels hold 5, 3 and 4 units. Seven valve buttons fill the 5-unit vessel, pour
// along three fixed ways and empty each vessel; exactly 4 units in the 4-unit vessel (filled only from
// the 3-unit one) finishes the puzzle, and pouring more into it than it holds drains every vessel.
// Levels in pixels animate the liquid one pixel per update; amounts in whole units decide the puzzle.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG8_BUTTON_COUNT = 7;
const int MG8_VESSEL_COUNT = 3;

// The valve buttons' actions.
enum E_Mg8_Button
{
    MG8_EMPTY_2,
    MG8_EMPTY_1,
    MG8_EMPTY_0,
    MG8_POUR_1_INTO_2,
    MG8_POUR_0_INTO_1,
    MG8_POUR_1_INTO_0,
    MG8_FILL_0,
};
const int MG8_DRAIN_ACTION = -1;

struct Cls_Mg8_Button
{
    std::unique_ptr<hgeSprite> Idle;
    std::unique_ptr<hgeSprite> Disabled_Sprite;
    std::unique_ptr<hgeSprite> Hover;
    hgeRect Hit_Rect; // half-size 40
    float X = 0, Y = 0;
    float Angle = 0; // radians; the valve turns while its action runs
    bool Disabled = false;
};

struct Cls_Mg8_Vessel
{
    std::unique_ptr<hgeSprite> Liquid_Line;
    int Level = 0;  // pixels of liquid
    int Height = 0; // pixels when full
    bool Full = false;
    int Capacity = 0; // units
    int Amount = 0;   // units
    float X = 0;      // centre of the liquid column
};

struct Cls_Vessels
{
    std::unique_ptr<hgeSprite> Mg8_Background;
    std::unique_ptr<hgeSprite> Mg8_Vessel_Front; // over the liquid
    std::unique_ptr<hgeSprite> Mg8_Needle;       // shows the fill of vessel 2
    float Mg8_Needle_X = 302, Mg8_Needle_Y = 555;
    float Mg8_Needle_Angle = 0; // radians, set by the render
    bool Mg8_Skip = false;
    bool Mg8_Finished = false;             // vessel 2 is full; closing is refused from then on
    std::unique_ptr<hgeSprite> Mg8_Reward; // floats on vessel 2's liquid
    std::unique_ptr<hgeSprite> Mg8_Reward_Hover;
    hgeRect Mg8_Reward_Box;
    float Mg8_Reward_X = 226, Mg8_Reward_Y = 298;
    std::unique_ptr<hgeSprite> Mg8_Warning_Glow; // pulses while the vessels drain
    bool Mg8_Glow_Falling = false;
    int Mg8_Button_Count = MG8_BUTTON_COUNT;
    Cls_Mg8_Button Mg8_Buttons[MG8_BUTTON_COUNT];
    Cls_Mg8_Vessel Mg8_Vessels[MG8_VESSEL_COUNT];
    bool Mg8_Busy = false; // a valve action runs
    int Mg8_Action = 0;    // the running action's button, MG8_DRAIN_ACTION during a drain
    bool Mg8_Drain = false;
};

struct Cls_Mg8_Button_Param
{
    float X, Y;
    bool Disabled;
};
struct Cls_Mg8_Vessel_Param
{
    int Height;
    int Capacity;
    float X;
};
extern const Cls_Mg8_Button_Param Mg8_Button_Params[MG8_BUTTON_COUNT];
extern const Cls_Mg8_Vessel_Param Mg8_Vessel_Params[MG8_VESSEL_COUNT];

// Empty vessels, only the fill button enabled, flags, needle and reward point as the chapter starts
// them (sprites apart).
void Mg8_Preset(Cls_Vessels& block);

// The skip: every button disabled, no action or drain running, the full flags cleared; the vessels then
// fill to the brim.
void Mg8_Skip(Cls_Vessels& block);
// One update of the skip's filling: each vessel rises 1 px until it is full.
void Mg8_Skip_Fill(Cls_Vessels& block);

// While not finished: vessel 2 full with no drain running finishes the puzzle. True in that update.
bool Mg8_Finished_Test(Cls_Vessels& block);

// A click at (x, y) while no action runs and the puzzle is not finished: the enabled button under it
// starts its action. Returns the button (sound 16), -1 for none.
int Mg8_Click(Cls_Vessels& block, float x, float y);

// One update of the running action or drain: one pixel of liquid per vessel involved, the valve turning
// by -1.5 rad/s; at its end the amounts follow the unit rules and the buttons are enabled or disabled.
// An overflow of vessel 2 starts the drain, which empties every vessel and leaves only the fill button.
void Mg8_Action_Step(Cls_Vessels& block, float delta_time);

// The reward floats on vessel 2's liquid: (vessel 2's x, 470 - its level).
float Mg8_Floating_Y(const Cls_Vessels& block);
// The reward point follows the floating reward.
void Mg8_Float_Reward(Cls_Vessels& block);
