// Sub-scene 33: a pile of 62 shards in 31 pairs around an object. A click selects a shard, a click on
// its partner joins the pair and both vanish in bursts; any other second click makes both blink red.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG33_SHARD_COUNT = 63; // the 62 shards and the object
const int MG33_PAIR_COUNT = 31;
const int MG33_OBJECT_ENTRY = 62;
const int MG33_MAX_HIT_RECTS = 5;
const float MG33_BLINK_TIME = 0.5f;

// The colours the render adds to an entry's Frame_Alpha, first that applies.
const uint32_t MG33_BLINK_TINT = 0x800000;
const uint32_t MG33_SELECTED_TINT = 0x808080;
const uint32_t MG33_HOVER_TINT = 0x408040;

struct Cls_Mg33_Shard
{
    std::unique_ptr<hgeSprite> Picture;
    float Pos_X = 0, Pos_Y = 0; // the picture's centre
    int Hit_Rect_Count = 0;
    hgeRect Hit_Rects[MG33_MAX_HIT_RECTS];
    int Partner = -1;
    bool Joined = false; // no longer drawn, takes no clicks
    float Blink_Timer = 0;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst;
};

struct Cls_Shard_Pairs
{
    std::unique_ptr<hgeSprite> Mg33_Background;
    std::unique_ptr<hgeSprite> Mg33_Reward;
    std::unique_ptr<hgeSprite> Mg33_Reward_Hover;
    hgeRect Mg33_Reward_Box;
    float Mg33_Reward_X = 0, Mg33_Reward_Y = 0;
    bool Mg33_Finished = false; // entries 0 to 61 are all joined
    bool Mg33_Skip = false;
    bool Mg33_Selected = false;
    int Mg33_Selected_Index = 0; // read only while an entry is selected
    int Mg33_Shard_Count = 0;
    Cls_Mg33_Shard Mg33_Shards[MG33_SHARD_COUNT];
};

// One entry's place on the screen: its centre and hit rectangles.
struct Cls_Mg33_Entry_Param
{
    float X, Y;
    int Hit_Rect_Count;
    hgeRect Hit_Rects[MG33_MAX_HIT_RECTS];
};
// Pair k: the atlas cell of shard 2k (shard 2k + 1's cell is the same size just right of it) and both
// shards' places.
struct Cls_Mg33_Pair_Param
{
    int Cell_X, Cell_Y, Cell_W, Cell_H;
    Cls_Mg33_Entry_Param First, Second;
};
extern const Cls_Mg33_Pair_Param Mg33_Pair_Params[MG33_PAIR_COUNT];
// Entry 62, the object: its cell is the reward picture's.
extern const Cls_Mg33_Entry_Param Mg33_Object_Param;

// The atlas cell (x, y, w, h) of entry i's picture.
void Mg33_Entry_Cell(int entry, int& x, int& y, int& w, int& h);

// The pile, selection, reward point and flags as the chapter starts them (sprites apart).
void Mg33_Preset(Cls_Shard_Pairs& block);

// Whether (x, y) lies in one of the entry's hit rectangles.
bool Mg33_Entry_Under(const Cls_Mg33_Shard& shard, float x, float y);

// The click of the frame at (x, y) while neither finished nor skipped. The unjoined entries under the
// cursor are scanned from 0 to 62. With nothing selected at the start of the scan every hit selects, so
// the highest one ends up selected; with an entry selected every hit ends the selection and is compared
// with that same entry: its partner joins the pair, any other entry blinks with it. Returns the entry
// whose hit joined a pair (fire its burst, then its partner's; sound 12), else -1.
int Mg33_Click(Cls_Shard_Pairs& block, float x, float y);

// Counts the blink timers down by one frame.
void Mg33_Step_Blinks(Cls_Shard_Pairs& block, float delta_time);

// Entries 0 to 61 are all joined; the object never counts.
bool Mg33_All_Joined(const Cls_Shard_Pairs& block);

// The skip: the selection ends and every shard not yet joined is joined. Returns those shards in index
// order (each fires its burst at its centre); sound 12 plays once.
std::vector<int> Mg33_Skip_Join_All(Cls_Shard_Pairs& block);

// The colour the render adds to entry i's Frame_Alpha with the mouse at (x, y): red while it blinks,
// grey while selected, green under the cursor, else none.
uint32_t Mg33_Tint(const Cls_Shard_Pairs& block, int entry, float x, float y);
