/*
 * Unit tests for puzzle 46's stack. Pieces 2k and 2k+1 form a pair, and pairs must come off in the
 * order of Mg46_Pair_Order. The hit test returns the highest piece under a point, skips removed
 * and blinking pieces, and keeps a 15 px margin inside an edge. A wrong pair blinks for about 0.2
 * s. Point_On scans a piece's hit rectangle in 5 px steps for a point where Mg46_Piece_At returns
 * that piece, and Click_On sends Mg46_Click there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sub_scenes/stacked_pairs.h"

namespace {

std::unique_ptr<Cls_Stacked_Pairs> Fresh_Block()
{
    auto block = std::make_unique<Cls_Stacked_Pairs>();
    Mg46_Preset(*block);
    return block;
}

// A point where a click lands on the piece (none found: (-1, -1)).
hgeVector Point_On(const Cls_Stacked_Pairs& block, int piece)
{
    const hgeRect& rect = block.Mg46_Pieces[piece].Hit_Rect;
    for (float y = rect.y1; y < rect.y2; y += 5)
        for (float x = rect.x1; x < rect.x2; x += 5)
            if (Mg46_Piece_At(block, x, y) == piece) return hgeVector(x, y);
    // (-1, -1) means no such point; Click_On flags it through the x >= 0 check.
    return hgeVector(-1, -1);
}

Mg46_Click_Result Click_On(Cls_Stacked_Pairs& block, int piece)
{
    const hgeVector point = Point_On(block, piece);
    EXPECT_GE(point.x, 0) << "piece " << piece << " shows nowhere";
    // The click is still sent when no point was found.
    return Mg46_Click(block, point.x, point.y);
}

TEST(StackedPairs, ThePairsComeOffFromTheTopOfTheStackInEitherOrder)
{
    auto block = Fresh_Block();
    for (int turn = 0; turn < MG46_PAIR_COUNT; ++turn) {
        const int even = 2 * Mg46_Pair_Order[turn];
        // Odd turns click the odd piece first, so both orders within a pair are covered.
        const int first = turn % 2 ? even + 1 : even, second = turn % 2 ? even : even + 1;
        EXPECT_EQ(Click_On(*block, first).kind, MG46_SELECTED) << turn;
        const Mg46_Click_Result taken = Click_On(*block, second);
        EXPECT_EQ(taken.kind, MG46_PAIR_TAKEN) << turn;
        EXPECT_EQ(taken.first, first);
        EXPECT_EQ(taken.second, second);
        EXPECT_FALSE(block->Mg46_Selected);
    }
    // The counter holds the number of pairs taken, and each turn takes one.
    EXPECT_EQ(block->Mg46_Pair_Counter, MG46_PAIR_COUNT);
    EXPECT_TRUE(Mg46_All_Removed(*block));
}

TEST(StackedPairs, AWrongPairBlinksForAFifthOfASecondAndTheTurnStays)
{
    struct Case
    {
        int first, second;
    };
    // Pieces 0 and 1 form a pair by index, so refusing them at turn 0 shows that a pair out of
    // turn counts as wrong.
    for (const Case& c : {Case{0, 1}, Case{17, 18}, Case{19, 16}}) {
        auto block = Fresh_Block();
        ASSERT_EQ(Click_On(*block, c.first).kind, MG46_SELECTED);
        EXPECT_EQ(Click_On(*block, c.second).kind, MG46_WRONG_PAIR) << c.first << " " << c.second;
        EXPECT_EQ(block->Mg46_Pair_Counter, 0);
        EXPECT_FALSE(block->Mg46_Selected);
        for (int piece : {c.first, c.second}) {
            Cls_Mg46_Piece& blinking = block->Mg46_Pieces[piece];
            EXPECT_TRUE(blinking.Blinking);
            // A blinking piece is not hit even at its own position.
            EXPECT_EQ(Mg46_Piece_At(*block, blinking.X, blinking.Y) == piece, false)
                << "a blinking piece takes no click";
            // Still blinking after 0.15 s, and done by 0.25 s.
            for (int frame = 0; frame < 15; ++frame) Mg46_Run_Blink(blinking, 0.01f);
            EXPECT_TRUE(blinking.Blinking);
            for (int frame = 0; frame < 10; ++frame) Mg46_Run_Blink(blinking, 0.01f);
            EXPECT_FALSE(blinking.Blinking);
        }
    }
}

TEST(StackedPairs, AClickGoesToTheHighestPieceItLandsOnAndNotWithin15PxOfAnEdge)
{
    struct Case
    {
        float x, y;
        int removed, blinking; // -1: none
        int piece;
    };
    const Case cases[] = {
        {556, 350, -1, -1, 15},                         // pieces 0, 7, 13 and 15 lie there
        {556, 350, 15, -1, 13}, {556, 350, 15, 13, 7},  // a blinking piece lets the click through
        {490, 500, -1, -1, 19}, {491, 500, -1, -1, -1}, // 15 px inside piece 19's right edge, and no other piece there
        {700, 590, -1, -1, -1},
    };
    for (const Case& c : cases) {
        auto block = Fresh_Block();
        if (c.removed >= 0) block->Mg46_Pieces[c.removed].Removed = true;
        if (c.blinking >= 0) block->Mg46_Pieces[c.blinking].Blinking = true;
        EXPECT_EQ(Mg46_Piece_At(*block, c.x, c.y), c.piece) << c.x << ", " << c.y;
    }
}

TEST(StackedPairs, AClickOnTheSelectedPieceDropsItAndOneOnNothingKeepsIt)
{
    auto block = Fresh_Block();
    ASSERT_EQ(Click_On(*block, 19).kind, MG46_SELECTED);
    // A click on no piece keeps the selection.
    EXPECT_EQ(Mg46_Click(*block, 10, 10).kind, MG46_MISSED);
    EXPECT_TRUE(block->Mg46_Selected);
    EXPECT_EQ(Click_On(*block, 19).kind, MG46_DESELECTED);
    EXPECT_FALSE(block->Mg46_Selected);
    // Dropping the selection resets the first piece to 0.
    EXPECT_EQ(block->Mg46_First_Piece, 0);
}

TEST(StackedPairs, TheSkipTakesEveryPieceOffAndLeavesTheTurn)
{
    auto block = Fresh_Block();
    Click_On(*block, 18);
    // Pieces 18 and 19 come off as the first pair, so the skip finds the counter at 1 and leaves
    // it there.
    Click_On(*block, 19);
    block->Mg46_Pieces[3].Blinking = true;
    Mg46_Skip_Action(*block);
    EXPECT_TRUE(Mg46_All_Removed(*block));
    // The skip also ends any blinking.
    EXPECT_FALSE(block->Mg46_Pieces[3].Blinking);
    EXPECT_EQ(block->Mg46_Pair_Counter, 1);
}

} // namespace
