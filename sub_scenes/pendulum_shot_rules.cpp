// The rules of sub-scene 49: the rope's reach and hit, the charge, and the swing over the arc.
#include "sub_scenes/pendulum_shot.h"

#include <cmath>

#include "panels/motion.h"

namespace {

// Mg49_Reach scales this by the charge with integer division, dropping any remainder.
const int REACH_UNITS = 120;        // rope units at full charge
// Each rope unit moves the tip 2 px further right, so a 30-unit rope puts it 52 + 60 = 112 px
// right of the swinger.
const float TIP_X = 52, TIP_Y = 10; // the rope tip's far end from the swinger at length 0
const float ROPE_STEP_SECONDS = 0.01f;
const int ROPE_STEP = 3;
const float DRAIN_SECONDS = 0.01f, REFILL_SECONDS = 0.1f;
const int DRAIN_STEP = 2;
// The swinger starts on point 7 heading for point 8, so the first leg runs forward.
const int START_ARC_POINT = 7, FIRST_TARGET_POINT = 8;
const int LAST_ARC_POINT = MG49_ARC_POINT_COUNT - 1;
const int MIDDLE_ARC_POINT = 6;
const float PIVOT_X = 444, PIVOT_Y = 165;
const float ROD_HANG_X = 13, ROD_HANG_Y = 47; // the swinger's point from the rod's end

} // namespace

const float Mg49_Arc_Points[MG49_ARC_POINT_COUNT][2] = {
    {313, 326}, {334, 343}, {357, 358}, {377, 372}, {404, 378}, {431, 383},
    {457, 382}, {485, 379}, {512, 372}, {537, 362}, {560, 349}, {583, 333},
};

void Mg49_Preset(Cls_Pendulum_Shot& block)
{
    block.Mg49_Rod_Angle = 0;
    block.Mg49_Charge = MG49_FULL_CHARGE;
    block.Mg49_Charge_Timer = 0;
    block.Mg49_Rope_Out = block.Mg49_Shooting = block.Mg49_Retracting = false;
    block.Mg49_Rope_Length = 0;
    block.Mg49_Rope_Timer = 0;
    block.Mg49_Leg_Start_X = Mg49_Arc_Points[START_ARC_POINT][0];
    block.Mg49_Leg_Start_Y = Mg49_Arc_Points[START_ARC_POINT][1];
    block.Mg49_Leg_Target_X = Mg49_Arc_Points[FIRST_TARGET_POINT][0];
    block.Mg49_Leg_Target_Y = Mg49_Arc_Points[FIRST_TARGET_POINT][1];
    Axis_Ratios(block.Mg49_Leg_Start_X, block.Mg49_Leg_Target_X, block.Mg49_Leg_Start_Y, block.Mg49_Leg_Target_Y,
                block.Mg49_Swing_Ratio_X, block.Mg49_Swing_Ratio_Y);
    block.Mg49_Swinger_X = block.Mg49_Leg_Start_X;
    block.Mg49_Swinger_Y = block.Mg49_Leg_Start_Y;
    block.Mg49_Swing_Speed = 0;
    block.Mg49_Arc_Index = FIRST_TARGET_POINT;
    block.Mg49_Forward = true;
    block.Mg49_Falling = block.Mg49_Landed = false;
    block.Mg49_Fall_Start_X = 732;
    block.Mg49_Fall_End_X = 330;
    block.Mg49_Fall_Start_Y = 393;
    block.Mg49_Fall_End_Y = 546;
    Axis_Ratios(block.Mg49_Fall_Start_X, block.Mg49_Fall_End_X, block.Mg49_Fall_Start_Y, block.Mg49_Fall_End_Y,
                block.Mg49_Fall_Ratio_X, block.Mg49_Fall_Ratio_Y);
    block.Mg49_Target_X = block.Mg49_Fall_Start_X;
    block.Mg49_Target_Y = block.Mg49_Fall_Start_Y;
    // Set once around the fall's start point; Mg49_Tip_Hits tests the rope tip against it.
    block.Mg49_Target_Hit_Rect.SetRadius(block.Mg49_Target_X, block.Mg49_Target_Y, MG49_TARGET_HALF_SIZE);
    block.Mg49_Fall_Speed = 2;
    block.Mg49_Spin = 0;
    block.Mg49_Reward_X = MG49_REWARD_X;
    block.Mg49_Reward_Y = MG49_REWARD_Y;
}

int Mg49_Reach(int charge)
{
    return charge * REACH_UNITS / MG49_FULL_CHARGE;
}

bool Mg49_Tip_Hits(const Cls_Pendulum_Shot& block, float swinger_x, float swinger_y, int rope_length)
{
    return block.Mg49_Target_Hit_Rect.TestPoint(swinger_x + TIP_X + 2.0f * float(rope_length), swinger_y + TIP_Y);
}

