/*
 * Unit tests of the fireplace block, which runs in two phases. In removal, branches come out one
 * at a time in the order n_disassembly_branches_init gives, each flying to its point in
 * on_floor_coords_init. In stacking, branches are picked up from the floor and dropped into a zone
 * in index order. Mg50_Click_Step takes each click and reports its sounds, the branch set flying
 * and whether it stacked; Mg50_Flight_Step then moves that flight frame by frame until it lands.
 * The fixture presets a fresh block for each test, and the helpers chain these calls.
 */
#include <gtest/gtest.h>

#include "sub_scenes/fireplace.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};

struct Fireplace_Test : ::testing::Test
{
    Cls_Fireplace block;

    void SetUp() override { Mg50_Preset(block); }

    // Runs the flight to its end; returns the flight updates.
    int Fly_Out()
    {
        // Each flight step is paired with a pressed click at 0, 0 to show no click is taken in
        // flight. The loop gives up after 1000 steps, and a flight that lands on its first step
        // counts 0.
        int updates = 0, branch = -1;
        E_Mg50_Flight flight;
        while ((flight = Mg50_Flight_Step(block, FRAME, branch)) == MG50_FLYING) {
            // No click is taken while a branch flies.
            const Cls_Mg50_Click click = Mg50_Click_Step(block, 0, 0, true);
            EXPECT_EQ(click.Sounds, 0);
            EXPECT_LT(++updates, 1000);
            if (updates >= 1000) break;
        }
        EXPECT_EQ(flight, MG50_LANDED);
        return updates;
    }

    void Take_Out(int b)
    {
        const Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
        // A click at the branch's own position must set exactly that branch flying and make at
        // least one sound.
        const Cls_Mg50_Click click = Mg50_Click_Step(block, branch.X, branch.Y, true);
        ASSERT_EQ(click.Flight_Branch, b);
        EXPECT_GE(click.Sounds, 1);
        Fly_Out();
        // The flight ends exactly on the branch's floor point, compared as floats.
        EXPECT_EQ(branch.X, float(on_floor_coords_init[b][0]));
        EXPECT_EQ(branch.Y, float(on_floor_coords_init[b][1]));
        EXPECT_TRUE(branch.On_Floor);
        EXPECT_FALSE(branch.In_Fireplace);
    }

    void Take_All_Out()
    {
        // Takes the branches out in the removal order itself, the only order Take_Out accepts.
        for (int b : n_disassembly_branches_init) Take_Out(b);
    }

    void Pick_Up(int b)
    {
        const Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
        Mg50_Click_Step(block, branch.X, branch.Y, true);
        ASSERT_TRUE(block.Mg50_Held);
        ASSERT_EQ(block.Mg50_Held_Index, b);
    }

    Cls_Mg50_Click Drop(float x, float y)
    {
        Mg50_Click_Step(block, x, y, false); // carried to the drop point
        // The second call, now pressed, is the one that drops; its result is what the tests
        // inspect.
        return Mg50_Click_Step(block, x, y, true);
    }
};

TEST_F(Fireplace_Test, BranchesComeOutOnlyInTheRemovalOrder)
{
    for (int k = 0; k < MG50_BRANCH_COUNT; k++) {
        const int next = n_disassembly_branches_init[k];
        // A click on any other branch, away from the next one's square, only sounds.
        for (int b = 0; b < MG50_BRANCH_COUNT; b++) {
            const Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
            // Skips the branch due next and those already taken out.
            if (b == next || !branch.In_Fireplace) continue;
            // Skips branches lying inside the next branch's square, since a click there would take
            // out the next one instead.
            if (block.Mg50_Branches[next].Hit_Rect.TestPoint(branch.X, branch.Y)) continue;
            const Cls_Mg50_Click click = Mg50_Click_Step(block, branch.X, branch.Y, true);
            EXPECT_GE(click.Sounds, 1);
            EXPECT_EQ(click.Flight_Branch, -1);
            EXPECT_FALSE(block.Mg50_Flight);
            EXPECT_FALSE(Mg50_Branch_Lit(block, b, branch.X, branch.Y));
        }
        const Cls_Mg50_Branch& branch = block.Mg50_Branches[next];
        EXPECT_TRUE(Mg50_Branch_Lit(block, next, branch.X, branch.Y));
        EXPECT_TRUE(block.Mg50_Removal_Phase);
        Take_Out(next);
        // The removed count rises by one with each branch in the order.
        EXPECT_EQ(block.Mg50_Removed_Count, k + 1);
    }
    EXPECT_FALSE(block.Mg50_Removal_Phase);
    EXPECT_TRUE(block.Mg50_Stacking_Phase);
}

TEST_F(Fireplace_Test, AClickWhereSquaresOverlapSoundsOnceForEachOfThem)
{
    // Branches 0 (516, 356) and 4 (505, 365) lie close together; 3 is the first to take out.
    const Cls_Mg50_Click click = Mg50_Click_Step(block, 510, 360, true);
    // Two sounds, one for each square hit. Neither branch is due, so nothing flies.
    EXPECT_EQ(click.Sounds, 2);
    EXPECT_EQ(click.Flight_Branch, -1);
}

