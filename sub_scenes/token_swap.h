// Mini-game 2: twenty-four tokens of three colour groups stand in a grid of 8 columns and 3 rows; a
// click on the zone between two neighbouring slots exchanges their tokens, until the groups form the
// target pattern. Then the two middle tokens of row 1 vanish and the panel under them slides down.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG2_COLUMNS = 8;
const int MG2_ROWS = 3;
const int MG2_TOKEN_COUNT = MG2_COLUMNS * MG2_ROWS;
const int MG2_HORIZONTAL_ZONES = (MG2_COLUMNS - 1) * MG2_ROWS;
const int MG2_ZONE_COUNT = MG2_HORIZONTAL_ZONES + MG2_COLUMNS * (MG2_ROWS - 1);
const float MG2_SLIDE_TIME = 0.8f;

struct Cls_Mg2_Token
{
    std::unique_ptr<hgeSprite> Sprite;
    int Column = 0, Row = 0;
    int Group = 0; // colour group 0..2
    // Set to 0.8 s when the token has just moved that way; they only drive its trailing images.
    float Slide_Right = 0, Slide_Left = 0, Slide_Down = 0, Slide_Up = 0;
};

struct Cls_Mg2_Slot
{
    float X = 0, Y = 0; // centre
    int Token = 0;      // the token standing there
};

// Horizontal zone (c, r) lies between slots (c, r) and (c + 1, r); vertical zone (c, g) between
// slots (c, g) and (c, g + 1).
struct Cls_Mg2_Zone
{
    float X = 0, Y = 0, W = 0, H = 0;
    hgeRect Hit_Rect;
};

struct Cls_Token_Swap
{
    std::unique_ptr<hgeSprite> Mg2_Background;
    std::unique_ptr<hgeAnimation> Mg2_Zone_Marker; // over the zone under the mouse
    bool Mg2_Won = false;                          // never cleared; closing is refused from then on
    bool Mg2_Skip = false;
    std::unique_ptr<hgeSprite> Mg2_Reward;
    std::unique_ptr<hgeSprite> Mg2_Reward_Hover;
    hgeRect Mg2_Reward_Box;
    float Mg2_Reward_X = 589, Mg2_Reward_Y = 436;
    std::unique_ptr<hgeSprite> Mg2_Upper_Panel; // under the tokens of slots (4, 1) and (5, 1)
    std::unique_ptr<hgeSprite> Mg2_Lower_Panel;
    float Mg2_Lower_Panel_Y = 535;
    float Mg2_Upper_Panel_Y = 389; // slides down to the lower panel after the win
    float Mg2_Panel_X = 603;
    int Mg2_Token_Count = MG2_TOKEN_COUNT;
    Cls_Mg2_Token Mg2_Tokens[MG2_TOKEN_COUNT];
    Cls_Mg2_Slot Mg2_Slots[MG2_COLUMNS][MG2_ROWS]; // by column, then row
    // The horizontal zones by column then row, then the vertical zones by column then gap.
    Cls_Mg2_Zone Mg2_Zones[MG2_ZONE_COUNT];
};

// The token in each slot at the start, by row then column; each token's colour group; the group each
// slot must hold, by row then column.
extern const int Mg2_Start_Layout[MG2_ROWS][MG2_COLUMNS];
extern const int Mg2_Token_Groups[MG2_TOKEN_COUNT];
extern const int Mg2_Target_Pattern[MG2_ROWS][MG2_COLUMNS];

// Slots, zones, tokens in the start layout, panels, reward point and flags as the chapter starts them
// (sprites apart).
void Mg2_Preset(Cls_Token_Swap& block);

// Exchanges the tokens of two slots at once: the slots' token indexes and the tokens' columns and rows.
void Mg2_Swap_Slots(Cls_Token_Swap& block, int column_a, int row_a, int column_b, int row_b);

// The zone under (x, y), -1 for none (zones never overlap).
int Mg2_Zone_At(const Cls_Token_Swap& block, float x, float y);
// The two slots a zone lies between (left or upper first).
void Mg2_Zone_Slots(int zone, int& column_a, int& row_a, int& column_b, int& row_b);

// A click at (x, y) while the puzzle is unsolved: the zone under it swaps its two tokens, setting their
// slide timers. Nothing after the skip or the win. Returns whether a swap was made (sound 33).
bool Mg2_Click(Cls_Token_Swap& block, float x, float y);

// Every slot holds a token of the group the target pattern asks for.
bool Mg2_Pattern_Reached(const Cls_Token_Swap& block);
// The slots whose token's group differs from the target pattern.
int Mg2_Wrong_Slots(const Cls_Token_Swap& block);
// The win test while not won; returns true in the update that latches the win.
bool Mg2_Win_Test(Cls_Token_Swap& block);

// The skip: slot (c, r) receives token 23 - c - 8r, which matches the target pattern; no slide timers.
void Mg2_Skip(Cls_Token_Swap& block);

// One update of the panel slide after the win: the upper panel moves down 1 px per update while it is
// above the lower panel; returns true once it is not (the result state begins), the panel then set on
// the lower panel's y.
bool Mg2_Panel_Step(Cls_Token_Swap& block);