void Mg49_Run_Rope(Cls_Pendulum_Shot& block, float dt)
{
    // The timer is tested before dt is added, so at most one step falls per call, and time beyond
    // 0.01 s is dropped when the timer resets.
    if (block.Mg49_Rope_Timer >= ROPE_STEP_SECONDS) {
        block.Mg49_Rope_Timer = 0;
        block.Mg49_Rope_Length += block.Mg49_Retracting ? -ROPE_STEP : ROPE_STEP;
        // Recomputed each step from the current charge, which Mg49_Run_Charge drains while the
        // rope comes back, so a falling reach can pull the length down faster.
        const int reach = Mg49_Reach(block.Mg49_Charge);
        // With a fixed reach of 10 the rope goes 3, 6, 9, 12, is cut to 10 and turns, then goes 7,
        // 4, 1, -2, which the check below makes 0, ending the shot; Retracting stays true.
        if (block.Mg49_Rope_Length >= reach) {
            block.Mg49_Rope_Length = reach;
            block.Mg49_Retracting = true;
        }
        // At no charge the reach is 0, so the first step is clamped to 0, turns and ends the shot
        // here in the same step.
        if (block.Mg49_Rope_Length < 1) {
            block.Mg49_Rope_Length = 0;
            block.Mg49_Rope_Out = false;
        }
    }
    block.Mg49_Rope_Timer += dt;
}

void Mg49_Run_Charge(Cls_Pendulum_Shot& block, float dt)
{
    if (block.Mg49_Shooting) {
        // Drain and refill share one timer, so time gathered in one carries into the other.
        if (block.Mg49_Charge <= 0 || !block.Mg49_Retracting) return;
        block.Mg49_Charge_Timer += dt;
        if (block.Mg49_Charge_Timer < DRAIN_SECONDS) return;
        block.Mg49_Charge_Timer = 0;
        block.Mg49_Charge -= DRAIN_STEP;
        return;
    }
    if (block.Mg49_Charge >= MG49_FULL_CHARGE) return;
    block.Mg49_Charge_Timer += dt;
    if (block.Mg49_Charge_Timer < REFILL_SECONDS) return;
    block.Mg49_Charge_Timer = 0;
    ++block.Mg49_Charge;
}

float Mg49_Swing_Speed(int arc_index)
{
    // Speeds mirror round the middle: with the twelve listed points, LAST_ARC_POINT is 11, so
    // indices 3 and 8 both read 0.38. An index off the arc gives 0.
    static const float speeds[MG49_ARC_POINT_COUNT / 2] = {0.08f, 0.16f, 0.27f, 0.38f, 0.52f, 0.8f};
    if (arc_index < 0 || arc_index > LAST_ARC_POINT) return 0;
    return speeds[arc_index <= LAST_ARC_POINT / 2 ? arc_index : LAST_ARC_POINT - arc_index];
}

void Mg49_Next_Leg(Cls_Pendulum_Shot& block)
{
    // The swinger snaps to the old target, which becomes the start of the next leg.
    block.Mg49_Swinger_X = block.Mg49_Leg_Start_X = block.Mg49_Leg_Target_X;
    block.Mg49_Swinger_Y = block.Mg49_Leg_Start_Y = block.Mg49_Leg_Target_Y;
    if (block.Mg49_Forward) {
        // Going forward from 10, the index becomes 11, the last point, and Forward clears, so the
        // leg after it heads back to 10; going back, it turns at 0.
        if (++block.Mg49_Arc_Index >= LAST_ARC_POINT) block.Mg49_Forward = false;
    } else {
        if (--block.Mg49_Arc_Index <= 0) block.Mg49_Forward = true;
    }
    block.Mg49_Leg_Target_X = Mg49_Arc_Points[block.Mg49_Arc_Index][0];
    block.Mg49_Leg_Target_Y = Mg49_Arc_Points[block.Mg49_Arc_Index][1];
    Axis_Ratios(block.Mg49_Leg_Start_X, block.Mg49_Leg_Target_X, block.Mg49_Leg_Start_Y, block.Mg49_Leg_Target_Y,
                block.Mg49_Swing_Ratio_X, block.Mg49_Swing_Ratio_Y);
}

float Mg49_Rod_Angle(const Cls_Pendulum_Shot& block)
{
    // Angle from the vertical: at point 7 (485, 379) the rod end is (472, 332), giving atan(28 /
    // 167), about 0.166 rad.
    const float angle = std::atan(std::fabs(PIVOT_X - (block.Mg49_Swinger_X - ROD_HANG_X)) /
                                  std::fabs(PIVOT_Y - (block.Mg49_Swinger_Y - ROD_HANG_Y)));
    const int index = block.Mg49_Arc_Index;
    // Arc_Index is the leg's target: heading forward to 6, the swinger is left of point 6; heading
    // back to 6, it is right of it. The right half takes the negative sign.
    const bool right_half = block.Mg49_Forward ? index > MIDDLE_ARC_POINT : index >= MIDDLE_ARC_POINT;
    return right_half ? -angle : angle;
}
