// Close-up 3: two pieces slide aside, the second one further with a sound, and reveal a glowing reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

// A piece that slides from its start to its target.
struct Cls_Close_Up_Slider
{
    float x = 0, y = 0; // where it is drawn
    float target_x = 0, target_y = 0;
    float start_x = 0, start_y = 0;
    float ratio_x = 0, ratio_y = 0;
};

struct Cls_Close_Up_3
{
    std::unique_ptr<hgeSprite> background;
    std::unique_ptr<hgeSprite> front; // drawn over the sliders
    // Slider 2 has reached its final place: the reward step runs. The close-blocking flag.
    bool object_out = false;
    bool redirected = false; // slider 1 has arrived and slider 2 has been sent on
    std::unique_ptr<hgeAnimation> reward_glow;
    std::unique_ptr<hgeSprite> reward_highlight;
    hgeRect reward_box;
    float reward_x = 509, reward_y = 408;
    std::unique_ptr<hgeSprite> slider_1_sprite;
    std::unique_ptr<hgeSprite> slider_2_sprite;
    Cls_Close_Up_Slider slider_1;
    Cls_Close_Up_Slider slider_2;
};

// What one frame of the script did.
enum E_Close_Up_3_Step
{
    CLOSE_UP_3_SLIDING,
    CLOSE_UP_3_REDIRECTED, // slider 1 arrived and slider 2 was sent on: its sound plays
    CLOSE_UP_3_OBJECT_OUT, // slider 2 arrived: the reward step runs from the next frame
};

// Both sliders at their starts, aimed at their first targets; the flags clear.
void Close_Up_3_Preset(Cls_Close_Up_3& block);
// One frame of the script while the object is not out. Both sliders move together at speed 1 until
// slider 1 arrives (within 15 px, or past its target in a long frame) and stops on its target;
// slider 2 then goes on alone to (386, 215).
E_Close_Up_3_Step Close_Up_3_Script_Step(Cls_Close_Up_3& block, const Motion_Frame& frame);
