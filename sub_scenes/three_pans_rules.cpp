// The rules of sub-scene 47: the weights, the pans, the balance and the skip.
#include "sub_scenes/three_pans.h"

#include <cmath>

namespace {

// These are half of the 30 by 114 weight sprite, so the grab rectangle matches what is drawn.
const float WEIGHT_HALF_WIDTH = 15, WEIGHT_HALF_HEIGHT = 57;
const float PAN_HALF_WIDTH = 20, PAN_HALF_HEIGHT = 50;
// Each arrival puts the speed factor back to 2, so every flight starts slow.
const float START_SPEED = 2, TOP_SPEED = 5;
const float ACCELERATION = 20;   // speed factor gained per second, up to the cap
const float BALANCE_SPEED = 50;  // px/s at 100 fps
const float BALANCE_SNAP = 0.5f; // px
// The step is added only when the colour is at most 0xF7FFFFFF and taken away only when it is
// above 0x9F000000, so the alpha byte never wraps. From 0xFF000000, the first call only turns the
// pulse down; 14 falling steps then reach 0x9D000000, and 13 rising steps bring it back to
// 0xF8000000.
const uint32_t PULSE_STEP = 0x07000000, PULSE_LOW = 0x9F000000, PULSE_HIGH = 0xF7FFFFFF;

// The rectangle is centred on the current point. Only lying weights and weights on a pan call this
// each update, so a carried or flying weight keeps the rectangle it last had.
void Set_Grab_Rect(Cls_Mg47_Weight& weight)
{
    weight.Grab_Rect.Set(weight.Current_X - WEIGHT_HALF_WIDTH, weight.Current_Y - WEIGHT_HALF_HEIGHT,
                         weight.Current_X + WEIGHT_HALF_WIDTH, weight.Current_Y + WEIGHT_HALF_HEIGHT);
}

// The weight starts a flight from where it is drawn to the point.
void Fly_From_Current(Cls_Mg47_Weight& weight, float x, float y)
{
    weight.Flying = true;
    weight.Target_X = x;
    weight.Target_Y = y;
    // Rest becomes the flight's start. The target arguments are copies, so passing the weight's
    // own Rest_X and Rest_Y still sends it home.
    weight.Rest_X = weight.Current_X;
    weight.Rest_Y = weight.Current_Y;
    Axis_Ratios(weight.Rest_X, weight.Target_X, weight.Rest_Y, weight.Target_Y, weight.Ratio_X, weight.Ratio_Y);
}

// A dropped weight flies from the mouse back to its rest point.
void Fly_Home_From(Cls_Mg47_Weight& weight, float x, float y)
{
    weight.Flying = true;
    // The target must take Rest before Rest is overwritten with the drop point; the other order
    // would send the weight to where it was dropped.
    weight.Target_X = weight.Rest_X;
    weight.Target_Y = weight.Rest_Y;
    weight.Rest_X = x;
    weight.Rest_Y = y;
    Axis_Ratios(weight.Rest_X, weight.Target_X, weight.Rest_Y, weight.Target_Y, weight.Ratio_X, weight.Ratio_Y);
}

// The weight leaves its pan: the pan is freed and the value given back.
void Leave_Pan(Cls_Three_Pans& block, Cls_Mg47_Weight& weight)
{
    Cls_Mg47_Pan& pan = block.Mg47_Pans[weight.Pan];
    pan.Occupied = false;
    pan.Weight = 0;
    block.Mg47_Balance += 2.0f * float(weight.Value);
    weight.On_Pan = false;
    // Pan 0 is also a real pan, so On_Pan, not Pan, tells whether the weight stands on one.
    weight.Pan = 0;
}

void Stand_On_Pan(Cls_Three_Pans& block, int i, int p)
{
    Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
    Cls_Mg47_Pan& pan = block.Mg47_Pans[p];
    weight.On_Pan = true;
    weight.Pan = p;
    pan.Occupied = true;
    pan.Weight = i;
    // Each weight on a pan lowers the balance by twice its value: 3, 8 and 11 take 6, 16 and 22
    // off 44, leaving 0.
    block.Mg47_Balance -= 2.0f * float(weight.Value);
}

} // namespace

