/*
 * Holds the gear and peg tables and the rules of the gear-train game, all working on one
 * Cls_Gear_Train. Mg7_Update_Gear moves one gear through its states: at home, carried, placed on a
 * peg or flying, with Mg7_Holding letting only one gear hang on the mouse at a time.
 * Mg7_Update_Train recomputes which gears turn in Mg7_Train_Order, Mg7_Train_Test starts the
 * reward slide once all gears turn, and Mg7_Reward_Slide_Step moves the reward. After Mg7_Skip,
 * landings place gears on their correct pegs and clicks are ignored.
 */
#include "sub_scenes/gear_train.h"

// Gear 0, for example, comes from the 170 x 170 atlas square at (0, 0), rests at (250, 550), spins
// at -0.3 rad/s, is hit within 75 px and belongs on peg 0; each gear's correct peg allows that
// gear in Mg7_Peg_Params.
const Cls_Mg7_Gear_Param Mg7_Gear_Params[MG7_GEAR_COUNT] = {
    {0, 0, 170, 170, 250, 550, -0.3f, 75, 0},   {0, 170, 150, 150, 410, 540, 0.4f, 65, 6},
    {170, 0, 110, 110, 540, 560, 0.6f, 45, 2},  {230, 110, 90, 90, 640, 520, 0.6f, 35, 8},
    {150, 170, 80, 80, 720, 560, -0.9f, 30, 3}, {170, 110, 60, 60, 800, 520, -1.8f, 20, 7},
};

// Allowed is indexed by gear: peg 3 takes only gears 3, 4 and 5, while pegs 0, 1, 6 and 8 take
// every gear.
const Cls_Mg7_Peg_Param Mg7_Peg_Params[MG7_PEG_COUNT] = {
    {377, 280, {true, true, true, true, true, true}},   {444, 375, {true, true, true, true, true, true}},
    {489, 227, {false, true, true, true, true, true}},  {529, 295, {false, false, false, true, true, true}},
    {568, 200, {false, false, true, true, true, true}}, {577, 265, {false, false, false, true, true, true}},
    {583, 375, {true, true, true, true, true, true}},   {636, 305, {false, false, true, true, true, true}},
    {677, 259, {true, true, true, true, true, true}},   {686, 379, {false, false, true, true, true, true}},
};

const int Mg7_Train_Order[MG7_GEAR_COUNT] = {0, 2, 4, 1, 5, 3};

