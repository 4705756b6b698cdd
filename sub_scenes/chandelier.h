// Mini-game 14: a chandelier with six burning candles swings from a point at the top; a slingshot at
// the bottom follows the mouse and shoots a stone at the clicked point. A stone landing on a burning
// candle puts it out, any other landing relights a dark one. With all six out the chandelier falls.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG14_CANDLE_COUNT = 6;
const int MG14_DUST_COUNT = 5;
const float MG14_HANGING_Y = 130; // the suspension point's height while the chandelier hangs
const float MG14_FALLEN_Y = 219;

struct Cls_Candle
{
    hgeRect Hit_Rect; // half-size 10 round the current point
    float Base_X = 0, Base_Y = 0;
    float Vertical_Factor = 0;
    float X = 0, Y = 0; // the current point, where the flame burns
    std::unique_ptr<hgeSprite> Flame_Sprite;
    std::unique_ptr<hgeParticleSystem> Flame;
    bool Lit = true;
};

struct Cls_Chandelier
{
    std::unique_ptr<hgeSprite> Mg14_Background;
    std::unique_ptr<hgeSprite> Mg14_Reward;
    std::unique_ptr<hgeSprite> Mg14_Reward_Hover;
    hgeRect Mg14_Reward_Box;
    float Mg14_Reward_X = 505, Mg14_Reward_Y = 619;
    bool Mg14_Skip = false;
    bool Mg14_All_Out = false; // refuses the close button
    std::unique_ptr<hgeSprite> Mg14_Lit_Chandelier;
    std::unique_ptr<hgeSprite> Mg14_Dark_Chandelier;
    bool Mg14_Swing_Direction = true; // the angle rises
    float Mg14_Swing_Angle = 0;       // radians
    float Mg14_Swing_Speed = 0.1f;    // radians per second
    float Mg14_Swing_Limit = 0.1f;
    // The y is also the chandelier's height, read by the location view: 130 while it hangs.
    float Mg14_Suspension_X = 511, Mg14_Suspension_Y = MG14_HANGING_Y;
    int Mg14_Candle_Count = MG14_CANDLE_COUNT;
    Cls_Candle Mg14_Candles[MG14_CANDLE_COUNT];
    std::unique_ptr<hgeAnimation> Mg14_Slingshot;
    float Mg14_Slingshot_X = 0, Mg14_Slingshot_Y = 684;
    std::unique_ptr<hgeSprite> Mg14_Stone;
    float Mg14_Stone_X = 0, Mg14_Stone_Y = 0;
    float Mg14_Stone_Start_X = 0, Mg14_Stone_Start_Y = 0;
    float Mg14_Stone_Target_X = 0, Mg14_Stone_Target_Y = 0;
    float Mg14_Stone_Ratio_X = 0, Mg14_Stone_Ratio_Y = 0;
    float Mg14_Stone_Scale = 1;
    bool Mg14_Stone_Flying = false;
    std::unique_ptr<hgeSprite> Mg14_Lower_Part;
    std::unique_ptr<hgeSprite> Mg14_Aiming_Cross;
    std::unique_ptr<hgeSprite> Mg14_Dust_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg14_Dust[MG14_DUST_COUNT];
    bool Mg14_Aiming = false; // read by the game render: the cross replaces the game's cursor
};

// The candles' base points and vertical factors, and where the dust bursts when the chandelier lands.
struct Cls_Mg14_Candle_Param
{
    float Base_X, Base_Y, Vertical_Factor;
};
extern const Cls_Mg14_Candle_Param Mg14_Candle_Params[MG14_CANDLE_COUNT];
extern const float Mg14_Dust_Points[MG14_DUST_COUNT][2];

// Flags, swing, suspension point, slingshot and stone, every candle lit at its base point (sprites
// apart). The slingshot starts under the mouse (x clamped to the aiming area), so a shot in the first
// update starts from there.
void Mg14_Preset(Cls_Chandelier& block, float mouse_x);

// The skip: every lit candle goes out, silently. Returns the candles put out, bit i for candle i (their
// flames stop, live particles left).
int Mg14_Skip_Action(Cls_Chandelier& block);

// The all-out test while not all out: no candle lit sets the flag. True when it did.
bool Mg14_All_Out_Test(Cls_Chandelier& block);

// One frame of the fall at 200 px/s once all candles are out.
struct Cls_Mg14_Fall
{
    bool Dust = false;   // the height lies between 200 and 210: the five dust systems fire
    bool Landed = false; // at 219 (sound 66 and the solved flag, if not solved yet)
};
Cls_Mg14_Fall Mg14_Fall_Step(Cls_Chandelier& block, float delta_time);

// One frame of the swing: 0.1 rad/s to and fro, slowing down beyond the limit before it turns.
void Mg14_Swing_Step(Cls_Chandelier& block, float delta_time);

// Where a candle with this base point and vertical factor stands with the chandelier hanging from
// (511, suspension_y) and swung by `angle` radians; the base point itself at angle 0.
void Mg14_Candle_Point(float base_x, float base_y, float vertical_factor, float suspension_y, float angle, float& x,
                       float& y);
// Every candle to its current point, its hit square round it (the update moves the flames there).
void Mg14_Place_Candles(Cls_Chandelier& block);

// What a stone landing on (x, y) did.
struct Cls_Mg14_Landing
{
    int Put_Out = -1; // this candle went out (sound 65)
    int Relit = -1;   // this candle was lit again (its flame fires)
};
// The landing rule: the first lit candle whose hit square holds the point goes out; otherwise the dark
// candle with the lowest number is lit again (nothing when all burn).
Cls_Mg14_Landing Mg14_Land_Stone(Cls_Chandelier& block, float x, float y);

// One frame of the flying stone while not all out: within 15 px of its target on both axes, or at or
// past it, the stone lands there (the landing rule at the target); otherwise it moves on at 300 px/s.
// Returns the landing; Landed is false while it flies on or when no stone flies.
struct Cls_Mg14_Stone_Step
{
    bool Landed = false;
    Cls_Mg14_Landing Landing;
};
Cls_Mg14_Stone_Step Mg14_Stone_Step(Cls_Chandelier& block, const Motion_Frame& frame);

// The aiming area, open on all sides.
bool Mg14_In_Aiming_Area(float x, float y);
// The aiming flag: the mouse in the aiming area while the sub-scene is open and neither all out nor
// skipped.
void Mg14_Update_Aiming(Cls_Chandelier& block, float mouse_x, float mouse_y, bool open);
// A click in the aiming area while no stone flies and not all out shoots a stone from the slingshot at
// the clicked point. True when it did (the slingshot animation starts, sound 64).
bool Mg14_Shoot(Cls_Chandelier& block, float mouse_x, float mouse_y);
// The slingshot's x: the mouse x clamped to 172..852.
float Mg14_Slingshot_X_For(float mouse_x);
