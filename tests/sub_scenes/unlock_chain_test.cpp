/*
 * Tests the unlock-chain block on its own, without a running game. Update feeds one cursor
 * position and click to every piece in index order and returns each piece's event. Carry builds on
 * it with two updates: a click on the grab rectangle and a click at the drop point. Settle runs
 * clickless updates until no piece is flying back. The tests cover the order that sets every
 * piece, locked and reward pieces sent back, hover lighting, and the skip through long frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sub_scenes/unlock_chain.h"

namespace {

// Each update lasts 0.01 s; the skip test swaps in a 0.2 s frame to check long steps.
const Motion_Frame FRAME = {0.01f, 100, false};
const int CHAIN_ORDER[] = {1, 0, 2, 12, 10, 6, 3, 8, 5, 7, 13, 4, 9};

std::unique_ptr<Cls_Unlock_Chain> Fresh_Block()
{
    // Held in a unique_ptr so each test gets its own preset block and the helpers take it by
    // reference.
    auto block = std::make_unique<Cls_Unlock_Chain>();
    Mg48_Preset(*block);
    return block;
}

// One update of every piece in index order; the events by piece.
std::vector<E_Mg48_Event> Update(Cls_Unlock_Chain& block, float x, float y, bool click,
                                 const Motion_Frame& frame = FRAME)
{
    std::vector<E_Mg48_Event> events;
    // All pieces see the same input in the same update, so one click reaches every piece. The
    // caller picks out the event of the piece it handled.
    for (int i = 0; i < MG48_PIECE_COUNT; ++i) events.push_back(Mg48_Update_Piece(block, i, x, y, click, frame));
    return events;
}

// Takes the piece up where it lies and drops it at (x, y); the drop's event.
E_Mg48_Event Carry(Cls_Unlock_Chain& block, int piece, float x, float y)
{
    const hgeRect& grab = Mg48_Piece_Params[piece].Grab_Rect;
    // The pick-up's event is checked here with EXPECT, so a failed pick-up is reported but the
    // drop is still attempted.
    EXPECT_EQ(Update(block, (grab.x1 + grab.x2) / 2, (grab.y1 + grab.y2) / 2, true)[piece], MG48_PICKED_UP) << piece;
    return Update(block, x, y, true)[piece];
}

E_Mg48_Event Carry_To_Spot(Cls_Unlock_Chain& block, int piece)
{
    return Carry(block, piece, Mg48_Piece_Params[piece].Spot_X, Mg48_Piece_Params[piece].Spot_Y);
}

// Updates without clicks until nothing flies; how many it took.
int Settle(Cls_Unlock_Chain& block, const Motion_Frame& frame = FRAME)
{
    const auto flying = [&block] {
        for (const Cls_Mg48_Piece& piece : block.Mg48_Pieces)
            if (piece.Flying_Back) return true;
        return false;
    };
    int updates = 0;
    // The cap of 1000 stops the loop if a piece never lands. A result of 0 means nothing was
    // flying.
    while (flying() && updates < 1000) {
        Update(block, 0, 0, false, frame);
        ++updates;
    }
    return updates;
}

TEST(UnlockChain, TheChainOrderSetsEveryPieceButTheRewardItem)
{
    auto block = Fresh_Block();
    for (int piece : CHAIN_ORDER) {
        EXPECT_FALSE(Mg48_All_Set(*block));
        // Each drop on the spot sets the piece at once and leaves nothing held.
        EXPECT_EQ(Carry_To_Spot(*block, piece), MG48_SET) << piece;
        EXPECT_FALSE(block->Mg48_Holding);
    }
    EXPECT_TRUE(Mg48_All_Set(*block));
    // The reward piece is never set, yet Mg48_All_Set is already true.
    EXPECT_FALSE(block->Mg48_Pieces[MG48_REWARD_PIECE].Set);
    // One clickless update after the last set; every set piece then sits exactly on its spot.
    Update(*block, 0, 0, false);
    for (int piece : CHAIN_ORDER) {
        EXPECT_EQ(block->Mg48_Pieces[piece].Current_X, Mg48_Piece_Params[piece].Spot_X) << piece;
        EXPECT_EQ(block->Mg48_Pieces[piece].Current_Y, Mg48_Piece_Params[piece].Spot_Y) << piece;
    }
}

// A piece goes in only once the piece before it in the chain is set.
TEST(UnlockChain, ALockedPieceDroppedOnItsSpotFliesBackAndGoesInOnceUnlocked)
{
    struct Case
    {
        int piece, unlocked_by;
    };
    // Each case names the piece whose setting unlocks it, which need not be its neighbour in the
    // chain order. Piece 2 follows 0 but waits on 1. Piece 12 waits on 0, so for that case only
    // piece 1 is set before the drop.
    for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{12, 0}, Case{9, 4}, Case{5, 6}}) {
        auto block = Fresh_Block();
        for (int piece : CHAIN_ORDER) {
            // Sets every piece that comes before the unlocking one in the order, leaving the
            // tested piece still locked.
            if (piece == c.unlocked_by) break;
            ASSERT_EQ(Carry_To_Spot(*block, piece), MG48_SET) << piece;
        }
        EXPECT_EQ(Carry_To_Spot(*block, c.piece), MG48_SENT_BACK) << c.piece;
        EXPECT_GT(Settle(*block), 0);
        const Cls_Mg48_Piece& back = block->Mg48_Pieces[c.piece];
        EXPECT_TRUE(back.Lying);
        EXPECT_EQ(back.Current_X, Mg48_Piece_Params[c.piece].Start_X) << c.piece;
        EXPECT_EQ(back.Current_Y, Mg48_Piece_Params[c.piece].Start_Y) << c.piece;
        ASSERT_EQ(Carry_To_Spot(*block, c.unlocked_by), MG48_SET) << c.unlocked_by;
        EXPECT_EQ(Carry_To_Spot(*block, c.piece), MG48_SET) << c.piece;
    }
}

TEST(UnlockChain, TheRewardItemIsCarriedButAnyDropSendsItBack)
{
    auto block = Fresh_Block();
    EXPECT_EQ(Carry(*block, MG48_REWARD_PIECE, -100, -100), MG48_SENT_BACK);
    // The reward must land before it can be taken up again.
    Settle(*block);
    // Even on a real piece's spot, the reward is sent back.
    EXPECT_EQ(Carry(*block, MG48_REWARD_PIECE, 448, 327), MG48_SENT_BACK) << "piece 0's spot";
}

TEST(UnlockChain, ALyingPieceUnderTheMouseIsLitOnlyWhileNothingIsCarried)
{
    auto block = Fresh_Block();
    EXPECT_EQ(Update(*block, 720, 450, false)[0], MG48_HOVERED);
    // The click at (740, 550) takes up piece 1, after which piece 0 under the cursor reports NONE
    // instead of HOVERED.
    Update(*block, 740, 550, true); // piece 1 taken up
    EXPECT_EQ(Update(*block, 720, 450, false)[0], MG48_NONE);
}

TEST(UnlockChain, TheSkipFliesEveryPieceNotSetToItsSpotEvenThroughLongFrames)
{
    auto block = Fresh_Block();
    ASSERT_EQ(Carry_To_Spot(*block, 1), MG48_SET);
    Update(*block, 728, 437, true); // piece 0 taken up
    ASSERT_TRUE(block->Mg48_Pieces[0].Carried);
    // A clickless update moves the carried piece's cursor to (600, 300) before the skip.
    Update(*block, 600, 300, false);
    Mg48_Skip_Action(*block);
    EXPECT_TRUE(block->Mg48_Skip);
    EXPECT_FALSE(block->Mg48_Holding);
    // The skip releases the held piece and starts its flight from the cursor's last x.
    EXPECT_EQ(block->Mg48_Pieces[0].Rest_X, 600) << "the carried piece flies from the cursor";
    // 0.2 s per update, twenty times the normal step, checks that long steps still end each
    // flight.
    const Motion_Frame long_frame = {0.2f, 5, false};
    EXPECT_GT(Settle(*block, long_frame), 0);
    EXPECT_TRUE(Mg48_All_Set(*block));
    // The reward piece is not flown to a spot; it ends lying like the others that are not set.
    EXPECT_TRUE(block->Mg48_Pieces[MG48_REWARD_PIECE].Lying);
}

} // namespace
