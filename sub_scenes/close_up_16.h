// Close-up 16: a blade hanging from a pivot chops three times (a fast swing out with a sound, a slow
// swing back); then the cover in front of the object and the blade fade away together and the object
// can be taken. The frame never closes it by its button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int CU16_CHOPS = 3;

struct Cls_Close_Up_16
{
    std::unique_ptr<hgeSprite> Cu16_Background;
    bool Cu16_Script_Done = false; // the cover has faded: the reward step runs
    std::unique_ptr<hgeSprite> Cu16_Reward;
    std::unique_ptr<hgeSprite> Cu16_Reward_Hover;
    hgeRect Cu16_Reward_Box;
    float Cu16_Reward_X = 524, Cu16_Reward_Y = 352;
    std::unique_ptr<hgeSprite> Cu16_Cover;
    // The cover sprite's colour, which the blade shares: its alpha alone fades both.
    uint32_t Cu16_Cover_Colour = 0xFF000000;
    std::unique_ptr<hgeSprite> Cu16_Blade;
    int Cu16_Chop_Count = 0;
    bool Cu16_Blade_Out = true; // swinging out
    float Cu16_Blade_Angle = 0; // radians
};

// The script's fields as the chapter starts them (sprites apart).
void Cu16_Preset(Cls_Close_Up_16& block);

// One frame of the script while it is not done: three chops, out to -0.8 rad at 10 rad/s and back to
// 0.8 rad at 3 rad/s; then the cover loses 0x03000000 a frame until it is clear and the script is done.
// True in the frame in which the blade reaches its outer end (the chop's sound plays).
bool Cu16_Script_Step(Cls_Close_Up_16& block, float delta_time);
