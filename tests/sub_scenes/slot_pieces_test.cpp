/*
 * Unit tests for puzzle 64's six pieces and six slots: picking up, setting, sending home, flying
 * back, the pair-sum rule and the skip. Update calls Mg64_Update_Piece for every piece in index
 * order with the same point and click, as one game update does. Index order matters, because a
 * lower piece reacts to a click before a higher one. Put picks a piece up at its Rest point and
 * clicks the slot centre. Settle runs click-free updates until no piece is flying home. A piece's
 * value is its index plus 4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sub_scenes/slot_pieces.h"

namespace {

// Each update is 0.01 s.
const Motion_Frame FRAME = {0.01f, 100, false};

Cls_Slot_Pieces Fresh_Block()
{
    Cls_Slot_Pieces block;
    Mg64_Preset(block);
    return block;
}

// One update of every piece in index order; the events by piece.
std::vector<E_Mg64_Event> Update(Cls_Slot_Pieces& block, float x, float y, bool click,
                                 const Motion_Frame& frame = FRAME)
{
    std::vector<E_Mg64_Event> events;
    for (int i = 0; i < MG64_PIECE_COUNT; i++) events.push_back(Mg64_Update_Piece(block, i, x, y, click, frame));
    return events;
}

void Pick_Up(Cls_Slot_Pieces& block, int piece)
{
    const Cls_Mg64_Piece& picked = block.Mg64_Pieces[piece];
    // A click at the piece's resting point picks it up.
    ASSERT_EQ(Update(block, picked.Rest_X, picked.Rest_Y, true)[piece], MG64_PICKED_UP);
}

void Put(Cls_Slot_Pieces& block, int piece, int slot)
{
    Pick_Up(block, piece);
    const Cls_Mg64_Slot& target = block.Mg64_Slots[slot];
    // While the piece is held, a click at the slot centre sets it in that slot.
    ASSERT_EQ(Update(block, target.Centre_X, target.Centre_Y, true)[piece], MG64_SET);
}

// Updates without clicks until nothing flies; returns how many.
int Settle(Cls_Slot_Pieces& block, const Motion_Frame& frame = FRAME)
{
    int updates = 0;
    auto flying = [&block] {
        for (const Cls_Mg64_Piece& piece : block.Mg64_Pieces)
            if (piece.Flying_Home) return true;
        return false;
    };
    // The 1000 cap ends the loop if a flight never lands.
    while (flying() && updates < 1000) {
        // The point (0, 0) with no click only moves flying pieces.
        Update(block, 0, 0, false, frame);
        updates++;
    }
    return updates;
}

TEST(SlotPieces, OnlyPairsAddingUpTo12_13And14SolveIt)
{
    struct Case
    {
        // Slots pair up as 0+1, 2+3 and 4+5 and must add to 12, 13 and 14 in that order. For
        // example, 5,7,9,4,6,8 gives 12, 13, 14 and solves, while 4,8,5,9,6,7 gives 12, 14, 13 and
        // does not.
        int values[MG64_SLOT_COUNT]; // slots 0 to 5
        bool solves;
    };
    const Case cases[] = {
        {{5, 7, 4, 9, 6, 8}, true},  {{7, 5, 9, 4, 8, 6}, true},  {{5, 7, 9, 4, 6, 8}, true},
        {{7, 5, 4, 9, 8, 6}, true},  {{4, 8, 6, 7, 5, 9}, true},  {{8, 4, 7, 6, 9, 5}, true},
        {{4, 8, 7, 6, 5, 9}, true},  {{8, 4, 6, 7, 9, 5}, true},  {{4, 8, 5, 9, 6, 7}, false},
        {{5, 7, 6, 8, 4, 9}, false}, {{9, 4, 5, 7, 6, 8}, false}, {{6, 8, 5, 7, 4, 9}, false},
    };
    for (const Case& c : cases) {
        Cls_Slot_Pieces block = Fresh_Block();
        for (int slot = 0; slot < MG64_SLOT_COUNT; slot++) {
            // The rule must fail while any slot is still empty.
            EXPECT_FALSE(Mg64_Sums_Solve(block));
            // Piece index is value - 4, so value 5 is piece 1.
            Put(block, c.values[slot] - 4, slot);
        }
        // The message prints only the first four values.
        EXPECT_EQ(Mg64_Sums_Solve(block), c.solves) << c.values[0] << c.values[1] << c.values[2] << c.values[3];
    }
}

TEST(SlotPieces, APieceTakenBackOutLeavesItsSlotUnfilledAndThePuzzleUnsolved)
{
    Cls_Slot_Pieces block = Fresh_Block();
    Put(block, 0, 0); // 4
    Put(block, 4, 1); // 8
    const Cls_Mg64_Slot& slot = block.Mg64_Slots[0];
    // With nothing held, a click on a filled slot sends its piece home.
    const std::vector<E_Mg64_Event> events = Update(block, slot.Centre_X, slot.Centre_Y, true);
    EXPECT_EQ(events[0], MG64_SENT_HOME);
    EXPECT_FALSE(slot.Filled);
    // The slot keeps 4 as its value although it is now empty.
    EXPECT_EQ(slot.Piece_Value, 4); // stored value kept
    Put(block, 2, 2);               // 6
    Put(block, 3, 3);               // 7
    Put(block, 1, 4);               // 5
    Put(block, 5, 5);               // 9
    // Values 4,8,6,7,5,9 would add to 12, 13 and 14, so the false result shows the rule ignores
    // the value left in an empty slot.
    EXPECT_FALSE(Mg64_Sums_Solve(block));
    // Piece 0 must land at home first, because Pick_Up clicks at its Rest point.
    Settle(block);
    Put(block, 0, 0);
    EXPECT_TRUE(Mg64_Sums_Solve(block));
}

TEST(SlotPieces, ADropOnAnOccupiedSlotSendsTheOldPieceHomeFromTheSlotCentre)
{
    Cls_Slot_Pieces block = Fresh_Block();
    Put(block, 5, 2);
    Pick_Up(block, 0);
    const Cls_Mg64_Slot& slot = block.Mg64_Slots[2];
    // A drop 10 px off the centre still lands in slot 2.
    const std::vector<E_Mg64_Event> events = Update(block, slot.Centre_X + 10, slot.Centre_Y - 10, true);
    EXPECT_EQ(events[0], MG64_SET);
    // Piece 5 is displaced by piece 0 in the same update, after piece 0's own turn.
    EXPECT_EQ(events[5], MG64_MOVED); // flying, without a trail fired
    const Cls_Mg64_Piece& old = block.Mg64_Pieces[5];
    EXPECT_TRUE(old.Flying_Home);
    EXPECT_FALSE(old.In_Slot);
    // While it flies, the old piece's Rest point is the slot centre it left.
    EXPECT_EQ(old.Rest_X, 555.0f);
    EXPECT_EQ(old.Rest_Y, 456.0f);
    EXPECT_EQ(block.Mg64_Pieces[0].Current_X, 555.0f); // set at the slot centre
    EXPECT_TRUE(slot.Filled);
    EXPECT_EQ(slot.Piece_Index, 0);
    EXPECT_EQ(slot.Piece_Value, 4);
    Settle(block);
    EXPECT_TRUE(old.At_Home);
    // After landing, it sits at its home, (640, 541).
    EXPECT_EQ(old.Current_X, 640.0f);
    EXPECT_EQ(old.Current_Y, 541.0f);

    // A piece of a lower index in the slot takes the same click in its own turn first: it is sent home
    // with its trail, and the dropped piece takes the empty slot.
    Cls_Slot_Pieces other = Fresh_Block();
    Put(other, 0, 2);
    Pick_Up(other, 5);
    // Piece 0 sees the click on its own slot first and goes home, leaving slot 2 free for piece 5
    // in the same update.
    const std::vector<E_Mg64_Event> second = Update(other, slot.Centre_X, slot.Centre_Y, true);
    EXPECT_EQ(second[0], MG64_SENT_HOME);
    EXPECT_EQ(second[5], MG64_SET);
    EXPECT_EQ(other.Mg64_Slots[2].Piece_Index, 5);
}

TEST(SlotPieces, WithAPieceCarriedAClickOnAPieceAtHomeOnlyDropsTheCarriedOne)
{
    Cls_Slot_Pieces block = Fresh_Block();
    Pick_Up(block, 3);
    EXPECT_TRUE(block.Mg64_Holding);
    // No slot is here, so piece 3 is dropped and sent home, while piece 0 at this point ignores
    // the click.
    const std::vector<E_Mg64_Event> events = Update(block, 361, 541, true); // piece 0's home
    EXPECT_EQ(events[0], MG64_NONE);
    EXPECT_EQ(events[3], MG64_SENT_HOME);
    EXPECT_TRUE(block.Mg64_Pieces[0].At_Home);
    EXPECT_FALSE(block.Mg64_Holding);
    // It flies home at 900 px/s on its longer axis.
    EXPECT_EQ(Update(block, 0, 0, false)[3], MG64_MOVED);
    // 900 px/s * 0.01 s = 9 px along x, the longer axis; y does not change because both points are
    // at y = 541.
    EXPECT_NEAR(block.Mg64_Pieces[3].Current_X, 361 + 9.0f, 0.001f);
    EXPECT_EQ(block.Mg64_Pieces[3].Current_Y, 541.0f);
    // From 361 to 533 is 172 px, about 19 steps of 9 px.
    EXPECT_GT(Settle(block), 15);
    EXPECT_EQ(block.Mg64_Pieces[3].Current_X, 533.0f);
}

TEST(SlotPieces, AFlightHomeArrivesAfterALongFrameAndAtOnceFromHome)
{
    Cls_Slot_Pieces block = Fresh_Block();
    Pick_Up(block, 0);
    // Piece 0's home is (361, 541); this point is no slot.
    Update(block, 400, 480, true); // away from every slot, 61 px above home
    ASSERT_TRUE(block.Mg64_Pieces[0].Flying_Home);
    // 0.2 s * 900 px/s = 180 px, far more than the 61 px left.
    const Motion_Frame long_frame = {0.2f, 5, false};
    Update(block, 0, 0, false, long_frame); // 180 px: past home and its 15 px window
    EXPECT_GT(block.Mg64_Pieces[0].Current_Y, 541.0f + 15);
    // After overshooting, the next update still counts it as arrived and places it at home.
    EXPECT_EQ(Update(block, 0, 0, false)[0], MG64_ARRIVED);
    EXPECT_TRUE(block.Mg64_Pieces[0].At_Home);
    EXPECT_EQ(block.Mg64_Pieces[0].Current_X, 361.0f);
    EXPECT_EQ(block.Mg64_Pieces[0].Current_Y, 541.0f);
    EXPECT_EQ(block.Mg64_Pieces[0].Rest_Y, 541.0f);

    Pick_Up(block, 1);
    // Piece 1's home is (421, 541); a flight that starts there arrives on the very next update.
    Update(block, 421, 541, true); // dropped on its own home point
    EXPECT_EQ(Update(block, 0, 0, false)[1], MG64_ARRIVED);
    EXPECT_EQ(block.Mg64_Pieces[1].Current_X, 421.0f);
}

TEST(SlotPieces, TheSkipPutsEveryPieceInItsSlotAndSolvesAtOnce)
{
    Cls_Slot_Pieces block = Fresh_Block();
    Put(block, 0, 0);
    Pick_Up(block, 1);
    // The skip comes with piece 0 already in slot 0 and piece 1 held.
    Mg64_Skip_Action(block);
    // The skip action itself sets the flag.
    EXPECT_TRUE(block.Mg64_Skip);
    EXPECT_FALSE(block.Mg64_Holding);
    EXPECT_TRUE(Mg64_Sums_Solve(block));
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        const Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
        // Mg64_Skip_Slots gives the slot each piece ends in.
        const Cls_Mg64_Slot& slot = block.Mg64_Slots[Mg64_Skip_Slots[i]];
        EXPECT_TRUE(piece.In_Slot);
        EXPECT_FALSE(piece.Held || piece.At_Home || piece.Flying_Home);
        EXPECT_EQ(piece.Current_X, slot.Centre_X);
        EXPECT_EQ(piece.Current_Y, slot.Centre_Y);
        EXPECT_TRUE(slot.Filled);
        EXPECT_EQ(slot.Piece_Index, i);
    }
}

} // namespace