namespace {

const float PI = 3.14159274f;
const float TWO_PI = 6.28318548f;
const float PEG_HALF_SIZE = 10;
const float ARRIVAL_DISTANCE = 15;
const float FLIGHT_SPEED = 2; // 600 px/s on the longer axis
const float REWARD_START_Y = 402, REWARD_END_Y = 552, REWARD_SPEED = 50;

// Subtracts at most one turn: 7.0 gives about 0.717, while values below 2 pi, negatives included,
// pass through unchanged.
float Wrapped(float angle)
{
    return angle >= TWO_PI ? angle - TWO_PI : angle;
}

// The angle a gear of the train starts at, from gear 0's angle and the driving wheel's.
float Start_Angle(int gear, float gear_0, float driving)
{
    switch (gear) {
    // With the driving wheel in [0, 2 pi), this result lies in (0, pi/3]; a driving angle of pi,
    // for example, gives pi/6, about 0.524.
    case 0: {
        float angle = Wrapped((TWO_PI - driving) * 4 / 24);
        while (angle > TWO_PI) angle -= TWO_PI;
        return angle;
    }
    // Gear 0 at 0.524 gives 2 pi - 1.047, about 5.236; above pi, the other formula also keeps the
    // result in [0, 2 pi).
    case 2:
    case 3: return gear_0 > PI ? (TWO_PI - gear_0) * 2 : (TWO_PI - gear_0) * 2 - TWO_PI;
    case 4: return Wrapped(gear_0 * 3);
    case 1: return Wrapped((TWO_PI - gear_0) * 24 / 18);
    default: // gear 5
        return Wrapped(gear_0 * 24 / 4);
    }
}

// A click counts only while the reward has not started sliding and no skip has happened.
bool Playing_Click(const Cls_Gear_Train& block, bool click)
{
    return click && !block.Mg7_Reward_Sliding && !block.Mg7_Skip;
}

// The target is taken by value before Rest is overwritten, so Update_Carried can pass the old rest
// point as the target; Rest then marks where the flight starts.
void Start_Flight(Cls_Mg7_Gear& gear, float target_x, float target_y)
{
    gear.Flying = true;
    gear.Target_X = target_x;
    gear.Target_Y = target_y;
    gear.Rest_X = gear.X;
    gear.Rest_Y = gear.Y;
    Axis_Ratios(gear.Rest_X, gear.Target_X, gear.Rest_Y, gear.Target_Y, gear.Ratio_X, gear.Ratio_Y);
}

// Resets one turn in the direction of the spin: a positive spin wraps 2 pi to 0, and a negative
// spin wraps 0 to 2 pi.
void Wrap_Gear_Angle(Cls_Mg7_Gear& gear)
{
    if (gear.Angle >= TWO_PI && gear.Spin > 0)
        gear.Angle = 0;
    else if (gear.Angle <= 0 && gear.Spin < 0)
        gear.Angle = TWO_PI;
}

E_Mg7_Event Update_Home(Cls_Gear_Train& block, Cls_Mg7_Gear& gear, float hit_half_size, float mouse_x, float mouse_y,
                        bool click)
{
    gear.Hit_Rect.SetRadius(gear.Rest_X, gear.Rest_Y, hit_half_size);
    if (!click || block.Mg7_Holding || !gear.Hit_Rect.TestPoint(mouse_x, mouse_y)) return MG7_NONE;
    gear.At_Home = false;
    gear.Carried = true;
    block.Mg7_Holding = true;
    return MG7_PICKED_UP;
}

E_Mg7_Event Update_Carried(Cls_Gear_Train& block, int i, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
    gear.X = mouse_x;
    gear.Y = mouse_y;
    if (!click) return MG7_NONE;
    // The first peg in index order that is under the mouse, free and allows this gear takes it.
    for (int p = 0; p < MG7_PEG_COUNT; p++) {
        Cls_Mg7_Peg& peg = block.Mg7_Pegs[p];
        if (!peg.Hit_Rect.TestPoint(mouse_x, mouse_y) || peg.Occupied || !peg.Allowed[i]) continue;
        gear.Placed = true;
        gear.Peg = p;
        peg.Occupied = true;
        gear.Carried = false;
        block.Mg7_Holding = false;
        return MG7_SET;
    }
    // If no peg took the gear, it flies back to its rest point; carrying and placing leave that
    // point unchanged, so the gear returns to where it last landed or to its tray place.
    gear.Carried = false;
    block.Mg7_Holding = false;
    Start_Flight(gear, gear.Rest_X, gear.Rest_Y);
    return MG7_DROPPED;
}

E_Mg7_Event Update_Placed(Cls_Gear_Train& block, int i, float hit_half_size, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
    Cls_Mg7_Peg& peg = block.Mg7_Pegs[gear.Peg];
    gear.X = peg.X;
    gear.Y = peg.Y;
    gear.Hit_Rect.SetRadius(gear.X, gear.Y, hit_half_size);
    if (!click || block.Mg7_Holding || !gear.Hit_Rect.TestPoint(mouse_x, mouse_y)) return MG7_NONE;
    gear.Placed = false;
    peg.Occupied = false;
    gear.Carried = true;
    block.Mg7_Holding = true;
    return MG7_TAKEN_OFF;
}

E_Mg7_Event Update_Flying(Cls_Gear_Train& block, int i, const Motion_Frame& frame)
{
    Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
    // Until Arrive_Or_Snap reports arrival, Step_Towards moves the gear along the line from the
    // flight start to its target.
    if (!Arrive_Or_Snap(gear.Rest_X, gear.Rest_Y, gear.Target_X, gear.Target_Y, ARRIVAL_DISTANCE, gear.X, gear.Y)) {
        Step_Towards(frame, gear.Rest_X, gear.Target_X, gear.Rest_Y, gear.Target_Y, gear.Ratio_X, gear.Ratio_Y,
                     FLIGHT_SPEED, gear.X, gear.Y);
        return MG7_FLYING;
    }
    gear.Flying = false;
    // After the skip, a landing places the gear on its correct peg; otherwise the gear is back at
    // home.
    if (block.Mg7_Skip) {
        gear.Placed = true;
        gear.Peg = Mg7_Gear_Params[i].Correct_Peg;
    } else {
        gear.At_Home = true;
    }
    gear.Rest_X = gear.X;
    gear.Rest_Y = gear.Y;
    return MG7_LANDED;
}

} // namespace

