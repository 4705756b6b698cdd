/*
 * Rules of the branch puzzle, with no drawing or sound: a preset fills the branches from four
 * constant tables, a click step takes branches out in the removal order and later picks them up
 * and drops them, and a flight step moves the one flying branch and lands it. Click and flight
 * steps share the phase flags, Mg50_Flight and Mg50_Flying_Index, and the click step does nothing
 * while a flight runs, so only one branch moves at a time. Removal ends when the ninth branch
 * lands, which opens stacking, and the stack test latches the win once the stacked index reaches
 * 8.
 */
#include <cmath>

#include "sub_scenes/fireplace.h"

// Entry k is the index of the branch taken out k-th; each index 0 to 8 appears once, so every
// branch is taken out exactly once. Example: the first removal must be branch 3 and the second
// branch 0.
const int n_disassembly_branches_init[MG50_BRANCH_COUNT] = {3, 0, 6, 1, 5, 8, 2, 4, 7};
// Angle in degrees of each branch, by branch index, while it lies in the fireplace; it is also the
// spin angle its removal flight starts from.
const float angle_rot_in_fireplace_init[MG50_BRANCH_COUNT] = {0, 180, 0, 90, 270, 45, 315, 135, 315};
// Hot spot of each branch in the fireplace, {x, y} by branch index; the preset sets the branch's
// hit rectangle round this point.
const int in_fireplace_start_coords_init[MG50_BRANCH_COUNT][2] = {
    {516, 356}, {476, 431}, {454, 353}, {541, 339}, {505, 365}, {487, 366}, {517, 442}, {547, 388}, {590, 379},
};
// Floor point of each branch, {x, y} by branch index: the target of its removal flight and of its
// flight back when a drop misses the stack.
const int on_floor_coords_init[MG50_BRANCH_COUNT][2] = {
    {243, 598}, {697, 531}, {367, 585}, {510, 588}, {429, 555}, {570, 552}, {653, 574}, {300, 547}, {798, 583},
};

namespace {

// Half-sizes passed to SetRadius, which spans centre minus to centre plus the half-size: the
// branch hit rectangles, the stack zone round (514, 374) and the reward box round (528, 298).
const float BRANCH_HALF_SIZE = 20;
const float STACK_HALF_SIZE = 75;
const float REWARD_HALF_SIZE = 40;
const float FULL_TURN = 360;
// The stacked index of a complete stack, since branches are stacked in index order 0 to 8.
const int LAST_BRANCH = MG50_BRANCH_COUNT - 1;

// Begins a flight of branch b from its current hot spot, rounded to whole pixels, to the target;
// the rounded start, the target, the direction flags and the axis ratios are kept in the branch
// for Mg50_Flight_Step. Removal flights start spinning from the branch's fireplace angle, flights
// back to the floor from 0.
void Start_Flight(Cls_Fireplace& block, int b, int target_x, int target_y, float spin_angle)
{
    Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
    block.Mg50_Flight = true;
    block.Mg50_Flying_Index = b;
    block.Mg50_Spin_Angle = spin_angle;
    // lrintf rounds to nearest in the default rounding mode, so a branch dropped at x 300.6 starts
    // its flight from 301.
    branch.Start_X = int(lrintf(branch.X));
    branch.Start_Y = int(lrintf(branch.Y));
    branch.Target_X = target_x;
    branch.Target_Y = target_y;
    Move_Directions(branch.Start_X, branch.Start_Y, target_x, target_y, branch.X_Moves, branch.X_Increases,
                    branch.Y_Moves, branch.Y_Decreases);
    Axis_Ratios_Int(branch.Start_X, target_x, branch.Start_Y, target_y, branch.Ratio_X, branch.Ratio_Y);
}

// Puts the branch exactly on its target, whatever the last step reached, and frees the flying
// index. Only during removal does a landing change any state beyond position.
void Land(Cls_Fireplace& block, int b)
{
    Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
    branch.X = float(branch.Target_X);
    branch.Y = float(branch.Target_Y);
    block.Mg50_Flying_Index = -1;
    // A flight back from a missed drop lands here after removal is over, so the branch keeps
    // On_Floor and the hit rectangle already set round its floor point.
    if (!block.Mg50_Removal_Phase) return;
    branch.In_Fireplace = false;
    branch.On_Floor = true;
    branch.Hit_Rect.SetRadius(branch.X, branch.Y, BRANCH_HALF_SIZE);
    // The ninth landing brings the count to 9, ends removal and opens stacking; landings one to
    // eight return here.
    if (++block.Mg50_Removed_Count < MG50_BRANCH_COUNT) return;
    block.Mg50_Removal_Phase = false;
    block.Mg50_Stacking_Phase = true;
}

// True only for the branch the removal order names at the current count while it is still in the
// fireplace; the count test keeps the order index within 0 to 8. Example: with two removed, only
// branch 6 qualifies.
bool Next_To_Take_Out(const Cls_Fireplace& block, int i)
{
    return block.Mg50_Removed_Count < MG50_BRANCH_COUNT && block.Mg50_Removal_Order[block.Mg50_Removed_Count] == i &&
           block.Mg50_Branches[i].In_Fireplace;
}

// Drops the carried branch at the mouse, counting one sound either way, and ends the carrying in
// both cases.
void Drop_Held(Cls_Fireplace& block, float mouse_x, float mouse_y, Cls_Mg50_Click& result)
{
    const int held = block.Mg50_Held_Index;
    Cls_Mg50_Branch& branch = block.Mg50_Branches[held];
    result.Sounds++;
    // Stacking needs the index one past the last stacked, the branch on the floor and the mouse in
    // the stack zone. Example: with branches 0 and 1 stacked (index 1) only branch 2 is accepted;
    // branch 5 dropped in the zone flies back to its floor point with no spin.
    if (held == block.Mg50_Stacked_Index + 1 && branch.On_Floor && block.Mg50_Stack_Zone.TestPoint(mouse_x, mouse_y)) {
        block.Mg50_Stacked_Index++;
        branch.On_Floor = false;
        // A stacked branch can no longer be picked up anywhere.
        branch.Hit_Rect = hgeRect(0, 0, 0, 0);
        result.Stacked = true;
    } else {
        Start_Flight(block, held, branch.Floor_X, branch.Floor_Y, 0);
        result.Flight_Branch = held;
    }
    branch.Carried = false;
    block.Mg50_Held = false;
    block.Mg50_Held_Index = -1;
}

} // namespace

