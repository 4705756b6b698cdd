/*
 * Drives the triangle-tiling puzzle the way play does: Mg63_Preset builds a fresh board, then
 * Mg63_Puzzle_Step runs one update at a time with a cursor point and a click flag. The helpers
 * build on that step to take a kind from its tray slot, turn the carried piece by clicking away
 * from everything, and put it down at a triangle centroid that the placement search offers. Some
 * tests read the block's public fields, and some write them (carried kind, angle, occupied
 * triangles, skip) to reach a state without playing to it. Each helper waits for the previous turn
 * to end before it clicks again.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sub_scenes/triangle_tiling.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};
const float AWAY_X = 900, AWAY_Y = 100; // neither the tray nor the board
const int TURN_UPDATES = 14;            // 60 degrees at 450 degrees per second

// Mg63_Preset fills the board, tray and placement tables of a block returned by value, and every
// test starts from one of these.
Cls_Triangle_Tiling Fresh_Block()
{
    Cls_Triangle_Tiling block;
    Mg63_Preset(block);
    return block;
}

// All updates share FRAME. In the expectations below, the result is true when the click takes or
// puts down a piece, and false for turn clicks and send-backs.
bool Step(Cls_Triangle_Tiling& block, float x, float y, bool click)
{
    return Mg63_Puzzle_Step(block, x, y, click, FRAME);
}

// No click and the cursor at AWAY_X, AWAY_Y, so only running turns, flights and the finish check
// move on.
void Idle(Cls_Triangle_Tiling& block, int updates)
{
    for (int i = 0; i < updates; i++) Step(block, AWAY_X, AWAY_Y, false);
}

bool Take(Cls_Triangle_Tiling& block, int kind)
{
    // The top-left corner of the slot's hit rectangle is enough to take from it, and the slots are
    // indexed by kind.
    const hgeRect& rect = block.Mg63_Substratum[kind].Hit_Rect;
    return Step(block, rect.x1, rect.y1, true);
}

void Turn(Cls_Triangle_Tiling& block, int turns)
{
    // Each click away from board and tray starts one 60-degree turn and is not taken as a click.
    // Idling TURN_UPDATES lets the turn end, so the next click starts a new turn instead of
    // restarting this one.
    for (int i = 0; i < turns; i++) {
        EXPECT_FALSE(Step(block, AWAY_X, AWAY_Y, true));
        Idle(block, TURN_UPDATES);
        EXPECT_FALSE(block.Mg63_Turning);
    }
}

// The turns from a fresh take (angle 0) to a placement's angle, modulo the kind's period.
int Turns_To(const Cls_Triangle_Tiling& block, int p)
{
    const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
    const int period = block.Mg63_Kinds[figure.Kind].Period;
    for (int turns = 0;; turns++) {
        // After n turns the angle is (360 - 60n) % 360, giving 0, 300, 240 and so on. Figure 4 at
        // angle 60 needs 5 turns if its period is 360, and 1 turn if its period is 120 (300 - 60 =
        // 240). A negative difference still leaves remainder 0 exactly at a multiple of the
        // period, so the sign from % does not matter.
        if (((360 - 60 * turns) % 360 - figure.Angle) % period == 0) return turns;
    }
}

// A centroid of one of the placement's triangles where the search offers it, if there is one.
bool Point_Offering(const Cls_Triangle_Tiling& block, int p, hgeVector& point)
{
    const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
    for (int k = 0; k < block.Mg63_Kinds[figure.Kind].Triangle_Count; k++) {
        point = block.Mg63_Triangles[figure.Triangles[k]].Centre;
        // Under a triangle shared with an earlier candidate, the search can name that candidate
        // instead. So each of the piece's triangles is tried until one maps back to p. On failure,
        // point keeps the last centroid tried.
        if (Mg63_Find_Placement(block, point.x, point.y) == p) return true;
    }
    return false;
}

// Waits for the turn of the previous put-down click, takes the placement's kind from the tray, turns
// it to fit and puts it down there by clicks.
void Play_Placement(Cls_Triangle_Tiling& block, int p)
{
    // The put-down click of the previous placement also starts a turn, and a piece taken during it
    // comes out turned. Waiting keeps Turns_To's count from angle 0 correct.
    Idle(block, TURN_UPDATES);
    const int kind = block.Mg63_Figures[p].Kind;
    // A kind's slot empties when the kind is used up, so a cover that asks for too many of a kind
    // stops here.
    ASSERT_TRUE(block.Mg63_Substratum[kind].Available) << "placement " << p;
    ASSERT_TRUE(Take(block, kind));
    ASSERT_TRUE(block.Mg63_Carrying);
    Turn(block, Turns_To(block, p));
    hgeVector point;
    ASSERT_TRUE(Point_Offering(block, p, point)) << "placement " << p;
    ASSERT_TRUE(Step(block, point.x, point.y, true));
    EXPECT_TRUE(block.Mg63_Figures[p].Placed);
}

// Sets the carried state directly, without a take or turns, so the search can be probed for any
// kind and angle. Slot availability and In_Use are left untouched.
void Carry(Cls_Triangle_Tiling& block, int kind, int angle)
{
    block.Mg63_Carrying = true;
    block.Mg63_Carried_Kind = kind;
    block.Mg63_Angle = angle;
}

TEST(TriangleTiling, BoardGeometryAndZones)
{
    const Cls_Triangle_Tiling block = Fresh_Block();
    struct Case
    {
        int t;
        bool up;
        float centre_x, centre_y;
        float x1, x2, top;
    };
    // Each row gives a triangle's orientation, centroid and hit rectangle. Neighbouring triangles
    // alternate up and down, and each rectangle is 20 wide.
    const Case cases[] = {{0, true, 484, 236, 474, 494, 213},   {1, false, 504, 225, 493, 513, 213},
                          {5, true, 504, 271, 494, 514, 248},   {8, false, 464, 295, 453, 473, 283},
                          {42, false, 544, 505, 533, 553, 493}, {44, true, 504, 551, 494, 514, 528},
                          {45, false, 524, 540, 513, 533, 528}};
    for (const Case& c : cases) {
        const Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[c.t];
        EXPECT_EQ(triangle.Points_Up, c.up) << c.t;
        EXPECT_EQ(triangle.Centre, hgeVector(c.centre_x, c.centre_y)) << c.t;
        EXPECT_EQ(triangle.Hit_Rect.x1, c.x1) << c.t;
        EXPECT_EQ(triangle.Hit_Rect.x2, c.x2) << c.t;
        EXPECT_EQ(triangle.Hit_Rect.y1, c.top) << c.t;
        EXPECT_EQ(triangle.Hit_Rect.y2, c.top + 34) << c.t;
    }
    // Every placement lies on triangles of its own zone, and the kinds' placements follow one another.
    for (int k = 0; k < MG63_KIND_COUNT; k++) {
        const Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[k];
        // A kind's placements fill the run from First to First + Count - 1 of Mg63_Figures. Each
        // placement's Variant must equal the Zone of every triangle it covers.
        for (int p = kind.First; p < kind.First + kind.Count; p++) {
            const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
            EXPECT_EQ(figure.Kind, k) << p;
            for (int i = 0; i < kind.Triangle_Count; i++) {
                EXPECT_EQ(block.Mg63_Triangles[figure.Triangles[i]].Zone, figure.Variant) << "placement " << p;
            }
        }
    }
    // The singles' run closes the figure table. The single for triangle t sits at
    // MG63_SHAPED_FIGURE_COUNT + t.
    EXPECT_EQ(block.Mg63_Kinds[MG63_SINGLE].First + block.Mg63_Kinds[MG63_SINGLE].Count, MG63_FIGURE_COUNT);
    const Cls_Mg63_Figure& single = block.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + 5];
    EXPECT_EQ(single.Angle, 180);
    EXPECT_EQ(single.Variant, 1);
    EXPECT_EQ(Mg63_Drawn_Turn(single), 180);
    EXPECT_EQ(block.Mg63_Figures[4].Angle, 60); // turned 300 degrees
}

TEST(TriangleTiling, TheExactCoverPlayedByClicksFillsTheBoardWithinTheLimits)
{
    Cls_Triangle_Tiling block = Fresh_Block();
    // Thirteen shaped placements plus ten singles whose triangles together fill the board exactly.
    std::vector<int> cover = {0, 7, 8, 9, 10, 11, 12, 13, 14, 39, 43, 50, 68};
    for (int t : {1, 10, 14, 15, 16, 29, 30, 31, 35, 44}) cover.push_back(MG63_SHAPED_FIGURE_COUNT + t);
    int rhombi = 0;
    for (int p : cover) {
        Play_Placement(block, p);
        if (HasFatalFailure()) return;
        const int kind = block.Mg63_Figures[p].Kind;
        if (kind == MG63_HEXAGON) {
            EXPECT_FALSE(block.Mg63_Substratum[kind].Available);
        } else if (kind == MG63_RHOMBUS) {
            // The rhombus slot stays available through the seventh rhombus and reports empty once
            // the eighth is down. A hexagon empties its slot at once.
            EXPECT_EQ(block.Mg63_Substratum[kind].Available, ++rhombi < 8);
        }
    }
    EXPECT_EQ(block.Mg63_Filled, MG63_TRIANGLE_COUNT);
    for (const Cls_Mg63_Figure_Kind& kind : block.Mg63_Kinds) {
        if (kind.Limit > 1) {
            EXPECT_EQ(kind.In_Use, kind.Limit);
        }
    }
    // Filling the last triangle does not finish the puzzle in the same update; the next update
    // sets Mg63_Finished.
    EXPECT_FALSE(block.Mg63_Finished);
    Idle(block, 1);
    EXPECT_TRUE(block.Mg63_Finished);
}

TEST(TriangleTiling, AnUnturnedRhombusFitsTwelvePlacements)
{
    Cls_Triangle_Tiling block = Fresh_Block();
    Carry(block, MG63_RHOMBUS, 0);
    std::set<int> offered;
    for (const Cls_Mg63_Triangle& triangle : block.Mg63_Triangles) {
        const int p = Mg63_Find_Placement(block, triangle.Centre.x, triangle.Centre.y);
        if (p >= 0) offered.insert(p);
    }
    // Across all centroids, an unturned rhombus is offered exactly these twelve placements and no
    // placement of another angle.
    EXPECT_EQ(offered, (std::set<int>{1, 2, 9, 10, 11, 12, 19, 20, 21, 24, 25, 28}));
}

TEST(TriangleTiling, OnlyTheFirstCandidateUnderTheCursorIsTried)
{
    struct Case
    {
        int first, second, shared, blocker, elsewhere;
    };
    // The blocker is a triangle of the first only; elsewhere one of the second only.
    const Case cases[] = {{39, 40, 5, 0, 7}, {43, 44, 40, 38, 42}, {47, 51, 5, 3, 7}, {62, 64, 40, 38, 42}};
    for (const Case& c : cases) {
        Cls_Triangle_Tiling block = Fresh_Block();
        const Cls_Mg63_Figure& second = block.Mg63_Figures[c.second];
        Carry(block, second.Kind, second.Angle);
        const hgeVector shared = block.Mg63_Triangles[c.shared].Centre;
        EXPECT_EQ(Mg63_Find_Placement(block, shared.x, shared.y), c.first);
        // Blocking the first must not let the search fall through to the second at the shared
        // triangle. The second is still found from a triangle that only it covers.
        block.Mg63_Triangles[c.blocker].Occupied = true;
        EXPECT_EQ(Mg63_Find_Placement(block, shared.x, shared.y), -1) << c.second << " offered";
        const hgeVector other = block.Mg63_Triangles[c.elsewhere].Centre;
        EXPECT_EQ(Mg63_Find_Placement(block, other.x, other.y), c.second);
    }
}

TEST(TriangleTiling, TurnsTakeFourteenUpdatesAndQuickClicksDoNotAddUp)
{
    Cls_Triangle_Tiling block = Fresh_Block();
    Take(block, MG63_TRAPEZOID);
    Step(block, AWAY_X, AWAY_Y, true);
    Idle(block, TURN_UPDATES - 1);
    // The angle does not change until the fourteenth update ends the turn, and then it is 300 at
    // once.
    EXPECT_TRUE(block.Mg63_Turning);
    EXPECT_EQ(block.Mg63_Angle, 0);
    Idle(block, 1);
    EXPECT_FALSE(block.Mg63_Turning);
    EXPECT_EQ(block.Mg63_Angle, 300);
    EXPECT_EQ(block.Mg63_Shown_Angle, 300.0f);

    Step(block, AWAY_X, AWAY_Y, true);
    Idle(block, 5);
    Step(block, AWAY_X, AWAY_Y, true); // restarts the same turn
    Idle(block, TURN_UPDATES);
    // Had the second click added its own turn, the angle would be 180. 240 means one turn in
    // total.
    EXPECT_EQ(block.Mg63_Angle, 240);

    // The put-down click also turns: a piece taken before that turn ends comes out turned.
    Cls_Triangle_Tiling quick = Fresh_Block();
    Take(quick, MG63_SINGLE);
    const hgeVector down = quick.Mg63_Triangles[1].Centre;
    ASSERT_TRUE(Step(quick, down.x, down.y, true));
    // Three updates into the put-down's turn, the new take inherits it, so the single ends at 300
    // instead of 0.
    Idle(quick, 3);
    ASSERT_TRUE(Take(quick, MG63_SINGLE));
    Idle(quick, TURN_UPDATES);
    EXPECT_EQ(quick.Mg63_Angle, 300);
}

TEST(TriangleTiling, LiftingKeepsAPieceOutAndSendingItBackReturnsItsSlot)
{
    Cls_Triangle_Tiling block = Fresh_Block();
    Play_Placement(block, 29); // a chevron, turned twice
    Idle(block, TURN_UPDATES);
    const Cls_Mg63_Figure_Kind& chevrons = block.Mg63_Kinds[MG63_CHEVRON];
    EXPECT_EQ(chevrons.In_Use, 1);
    EXPECT_FALSE(block.Mg63_Substratum[MG63_CHEVRON].Available);
    // Filled counts triangles: four for this chevron.
    EXPECT_EQ(block.Mg63_Filled, 4);
    EXPECT_EQ(Mg63_Drawn_Turn(block.Mg63_Figures[29]), 240);

    const hgeVector on_piece = block.Mg63_Triangles[4].Centre;
    EXPECT_EQ(Mg63_Lit_Placement(block, 4, on_piece.x, on_piece.y), 29);
    ASSERT_TRUE(Step(block, on_piece.x, on_piece.y, true));
    EXPECT_TRUE(block.Mg63_Carrying);
    // Lifting keeps the angle and the In_Use count. The piece is out of the tray until sent back,
    // so its slot stays empty.
    EXPECT_EQ(block.Mg63_Angle, 240);
    EXPECT_EQ(block.Mg63_Filled, 0);
    EXPECT_FALSE(block.Mg63_Figures[29].Placed);
    EXPECT_EQ(chevrons.In_Use, 1);

    // A click on the tray area, over another slot, sends it back.
    EXPECT_FALSE(Step(block, 175, 342, true));
    EXPECT_TRUE(block.Mg63_Flying);
    EXPECT_FALSE(block.Mg63_Substratum[MG63_CHEVRON].Available);
    int updates = 0;
    // The cap of 1000 updates makes a flight that never lands fail instead of hang.
    while (block.Mg63_Flying && updates < 1000) {
        EXPECT_FALSE(Step(block, 175, 455, true)); // no piece can be taken meanwhile
        updates++;
    }
    EXPECT_TRUE(block.Mg63_Substratum[MG63_CHEVRON].Available);
    EXPECT_EQ(chevrons.In_Use, 0);
    EXPECT_TRUE(Mg63_Slot_Lit(block, MG63_CHEVRON, 175, 455));

    // Sent back from its slot's own point, a piece is back at once.
    ASSERT_TRUE(Take(block, MG63_CHEVRON));
    // Sent from the slot's own point, the flight has no distance, so a single update lands it.
    EXPECT_FALSE(Step(block, 175, 455, true));
    Idle(block, 1);
    EXPECT_FALSE(block.Mg63_Flying);
    EXPECT_TRUE(block.Mg63_Substratum[MG63_CHEVRON].Available);
}

TEST(TriangleTiling, TheSkipFillsEveryFreeTriangleWithItsSingleAndDropsTheCarriedPiece)
{
    Cls_Triangle_Tiling block = Fresh_Block();
    Play_Placement(block, 0);
    Take(block, MG63_RHOMBUS);
    // The skip flag is set directly, and the next step consumes it.
    block.Mg63_Skip = true;
    Step(block, AWAY_X, AWAY_Y, false);
    EXPECT_FALSE(block.Mg63_Carrying);
    EXPECT_FALSE(block.Mg63_Skip);
    EXPECT_FALSE(block.Mg63_Substratum[MG63_RHOMBUS].Available);
    EXPECT_EQ(block.Mg63_Filled, MG63_TRIANGLE_COUNT);
    for (int t = 0; t < MG63_TRIANGLE_COUNT; t++) {
        // Placement 0 keeps its six triangles, so their singles stay unplaced. Every other
        // triangle gets the single of its own zone, and the carried rhombus is dropped without
        // returning to its slot.
        const bool under_hexagon = t == 19 || t == 20 || t == 21 || t == 24 || t == 25 || t == 26;
        const Cls_Mg63_Figure& single = block.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + t];
        EXPECT_EQ(single.Placed, !under_hexagon) << t;
        EXPECT_EQ(single.Variant, block.Mg63_Triangles[t].Zone);
    }
    EXPECT_FALSE(block.Mg63_Finished);
    Idle(block, 1);
    EXPECT_TRUE(block.Mg63_Finished);
}

} // namespace
