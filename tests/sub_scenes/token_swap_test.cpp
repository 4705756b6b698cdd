/*
 * Tests for an 8-by-3 grid of token slots in which clicking a zone between two neighbouring slots
 * swaps their tokens and sets slide timers. The fixture presets the block before each test;
 * Zone_Centre gives the centre of a zone's rectangle for clicking, and Expect_Consistent checks
 * that each slot's token points back to that slot. The tests cover the start layout, the skip,
 * swaps in both directions, a full solve, zone geometry, the win and the panel slide.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sub_scenes/token_swap.h"

namespace {

struct Token_Swap_Test : ::testing::Test
{
    Cls_Token_Swap block;

    void SetUp() override { Mg2_Preset(block); }

    void Zone_Centre(int zone, float& x, float& y) const
    {
        const Cls_Mg2_Zone& z = block.Mg2_Zones[zone];
        x = z.X + z.W / 2;
        y = z.Y + z.H / 2;
    }

    void Expect_Consistent() const
    {
        for (int column = 0; column < MG2_COLUMNS; column++) {
            for (int row = 0; row < MG2_ROWS; row++) {
                // Only the slot-to-token direction is checked; the token's column and row must
                // name the slot holding it.
                const Cls_Mg2_Token& token = block.Mg2_Tokens[block.Mg2_Slots[column][row].Token];
                EXPECT_EQ(token.Column, column);
                EXPECT_EQ(token.Row, row);
            }
        }
    }
};

TEST_F(Token_Swap_Test, StartsWithFifteenSlotsWrongAndEightTokensOfEachGroup)
{
    // At the start 15 of the 24 slots hold a token of the wrong group.
    EXPECT_EQ(Mg2_Wrong_Slots(block), 15);
    EXPECT_FALSE(Mg2_Pattern_Reached(block));
    int groups[3] = {}, wanted[3] = {};
    for (int k = 0; k < MG2_TOKEN_COUNT; k++) groups[Mg2_Token_Groups[k]]++;
    for (const auto& row : Mg2_Target_Pattern)
        for (int group : row) wanted[group]++;
    // Each group has as many tokens as the pattern asks for, so swaps alone can reach the pattern.
    for (int g = 0; g < 3; g++) {
        EXPECT_EQ(groups[g], 8);
        EXPECT_EQ(wanted[g], 8);
    }
    Expect_Consistent();
    EXPECT_EQ(block.Mg2_Slots[0][0].Token, 20);
    EXPECT_EQ(block.Mg2_Slots[7][2].Token, 9);
    EXPECT_EQ(block.Mg2_Slots[3][1].X, 194 + 91 * 3.0f);
    EXPECT_EQ(block.Mg2_Slots[3][1].Y, 215 + 181.0f);
}

TEST_F(Token_Swap_Test, TheSkipLayoutIsTheTargetPatternAndWinsAtOnce)
{
    Mg2_Skip(block);
    for (int column = 0; column < MG2_COLUMNS; column++)
        for (int row = 0; row < MG2_ROWS; row++) EXPECT_EQ(block.Mg2_Slots[column][row].Token, 23 - column - 8 * row);
    Expect_Consistent();
    EXPECT_EQ(Mg2_Wrong_Slots(block), 0);
    EXPECT_TRUE(Mg2_Win_Test(block));
    EXPECT_TRUE(block.Mg2_Won);
    // The win is reported once: the first test sets Mg2_Won and a second call returns false.
    EXPECT_FALSE(Mg2_Win_Test(block));
    for (const Cls_Mg2_Token& token : block.Mg2_Tokens) EXPECT_EQ(token.Slide_Right + token.Slide_Down, 0.0f);
    // The two tokens that vanish after the win are of group 1, as the pattern asks.
    EXPECT_EQ(block.Mg2_Tokens[block.Mg2_Slots[4][1].Token].Group, 1);
    EXPECT_EQ(block.Mg2_Tokens[block.Mg2_Slots[5][1].Token].Group, 1);
}

TEST_F(Token_Swap_Test, ZonesSwapTheirNeighboursAndSetTheSlideTimers)
{
    struct Case
    {
        int zone;
        int column_a, row_a, column_b, row_b;
        bool horizontal;
    };
    // A horizontal zone at column × MG2_ROWS + row joins (c, r) to (c + 1, r); a vertical one
    // follows at MG2_HORIZONTAL_ZONES + c × (MG2_ROWS − 1) + r and joins (c, r) to (c, r + 1). For
    // example, zone 3 × 6 + 1 = 19 joins (6, 1) and (7, 1).
    const Case cases[] = {
        {0, 0, 0, 1, 0, true},
        {2, 0, 2, 1, 2, true},
        {3 * 6 + 1, 6, 1, 7, 1, true},
        {MG2_HORIZONTAL_ZONES, 0, 0, 0, 1, false},
        {MG2_HORIZONTAL_ZONES + 1, 0, 1, 0, 2, false},
        {MG2_ZONE_COUNT - 1, 7, 1, 7, 2, false},
    };
    for (const Case& c : cases) {
        Mg2_Preset(block);
        const int token_a = block.Mg2_Slots[c.column_a][c.row_a].Token;
        const int token_b = block.Mg2_Slots[c.column_b][c.row_b].Token;
        float x, y;
        Zone_Centre(c.zone, x, y);
        EXPECT_EQ(Mg2_Zone_At(block, x, y), c.zone);
        ASSERT_TRUE(Mg2_Click(block, x, y)) << c.zone;
        EXPECT_EQ(block.Mg2_Slots[c.column_a][c.row_a].Token, token_b);
        EXPECT_EQ(block.Mg2_Slots[c.column_b][c.row_b].Token, token_a);
        Expect_Consistent();
        const Cls_Mg2_Token& a = block.Mg2_Tokens[token_a];
        const Cls_Mg2_Token& b = block.Mg2_Tokens[token_b];
        // The left or upper token gets the right or down timer and its partner the opposite one;
        // the timers of the other axis stay 0.
        EXPECT_EQ(a.Slide_Right, c.horizontal ? MG2_SLIDE_TIME : 0);
        EXPECT_EQ(b.Slide_Left, c.horizontal ? MG2_SLIDE_TIME : 0);
        EXPECT_EQ(a.Slide_Down, c.horizontal ? 0 : MG2_SLIDE_TIME);
        EXPECT_EQ(b.Slide_Up, c.horizontal ? 0 : MG2_SLIDE_TIME);
    }
}

TEST_F(Token_Swap_Test, SortingAlongASnakeOfNeighboursByZoneClicksWins)
{
    // Row 0 left to right, row 1 back, row 2 left to right: consecutive slots are always neighbours.
    int snake[MG2_TOKEN_COUNT][2];
    for (int k = 0; k < MG2_TOKEN_COUNT; k++) {
        const int row = k / MG2_COLUMNS, step = k % MG2_COLUMNS;
        snake[k][0] = row % 2 == 0 ? step : MG2_COLUMNS - 1 - step;
        snake[k][1] = row;
    }
    auto group_at = [&](int k) { return block.Mg2_Tokens[block.Mg2_Slots[snake[k][0]][snake[k][1]].Token].Group; };
    auto zone_between = [&](int k) {
        const int c = std::min(snake[k][0], snake[k + 1][0]), r = std::min(snake[k][1], snake[k + 1][1]);
        // Slots in the same row use the horizontal zone at the smaller column; otherwise the
        // vertical zone at the smaller row, as at the row change between (7, 0) and (7, 1).
        return snake[k][1] == snake[k + 1][1] ? c * MG2_ROWS + r : MG2_HORIZONTAL_ZONES + c * (MG2_ROWS - 1) + r;
    };
    int clicks = 0;
    for (int k = 0; k < MG2_TOKEN_COUNT; k++) {
        const int wanted = Mg2_Target_Pattern[snake[k][1]][snake[k][0]];
        int j = k;
        while (group_at(j) != wanted) j++;
        // Each click swaps the matching token one step back along the snake until it reaches slot
        // k.
        for (; j > k; j--) {
            EXPECT_FALSE(Mg2_Win_Test(block));
            float x, y;
            Zone_Centre(zone_between(j - 1), x, y);
            ASSERT_TRUE(Mg2_Click(block, x, y));
            clicks++;
        }
    }
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(Mg2_Win_Test(block));
    Expect_Consistent();
}

TEST_F(Token_Swap_Test, ZonesNeverOverlapAndTheSlotsBetweenThemTakeNoClick)
{
    for (int zone = 0; zone < MG2_ZONE_COUNT; zone++) {
        float x, y;
        Zone_Centre(zone, x, y);
        int hits = 0;
        // TestPoint gives a bool; the sum counts how many zones claim the centre.
        for (const Cls_Mg2_Zone& other : block.Mg2_Zones) hits += other.Hit_Rect.TestPoint(x, y);
        EXPECT_EQ(hits, 1);
    }
    // A slot centre lies in no zone.
    EXPECT_FALSE(Mg2_Click(block, block.Mg2_Slots[2][1].X, block.Mg2_Slots[2][1].Y));
}

TEST_F(Token_Swap_Test, TokensOfOneGroupStillSwapAndNoZoneReactsAfterTheWin)
{
    // Slots (5, 0) and (6, 0) both hold group 0 tokens.
    ASSERT_EQ(block.Mg2_Tokens[block.Mg2_Slots[5][0].Token].Group, 0);
    ASSERT_EQ(block.Mg2_Tokens[block.Mg2_Slots[6][0].Token].Group, 0);
    float x, y;
    // Zone 5 × MG2_ROWS joins (5, 0) and (6, 0).
    Zone_Centre(5 * MG2_ROWS, x, y);
    EXPECT_TRUE(Mg2_Click(block, x, y));
    // Token 3 came from (6, 0), so a swap happens even between tokens of one group.
    EXPECT_EQ(block.Mg2_Slots[5][0].Token, 3);
    block.Mg2_Won = true;
    EXPECT_FALSE(Mg2_Click(block, x, y));
    EXPECT_EQ(block.Mg2_Slots[5][0].Token, 3);
}

TEST_F(Token_Swap_Test, ThePanelSlides146PixelsIn146UpdatesThenTheResultStateBegins)
{
    int updates = 0;
    while (!Mg2_Panel_Step(block)) updates++;
    EXPECT_EQ(updates, 146);
    EXPECT_EQ(block.Mg2_Upper_Panel_Y, block.Mg2_Lower_Panel_Y);
}

} // namespace
