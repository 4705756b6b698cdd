/*
 * Holds the rules of the token-swap puzzle: the start, group and target tables, the slot and zone
 * layout, swaps, the win test, the skip and the panel slide. Slots and tokens point at each other
 * through slot.Token and token.Column and Row. In this file every write to either goes through
 * Place_Token, which keeps both sides in step. Mg2_Zone_Slots maps each zone to its slot pair, so
 * the rectangles from Mg2_Preset and the swaps in Mg2_Click share one numbering.
 */
#include "sub_scenes/token_swap.h"

// Each token 0..23 appears once. The table is indexed by row then column, while Mg2_Slots is
// indexed by column then row, so Mg2_Preset reads it transposed.
const int Mg2_Start_Layout[MG2_ROWS][MG2_COLUMNS] = {
    {20, 10, 14, 13, 4, 2, 3, 5},
    {8, 6, 1, 11, 0, 19, 18, 15},
    {22, 16, 17, 23, 7, 21, 12, 9},
};

// There are eight tokens per group, matching the eight slots per group in Mg2_Target_Pattern.
const int Mg2_Token_Groups[MG2_TOKEN_COUNT] = {
    0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 2, 2,
};

const int Mg2_Target_Pattern[MG2_ROWS][MG2_COLUMNS] = {
    {2, 2, 2, 2, 1, 1, 0, 0},
    {2, 2, 1, 1, 1, 1, 0, 0},
    {2, 2, 1, 1, 0, 0, 0, 0},
};

namespace {

// Slot (c, r) is centred at (194 + 91c, 215 + 181r), so slot (7, 2) is at (831, 577).
const float SLOT_X = 194, SLOT_Y = 215, SLOT_STEP_X = 91, SLOT_STEP_Y = 181;
// Horizontal zone (c, r) spans x 220 + 91c to 258 + 91c, between slot centres 194 + 91c and 285 +
// 91c. Vertical zone (c, g) spans y 238 + 181g to 384 + 181g, between centres 215 + 181g and 396 +
// 181g.
const float HORIZONTAL_X = 220, HORIZONTAL_Y = 136, HORIZONTAL_W = 38, HORIZONTAL_H = 156;
const float VERTICAL_X = 168, VERTICAL_Y = 238, VERTICAL_W = 52, VERTICAL_H = 146;
const float PANEL_STEP = 1.0f;

void Set_Zone(Cls_Mg2_Zone& zone, float x, float y, float w, float h)
{
    zone.X = x;
    zone.Y = y;
    zone.W = w;
    zone.H = h;
    zone.Hit_Rect.Set(x, y, x + w, y + h);
}

void Set_Slide(Cls_Mg2_Token& token, float right, float left, float down, float up)
{
    token.Slide_Right = right;
    token.Slide_Left = left;
    token.Slide_Down = down;
    token.Slide_Up = up;
}

void Place_Token(Cls_Token_Swap& block, int token, int column, int row)
{
    block.Mg2_Slots[column][row].Token = token;
    block.Mg2_Tokens[token].Column = column;
    block.Mg2_Tokens[token].Row = row;
}

} // namespace

void Mg2_Preset(Cls_Token_Swap& block)
{
    block.Mg2_Won = block.Mg2_Skip = false;
    block.Mg2_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg2_Reward_X = 589;
    block.Mg2_Reward_Y = 436;
    block.Mg2_Upper_Panel_Y = 389;
    block.Mg2_Lower_Panel_Y = 535;
    block.Mg2_Panel_X = 603;
    block.Mg2_Token_Count = MG2_TOKEN_COUNT;
    for (int k = 0; k < MG2_TOKEN_COUNT; k++) {
        block.Mg2_Tokens[k].Group = Mg2_Token_Groups[k];
        Set_Slide(block.Mg2_Tokens[k], 0, 0, 0, 0);
    }
    for (int column = 0; column < MG2_COLUMNS; column++) {
        for (int row = 0; row < MG2_ROWS; row++) {
            Cls_Mg2_Slot& slot = block.Mg2_Slots[column][row];
            slot.X = SLOT_X + SLOT_STEP_X * column;
            slot.Y = SLOT_Y + SLOT_STEP_Y * row;
            Place_Token(block, Mg2_Start_Layout[row][column], column, row);
        }
    }
    for (int zone = 0; zone < MG2_ZONE_COUNT; zone++) {
        int column, row, other_column, other_row;
        Mg2_Zone_Slots(zone, column, row, other_column, other_row);
        if (zone < MG2_HORIZONTAL_ZONES)
            Set_Zone(block.Mg2_Zones[zone], HORIZONTAL_X + SLOT_STEP_X * column, HORIZONTAL_Y + SLOT_STEP_Y * row,
                     HORIZONTAL_W, HORIZONTAL_H);
        else
            Set_Zone(block.Mg2_Zones[zone], VERTICAL_X + SLOT_STEP_X * column, VERTICAL_Y + SLOT_STEP_Y * row,
                     VERTICAL_W, VERTICAL_H);
    }
}