void Mg7_Preset(Cls_Gear_Train& block)
{
    block.Mg7_Reward_Sliding = block.Mg7_Skip = false;
    block.Mg7_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg7_Reward_X = 527;
    block.Mg7_Reward_Y = REWARD_START_Y;
    block.Mg7_Holding = false;
    block.Mg7_Driving_Angle = block.Mg7_Output_Angle = 0;
    block.Mg7_Driving_Spin = 1.8f;
    block.Mg7_Output_Spin = -0.9f;
    block.Mg7_Train_Running = false;
    block.Mg7_Gear_Count = MG7_GEAR_COUNT;
    for (int i = 0; i < MG7_GEAR_COUNT; i++) {
        const Cls_Mg7_Gear_Param& param = Mg7_Gear_Params[i];
        Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
        gear.Rest_X = gear.X = gear.Target_X = param.Tray_X;
        gear.Rest_Y = gear.Y = gear.Target_Y = param.Tray_Y;
        gear.Hit_Rect.SetRadius(gear.X, gear.Y, param.Hit_Half_Size);
        gear.Ratio_X = gear.Ratio_Y = 0;
        gear.At_Home = true;
        gear.Carried = gear.Placed = gear.Flying = gear.Turning = false;
        gear.Peg = 0;
        gear.Angle = 0;
        gear.Spin = param.Spin;
    }
    block.Mg7_Peg_Count = MG7_PEG_COUNT;
    for (int p = 0; p < MG7_PEG_COUNT; p++) {
        const Cls_Mg7_Peg_Param& param = Mg7_Peg_Params[p];
        Cls_Mg7_Peg& peg = block.Mg7_Pegs[p];
        peg.X = param.X;
        peg.Y = param.Y;
        peg.Hit_Rect.SetRadius(peg.X, peg.Y, PEG_HALF_SIZE);
        peg.Occupied = false;
        for (int i = 0; i < MG7_GEAR_COUNT; i++) peg.Allowed[i] = param.Allowed[i];
    }
}

void Mg7_Skip(Cls_Gear_Train& block)
{
    block.Mg7_Skip = true;
    for (int i = 0; i < MG7_GEAR_COUNT; i++) {
        Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
        const int correct = Mg7_Gear_Params[i].Correct_Peg;
        if (gear.Placed && gear.Peg == correct) continue;
        gear.Carried = gear.Placed = gear.At_Home = false;
        Start_Flight(gear, block.Mg7_Pegs[correct].X, block.Mg7_Pegs[correct].Y);
    }
}

bool Mg7_Reward_Slide_Step(Cls_Gear_Train& block, float delta_time)
{
    if (!block.Mg7_Reward_Sliding) return false;
    block.Mg7_Reward_Y += REWARD_SPEED * delta_time;
    // Moving from 402 to 552 at 50 px/s takes 3 s, and the clamp keeps later calls returning true.
    if (block.Mg7_Reward_Y < REWARD_END_Y) return false;
    block.Mg7_Reward_Y = REWARD_END_Y;
    return true;
}

bool Mg7_Train_Test(Cls_Gear_Train& block)
{
    if (block.Mg7_Reward_Sliding) return false;
    for (const Cls_Mg7_Gear& gear : block.Mg7_Gears)
        if (!gear.Turning) return false;
    block.Mg7_Reward_Sliding = true;
    return true;
}

void Mg7_Wrap_Wheel_Angles(Cls_Gear_Train& block)
{
    if (block.Mg7_Driving_Angle >= TWO_PI) block.Mg7_Driving_Angle = 0;
    if (block.Mg7_Output_Angle <= 0) block.Mg7_Output_Angle = TWO_PI;
}

int Mg7_Update_Train(Cls_Gear_Train& block)
{
    int started = 0;
    bool chain = true; // every gear before this one turns
    for (int gear_index : Mg7_Train_Order) {
        Cls_Mg7_Gear& gear = block.Mg7_Gears[gear_index];
        // A gear off its correct peg breaks the chain for every gear after it: if gear 4, third in
        // the order, is off, then gears 1, 5 and 3 stop even when correctly placed.
        const bool turns = chain && gear.Placed && gear.Peg == Mg7_Gear_Params[gear_index].Correct_Peg;
        if (turns && !gear.Turning) {
            // Only a gear that is just starting gets a start angle; gear 0 comes first in the
            // order, so later gears read its angle after any restart in the same pass.
            gear.Angle = Start_Angle(gear_index, block.Mg7_Gears[0].Angle, block.Mg7_Driving_Angle);
            started++;
        }
        gear.Turning = turns;
        chain = turns;
    }
    // The output wheel gets a start angle of three times gear 0's angle only when the train begins
    // to run.
    if (chain && !block.Mg7_Train_Running) block.Mg7_Output_Angle = Wrapped(block.Mg7_Gears[0].Angle * 3);
    block.Mg7_Train_Running = chain;
    return started;
}

E_Mg7_Event Mg7_Update_Gear(Cls_Gear_Train& block, int i, float mouse_x, float mouse_y, bool click,
                            const Motion_Frame& frame)
{
    Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
    const float hit_half_size = Mg7_Gear_Params[i].Hit_Half_Size;
    Wrap_Gear_Angle(gear);
    click = Playing_Click(block, click);
    // States are tested in this order and at most one handler runs, so a gear that changes state
    // acts on its new state only from the next call.
    if (gear.At_Home) return Update_Home(block, gear, hit_half_size, mouse_x, mouse_y, click);
    if (gear.Carried) return Update_Carried(block, i, mouse_x, mouse_y, click);
    if (gear.Placed) return Update_Placed(block, i, hit_half_size, mouse_x, mouse_y, click);
    if (gear.Flying) return Update_Flying(block, i, frame);
    return MG7_NONE;
}
