#include "sub_scenes/opening_targets.h"

// clang-format off
const Cls_Mg34_Part_Param Mg34_Part_Params[MG34_PART_COUNT] = {
    {0, 0, 130, 130, 65, 65, 177, 206, 150, 450, 120, 70, 60, 35, 488, 380, false, {-1, -1}},
    {130, 0, 260, 180, 130, 90, 462, 181, 390, 150, 160, 130, 80, 65, 480, 455, true, {6, -1}},
    {0, 330, 220, 100, 110, 50, 650, 620, 390, 0, 80, 150, 40, 75, 439, 275, false, {-1, -1}},
    {0, 130, 130, 200, 65, 100, 178, 539, 470, 0, 90, 150, 45, 75, 516, 278, false, {-1, -1}},
    {130, 180, 110, 150, 55, 75, 350, 471, 360, 340, 50, 110, 25, 55, 480, 270, true, {2, 3}},
    {240, 180, 140, 160, 70, 80, 343, 562, 0, 430, 150, 100, 75, 50, 470, 367, true, {0, -1}},
    {410, 280, 150, 180, 75, 90, 652, 470, 220, 340, 140, 110, 70, 55, 475, 468, false, {-1, -1}},
};
// clang-format on

namespace {

const float REWARD_X = 211, REWARD_Y = 282;

// The part starts a flight from (x, y) to (target_x, target_y); Rest_X, Rest_Y keep the start.
void Start_Flight(Cls_Mg34_Part& part, float x, float y, float target_x, float target_y)
{
    part.Flight_Target_X = target_x;
    part.Flight_Target_Y = target_y;
    part.Rest_X = part.X = x;
    part.Rest_Y = part.Y = y;
    Axis_Ratios(x, target_x, y, target_y, part.Ratio_X, part.Ratio_Y);
    part.Carried = part.At_Rest = false;
    part.Flying = true;
}

void Open_Targets_Of(Cls_Opening_Targets& block, int landed)
{
    for (int opened : Mg34_Part_Params[landed].Opens)
        if (opened >= 0) block.Mg34_Parts[opened].Open = true;
}

E_Mg34_Event Drop(Cls_Opening_Targets& block, int i, float x, float y)
{
    Cls_Mg34_Part& part = block.Mg34_Parts[i];
    block.Mg34_Carrying = false;
    part.Carried = false;
    if (part.Open && part.Target_Rect.TestPoint(x, y)) {
        part.Placed = true;
        Open_Targets_Of(block, i);
        return MG34_LANDED;
    }
    Start_Flight(part, x, y, part.Rest_X, part.Rest_Y);
    return MG34_SENT_BACK;
}

E_Mg34_Event Step_Flight(Cls_Opening_Targets& block, Cls_Mg34_Part& part, const Motion_Frame& frame)
{
    if (!Arrive_Or_Snap(part.Rest_X, part.Rest_Y, part.Flight_Target_X, part.Flight_Target_Y, MG34_ARRIVAL_DISTANCE,
                        part.X, part.Y)) {
        Step_Towards(frame, part.Rest_X, part.Flight_Target_X, part.Rest_Y, part.Flight_Target_Y, part.Ratio_X,
                     part.Ratio_Y, MG34_FLIGHT_SPEED, part.X, part.Y);
        return MG34_MOVED;
    }
    part.Rest_X = part.X;
    part.Rest_Y = part.Y;
    part.Flying = false;
    if (block.Mg34_Skip) {
        part.Placed = true;
        return MG34_LANDED_FROM_SKIP;
    }
    part.At_Rest = true;
    return MG34_BACK_AT_REST;
}

} // namespace

void Mg34_Preset(Cls_Opening_Targets& block)
{
    block.Mg34_Reward_X = REWARD_X;
    block.Mg34_Reward_Y = REWARD_Y;
    block.Mg34_Finished = block.Mg34_Skip = false;
    block.Mg34_Carrying = false;
    block.Mg34_Part_Count = MG34_PART_COUNT;
    for (int i = 0; i < MG34_PART_COUNT; i++) {
        const Cls_Mg34_Part_Param& param = Mg34_Part_Params[i];
        Cls_Mg34_Part& part = block.Mg34_Parts[i];
        part.Open = param.Open_At_Start;
        part.Rest_X = part.X = param.Rest_X;
        part.Rest_Y = part.Y = param.Rest_Y;
        part.Flight_Target_X = part.Flight_Target_Y = 0;
        part.Ratio_X = part.Ratio_Y = 0;
        part.Target_X = param.Target_X;
        part.Target_Y = param.Target_Y;
        part.Pick_Rect.SetRadius(param.Rest_X, param.Rest_Y, MG34_PICK_RADIUS);
        part.Target_Rect.SetRadius(param.Target_X, param.Target_Y, MG34_TARGET_RADIUS);
        part.Carried = part.Flying = part.Placed = false;
        part.At_Rest = true;
    }
}

void Mg34_Skip_Send_All(Cls_Opening_Targets& block, float x, float y)
{
    block.Mg34_Skip = true;
    block.Mg34_Carrying = false;
    for (Cls_Mg34_Part& part : block.Mg34_Parts) {
        if (part.Placed) continue;
        if (part.Carried)
            Start_Flight(part, x, y, part.Target_X, part.Target_Y);
        else if (part.Flying)
            Start_Flight(part, part.X, part.Y, part.Target_X, part.Target_Y);
        else
            Start_Flight(part, part.Rest_X, part.Rest_Y, part.Target_X, part.Target_Y);
    }
}

bool Mg34_All_Placed(const Cls_Opening_Targets& block)
{
    for (const Cls_Mg34_Part& part : block.Mg34_Parts)
        if (!part.Placed) return false;
    return true;
}

void Mg34_Scan_Parts(Cls_Opening_Targets& block, float x, float y, bool clicked, const Motion_Frame& frame,
                     E_Mg34_Event (&events)[MG34_PART_COUNT])
{
    const bool clicks_act = clicked && !block.Mg34_Skip && !block.Mg34_Finished;
    for (int i = 0; i < MG34_PART_COUNT; i++) {
        Cls_Mg34_Part& part = block.Mg34_Parts[i];
        events[i] = MG34_NOTHING;
        if (part.At_Rest) {
            if (clicks_act && !block.Mg34_Carrying && part.Pick_Rect.TestPoint(x, y)) {
                part.At_Rest = false;
                part.Carried = block.Mg34_Carrying = true;
                events[i] = MG34_PICKED_UP;
            }
        } else if (part.Carried) {
            if (clicks_act) events[i] = Drop(block, i, x, y);
        } else if (part.Flying) {
            events[i] = Step_Flight(block, part, frame);
        }
    }
}
