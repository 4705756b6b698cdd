/*
 * Rules of the flag puzzle, with no drawing or sound: a preset puts the eight flags on their start
 * points, and Mg74_Puzzle_Step, called once per update, picks a flag up, drops it on its place or
 * sends it flying back, and raises the lid once all are placed. The flag flight and the lid share
 * one set of move fields (start, end, direction flags, ratios and moving point); this holds
 * because a flying flag is never placed, so the lid can only start with no flight running. Each
 * step returns an event telling the caller what happened.
 */
#include <cmath>

#include "sub_scenes/flags_to_places.h"

// Entry 2k is flag k's start point in the row and entry 2k+1 its place; all starts share y 624 and
// step left by 61 to 65.
const hgeVector Mg74_Flag_Params[2 * MG74_FLAG_COUNT] = {
    {747, 624}, {756, 471}, {685, 624}, {692, 248}, {624, 624}, {737, 306}, {559, 624}, {292, 280},
    {494, 624}, {512, 310}, {432, 624}, {663, 369}, {371, 624}, {324, 350}, {310, 624}, {416, 460},
};

namespace {

// Offsets round a point, not symmetric: a flag at (747, 624) gets the rectangle from (719, 569) to
// (780, 666), 61 wide and 97 high.
const float RECT_LEFT = 28, RECT_TOP = 55, RECT_RIGHT = 33, RECT_BOTTOM = 42;
const float FULL_TURN = 360;

void Set_Flag_Rect(hgeRect& rect, const hgeVector& point)
{
    rect.Set(point.x - RECT_LEFT, point.y - RECT_TOP, point.x + RECT_RIGHT, point.y + RECT_BOTTOM);
}

// Stores the integer start and end, then lets Move_Directions and Axis_Ratios_Int fill the
// direction flags and ratios that Move_Step hands to Step_To_Target.
void Start_Move(Cls_Flags_To_Places& block, int start_x, int start_y, int end_x, int end_y)
{
    block.Mg74_Move_Start_X = start_x;
    block.Mg74_Move_Start_Y = start_y;
    block.Mg74_Move_End_X = end_x;
    block.Mg74_Move_End_Y = end_y;
    Move_Directions(start_x, start_y, end_x, end_y, block.Mg74_X_Moves, block.Mg74_X_Increases, block.Mg74_Y_Moves,
                    block.Mg74_Y_Decreases);
    Axis_Ratios_Int(start_x, end_x, start_y, end_y, block.Mg74_Ratio_X, block.Mg74_Ratio_Y);
}

// One step of the lid or the flight; true once it has ended, with the moving point on the end.
bool Move_Step(Cls_Flags_To_Places& block, bool& moving, float speed, const Motion_Frame& frame)
{
    Step_To_Target(frame, block.Mg74_Move_Start_X, block.Mg74_Move_Start_Y, block.Mg74_Move_End_X,
                   block.Mg74_Move_End_Y, moving, block.Mg74_X_Moves, block.Mg74_X_Increases, block.Mg74_Y_Moves,
                   block.Mg74_Y_Decreases, block.Mg74_Ratio_X, block.Mg74_Ratio_Y, speed, block.Mg74_Moving_X,
                   block.Mg74_Moving_Y);
    if (moving) return false;
    // The moving point is set exactly on the end, whatever the last step reached.
    block.Mg74_Moving_X = float(block.Mg74_Move_End_X);
    block.Mg74_Moving_Y = float(block.Mg74_Move_End_Y);
    return true;
}

// The integer casts truncate, so a rest point at x 85.7 would start the move from 85 while the
// moving point begins at 85.7.
void Start_Lid(Cls_Flags_To_Places& block)
{
    block.Mg74_Lid_Rising = true;
    block.Mg74_Moving_X = block.Mg74_Lid_Rest_Point.x;
    block.Mg74_Moving_Y = block.Mg74_Lid_Rest_Point.y;
    Start_Move(block, int(block.Mg74_Lid_Rest_Point.x), int(block.Mg74_Lid_Rest_Point.y),
               int(block.Mg74_Lid_Open_Point.x), int(block.Mg74_Lid_Open_Point.y));
}

// The skip places every flag at once and drops any carrying or flight unfinished; clearing
// Mg74_Skip makes it run once, and the next step sees all flags placed and starts the lid.
void Place_Every_Flag(Cls_Flags_To_Places& block)
{
    for (Cls_Mg74_Flag& flag : block.Mg74_Flags) {
        flag.At_Start = false;
        flag.Placed = true;
    }
    block.Mg74_Holding = false;
    block.Mg74_Flying = false;
    block.Mg74_Skip = false;
}

E_Mg74_Event Flight_Step(Cls_Flags_To_Places& block, const Motion_Frame& frame)
{
    if (!Move_Step(block, block.Mg74_Flying, block.Mg74_Flight_Speed, frame)) {
        // The angle gains a full turn once below zero, then falls by Mg74_Turn_Rate times the
        // frame's delta time, so it turns by the rate in degrees each second.
        if (block.Mg74_Flight_Angle < 0) block.Mg74_Flight_Angle += FULL_TURN;
        block.Mg74_Flight_Angle -= block.Mg74_Turn_Rate * frame.delta_time;
        return MG74_NONE;
    }
    // Landing puts the flag back in its row, where Flag_Under finds it again.
    block.Mg74_Flags[block.Mg74_Flying_Flag].At_Start = true;
    block.Mg74_Flying_Flag = -1;
    return MG74_LANDED;
}

// A click while carrying: over the flag's own place rectangle it becomes placed for good, since a
// pick-up needs At_Start; anywhere else it is sent back to its start with its angle reset to 0.
// Holding ends in every case.
E_Mg74_Event Release(Cls_Flags_To_Places& block, float mouse_x, float mouse_y)
{
    const int held = block.Mg74_Held_Flag;
    Cls_Mg74_Flag& flag = block.Mg74_Flags[held];
    block.Mg74_Holding = false;
    if (Mg74_On_Place(block, held, mouse_x, mouse_y)) {
        flag.Placed = true;
        return MG74_PLACED;
    }
    // Start and end are rounded to whole pixels: a release at (300.4, 410.6) starts the flight
    // from (300, 411).
    const int start_x = int(std::lrintf(mouse_x)), start_y = int(std::lrintf(mouse_y));
    const int end_x = int(std::lrintf(flag.Start.x)), end_y = int(std::lrintf(flag.Start.y));
    block.Mg74_Moving_X = mouse_x;
    block.Mg74_Moving_Y = mouse_y;
    block.Mg74_Flight_Angle = 0;
    if (start_x == end_x && start_y == end_y) {
        // Released on its own start point: a flight of no length would never end, so it stands there now.
        flag.At_Start = true;
        return MG74_SENT_BACK;
    }
    block.Mg74_Flying = true;
    block.Mg74_Flying_Flag = held;
    Start_Move(block, start_x, start_y, end_x, end_y);
    return MG74_SENT_BACK;
}

// The states in which a flag may light; the same states make Mg74_Puzzle_Step return before its
// pick-up test.
bool Takes_Pick_Up(const Cls_Flags_To_Places& block)
{
    return !block.Mg74_Lid_Rising && !block.Mg74_Puzzle_Solved && !Mg74_All_Placed(block) && !block.Mg74_Skip &&
           !block.Mg74_Flying && !block.Mg74_Holding;
}

// The lowest-index flag standing at its start with the point in its start rectangle, or -1 if
// none.
int Flag_Under(const Cls_Flags_To_Places& block, float mouse_x, float mouse_y)
{
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        const Cls_Mg74_Flag& flag = block.Mg74_Flags[k];
        if (flag.At_Start && flag.Start_Rect.TestPoint(mouse_x, mouse_y)) return k;
    }
    return -1;
}

} // namespace

