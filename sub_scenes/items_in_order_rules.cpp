/*
 * Holds the item and creature presets and the puzzle's state machine. Mg62_Preset resets the block
 * from both tables. On each update Mg62_Puzzle_Step then takes the first case that holds: the
 * creature sequence, the finished state, all items in, a skip, a flight home, or a click.
 * Handle_Click moves an item between home, carried and placed, and starts a flight home through
 * Start_Flight_Home, which Fly_Back then drives until the item lands. Mg62_Highlighted and
 * Mg62_Beast_Stage only read the state, for drawing.
 */
#include <cmath>

#include "sub_scenes/items_in_order.h"

// Fields in order: the atlas rectangle, the home point, the corners of the home click rectangle,
// the atlas rectangle of the placed picture, and the placed point.
const Cls_Mg62_Element_Param Mg62_Elements_Params[MG62_ELEMENT_COUNT] = {
    {660, 210, 210, 180, {602, 583}, 539, 500, 687, 636, 660, 940, 240, 150, {321, 430}},
    {660, 0, 240, 210, {773, 316}, 704, 219, 852, 347, 330, 0, 330, 270, {292, 372}},
    {660, 700, 220, 160, {470, 491}, 400, 411, 537, 534, 510, 760, 150, 220, {226, 438}},
    {660, 540, 280, 160, {686, 435}, 583, 371, 798, 472, 300, 270, 180, 260, {384, 250}},
    {660, 390, 240, 150, {312, 594}, 237, 535, 398, 642, 400, 640, 260, 120, {278, 297}},
    {660, 860, 100, 80, {760, 546}, 716, 512, 802, 575, 140, 530, 160, 190, {297, 229}},
    {420, 760, 90, 90, {861, 471}, 818, 435, 904, 498, 0, 0, 0, 0, {0, 0}},
};

const Cls_Mg62_Beast_Param Mg62_Beast_Params[MG62_BEAST_STAGE_COUNT] = {
    {660, 1090, 80, 70, {581, 312}},
    {740, 1090, 160, 100, {524, 298}},
    {900, 1090, 240, 160, {365, 357}},
};

