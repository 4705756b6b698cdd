#include "sub_scenes/close_ups_19_20.h"

namespace {

const uint32_t OPAQUE = 0xFF000000;
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_FULL = 0xF8000000; // a rising fade at or above it becomes opaque
const uint32_t FADE_GONE = 0x08000000; // a falling fade at or below it becomes clear
const uint32_t COVER_STEP = 0x03000000;

const float DELAY_MIN = 0.1f, DELAY_MAX = 1.5f; // seconds
const int DROP_SPREAD = 50;                     // px either side of the can
const float DROP_DRIFT = 100, DROP_FALL = 800;  // towards where a drop falls
const float DROP_FADE_DEPTH = 400;              // below the can it fades out
const float DROP_SPEED = 3;                     // x 300 px/s
const uint32_t DROP_ALPHA_LAST_RISE = 0x58000000;
const float CAN_SPEED = 200; // px/s
const float CAN_LEFT = 491, CAN_RIGHT = 691;

const float LEG_SPEED = 5; // x 300 px/s
const float ARRIVAL_DISTANCE = 15;
// Where the second and the third leg end.
const float LEG_TARGETS[CU20_LEGS - 1][2] = {{314, 473}, {604, 443}};

// A drop waiting beside the can stands at a new random point under it, aimed down and to the left.
void Place_Drop(Cls_Water_Drop& drop, float can_x, float can_y, const Cls_Cu19_Random& random)
{
    drop.X = drop.Start_X = can_x + float(random.Int(-DROP_SPREAD, DROP_SPREAD));
    drop.Y = drop.Start_Y = can_y;
    drop.Target_X = drop.X - DROP_DRIFT;
    drop.Target_Y = can_y + DROP_FALL;
    Axis_Ratios(drop.Start_X, drop.Target_X, drop.Start_Y, drop.Target_Y, drop.Ratio_X, drop.Ratio_Y);
}

void Step_Falling_Drop(Cls_Water_Drop& drop, float can_y, const Motion_Frame& frame, const Cls_Cu19_Random& random)
{
    Step_Towards(frame, drop.Start_X, drop.Target_X, drop.Start_Y, drop.Target_Y, drop.Ratio_X, drop.Ratio_Y,
                 DROP_SPEED, drop.X, drop.Y);
    uint32_t& colour = drop.Colour;
    if (drop.Y < can_y + DROP_FADE_DEPTH) {
        colour = colour >= DROP_ALPHA_LAST_RISE ? CU19_DROP_ALPHA_TOP : colour + FADE_STEP;
        return;
    }
    colour = colour > FADE_STEP ? colour - FADE_STEP : 0;
    if (colour > FADE_GONE) return;
    drop.Delay = random.Float(DELAY_MIN, DELAY_MAX);
    drop.Falling = false;
    colour = 0;
}

// The can fades in; once opaque it sweeps left and right. True when it ends a pass at the left.
bool Step_Can(Cls_Close_Ups_19_20& block, float delta_time)
{
    uint32_t& colour = block.Cu19_Can_Colour;
    colour = colour >= FADE_FULL ? OPAQUE : colour + FADE_STEP;
    if (colour != OPAQUE) return false;
    if (block.Cu19_Can_Leftward) {
        block.Cu19_Can_X -= CAN_SPEED * delta_time;
        if (block.Cu19_Can_X > CAN_LEFT) return false;
        block.Cu19_Can_Leftward = false;
        block.Cu19_Pass_Count++;
        return true;
    }
    block.Cu19_Can_X += CAN_SPEED * delta_time;
    if (block.Cu19_Can_X >= CAN_RIGHT) block.Cu19_Can_Leftward = true;
    return false;
}

// The cover loses an alpha step and the follower shows one step less; at the end both are clear.
// True then.
bool Fade_Cover(uint32_t& cover, uint32_t& follower)
{
    if (cover > FADE_GONE) {
        cover -= COVER_STEP;
        follower = cover - COVER_STEP;
        return false;
    }
    cover = follower = 0;
    return true;
}

} // namespace