// Resets every branch into the fireplace at its table point, copies the removal order and angles,
// and writes the stack point, speeds and reward point again, so these values hold after each
// preset whatever the member initialisers say.
void Mg50_Preset(Cls_Fireplace& block)
{
    for (int i = 0; i < MG50_BRANCH_COUNT; i++) {
        Cls_Mg50_Branch& branch = block.Mg50_Branches[i];
        branch.Fireplace_X = in_fireplace_start_coords_init[i][0];
        branch.Fireplace_Y = in_fireplace_start_coords_init[i][1];
        branch.Floor_X = on_floor_coords_init[i][0];
        branch.Floor_Y = on_floor_coords_init[i][1];
        branch.X = float(branch.Fireplace_X);
        branch.Y = float(branch.Fireplace_Y);
        branch.Hit_Rect.SetRadius(branch.X, branch.Y, BRANCH_HALF_SIZE);
        branch.In_Fireplace = true;
        branch.On_Floor = branch.Carried = false;
        branch.Ratio_X = branch.Ratio_Y = 0;
        block.Mg50_Removal_Order[i] = n_disassembly_branches_init[i];
        block.Mg50_Fireplace_Angles[i] = angle_rot_in_fireplace_init[i];
    }
    block.Mg50_Removal_Phase = true;
    block.Mg50_Removed_Count = 0;
    block.Mg50_Stacking_Phase = false;
    block.Mg50_Stacked_Index = -1;
    block.Mg50_Stack_X = 514;
    block.Mg50_Stack_Y = 374;
    block.Mg50_Held = false;
    block.Mg50_Held_Index = -1;
    // Stack zone corners at (439, 299) and (589, 449).
    block.Mg50_Stack_Zone.SetRadius(float(block.Mg50_Stack_X), float(block.Mg50_Stack_Y), STACK_HALF_SIZE);
    block.Mg50_Flight = false;
    block.Mg50_Flying_Index = -1;
    block.Mg50_Flight_Speed = 340;
    block.Mg50_Sparkle_Time_Factor = 1.15f;
    block.Mg50_Spin_Speed = 340;
    block.Mg50_Spin_Angle = 0;
    block.Mg50_Won = block.Mg50_Skip = false;
    block.Mg50_Reward_X = 528;
    block.Mg50_Reward_Y = 298;
    block.Mg50_Reward_Box.SetRadius(float(block.Mg50_Reward_X), float(block.Mg50_Reward_Y), REWARD_HALF_SIZE);
}

