// Sub-scene 59: eleven knobs lying on their side; a click turns a knob and the knobs linked to it a
// quarter turn clockwise, and the puzzle is solved when every knob stands upright or upside down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MG59_KNOB_COUNT = 11;
const int MG59_MAX_LINKS = 2;

struct Cls_Mg59_Knob
{
    std::unique_ptr<hgeSprite> Picture;
    int Pos_X = 0, Pos_Y = 0;
    float Angle = 0; // degrees; 90 draws the picture upright
    hgeRect Hit_Rect;
    int Link_Count = 0;
    int Links[MG59_MAX_LINKS] = {}; // the knobs that turn with this one
    bool Turning = false;
    float Target_Angle = 0;
};

struct Cls_Knob_Turns
{
    std::unique_ptr<hgeSprite> Mg59_Background;
    Cls_Mg59_Knob Mg59_Knobs[MG59_KNOB_COUNT];
    bool Mg59_Turning = false; // a quarter turn runs
    float Mg59_Turn_Speed = 0; // degrees per second
    bool Mg59_Skip = false;
    bool Mg59_Finished = false;
    std::unique_ptr<hgeSprite> Mg59_Reward;
    std::unique_ptr<hgeSprite> Mg59_Reward_Hover;
    hgeRect Mg59_Reward_Box; // half-size 90 from the start, 50 in every solved frame
    int Mg59_Reward_X = 0, Mg59_Reward_Y = 0;
};

// A knob: its atlas cell, position, start angle and links (counted from 1, 0 for none).
struct Cls_Mg59_Knob_Param
{
    int X, Y, W, H;
    hgeVector Pos;
    int Start_Angle;
    int Link_Count;
    int Links[MG59_MAX_LINKS];
};
extern const Cls_Mg59_Knob_Param Knobs_Param[MG59_KNOB_COUNT];

// Knobs, links, turn speed, reward point and box and flags as the chapter starts them (sprites apart).
void Mg59_Preset(Cls_Knob_Turns& block);

// Every knob stands upright (90) or upside down (270), within a hundredth of a degree.
bool Mg59_Win_Test(const Cls_Knob_Turns& block);
// The skip: every knob upright at once, no turn running.
void Mg59_Skip_Upright(Cls_Knob_Turns& block);
// The knob under (x, y), the lowest-numbered where hit boxes overlap; -1 for none.
int Mg59_Knob_At(const Cls_Knob_Turns& block, float x, float y);
// A click at (x, y) while no turn runs: the knob there and the knobs it links to start a quarter turn.
// Returns the knob (sound 42), else -1.
int Mg59_Click(Cls_Knob_Turns& block, float x, float y);
// One frame of the running turn: each turning knob turns on at the turn speed; once none turns the
// turn has ended.
void Mg59_Turn_Knobs(Cls_Knob_Turns& block, float delta_time);

// One update of the reward's fade-in after the finish: its alpha rises by 7; once it has reached 0xF8
// it becomes opaque and the sub-scene is solved (true).
bool Mg59_Fade_In_Reward(uint32_t& colour);