const int Mg47_Values[MG47_WEIGHT_COUNT] = {3, 7, 7, 8, 11, 17};
const float Mg47_Home_X[MG47_WEIGHT_COUNT] = {378, 419, 461, 502, 543, 584};
const float Mg47_Home_Y = 510;
const float Mg47_Pan_Centres[MG47_PAN_COUNT][2] = {{404, 352}, {486, 352}, {569, 352}};
// Weights 0, 3 and 4 (values 3, 8 and 11) on pans 0, 2 and 1 make the 22 that brings the balance
// to 0.
const int Mg47_Skip_Pans[MG47_WEIGHT_COUNT] = {0, -1, -1, 2, 1, -1};

void Mg47_Preset(Cls_Three_Pans& block)
{
    block.Mg47_Puzzle_Solved = false;
    block.Mg47_Skip = false;
    block.Mg47_Pulse_Falling = false;
    block.Mg47_Shown_Balance = block.Mg47_Balance = MG47_START_BALANCE;
    block.Mg47_Holding = false;
    block.Mg47_Weight_Count = MG47_WEIGHT_COUNT;
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
        weight.Lying = true;
        weight.Carried = weight.Flying = weight.On_Pan = false;
        weight.Pan = 0;
        weight.Value = Mg47_Values[i];
        weight.Rest_X = weight.Current_X = weight.Target_X = Mg47_Home_X[i];
        weight.Rest_Y = weight.Current_Y = weight.Target_Y = Mg47_Home_Y;
        weight.Ratio_X = weight.Ratio_Y = 0;
        weight.Speed_Factor = START_SPEED;
        weight.Star_Count = MG47_STAR_COUNT;
        Set_Grab_Rect(weight);
    }
    block.Mg47_Pan_Count = MG47_PAN_COUNT;
    for (int p = 0; p < MG47_PAN_COUNT; ++p) {
        Cls_Mg47_Pan& pan = block.Mg47_Pans[p];
        pan.Centre_X = Mg47_Pan_Centres[p][0];
        pan.Centre_Y = Mg47_Pan_Centres[p][1];
        pan.Occupied = false;
        pan.Weight = 0;
        pan.Drop_Rect.Set(pan.Centre_X - PAN_HALF_WIDTH, pan.Centre_Y - PAN_HALF_HEIGHT, pan.Centre_X + PAN_HALF_WIDTH,
                          pan.Centre_Y + PAN_HALF_HEIGHT);
    }
    Bar_Reward_Preset(block.Mg47_Reward, MG47_REWARD_X, MG47_REWARD_Y);
}

void Mg47_Skip_Action(Cls_Three_Pans& block)
{
    block.Mg47_Skip = true;
    block.Mg47_Holding = false;
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
        const int skip_pan = Mg47_Skip_Pans[i];
        // A weight on its skip pan, or lying at home when it has no skip pan, keeps its place and
        // its share of the balance. Any other weight, including one already flying, starts a new
        // flight from where it is drawn.
        const bool in_place = skip_pan >= 0 ? weight.On_Pan && weight.Pan == skip_pan : weight.Lying;
        weight.Carried = false;
        if (in_place) continue;
        // Leaving restores the balance at once; the share for the skip pan is taken only when the
        // weight lands there.
        if (weight.On_Pan) Leave_Pan(block, weight);
        weight.Lying = false;
        if (skip_pan >= 0)
            Fly_From_Current(weight, Mg47_Pan_Centres[skip_pan][0], Mg47_Pan_Centres[skip_pan][1]);
        else
            Fly_From_Current(weight, Mg47_Home_X[i], Mg47_Home_Y);
    }
}

void Mg47_Follow_Balance(Cls_Three_Pans& block, const Motion_Frame& frame)
{
    const float gap = block.Mg47_Balance - block.Mg47_Shown_Balance;
    if (gap == 0) return;
    // At 100 fps with 0.01 s per update, the step is 0.5 px, or 50 px/s. A 22 px gap is snapped
    // shut on the 43rd update, once it is within 1 px.
    const float step = float(frame.fps) / 100.0f * BALANCE_SPEED * frame.delta_time;
    if (std::fabs(gap) <= step + BALANCE_SNAP)
        block.Mg47_Shown_Balance = block.Mg47_Balance;
    else
        block.Mg47_Shown_Balance += gap > 0 ? step : -step;
}

