// Sub-scene 49, which no hotspot opens: a swinger hangs from a rod and swings over an arc of twelve
// points, slow at the ends and fast in the middle. A click makes it shoot a rope straight to the
// right; the rope's reach comes from a charge bar that a shot drains and that refills slowly. When the
// rope's tip touches the target at the right, the target falls spinning to the lower left; when it
// lands, the panel over the reward fades and the reward can be taken.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG49_ARC_POINT_COUNT = 12;
const int MG49_FULL_CHARGE = 87; // segments of the charge bar
const int MG49_SWINGER_FRAMES = 4;
const float MG49_REWARD_X = 452, MG49_REWARD_Y = 543;
const float MG49_REWARD_HALF_WIDTH = 70, MG49_REWARD_HALF_HEIGHT = 30;
const int MG49_QUEST_PIECE = 5, MG49_HOTSPOT = 2;
const float MG49_TARGET_HALF_SIZE = 30;

extern const float Mg49_Arc_Points[MG49_ARC_POINT_COUNT][2];

struct Cls_Pendulum_Shot
{
    std::unique_ptr<hgeSprite> Mg49_Background;
    std::unique_ptr<hgeSprite> Mg49_Panel; // over the reward until the target lands
    std::unique_ptr<hgeAnimation> Mg49_Swinger;
    std::unique_ptr<hgeSprite> Mg49_Rod;
    float Mg49_Rod_Angle = 0; // radians
    std::unique_ptr<hgeSprite> Mg49_Rope_Start;
    std::unique_ptr<hgeSprite> Mg49_Rope_Tip;
    std::unique_ptr<hgeSprite> Mg49_Rope_Link;
    std::unique_ptr<hgeSprite> Mg49_Charge_Bar;
    std::unique_ptr<hgeSprite> Mg49_Charge_Segments[MG49_FULL_CHARGE];
    int Mg49_Charge = MG49_FULL_CHARGE; // segments shown; a full shot can leave it at -1
    float Mg49_Charge_Timer = 0;
    bool Mg49_Rope_Out = false, Mg49_Shooting = false, Mg49_Retracting = false;
    int Mg49_Rope_Length = 0; // in units of 2 px
    float Mg49_Rope_Timer = 0;
    // The current leg of the swing: from the point left to the point the swinger moves to.
    float Mg49_Leg_Start_X = 0, Mg49_Leg_Target_X = 0, Mg49_Leg_Start_Y = 0, Mg49_Leg_Target_Y = 0;
    float Mg49_Swing_Ratio_X = 0, Mg49_Swing_Ratio_Y = 0;
    float Mg49_Swinger_X = 0, Mg49_Swinger_Y = 0;
    float Mg49_Swing_Speed = 0;
    int Mg49_Arc_Index = 8; // the arc point the swinger moves to
    bool Mg49_Forward = true;
    std::unique_ptr<hgeSprite> Mg49_Target;
    hgeRect Mg49_Target_Hit_Rect; // half-size 30 round the target point until it falls
    bool Mg49_Falling = false, Mg49_Landed = false;
    float Mg49_Fall_Start_X = 732, Mg49_Fall_End_X = 330, Mg49_Fall_Start_Y = 393, Mg49_Fall_End_Y = 546;
    float Mg49_Fall_Ratio_X = 0, Mg49_Fall_Ratio_Y = 0;
    float Mg49_Target_X = 732, Mg49_Target_Y = 393;
    float Mg49_Fall_Speed = 2;
    float Mg49_Spin = 0; // radians
    std::unique_ptr<hgeSprite> Mg49_Reward;
    std::unique_ptr<hgeSprite> Mg49_Reward_Hover;
    hgeRect Mg49_Reward_Box;
    float Mg49_Reward_X = MG49_REWARD_X, Mg49_Reward_Y = MG49_REWARD_Y;
};

// The swinger between arc points 7 and 8 moving on towards 8, a full charge, no shot, the target
// hanging with its fall worked out (sprites and animation apart).
void Mg49_Preset(Cls_Pendulum_Shot& block);

// How far the rope reaches with the charge, in units of 2 px: charge x 120 / 87 in whole numbers.
int Mg49_Reach(int charge);

// Whether the far end of the rope tip, with the swinger at (x, y) and the rope that long, lies in the
// target's hit rectangle.
bool Mg49_Tip_Hits(const Cls_Pendulum_Shot& block, float swinger_x, float swinger_y, int rope_length);

// One frame of the rope while it is out, by dt: every 0.01 s it grows by 3 units up to the reach of the
// charge, where it starts back, and shrinks by 3 units while it comes back, until it is in.
void Mg49_Run_Rope(Cls_Pendulum_Shot& block, float dt);

// The charge by dt: it drains 2 segments every 0.01 s while a shot comes back and the charge is above
// 0, and refills one segment every 0.1 s while no shot runs.
void Mg49_Run_Charge(Cls_Pendulum_Shot& block, float dt);

// The swing's speed factor on the leg to the arc point: slow at the ends, fast in the middle.
float Mg49_Swing_Speed(int arc_index);

// The swinger has reached the arc point it moved to: the next leg starts from it, towards the next
// point along, turning at points 0 and 11.
void Mg49_Next_Leg(Cls_Pendulum_Shot& block);

// The rod's angle for the swinger's point, turned the other way on the right half of the arc.
float Mg49_Rod_Angle(const Cls_Pendulum_Shot& block);
