/*
 * Unit tests for the step functions of close-ups 35, 37 and 38, called directly on one fixture
 * block with no running game. Each test presets all three parts, then drives one step with fixed
 * delta times and counts updates. 35's step fades a cover colour and reports its one sound. 37's
 * step rubs a colour array using the mouse position. 38's step takes a click and a Motion_Frame
 * and reports which piece launched, moved or landed.
 */
#include <gtest/gtest.h>

#include "sub_scenes/close_ups_35_37_38.h"

namespace {

const float DT = 0.01f;
// FRAME and LONG_FRAME differ only in delta time, so a flying piece moves ten times as far per
// update in LONG_FRAME: 6 px against 60 px.
const Motion_Frame FRAME = {DT, 100, false};
const Motion_Frame LONG_FRAME = {0.1f, 100, false};
const uint32_t OPAQUE = 0xFF000000;

struct Close_Ups_Test : ::testing::Test
{
    Cls_Close_Ups_35_37_38 block;
    // 37's step writes the layer colours here; index 2 is the top layer and is rubbed first.
    uint32_t layers[CU37_LAYER_COUNT] = {OPAQUE, OPAQUE, OPAQUE};

    // Every test starts from all three presets, so tests on one close-up cannot depend on
    // another's order.
    void SetUp() override
    {
        Cu35_Preset(block);
        Cu37_Preset(block);
        Cu38_Preset(block);
    }