void Mg2_Swap_Slots(Cls_Token_Swap& block, int column_a, int row_a, int column_b, int row_b)
{
    // Both tokens are read before placing; otherwise the second read would see the token the first
    // placement wrote.
    const int token_a = block.Mg2_Slots[column_a][row_a].Token;
    const int token_b = block.Mg2_Slots[column_b][row_b].Token;
    Place_Token(block, token_a, column_b, row_b);
    Place_Token(block, token_b, column_a, row_a);
}

int Mg2_Zone_At(const Cls_Token_Swap& block, float x, float y)
{
    for (int zone = 0; zone < MG2_ZONE_COUNT; zone++)
        if (block.Mg2_Zones[zone].Hit_Rect.TestPoint(x, y)) return zone;
    return -1;
}

// Horizontal zone 7 gives slots (2, 1) and (3, 1). Vertical zone 26 is vertical index 5, so column
// 2, gap 1, giving slots (2, 1) and (2, 2).
void Mg2_Zone_Slots(int zone, int& column_a, int& row_a, int& column_b, int& row_b)
{
    if (zone < MG2_HORIZONTAL_ZONES) {
        column_a = zone / MG2_ROWS;
        row_a = zone % MG2_ROWS;
        column_b = column_a + 1;
        row_b = row_a;
    } else {
        const int gaps = MG2_ROWS - 1;
        column_a = (zone - MG2_HORIZONTAL_ZONES) / gaps;
        row_a = (zone - MG2_HORIZONTAL_ZONES) % gaps;
        column_b = column_a;
        row_b = row_a + 1;
    }
}

bool Mg2_Click(Cls_Token_Swap& block, float x, float y)
{
    // Clicks are refused once the puzzle is skipped or won, so the final layout stays as it is.
    if (block.Mg2_Skip || block.Mg2_Won) return false;
    const int zone = Mg2_Zone_At(block, x, y);
    if (zone < 0) return false;
    int column_a, row_a, column_b, row_b;
    Mg2_Zone_Slots(zone, column_a, row_a, column_b, row_b);
    Cls_Mg2_Token& first = block.Mg2_Tokens[block.Mg2_Slots[column_a][row_a].Token];
    Cls_Mg2_Token& second = block.Mg2_Tokens[block.Mg2_Slots[column_b][row_b].Token];
    // The left or upper token gets the right or down timer and the other token gets the opposite
    // one. Set_Slide also clears the timers of any earlier move.
    if (zone < MG2_HORIZONTAL_ZONES) {
        Set_Slide(first, MG2_SLIDE_TIME, 0, 0, 0);
        Set_Slide(second, 0, MG2_SLIDE_TIME, 0, 0);
    } else {
        Set_Slide(first, 0, 0, MG2_SLIDE_TIME, 0);
        Set_Slide(second, 0, 0, 0, MG2_SLIDE_TIME);
    }
    Mg2_Swap_Slots(block, column_a, row_a, column_b, row_b);
    return true;
}

bool Mg2_Pattern_Reached(const Cls_Token_Swap& block)
{
    return Mg2_Wrong_Slots(block) == 0;
}

int Mg2_Wrong_Slots(const Cls_Token_Swap& block)
{
    int wrong = 0;
    for (int column = 0; column < MG2_COLUMNS; column++) {
        for (int row = 0; row < MG2_ROWS; row++) {
            const int token = block.Mg2_Slots[column][row].Token;
            if (block.Mg2_Tokens[token].Group != Mg2_Target_Pattern[row][column]) wrong++;
        }
    }
    return wrong;
}

bool Mg2_Win_Test(Cls_Token_Swap& block)
{
    // Latches once, and later calls return false, so actions tied to the win run in a single
    // update.
    if (block.Mg2_Won || !Mg2_Pattern_Reached(block)) return false;
    block.Mg2_Won = true;
    return true;
}

void Mg2_Skip(Cls_Token_Swap& block)
{
    // Mg2_Won is not set here; the next Mg2_Win_Test sees the matching layout and latches it. For
    // example, slot (0, 0) gets token 23, of group 2, as the pattern asks.
    block.Mg2_Skip = true;
    for (int column = 0; column < MG2_COLUMNS; column++)
        for (int row = 0; row < MG2_ROWS; row++)
            Place_Token(block, MG2_TOKEN_COUNT - 1 - column - MG2_COLUMNS * row, column, row);
}

bool Mg2_Panel_Step(Cls_Token_Swap& block)
{
    // From 389 to 535 the panel takes 146 updates; the final assignment also covers a gap that is
    // not a whole number of steps.
    if (block.Mg2_Lower_Panel_Y > block.Mg2_Upper_Panel_Y) {
        block.Mg2_Upper_Panel_Y += PANEL_STEP;
        return false;
    }
    block.Mg2_Upper_Panel_Y = block.Mg2_Lower_Panel_Y;
    return true;
}