// Puts every flag at its start with both rectangles set from the table and clears holding, flight,
// lid and skip; the lid rest point, reward point and speeds are only read here, not written.
void Mg74_Preset(Cls_Flags_To_Places& block)
{
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        Cls_Mg74_Flag& flag = block.Mg74_Flags[k];
        flag.At_Start = true;
        flag.Placed = false;
        flag.Start = Mg74_Flag_Params[2 * k];
        flag.Place = Mg74_Flag_Params[2 * k + 1];
        Set_Flag_Rect(flag.Start_Rect, flag.Start);
        Set_Flag_Rect(flag.Place_Rect, flag.Place);
    }
    block.Mg74_Holding = false;
    block.Mg74_Held_Flag = -1;
    block.Mg74_Flying = false;
    block.Mg74_Flying_Flag = -1;
    block.Mg74_Moving_X = block.Mg74_Lid_Rest_Point.x;
    block.Mg74_Moving_Y = block.Mg74_Lid_Rest_Point.y;
    block.Mg74_Flight_Angle = 0;
    block.Mg74_Lid_Rising = false;
    block.Mg74_Puzzle_Solved = false;
    block.Mg74_Skip = false;
    block.Mg74_Reward_Box.SetRadius(block.Mg74_Reward_X, block.Mg74_Reward_Y, MG74_REWARD_HALF_SIZE);
}

