/*
 * Runs the rules of the twelve-lever game. Mg17_Preset copies the constant layout into the groups.
 * Each frame the scene then calls Mg17_Win_Test, Mg17_New_Attempt and Mg17_Update_Group once per
 * group, in that order. Whether a click or the run-back steps a lever, its state only grows by one
 * and wraps from 2 to 0. The click areas are stored already shifted by the group's drop, so Drop
 * and the areas must always move together.
 */
#include "sub_scenes/levers.h"

// Each group holds its body point, then for each lever its draw point and the click areas of
// states 0, 1 and 2 before any drop.
const Cls_Mg17_Group_Param Mg17_Group_Params[MG17_GROUP_COUNT] = {
    {302,
     344,
     {{237, 312, {{206, 340, 286, 379}, {249, 250, 288, 345}, {204, 337, 279, 367}}},
      {366, 312, {{317, 340, 398, 379}, {316, 250, 351, 345}, {316, 337, 398, 367}}},
      {265, 468, {{252, 403, 293, 532}, {231, 399, 299, 491}, {265, 406, 300, 534}}},
      {341, 468, {{307, 403, 353, 532}, {307, 399, 375, 491}, {307, 406, 340, 534}}}}},
    {515,
     344,
     {{450, 312, {{419, 340, 499, 379}, {462, 250, 501, 345}, {417, 337, 492, 367}}},
      {579, 312, {{530, 340, 611, 379}, {529, 250, 564, 345}, {529, 337, 611, 367}}},
      {478, 468, {{465, 403, 506, 532}, {444, 399, 512, 491}, {478, 406, 513, 534}}},
      {554, 468, {{520, 403, 566, 532}, {520, 399, 588, 491}, {520, 406, 553, 534}}}}},
    {726,
     344,
     {{661, 312, {{632, 340, 712, 379}, {675, 250, 714, 345}, {630, 337, 705, 367}}},
      {790, 312, {{743, 340, 824, 379}, {742, 250, 777, 345}, {742, 337, 824, 367}}},
      {689, 468, {{678, 403, 719, 532}, {657, 399, 725, 491}, {691, 406, 726, 534}}},
      {765, 468, {{733, 403, 779, 532}, {733, 399, 801, 491}, {733, 406, 766, 534}}}}},
};

const int Mg17_Target_States[MG17_GROUP_COUNT][MG17_LEVER_COUNT] = {{1, 0, 0, 1}, {0, 2, 1, 1}, {0, 1, 2, 1}};

namespace {

const float REWARD_X = 508, REWARD_Y = 585;
const float FLASH_TIME = 0.1f;
const float RUN_BACK_STEP = 0.2f;
const int REST_STATE = 2;
const int DROP_STATE = 1; // both lower levers in it drop the group

bool Is_Upper(int lever_index)
{
    return lever_index < 2;
}

void Move_Group_Rects(Cls_Mg17_Group& group, float dy)
{
    for (Cls_Mg17_Lever& lever : group.Levers) {
        for (hgeRect& rect : lever.State_Rects) {
            rect.y1 += dy;
            rect.y2 += dy;
        }
    }
}

void Update_Drop(Cls_Mg17_Group& group)
{
    // The Drop checks make the areas move once per change, not once per frame. For example, lower
    // lever 2 of group 0 in state 1, {231, 399, 299, 491}, becomes {231, 441, 299, 533}.
    const bool lowered = group.Levers[2].State == DROP_STATE && group.Levers[3].State == DROP_STATE;
    if (lowered && group.Drop == 0) {
        group.Drop = MG17_DROP;
        Move_Group_Rects(group, MG17_DROP);
    } else if (!lowered && group.Drop == MG17_DROP) {
        group.Drop = 0;
        Move_Group_Rects(group, -MG17_DROP);
    }
}

} // namespace