uint32_t Mg47_Pulse(uint32_t colour, bool& falling)
{
    if (falling) {
        if (colour <= PULSE_LOW) {
            falling = false;
            return colour;
        }
        return colour - PULSE_STEP;
    }
    if (colour > PULSE_HIGH) {
        falling = true;
        return colour;
    }
    return colour + PULSE_STEP;
}

E_Mg47_Event Mg47_Update_Weight(Cls_Three_Pans& block, int i, float mouse_x, float mouse_y, bool click,
                                const Motion_Frame& frame)
{
    Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
    const bool playing = !block.Mg47_Skip && !block.Mg47_Puzzle_Solved;
    // A lying weight is pinned to its rest point and has its rectangle refreshed every update; it
    // is taken up only if no other weight is held.
    if (weight.Lying) {
        weight.Current_X = weight.Rest_X;
        weight.Current_Y = weight.Rest_Y;
        Set_Grab_Rect(weight);
        if (!click || block.Mg47_Holding || !playing || !weight.Grab_Rect.TestPoint(mouse_x, mouse_y)) return MG47_NONE;
        weight.Lying = false;
        weight.Carried = true;
        block.Mg47_Holding = true;
        return MG47_PICKED_UP;
    }
    if (weight.Carried) {
        weight.Current_X = mouse_x;
        weight.Current_Y = mouse_y;
        if (!click || !playing) return MG47_NONE;
        weight.Carried = false;
        block.Mg47_Holding = false;
        // The three drop rectangles are 40 px wide round centres 82 and 83 px apart, so they do
        // not overlap and at most one pan is hit.
        int hit = -1;
        for (int p = 0; p < MG47_PAN_COUNT; ++p)
            if (block.Mg47_Pans[p].Drop_Rect.TestPoint(mouse_x, mouse_y)) hit = p;
        if (hit < 0) {
            Fly_Home_From(weight, mouse_x, mouse_y);
            return MG47_SENT_HOME;
        }
        weight.Pan = hit;
        if (block.Mg47_Pans[hit].Occupied) {
            Fly_Home_From(weight, mouse_x, mouse_y);
            return MG47_PAN_TAKEN;
        }
        Stand_On_Pan(block, i, hit);
        return MG47_SET_ON_PAN;
    }
    if (weight.On_Pan) {
        // While another weight is carried, a weight on a pan is left untouched, rectangle
        // included.
        if (block.Mg47_Holding) return MG47_NONE;
        weight.Current_X = block.Mg47_Pans[weight.Pan].Centre_X;
        weight.Current_Y = block.Mg47_Pans[weight.Pan].Centre_Y;
        Set_Grab_Rect(weight);
        if (!click || !playing || !weight.Grab_Rect.TestPoint(mouse_x, mouse_y)) return MG47_NONE;
        Leave_Pan(block, weight);
        Fly_From_Current(weight, weight.Rest_X, weight.Rest_Y);
        return MG47_TAKEN_OFF;
    }
    if (!weight.Flying) return MG47_NONE;
    if (weight.Speed_Factor < TOP_SPEED) weight.Speed_Factor += ACCELERATION * frame.delta_time;
    Step_Towards(frame, weight.Rest_X, weight.Target_X, weight.Rest_Y, weight.Target_Y, weight.Ratio_X, weight.Ratio_Y,
                 float(frame.fps) / 100.0f * weight.Speed_Factor, weight.Current_X, weight.Current_Y);
    if (!Arrive_Or_Snap(weight.Rest_X, weight.Rest_Y, weight.Target_X, weight.Target_Y, ARRIVAL_TOLERANCE,
                        weight.Current_X, weight.Current_Y))
        return MG47_NONE;
    weight.Speed_Factor = START_SPEED;
    // The arrival point becomes the new rest point: home after a flight home, the pan centre after
    // a skip flight to a pan.
    weight.Rest_X = weight.Target_X;
    weight.Rest_Y = weight.Target_Y;
    weight.Flying = false;
    const int skip_pan = Mg47_Skip_Pans[i];
    // Only after the skip is a weight set on a pan when it arrives; the balance drops then, so it
    // reaches 0 when the last skip weight lands.
    if (block.Mg47_Skip && skip_pan >= 0)
        Stand_On_Pan(block, i, skip_pan);
    else
        weight.Lying = true;
    return MG47_ARRIVED;
}