namespace {

// The counter runs from 0 to 300 and each stage lasts 101 values: 0-100 is stage 0, 101-201 stage
// 1 and 202-300 stage 2.
const int BEAST_LAST_FRAME = 300;
const int BEAST_FRAMES_PER_STAGE = 101;
const float FULL_TURN = 360;

// These are the states in which Mg62_Puzzle_Step could reach Handle_Click; items are lit only
// then.
bool Takes_Clicks(const Cls_Items_In_Order& block)
{
    return !block.Mg62_Beast_Running && !block.Mg62_Finished && block.Mg62_Next_Index != MG62_ALL_PLACED &&
           !block.Mg62_Skip && !block.Mg62_Flying;
}

// This also covers item 6. Next_Index becomes 7, so the next step starts the creature sequence,
// and the skip flag clears so the skip acts once.
void Place_Every_Item(Cls_Items_In_Order& block)
{
    for (Cls_Mg62_Element& element : block.Mg62_Elements) {
        element.At_Home = false;
        element.Placed = true;
    }
    block.Mg62_Carrying = false;
    block.Mg62_Flying = false;
    block.Mg62_Next_Index = MG62_ALL_PLACED;
    block.Mg62_Skip = false;
}

E_Mg62_Event Fly_Back(Cls_Items_In_Order& block, const Motion_Frame& frame)
{
    // A flight that has nowhere to go (sent back from its home point) is home at once.
    if (!block.Mg62_Flight_X_Moves && !block.Mg62_Flight_Y_Moves) block.Mg62_Flying = false;
    // The move helper steps the position toward the home point with the flags and ratios
    // Start_Flight_Home set, and Mg62_Flying is read back afterwards.
    Step_To_Target(frame, block.Mg62_Flight_Start_X, block.Mg62_Flight_Start_Y, block.Mg62_Flight_Target_X,
                   block.Mg62_Flight_Target_Y, block.Mg62_Flying, block.Mg62_Flight_X_Moves,
                   block.Mg62_Flight_X_Increases, block.Mg62_Flight_Y_Moves, block.Mg62_Flight_Y_Decreases,
                   block.Mg62_Flight_Ratio_X, block.Mg62_Flight_Ratio_Y, block.Mg62_Flight_Speed, block.Mg62_Flight_X,
                   block.Mg62_Flight_Y);
    // On landing the position snaps to the rounded home point and the item can be picked up again.
    if (!block.Mg62_Flying) {
        block.Mg62_Flight_X = float(block.Mg62_Flight_Target_X);
        block.Mg62_Flight_Y = float(block.Mg62_Flight_Target_Y);
        block.Mg62_Elements[block.Mg62_Flying_Index].At_Home = true;
        return MG62_LANDED;
    }
    // Wrapping before the subtraction keeps the angle between just below 0 and 360. Example: at
    // 340 degrees per second and 0.02 s per frame it falls by 6.8 each frame.
    if (block.Mg62_Flight_Angle < 0) block.Mg62_Flight_Angle += FULL_TURN;
    block.Mg62_Flight_Angle -= block.Mg62_Turn_Speed * frame.delta_time;
    return MG62_NONE;
}

void Start_Flight_Home(Cls_Items_In_Order& block, int i, float mouse_x, float mouse_y)
{
    block.Mg62_Carrying = false;
    block.Mg62_Flying = true;
    block.Mg62_Flying_Index = i;
    // Each flight starts unrotated, from the exact point of the click.
    block.Mg62_Flight_Angle = 0;
    block.Mg62_Flight_X = mouse_x;
    block.Mg62_Flight_Y = mouse_y;
    // The start and target are rounded to whole pixels for the move helpers; the float position
    // keeps the exact mouse point.
    block.Mg62_Flight_Start_X = int(std::lrintf(mouse_x));
    block.Mg62_Flight_Start_Y = int(std::lrintf(mouse_y));
    const hgeVector& home = block.Mg62_Elements[i].Home_Pos;
    block.Mg62_Flight_Target_X = int(std::lrintf(home.x));
    block.Mg62_Flight_Target_Y = int(std::lrintf(home.y));
    // This fills the direction flags and axis ratios that Fly_Back's step uses.
    Move_Directions(block.Mg62_Flight_Start_X, block.Mg62_Flight_Start_Y, block.Mg62_Flight_Target_X,
                    block.Mg62_Flight_Target_Y, block.Mg62_Flight_X_Moves, block.Mg62_Flight_X_Increases,
                    block.Mg62_Flight_Y_Moves, block.Mg62_Flight_Y_Decreases);
    Axis_Ratios_Int(block.Mg62_Flight_Start_X, block.Mg62_Flight_Target_X, block.Mg62_Flight_Start_Y,
                    block.Mg62_Flight_Target_Y, block.Mg62_Flight_Ratio_X, block.Mg62_Flight_Ratio_Y);
}

bool In_Drop_Area(const Cls_Items_In_Order& block, float mouse_x, float mouse_y)
{
    // The two rectangles together make the drop area; a point in either one counts.
    for (const hgeRect& target : block.Mg62_Targets) {
        if (target.TestPoint(mouse_x, mouse_y)) return true;
    }
    return false;
}

E_Mg62_Event Handle_Click(Cls_Items_In_Order& block, float mouse_x, float mouse_y)
{
    // Items are checked in index order, and placed ones are ignored.
    for (int i = 0; i < MG62_ELEMENT_COUNT; i++) {
        Cls_Mg62_Element& element = block.Mg62_Elements[i];
        if (element.Placed) continue;
        // A pick-up needs an empty hand: the first item at home whose click rectangle holds the
        // point is taken.
        if (element.At_Home && !block.Mg62_Carrying && element.Home_Rect.TestPoint(mouse_x, mouse_y)) {
            element.At_Home = false;
            block.Mg62_Carrying = true;
            block.Mg62_Carried_Index = i;
            return MG62_PICKED_UP;
        }
        // While carrying, only the carried item's entry decides the click.
        if (!block.Mg62_Carrying || block.Mg62_Carried_Index != i) continue;
        // The item goes in only when the click is in the area and it is that item's turn. Example:
        // with Next_Index 2, item 2 dropped in the area goes in and Next_Index becomes 3; item 4
        // dropped there flies back.
        if (In_Drop_Area(block, mouse_x, mouse_y) && block.Mg62_Next_Index == i) {
            element.Placed = true;
            block.Mg62_Carrying = false;
            block.Mg62_Next_Index++;
            return MG62_PLACED;
        }
        // Any other click while carrying sends the item back, even a click on another item at
        // home.
        Start_Flight_Home(block, i, mouse_x, mouse_y);
        return MG62_SENT_BACK;
    }
    // The hand is empty and no home item lies under the click.
    return MG62_NONE;
}

} // namespace