    // Runs 38's step without clicks until the piece in flight lands; returns the updates.
    int Fly_38(const Motion_Frame& frame = FRAME)
    {
        int updates = 0;
        // The 1000 cap ends the loop if a piece never lands; the count includes the landing
        // update.
        for (bool landed = false; !landed && updates < 1000; updates++)
            landed = Cu38_Script_Step(block, 0, 0, false, frame).Landed;
        return updates;
    }
};

TEST_F(Close_Ups_Test, RewardBoxesContainNothingBeforeTheRewardStep)
{
    EXPECT_FALSE(block.Cu35_Reward_Box.TestPoint(0, 0));
    EXPECT_FALSE(block.Cu37_Reward_Box.TestPoint(0, 0));
    EXPECT_FALSE(block.Cu38_Reward_Box.TestPoint(0, 0));
}

TEST_F(Close_Ups_Test, CoverSoundsFirstThenFadesAfterASecond)
{
    uint32_t cover = OPAQUE;
    int sounds = 0, update = 0, first_fade = 0;
    while (!block.Cu35_Finished && update < 1000) {
        update++;
        if (Cu35_Script_Step(block, DT, cover)) {
            sounds++;
            EXPECT_EQ(update, 1);
        }
        if (!first_fade && cover != OPAQUE) first_fade = update;
        // The fade starts in update 101 and reaches zero in update 163, so this checks the last
        // visible value, one update before the end.
        if (update == 162) {
            EXPECT_EQ(cover, 0x07000000u);
        }
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(first_fade, 101);
    EXPECT_EQ(update, 163);
    EXPECT_EQ(cover, 0u);
}

TEST_F(Close_Ups_Test, RubbingClearsTheLayersTopFirst)
{
    int sounds = 0, update = 0;
    while (!block.Cu37_Finished && update < 2000) {
        update++;
        // (310, 449) lies inside the spot, just above its bottom edge, so every update rubs.
        sounds += Cu37_Script_Step(block, 310, 449, layers);
        if (update == 251) {
            EXPECT_EQ(block.Cu37_Layer, 1);
            EXPECT_EQ(layers[2], 0u);
            EXPECT_EQ(layers[1], OPAQUE);
        }
    }
    // The layers are gone after 753 updates, and Finished is set in the next update, which makes
    // 754.
    EXPECT_EQ(update, 754);
    EXPECT_EQ(sounds, 12);
    EXPECT_EQ(block.Cu37_Layer, -1);
    for (uint32_t colour : layers) EXPECT_EQ(colour, 0u);
}

TEST_F(Close_Ups_Test, RubbingHappensOnlyInTheSpot)
{
    struct Case
    {
        float x, y;
        bool rubs;
    };
    // These cases put the spot at x 310 to 540 and y 150 to 450. The left and top edges count as
    // inside, and the right and bottom edges as outside.
    const Case cases[] = {{310, 150, true},  {539.9f, 449.9f, true}, {540, 300, false},
                          {400, 450, false}, {309, 300, false},      {400, 149, false}};
    for (const Case& c : cases) {
        const uint32_t before = layers[2];
        Cu37_Script_Step(block, c.x, c.y, layers);
        EXPECT_EQ(layers[2] != before, c.rubs) << c.x << "," << c.y;
    }
    // Leaving the spot keeps the partial fade.
    const uint32_t partial = layers[2];
    for (int i = 0; i < 10; i++) Cu37_Script_Step(block, 700, 300, layers);
    EXPECT_EQ(layers[2], partial);
    EXPECT_LT(partial, OPAQUE);
    EXPECT_FALSE(block.Cu37_Finished);
}

TEST_F(Close_Ups_Test, ClicksLaunchThePiecesInOrderFromAnywhere)
{
    // The clicks include the screen corners, to show that a launch needs no particular place.
    const float click_x[] = {10, 1000, 512, 700, 313, 0, 1023, 400};
    const float click_y[] = {10, 760, 384, 100, 313, 767, 0, 600};
    for (int p = 0; p < CU38_PIECE_COUNT; p++) {
        EXPECT_EQ(Cu38_Piece_At_Cursor(block), p);
        const Cls_Cu38_Step launch = Cu38_Script_Step(block, click_x[p], click_y[p], true, FRAME);
        EXPECT_EQ(launch.Piece, p);
        EXPECT_TRUE(launch.Launched);
        EXPECT_TRUE(launch.Moved || launch.Landed) << "it moves in the update of its click";
        EXPECT_EQ(block.Cu38_Pieces[p].Start_X, click_x[p]);
        EXPECT_EQ(Cu38_Piece_At_Cursor(block), -1);
        // A piece that lands in its own click's update has no flight to click into.
        if (!launch.Landed) {
            // Clicks during the flight do nothing.
            const Cls_Cu38_Step click = Cu38_Script_Step(block, 500, 500, true, FRAME);
            EXPECT_FALSE(click.Launched);
            if (!click.Landed) Fly_38();
        }
        EXPECT_TRUE(block.Cu38_Pieces[p].Placed);
        EXPECT_EQ(block.Cu38_Pieces[p].Pos_X, Cu38_Piece_Params[p].Target_X);
        EXPECT_EQ(block.Cu38_Pieces[p].Pos_Y, Cu38_Piece_Params[p].Target_Y);
        EXPECT_EQ(block.Cu38_Next_Piece, p + 1);
        EXPECT_FALSE(block.Cu38_Finished);
    }
    EXPECT_EQ(Cu38_Piece_At_Cursor(block), -1);
    // Finished is set only in the update after the eighth landing, and a click then launches
    // nothing.
    const Cls_Cu38_Step after = Cu38_Script_Step(block, 500, 500, true, FRAME);
    EXPECT_TRUE(block.Cu38_Finished);
    EXPECT_FALSE(after.Launched);
}

TEST_F(Close_Ups_Test, ALaunchedPieceFliesAt600PxPerSecondAndLandsAfterALongFrame)
{
    Cu38_Script_Step(block, 313 + 300, 313, true, FRAME);
    EXPECT_FLOAT_EQ(block.Cu38_Pieces[0].Pos_X, 607);
    // 6 px per update: 294 off, within 15 px after 47 more steps, found there in the next.
    EXPECT_EQ(Fly_38(), 48);

    Cu38_Script_Step(block, 396 - 280, 313, true, LONG_FRAME); // 60 px per frame
    EXPECT_FLOAT_EQ(block.Cu38_Pieces[1].Pos_X, 176);
    // 160, 100, 40 px off, then 20 px past, outside the 15 px window: the flight still ends.
    EXPECT_EQ(Fly_38(LONG_FRAME), 5);
    // Although the last step carried the piece 20 px past its place, it ends exactly on its target
    // x.
    EXPECT_EQ(block.Cu38_Pieces[1].Pos_X, 396);
}

} // namespace
