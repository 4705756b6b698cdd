/*
 * Rules of the 4x4 patch swap. Mg51_Preset places every patch at the home point of its start slot;
 * a click selects a patch, and a click on another gives both a flight towards the other's current
 * point. Mg51_Swap_Step flies them each update until Step_To_Target clears Mg51_Swap, then snaps
 * both to their targets and exchanges their slots and hit squares. The win looks only at slots:
 * Mg51_Win_Test latches Mg51_Won once every patch's slot equals its index.
 */
#include <cmath>
#include <initializer_list>
#include <utility>

#include "sub_scenes/patches.h"

// Patch i starts in slot [i]; the arrangement has three cycles, of 4, 10 and 2 patches, so
// Mg51_Fewest_Swaps gives 13.
const int n_patches_start_pos_init[MG51_PATCH_COUNT] = {4, 12, 5, 10, 3, 1, 13, 9, 15, 8, 0, 14, 6, 7, 11, 2};

namespace {

// The home point of slot s is (355 + 100 x (s % 4), 243 + 100 x (s / 4)): slot 6 is at (555, 343).
const float FIRST_HOME_X = 355, FIRST_HOME_Y = 243, HOME_STEP = 100;
const float PATCH_HALF_SIZE = 50;
const float REWARD_HALF_SIZE = 40;

void Start_Flight(Cls_Mg51_Patch& patch, const Cls_Mg51_Patch& partner)
{
    // Only the partner's point is read, and Start_Flight does not change it, so the two calls may
    // run in either order.
    patch.Start_X = int(lrintf(patch.X));
    patch.Start_Y = int(lrintf(patch.Y));
    patch.Target_X = int(lrintf(partner.X));
    patch.Target_Y = int(lrintf(partner.Y));
    Move_Directions(patch.Start_X, patch.Start_Y, patch.Target_X, patch.Target_Y, patch.X_Moves, patch.X_Increases,
                    patch.Y_Moves, patch.Y_Decreases);
    Axis_Ratios_Int(patch.Start_X, patch.Target_X, patch.Start_Y, patch.Target_Y, patch.Ratio_X, patch.Ratio_Y);
}

void Fly(Cls_Patches& block, Cls_Mg51_Patch& patch, const Motion_Frame& frame)
{
    Step_To_Target(frame, patch.Start_X, patch.Start_Y, patch.Target_X, patch.Target_Y, block.Mg51_Swap, patch.X_Moves,
                   patch.X_Increases, patch.Y_Moves, patch.Y_Decreases, patch.Ratio_X, patch.Ratio_Y,
                   block.Mg51_Flight_Speed, patch.X, patch.Y);
}

} // namespace

void Mg51_Home_Point(int slot, float& x, float& y)
{
    x = FIRST_HOME_X + HOME_STEP * float(slot % MG51_SIDE);
    y = FIRST_HOME_Y + HOME_STEP * float(slot / MG51_SIDE);
}

void Mg51_Preset(Cls_Patches& block)
{
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        Cls_Mg51_Patch& patch = block.Mg51_Patches[i];
        patch.Slot = n_patches_start_pos_init[i];
        Mg51_Home_Point(patch.Slot, patch.X, patch.Y);
        Mg51_Home_Point(i, patch.Home_X, patch.Home_Y);
        patch.Hit_Rect.SetRadius(patch.X, patch.Y, PATCH_HALF_SIZE);
        patch.Ratio_X = patch.Ratio_Y = 0;
    }
    block.Mg51_Selected = -1;
    block.Mg51_Swap = false;
    block.Mg51_First_Swap = block.Mg51_Second_Swap = -1;
    block.Mg51_Flight_Speed = 270;
    block.Mg51_Sparkle_Time_Factor = 1.15f;
    block.Mg51_Won = block.Mg51_Skip = false;
    block.Mg51_Reward_X = 506;
    block.Mg51_Reward_Y = 397;
    block.Mg51_Reward_Box.SetRadius(float(block.Mg51_Reward_X), float(block.Mg51_Reward_Y), REWARD_HALF_SIZE);
}

void Mg51_Complete_Skip(Cls_Patches& block)
{
    block.Mg51_Swap = false;
    block.Mg51_Selected = block.Mg51_First_Swap = block.Mg51_Second_Swap = -1;
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        Cls_Mg51_Patch& patch = block.Mg51_Patches[i];
        // Hit squares are not moved, so they keep the positions from before the skip.
        patch.Slot = i;
        patch.X = patch.Home_X;
        patch.Y = patch.Home_Y;
    }
    block.Mg51_Skip = false;
}

bool Mg51_Win_Test(Cls_Patches& block)
{
    if (block.Mg51_Won) return false;
    for (int i = 0; i < MG51_PATCH_COUNT; i++)
        if (block.Mg51_Patches[i].Slot != i) return false;
    block.Mg51_Won = true;
    return true;
}

E_Mg51_Click Mg51_Click(Cls_Patches& block, float x, float y)
{
    if (block.Mg51_Swap || block.Mg51_Won) return MG51_NO_CLICK;
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        // The first hit in index order wins; the selected patch is passed over, so a second click
        // on it does nothing.
        if (i == block.Mg51_Selected || !block.Mg51_Patches[i].Hit_Rect.TestPoint(x, y)) continue;
        if (block.Mg51_Selected < 0) {
            block.Mg51_Selected = i;
            return MG51_SELECTED;
        }
        block.Mg51_Swap = true;
        block.Mg51_First_Swap = block.Mg51_Selected;
        block.Mg51_Second_Swap = i;
        block.Mg51_Selected = -1;
        Cls_Mg51_Patch& first = block.Mg51_Patches[block.Mg51_First_Swap];
        Cls_Mg51_Patch& second = block.Mg51_Patches[i];
        Start_Flight(first, second);
        Start_Flight(second, first);
        return MG51_SWAP_STARTED;
    }
    return MG51_NO_CLICK;
}

bool Mg51_Swap_Step(Cls_Patches& block, const Motion_Frame& frame)
{
    if (!block.Mg51_Swap) return false;
    Cls_Mg51_Patch& first = block.Mg51_Patches[block.Mg51_First_Swap];
    Cls_Mg51_Patch& second = block.Mg51_Patches[block.Mg51_Second_Swap];
    Fly(block, first, frame);
    // If the first patch's flight ended the swap, the second does not fly this update; both are
    // snapped to their targets below.
    if (block.Mg51_Swap) Fly(block, second, frame);
    if (block.Mg51_Swap) return false;
    for (Cls_Mg51_Patch* patch : {&first, &second}) {
        patch->X = float(patch->Target_X);
        patch->Y = float(patch->Target_Y);
    }
    // Each hit square was centred on its patch's old point, which is the partner's target, so
    // swapping them puts each square on its patch's new point.
    std::swap(first.Hit_Rect, second.Hit_Rect);
    std::swap(first.Slot, second.Slot);
    block.Mg51_First_Swap = block.Mg51_Second_Swap = -1;
    return true;
}

int Mg51_Fewest_Swaps(const int slots[MG51_PATCH_COUNT])
{
    bool seen[MG51_PATCH_COUNT] = {};
    int cycles = 0;
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        if (seen[i]) continue;
        cycles++;
        // Walks one cycle, marking each patch it visits; slots must hold each of 0 to 15 once.
        for (int j = i; !seen[j]; j = slots[j]) seen[j] = true;
    }
    return MG51_PATCH_COUNT - cycles;
}
