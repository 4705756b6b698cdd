// Sub-scene 48 played in a running game: pieces carried to their spots along their unlocking chain,
// locked ones flying back, and the reward's flight into the inventory bar.
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

// The order in which all thirteen non-reward pieces can be set, each one unlocked by a piece set
// earlier.
const int CHAIN_ORDER[] = {1, 0, 2, 12, 10, 6, 3, 8, 5, 7, 13, 4, 9};

class Unlock_Chain_Play_Test : public Unbuilt_Mini_Game_Test
{
protected:
    Cls_Unlock_Chain& block() const { return game().sub_scenes->unlock_chain; }

    // Takes the piece up where it lies and drops it at (x, y).
    void Carry(int piece, float x, float y)
    {
        const hgeRect& grab = Mg48_Piece_Params[piece].Grab_Rect;
        // Clicking the centre of the grab rectangle takes the piece up; the assertion stops the
        // helper if it is not then carried.
        Click_Frame((grab.x1 + grab.x2) / 2, (grab.y1 + grab.y2) / 2);
        ASSERT_TRUE(block().Mg48_Pieces[piece].Carried) << piece;
        Click_Frame(x, y);
    }

    void Carry_To_Spot(int piece) { Carry(piece, Mg48_Piece_Params[piece].Spot_X, Mg48_Piece_Params[piece].Spot_Y); }
};

TEST_F(Unlock_Chain_Play_Test, SetAlongTheChainItsRewardFliesToTheBarsNextSlotAndTheFrameCloses)
{
    Start_Written(UNBUILT_CHAPTER, 0, {HAND_OVER_LOCATION});
    // Two items are put in the bar first, so the reward's target is the third slot: x = 526 + 66 ×
    // 2 = 658.
    ASSERT_TRUE(game().Append_To_Inventory_Bar(0, 1, 0));
    ASSERT_TRUE(game().Append_To_Inventory_Bar(0, 1, 1));
    Open_Here(48);
    for (int piece : CHAIN_ORDER) {
        Carry_To_Spot(piece);
        EXPECT_TRUE(block().Mg48_Pieces[piece].Set) << piece;
    }
    Frame();
    ASSERT_TRUE(block().Mg48_Puzzle_Solved);
    // The target is fixed once the block is solved, before the flight starts.
    EXPECT_EQ(block().Mg48_Reward.Target_X, 526 + 66 * 2);
    ASSERT_TRUE(Celebrate());
    const int flight = Frames_Until([&] { return !frame().open; }, 300);
    EXPECT_GT(flight, 0);
    EXPECT_LE(flight, 201) << "the reward arrives at most two seconds after the celebration";
    EXPECT_EQ(block().Mg48_Reward.X, 526 + 66 * 2);
    // The flight ends at the bar's row, y 733, on the same x as its target.
    EXPECT_EQ(block().Mg48_Reward.Y, 733);

    const Cls_Inventory_Bar& bar = game().inventory_bar;
    // Slot 2 now holds location 0, object 0, use 3, the reward named on the written location.
    ASSERT_EQ(bar.item_count, 3);
    EXPECT_EQ(bar.slot_location[2], 0);
    EXPECT_EQ(bar.slot_object[2], 0);
    EXPECT_EQ(bar.slot_use[2], 3);
    const Cls_Location& here = game().locations[0];
    const Cls_Object_Use& reward = here.objects[0].uses[3];
    EXPECT_TRUE(reward.obtained);
    EXPECT_FALSE(reward.hotspot_bound);
    const Cls_Hotspot& hotspot = here.hotspots[0];
    // Hotspot 0 ends solved and opened but no longer available.
    EXPECT_TRUE(hotspot.solved && hotspot.opened);
    EXPECT_FALSE(hotspot.available);
    EXPECT_FALSE(here.objects[0].uses[1].hotspot_bound) << "the use hotspot 0 names";
    EXPECT_TRUE(here.objects[1].uses[5].hotspot_bound) << "held back for hotspot 2";
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 100), 0);
}

TEST_F(Unlock_Chain_Play_Test, ALockedPieceDroppedOnItsSpotFliesBackWithSound0AndGoesInOnceUnlocked)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(48);
    Carry_To_Spot(0);
    // Piece 0 is locked until piece 1 is set, so dropping it on its spot plays the losing sound
    // once.
    EXPECT_EQ(Plays("lose_subject"), 1);
    EXPECT_TRUE(block().Mg48_Pieces[0].Flying_Back);
    // The piece lands back on its start point and becomes lying again, within 200 frames.
    ASSERT_GT(Frames_Until([&] { return block().Mg48_Pieces[0].Lying; }, 200), 0);
    EXPECT_EQ(block().Mg48_Pieces[0].Current_X, Mg48_Piece_Params[0].Start_X);
    EXPECT_EQ(block().Mg48_Pieces[0].Current_Y, Mg48_Piece_Params[0].Start_Y);
    const int clicks = Plays("mini_click_1");
    Carry_To_Spot(1);
    Carry_To_Spot(0);
    EXPECT_TRUE(block().Mg48_Pieces[0].Set);
    // Each of the two carries plays the click once when taken up and once when set. No further
    // losing sound plays.
    EXPECT_EQ(Plays("mini_click_1"), clicks + 4) << "two pick-ups, two settings";
    EXPECT_EQ(Plays("lose_subject"), 1);
}

} // namespace