bool Mg74_All_Placed(const Cls_Flags_To_Places& block)
{
    for (const Cls_Mg74_Flag& flag : block.Mg74_Flags) {
        if (!flag.Placed) return false;
    }
    return true;
}

// Only the flag's own place counts; dropped on another flag's place it is sent back.
bool Mg74_On_Place(const Cls_Flags_To_Places& block, int flag, float x, float y)
{
    return block.Mg74_Flags[flag].Place_Rect.TestPoint(x, y);
}

// Does at most one thing per update, in this order: the rising lid, nothing once solved, starting
// the lid, the skip, the flight, the held flag, a pick-up. So the lid starts the update after the
// last flag is placed, and a click during a flight is lost.
E_Mg74_Event Mg74_Puzzle_Step(Cls_Flags_To_Places& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg74_Lid_Rising) {
        if (!Move_Step(block, block.Mg74_Lid_Rising, block.Mg74_Lid_Speed, frame)) return MG74_NONE;
        // Solved only when the lid reaches its open point; rendering stops drawing the lid from
        // then on.
        block.Mg74_Puzzle_Solved = true;
        return MG74_LID_OPENED;
    }
    if (block.Mg74_Puzzle_Solved) return MG74_NONE;
    if (Mg74_All_Placed(block)) {
        Start_Lid(block);
        return MG74_LID_STARTED;
    }
    if (block.Mg74_Skip) {
        Place_Every_Flag(block);
        return MG74_SKIPPED;
    }
    if (block.Mg74_Flying) return Flight_Step(block, frame);
    if (block.Mg74_Holding) return click ? Release(block, mouse_x, mouse_y) : MG74_NONE;
    const int k = Flag_Under(block, mouse_x, mouse_y);
    if (k < 0 || !click) return MG74_NONE;
    // At_Start false takes the flag out of its row and out of Flag_Under until it lands back or is
    // placed.
    block.Mg74_Flags[k].At_Start = false;
    block.Mg74_Holding = true;
    block.Mg74_Held_Flag = k;
    return MG74_PICKED_UP;
}

bool Mg74_Lit(const Cls_Flags_To_Places& block, int flag, float mouse_x, float mouse_y)
{
    const Cls_Mg74_Flag& lit = block.Mg74_Flags[flag];
    return Takes_Pick_Up(block) && lit.At_Start && lit.Start_Rect.TestPoint(mouse_x, mouse_y);
}
