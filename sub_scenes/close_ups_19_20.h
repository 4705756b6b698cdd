// Close-ups 19 and 20. In 19 a watering can passes three times over the picture while drops fall from
// it, then the cover in front of the object fades with the can. In 20 an object moves along three
// straight legs through two waypoints, with a sound at the end of each leg, then the cover and the
// object fade. Each then lets the player take its object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int CU19_DROP_COUNT = 100;
const int CU19_PASSES = 3;
const int CU20_LEGS = 3;
const uint32_t CU19_DROP_ALPHA_TOP = 0x5F000000; // a falling drop never shows more

struct Cls_Water_Drop
{
    std::unique_ptr<hgeSprite> Sprite;
    uint32_t Colour = 0; // the sprite's colour: transparent while it waits
    float X = 0, Y = 0;
    float Start_X = 0, Start_Y = 0;
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Delay = 0; // seconds it still waits beside the can
    bool Falling = false;
};

struct Cls_Close_Ups_19_20
{
    std::unique_ptr<hgeSprite> Cu19_Background;
    std::unique_ptr<hgeSprite> Cu19_Reward;
    std::unique_ptr<hgeSprite> Cu19_Reward_Hover;
    hgeRect Cu19_Reward_Box;
    float Cu19_Reward_X = 478, Cu19_Reward_Y = 384;
    bool Cu19_Script_Done = false; // the reward step runs; the close-blocking flag
    std::unique_ptr<hgeSprite> Cu19_Cover;
    std::unique_ptr<hgeSprite> Cu19_Can;
    // The colours of the cover and the can sprites.
    uint32_t Cu19_Cover_Colour = 0xFF000000;
    uint32_t Cu19_Can_Colour = 0xFF000000;
    float Cu19_Can_X = 691, Cu19_Can_Y = 119;
    bool Cu19_Can_Leftward = true;
    int Cu19_Pass_Count = 0;
    int Cu19_Drop_Count = CU19_DROP_COUNT;
    Cls_Water_Drop Cu19_Drops[CU19_DROP_COUNT];

    std::unique_ptr<hgeSprite> Cu20_Background;
    std::unique_ptr<hgeSprite> Cu20_Reward;
    std::unique_ptr<hgeSprite> Cu20_Reward_Hover;
    hgeRect Cu20_Reward_Box;
    float Cu20_Reward_X = 447, Cu20_Reward_Y = 409;
    bool Cu20_Script_Done = false; // the reward step runs; the close-blocking flag
    std::unique_ptr<hgeSprite> Cu20_Cover;
    std::unique_ptr<hgeSprite> Cu20_Object;
    // The colours of the cover and the object sprites.
    uint32_t Cu20_Cover_Colour = 0xFF000000;
    uint32_t Cu20_Object_Colour = 0xFF000000;
    float Cu20_X = 304, Cu20_Y = 253;
    float Cu20_Leg_Start_X = 304, Cu20_Leg_Start_Y = 253;
    float Cu20_Leg_Target_X = 704, Cu20_Leg_Target_Y = 333;
    float Cu20_Ratio_X = 0, Cu20_Ratio_Y = 0;
    int Cu20_Leg_Count = 0;
};

// The random numbers of close-up 19, as the engine draws them (both bounds included).
struct Cls_Cu19_Random
{
    std::function<float(float, float)> Float;
    std::function<int(int, int)> Int;
};

// Each close-up's fields as the chapter starts them (sprites apart): 19's drops wait between 0.1 and
// 1.5 s; 20's object stands at the start of its first leg.
void Cu19_Preset(Cls_Close_Ups_19_20& block, const Cls_Cu19_Random& random);
void Cu20_Preset(Cls_Close_Ups_19_20& block);

// One frame of 19's script while it is not done. While the can has passes to make, every drop steps
// (a falling drop falls at 900 px/s, fades in up to alpha 0x5F and fades out from 400 px below the
// can, then waits again; a waiting drop counts its delay down and stands at a random point beside the
// can), and the can moves at 200 px/s between x 691 and 491 once it is opaque. From the step after the
// third pass the drops vanish and the cover fades with the can until the script is done. True in the
// frame in which the can ends a pass at the left (the pouring sound plays).
bool Cu19_Script_Step(Cls_Close_Ups_19_20& block, const Motion_Frame& frame, const Cls_Cu19_Random& random);

// One frame of 20's script while it is not done: the object runs at 1500 px/s along the legs
// (304, 253) to (704, 333) to (314, 473) to (604, 443). A leg ends within 15 px of its target on both
// axes, or at or past it on a long frame, with the object on the target. From the step after the third
// leg the cover fades with the object until the script is done. True when a leg ends (the sound plays).
bool Cu20_Script_Step(Cls_Close_Ups_19_20& block, const Motion_Frame& frame);
