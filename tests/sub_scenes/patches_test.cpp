/*
 * Tests the patch-swapping puzzle. Patches start in shuffled slots; a click selects one patch, and
 * a click on another starts a swap, which Mg51_Swap_Step animates until it returns true. Fixture
 * helpers find the patch standing in a slot, click a patch at its position and expect a given
 * E_Mg51_Click, run a swap to its end while checking that clicks are ignored, and check that every
 * patch stands on its slot's home point. The tests cover the swap count the start needs, a full
 * solve, reselection, swaps along one axis and the skip.
 */
#include <gtest/gtest.h>

#include "sub_scenes/patches.h"

namespace {

// An update of 0.01 s, used for every swap step.
const Motion_Frame FRAME = {0.01f, 100, false};

struct Patches_Test : ::testing::Test
{
    Cls_Patches block;

    void SetUp() override { Mg51_Preset(block); }

    int Patch_In_Slot(int slot) const
    {
        // This gives -1 when no patch holds the slot.
        for (int i = 0; i < MG51_PATCH_COUNT; i++)
            if (block.Mg51_Patches[i].Slot == slot) return i;
        return -1;
    }

    void Click_Patch(int i, E_Mg51_Click expected)
    {
        const Cls_Mg51_Patch& patch = block.Mg51_Patches[i];
        ASSERT_EQ(Mg51_Click(block, patch.X, patch.Y), expected) << "patch " << i;
    }

    // Runs the swap to its end; returns its updates.
    int Finish_Swap()
    {
        // The count includes the call that ends the swap. The cap of 1000 stops a swap that never
        // ends from hanging the test.
        int updates = 1;
        while (!Mg51_Swap_Step(block, FRAME)) {
            EXPECT_EQ(Mg51_Click(block, 455, 343), MG51_NO_CLICK); // clicks are ignored meanwhile
            if (++updates > 1000) break;
        }
        EXPECT_FALSE(block.Mg51_Swap);
        return updates;
    }

    void Swap(int a, int b)
    {
        Click_Patch(a, MG51_SELECTED);
        Click_Patch(b, MG51_SWAP_STARTED);
        Finish_Swap();
    }

    void Expect_At_Slots() const
    {
        for (const Cls_Mg51_Patch& patch : block.Mg51_Patches) {
            float x, y;
            // Mg51_Home_Point returns the slot's point through its out parameters.
            Mg51_Home_Point(patch.Slot, x, y);
            EXPECT_EQ(patch.X, x);
            EXPECT_EQ(patch.Y, y);
            EXPECT_TRUE(patch.Hit_Rect.TestPoint(x, y));
        }
    }
};

TEST_F(Patches_Test, TheStartNeedsThirteenSwapsAndNoPatchStartsHome)
{
    // No patch starts in its own slot, and 13 is the fewest swaps needed to sort the start; the
    // identity arrangement needs none.
    EXPECT_EQ(Mg51_Fewest_Swaps(n_patches_start_pos_init), 13);
    for (int i = 0; i < MG51_PATCH_COUNT; i++) EXPECT_NE(n_patches_start_pos_init[i], i);
    int home[MG51_PATCH_COUNT];
    for (int i = 0; i < MG51_PATCH_COUNT; i++) home[i] = i;
    EXPECT_EQ(Mg51_Fewest_Swaps(home), 0);
    Expect_At_Slots();
}

TEST_F(Patches_Test, ThirteenSwapsByClicksPutEveryPatchHomeAndWin)
{
    int swaps = 0;
    for (int slot = 0; slot < MG51_PATCH_COUNT; slot++) {
        // Each swap puts patch slot into its own slot by trading with the patch that stands there.
        // This greedy way reaches exactly the 13 swaps reported as the fewest.
        while (block.Mg51_Patches[slot].Slot != slot) {
            EXPECT_FALSE(Mg51_Win_Test(block));
            Swap(slot, Patch_In_Slot(slot));
            Expect_At_Slots();
            swaps++;
        }
    }
    EXPECT_EQ(swaps, 13);
    EXPECT_TRUE(Mg51_Win_Test(block));
    EXPECT_TRUE(block.Mg51_Won);
    // Once the puzzle is won, clicks are refused.
    EXPECT_EQ(Mg51_Click(block, 355, 243), MG51_NO_CLICK);
}

TEST_F(Patches_Test, APatchInPlaceMaySwapOutAgainAndTheSelectedOneTakesNoClick)
{
    Swap(10, 3); // patch 10 stood in slot 0, patch 3 in slot 10
    ASSERT_EQ(block.Mg51_Patches[10].Slot, 10);
    Click_Patch(10, MG51_SELECTED);
    // A click on the selected patch neither unselects it nor changes the selection.
    Click_Patch(10, MG51_NO_CLICK); // no unselect
    EXPECT_EQ(block.Mg51_Selected, 10);
    Click_Patch(3, MG51_SWAP_STARTED);
    EXPECT_EQ(block.Mg51_Selected, -1);
    Finish_Swap();
    EXPECT_EQ(block.Mg51_Patches[10].Slot, 0);
    EXPECT_EQ(block.Mg51_Patches[3].Slot, 10);
}

TEST_F(Patches_Test, ASwapAlongOneAxisEndsToo)
{
    // Patches 4 and 5 stand in slots 3 and 1, on one row.
    Swap(4, 5);
    EXPECT_EQ(block.Mg51_Patches[4].Slot, 1);
    EXPECT_EQ(block.Mg51_Patches[5].Slot, 3);
    Expect_At_Slots();
}

TEST_F(Patches_Test, TheSkipPutsEveryPatchHomeAndTheWinFollows)
{
    Click_Patch(0, MG51_SELECTED);
    Click_Patch(1, MG51_SWAP_STARTED);
    Mg51_Swap_Step(block, FRAME);
    // The flag is set by hand while a swap is one step in, so Mg51_Complete_Skip has to cancel a
    // running swap as well.
    block.Mg51_Skip = true;
    Mg51_Complete_Skip(block);
    EXPECT_FALSE(block.Mg51_Swap || block.Mg51_Skip);
    EXPECT_EQ(block.Mg51_First_Swap, -1);
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        EXPECT_EQ(block.Mg51_Patches[i].Slot, i);
        EXPECT_EQ(block.Mg51_Patches[i].X, block.Mg51_Patches[i].Home_X);
    }
    EXPECT_TRUE(Mg51_Win_Test(block));
}

} // namespace
