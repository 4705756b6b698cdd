// The rules of sub-scene 45: the rounds, the items, the pours and the skip's fill.
#include "sub_scenes/fill_to_mark.h"

#include <algorithm>
#include <iterator>

namespace {

// Items stand in a row 110 px apart on one height, so item j's home is x = 244 + 110·j: item 0 at
// 244 and item 5 at 794, all at y 555.
const float HOME_FIRST_X = 244, HOME_STEP_X = 110, HOME_Y = 555;
// The hit box is lopsided round the point: an item at 244, 555 answers to clicks from x 214 to 279
// and y 500 to 610.
const float HIT_LEFT = 30, HIT_RIGHT = 35, HIT_HALF_HEIGHT = 55;
const float TARGET_HALF_SIZE = 50;
// The timer must pass this value, not just reach it, so each unit takes a little over 0.05 s; a
// full pour to 24 lasts at least 1.2 s.
const float POUR_STEP = 0.05f;   // seconds per unit
const float POUR_FAILURE = 0.5f; // seconds after the last unit short of the mark
// Growth stops once the speed reaches the cap, so one last frame's gain may carry it a little past
// 5.
const float START_SPEED = 2, TOP_SPEED = 5;
// From the start speed of 2, the cap is reached after about 0.15 s of flight.
const float ACCELERATION = 20;  // flight speed gained per second, up to the cap
const float HOME_DISTANCE = 10; // px on each axis
const float SKIP_FILL_DELAY = 0.1f;

// The item starts its flight home from the point.
void Fly_Home(Cls_Mg45_Item& item, float x, float y)
{
    // The start point is kept rather than the moving position, since the step and arrival calls
    // measure the flight from it.
    item.Flying_Back = true;
    item.Target_X = item.Home_X;
    item.Target_Y = item.Home_Y;
    item.Start_X = x;
    item.Start_Y = y;
    Axis_Ratios(item.Start_X, item.Target_X, item.Start_Y, item.Target_Y, item.Ratio_X, item.Ratio_Y);
}

} // namespace

// So the rounds are won by items 5, 0, 4, 1, 3 and 2 in this order.
const int Mg45_Fill_Amounts[MG45_ITEM_COUNT][MG45_ROUND_COUNT] = {
    {6, 24, 0, 0, 0, 0},   {1, 12, 10, 24, 0, 0}, {16, 2, 14, 4, 10, 24},
    {10, 6, 17, 4, 24, 0}, {20, 19, 24, 0, 0, 0}, {24, 0, 0, 0, 0, 0},
};

void Mg45_Preset(Cls_Fill_To_Mark& block)
{
    block.Mg45_Close_Delay = 0;
    block.Mg45_Puzzle_Solved = false;
    block.Mg45_Skip = false;
    block.Mg45_Skip_Fill_Timer = 0;
    block.Mg45_Skip_Fill_Count = 0;
    // The target square is set here as well as on every carried frame, so it holds before any item
    // is picked up.
    block.Mg45_Target_Circle.SetRadius(MG45_TARGET_X, MG45_TARGET_Y, TARGET_HALF_SIZE);
    block.Mg45_Holding = false;
    block.Mg45_Round_Won = false;
    block.Mg45_Round = 0;
    block.Mg45_Pouring = false;
    block.Mg45_Item_Count = MG45_ITEM_COUNT;
    for (int j = 0; j < MG45_ITEM_COUNT; ++j) {
        Cls_Mg45_Item& item = block.Mg45_Items[j];
        item.At_Home = true;
        item.Carried = item.Flying_Back = item.On_Target = item.Used = false;
        item.Home_X = item.Start_X = item.Target_X = item.Current_X = HOME_FIRST_X + HOME_STEP_X * float(j);
        item.Home_Y = item.Start_Y = item.Target_Y = item.Current_Y = HOME_Y;
        item.Ratio_X = item.Ratio_Y = 0;
        item.Flight_Speed = START_SPEED;
        item.Spin = 0;
        item.Star_Count = MG45_STAR_COUNT;
        // Each item gets its own copy of its table row, indexed by round.
        std::copy(std::begin(Mg45_Fill_Amounts[j]), std::end(Mg45_Fill_Amounts[j]), item.Fill_Amounts);
    }
    block.Mg45_Pour_Timer = 0;
    block.Mg45_Level = 0;
}

