/*
 * Holds the layout and click rules of a sixteen-lever pairing puzzle. Mg60_Preset copies the
 * constant table into the block, rounding each lever's points to integers and giving it a hit box,
 * and clears the selection and flags. Mg60_Click lights the first enabled lever under the point
 * and either makes it the waiting lever or, if it is the waiting lever's partner, disables both
 * while leaving them lit. Mg60_All_On reports when every lever is lit, and Mg60_Skip_All_On lights
 * them all at once.
 */
#include <cmath>

#include "sub_scenes/lever_pairs.h"

// In the partner column each of levers 0 to 7 is paired with one of levers 8 to 15, and every
// pairing is mutual (0 and 12, 7 and 8, and so on). Mg60_Click relies on this because it checks
// only the clicked lever's partner.
const Cls_Mg60_Lever_Param Lever_Params[MG60_LEVER_COUNT] = {
    {{169, 250}, {212, 251}, 12}, {{168, 301}, {210, 303}, 13}, {{167, 353}, {210, 356}, 9},
    {{166, 406}, {209, 410}, 15}, {{165, 459}, {208, 463}, 14}, {{164, 513}, {208, 516}, 11},
    {{163, 568}, {208, 571}, 10}, {{163, 623}, {208, 625}, 8},  {{549, 254}, {504, 255}, 7},
    {{551, 305}, {504, 305}, 2},  {{552, 354}, {505, 356}, 6},  {{552, 405}, {506, 408}, 5},
    {{554, 457}, {507, 460}, 0},  {{554, 509}, {507, 512}, 1},  {{556, 562}, {508, 566}, 4},
    {{556, 615}, {510, 619}, 3},
};

namespace {

const int COVER_1_X = 723, COVER_1_Y = 269;
const int COVER_2_X = 765, COVER_2_Y = 484;
const int REWARD_X = 741, REWARD_Y = 386;
const int HIT_HALF_WIDTH = 10, HIT_HALF_HEIGHT = 20;

} // namespace

void Mg60_Preset(Cls_Lever_Pairs& block)
{
    block.Mg60_Cover_1_X = COVER_1_X;
    block.Mg60_Cover_1_Y = COVER_1_Y;
    block.Mg60_Cover_2_X = COVER_2_X;
    block.Mg60_Cover_2_Y = COVER_2_Y;
    // -1 means no lever is waiting for its partner.
    block.Mg60_Selected = -1;
    block.Mg60_Skip = block.Mg60_Finished = false;
    block.Mg60_Reward_X = REWARD_X;
    block.Mg60_Reward_Y = REWARD_Y;
    block.Mg60_Solve_Timer = 0;
    for (int i = 0; i < MG60_LEVER_COUNT; i++) {
        const Cls_Mg60_Lever_Param& param = Lever_Params[i];
        Cls_Mg60_Lever& lever = block.Mg60_Levers[i];
        lever.Enabled = true;
        lever.On = false;
        lever.Pos_X = int(lrintf(param.Pos.x));
        lever.Pos_Y = int(lrintf(param.Pos.y));
        // The box is 20 wide and 40 tall; a lever at (169, 250) would get 159..179 by 230..270.
        lever.Hit_Rect.Set(float(lever.Pos_X - HIT_HALF_WIDTH), float(lever.Pos_Y - HIT_HALF_HEIGHT),
                           float(lever.Pos_X + HIT_HALF_WIDTH), float(lever.Pos_Y + HIT_HALF_HEIGHT));
        lever.Partner = param.Partner;
        lever.Lamp_X = int(lrintf(param.Lamp.x));
        lever.Lamp_Y = int(lrintf(param.Lamp.y));
    }
}

bool Mg60_Lever_Under(const Cls_Mg60_Lever& lever, float x, float y)
{
    return lever.Enabled && lever.Hit_Rect.TestPoint(x, y);
}

int Mg60_Click(Cls_Lever_Pairs& block, float x, float y)
{
    for (int j = 0; j < MG60_LEVER_COUNT; j++) {
        Cls_Mg60_Lever& lever = block.Mg60_Levers[j];
        if (!Mg60_Lever_Under(lever, x, y)) continue;
        const int waiting = block.Mg60_Selected;
        if (waiting >= 0 && lever.Partner == waiting) {
            lever.Enabled = block.Mg60_Levers[waiting].Enabled = false;
            block.Mg60_Selected = -1;
        } else {
            // A wrong pick, or a second click on the waiting lever itself (no lever is its own
            // partner), first unlights the waiting lever. The assignment below then relights the
            // clicked one.
            if (waiting >= 0) block.Mg60_Levers[waiting].On = false;
            block.Mg60_Selected = j;
        }
        lever.On = true;
        return j;
    }
    return -1;
}

bool Mg60_All_On(const Cls_Lever_Pairs& block)
{
    for (const Cls_Mg60_Lever& lever : block.Mg60_Levers)
        if (!lever.On) return false;
    return true;
}

void Mg60_Skip_All_On(Cls_Lever_Pairs& block)
{
    for (Cls_Mg60_Lever& lever : block.Mg60_Levers) lever.On = true;
    block.Mg60_Skip = false;
}
