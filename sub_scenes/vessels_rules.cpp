/*
 * Puzzle rules for the vessels mini-game: Mg8_Preset loads button positions and vessel sizes from
 * the two tables, Mg8_Click turns a click on an enabled button into the running action, and
 * Mg8_Action_Step advances that action by one pixel of liquid each update. Each action's step
 * function moves pixels until a vessel reaches its brim or empties, then settles the unit amounts
 * and decides which buttons are enabled. A pour from vessel 1 that overfills vessel 2 sets
 * Mg8_Drain, which Mg8_Action_Step turns into the drain action. The skip functions bypass these
 * rules.
 */
#include "sub_scenes/vessels.h"

// Indexed by E_Mg8_Button, each entry gives a position and the starting disabled flag; only the
// last entry, MG8_FILL_0, starts enabled.
const Cls_Mg8_Button_Param Mg8_Button_Params[MG8_BUTTON_COUNT] = {
    {228, 561, true}, {382, 561, true}, {539, 561, true},  {305, 464, true},
    {463, 464, true}, {462, 382, true}, {729, 451, false},
};

// Height in px, capacity in units and the column's x: 210 px for 5 units, 123 px for 3 and 182 px
// for 4. Because the pixels per unit differ between vessels, the step functions stop on pixels and
// then decide amounts in units.
const Cls_Mg8_Vessel_Param Mg8_Vessel_Params[MG8_VESSEL_COUNT] = {{210, 5, 539}, {123, 3, 383}, {182, 4, 226}};

namespace {

const float BUTTON_HALF_SIZE = 40;
const float VALVE_SPEED = -1.5f;  // radians per second
const int EXACT_FILL_MARGIN = 10; // an exact fill leaves the liquid this far below the brim
const float REWARD_FLOAT_BASE = 470;
// The button that empties each vessel.
const int EMPTYING_BUTTON[MG8_VESSEL_COUNT] = {MG8_EMPTY_0, MG8_EMPTY_1, MG8_EMPTY_2};

// Sets the disabled flag directly; Disable is the same call with false.
void Enable(Cls_Vessels& block, int button, bool enabled = true)
{
    block.Mg8_Buttons[button].Disabled = !enabled;
}

void Disable(Cls_Vessels& block, int button)
{
    Enable(block, button, false);
}

void Turn_Valve(Cls_Vessels& block, int button, float delta_time)
{
    // The angle only ever decreases and is reset only by Mg8_Preset; a frame of 0.016 s turns the
    // valve by -0.024 rad.
    block.Mg8_Buttons[button].Angle += VALVE_SPEED * delta_time;
}

void Drain_Step(Cls_Vessels& block, float delta_time)
{
    // Each update zeroes every amount and full flag, lowers each vessel that still holds liquid by
    // 1 px and turns that vessel's emptying valve.
    bool any_left = false;
    for (int v = 0; v < MG8_VESSEL_COUNT; v++) {
        Cls_Mg8_Vessel& vessel = block.Mg8_Vessels[v];
        vessel.Amount = 0;
        vessel.Full = false;
        if (vessel.Level <= 0) continue;
        vessel.Level--;
        Turn_Valve(block, EMPTYING_BUTTON[v], delta_time);
        // Tested after the decrement, so the update that removes the last pixel anywhere also ends
        // the drain.
        any_left = any_left || vessel.Level > 0;
    }
    if (any_left) return;
    // At the end only the fill button is enabled, and the six others are disabled.
    for (int button = 0; button < MG8_BUTTON_COUNT; button++) Enable(block, button, button == MG8_FILL_0);
    block.Mg8_Drain = false;
    block.Mg8_Busy = false;
}

bool Fill_0_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    // Filling continues from the current level: after a full vessel 0 is poured into an empty
    // vessel 1, vessel 0 is left at 87 px, so filling it takes 123 more updates.
    if (++v[0].Level < v[0].Height) return false;
    v[0].Full = true;
    v[0].Amount = v[0].Capacity;
    Disable(block, MG8_FILL_0);
    // Pouring into vessel 1 is offered only if vessel 1 has room.
    if (!v[1].Full) Enable(block, MG8_POUR_0_INTO_1);
    Enable(block, MG8_EMPTY_0);
    Disable(block, MG8_POUR_1_INTO_0);
    return true;
}

