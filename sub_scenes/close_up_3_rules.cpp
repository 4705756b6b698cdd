/*
 * Moves close-up 3's two sliders along fixed paths. Close_Up_3_Preset must run first: it sets both
 * sliders at their starts, gives each its ratios and clears both flags. Close_Up_3_Script_Step
 * then runs once per frame and reads and writes only the block's two sliders and its two flags.
 * Each slider keeps its own start, target and ratios, so Aim, Slide and Arrived all work on the
 * same path. Slider 2 is re-aimed exactly once, from its first target to its final point, and the
 * redirected flag guards that re-aim.
 */
#include "sub_scenes/close_up_3.h"

namespace {

const float SLIDER_1_START_X = 757, SLIDER_1_START_Y = 242;
const float SLIDER_1_TARGET_X = 517, SLIDER_1_TARGET_Y = 419;
const float SLIDER_2_START_X = 746, SLIDER_2_START_Y = 198;
const float SLIDER_2_TARGET_X = 506, SLIDER_2_TARGET_Y = 375;
const float SLIDER_2_FINAL_X = 386, SLIDER_2_FINAL_Y = 215;
const float SLIDE_SPEED = 1.0f;
const float ARRIVAL_DISTANCE = 15.0f;

void Aim(Cls_Close_Up_Slider& slider, float start_x, float start_y, float target_x, float target_y)
{
    slider.x = slider.start_x = start_x;
    slider.y = slider.start_y = start_y;
    slider.target_x = target_x;
    slider.target_y = target_y;
    Axis_Ratios(start_x, target_x, start_y, target_y, slider.ratio_x, slider.ratio_y);
}

void Slide(Cls_Close_Up_Slider& slider, const Motion_Frame& frame)
{
    Step_Towards(frame, slider.start_x, slider.target_x, slider.start_y, slider.target_y, slider.ratio_x,
                 slider.ratio_y, SLIDE_SPEED, slider.x, slider.y);
}

bool Arrived(Cls_Close_Up_Slider& slider)
{
    return Arrive_Or_Snap(slider.start_x, slider.start_y, slider.target_x, slider.target_y, ARRIVAL_DISTANCE, slider.x,
                          slider.y);
}

} // namespace

void Close_Up_3_Preset(Cls_Close_Up_3& block)
{
    block.object_out = false;
    block.redirected = false;
    Aim(block.slider_1, SLIDER_1_START_X, SLIDER_1_START_Y, SLIDER_1_TARGET_X, SLIDER_1_TARGET_Y);
    Aim(block.slider_2, SLIDER_2_START_X, SLIDER_2_START_Y, SLIDER_2_TARGET_X, SLIDER_2_TARGET_Y);
}

E_Close_Up_3_Step Close_Up_3_Script_Step(Cls_Close_Up_3& block, const Motion_Frame& frame)
{
    // Only slider 1's arrival ends the first phase. Both paths share the offset (-240, 177), so
    // slider 2 stays 11 px left of and 44 px above slider 1 the whole way.
    if (!Arrived(block.slider_1)) {
        Slide(block.slider_1, frame);
        Slide(block.slider_2, frame);
        return CLOSE_UP_3_SLIDING;
    }
    E_Close_Up_3_Step step = CLOSE_UP_3_SLIDING;
    if (!block.redirected) {
        Cls_Close_Up_Slider& slider = block.slider_2;
        // The new start is slider 2's old target, not its current position, so it is placed at
        // (506, 375). That matches where slider 1 stopped, (517, 419), less the same 11 and 44 px.
        Aim(slider, slider.target_x, slider.target_y, SLIDER_2_FINAL_X, SLIDER_2_FINAL_Y);
        step = CLOSE_UP_3_REDIRECTED;
    }
    // This is set on every later frame as well, so the re-aim runs once and REDIRECTED is returned
    // only on that first frame.
    block.redirected = true;
    // Arrival is tested before the slide, so slider 2 does not move on the frame it arrives.
    if (Arrived(block.slider_2)) {
        block.object_out = true;
        return CLOSE_UP_3_OBJECT_OUT;
    }
    Slide(block.slider_2, frame);
    return step;
}
