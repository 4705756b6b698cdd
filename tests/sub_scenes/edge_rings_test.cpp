/*
 * Checks the edge rings puzzle through Mg71_Puzzle_Step and its helper functions, with a block
 * freshly preset for each test. The fixture picks tray pieces by their first hit rectangle and
 * drops them on slot positions. The tests cover which ring and slot a point falls in, the directed
 * edge matching, and the search for complete boards. They also cover how a held piece turns,
 * refused drops flying back to the tray, and the skip. In these tests the finish comes on the step
 * after the last piece is placed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sub_scenes/edge_rings.h"

namespace {

// Every step gets this same frame; the per-update figures below (3.4 degrees of turn, 3.4 px of
// flight) are measured with it.
const Motion_Frame FRAME = {0.01f, 100, false};
// Disc centre: ring radii and angles are taken from it, with 0 to the right and 90 straight up.
const float CX = 358, CY = 384;

struct Edge_Rings_Test : ::testing::Test
{
    Cls_Edge_Rings block;

    void SetUp() override { Mg71_Preset(block); }

    Cls_Mg71_Step Step(float x, float y, bool clicked = false) { return Mg71_Puzzle_Step(block, x, y, clicked, FRAME); }

    // Clicks the centre of the piece's first hit rectangle in the tray.
    void Pick(int ring, int index)
    {
        const hgeRect& rect = block.Mg71_Elements[ring][index].Hit_Rects[0];
        Step((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2, true);
        ASSERT_TRUE(block.Mg71_Holding) << ring << "," << index;
        ASSERT_EQ(block.Mg71_Held_Ring, ring);
        ASSERT_EQ(block.Mg71_Held_Index, index);
    }

    const Cls_Mg71_Place& Slot(int ring, int slot) const { return block.Mg71_Places[ring][slot]; }

    Cls_Mg71_Step Drop_At_Slot(int ring, int slot) { return Step(Slot(ring, slot).X, Slot(ring, slot).Y, true); }

    void Place(int ring, int index, int slot)
    {
        Pick(ring, index);
        Drop_At_Slot(ring, slot);
        ASSERT_TRUE(block.Mg71_Elements[ring][index].Placed) << ring << "," << index << " in " << slot;
    }

    // Runs updates until the flight back has ended; returns how many.
    int Fly_Home()
    {
        int updates = 0;
        while (block.Mg71_Flying && updates < 1000) {
            // The mouse at (0, 0) with no click only moves the flight on. The cap of 1000 ends a
            // flight that never lands.
            Step(0, 0);
            updates++;
        }
        return updates;
    }
};

TEST_F(Edge_Rings_Test, EverySlotPositionLiesInItsRingAndSlot)
{
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) {
            const float x = Slot(ring, slot).X, y = Slot(ring, slot).Y;
            EXPECT_EQ(Mg71_Ring_At(block, x, y), ring) << ring << "," << slot;
            EXPECT_EQ(Mg71_Slot_Of_Angle(Mg71_Point_Angle(block, x, y)), slot) << ring << "," << slot;
        }
}

TEST_F(Edge_Rings_Test, RingsHaveStrictRadii)
{
    struct Case
    {
        float dx, dy;
        int ring;
    };
    // Under 75 is ring 2, between 75 and 112 ring 1, and between 112 and 148 ring 0, with the
    // bounds in none. So (90, 120), at 150, gives -1, and (60, 80), at 100, gives 1.
    const Case cases[] = {
        {0, 0, 2},      {74.9f, 0, 2},  {75, 0, -1},   {0, -75, -1},  {75.1f, 0, 1}, {-111.9f, 0, 1}, {0, 112, -1},
        {112.1f, 0, 0}, {0, 147.9f, 0}, {-148, 0, -1}, {90, 120, -1}, {200, 0, -1},  {60, 80, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Mg71_Ring_At(block, CX + c.dx, CY + c.dy), c.ring) << c.dx << "," << c.dy;
}

TEST_F(Edge_Rings_Test, AnglesRoundHalfToEvenBeforeTheSlot)
{
    struct Case
    {
        float degrees;
        int slot;
    };
    // Degrees round half to even, then fall into 45-degree slots. So 44.5 becomes 44 (slot 0),
    // 134.5 becomes 134 (slot 2) and 359.5 becomes 360, which wraps to slot 0.
    const Case cases[] = {{0, 0},      {44.4f, 0},  {44.5f, 0},  {44.6f, 1},  {45, 1},     {134.5f, 2},
                          {135.5f, 3}, {314.9f, 7}, {359.4f, 7}, {359.5f, 0}, {359.6f, 0}, {360, 0}};
    for (const Case& c : cases) EXPECT_EQ(Mg71_Slot_Of_Angle(c.degrees), c.slot) << c.degrees;

    EXPECT_FLOAT_EQ(Mg71_Point_Angle(block, CX + 100, CY), 0);
    EXPECT_FLOAT_EQ(Mg71_Point_Angle(block, CX, CY - 100), 90);
    EXPECT_FLOAT_EQ(Mg71_Point_Angle(block, CX - 100, CY), 180);
    EXPECT_FLOAT_EQ(Mg71_Point_Angle(block, CX, CY + 100), 270);
}

TEST_F(Edge_Rings_Test, MatchingDependsOnTheOrderOfTheSlots)
{
    const auto& ring0 = block.Mg71_Elements[0];
    // Side matching is directed, while matching across rings holds both ways.
    EXPECT_TRUE(Mg71_Match_Side(ring0[1], ring0[2])) << "piece 2 after piece 1";
    EXPECT_FALSE(Mg71_Match_Side(ring0[2], ring0[1])) << "piece 2 before piece 1";
    EXPECT_TRUE(Mg71_Match_Across(ring0[7], block.Mg71_Elements[1][7]));
    EXPECT_TRUE(Mg71_Match_Across(block.Mg71_Elements[1][7], ring0[7]));

    Place(0, 1, 3);
    // With piece 1 in slot 3, piece 2 may follow it in slot 4 but not precede it in slot 2.
    EXPECT_TRUE(Mg71_Fits(block, 0, 2, 4));
    EXPECT_FALSE(Mg71_Fits(block, 0, 2, 2));
    EXPECT_TRUE(Mg71_Fits(block, 0, 2, 6)) << "empty neighbours take any piece";
    Place(0, 7, 7);
    EXPECT_TRUE(Mg71_Fits(block, 1, 7, 7));
}

TEST_F(Edge_Rings_Test, SearchFindsThirtyTwoArrangementsTheSkipsAmongThem)
{
    const std::vector<Cls_Mg71_Arrangement> arrangements = Mg71_Complete_Arrangements(block);
    // Exactly one of the complete boards has piece j in slot j on every ring.
    EXPECT_EQ(arrangements.size(), 32u);
    int skips = 0;
    for (const Cls_Mg71_Arrangement& a : arrangements) {
        bool identity = true;
        for (int ring = 0; ring < MG71_RING_COUNT; ring++)
            for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) identity &= a.Element[ring][slot] == slot;
        skips += identity;
    }
    EXPECT_EQ(skips, 1);
}

TEST_F(Edge_Rings_Test, AnyCompleteArrangementPlaysToTheFinish)
{
    const Cls_Mg71_Arrangement last = Mg71_Complete_Arrangements(block).back();
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) {
            const int index = last.Element[ring][slot];
            Place(ring, index, slot);
            EXPECT_EQ(block.Mg71_Elements[ring][index].Placed_Angle, 45 * slot);
            EXPECT_EQ(Slot(ring, slot).Element, index);
        }
    EXPECT_FALSE(block.Mg71_Finished);
    Step(0, 0);
    EXPECT_TRUE(block.Mg71_Finished);
}

TEST_F(Edge_Rings_Test, AHeldPieceTurnsTheShorterWay)
{
    Pick(0, 0); // angle 0
    Step(Slot(0, 7).X, Slot(0, 7).Y);
    // From 0, slot 7's 315 is reached by turning down to -45. At 3.4 degrees per update, and 45 /
    // 3.4 being 13.2, that takes 14 updates.
    EXPECT_EQ(block.Mg71_Angle, 315);
    EXPECT_TRUE(block.Mg71_Turning);
    EXPECT_TRUE(block.Mg71_Turn_Down);
    EXPECT_FLOAT_EQ(block.Mg71_Turn_Target, -45);
    int updates = 0;
    while (block.Mg71_Turning && updates < 100) {
        Step(Slot(0, 7).X, Slot(0, 7).Y);
        updates++;
    }
    EXPECT_EQ(updates, 14); // 45 degrees at 3.4 per update
    EXPECT_FLOAT_EQ(block.Mg71_Shown_Angle, 315);

    // From 315 to 90: up through 360.
    Step(Slot(0, 2).X, Slot(0, 2).Y);
    EXPECT_FALSE(block.Mg71_Turn_Down);
    // From 315, going up 135 through 360 beats going down 225, so the target is 450.
    EXPECT_FLOAT_EQ(block.Mg71_Turn_Target, 450);
    // Off the rings the slot angle stays.
    Step(CX + 200, CY);
    EXPECT_EQ(block.Mg71_Angle, 90);
}

TEST_F(Edge_Rings_Test, APieceTakenOutKeepsItsOrientation)
{
    Place(1, 2, 5);
    ASSERT_FALSE(block.Mg71_Holding);
    // Lifting a placed piece frees its slot and keeps its angle, 225 for slot 5.
    Step(Slot(1, 5).X, Slot(1, 5).Y, true);
    ASSERT_TRUE(block.Mg71_Holding);
    EXPECT_EQ(block.Mg71_Held_Index, 2);
    EXPECT_FALSE(Slot(1, 5).Occupied);
    EXPECT_FALSE(block.Mg71_Elements[1][2].Placed);
    EXPECT_FLOAT_EQ(block.Mg71_Shown_Angle, 225);
    Step(Slot(1, 5).X, Slot(1, 5).Y);
    EXPECT_FLOAT_EQ(block.Mg71_Shown_Angle, 225) << "the turn begun before the drop ends where it lies";
    EXPECT_FALSE(block.Mg71_Turning);
    // A click on an empty slot with nothing held takes nothing.
    Drop_At_Slot(1, 5);
    Step(Slot(1, 4).X, Slot(1, 4).Y, true);
    EXPECT_FALSE(block.Mg71_Holding);
}

TEST_F(Edge_Rings_Test, RefusedDropsFlyBackToTheTray)
{
    struct Case
    {
        const char* what;
        float x, y;
        bool sound;
    };
    Place(0, 0, 0);
    // Only drops on a slot of the piece's own ring sound. Each case picks piece 0.3 again and
    // flies from the rounded click x to its tray spot (170, 570).
    const Case cases[] = {
        {"another ring", Slot(1, 3).X, Slot(1, 3).Y, false}, {"outside the disc", 600, 100, false},
        {"on a ring's edge", CX + 112, CY, false},           {"an occupied slot", Slot(0, 0).X, Slot(0, 0).Y, true},
        {"a misfit", Slot(0, 1).X, Slot(0, 1).Y, true},
    };
    for (const Case& c : cases) {
        Pick(0, 3);
        const Cls_Mg71_Step step = Step(c.x, c.y, true);
        EXPECT_EQ(step.Drop_Sound, c.sound) << c.what;
        EXPECT_TRUE(block.Mg71_Flying) << c.what;
        EXPECT_FALSE(block.Mg71_Holding) << c.what;
        EXPECT_EQ(block.Mg71_Flight_Start_X, int(lrintf(c.x))) << c.what;
        EXPECT_EQ(block.Mg71_Flight_Target_X, 170) << c.what;
        EXPECT_EQ(block.Mg71_Flight_Target_Y, 570) << c.what;
        Fly_Home();
        EXPECT_TRUE(block.Mg71_Elements[0][3].In_Tray) << c.what;
        EXPECT_FALSE(block.Mg71_Elements[0][3].Placed) << c.what;
    }
    EXPECT_TRUE(Slot(0, 0).Occupied);
    EXPECT_EQ(Slot(0, 0).Element, 0) << "the piece in the slot stays";
    EXPECT_TRUE(block.Mg71_Elements[0][0].Placed);
}

TEST_F(Edge_Rings_Test, NoClickActsDuringAFlight)
{
    Pick(2, 4);
    Step(600, 100, true);
    ASSERT_TRUE(block.Mg71_Flying);
    const float shown = block.Mg71_Shown_Angle;
    const hgeRect& rect = block.Mg71_Elements[1][1].Hit_Rects[0];
    Step(rect.x1 + 1, rect.y1 + 1, true);
    EXPECT_FALSE(block.Mg71_Holding);
    EXPECT_TRUE(block.Mg71_Elements[1][1].In_Tray);
    EXPECT_FLOAT_EQ(block.Mg71_Shown_Angle, shown - 3.4f) << "the piece spins as it flies";
    // 340 px/s along the longer axis (282 px down to the tray), landing when at or past the target on
    // both axes: one step was made above, 82 more and the update that finds it there.
    EXPECT_EQ(Fly_Home(), 83);
    EXPECT_TRUE(block.Mg71_Elements[2][4].In_Tray);
}

TEST_F(Edge_Rings_Test, SkipWaitsForAFlightThenFillsEverySlot)
{
    Pick(0, 3);
    Step(600, 100, true);
    // The skip is set directly; a step during the flight leaves it pending, and the first step
    // after landing fills every slot.
    block.Mg71_Skip = true;
    Step(0, 0);
    EXPECT_TRUE(block.Mg71_Skip) << "the flight goes on";
    Fly_Home();
    EXPECT_TRUE(block.Mg71_Elements[0][3].In_Tray) << "the piece lands in the tray first";
    Step(0, 0);
    EXPECT_FALSE(block.Mg71_Skip);
    EXPECT_FALSE(block.Mg71_Finished);
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) {
            const Cls_Mg71_Element& piece = block.Mg71_Elements[ring][slot];
            EXPECT_TRUE(piece.Placed && !piece.In_Tray);
            EXPECT_EQ(piece.Placed_Angle, piece.Angle);
            EXPECT_EQ(piece.Ring_X, Slot(ring, slot).X);
            EXPECT_TRUE(Slot(ring, slot).Occupied);
        }
    Step(0, 0);
    EXPECT_TRUE(block.Mg71_Finished);
}

} // namespace