bool Empty_0_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    // Lowers 1 px per update until empty, then clears the unit amount and offers refilling, or
    // pouring vessel 1 back if it holds any.
    if (--v[0].Level > 0) return false;
    v[0].Full = false;
    v[0].Amount = 0;
    Disable(block, MG8_EMPTY_0);
    Enable(block, MG8_FILL_0);
    Disable(block, MG8_POUR_0_INTO_1);
    if (v[1].Amount > 0) Enable(block, MG8_POUR_1_INTO_0);
    return true;
}

bool Empty_1_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    if (--v[1].Level > 0) return false;
    v[1].Full = false;
    v[1].Amount = 0;
    Disable(block, MG8_EMPTY_1);
    Disable(block, MG8_POUR_1_INTO_0);
    Disable(block, MG8_POUR_1_INTO_2);
    if (v[0].Amount != 0) Enable(block, MG8_POUR_0_INTO_1);
    return true;
}

bool Empty_2_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    if (--v[2].Level > 0) return false;
    v[2].Full = false;
    v[2].Amount = 0;
    Disable(block, MG8_EMPTY_2);
    // Pouring into vessel 2 is offered again only if vessel 1 holds liquid.
    if (v[1].Amount != 0) Enable(block, MG8_POUR_1_INTO_2);
    return true;
}

bool Pour_0_Into_1_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    // One pixel moves each update; the step ends when vessel 1 reaches its brim or vessel 0 runs
    // empty.
    v[1].Level++;
    v[0].Level--;
    if (v[1].Level < v[1].Height && v[0].Level > 0) return false;
    // When the units fit exactly, both levels snap, vessel 1 to its brim and vessel 0 to empty, so
    // both blocks below run and the pixel mismatch between the vessels leaves no residue.
    if (v[0].Amount + v[1].Amount == v[1].Capacity) {
        v[1].Level = v[1].Height;
        v[0].Level = 0;
    }
    if (v[1].Level >= v[1].Height) {
        v[1].Full = true;
        v[0].Full = false;
        if (v[0].Level != 0) {
            // Vessel 0 keeps what did not fit: a full vessel 0 (5 units) poured into an empty
            // vessel 1 keeps 5 - (3 - 0) = 2, and vessel 1 gets 3. If vessel 0 is already empty
            // here, the block below moves the units instead.
            v[0].Amount -= v[1].Capacity - v[1].Amount;
            v[1].Amount = v[1].Capacity;
        }
        Enable(block, MG8_FILL_0);
        Disable(block, MG8_POUR_0_INTO_1);
        if (v[0].Amount == 0) Disable(block, MG8_EMPTY_0);
        Enable(block, MG8_POUR_1_INTO_0);
        Enable(block, MG8_EMPTY_1);
        Enable(block, MG8_POUR_1_INTO_2);
    }
    if (v[0].Level <= 0) {
        // Vessel 0 has emptied, so all its units move to vessel 1; after a snap this adds to
        // vessel 1's unchanged amount, for example 1 + 2 = 3.
        v[1].Amount += v[0].Amount;
        v[0].Amount = 0;
        Enable(block, MG8_FILL_0);
        Disable(block, MG8_POUR_0_INTO_1);
        Disable(block, MG8_EMPTY_0);
        Enable(block, MG8_POUR_1_INTO_0);
        Enable(block, MG8_EMPTY_1);
        Enable(block, MG8_POUR_1_INTO_2);
    }
    return true;
}

