// Sub-scene 62: items in a fixed order. Seven items lie round a drop area; a click picks one up and a
// second click puts it down in the drop area, in the order 0 to 6. An item out of turn, or put down
// outside the area, flies back home spinning. With all seven in, a creature grows in three stages.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG62_ELEMENT_COUNT = 7;
const int MG62_TARGET_COUNT = 2;
const int MG62_BEAST_STAGE_COUNT = 3;
const int MG62_ALL_PLACED = MG62_ELEMENT_COUNT; // Mg62_Next_Index once every item is in
const int MG62_UNPLACED_ELEMENT = 6;            // the last item has no placed picture

// One item as the preset gives it. Its flight picture is the atlas cell next to its own: to the right
// for items 0 to 5, below for item 6. Item 6's placed fields are zero.
struct Cls_Mg62_Element_Param
{
    int source_x, source_y, source_width, source_height;
    hgeVector home_pos;
    float home_x1, home_y1, home_x2, home_y2;
    int placed_x, placed_y, placed_width, placed_height;
    hgeVector placed_pos;
};

// One stage of the creature: its atlas rectangle and where it is drawn.
struct Cls_Mg62_Beast_Param
{
    int source_x, source_y, source_width, source_height;
    hgeVector pos;
};

// The presets of the items and of the creature's stages (Elements_Params and Beast_Params).
extern const Cls_Mg62_Element_Param Mg62_Elements_Params[MG62_ELEMENT_COUNT];
extern const Cls_Mg62_Beast_Param Mg62_Beast_Params[MG62_BEAST_STAGE_COUNT];

struct Cls_Mg62_Element
{
    bool At_Home = true; // lies at home and can be picked up
    std::unique_ptr<hgeSprite> Item;
    hgeVector Home_Pos;
    hgeRect Home_Rect; // where a click picks it up
    std::unique_ptr<hgeSprite> Flight_Picture;
    bool Placed = false;                       // in the drop area
    std::unique_ptr<hgeSprite> Placed_Picture; // none for item 6
    hgeVector Placed_Pos;
};

struct Cls_Items_In_Order
{
    std::unique_ptr<hgeSprite> Mg62_Background;
    hgeRect Mg62_Targets[MG62_TARGET_COUNT]; // the drop area
    Cls_Mg62_Element Mg62_Elements[MG62_ELEMENT_COUNT];
    bool Mg62_Carrying = false;
    int Mg62_Carried_Index = -1;
    int Mg62_Next_Index = 0; // the item whose turn it is
    bool Mg62_Flying = false;
    int Mg62_Flying_Index = 0;
    float Mg62_Flight_X = 0, Mg62_Flight_Y = 0;
    int Mg62_Flight_Start_X = 0, Mg62_Flight_Start_Y = 0;
    int Mg62_Flight_Target_X = 0, Mg62_Flight_Target_Y = 0;
    // The flight's direction flags (Mg62_Flight_Directions).
    bool Mg62_Flight_X_Moves = false, Mg62_Flight_X_Increases = false;
    bool Mg62_Flight_Y_Moves = false, Mg62_Flight_Y_Decreases = false;
    float Mg62_Flight_Ratio_X = 0, Mg62_Flight_Ratio_Y = 0;
    float Mg62_Flight_Speed = 340; // px/s
    float Mg62_Flight_Angle = 0;   // degrees
    float Mg62_Turn_Speed = 340;   // degrees per second
    bool Mg62_Beast_Running = false;
    std::unique_ptr<hgeSprite> Mg62_Beasts[MG62_BEAST_STAGE_COUNT];
    hgeVector Mg62_Beast_Pos[MG62_BEAST_STAGE_COUNT];
    int Mg62_Beast_Counter = 0; // frames of the creature sequence
    bool Mg62_Beast_Done = false;
    std::unique_ptr<hgeSprite> Mg62_Element3_Final; // item 3 once the creature has grown
    bool Mg62_Skip = false;
    bool Mg62_Finished = false;
    std::unique_ptr<hgeSprite> Mg62_Reward, Mg62_Reward_Hover;
    hgeRect Mg62_Reward_Box;
    float Mg62_Reward_X = 539, Mg62_Reward_Y = 301;
};

// The puzzle state at the start: nothing carried or flying, item 0's turn, the drop area, the reward
// point, the creature's stage points and every item at home with its home and placed points.
void Mg62_Preset(Cls_Items_In_Order& block);

// What one update of the puzzle did, for its sounds.
enum E_Mg62_Event
{
    MG62_NONE,
    MG62_PICKED_UP, // sound 14
    MG62_PLACED,    // sound 14
    MG62_SENT_BACK, // silent
    MG62_LANDED,
};

// The puzzle's part of an update (not run in the solved state): the creature sequence counts its
// 301 frames, then finishes the puzzle; a used skip places every item; a flight back moves at
// 340 px/s, spinning; otherwise a click picks up the first item at home under it, puts the carried
// item down in the drop area when it is its turn, or sends it back.
E_Mg62_Event Mg62_Puzzle_Step(Cls_Items_In_Order& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// Whether item i is lit under the mouse this frame (items at home, while nothing is carried and the
// puzzle takes clicks).
bool Mg62_Highlighted(const Cls_Items_In_Order& block, int i, float mouse_x, float mouse_y);

// The creature's stage drawn now: -1 none, else an index into Mg62_Beasts.
int Mg62_Beast_Stage(const Cls_Items_In_Order& block);