void Mg62_Preset(Cls_Items_In_Order& block)
{
    block.Mg62_Carrying = false;
    block.Mg62_Carried_Index = -1;
    block.Mg62_Next_Index = 0;
    block.Mg62_Flying = false;
    block.Mg62_Flight_Speed = 340;
    block.Mg62_Turn_Speed = 340;
    block.Mg62_Beast_Running = false;
    block.Mg62_Beast_Counter = 0;
    block.Mg62_Beast_Done = false;
    block.Mg62_Skip = false;
    block.Mg62_Finished = false;
    // The two drop rectangles meet along y = 407.
    block.Mg62_Targets[0].Set(169, 407, 349, 503);
    block.Mg62_Targets[1].Set(131, 233, 472, 407);
    block.Mg62_Reward_X = 539;
    block.Mg62_Reward_Y = 301;
    for (int stage = 0; stage < MG62_BEAST_STAGE_COUNT; stage++)
        block.Mg62_Beast_Pos[stage] = Mg62_Beast_Params[stage].pos;
    for (int i = 0; i < MG62_ELEMENT_COUNT; i++) {
        const Cls_Mg62_Element_Param& param = Mg62_Elements_Params[i];
        Cls_Mg62_Element& element = block.Mg62_Elements[i];
        element.At_Home = true;
        element.Placed = false;
        element.Home_Pos = param.home_pos;
        element.Home_Rect.Set(param.home_x1, param.home_y1, param.home_x2, param.home_y2);
        element.Placed_Pos = param.placed_pos;
    }
}

E_Mg62_Event Mg62_Puzzle_Step(Cls_Items_In_Order& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg62_Beast_Running) {
        // The sequence counts frames, not seconds.
        if (block.Mg62_Beast_Counter >= BEAST_LAST_FRAME) {
            // After 300 increments, the 301st update ends the sequence; the next update finds all
            // items in with Beast_Done set and finishes the puzzle.
            block.Mg62_Beast_Running = false;
            block.Mg62_Beast_Done = true;
        } else {
            block.Mg62_Beast_Counter++;
        }
        return MG62_NONE;
    }
    if (block.Mg62_Finished) return MG62_NONE;
    if (block.Mg62_Next_Index == MG62_ALL_PLACED) {
        if (block.Mg62_Beast_Done) {
            block.Mg62_Finished = true;
        } else {
            // The first update with all seven items in starts the sequence from 0.
            block.Mg62_Beast_Running = true;
            block.Mg62_Beast_Counter = 0;
        }
        return MG62_NONE;
    }
    if (block.Mg62_Skip) {
        Place_Every_Item(block);
        return MG62_NONE;
    }
    // A flight is handled before clicks, so clicks made during a flight are ignored.
    if (block.Mg62_Flying) return Fly_Back(block, frame);
    return click ? Handle_Click(block, mouse_x, mouse_y) : MG62_NONE;
}

bool Mg62_Highlighted(const Cls_Items_In_Order& block, int i, float mouse_x, float mouse_y)
{
    const Cls_Mg62_Element& element = block.Mg62_Elements[i];
    return Takes_Clicks(block) && !block.Mg62_Carrying && !element.Placed && element.At_Home &&
           element.Home_Rect.TestPoint(mouse_x, mouse_y);
}

int Mg62_Beast_Stage(const Cls_Items_In_Order& block)
{
    if (block.Mg62_Finished) return MG62_BEAST_STAGE_COUNT - 1;
    // This also returns -1 in the single update between Beast_Done and Finished.
    if (block.Mg62_Beast_Running) return block.Mg62_Beast_Counter / BEAST_FRAMES_PER_STAGE;
    return -1;
}