void Cu19_Preset(Cls_Close_Ups_19_20& block, const Cls_Cu19_Random& random)
{
    block.Cu19_Reward_X = 478;
    block.Cu19_Reward_Y = 384;
    block.Cu19_Script_Done = false;
    block.Cu19_Cover_Colour = block.Cu19_Can_Colour = OPAQUE;
    block.Cu19_Can_X = CAN_RIGHT;
    block.Cu19_Can_Y = 119;
    block.Cu19_Can_Leftward = true;
    block.Cu19_Pass_Count = 0;
    block.Cu19_Drop_Count = CU19_DROP_COUNT;
    for (Cls_Water_Drop& drop : block.Cu19_Drops) {
        drop.Colour = 0;
        drop.Delay = random.Float(DELAY_MIN, DELAY_MAX);
        drop.Falling = false;
    }
}

void Cu20_Preset(Cls_Close_Ups_19_20& block)
{
    block.Cu20_Reward_X = 447;
    block.Cu20_Reward_Y = 409;
    block.Cu20_Script_Done = false;
    block.Cu20_Cover_Colour = block.Cu20_Object_Colour = OPAQUE;
    block.Cu20_X = block.Cu20_Leg_Start_X = 304;
    block.Cu20_Y = block.Cu20_Leg_Start_Y = 253;
    block.Cu20_Leg_Target_X = 704;
    block.Cu20_Leg_Target_Y = 333;
    Axis_Ratios(block.Cu20_Leg_Start_X, block.Cu20_Leg_Target_X, block.Cu20_Leg_Start_Y, block.Cu20_Leg_Target_Y,
                block.Cu20_Ratio_X, block.Cu20_Ratio_Y);
    block.Cu20_Leg_Count = 0;
}

bool Cu19_Script_Step(Cls_Close_Ups_19_20& block, const Motion_Frame& frame, const Cls_Cu19_Random& random)
{
    // The step that ends the third pass leaves the cover's fade to the next step.
    if (block.Cu19_Pass_Count >= CU19_PASSES) {
        for (Cls_Water_Drop& drop : block.Cu19_Drops) drop.Colour = 0;
        block.Cu19_Script_Done = Fade_Cover(block.Cu19_Cover_Colour, block.Cu19_Can_Colour);
        return false;
    }
    for (Cls_Water_Drop& drop : block.Cu19_Drops) {
        if (drop.Falling) {
            Step_Falling_Drop(drop, block.Cu19_Can_Y, frame, random);
            continue;
        }
        drop.Delay -= frame.delta_time;
        if (drop.Delay <= 0) drop.Falling = true;
        Place_Drop(drop, block.Cu19_Can_X, block.Cu19_Can_Y, random);
    }
    return Step_Can(block, frame.delta_time);
}

bool Cu20_Script_Step(Cls_Close_Ups_19_20& block, const Motion_Frame& frame)
{
    // The step that ends the third leg leaves the cover's fade to the next step.
    if (block.Cu20_Leg_Count >= CU20_LEGS) {
        block.Cu20_Script_Done = Fade_Cover(block.Cu20_Cover_Colour, block.Cu20_Object_Colour);
        return false;
    }
    Step_Towards(frame, block.Cu20_Leg_Start_X, block.Cu20_Leg_Target_X, block.Cu20_Leg_Start_Y,
                 block.Cu20_Leg_Target_Y, block.Cu20_Ratio_X, block.Cu20_Ratio_Y, LEG_SPEED, block.Cu20_X,
                 block.Cu20_Y);
    if (!Arrive_Or_Snap(block.Cu20_Leg_Start_X, block.Cu20_Leg_Start_Y, block.Cu20_Leg_Target_X,
                        block.Cu20_Leg_Target_Y, ARRIVAL_DISTANCE, block.Cu20_X, block.Cu20_Y))
        return false;
    block.Cu20_Leg_Start_X = block.Cu20_Leg_Target_X;
    block.Cu20_Leg_Start_Y = block.Cu20_Leg_Target_Y;
    if (block.Cu20_Leg_Count < CU20_LEGS - 1) {
        block.Cu20_Leg_Target_X = LEG_TARGETS[block.Cu20_Leg_Count][0];
        block.Cu20_Leg_Target_Y = LEG_TARGETS[block.Cu20_Leg_Count][1];
    }
    Axis_Ratios(block.Cu20_Leg_Start_X, block.Cu20_Leg_Target_X, block.Cu20_Leg_Start_Y, block.Cu20_Leg_Target_Y,
                block.Cu20_Ratio_X, block.Cu20_Ratio_Y);
    block.Cu20_Leg_Count++;
    return true;
}