void Mg17_Preset(Cls_Levers& block)
{
    block.Mg17_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg17_Reward_X = REWARD_X;
    block.Mg17_Reward_Y = REWARD_Y;
    block.Mg17_Clicks_Left = MG17_CLICK_BUDGET;
    block.Mg17_Won = false;
    block.Mg17_Group_Count = MG17_GROUP_COUNT;
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        const Cls_Mg17_Group_Param& param = Mg17_Group_Params[g];
        Cls_Mg17_Group& group = block.Mg17_Groups[g];
        group.X = param.X;
        group.Y = param.Y;
        group.Drop = 0;
        group.Run_Back_Timer = 0;
        for (int l = 0; l < MG17_LEVER_COUNT; l++) {
            Cls_Mg17_Lever& lever = group.Levers[l];
            lever.X = param.Levers[l].X;
            lever.Y = param.Levers[l].Y;
            for (int s = 0; s < MG17_STATE_COUNT; s++) lever.State_Rects[s] = param.Levers[l].State_Rects[s];
            lever.State = REST_STATE;
            lever.Flash_Timer = 0;
        }
    }
}

void Mg17_Step_Lever(Cls_Mg17_Lever& lever, int lever_index)
{
    // The flash test comes before the wrap, so the step from 2 (to 3, then 0) never flashes. Upper
    // levers flash going from 0 to 1, lower levers going from 1 to 2.
    lever.State++;
    if (lever.State == (Is_Upper(lever_index) ? 1 : 2)) lever.Flash_Timer = FLASH_TIME;
    if (lever.State >= MG17_STATE_COUNT) lever.State = 0;
}

void Mg17_Skip_Action(Cls_Levers& block)
{
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        for (int l = 0; l < MG17_LEVER_COUNT; l++) block.Mg17_Groups[g].Levers[l].State = Mg17_Target_States[g][l];
    }
}

bool Mg17_Win_Test(Cls_Levers& block)
{
    // Once won it returns false, so the caller sees true in one update only.
    if (block.Mg17_Won) return false;
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        for (int l = 0; l < MG17_LEVER_COUNT; l++) {
            if (block.Mg17_Groups[g].Levers[l].State != Mg17_Target_States[g][l]) return false;
        }
    }
    block.Mg17_Won = true;
    return true;
}

void Mg17_New_Attempt(Cls_Levers& block)
{
    if (block.Mg17_Won) return;
    if (block.Mg17_Clicks_Left == 0) {
        bool all_rest = true;
        for (const Cls_Mg17_Group& group : block.Mg17_Groups) {
            for (const Cls_Mg17_Lever& lever : group.Levers) all_rest = all_rest && lever.State == REST_STATE;
        }
        // The budget comes back only after the run-back has brought all twelve levers to state 2.
        if (all_rest) block.Mg17_Clicks_Left = MG17_CLICK_BUDGET;
    }
    // At a full budget every frame forces all levers to state 2, so only a click that spends one
    // lets the states persist.
    if (block.Mg17_Clicks_Left == MG17_CLICK_BUDGET) {
        for (Cls_Mg17_Group& group : block.Mg17_Groups) {
            for (Cls_Mg17_Lever& lever : group.Levers) lever.State = REST_STATE;
        }
    }
}

int Mg17_Update_Group(Cls_Levers& block, int g, float x, float y, bool clicked, float delta_time)
{
    Cls_Mg17_Group& group = block.Mg17_Groups[g];
    int stepped = 0;
    for (int l = 0; l < MG17_LEVER_COUNT; l++) {
        Cls_Mg17_Lever& lever = group.Levers[l];
        // The count is checked before each lever, so a click over overlapping areas never takes it
        // below 0.
        if (block.Mg17_Clicks_Left > 0 || block.Mg17_Won) {
            if (clicked && !block.Mg17_Won && lever.State_Rects[lever.State].TestPoint(x, y)) {
                block.Mg17_Clicks_Left--;
                Mg17_Step_Lever(lever, l);
                stepped++;
            }
            if (lever.Flash_Timer > 0) {
                lever.Flash_Timer -= delta_time;
                if (lever.Flash_Timer < 0) lever.Flash_Timer = 0;
            }
        }
        // A click that spends the last one starts the run-back in the same frame.
        if (block.Mg17_Clicks_Left == 0 && !block.Mg17_Won) {
            if (lever.State != REST_STATE) {
                group.Run_Back_Timer += delta_time;
                if (group.Run_Back_Timer > RUN_BACK_STEP) {
                    group.Run_Back_Timer = 0;
                    Mg17_Step_Lever(lever, l);
                }
            }
            // During the run-back, an upper lever in state 1 keeps its flash timer full.
            if (Is_Upper(l) && lever.State == 1) lever.Flash_Timer = FLASH_TIME;
        }
    }
    // This runs after all four levers, so the drop follows this frame's states.
    Update_Drop(group);
    return stepped;
}