bool Mg50_Branch_Lit(const Cls_Fireplace& block, int i, float mouse_x, float mouse_y)
{
    // Nothing lights while a branch flies or is carried, and a branch lights only with the mouse
    // inside its hit rectangle.
    if (block.Mg50_Flight || block.Mg50_Held || !block.Mg50_Branches[i].Hit_Rect.TestPoint(mouse_x, mouse_y))
        return false;
    // In removal only the next branch of the order lights; a click on another branch under the
    // mouse still counts a sound in Mg50_Click_Step but starts nothing.
    if (block.Mg50_Removal_Phase) return Next_To_Take_Out(block, i);
    return block.Mg50_Stacking_Phase && block.Mg50_Branches[i].On_Floor;
}

void Mg50_Complete_Skip(Cls_Fireplace& block)
{
    block.Mg50_Removal_Phase = block.Mg50_Flight = block.Mg50_Held = false;
    block.Mg50_Stacking_Phase = true;
    block.Mg50_Stacked_Index = LAST_BRANCH;
    // No branch remains on the floor, so none lights or can be picked up; Mg50_Stack_Complete_Test
    // then finds stacking on at index 8 and latches the win unless it is already won.
    for (Cls_Mg50_Branch& branch : block.Mg50_Branches) branch.On_Floor = false;
    block.Mg50_Skip = false;
}

bool Mg50_Stack_Complete_Test(Cls_Fireplace& block)
{
    // Returns true at most once per preset, since Mg50_Won is only cleared by Mg50_Preset.
    if (block.Mg50_Won || !block.Mg50_Stacking_Phase || block.Mg50_Stacked_Index != LAST_BRANCH) return false;
    block.Mg50_Stacking_Phase = false;
    block.Mg50_Won = true;
    return true;
}

E_Mg50_Flight Mg50_Flight_Step(Cls_Fireplace& block, const Motion_Frame& frame, int& branch_index)
{
    // branch_index is written before any test, so with no flight it holds the current flying
    // index, -1 after a landing.
    branch_index = block.Mg50_Flying_Index;
    if (!block.Mg50_Flight || branch_index < 0) return MG50_NO_FLIGHT;
    Cls_Mg50_Branch& branch = block.Mg50_Branches[branch_index];
    // A flight whose start and target round to the same point has no moving axis; clearing the
    // flag first makes it land in this same update.
    if (!branch.X_Moves && !branch.Y_Moves) block.Mg50_Flight = false;
    Step_To_Target(frame, branch.Start_X, branch.Start_Y, branch.Target_X, branch.Target_Y, block.Mg50_Flight,
                   branch.X_Moves, branch.X_Increases, branch.Y_Moves, branch.Y_Decreases, branch.Ratio_X,
                   branch.Ratio_Y, block.Mg50_Flight_Speed, branch.X, branch.Y);
    if (block.Mg50_Flight) {
        // The angle gains a full turn once below zero and then falls by 340 degrees per second:
        // with a delta of 0.05 s it drops 17 degrees, so a negative value lasts at most one
        // update.
        if (block.Mg50_Spin_Angle < 0) block.Mg50_Spin_Angle += FULL_TURN;
        block.Mg50_Spin_Angle -= block.Mg50_Spin_Speed * frame.delta_time;
        return MG50_FLYING;
    }
    Land(block, branch_index);
    return MG50_LANDED;
}

Cls_Mg50_Click Mg50_Click_Step(Cls_Fireplace& block, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg50_Click result;
    // No clicks and no carrying while a branch flies; this also keeps a second flight from
    // starting.
    if (block.Mg50_Flight) return result;
    // A carried branch follows the mouse each update, and a click is spent on the drop, so it
    // never also picks up another branch in that update.
    if (block.Mg50_Stacking_Phase && block.Mg50_Held) {
        Cls_Mg50_Branch& held = block.Mg50_Branches[block.Mg50_Held_Index];
        held.X = mouse_x;
        held.Y = mouse_y;
        if (click) Drop_Held(block, mouse_x, mouse_y, result);
        return result;
    }
    if (!click) return result;
    // Every branch under the mouse is tested, not just the first: in removal each one hit counts a
    // sound, so two overlapping hit rectangles give two sounds; in stacking each one hit is marked
    // carried and the highest index becomes Mg50_Held_Index.
    for (int i = 0; i < MG50_BRANCH_COUNT; i++) {
        Cls_Mg50_Branch& branch = block.Mg50_Branches[i];
        if (!branch.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
        if (block.Mg50_Removal_Phase) {
            result.Sounds++;
            if (!Next_To_Take_Out(block, i)) continue;
            Start_Flight(block, i, branch.Floor_X, branch.Floor_Y, block.Mg50_Fireplace_Angles[i]);
            result.Flight_Branch = i;
        } else if (block.Mg50_Stacking_Phase) {
            branch.Carried = true;
            block.Mg50_Held = true;
            block.Mg50_Held_Index = i;
        }
    }
    return result;
}
