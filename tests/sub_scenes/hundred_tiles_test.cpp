/*
 * Tests a board of tiles where each click turns one tile a quarter turn down until it stands
 * upright, after which the picture completes and fades out. Mg57_Click hit-tests a point and
 * starts one tile turning. Mg57_Turn_Step then advances that turn each frame and returns true when
 * it ends; while a turn runs, any further click returns -1. The skip flag is consumed by
 * Mg57_Skip_Step, and Mg57_Complete_Test detects completion on a later call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sub_scenes/hundred_tiles.h"

namespace {

const float DT = 0.01f;

struct Hundred_Tiles_Test : ::testing::Test
{
    Cls_Hundred_Tiles block;

    void SetUp() override { Mg57_Preset(block); }

    // Clicks tile t and runs its turn to the end; returns the frames the turn took.
    int Turn(int t)
    {
        const Cls_Rotating_Tile& tile = block.Mg57_Tiles[t];
        EXPECT_EQ(Mg57_Click(block, float(tile.Centre_X), float(tile.Centre_Y)), t);
        int frames = 0;
        // Steps at 0.01 s, capped at 1000 frames, and checks on each frame that a second click on
        // the same tile is refused.
        while (!Mg57_Turn_Step(block, DT) && frames < 1000) {
            frames++;
            EXPECT_EQ(Mg57_Click(block, float(tile.Centre_X), float(tile.Centre_Y)), -1) << "one turn at a time";
        }
        // The loop does not count the step that returned true, so one is added for it.
        return frames + 1;
    }
};

TEST_F(Hundred_Tiles_Test, TheStartNeedsOneHundredAndThirtyFiveClicks)
{
    std::map<float, int> counts;
    int clicks = 0;
    for (float angle : n_tiles_start_angle_init) {
        counts[angle]++;
        // A tile at 90 needs no click, 180 needs one, 270 two and 0 three. The counts therefore
        // give 24·1 + 21·2 + 23·3 = 135.
        clicks += Mg57_Clicks_To_Upright(angle);
    }
    EXPECT_EQ(counts[90], 32);
    EXPECT_EQ(counts[180], 24);
    EXPECT_EQ(counts[270], 21);
    EXPECT_EQ(counts[0], 23);
    EXPECT_EQ(clicks, 135);

    int made = 0;
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        for (int n = Mg57_Clicks_To_Upright(block.Mg57_Tiles[t].Angle); n > 0; n--, made++) {
            EXPECT_FALSE(Mg57_Complete_Test(block));
            Turn(t);
        }
        EXPECT_EQ(block.Mg57_Tiles[t].Angle, MG57_UPRIGHT) << "tile " << t;
    }
    EXPECT_EQ(made, 135);
    EXPECT_TRUE(Mg57_Complete_Test(block));
    EXPECT_TRUE(block.Mg57_Tiles_Complete);
}

TEST_F(Hundred_Tiles_Test, AQuarterTurnLowersTheAngleAndWrapsBelowZero)
{
    // Each case is a start angle and its result: every turn lowers the angle by 90, and 0 wraps to
    // 270.
    const float cases[][2] = {{0, 270}, {270, 180}, {180, 90}, {90, 0}};
    for (const auto& c : cases) {
        block.Mg57_Tiles[11].Angle = c[0];
        const int frames = Turn(11);
        EXPECT_EQ(block.Mg57_Tiles[11].Angle, c[1]) << "from " << c[0];
        EXPECT_EQ(frames, 61) << "the angle lands on the target after 60 frames and falls below it in the next";
        EXPECT_EQ(block.Mg57_Turning_Tile, -1);
        // When a turn ends, the turning tile is cleared and the scale returns to exactly 1.
        EXPECT_EQ(block.Mg57_Turning_Scale_X, 1.0f);
    }
}

TEST_F(Hundred_Tiles_Test, TheTurningTileSwellsToOneAndAHalfHalfway)
{
    const Cls_Rotating_Tile& tile = block.Mg57_Tiles[0];
    ASSERT_EQ(Mg57_Click(block, float(tile.Centre_X), float(tile.Centre_Y)), 0);
    float largest = 0;
    while (!Mg57_Turn_Step(block, DT)) {
        largest = std::max(largest, block.Mg57_Turning_Scale_X);
        EXPECT_EQ(block.Mg57_Turning_Scale_X, block.Mg57_Turning_Scale_Y);
        EXPECT_GE(block.Mg57_Turning_Scale_X, 1.0f);
    }
    EXPECT_NEAR(largest, 1.5f, 0.04f);
}

TEST_F(Hundred_Tiles_Test, ClickSquaresAreApartAndMissesDoNothing)
{
    // The hit points (317, 197) and (694, 574) fall on tiles 0 and 99.
    EXPECT_EQ(Mg57_Tile_At(block, 317, 197), 0);
    EXPECT_EQ(Mg57_Tile_At(block, 716 - 22, 596 - 22), 99);
    EXPECT_EQ(Mg57_Tile_At(block, 338, 197), -1) << "the 2 px gap between tiles";
    EXPECT_EQ(Mg57_Click(block, 100, 100), -1);
    EXPECT_FALSE(block.Mg57_Turning);
}

TEST_F(Hundred_Tiles_Test, TheSkipStopsATurnAndCompletesTheNextFrame)
{
    const Cls_Rotating_Tile& tile = block.Mg57_Tiles[3];
    ASSERT_EQ(Mg57_Click(block, float(tile.Centre_X), float(tile.Centre_Y)), 3);
    Mg57_Turn_Step(block, DT);
    // Without the flag the skip step does nothing and returns false. With it, the step returns
    // true, clears the flag and stops the turn, but leaves completion for Mg57_Complete_Test.
    EXPECT_FALSE(Mg57_Skip_Step(block));
    block.Mg57_Skip = true;
    EXPECT_TRUE(Mg57_Skip_Step(block));
    EXPECT_FALSE(block.Mg57_Skip);
    EXPECT_FALSE(block.Mg57_Turning);
    EXPECT_EQ(block.Mg57_Turning_Tile, -1);
    EXPECT_FALSE(block.Mg57_Tiles_Complete);
    EXPECT_TRUE(Mg57_Complete_Test(block)); // the next frame
}

TEST_F(Hundred_Tiles_Test, TheFadeOutTakesThirtySixFrames)
{
    uint32_t colour = 0xFF000000;
    // Starting from opaque black, the count begins at 1 so the final call that returns true is
    // included; the fade ends at fully clear 0.
    int frames = 1;
    while (!Mg57_Fade_Step(colour)) frames++;
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(colour, 0u);
}

} // namespace
