/*
 * Runs the rules of a twelve-toggle puzzle. Mg27_Preset copies each table row's position, starting
 * state and links into the block. Mg27_Flip inverts a toggle together with each toggle it links
 * to, and Mg27_All_On reports when every toggle is on. Mg27_Turn_Step moves a toggle's Turn value
 * towards 0 while it is on and towards MG27_TURN_OFF while it is off, reporting sparks when a turn
 * begins. Mg27_Faded_Cover steps a cover colour down towards 0.
 */
#include "sub_scenes/toggle_links.h"

// Each row holds x, y, the starting state and up to three linked toggles, with -1 filling unused
// slots. Links run one way only: toggle 0 flips 3, 8 and 11, but none of those flips 0. Toggle 11
// has no links, so flipping it changes only itself.
const Cls_Mg27_Toggle_Param Mg27_Toggle_Params[MG27_TOGGLE_COUNT] = {
    {421, 202, true, {3, 8, 11}},   {509, 202, false, {4, 7, 10}},  {597, 202, false, {5, 6, 9}},
    {737, 305, true, {8, 11, -1}},  {737, 393, false, {7, 10, -1}}, {737, 481, true, {6, 9, -1}},
    {597, 582, true, {11, -1, -1}}, {509, 582, true, {10, -1, -1}}, {421, 582, false, {9, -1, -1}},
    {281, 481, false, {2, 3, 7}},   {281, 393, true, {0, 4, 6}},    {281, 305, false, {-1, -1, -1}},
};

namespace {

const float TOGGLE_HIT_RADIUS = 30;
const float TURN_SPEED = 10; // radians per second
// Each step takes 0x07 off the top byte. For example, 0x10FFFFFF becomes 0x09FFFFFF and then
// 0x02FFFFFF. That value is no more than the floor, so the next call returns 0. Because the step
// is smaller than the floor, the subtraction can never wrap below zero.
const uint32_t COVER_FADE_STEP = 0x07000000;
const uint32_t COVER_FADE_FLOOR = 0x08000000;

} // namespace

void Mg27_Preset(Cls_Toggle_Links& block)
{
    block.Mg27_Reward_X = 512;
    block.Mg27_Reward_Y = 400;
    block.Mg27_Skip = false;
    block.Mg27_Finished = false;
    block.Mg27_Solve_Timer = 0;
    block.Mg27_Toggle_Count = MG27_TOGGLE_COUNT;
    for (int i = 0; i < MG27_TOGGLE_COUNT; i++) {
        const Cls_Mg27_Toggle_Param& param = Mg27_Toggle_Params[i];
        Cls_Mg27_Toggle& toggle = block.Mg27_Toggles[i];
        toggle.X = param.x;
        toggle.Y = param.y;
        toggle.On = param.on;
        // Starting at the end value for the toggle's state makes toggles begin at rest, so
        // Mg27_Turn_Step fires no sparks for them.
        toggle.Turn = param.on ? 0 : MG27_TURN_OFF;
        for (int k = 0; k < MG27_LINK_COUNT; k++) toggle.Links[k] = param.links[k];
        toggle.Hit_Rect.SetRadius(param.x, param.y, TOGGLE_HIT_RADIUS);
    }
}

bool Mg27_Accepts_Clicks(const Cls_Toggle_Links& block)
{
    return !block.Mg27_Skip && !block.Mg27_Finished;
}

void Mg27_Flip(Cls_Toggle_Links& block, int i)
{
    Cls_Mg27_Toggle& toggle = block.Mg27_Toggles[i];
    toggle.On = !toggle.On;
    for (int link : toggle.Links) {
        // Padding slots of -1 are skipped. A linked toggle is inverted whatever its current state.
        if (link >= 0) block.Mg27_Toggles[link].On = !block.Mg27_Toggles[link].On;
    }
}

bool Mg27_All_On(const Cls_Toggle_Links& block)
{
    for (const Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) {
        if (!toggle.On) return false;
    }
    return true;
}

void Mg27_Skip_Action(Cls_Toggle_Links& block)
{
    block.Mg27_Skip = true;
    // Turn is left alone, so on the following frames Mg27_Turn_Step turns each toggle that was off
    // back to 0 and fires its sparks.
    for (Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) toggle.On = true;
}

E_Mg27_Sparks Mg27_Turn_Step(Cls_Mg27_Toggle& toggle, float delta_time)
{
    E_Mg27_Sparks sparks = MG27_SPARKS_NONE;
    // Sparks are reported only on the frame a turn leaves its end value. The clamps make a
    // finished turn land exactly on 0 or MG27_TURN_OFF, which keeps these equality tests working.
    // A toggle flipped back in mid-turn reverses without sparks.
    if (toggle.On && toggle.Turn > 0) {
        if (toggle.Turn == MG27_TURN_OFF) sparks = MG27_SPARKS_ON;
        toggle.Turn -= TURN_SPEED * delta_time;
        if (toggle.Turn < 0) toggle.Turn = 0;
    } else if (!toggle.On && toggle.Turn < MG27_TURN_OFF) {
        if (toggle.Turn == 0) sparks = MG27_SPARKS_OFF;
        toggle.Turn += TURN_SPEED * delta_time;
        if (toggle.Turn > MG27_TURN_OFF) toggle.Turn = MG27_TURN_OFF;
    }
    return sparks;
}

uint32_t Mg27_Faded_Cover(uint32_t colour)
{
    return colour > COVER_FADE_FLOOR ? colour - COVER_FADE_STEP : 0;
}
