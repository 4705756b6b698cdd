/*
 * Tests the twelve-piece swap block on its own, without a running game. Helpers build a preset
 * block, click a piece at the centre of the place it stands on, and step without a click until a
 * flight stops reporting movement. The tests check the seven-swap solution against the
 * fewest-swaps count, which layouts count as solved, how a choice is kept while pieces fly, the
 * skip during a flight, and the reward's fade-in. Every step uses the same fixed frame.
 */
#include <gtest/gtest.h>

#include <utility>

#include "sub_scenes/twelve_piece_swap.h"

namespace {

// Each step lasts 0.01 s. The expected update count for the straight flight depends on this: at
// 340 px/s a piece moves 3.4 px per step.
const Motion_Frame FRAME = {0.01f, 100, false};

// Each test starts from the preset layout, in which pieces 1 and 11 stand on places 1 and 11 and
// seven swaps are the fewest that solve it.
Cls_Twelve_Piece_Swap Fresh_Block()
{
    Cls_Twelve_Piece_Swap block;
    Mg41_Preset(block);
    return block;
}

E_Mg41_Event Click_Piece(Cls_Twelve_Piece_Swap& block, int piece)
{
    // The lookup goes through the piece's current place, so a click still lands on the piece after
    // earlier swaps have moved it.
    const Cls_Swap_Place& place = block.Mg41_Places[block.Mg41_Pieces[piece].Place];
    return Mg41_Puzzle_Step(block, float(place.X), float(place.Y), true, FRAME);
}

// Runs the swap to its end; returns the updates it took.
int Fly(Cls_Twelve_Piece_Swap& block)
{
    // Starting at 1 makes the count equal the number of steps run: k steps that return MOVED and
    // the one that ends the flight give k + 1. The cap of 1000 stops the loop if a flight never
    // ends.
    int updates = 1;
    while (Mg41_Puzzle_Step(block, 0, 0, false, FRAME) == MG41_SWAP_MOVED && updates < 1000) updates++;
    return updates;
}

void Swap(Cls_Twelve_Piece_Swap& block, int a, int b)
{
    // ASSERT in a void helper returns early, so a refused choice stops the swap before any flight
    // is run.
    ASSERT_EQ(Click_Piece(block, a), MG41_CHOSEN);
    ASSERT_EQ(Click_Piece(block, b), MG41_SWAP_STARTED);
    Fly(block);
}

TEST(TwelvePieceSwap, SevenSwapsAreTheFewestAndTheDocumentedOnesSolveIt)
{
    Cls_Twelve_Piece_Swap block = Fresh_Block();
    EXPECT_EQ(block.Mg41_Pieces[1].Place, 1);
    EXPECT_EQ(block.Mg41_Pieces[11].Place, 11);
    EXPECT_EQ(block.Mg41_Pieces[3].Ray_Count, 4);
    EXPECT_EQ(block.Mg41_Pieces[10].Ray_Count, 1);
    EXPECT_EQ(Mg41_Fewest_Swaps(block), 7);
    // Each pair is two pieces to click in turn. Layout stays 0 (unsolved) before every swap and
    // becomes 1 only after the last.
    const std::pair<int, int> swaps[] = {{0, 10}, {2, 4}, {3, 10}, {4, 6}, {5, 8}, {6, 10}, {7, 9}};
    for (const auto& swap : swaps) {
        EXPECT_EQ(Mg41_Layout(block), 0);
        Swap(block, swap.first, swap.second);
    }
    EXPECT_EQ(Mg41_Layout(block), 1);
    // The solved event comes from the first clickless step after the last flight has ended, not
    // from the flight itself.
    EXPECT_EQ(Mg41_Puzzle_Step(block, 0, 0, false, FRAME), MG41_SOLVED);
    EXPECT_TRUE(block.Mg41_Puzzle_Solved);
    for (const Cls_Swap_Piece& piece : block.Mg41_Pieces) {
        EXPECT_EQ(piece.X, float(block.Mg41_Places[piece.Place].X));
        EXPECT_EQ(piece.Y, float(block.Mg41_Places[piece.Place].Y));
    }
    // Once solved no piece reacts.
    EXPECT_EQ(Click_Piece(block, 0), MG41_NONE);
    // (492, 246) is a place centre, so -1 here means a solved block lights no piece.
    EXPECT_EQ(Mg41_Lit_Piece(block, 492, 246), -1);
}

TEST(TwelvePieceSwap, PiecesZeroAndOneExchangedCountAsSolved)
{
    Cls_Twelve_Piece_Swap block = Fresh_Block();
    // The flag is set first because Mg41_Skip_Action acts on it and clears it, as the
    // skip-during-a-swap test checks.
    block.Mg41_Skip = true;
    Mg41_Skip_Action(block);
    EXPECT_EQ(Mg41_Layout(block), 1);
    std::swap(block.Mg41_Pieces[0].Place, block.Mg41_Pieces[1].Place);
    // Exchanging the places of pieces 0 and 1 gives a second solved layout (2). A further exchange
    // of 2 and 3 breaks it back to 0.
    EXPECT_EQ(Mg41_Layout(block), 2);
    EXPECT_EQ(Mg41_Puzzle_Step(block, 0, 0, false, FRAME), MG41_SOLVED);
    std::swap(block.Mg41_Pieces[2].Place, block.Mg41_Pieces[3].Place);
    EXPECT_EQ(Mg41_Layout(block), 0);
}

TEST(TwelvePieceSwap, AChoiceIsKeptUntilASwapAndClicksDuringTheFlightDoNothing)
{
    Cls_Twelve_Piece_Swap block = Fresh_Block();
    EXPECT_EQ(Mg41_Lit_Piece(block, 542, 237), 1);
    EXPECT_EQ(Click_Piece(block, 1), MG41_CHOSEN);
    // Clicking the chosen piece again returns NONE and keeps it chosen, so it does not deselect.
    EXPECT_EQ(Click_Piece(block, 1), MG41_NONE);
    EXPECT_EQ(block.Mg41_First_Chosen, 1);
    // A click away from every place returns NONE and leaves the choice as it was.
    EXPECT_EQ(Mg41_Puzzle_Step(block, 300, 300, true, FRAME), MG41_NONE); // not on a place
    EXPECT_EQ(block.Mg41_First_Chosen, 1);
    // Pieces 1 and 3 stand on places 1 and 6, both at x 542: a flight along one axis that ends.
    EXPECT_EQ(Click_Piece(block, 3), MG41_SWAP_STARTED);
    EXPECT_EQ(block.Mg41_Second_Chosen, 3);
    EXPECT_FALSE(block.Mg41_Pieces[1].X_Moves);
    // During a flight no piece is lit, even under the cursor.
    EXPECT_EQ(Mg41_Lit_Piece(block, 492, 246), -1);
    // A click during the flight is ignored as a choice, but the step still advances the flight and
    // reports MOVED.
    EXPECT_EQ(Click_Piece(block, 0), MG41_SWAP_MOVED);
    EXPECT_EQ(block.Mg41_First_Chosen, 1);
    const int updates = Fly(block);
    // The pieces travel 385 - 237 = 148 px. At 3.4 px per step that is about 43.5 steps, plus the
    // ending step, within 1.
    EXPECT_NEAR(updates, 148 / 3.4f + 1, 1); // 148 px at 340 px/s
    EXPECT_EQ(block.Mg41_Pieces[1].Place, 6);
    EXPECT_EQ(block.Mg41_Pieces[3].Place, 1);
    EXPECT_EQ(block.Mg41_Pieces[1].Y, 385.0f);
    EXPECT_EQ(block.Mg41_Pieces[3].Y, 237.0f);
    // Both choices return to -1 once a flight ends, so the next click starts a new pair.
    EXPECT_EQ(block.Mg41_First_Chosen, -1);
    EXPECT_EQ(block.Mg41_Second_Chosen, -1);
    // A slanting swap runs at 340 px/s on its longer axis and ends with both on their targets.
    Swap(block, 0, 10); // from (503, 307) and (492, 246)
    EXPECT_EQ(block.Mg41_Pieces[0].X, 492.0f);
    EXPECT_EQ(block.Mg41_Pieces[0].Y, 246.0f);
    EXPECT_EQ(block.Mg41_Pieces[10].X, 503.0f);
    EXPECT_EQ(block.Mg41_Pieces[10].Y, 307.0f);
}

TEST(TwelvePieceSwap, TheSkipDuringASwapPutsEveryPieceOnItsLayoutOnePlace)
{
    Cls_Twelve_Piece_Swap block = Fresh_Block();
    // The return values are ignored: the two clicks and one step only put a flight in progress
    // before the skip.
    Click_Piece(block, 2);
    Click_Piece(block, 5);
    Mg41_Puzzle_Step(block, 0, 0, false, FRAME);
    block.Mg41_Skip = true;
    Mg41_Skip_Action(block);
    EXPECT_FALSE(block.Mg41_Skip);
    EXPECT_FALSE(block.Mg41_Moving);
    EXPECT_EQ(block.Mg41_First_Chosen, -1);
    EXPECT_EQ(block.Mg41_Second_Chosen, -1);
    // After the skip, every piece i stands on place i at that place's centre, which is layout 1.
    for (int i = 0; i < MG41_PIECE_COUNT; i++) {
        EXPECT_EQ(block.Mg41_Pieces[i].Place, i);
        EXPECT_EQ(block.Mg41_Pieces[i].X, float(Mg41_Place_Centres[i][0]));
    }
    EXPECT_EQ(Mg41_Puzzle_Step(block, 0, 0, false, FRAME), MG41_SOLVED);
}

TEST(TwelvePieceSwap, TheRewardFadesInOver36Frames)
{
    Cls_Twelve_Piece_Swap block = Fresh_Block();
    int frames = 1;
    while (!Mg41_Reveal_Step(block) && frames < 100) frames++;
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(block.Mg41_Reward_Colour, 0xFF000000u);
}

} // namespace