bool Pour_1_Into_0_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    v[0].Level++;
    v[1].Level--;
    if (v[0].Level < v[0].Height && v[1].Level > 0) return false;
    // The same snapping as the pour the other way, this time against vessel 0's capacity of 5.
    if (v[0].Amount + v[1].Amount == v[0].Capacity) {
        v[0].Level = v[0].Height;
        v[1].Level = 0;
    }
    const bool vessel_0_filled = v[0].Level >= v[0].Height;
    if (vessel_0_filled) {
        v[0].Full = true;
        // Vessel 1 keeps the surplus only if liquid is left in it; after a snap it is emptied by
        // the block below.
        if (v[1].Level != 0) v[1].Amount -= v[0].Capacity - v[0].Amount;
        v[0].Amount = v[0].Capacity;
        Disable(block, MG8_FILL_0);
        if (!v[1].Full) Enable(block, MG8_POUR_0_INTO_1);
        Enable(block, MG8_EMPTY_0);
        Disable(block, MG8_POUR_1_INTO_0);
    }
    if (v[1].Level <= 0) {
        v[1].Full = false;
        // When vessel 0 was just filled, its amount is already its capacity, so vessel 1's units
        // are not added twice.
        if (!vessel_0_filled) v[0].Amount += v[1].Amount;
        v[1].Amount = 0;
        Disable(block, MG8_EMPTY_1);
        Disable(block, MG8_POUR_1_INTO_0);
        Disable(block, MG8_POUR_1_INTO_2);
        if (v[0].Amount != 0) {
            Enable(block, MG8_POUR_0_INTO_1);
            Enable(block, MG8_EMPTY_0);
        }
    }
    return true;
}

bool Pour_1_Into_2_Step(Cls_Vessels& block)
{
    Cls_Mg8_Vessel* v = block.Mg8_Vessels;
    v[2].Level++;
    v[1].Level--;
    if (v[2].Level < v[2].Height && v[1].Level > 0) return false;
    if (v[2].Amount + v[1].Amount == v[2].Capacity) {
        v[2].Level = v[2].Height;
        v[1].Level = 0;
    }
    const bool vessel_2_filled = v[2].Level >= v[2].Height;
    if (vessel_2_filled) {
        v[2].Full = true;
        if (v[1].Level != 0) {
            // More than vessel 2 holds: everything drains.
            v[1].Amount -= v[2].Capacity - v[2].Amount;
            // Mg8_Action_Step sees this flag right after the step. Vessel 2 stays at its brim with
            // Full set, but Mg8_Finished_Test refuses while the drain runs, and Drain_Step clears
            // Full.
            block.Mg8_Drain = true;
        } else {
            // An exact fill settles 10 px below the brim, for example 172 of 182 px, and Full
            // stays set, which is what finishes the puzzle.
            v[2].Level = v[2].Height - EXACT_FILL_MARGIN;
        }
        v[2].Amount = v[2].Capacity;
        if (!v[1].Full && v[0].Amount != 0) Enable(block, MG8_POUR_0_INTO_1);
        Enable(block, MG8_EMPTY_2);
        Disable(block, MG8_POUR_1_INTO_2);
    }
    if (v[1].Level <= 0) {
        v[1].Full = false;
        // If vessel 2 did not reach its brim, all of vessel 1's units move into it.
        if (!vessel_2_filled) v[2].Amount += v[1].Amount;
        v[1].Amount = 0;
        Disable(block, MG8_EMPTY_1);
        Enable(block, MG8_EMPTY_2);
        Disable(block, MG8_POUR_1_INTO_0);
        Disable(block, MG8_POUR_1_INTO_2);
        if (v[0].Amount != 0) Enable(block, MG8_POUR_0_INTO_1);
    }
    return true;
}

// One step of the running action; true at its end.
bool Action_Step(Cls_Vessels& block)
{
    switch (block.Mg8_Action) {
    case MG8_EMPTY_2: return Empty_2_Step(block);
    case MG8_EMPTY_1: return Empty_1_Step(block);
    case MG8_EMPTY_0: return Empty_0_Step(block);
    case MG8_POUR_1_INTO_2: return Pour_1_Into_2_Step(block);
    case MG8_POUR_0_INTO_1: return Pour_0_Into_1_Step(block);
    case MG8_POUR_1_INTO_0: return Pour_1_Into_0_Step(block);
    case MG8_FILL_0: return Fill_0_Step(block);
    // Any other action value ends in the same update.
    default: return true;
    }
}

} // namespace

