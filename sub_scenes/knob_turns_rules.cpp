/*
 * Holds the knob puzzle's rules. Mg59_Preset loads the knob table, and Mg59_Click starts a quarter
 * turn on a knob and on the knobs it links to. Mg59_Turn_Knobs then advances that turn frame by
 * frame until every knob stops. While a turn runs, the block's turning flag refuses new clicks.
 */
#include <cmath>

#include "panels/motion.h"
#include "sub_scenes/knob_turns.h"

// Links count from 1. For example, the knob at index 1 lists 10, so the knob at index 9 turns with
// it.
const Cls_Mg59_Knob_Param Knobs_Param[MG59_KNOB_COUNT] = {
    {410, 90, 40, 70, {354, 230}, 180, 0, {0, 0}}, {380, 90, 30, 80, {371, 381}, 180, 1, {10, 0}},
    {380, 90, 30, 80, {362, 524}, 180, 1, {8, 0}}, {380, 90, 30, 80, {451, 232}, 180, 1, {9, 0}},
    {380, 0, 50, 90, {503, 387}, 180, 2, {6, 7}},  {380, 90, 30, 80, {457, 522}, 180, 2, {3, 11}},
    {380, 90, 30, 80, {538, 232}, 180, 2, {2, 4}}, {380, 90, 30, 80, {627, 381}, 180, 1, {5, 0}},
    {380, 90, 30, 80, {554, 525}, 180, 1, {1, 0}}, {380, 90, 30, 80, {631, 232}, 180, 1, {7, 0}},
    {410, 90, 40, 70, {658, 524}, 180, 0, {0, 0}},
};

namespace {

const float TURN_SPEED = 150;
const int REWARD_X = 512, REWARD_Y = 385;
const float START_BOX_HALF_SIZE = 90;
const float HIT_HALF_SIZE = 40;
const float QUARTER = 90;
const float UPRIGHT = 90, UPSIDE_DOWN = 270, TOLERANCE = 0.01f;
const bool CLOCKWISE = true; // the angle decreases

// The alpha sits in the top byte. The fade stops at 0xF8, before a step could carry past 0xFF and
// wrap.
const uint32_t ALPHA_STEP = 0x07000000;
const uint32_t ALPHA_NEARLY_OPAQUE = 0xF8000000;
const uint32_t OPAQUE = 0xFF000000;

bool Near(float angle, float target)
{
    return angle >= target - TOLERANCE && angle <= target + TOLERANCE;
}

// The target is the current angle less 90. From the start angle 180, one click aims at 90, which
// is upright.
void Start_Quarter_Turn(Cls_Mg59_Knob& knob)
{
    knob.Turning = true;
    knob.Target_Angle = knob.Angle - QUARTER;
}

} // namespace

void Mg59_Preset(Cls_Knob_Turns& block)
{
    block.Mg59_Turning = block.Mg59_Skip = block.Mg59_Finished = false;
    block.Mg59_Turn_Speed = TURN_SPEED;
    block.Mg59_Reward_X = REWARD_X;
    block.Mg59_Reward_Y = REWARD_Y;
    block.Mg59_Reward_Box.SetRadius(REWARD_X, REWARD_Y, START_BOX_HALF_SIZE);
    for (int i = 0; i < MG59_KNOB_COUNT; i++) {
        const Cls_Mg59_Knob_Param& param = Knobs_Param[i];
        Cls_Mg59_Knob& knob = block.Mg59_Knobs[i];
        knob.Pos_X = int(lrintf(param.Pos.x));
        knob.Pos_Y = int(lrintf(param.Pos.y));
        knob.Angle = float(param.Start_Angle);
        knob.Hit_Rect.SetRadius(float(knob.Pos_X), float(knob.Pos_Y), HIT_HALF_SIZE);
        knob.Link_Count = param.Link_Count;
        // Converts the 1-based links to indices. An unused 0 becomes -1, which no loop reads,
        // because only Link_Count entries are used.
        for (int l = 0; l < MG59_MAX_LINKS; l++) knob.Links[l] = param.Links[l] - 1;
        knob.Turning = false;
    }
}

bool Mg59_Win_Test(const Cls_Knob_Turns& block)
{
    for (const Cls_Mg59_Knob& knob : block.Mg59_Knobs)
        if (!Near(knob.Angle, UPRIGHT) && !Near(knob.Angle, UPSIDE_DOWN)) return false;
    return true;
}

void Mg59_Skip_Upright(Cls_Knob_Turns& block)
{
    block.Mg59_Turning = false;
    for (Cls_Mg59_Knob& knob : block.Mg59_Knobs) {
        knob.Turning = false;
        knob.Angle = UPRIGHT;
    }
    block.Mg59_Skip = false;
}

int Mg59_Knob_At(const Cls_Knob_Turns& block, float x, float y)
{
    for (int i = 0; i < MG59_KNOB_COUNT; i++)
        if (block.Mg59_Knobs[i].Hit_Rect.TestPoint(x, y)) return i;
    return -1;
}

int Mg59_Click(Cls_Knob_Turns& block, float x, float y)
{
    // Clicks stay refused until Mg59_Turn_Knobs has seen every knob stop.
    if (block.Mg59_Turning) return -1;
    const int clicked = Mg59_Knob_At(block, x, y);
    if (clicked < 0) return -1;
    block.Mg59_Turning = true;
    Cls_Mg59_Knob& knob = block.Mg59_Knobs[clicked];
    Start_Quarter_Turn(knob);
    for (int l = 0; l < knob.Link_Count; l++) Start_Quarter_Turn(block.Mg59_Knobs[knob.Links[l]]);
    return clicked;
}

void Mg59_Turn_Knobs(Cls_Knob_Turns& block, float delta_time)
{
    bool any_turning = false;
    for (Cls_Mg59_Knob& knob : block.Mg59_Knobs) {
        Turn_Towards(delta_time, knob.Turning, CLOCKWISE, block.Mg59_Turn_Speed, knob.Angle, knob.Target_Angle,
                     Turn_End::ON_PASSING);
        // The block's flag drops only once no knob is still turning, and that reopens clicks.
        any_turning = any_turning || knob.Turning;
    }
    if (!any_turning) block.Mg59_Turning = false;
}

bool Mg59_Fade_In_Reward(uint32_t& colour)
{
    // For example, from alpha 0xF1 one step gives 0xF8, and the next call snaps the colour to
    // opaque.
    if (colour >= ALPHA_NEARLY_OPAQUE) {
        colour = OPAQUE;
        return true;
    }
    colour += ALPHA_STEP;
    return false;
}
