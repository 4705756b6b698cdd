/*
 * Tests a board of tiles where each button turns a whole row or column, one tile after another.
 * The fixture plays the renderer's part: it keeps a countdown per tile for a started flip, and the
 * Mg10_Flip_Playing callback reports a tile busy while its count is above zero. Update calls the
 * block in the sub-scene's order and then lowers every count. Press drives one button's line until
 * Mg10_Line_Running clears. Mg10_Preset must run before each scenario, because the block keeps its
 * state between presses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sub_scenes/flip_tiles.h"

namespace {

// Time step passed to Mg10_Line_Step on every update.
const float DT = 0.01f;
const int FLIP_UPDATES = 18; // seven steps of 1/40 s

struct Flip_Tiles_Test : ::testing::Test
{
    Cls_Flip_Tiles block;
    // Start sets a tile's count to FLIP_UPDATES, and Update lowers it by one at its end, flooring
    // at zero. A flip therefore reads as playing in its starting update and in the 17 updates
    // after it.
    int remaining[MG10_TILE_COUNT] = {}; // updates each tile's flip still plays
    int flip_sounds = 0;
    // Captures the fixture, so the block's busy checks read the live counts.
    Mg10_Flip_Playing playing = [this](int tile) { return remaining[tile] > 0; };

    void SetUp() override { Mg10_Preset(block); }

    // Each call counts one flip sound; starting a tile again resets its countdown instead of
    // adding to it.
    void Start(int tile)
    {
        remaining[tile] = FLIP_UPDATES;
        flip_sounds++;
    }

    // Bit t of the set stands for tile t; the shift is done in Mg10_Tile_Set so the mask keeps
    // that type's width.
    void Start_All(Mg10_Tile_Set tiles)
    {
        for (int t = 0; t < MG10_TILE_COUNT; t++)
            if (tiles & (Mg10_Tile_Set(1) << t)) Start(t);
    }

    // One update in the sub-scene's order, then the render advancing the flips.
    void Update(float x = 0, float y = 0, bool click = false)
    {
        // The skip step runs only while the block's skip flag is raised.
        if (block.Mg10_Skip) Mg10_Skip_Step(block, playing);
        Mg10_Complete_Test(block);
        if (click) {
            const int button = Mg10_Press(block, x, y);
            // A hit returns the button index and a miss returns a negative value. Only the line's
            // first tile starts from the click; Mg10_Line_Step starts the rest.
            if (button >= 0) Start(block.Mg10_Buttons[button].Tiles[0]);
        }
        const Cls_Mg10_Line_Step step = Mg10_Line_Step(block, DT, playing);
        // A negative Started_Tile means no tile began this update.
        if (step.Started_Tile >= 0) Start(step.Started_Tile);
        // Counts drop only after the block has queried them, so a flip started in this update is
        // still seen as playing in the next one.
        for (int& left : remaining) left = std::max(left - 1, 0);
    }

    void Press(int button)
    {
        // The click must start a line for exactly this button. The 1000-update cap ends a line
        // that never stops, so the test fails instead of hanging.
        Update(block.Mg10_Buttons[button].X, block.Mg10_Buttons[button].Y, true);
        ASSERT_TRUE(block.Mg10_Line_Running);
        ASSERT_EQ(block.Mg10_Active_Button, button);
        int updates = 0;
        while (block.Mg10_Line_Running && updates++ < 1000) Update();
    }

    std::vector<bool> Goals() const
    {
        std::vector<bool> goals;
        // One flag per tile, in Mg10_Tiles order, so results compare position by position.
        for (const Cls_Flip_Tile& tile : block.Mg10_Tiles) goals.push_back(tile.Goal);
        return goals;
    }
};

TEST_F(Flip_Tiles_Test, RowsZeroAndTwoAndColumnZeroCompleteTheBoardInAnyOrder)
{
    // The order starts sorted, so next_permutation walks through all six orders before returning
    // false.
    int order[] = {0, 2, 4};
    do {
        Mg10_Preset(block);
        for (int button : order) {
            EXPECT_FALSE(block.Mg10_Board_Complete);
            Press(button);
        }
        // Mg10_Complete_Test runs at the start of Update, so completion shows only in the update
        // after the last line ends.
        Update();
        EXPECT_TRUE(block.Mg10_Board_Complete) << order[0] << order[1] << order[2];
    } while (std::next_permutation(std::begin(order), std::end(order)));
}

TEST_F(Flip_Tiles_Test, EachButtonTurnsItsLineTileByTileAndTwicePressedRestoresIt)
{
    const int lines[MG10_BUTTON_COUNT][MG10_SIDE] = {
        {0, 1, 2, 3},  {4, 5, 6, 7},  {8, 9, 10, 11}, {12, 13, 14, 15},
        {0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15},
    };
    for (int button = 0; button < MG10_BUTTON_COUNT; button++) {
        Mg10_Preset(block);
        flip_sounds = 0;
        const std::vector<bool> before = Goals();
        Press(button);
        // Each line makes exactly one flip sound per tile.
        EXPECT_EQ(flip_sounds, MG10_SIDE);
        std::vector<bool> expected = before;
        for (int k = 0; k < MG10_SIDE; k++) {
            EXPECT_EQ(block.Mg10_Buttons[button].Tiles[k], lines[button][k]);
            expected[lines[button][k]] = !expected[lines[button][k]];
        }
        EXPECT_EQ(Goals(), expected) << button;
        Press(button);
        EXPECT_EQ(Goals(), before) << button;
    }
}

TEST_F(Flip_Tiles_Test, PressesAreIgnoredWhileALineTurns)
{
    Update(block.Mg10_Buttons[1].X, block.Mg10_Buttons[1].Y, true);
    ASSERT_TRUE(block.Mg10_Line_Running);
    for (int n = 0; n < 30; n++) {
        Update(block.Mg10_Buttons[6].X, block.Mg10_Buttons[6].Y, true);
        EXPECT_EQ(block.Mg10_Active_Button, 1);
    }
    EXPECT_GT(block.Mg10_Buttons[1].Line_Position, 0);
    EXPECT_EQ(block.Mg10_Buttons[6].Line_Position, 0);
}

TEST_F(Flip_Tiles_Test, TheLineSparkleRunsAlongItsLine)
{
    Update(block.Mg10_Buttons[2].X, block.Mg10_Buttons[2].Y, true); // row 2
    float x, y;
    Mg10_Sparkle_Point(block, x, y);
    EXPECT_FLOAT_EQ(x, 355);
    EXPECT_EQ(y, 353.0f);
    Mg10_Preset(block);
    Update(block.Mg10_Buttons[7].X, block.Mg10_Buttons[7].Y, true); // column 3
    Mg10_Sparkle_Point(block, x, y);
    EXPECT_EQ(x, 630.0f);
    EXPECT_FLOAT_EQ(y, 155);
}

TEST_F(Flip_Tiles_Test, ASkipMidLineEndsWithEveryTileInItsGoalState)
{
    Update(block.Mg10_Buttons[4].X, block.Mg10_Buttons[4].Y, true); // tile 0 turns away from its goal
    for (int n = 0; n < 5; n++) Update();
    ASSERT_TRUE(block.Mg10_Tiles[0].Flipping);
    ASSERT_TRUE(block.Mg10_Tiles[0].Goal);
    flip_sounds = 0;
    // Mg10_Skip returns the tiles whose flips it starts; the fixture starts them as the renderer
    // would.
    const Mg10_Tile_Set started = Mg10_Skip(block);
    Start_All(started);
    // Every other tile not in its goal state starts its flip, each with its sound.
    Mg10_Tile_Set expected = 0;
    for (int t = 0; t < MG10_TILE_COUNT; t++)
        if (!Mg10_Start_Goal[t / MG10_SIDE][t % MG10_SIDE]) expected |= Mg10_Tile_Set(1) << t;
    EXPECT_EQ(started, expected);
    EXPECT_EQ(flip_sounds, 8);
    EXPECT_TRUE(block.Mg10_Tiles[0].Goal);
    EXPECT_FALSE(block.Mg10_Tiles[0].Flipping);
    EXPECT_TRUE(block.Mg10_Line_Running);
    int updates = 0;
    while (!block.Mg10_Board_Complete && updates++ < 100) Update();
    EXPECT_TRUE(block.Mg10_Board_Complete);
    EXPECT_TRUE(block.Mg10_Line_Running); // the pressed button stays drawn
    for (const Cls_Flip_Tile& tile : block.Mg10_Tiles) EXPECT_FALSE(tile.Flipping);
    // After completion a press on any button returns -1.
    EXPECT_EQ(Mg10_Press(block, block.Mg10_Buttons[3].X, block.Mg10_Buttons[3].Y), -1);
}

} // namespace
