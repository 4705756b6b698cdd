/*
 * Presets and per-update script steps for close-ups 11 and 12. Cu11_Script_Step moves the pour
 * width up to 1 and back to 0 by the frame time. Cu12_Script_Step lowers the cover's alpha by a
 * fixed step on each call. Each sets its done flag on the call after the value has finished
 * moving.
 */
#include "sub_scenes/close_ups_11_12.h"

namespace {

const float POUR_WIDEN_SPEED = 1.0f, POUR_NARROW_SPEED = 0.5f; // widths per second
const uint32_t OPAQUE = 0xFF000000;
// Starting opaque, the alpha runs 255, 252, … 6, so the 84th call finds it at or below 8, clears
// it and ends the script.
const uint32_t COVER_FADE_STEP = 0x03000000;
const uint32_t COVER_GONE = 0x08000000;

} // namespace

void Cu11_Preset(Cls_Close_Ups_11_12& block)
{
    block.Cu11_Script_Done = false;
    block.Cu11_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Cu11_Reward_X = 529;
    block.Cu11_Reward_Y = 554;
    block.Cu11_Pour_Width = 0;
    block.Cu11_Pour_Ending = false;
}

void Cu12_Preset(Cls_Close_Ups_11_12& block)
{
    block.Cu12_Script_Done = false;
    block.Cu12_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Cu12_Reward_X = 584;
    block.Cu12_Reward_Y = 463;
}

bool Cu11_Script_Step(Cls_Close_Ups_11_12& block, float delta_time)
{
    float& width = block.Cu11_Pour_Width;
    if (!block.Cu11_Pour_Ending) {
        if (width < 1) {
            width += POUR_WIDEN_SPEED * delta_time;
            return false;
        }
        block.Cu11_Pour_Ending = true;
        width = 1;
        return true;
    }
    if (width > 0) {
        width -= POUR_NARROW_SPEED * delta_time;
        return false;
    }
    width = 0;
    block.Cu11_Script_Done = true;
    return false;
}

bool Cu12_Script_Step(Cls_Close_Ups_11_12& block, uint32_t& cover)
{
    if (cover <= COVER_GONE) {
        cover = 0;
        block.Cu12_Script_Done = true;
        return false;
    }
    const bool first = cover == OPAQUE;
    cover -= COVER_FADE_STEP;
    return first;
}
