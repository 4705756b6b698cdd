/*
 * Tests the mosaic piece logic on a preset block, without a running game. Each Update helper call
 * runs Mg29_Update_Piece for every piece in index order with the same mouse state and collects one
 * event per piece. Because of that order, a click is seen first by lower-index pieces, which
 * decides which piece is taken or dropped within one pass. The tests cover the drop tolerance,
 * pieces that overlap, clicking while holding, the fly-back speed and landing point, setting every
 * piece, the skip, and the reward slide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "sub_scenes/mosaic.h"

namespace {

// The default frame: 0.01 s steps, with the other two fields given as shown.
const Motion_Frame FRAME = {0.01f, 100, false};

Cls_Mosaic Fresh_Block()
{
    Cls_Mosaic block;
    Mg29_Preset(block);
    return block;
}

// One update of every piece, in index order.
std::vector<E_Mg29_Event> Update(Cls_Mosaic& block, float x, float y, bool click, const Motion_Frame& frame = FRAME)
{
    std::vector<E_Mg29_Event> events;
    // Lower indices see the click first, so where pieces overlap the lower one is picked, and a
    // held piece can be swapped only for a higher one.
    for (int i = 0; i < MG29_PIECE_COUNT; i++) events.push_back(Mg29_Update_Piece(block, i, x, y, click, frame));
    return events;
}

int Count(const std::vector<E_Mg29_Event>& events, E_Mg29_Event event)
{
    return int(std::count(events.begin(), events.end(), event));
}

void Pick_Up(Cls_Mosaic& block, int i)
{
    const Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
    // A click on the piece's start point picks it up; the ASSERT only leaves this helper, not the
    // calling test.
    Update(block, piece.Start_X, piece.Start_Y, true);
    ASSERT_TRUE(piece.Dragged) << "piece " << i;
}

TEST(Mosaic, ADropSetsThePieceOnlyStrictlyWithin10PixelsOfItsPlaceOnBothAxes)
{
    struct Case
    {
        float dx, dy;
        bool sets;
    };
    // The bound is strict and the same for both signs: 9.9 px sets the piece, while 10 px on
    // either axis does not.
    const Case cases[] = {{9.9f, 9.9f, true}, {-9.9f, -9.9f, true}, {0, 0, true},     {10, 0, false},
                          {0, -10, false},    {-10, 9.9f, false},   {9.9f, 10, false}};
    for (const Case& c : cases) {
        Cls_Mosaic block = Fresh_Block();
        Pick_Up(block, 0);
        const Cls_Mg29_Piece& piece = block.Mg29_Pieces[0];
        const std::vector<E_Mg29_Event> events = Update(block, piece.Home_X + c.dx, piece.Home_Y + c.dy, true);
        EXPECT_EQ(events[0], c.sets ? MG29_SET : MG29_SENT_BACK) << c.dx << ", " << c.dy;
        EXPECT_EQ(piece.Set, c.sets);
        // A drop that does not set the piece sends it flying back, and in both cases the hand is
        // empty afterwards.
        EXPECT_EQ(piece.Flying, !c.sets);
        EXPECT_FALSE(block.Mg29_Holding);
        if (c.sets) {
            EXPECT_EQ(piece.X, piece.Home_X);
            EXPECT_EQ(piece.Y, piece.Home_Y);
        }
    }
}

TEST(Mosaic, InOverlappingSquaresTheLowerPieceIsTaken)
{
    const Cls_Mosaic start = Fresh_Block();
    std::set<std::pair<int, int>> overlaps;
    for (int i = 0; i < MG29_PIECE_COUNT; i++) {
        for (int j = i + 1; j < MG29_PIECE_COUNT; j++) {
            const hgeRect& a = start.Mg29_Pieces[i].Hit_Rect;
            const hgeRect& b = start.Mg29_Pieces[j].Hit_Rect;
            // A strict test, so rectangles that only share an edge do not count as overlapping.
            if (std::max(a.x1, b.x1) < std::min(a.x2, b.x2) && std::max(a.y1, b.y1) < std::min(a.y2, b.y2))
                overlaps.insert({i, j});
        }
    }
    const std::set<std::pair<int, int>> expected = {{2, 8}, {3, 5}, {5, 21}, {12, 17}};
    EXPECT_EQ(overlaps, expected);

    for (const auto& [lower, higher] : expected) {
        Cls_Mosaic block = Fresh_Block();
        const hgeRect& a = block.Mg29_Pieces[lower].Hit_Rect;
        const hgeRect& b = block.Mg29_Pieces[higher].Hit_Rect;
        // The larger of the two x1 and y1 values is a corner inside both rectangles.
        const std::vector<E_Mg29_Event> events = Update(block, std::max(a.x1, b.x1), std::max(a.y1, b.y1), true);
        EXPECT_EQ(Count(events, MG29_PICKED_UP), 1);
        EXPECT_TRUE(block.Mg29_Pieces[lower].Dragged) << lower << "/" << higher;
        EXPECT_TRUE(block.Mg29_Pieces[higher].Resting) << lower << "/" << higher;
    }
}

TEST(Mosaic, AClickOnAnotherPieceWhileHoldingDropsAndPicksOnlyAHigherOne)
{
    Cls_Mosaic block = Fresh_Block();
    Pick_Up(block, 2);
    std::vector<E_Mg29_Event> events = Update(block, 178, 263, true); // piece 21's start
    EXPECT_EQ(events[2], MG29_SENT_BACK);
    EXPECT_EQ(events[21], MG29_PICKED_UP);
    EXPECT_TRUE(block.Mg29_Holding);

    Cls_Mosaic other = Fresh_Block();
    Pick_Up(other, 21);
    events = Update(other, 259, 492, true); // piece 2's start
    // Piece 2 is updated before piece 21 lets go, so it is not picked up; only a higher-index
    // piece can take the hand in the same pass.
    EXPECT_EQ(events[2], MG29_NONE);
    EXPECT_EQ(events[21], MG29_SENT_BACK);
    EXPECT_TRUE(other.Mg29_Pieces[2].Resting);
    EXPECT_FALSE(other.Mg29_Holding);
}

TEST(Mosaic, APieceSentBackFliesAt900PixelsASecondAndLandsOnItsStartPoint)
{
    for (const float delta_time : {0.01f, 0.1f, 0.5f}) {
        Cls_Mosaic block = Fresh_Block();
        Pick_Up(block, 0);
        // Piece 0 starts at (639, 606), so this drop is 300 px away on both axes.
        Update(block, 339, 306, true); // 300 px off on both axes
        const Cls_Mg29_Piece& piece = block.Mg29_Pieces[0];
        ASSERT_TRUE(piece.Flying);
        const Motion_Frame frame = {delta_time, 100, false};
        int updates = 0, landings = 0;
        while (piece.Flying && updates < 100) {
            const float x = piece.X;
            const E_Mg29_Event event = Update(block, 0, 0, false, frame)[0];
            if (event == MG29_MOVED && delta_time == 0.01f) {
                // Each axis closes at 9 px per 0.01 s update.
                EXPECT_NEAR(piece.X - x, 9.0f, 0.001f);
            }
            landings += event == MG29_LANDED;
            updates++;
        }
        EXPECT_EQ(landings, 1) << "dt " << delta_time;
        EXPECT_TRUE(piece.Resting);
        // It lands exactly on its start point, and the start point itself does not change.
        EXPECT_EQ(piece.X, 639.0f);
        EXPECT_EQ(piece.Y, 606.0f);
        EXPECT_EQ(piece.Start_X, 639.0f);
        EXPECT_EQ(piece.Start_Y, 606.0f);
        if (delta_time == 0.01f) {
            // 300 / 9 = 33.3: after 33 moves of 9 px (297 px), the 34th update lands it.
            EXPECT_EQ(updates, 34);
        }
    }

    // Dropped on its own start point, it lands in the next update.
    Cls_Mosaic block = Fresh_Block();
    Pick_Up(block, 0);
    Update(block, 639, 606, true);
    // Dropped on its own start point, the piece lands in the very next update.
    EXPECT_EQ(Update(block, 0, 0, false)[0], MG29_LANDED);
}

TEST(Mosaic, ThirtyEightCorrectDropsSetEveryPiece)
{
    Cls_Mosaic block = Fresh_Block();
    for (int i = 0; i < MG29_PIECE_COUNT; i++) {
        EXPECT_FALSE(Mg29_All_Set(block));
        Pick_Up(block, i);
        const Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
        // (+5, -5) is within the 10 px tolerance on both axes.
        EXPECT_EQ(Update(block, piece.Home_X + 5, piece.Home_Y - 5, true)[i], MG29_SET);
    }
    EXPECT_TRUE(Mg29_All_Set(block));
}

TEST(Mosaic, TheSkipSendsEveryUnsetPieceToItsPlaceEvenOnLongFrames)
{
    for (const float delta_time : {0.01f, 0.1f}) {
        Cls_Mosaic block = Fresh_Block();
        Pick_Up(block, 0);
        Update(block, block.Mg29_Pieces[0].Home_X, block.Mg29_Pieces[0].Home_Y, true); // set
        Pick_Up(block, 1);
        Update(block, 800, 100, true); // flying back
        Pick_Up(block, 2);             // held
        // Before the skip, piece 0 is set, piece 1 is flying back, piece 2 is held and the rest
        // lie at their starts; every piece from 1 on must then head for its home.
        Mg29_Skip_Action(block);
        EXPECT_FALSE(block.Mg29_Holding);
        for (int i = 1; i < MG29_PIECE_COUNT; i++) {
            const Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
            EXPECT_TRUE(piece.Flying);
            EXPECT_EQ(piece.Target_X, piece.Home_X);
            EXPECT_EQ(piece.Target_Y, piece.Home_Y);
        }
        const Motion_Frame frame = {delta_time, 100, false};
        int landings = 0, updates = 0;
        while (!Mg29_All_Set(block) && updates < 1000) {
            // Clicks on piece 0's start point every update, yet no piece is picked up while they
            // fly.
            const std::vector<E_Mg29_Event> events = Update(block, 639, 606, true, frame);
            EXPECT_EQ(Count(events, MG29_PICKED_UP), 0);
            landings += Count(events, MG29_LANDED);
            updates++;
        }
        EXPECT_TRUE(Mg29_All_Set(block)) << "dt " << delta_time;
        // 37 landings, because piece 0 was already set and does not land again.
        EXPECT_EQ(landings, MG29_PIECE_COUNT - 1);
        for (const Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
            EXPECT_EQ(piece.X, piece.Home_X);
            EXPECT_EQ(piece.Y, piece.Home_Y);
        }
    }
}

TEST(Mosaic, TheRewardSlidesToX255InAboutOneSecond)
{
    float reward_x = Fresh_Block().Mg29_Reward_X;
    // Starts at 1 because the step that returns true also counts.
    int updates = 1;
    while (!Mg29_Reward_Slide_Step(reward_x, 0.01f)) updates++;
    EXPECT_EQ(reward_x, 255.0f);
    EXPECT_GE(updates, 101);
    EXPECT_LE(updates, 102);
}

} // namespace