bool Mg45_Playing(const Cls_Fill_To_Mark& block)
{
    return !block.Mg45_Skip && !block.Mg45_Puzzle_Solved;
}

int Mg45_Fill_Amount(const Cls_Fill_To_Mark& block, int item, int round)
{
    // Once all six rounds are won the round index is 6, so any pour then finds an amount of 0.
    if (item < 0 || item >= MG45_ITEM_COUNT || round < 0 || round >= MG45_ROUND_COUNT) return 0;
    return block.Mg45_Items[item].Fill_Amounts[round];
}

E_Mg45_Event Mg45_Update_Item(Cls_Fill_To_Mark& block, int j, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    Cls_Mg45_Item& item = block.Mg45_Items[j];
    if (item.At_Home) {
        // The box is built from the current point before that point is moved home, so on the frame
        // of arrival it still follows the snapped landing point.
        item.Hit_Rect.Set(item.Current_X - HIT_LEFT, item.Current_Y - HIT_HALF_HEIGHT, item.Current_X + HIT_RIGHT,
                          item.Current_Y + HIT_HALF_HEIGHT);
        item.Current_X = item.Home_X;
        item.Current_Y = item.Home_Y;
        // A click is ignored while a won round is fading or an item pours, so at most one item
        // leaves home at a time.
        if (!click || !item.Hit_Rect.TestPoint(mouse_x, mouse_y) || block.Mg45_Round_Won || block.Mg45_Pouring ||
            !Mg45_Playing(block))
            return MG45_NONE;
        item.At_Home = false;
        item.Carried = true;
        block.Mg45_Holding = true;
        return MG45_PICKED_UP;
    }
    if (item.Carried) {
        item.Current_X = mouse_x;
        item.Current_Y = mouse_y;
        block.Mg45_Target_Circle.SetRadius(MG45_TARGET_X, MG45_TARGET_Y, TARGET_HALF_SIZE);
        if (!click) return MG45_NONE;
        item.Carried = false;
        // A click inside the square of half-size 50 round 536, 391 places the item; any other
        // click sends it home from the mouse point.
        if (Mg45_Playing(block) && block.Mg45_Target_Circle.TestPoint(mouse_x, mouse_y)) {
            item.On_Target = true;
            block.Mg45_Pouring = true;
            block.Mg45_Pour_Timer = 0;
            return MG45_ON_TARGET;
        }
        block.Mg45_Holding = false;
        Fly_Home(item, mouse_x, mouse_y);
        return MG45_SENT_HOME;
    }
    if (item.On_Target) {
        item.Current_X = MG45_TARGET_X;
        item.Current_Y = MG45_TARGET_Y;
        if (!Mg45_Playing(block)) return MG45_NONE;
        // Example: item 5 in round 0 has 24, so the level climbs to the mark and the item waits
        // there for the render's win check. Item 0 in round 0 has 6: after its sixth unit the
        // timer keeps running and the pour fails once it passes 0.5 s.
        block.Mg45_Pour_Timer += frame.delta_time;
        if (block.Mg45_Pour_Timer <= POUR_STEP) return MG45_NONE;
        if (block.Mg45_Level < Mg45_Fill_Amount(block, j, block.Mg45_Round)) {
            ++block.Mg45_Level;
            // Resetting the timer here means the failure delay counts from the last unit poured.
            block.Mg45_Pour_Timer = 0;
            return MG45_NONE;
        }
        if (block.Mg45_Level >= MG45_MARK || block.Mg45_Pour_Timer <= POUR_FAILURE) return MG45_NONE;
        item.On_Target = false;
        block.Mg45_Pouring = false;
        block.Mg45_Holding = false;
        // The level goes back to 0 so the next pour starts empty.
        block.Mg45_Level = 0;
        Fly_Home(item, MG45_TARGET_X, MG45_TARGET_Y);
        block.Mg45_Pour_Timer = 0;
        return MG45_POUR_FAILED;
    }
    if (!item.Flying_Back) return MG45_NONE;
    if (item.Flight_Speed < TOP_SPEED) item.Flight_Speed += ACCELERATION * frame.delta_time;
    Step_Towards(frame, item.Start_X, item.Target_X, item.Start_Y, item.Target_Y, item.Ratio_X, item.Ratio_Y,
                 item.Flight_Speed * float(frame.fps) / 100.0f, item.Current_X, item.Current_Y);
    if (!Arrive_Or_Snap(item.Start_X, item.Start_Y, item.Target_X, item.Target_Y, HOME_DISTANCE, item.Current_X,
                        item.Current_Y))
        return MG45_NONE;
    // Speed and spin go back to their start values so the next flight begins slow and upright.
    item.Flight_Speed = START_SPEED;
    item.Spin = 0;
    item.Start_X = item.Target_X;
    item.Start_Y = item.Target_Y;
    item.Flying_Back = false;
    item.At_Home = true;
    return MG45_ARRIVED;
}