TEST_F(Fireplace_Test, BranchesAreStackedInIndexOrderWhateverTheRemovalOrder)
{
    Take_All_Out();
    // Centre of the stack zone; the drops below test how far it reaches.
    const float zone_x = 514, zone_y = 374;
    for (int b = 0; b < MG50_BRANCH_COUNT; b++) {
        EXPECT_FALSE(Mg50_Stack_Complete_Test(block));
        // The next branch but one is refused and flies back to its floor point.
        if (b + 1 < MG50_BRANCH_COUNT) {
            // Branch b + 1 is lifted before b is stacked, so the drop must be refused and the
            // branch sent back to its floor point.
            Pick_Up(b + 1);
            const Cls_Mg50_Click refused = Drop(zone_x, zone_y);
            EXPECT_FALSE(refused.Stacked);
            EXPECT_EQ(refused.Flight_Branch, b + 1);
            Fly_Out();
            EXPECT_EQ(block.Mg50_Branches[b + 1].X, float(on_floor_coords_init[b + 1][0]));
            EXPECT_TRUE(block.Mg50_Branches[b + 1].On_Floor);
        }
        EXPECT_TRUE(Mg50_Branch_Lit(block, b, block.Mg50_Branches[b].X, block.Mg50_Branches[b].Y));
        Pick_Up(b);
        // A branch that is held is no longer lit.
        EXPECT_FALSE(Mg50_Branch_Lit(block, b, block.Mg50_Branches[b].X, block.Mg50_Branches[b].Y));
        // A drop 70 px right of and 70 px above the centre still stacks. The next test shows that
        // 75 px to the right does not.
        const Cls_Mg50_Click stacked = Drop(zone_x + 70, zone_y - 70);
        EXPECT_TRUE(stacked.Stacked);
        EXPECT_EQ(stacked.Sounds, 1);
        // Mg50_Stacked_Index follows the last branch stacked.
        EXPECT_EQ(block.Mg50_Stacked_Index, b);
        EXPECT_FALSE(block.Mg50_Branches[b].On_Floor);
    }
    EXPECT_TRUE(Mg50_Stack_Complete_Test(block));
    EXPECT_TRUE(block.Mg50_Won);
    EXPECT_FALSE(block.Mg50_Stacking_Phase);
    // The completion test reports true once, on the call that ends stacking, and false afterwards.
    EXPECT_FALSE(Mg50_Stack_Complete_Test(block));
}

TEST_F(Fireplace_Test, ADropOutsideTheStackZoneFliesBackAndAStackedBranchCannotBePickedUp)
{
    Take_All_Out();
    Pick_Up(0);
    Cls_Mg50_Click click = Drop(514 + 75, 374); // just outside the zone
    EXPECT_FALSE(click.Stacked);
    Fly_Out();
    Pick_Up(0);
    EXPECT_TRUE(Drop(514, 374).Stacked);
    // Nothing is under the screen's top-left corner any more.
    for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f}) {
            click = Mg50_Click_Step(block, x, y, true);
            EXPECT_FALSE(block.Mg50_Held);
        }
}

TEST_F(Fireplace_Test, ADropOnItsOwnFloorPointEndsTheFlightAtOnce)
{
    Take_All_Out();
    Pick_Up(4);
    const Cls_Mg50_Click click = Drop(float(on_floor_coords_init[4][0]), float(on_floor_coords_init[4][1]));
    EXPECT_EQ(click.Flight_Branch, 4);
    // No flight steps run: the drop point is already the landing point.
    EXPECT_EQ(Fly_Out(), 0);
    EXPECT_FALSE(block.Mg50_Flight);
}

TEST_F(Fireplace_Test, TheSkipCompletesTheStackAtOnceAndTheFiresFollow)
{
    // Branch 3 is first in the removal order, so taking it out lets branch 0 be clicked next.
    Take_Out(3);
    Mg50_Click_Step(block, 516, 356, true); // branch 0 sets off
    ASSERT_TRUE(block.Mg50_Flight);
    block.Mg50_Skip = true;
    // Completing the skip clears the skip flag, any flight, any held branch and the removal phase.
    // It leaves stacking on with every branch stacked, and the completion test below then ends it
    // and sets the win.
    Mg50_Complete_Skip(block);
    EXPECT_FALSE(block.Mg50_Skip || block.Mg50_Flight || block.Mg50_Held || block.Mg50_Removal_Phase);
    EXPECT_TRUE(block.Mg50_Stacking_Phase);
    EXPECT_EQ(block.Mg50_Stacked_Index, MG50_BRANCH_COUNT - 1);
    for (const Cls_Mg50_Branch& branch : block.Mg50_Branches) EXPECT_FALSE(branch.On_Floor);
    EXPECT_TRUE(Mg50_Stack_Complete_Test(block));
    EXPECT_TRUE(block.Mg50_Won);
    // Neither phase runs any more: clicks change nothing.
    const Cls_Mg50_Click click = Mg50_Click_Step(block, 505, 365, true);
    EXPECT_EQ(click.Sounds, 0);
    EXPECT_FALSE(block.Mg50_Held);
}

} // namespace
