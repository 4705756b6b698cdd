// Mini-game 51: a picture cut into 4x4 square patches lies scrambled. A click picks a patch, a click on
// another sends the two flying to each other's places; every patch in its own place wins.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG51_SIDE = 4;
const int MG51_PATCH_COUNT = MG51_SIDE * MG51_SIDE;

struct Cls_Mg51_Patch
{
    std::unique_ptr<hgeSprite> Sprite;
    int Slot = 0;                 // the home point it occupies
    float X = 0, Y = 0;           // the sprite's hot spot
    float Home_X = 0, Home_Y = 0; // its own home point: patch i = 4 x row + column
    hgeRect Hit_Rect;             // half-size 50; exchanged with the partner's after a swap
    // The running flight.
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
    int Start_X = 0, Start_Y = 0;
    int Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Patches
{
    std::unique_ptr<hgeSprite> Mg51_Background;
    Cls_Mg51_Patch Mg51_Patches[MG51_PATCH_COUNT];
    int Mg51_Selected = -1; // the patch clicked first
    bool Mg51_Swap = false; // two patches are exchanging places
    int Mg51_First_Swap = -1;
    int Mg51_Second_Swap = -1;
    float Mg51_Flight_Speed = 270; // px/s on the longer axis
    float Mg51_Sparkle_Time_Factor = 1.15f;
    bool Mg51_Won = false; // never cleared; closing is refused from then on
    bool Mg51_Skip = false;
    std::unique_ptr<hgeSprite> Mg51_Reward;
    std::unique_ptr<hgeSprite> Mg51_Reward_Hover;
    hgeRect Mg51_Reward_Box;
    int Mg51_Reward_X = 506, Mg51_Reward_Y = 397;
};

// The slot of patch i at the start; no patch starts in its own place.
extern const int n_patches_start_pos_init[MG51_PATCH_COUNT];

// The home point of a slot.
void Mg51_Home_Point(int slot, float& x, float& y);

// Patches in their start slots, selection and swap cleared, flight settings, reward point and box as the
// chapter starts them (sprites and particle systems apart).
void Mg51_Preset(Cls_Patches& block);

// The skip's completion: every patch home at once (hit squares stay), nothing selected or swapping.
void Mg51_Complete_Skip(Cls_Patches& block);

// The win test between swaps, while not won: every patch in its own slot. True in the update that
// latches the win.
bool Mg51_Win_Test(Cls_Patches& block);

// What a click did.
enum E_Mg51_Click
{
    MG51_NO_CLICK,
    MG51_SELECTED,
    MG51_SWAP_STARTED, // sound 33; both trails fire at their flights' starts
};
// A click at (x, y) while no swap runs and not won: the first patch under it other than the selected one
// is selected, or, with one selected, swaps with it.
E_Mg51_Click Mg51_Click(Cls_Patches& block, float x, float y);

// One update of a running swap: the first patch, then the second, fly at the flight speed; the first
// found at or past its target ends the swap for both, each put on its target, and the pair exchange
// hit squares and slots. Returns true in the update the swap ends (both trails stop; the patches were
// the swap indexes before it).
bool Mg51_Swap_Step(Cls_Patches& block, const Motion_Frame& frame);

// The fewest swaps that bring patches in these slots home: 16 minus the cycles of the arrangement.
int Mg51_Fewest_Swaps(const int slots[MG51_PATCH_COUNT]);
