// Mini-game 50: nine branches lie piled in a fireplace. They are taken out one at a time in a fixed
// order, each flying spinning to its own place on the floor, then carried back in index order 0 to 8
// into the stack zone, where a picture of the growing stack stands for them. The complete stack lights
// three fires.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG50_BRANCH_COUNT = 9;
const int MG50_FIRE_COUNT = 3;

struct Cls_Mg50_Branch
{
    std::unique_ptr<hgeSprite> Sprite;
    float X = 0, Y = 0; // the sprite's hot spot
    hgeRect Hit_Rect;   // half-size 20 round the branch; holds no point once it is stacked
    bool In_Fireplace = true;
    int Fireplace_X = 0, Fireplace_Y = 0;
    bool On_Floor = false; // lies on the floor and may be stacked
    int Floor_X = 0, Floor_Y = 0;
    bool Carried = false;
    std::unique_ptr<hgeSprite> Stack_Picture;
    // The running flight.
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
    int Start_X = 0, Start_Y = 0;
    int Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Fireplace
{
    std::unique_ptr<hgeSprite> Mg50_Background;
    std::unique_ptr<hgeSprite> Mg50_Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg50_Fires[MG50_FIRE_COUNT]; // fired when the stack is complete
    Cls_Mg50_Branch Mg50_Branches[MG50_BRANCH_COUNT];
    bool Mg50_Removal_Phase = true; // branches are being taken out of the fireplace
    int Mg50_Removed_Count = 0;
    int Mg50_Removal_Order[MG50_BRANCH_COUNT] = {};
    float Mg50_Fireplace_Angles[MG50_BRANCH_COUNT] = {}; // degrees, while in the fireplace
    bool Mg50_Stacking_Phase = false;
    int Mg50_Stacked_Index = -1; // the last branch put on the stack
    int Mg50_Stack_X = 514, Mg50_Stack_Y = 374;
    bool Mg50_Held = false;
    int Mg50_Held_Index = -1;
    hgeRect Mg50_Stack_Zone; // half-size 75 round the stack point
    bool Mg50_Flight = false;
    int Mg50_Flying_Index = -1;    // -1 after its arrival
    float Mg50_Flight_Speed = 340; // px/s on the longer axis
    float Mg50_Sparkle_Time_Factor = 1.15f;
    float Mg50_Spin_Speed = 340; // degrees per second
    float Mg50_Spin_Angle = 0;   // degrees, the flying branch
    bool Mg50_Won = false;       // never cleared; closing is refused from then on
    bool Mg50_Skip = false;
    std::unique_ptr<hgeSprite> Mg50_Reward;
    std::unique_ptr<hgeSprite> Mg50_Reward_Hover;
    hgeRect Mg50_Reward_Box;
    int Mg50_Reward_X = 528, Mg50_Reward_Y = 298;
};

// Entry k: the k-th branch to take out.
extern const int n_disassembly_branches_init[MG50_BRANCH_COUNT];
extern const float angle_rot_in_fireplace_init[MG50_BRANCH_COUNT];
extern const int in_fireplace_start_coords_init[MG50_BRANCH_COUNT][2];
extern const int on_floor_coords_init[MG50_BRANCH_COUNT][2];

// Branches in the fireplace, the tables, phases, stack zone, flight settings, reward point and box as
// the chapter starts them (sprites and particle systems apart).
void Mg50_Preset(Cls_Fireplace& block);

// The branch lights up under the mouse while nothing flies or is carried: the next one to take out
// while in the fireplace, or any branch on the floor while stacking.
bool Mg50_Branch_Lit(const Cls_Fireplace& block, int i, float mouse_x, float mouse_y);

// The skip's completion: the stack complete at once (stacked index 8), nothing flying or held, no
// branch on the floor.
void Mg50_Complete_Skip(Cls_Fireplace& block);

// While not won, a complete stack ends the stacking phase and latches the win; true in that update (the
// fires are fired at (514, 380), (430, 410) and (570, 410)).
bool Mg50_Stack_Complete_Test(Cls_Fireplace& block);

// What one flight update did.
enum E_Mg50_Flight
{
    MG50_NO_FLIGHT,
    MG50_FLYING, // the branch's trail follows it (live particles stay)
    MG50_LANDED, // the branch is on its target; its trail stops (live particles stay)
};
// One update of the running flight (340 px/s on the longer axis, ending at or past the target, or at
// once when start and target are the same point); the branch spins meanwhile. `branch` reports which.
E_Mg50_Flight Mg50_Flight_Step(Cls_Fireplace& block, const Motion_Frame& frame, int& branch);

// What a click of the puzzle did.
struct Cls_Mg50_Click
{
    int Sounds = 0;         // sound 14 this many times
    int Flight_Branch = -1; // a flight started: this branch's trail fires at its flight start
    bool Stacked = false;
};
// The puzzle's clicks and carrying while nothing flies (call every update; `click` is the frame's left
// click): a carried branch follows the mouse and a click drops it, onto the stack when it is the next
// and the mouse is in the stack zone, else back to its floor point; otherwise every branch under the
// mouse takes the click: while taking out, the next one in the removal order flies to the floor, while
// stacking any is picked up (the last in index order wins).
Cls_Mg50_Click Mg50_Click_Step(Cls_Fireplace& block, float mouse_x, float mouse_y, bool click);
