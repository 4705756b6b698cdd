/*
 * Rules for the parts puzzle: the part table, the preset, the per-update scan, the skip and the
 * all-placed test. Each part's flags and coordinates go through Carried to the shared
 * carried-piece helpers. A part can be dropped onto its target only while that target is open.
 * Landing a part opens the targets listed in its Opens pair, so parts must be placed in an order
 * the table allows. Cls_Game calls Mg34_Preset at init and Mg34_Scan_Parts on every update, then
 * plays the returned events. It calls Mg34_Skip_Send_All on a skip.
 */
#include "sub_scenes/opening_targets.h"

#include "sub_scenes/carried_piece.h"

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

// Rest_X, Rest_Y keep the start of a flight.
Carried_Piece Carried(Cls_Mg34_Part& part)
{
    // The order of this list is the order in which the shared helpers take the state flags and
    // coordinate pairs. The flight's target uses Flight_Target, not the board target.
    return {part.At_Rest, part.Carried, part.Flying,          part.Placed,          part.X,       part.Y,
            part.Rest_X,  part.Rest_Y,  part.Flight_Target_X, part.Flight_Target_Y, part.Ratio_X, part.Ratio_Y};
}

void Open_Targets_Of(Cls_Opening_Targets& block, int landed)
{
    // Indices below 0 are skipped, so a pair of -1 values opens nothing.
    for (int opened : Mg34_Part_Params[landed].Opens)
        if (opened >= 0) block.Mg34_Parts[opened].Open = true;
}

E_Mg34_Event Drop_Part(Cls_Opening_Targets& block, int i, float x, float y)
{
    Cls_Mg34_Part& part = block.Mg34_Parts[i];
    // The carry is released on every drop, whether the part lands or is sent back.
    block.Mg34_Carrying = false;
    // A drop inside the target rectangle still sends the part back while its target is closed.
    const bool on_target = part.Open && part.Target_Rect.TestPoint(x, y);
    if (!Drop(Carried(part), on_target, x, y, part.Rest_X, part.Rest_Y)) return MG34_SENT_BACK;
    // Dependent targets open only when this part lands on its target, not when it is sent back.
    Open_Targets_Of(block, i);
    return MG34_LANDED;
}

// After the skip a part lands on its target, else back at its rest point.
E_Mg34_Event Step_Part_Flight(const Cls_Opening_Targets& block, Cls_Mg34_Part& part, const Motion_Frame& frame)
{
    if (!Step_Flight(Carried(part), frame, MG34_FLIGHT_SPEED, MG34_ARRIVAL_DISTANCE, block.Mg34_Skip))
        return MG34_MOVED;
    // Step_Flight has returned true, so the flight has ended. Under the skip, the part reached its
    // target; otherwise it reached its rest point.
    return block.Mg34_Skip ? MG34_LANDED_FROM_SKIP : MG34_BACK_AT_REST;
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
        Lay_At_Rest(Carried(part), param.Rest_X, param.Rest_Y);
        // Clears any flight left over from an earlier run, so a restart begins with no flight
        // target.
        part.Flight_Target_X = part.Flight_Target_Y = 0;
        part.Ratio_X = part.Ratio_Y = 0;
        part.Target_X = param.Target_X;
        part.Target_Y = param.Target_Y;
        // Both rectangles are squares centred on the rest point and the target point.
        part.Pick_Rect.SetRadius(param.Rest_X, param.Rest_Y, MG34_PICK_RADIUS);
        part.Target_Rect.SetRadius(param.Target_X, param.Target_Y, MG34_TARGET_RADIUS);
    }
}

void Mg34_Skip_Send_All(Cls_Opening_Targets& block, float x, float y)
{
    block.Mg34_Skip = true;
    block.Mg34_Carrying = false;
    // Every part is handed to Skip_To_Place with the mouse point and its board target, including
    // parts that are already placed.
    for (Cls_Mg34_Part& part : block.Mg34_Parts) Skip_To_Place(Carried(part), x, y, part.Target_X, part.Target_Y);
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
    // Clicks are ignored once the skip has been taken or the puzzle is finished; flights still
    // advance.
    const bool clicks_act = clicked && !block.Mg34_Skip && !block.Mg34_Finished;
    for (int i = 0; i < MG34_PART_COUNT; i++) {
        Cls_Mg34_Part& part = block.Mg34_Parts[i];
        // A part that nothing happens to reports MG34_NOTHING, so every entry of events is written
        // on each scan.
        events[i] = MG34_NOTHING;
        if (part.At_Rest) {
            // Drop_Part clears Mg34_Carrying, so one click can drop a carried part and pick up a
            // resting part later in the index order.
            if (clicks_act && !block.Mg34_Carrying && part.Pick_Rect.TestPoint(x, y)) {
                Pick_Up(Carried(part));
                block.Mg34_Carrying = true;
                events[i] = MG34_PICKED_UP;
            }
        } else if (part.Carried) {
            if (clicks_act) events[i] = Drop_Part(block, i, x, y);
        } else if (part.Flying) {
            events[i] = Step_Part_Flight(block, part, frame);
        }
    }
}
