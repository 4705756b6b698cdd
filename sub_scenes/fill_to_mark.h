// Sub-scene 45, which no hotspot opens: six items stand in a row. In each of six rounds the player
// carries one onto the target, where it fills a level one unit every 0.05 s up to what that item gives
// in this round; the round is won when the level reaches the mark of 24, which one item per round
// does. A wrong item stops short and flies home half a second later. Each won round fills a sixth of
// the progress bar and uses the item up. After the sixth the celebration runs, the sub-scene closes by
// itself and, once it has faded out, the location's stage moves on.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"
#include "panels/star_effects.h"

const int MG45_ITEM_COUNT = 6;
const int MG45_ROUND_COUNT = 6;
const int MG45_FILL_FRAME_COUNT = 12;
const int MG45_BAR_SEGMENT_COUNT = 150;
const int MG45_SEGMENTS_PER_ROUND = 25;
const int MG45_MARK = 24; // the level that wins a round
const int MG45_STAR_COUNT = 50;
const float MG45_TARGET_X = 536, MG45_TARGET_Y = 391;
const int MG45_HOTSPOT = 1;

// The level item j reaches in round r.
extern const int Mg45_Fill_Amounts[MG45_ITEM_COUNT][MG45_ROUND_COUNT];

struct Cls_Mg45_Item
{
    std::unique_ptr<hgeSprite> Carried_Sprite;
    std::unique_ptr<hgeSprite> Standing_Sprite;
    std::unique_ptr<hgeSprite> Highlight_Sprite;
    hgeRect Hit_Rect; // 30 px left, 35 px right and 55 px up and down of the point, while at home
    bool At_Home = true, Carried = false, Flying_Back = false, On_Target = false, Used = false;
    float Home_X = 0, Home_Y = 0;
    float Start_X = 0, Start_Y = 0; // where the flight home started
    float Target_X = 0, Target_Y = 0;
    float Current_X = 0, Current_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Flight_Speed = 2;
    float Spin = 0; // radians, while flying
    int Star_Count = MG45_STAR_COUNT;
    Cls_Twinkle_Star Stars[MG45_STAR_COUNT];
    int Fill_Amounts[MG45_ROUND_COUNT] = {};
};

struct Cls_Fill_To_Mark
{
    std::unique_ptr<hgeSprite> Mg45_Background;
    float Mg45_Close_Delay = 0; // seconds since the celebration ended
    bool Mg45_Puzzle_Solved = false;
    bool Mg45_Skip = false;
    float Mg45_Skip_Fill_Timer = 0;
    int Mg45_Skip_Fill_Count = 0; // segments the skip added in the current round
    std::unique_ptr<hgeSprite> Mg45_Fill_Frames[MG45_FILL_FRAME_COUNT];
    hgeRect Mg45_Target_Circle;  // half-size 50 round the target, while an item is carried
    bool Mg45_Holding = false;   // an item is carried or on the target
    bool Mg45_Round_Won = false; // the fill frames fade after a won round
    int Mg45_Round = 0;          // rounds won, 0 to 6
    bool Mg45_Pouring = false;   // an item stands on the target
    std::unique_ptr<hgeSprite> Mg45_Bar_Background;
    std::unique_ptr<hgeSprite> Mg45_Bar_Segments[MG45_BAR_SEGMENT_COUNT];
    int Mg45_Item_Count = MG45_ITEM_COUNT;
    Cls_Mg45_Item Mg45_Items[MG45_ITEM_COUNT];
    float Mg45_Pour_Timer = 0;
    int Mg45_Level = 0; // of the current pour, 0 to 24
};

// Every item at home with its fill amounts, round 0, nothing carried or pouring, the flags cleared
// (sprites and stars apart).
void Mg45_Preset(Cls_Fill_To_Mark& block);

// Items are taken up and poured only while the puzzle is neither skipped nor solved.
bool Mg45_Playing(const Cls_Fill_To_Mark& block);

// The level item j reaches in the round; 0 for a round or item outside the table.
int Mg45_Fill_Amount(const Cls_Fill_To_Mark& block, int item, int round);

// What the update did to one item, for its sounds and stars.
enum E_Mg45_Event
{
    MG45_NONE,
    MG45_PICKED_UP,   // sound 8
    MG45_ON_TARGET,   // sound 8: the pour starts
    MG45_SENT_HOME,   // dropped off the target: sound 0
    MG45_POUR_FAILED, // stopped short of the mark: sound 0, it flies home
    MG45_ARRIVED,     // its stars start new countdowns
};

// One update of item j by its state, the items taken in index order: an item at home under a click is
// taken up while no round is being won and nothing pours; a carried one follows the mouse and a click
// puts it on the target or sends it home; on the target it pours, one unit every 0.05 s up to its
// amount for the round, and fails half a second after the last unit short of the mark; a flying item
// speeds up and is home within 10 px (or once a long step carries it past).
E_Mg45_Event Mg45_Update_Item(Cls_Fill_To_Mark& block, int j, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// An item on the target that has filled to the mark wins the round (the render decides it as it draws
// the pour).
void Mg45_Check_Round_Won(Cls_Fill_To_Mark& block);

// The end of a won round once its fill frames have faded: the item on the target is used up, the round
// grows by one (never past the sixth) and the level starts again.
void Mg45_Finish_Round(Cls_Fill_To_Mark& block);

// After the skip, while rounds are missing: from 0.1 s on, one segment a frame, a round every 25.
void Mg45_Skip_Fill(Cls_Fill_To_Mark& block, float dt);

// Six rounds are won.
bool Mg45_Rounds_Done(const Cls_Fill_To_Mark& block);

// The fill frame that shows a level: the level for 0 to 11, the level less 12 for 12 to 23, frame 0
// from the mark on.
int Mg45_Fill_Frame(int level);

// The last lit segment of the bar with the count of segments given past the won rounds (-1: none);
// never past the bar's end.
int Mg45_Last_Segment(int round, int extra);
