#include <cmath>

#include "sub_scenes/combination_lock.h"

const int Mg28_Combination[MG28_WHEEL_COUNT] = {1, 6, 9, 2};

namespace {

const float DIAL_CENTRE_X = 512;
const float DIAL_CENTRE_Y = 280;
// The row the turn count and the hand direction are measured from, one pixel above the drawn centre.
const float MOUSE_CENTRE_Y = 279;
const float PI = 3.14159265f;
const float TWO_PI = 6.28318531f;
const float TWENTY_FOUR_PI = 75.398224f;
// The opening window: 6 turns and 240 degrees, within 0.3 rad either way (bounds excluded).
const float WINDOW_LOW = 41.587905f;
const float WINDOW_HIGH = 42.187905f;
const float SKIP_SPIN_SPEED = 20; // rad/s
const float HAND_BOX_SPACING = 12;
const float HAND_BOX_RADIUS = 10;
const float WHEEL_X = 330, WHEEL_SPACING = 34, WHEEL_Y = 581;
const float WHEEL_HIT_RADIUS = 15;

} // namespace

void Mg28_Preset(Cls_Combination_Lock& block)
{
    block.Mg28_Reward_X = 512;
    block.Mg28_Reward_Y = 564;
    block.Mg28_Skip = false;
    block.Mg28_Finished = false;
    block.Mg28_Solve_Timer = 0;
    block.Mg28_Dragging = false;
    block.Mg28_Unlocked = false;
    block.Mg28_Angle = 0;
    block.Mg28_Prev_Mouse_Y = 0;
    block.Mg28_Turns = 0;
    block.Mg28_Wheel_Count = MG28_WHEEL_COUNT;
    for (int i = 0; i < MG28_WHEEL_COUNT; i++) {
        Cls_Mg28_Wheel& wheel = block.Mg28_Wheels[i];
        wheel.X = WHEEL_X + WHEEL_SPACING * float(i);
        wheel.Y = WHEEL_Y;
        wheel.Hit_Rect.SetRadius(wheel.X, wheel.Y, WHEEL_HIT_RADIUS);
        wheel.Value = i;
    }
    Mg28_Set_Hand_Boxes(block.Mg28_Hand_Boxes, block.Mg28_Angle);
}

bool Mg28_Accepts_Clicks(const Cls_Combination_Lock& block)
{
    return !block.Mg28_Finished && !block.Mg28_Skip;
}

void Mg28_Skip_Action(Cls_Combination_Lock& block)
{
    block.Mg28_Skip = true;
    block.Mg28_Dragging = false;
    for (int i = 0; i < MG28_WHEEL_COUNT; i++) block.Mg28_Wheels[i].Value = Mg28_Combination[i];
}

bool Mg28_Wheels_Right(const Cls_Combination_Lock& block)
{
    for (int i = 0; i < MG28_WHEEL_COUNT; i++) {
        if (block.Mg28_Wheels[i].Value != Mg28_Combination[i]) return false;
    }
    return true;
}

void Mg28_Finish_Test(Cls_Combination_Lock& block)
{
    if (!block.Mg28_Finished && block.Mg28_Unlocked && Mg28_Wheels_Right(block)) block.Mg28_Finished = true;
}

void Mg28_Dial_Opening_Test(Cls_Combination_Lock& block, float delta_time)
{
    if (block.Mg28_Unlocked) return;
    if (block.Mg28_Skip) block.Mg28_Angle += SKIP_SPIN_SPEED * delta_time;
    // Twelve turns of the long hand are one of the short hand: nothing changes on the dial.
    if (block.Mg28_Angle > TWENTY_FOUR_PI) block.Mg28_Angle -= TWENTY_FOUR_PI;
    const bool in_window = block.Mg28_Angle > WINDOW_LOW && block.Mg28_Angle < WINDOW_HIGH;
    if (in_window && !block.Mg28_Dragging) block.Mg28_Unlocked = true;
}

void Mg28_Set_Hand_Boxes(hgeRect boxes[MG28_HAND_BOX_COUNT], float angle)
{
    for (int i = 0; i < MG28_HAND_BOX_COUNT; i++) {
        const float along = HAND_BOX_SPACING * float(i);
        boxes[i].SetRadius(DIAL_CENTRE_X + along * std::sin(angle), DIAL_CENTRE_Y - along * std::cos(angle),
                           HAND_BOX_RADIUS);
    }
}

bool Mg28_Hand_Under(const hgeRect boxes[MG28_HAND_BOX_COUNT], float mouse_x, float mouse_y)
{
    for (int i = 0; i < MG28_HAND_BOX_COUNT; i++) {
        if (boxes[i].TestPoint(mouse_x, mouse_y)) return true;
    }
    return false;
}

void Mg28_Advance_Wheel(Cls_Mg28_Wheel& wheel)
{
    wheel.Value = (wheel.Value + 1) % MG28_DIGIT_COUNT;
}

namespace {

// Moves a held hand to the mouse: the direction from the centre, from -pi/2 at nine o'clock above
// the centre row through pi at six to 3 pi/2 at nine o'clock below it, plus the counted turns.
bool Follow_Mouse(Cls_Combination_Lock& block, float mouse_x, float mouse_y)
{
    const bool above = mouse_y <= MOUSE_CENTRE_Y;
    const bool left = mouse_x < DIAL_CENTRE_X;
    const bool was_above = block.Mg28_Prev_Mouse_Y <= MOUSE_CENTRE_Y;
    int turn = 0;
    if (left && above && !was_above) turn = 1;
    if (left && !above && was_above) turn = -1;
    block.Mg28_Turns += turn;
    block.Mg28_Prev_Mouse_Y = mouse_y;
    // Exactly on the centre there is no direction (0/0): the hand keeps its angle.
    const bool on_centre = mouse_x == DIAL_CENTRE_X && mouse_y == MOUSE_CENTRE_Y;
    if (!on_centre) {
        float direction = std::atan((mouse_x - DIAL_CENTRE_X) / (MOUSE_CENTRE_Y - mouse_y));
        if (!above) direction += PI;
        block.Mg28_Angle = direction + TWO_PI * float(block.Mg28_Turns);
    }
    return turn != 0;
}

} // namespace

bool Mg28_Dial_Step(Cls_Combination_Lock& block, float mouse_x, float mouse_y, bool click)
{
    if (block.Mg28_Dragging && !block.Mg28_Unlocked) {
        const bool turned = Follow_Mouse(block, mouse_x, mouse_y);
        if (click) block.Mg28_Dragging = false;
        return turned;
    }
    if (click && Mg28_Hand_Under(block.Mg28_Hand_Boxes, mouse_x, mouse_y) && Mg28_Accepts_Clicks(block) &&
        !block.Mg28_Unlocked) {
        block.Mg28_Dragging = true;
    }
    return false;
}