void Mg8_Preset(Cls_Vessels& block)
{
    block.Mg8_Needle_X = 302;
    block.Mg8_Needle_Y = 555;
    block.Mg8_Needle_Angle = 0;
    block.Mg8_Skip = block.Mg8_Finished = false;
    block.Mg8_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg8_Reward_X = 226;
    block.Mg8_Reward_Y = 298;
    block.Mg8_Glow_Falling = false;
    block.Mg8_Button_Count = MG8_BUTTON_COUNT;
    for (int b = 0; b < MG8_BUTTON_COUNT; b++) {
        Cls_Mg8_Button& button = block.Mg8_Buttons[b];
        button.X = Mg8_Button_Params[b].X;
        button.Y = Mg8_Button_Params[b].Y;
        // Each hit rectangle is centred on its button with half-size 40, which makes an 80 px
        // square.
        button.Hit_Rect.SetRadius(button.X, button.Y, BUTTON_HALF_SIZE);
        button.Angle = 0;
        button.Disabled = Mg8_Button_Params[b].Disabled;
    }
    for (int v = 0; v < MG8_VESSEL_COUNT; v++) {
        Cls_Mg8_Vessel& vessel = block.Mg8_Vessels[v];
        // Levels and amounts start at zero while the sizes come from the table; the action set to
        // 0 below is MG8_EMPTY_2, but nothing runs because Busy is cleared.
        vessel.Level = vessel.Amount = 0;
        vessel.Height = Mg8_Vessel_Params[v].Height;
        vessel.Capacity = Mg8_Vessel_Params[v].Capacity;
        vessel.X = Mg8_Vessel_Params[v].X;
        vessel.Full = false;
    }
    block.Mg8_Busy = block.Mg8_Drain = false;
    block.Mg8_Action = 0;
}

void Mg8_Skip(Cls_Vessels& block)
{
    block.Mg8_Skip = true;
    // Levels are kept, so Mg8_Skip_Fill raises each vessel from where it stands; clearing Full
    // makes the finish wait until vessel 2 reaches its brim, which takes 182 updates from empty.
    for (Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) vessel.Full = false;
    for (Cls_Mg8_Button& button : block.Mg8_Buttons) button.Disabled = true;
    block.Mg8_Busy = block.Mg8_Drain = false;
}

void Mg8_Skip_Fill(Cls_Vessels& block)
{
    for (Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) {
        // Capped at the height; a vessel already at its brim is marked full in the first update.
        if (vessel.Level < vessel.Height) vessel.Level++;
        if (vessel.Level >= vessel.Height) vessel.Full = true;
    }
}

bool Mg8_Finished_Test(Cls_Vessels& block)
{
    // An overflow sets Full and Drain in the same step, so an overflow never finishes the puzzle.
    if (block.Mg8_Finished || !block.Mg8_Vessels[2].Full || block.Mg8_Drain) return false;
    block.Mg8_Finished = true;
    return true;
}

int Mg8_Click(Cls_Vessels& block, float x, float y)
{
    // Buttons are tested in index order, and the first enabled one under the point is taken.
    if (block.Mg8_Busy || block.Mg8_Finished) return -1;
    for (int b = 0; b < MG8_BUTTON_COUNT; b++) {
        const Cls_Mg8_Button& button = block.Mg8_Buttons[b];
        if (button.Disabled || !button.Hit_Rect.TestPoint(x, y)) continue;
        block.Mg8_Busy = true;
        block.Mg8_Action = b;
        return b;
    }
    return -1;
}

void Mg8_Action_Step(Cls_Vessels& block, float delta_time)
{
    if (!block.Mg8_Busy) return;
    if (block.Mg8_Drain) {
        Drain_Step(block, delta_time);
        return;
    }
    // The valve turns before the step, including in the update that ends the action.
    Turn_Valve(block, block.Mg8_Action, delta_time);
    if (Action_Step(block)) block.Mg8_Busy = false;
    // An overflowing pour ends with Busy cleared; here Busy is restored and the action becomes the
    // drain, so Drain_Step runs from the next update.
    if (block.Mg8_Action == MG8_POUR_1_INTO_2 && block.Mg8_Drain) {
        block.Mg8_Busy = true;
        block.Mg8_Action = MG8_DRAIN_ACTION;
    }
}

float Mg8_Floating_Y(const Cls_Vessels& block)
{
    // An exact fill of 172 px floats the reward at 470 - 172 = 298, which is the reward y that
    // Mg8_Preset sets.
    return REWARD_FLOAT_BASE - float(block.Mg8_Vessels[2].Level);
}

void Mg8_Float_Reward(Cls_Vessels& block)
{
    block.Mg8_Reward_X = block.Mg8_Vessels[2].X;
    block.Mg8_Reward_Y = Mg8_Floating_Y(block);
}
