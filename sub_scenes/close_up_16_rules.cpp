/*
 * Runs the close-up's script: three chops timed by the frame delta, then a frame-by-frame fade of
 * the cover colour's alpha byte that ends with the done flag. Cu16_Preset has to run before the
 * first step to reset the chop count, the direction and the opaque colour.
 */
#include "sub_scenes/close_up_16.h"

namespace {

const float OUT_SPEED = 10, BACK_SPEED = 3; // radians per second
const float OUTER_END = -0.8f, INNER_END = 0.8f;
const uint32_t OPAQUE = 0xFF000000;
// From 0xFF, the alpha byte drops 3 a frame, reaching 0x06 after 83 frames; the 84th frame clears
// it to 0 and sets done. The fade counts frames, not time.
const uint32_t COVER_STEP = 0x03000000, COVER_GONE = 0x08000000;

} // namespace

void Cu16_Preset(Cls_Close_Up_16& block)
{
    block.Cu16_Script_Done = false;
    block.Cu16_Reward_X = 524;
    block.Cu16_Reward_Y = 352;
    block.Cu16_Cover_Colour = OPAQUE;
    block.Cu16_Chop_Count = 0;
    block.Cu16_Blade_Out = true;
    block.Cu16_Blade_Angle = 0;
}

// The count rises only when the back swing reaches 0.8. The first out swing from 0 takes 0.08 s
// and later ones 0.16 s; each back swing takes about 0.53 s. The fade's first step falls in the
// frame of the third return.
bool Cu16_Script_Step(Cls_Close_Up_16& block, float delta_time)
{
    bool chopped = false;
    if (block.Cu16_Chop_Count < CU16_CHOPS) {
        float& angle = block.Cu16_Blade_Angle;
        if (block.Cu16_Blade_Out) {
            angle -= OUT_SPEED * delta_time;
            if (angle <= OUTER_END) {
                block.Cu16_Blade_Out = false;
                chopped = true;
            }
        } else {
            angle += BACK_SPEED * delta_time;
            if (angle >= INNER_END) {
                block.Cu16_Chop_Count++;
                block.Cu16_Blade_Out = true;
            }
        }
    }
    if (block.Cu16_Chop_Count == CU16_CHOPS) {
        uint32_t& cover = block.Cu16_Cover_Colour;
        if (cover > COVER_GONE) {
            cover -= COVER_STEP;
        } else {
            cover = 0;
            block.Cu16_Script_Done = true;
        }
    }
    return chopped;
}
