// Sub-scene 74: flags to their places. Eight flags stand in a row; a click picks one up and a second
// click puts it on its own place, or else sends it flying back to the row, spinning. With all eight
// placed a lid rises and uncovers the reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG74_FLAG_COUNT = 8;
const float MG74_REWARD_HALF_SIZE = 50;

// Start and place of each flag in turn (Flag_Params): entry 2k is flag k's point in the row, 2k + 1
// its own place.
extern const hgeVector Mg74_Flag_Params[2 * MG74_FLAG_COUNT];

struct Cls_Mg74_Flag
{
    bool At_Start = true; // stands in the row and can be picked up
    std::unique_ptr<hgeSprite> Sprite;
    hgeVector Start;
    hgeRect Start_Rect; // (x - 28, y - 55)-(x + 33, y + 42) round the start point
    std::unique_ptr<hgeSprite> Carried_Sprite;
    bool Placed = false;
    hgeVector Place;
    hgeRect Place_Rect; // as the start rect, round the place
};

struct Cls_Flags_To_Places
{
    std::unique_ptr<hgeSprite> Mg74_Background;
    std::unique_ptr<hgeSprite> Mg74_Lid;
    hgeVector Mg74_Lid_Rest_Point{511, 579};
    hgeVector Mg74_Lid_Open_Point{510, 481};
    std::unique_ptr<hgeSprite> Mg74_Uncovered_Picture;
    hgeVector Mg74_Uncovered_Picture_Point{509, 448};
    Cls_Mg74_Flag Mg74_Flags[MG74_FLAG_COUNT];
    bool Mg74_Holding = false;
    int Mg74_Held_Flag = -1;
    bool Mg74_Flying = false;
    int Mg74_Flying_Flag = -1;                  // -1 after its arrival
    float Mg74_Moving_X = 0, Mg74_Moving_Y = 0; // the flying flag or the rising lid
    int Mg74_Move_Start_X = 0, Mg74_Move_Start_Y = 0;
    int Mg74_Move_End_X = 0, Mg74_Move_End_Y = 0;
    bool Mg74_X_Moves = false, Mg74_X_Increases = false, Mg74_Y_Moves = false, Mg74_Y_Decreases = false;
    float Mg74_Ratio_X = 0, Mg74_Ratio_Y = 0;
    float Mg74_Flight_Speed = 340; // px/s
    float Mg74_Flight_Angle = 0;   // degrees
    float Mg74_Turn_Rate = 340;    // degrees per second
    bool Mg74_Lid_Rising = false;
    float Mg74_Lid_Speed = 100; // px/s
    bool Mg74_Puzzle_Solved = false;
    bool Mg74_Skip = false;
    float Mg74_Reward_X = 510, Mg74_Reward_Y = 583;
    std::unique_ptr<hgeSprite> Mg74_Reward;
    std::unique_ptr<hgeSprite> Mg74_Reward_Hover;
    hgeRect Mg74_Reward_Box;
};

// Every flag in the row with its start and place rects, nothing carried, flying or rising, the flags
// cleared, the reward box.
void Mg74_Preset(Cls_Flags_To_Places& block);

bool Mg74_All_Placed(const Cls_Flags_To_Places& block);

// Whether a release at (x, y) puts the flag on its own place.
bool Mg74_On_Place(const Cls_Flags_To_Places& block, int flag, float x, float y);

// What one puzzle step did, for its sounds.
enum E_Mg74_Event
{
    MG74_NONE,
    MG74_LID_OPENED, // the puzzle is solved; the result state begins
    MG74_LID_STARTED,
    MG74_SKIPPED,
    MG74_LANDED,    // a flag flown back stands in the row again
    MG74_PLACED,    // sound 14
    MG74_SENT_BACK, // silent
    MG74_PICKED_UP, // sound 14
};

// The puzzle's frame before the result state: the rising lid moves at 100 px/s; else, once every flag
// is placed, the lid starts rising; else a used skip places every flag; else a flag flying back moves
// at 340 px/s, spinning at 340 degrees/s, and nothing can be picked up; else a click puts the carried
// flag on its place or sends it back (a release on its own start point is back at once), or picks up
// the first flag in the row under it.
E_Mg74_Event Mg74_Puzzle_Step(Cls_Flags_To_Places& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// Whether flag k in the row is lit under the mouse (frame alpha + 0x00303000) this update. Reads the
// state before the update's puzzle step.
bool Mg74_Lit(const Cls_Flags_To_Places& block, int flag, float mouse_x, float mouse_y);
