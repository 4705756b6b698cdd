/*
 * Calls the turning-blocks functions directly. Mg55_Preset sets up the board, and Mg55_Click
 * starts a quarter turn of the block whose square holds the point. Mg55_Turn_Step advances that
 * turn by a time step until it reports the end, and Mg55_Win_Test sets Mg55_Finished only while no
 * turn runs. The corner points below MG55_MIDDLE_POINT own the sixteen pieces between them, and
 * the middle point's members are their inner quarters. Mg55_Solve searches click sequences of
 * bounded length over kinds read by Mg55_Board_Kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "sub_scenes/turning_blocks.h"

namespace {

// At 10 rad/s a quarter turn of about 1.571 rad takes 0.157 s, which is 15.7 steps of 0.01 s, so a
// turn ends on step 16.
const float DT = 0.01f;

Cls_Turning_Blocks Fresh_Block()
{
    Cls_Turning_Blocks block;
    Mg55_Preset(block);
    return block;
}

// Clicks a turn point and runs the turn to its end; returns the updates the turn took.
int Turn(Cls_Turning_Blocks& block, int point)
{
    const Cls_Mg55_Point& target = block.Mg55_Points[point];
    // Clicking 24 right of and 25 above the point still lands in its square and starts the turn.
    // Clicks at the point itself are refused while that turn runs.
    EXPECT_TRUE(Mg55_Click(block, target.X + 24, target.Y - 25));
    int updates = 0;
    bool ended = false;
    // The cap of 100 updates stops a turn that never ends from hanging the test.
    while (!ended && updates < 100) {
        EXPECT_FALSE(Mg55_Click(block, target.X, target.Y)); // ignored while it turns
        ended = Mg55_Turn_Step(block, DT);
        updates++;
    }
    return updates;
}

std::vector<int> Kinds(const Cls_Turning_Blocks& block)
{
    int kinds[MG55_PIECE_COUNT];
    Mg55_Board_Kinds(block, kinds);
    return std::vector<int>(kinds, kinds + MG55_PIECE_COUNT);
}

// The state that the render shows: members, and every piece's kind, point and angle.
std::vector<float> Snapshot(const Cls_Turning_Blocks& block)
{
    std::vector<float> values;
    for (const Cls_Mg55_Point& point : block.Mg55_Points) {
        for (int member : point.Members) values.push_back(float(member));
    }
    for (const Cls_Mg55_Piece& piece : block.Mg55_Pieces) {
        values.insert(values.end(), {float(piece.Kind), piece.X, piece.Y, piece.Angle});
    }
    return values;
}

void Expect_Invariant(const Cls_Turning_Blocks& block)
{
    // The angle for each member slot, as float constants: pi/2, pi, 3pi/2 and 0. The comparison is
    // exact, so an ended turn must land on these values with no drift.
    const float quarter_angles[MG55_MEMBER_COUNT] = {1.57079637f, 3.14159274f, 4.71238899f, 0};
    std::vector<int> memberships(MG55_PIECE_COUNT, 0);
    for (int k = 0; k < MG55_MIDDLE_POINT; k++) {
        const Cls_Mg55_Point& point = block.Mg55_Points[k];
        for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
            const Cls_Mg55_Piece& piece = block.Mg55_Pieces[point.Members[q]];
            memberships[point.Members[q]]++;
            EXPECT_EQ(piece.X, point.X);
            EXPECT_EQ(piece.Y, point.Y);
            EXPECT_EQ(piece.Angle, quarter_angles[q]);
        }
    }
    // Every piece belongs to exactly one corner block.
    EXPECT_EQ(memberships, std::vector<int>(MG55_PIECE_COUNT, 1));
    const Cls_Mg55_Point* points = block.Mg55_Points;
    const int* middle = points[MG55_MIDDLE_POINT].Members;
    // The middle block's quarters are the corner blocks' inner quarters; for example, its
    // top-right is block 1's bottom-left.
    EXPECT_EQ(middle[MG55_TOP_RIGHT], points[1].Members[MG55_BOTTOM_LEFT]);
    EXPECT_EQ(middle[MG55_BOTTOM_RIGHT], points[3].Members[MG55_TOP_LEFT]);
    EXPECT_EQ(middle[MG55_BOTTOM_LEFT], points[2].Members[MG55_TOP_RIGHT]);
    EXPECT_EQ(middle[MG55_TOP_LEFT], points[0].Members[MG55_BOTTOM_RIGHT]);
}

TEST(TurningBlocks, StartBoardAndItsInvariant)
{
    const Cls_Turning_Blocks block = Fresh_Block();
    EXPECT_EQ(Kinds(block), (std::vector<int>{3, 1, 2, 1, 0, 1, 0, 2, 2, 0, 3, 2, 3, 1, 3, 0}));
    Expect_Invariant(block);
}

TEST(TurningBlocks, TheSolverFindsNothingUnder17ClicksAndASolutionOf17)
{
    int kinds[MG55_PIECE_COUNT];
    Mg55_Board_Kinds(Fresh_Block(), kinds);
    // No solution of 16 clicks or fewer exists, so 17 is the shortest.
    EXPECT_FALSE(Mg55_Solve(kinds, 16));
    const std::optional<std::vector<int>> solution = Mg55_Solve(kinds, 17);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->size(), 17u);

    Cls_Turning_Blocks block = Fresh_Block();
    for (int point : *solution) Turn(block, point);
    Mg55_Win_Test(block);
    EXPECT_TRUE(block.Mg55_Finished);

    // The goal board with a bound of 0 gives the empty sequence, not no answer.
    const int goal[MG55_PIECE_COUNT] = {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3};
    EXPECT_EQ(Mg55_Solve(goal, 0), std::vector<int>());
}

TEST(TurningBlocks, TheScriptedSeventeenClicksCompleteTheBoardOnlyAtTheirEnd)
{
    Cls_Turning_Blocks block = Fresh_Block();
    const int script[] = {1, 3, 3, 4, 0, 1, 1, 4, 2, 2, 1, 0, 4, 2, 4, 3, 4};
    for (int point : script) {
        Mg55_Win_Test(block);
        EXPECT_FALSE(block.Mg55_Finished);
        EXPECT_EQ(Turn(block, point), 16); // a quarter at 10 rad/s
    }
    Mg55_Win_Test(block);
    EXPECT_TRUE(block.Mg55_Finished);
    EXPECT_EQ(Kinds(block), (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3}));
    // Turn clicks still act after the finish.
    EXPECT_TRUE(Mg55_Click(block, 507, 420));
}

TEST(TurningBlocks, ALongFrameEndsATurnAtOnceAndNoWinTestRunsDuringATurn)
{
    Cls_Turning_Blocks block = Fresh_Block();
    const int script[] = {1, 3, 3, 4, 0, 1, 1, 4, 2, 2, 1, 0, 4, 2, 4, 3};
    for (int point : script) Turn(block, point);
    ASSERT_TRUE(Mg55_Click(block, 507, 420));
    // A 1-second step is far longer than the 0.157 s a quarter needs, yet it ends the turn in that
    // step with every piece on its quarter angle.
    EXPECT_TRUE(Mg55_Turn_Step(block, 1.0f));
    Expect_Invariant(block);

    // Forcing Mg55_Turning on shows the win test waits for the turn even on a solved board.
    block.Mg55_Turning = true;
    Mg55_Win_Test(block);
    EXPECT_FALSE(block.Mg55_Finished);
    block.Mg55_Turning = false;
    Mg55_Win_Test(block);
    EXPECT_TRUE(block.Mg55_Finished);
}

TEST(TurningBlocks, TheMiddleTurnLiftsItsPiecesOntoTheMiddlePoint)
{
    Cls_Turning_Blocks block = Fresh_Block();
    ASSERT_TRUE(Mg55_Click(block, 482, 395)); // the square's top-left corner
    EXPECT_EQ(block.Mg55_Active_Point, MG55_MIDDLE_POINT);
    for (int member : block.Mg55_Points[MG55_MIDDLE_POINT].Members) {
        // The middle turn moves its four pieces onto the middle point at 507, 420 so they rotate
        // about it.
        EXPECT_EQ(block.Mg55_Pieces[member].X, 507.0f);
        EXPECT_EQ(block.Mg55_Pieces[member].Y, 420.0f);
    }
    Cls_Turning_Blocks other = Fresh_Block();
    EXPECT_FALSE(Mg55_Click(other, 532, 420)); // outside every square
    EXPECT_FALSE(other.Mg55_Turning);
}

TEST(TurningBlocks, FourTurnsRestoreABlockAndRandomClicksKeepTheInvariant)
{
    for (int point = 0; point < MG55_POINT_COUNT; point++) {
        Cls_Turning_Blocks block = Fresh_Block();
        const std::vector<float> before = Snapshot(block);
        for (int i = 0; i < 3; i++) {
            Turn(block, point);
            EXPECT_NE(Snapshot(block), before);
        }
        // Three turns change the state, and the fourth restores it exactly, members and float
        // positions alike.
        Turn(block, point);
        EXPECT_EQ(Snapshot(block), before) << "point " << point;
    }

    Cls_Turning_Blocks block = Fresh_Block();
    std::vector<int> kinds = Kinds(block);
    std::sort(kinds.begin(), kinds.end());
    // A fixed seed makes the random clicks the same on each run. The sorted kinds before and after
    // show that turns only move pieces.
    std::mt19937 random(55);
    for (int click = 0; click < 1000; click++) {
        Turn(block, int(random() % MG55_POINT_COUNT));
        Expect_Invariant(block);
        if (HasFailure()) return;
    }
    std::vector<int> after = Kinds(block);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, kinds);
}

TEST(TurningBlocks, TheSkipLeavesTheBoardAsItIs)
{
    Cls_Turning_Blocks block = Fresh_Block();
    Turn(block, 2);
    const std::vector<float> before = Snapshot(block);
    // The skip sets Mg55_Finished and leaves members, positions and angles as the last turn left
    // them.
    Mg55_Skip_Action(block);
    EXPECT_TRUE(block.Mg55_Finished);
    EXPECT_EQ(Snapshot(block), before);
}

} // namespace