void Mg45_Check_Round_Won(Cls_Fill_To_Mark& block)
{
    for (const Cls_Mg45_Item& item : block.Mg45_Items)
        if (item.On_Target && block.Mg45_Level == MG45_MARK) block.Mg45_Round_Won = true;
}

void Mg45_Finish_Round(Cls_Fill_To_Mark& block)
{
    block.Mg45_Round_Won = false;
    block.Mg45_Holding = false;
    for (Cls_Mg45_Item& item : block.Mg45_Items) {
        if (!item.On_Target) continue;
        item.On_Target = false;
        item.Used = true;
    }
    block.Mg45_Pouring = false;
    // The cap keeps the round at 6, the count that ends the puzzle.
    block.Mg45_Round = std::min(block.Mg45_Round + 1, MG45_ROUND_COUNT);
    block.Mg45_Level = 0;
}

void Mg45_Skip_Fill(Cls_Fill_To_Mark& block, float dt)
{
    if (Mg45_Rounds_Done(block)) return;
    // The timer is never reset, so after the first 0.1 s every call adds a segment; from round 2,
    // the four missing rounds take 100 calls.
    block.Mg45_Skip_Fill_Timer += dt;
    if (block.Mg45_Skip_Fill_Timer < SKIP_FILL_DELAY) return;
    if (++block.Mg45_Skip_Fill_Count < MG45_SEGMENTS_PER_ROUND) return;
    block.Mg45_Skip_Fill_Count = 0;
    block.Mg45_Round = std::min(block.Mg45_Round + 1, MG45_ROUND_COUNT);
}

bool Mg45_Rounds_Done(const Cls_Fill_To_Mark& block)
{
    // Example: 6 rounds give 6·25 = 150 segments, the whole bar.
    return block.Mg45_Round * MG45_SEGMENTS_PER_ROUND >= MG45_BAR_SEGMENT_COUNT;
}

int Mg45_Fill_Frame(int level)
{
    if (level < 0 || level >= MG45_MARK) return 0;
    // Example: level 5 shows frame 5, level 13 frame 1, level 24 frame 0.
    return level % MG45_FILL_FRAME_COUNT;
}

int Mg45_Last_Segment(int round, int extra)
{
    // Example: round 2 with 10 extra gives 60; round 6 gives 150, held to the last index, 149.
    return std::min(round * MG45_SEGMENTS_PER_ROUND + extra, MG45_BAR_SEGMENT_COUNT - 1);
}
