// Mini-game 17: twelve three-state levers in three groups of two upper and two lower levers. A click
// on a lever advances it by one state (2 wraps to 0); an attempt allows sixteen clicks. At 0 clicks
// left the levers run back to state 2 by themselves and a new attempt begins. While both lower
// levers of a group are in state 1 the group is drawn 42 px lower and its click areas move with it.
// All twelve levers in their target states win.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG17_GROUP_COUNT = 3;
const int MG17_LEVER_COUNT = 4; // per group: 0 and 1 upper, 2 and 3 lower
const int MG17_STATE_COUNT = 3;
const int MG17_CLICK_BUDGET = 16;
const float MG17_DROP = 42;

struct Cls_Mg17_Lever
{
    std::unique_ptr<hgeSprite> State_Sprites[MG17_STATE_COUNT];
    hgeRect State_Rects[MG17_STATE_COUNT]; // the click area while the lever is in that state
    float X = 0, Y = 0;                    // draw point
    int State = 2;
    float Flash_Timer = 0; // seconds
};

struct Cls_Mg17_Group
{
    std::unique_ptr<hgeSprite> Body;
    float X = 0, Y = 0; // the body's draw point
    Cls_Mg17_Lever Levers[MG17_LEVER_COUNT];
    float Drop = 0;           // 0 or 42: how far the group is drawn lower
    float Run_Back_Timer = 0; // seconds, shared by the group's four levers
};

struct Cls_Levers
{
    std::unique_ptr<hgeSprite> Mg17_Background;
    std::unique_ptr<hgeSprite> Mg17_Reward;
    std::unique_ptr<hgeSprite> Mg17_Reward_Hover;
    hgeRect Mg17_Reward_Box{0, 0, 0, 0};
    float Mg17_Reward_X = 508, Mg17_Reward_Y = 585;
    std::unique_ptr<hgeSprite> Mg17_Counter_Panel;        // drawn before the win
    std::unique_ptr<hgeSprite> Mg17_Counter_Panel_Solved; // drawn after the win
    int Mg17_Clicks_Left = MG17_CLICK_BUDGET;             // 0: the levers run back
    bool Mg17_Won = false;                                // never cleared; refuses the close button
    int Mg17_Group_Count = MG17_GROUP_COUNT;
    Cls_Mg17_Group Mg17_Groups[MG17_GROUP_COUNT];
};

// The layout: body points, lever draw points and the undropped click area of every state.
struct Cls_Mg17_Lever_Param
{
    float X, Y;
    hgeRect State_Rects[MG17_STATE_COUNT];
};
struct Cls_Mg17_Group_Param
{
    float X, Y;
    Cls_Mg17_Lever_Param Levers[MG17_LEVER_COUNT];
};
extern const Cls_Mg17_Group_Param Mg17_Group_Params[MG17_GROUP_COUNT];
// The winning states, also what the skip sets.
extern const int Mg17_Target_States[MG17_GROUP_COUNT][MG17_LEVER_COUNT];

// Reward point, counter, flags, every lever in state 2 with its click areas, no group dropped
// (sprites apart).
void Mg17_Preset(Cls_Levers& block);

// One step of a lever: its state grows by one, 2 wrapping to 0. An upper lever reaching state 1 or a
// lower lever reaching state 2 flashes for 0.1 s.
void Mg17_Step_Lever(Cls_Mg17_Lever& lever, int lever_index);

// The skip: every lever takes its target state (the win test of the same frame then succeeds).
void Mg17_Skip_Action(Cls_Levers& block);

// The win test while not won: every lever in its target state sets the won flag. True when it did.
bool Mg17_Win_Test(Cls_Levers& block);

// The new attempt, before the groups' update: at 0 clicks left, not won and every lever back in
// state 2 the counter returns to 16; at 16 clicks left (not won) every lever is set to state 2.
void Mg17_New_Attempt(Cls_Levers& block);

// One update of group g with the mouse at (x, y), its levers in order: while clicks are left (and not
// won) a click in the area of a lever's present state costs one click and steps it, and its flash
// runs down; at 0 clicks left the levers not in state 2 feed the group's run-back timer and one steps
// each time it passes 0.2 s. Last the group drops or rises with its lower levers. Returns the levers
// the click stepped (sound 14 each).
int Mg17_Update_Group(Cls_Levers& block, int g, float x, float y, bool clicked, float delta_time);
