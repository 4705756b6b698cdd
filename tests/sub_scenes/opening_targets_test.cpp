/*
 * Tests the seven-part drag puzzle through its plain functions. A fixture presets a
 * Cls_Opening_Targets block and drives Mg34_Scan_Parts with a mouse point, a click flag and a
 * Motion_Frame, then reads the event it writes for each part index. The helpers build on one
 * another: Pick clicks a part at its rest point, Drop_On_Target picks it and clicks on its target,
 * and Fly runs clickless updates until no part flies. The tests cover the order in which targets
 * open, how a drop is judged, flight speed and snapping, and the skip.
 */
#include <gtest/gtest.h>

#include "sub_scenes/opening_targets.h"

namespace {

// An update of 0.01 s, so at the 300 px/s the tests expect, a flying part moves 3 px per update.
const Motion_Frame FRAME = {0.01f, 100, false};
// Ten times longer, so a part moves 30 px per update; it checks that coarse steps still end a
// flight.
const Motion_Frame LONG_FRAME = {0.1f, 100, false};

struct Opening_Targets_Test : ::testing::Test
{
    Cls_Opening_Targets block;
    // Mg34_Scan_Parts fills this on every scan with one event per part, indexed like Mg34_Parts.
    E_Mg34_Event events[MG34_PART_COUNT];

    void SetUp() override { Mg34_Preset(block); }

    const Cls_Mg34_Part& Part(int i) const { return block.Mg34_Parts[i]; }

    void Scan(float x, float y, bool clicked, const Motion_Frame& frame = FRAME)
    {
        Mg34_Scan_Parts(block, x, y, clicked, frame, events);
    }

    void Pick(int i)
    {
        // If the ASSERT fails, it returns only from this helper, and the calling test goes on.
        Scan(Part(i).Rest_X, Part(i).Rest_Y, true);
        ASSERT_EQ(events[i], MG34_PICKED_UP) << i;
    }

    E_Mg34_Event Drop_On_Target(int i)
    {
        Pick(i);
        Scan(Part(i).Target_X, Part(i).Target_Y, true);
        // This is the event of the second scan, the one on the target, so a failed pick-up has
        // already been reported by Pick.
        return events[i];
    }

    // Runs updates without clicks until no part flies; returns how many.
    int Fly(const Motion_Frame& frame = FRAME)
    {
        int updates = 0;
        // The 1000 cap stops a part that never settles from hanging the test. The count includes
        // the update that finds no part flying, which is why the flight test expects 96.
        for (bool flying = true; flying && updates < 1000; updates++) {
            Scan(0, 0, false, frame);
            flying = false;
            for (const Cls_Mg34_Part& part : block.Mg34_Parts) flying |= part.Flying;
        }
        return updates;
    }
};

TEST_F(Opening_Targets_Test, ClosedTargetsSendPartsBackUntilTheyOpen)
{
    EXPECT_EQ(Drop_On_Target(0), MG34_SENT_BACK);
    EXPECT_TRUE(Part(0).Flying);
    // A rejected part flies back to its own rest point, which is (177, 206) for part 0.
    EXPECT_EQ(Part(0).Flight_Target_X, 177);
    EXPECT_EQ(Part(0).Flight_Target_Y, 206);
    Fly();
    EXPECT_TRUE(Part(0).At_Rest);
    EXPECT_EQ(Part(0).X, 177);
    EXPECT_EQ(Part(0).Rest_Y, 206);
    // Fly between the drops so that each part is at rest again before the next Pick.
    for (int part : {2, 3, 6}) {
        EXPECT_EQ(Drop_On_Target(part), MG34_SENT_BACK) << part;
        Fly();
    }
}

TEST_F(Opening_Targets_Test, AValidOrderLandsAllSeven)
{
    // In this order every drop lands, so the targets of parts 0, 2, 3 and 6, which reject drops at
    // the start, have opened by the time each of them is dropped.
    for (int part : {1, 4, 5, 0, 2, 3, 6}) {
        EXPECT_FALSE(Mg34_All_Placed(block));
        EXPECT_EQ(Drop_On_Target(part), MG34_LANDED) << part;
        EXPECT_TRUE(Part(part).Placed);
        EXPECT_FALSE(block.Mg34_Carrying);
    }
    EXPECT_TRUE(Mg34_All_Placed(block));
    for (const Cls_Mg34_Part& part : block.Mg34_Parts) EXPECT_TRUE(part.Open);
}

TEST_F(Opening_Targets_Test, TheDropIsTestedOnTheMouseAlone)
{
    Pick(1);
    // Just outside the 40 x 40 square around the target (480, 455).
    Scan(500, 455, true);
    EXPECT_EQ(events[1], MG34_SENT_BACK);
    Fly();
    // On another part's open target.
    Pick(1);
    Scan(Part(4).Target_X, Part(4).Target_Y, true);
    EXPECT_EQ(events[1], MG34_SENT_BACK);
    Fly();
    Pick(1);
    Scan(499.9f, 474.9f, true);
    EXPECT_EQ(events[1], MG34_LANDED);
}

TEST_F(Opening_Targets_Test, ADropOnARestingPartPicksUpOnlyAHigherOne)
{
    Pick(2);
    // Part 6 has a higher index than the carried part 2, so this drop sends 2 back and picks up 6
    // in the same scan.
    Scan(Part(6).Rest_X, Part(6).Rest_Y, true);
    EXPECT_EQ(events[2], MG34_SENT_BACK);
    EXPECT_EQ(events[6], MG34_PICKED_UP);
    EXPECT_TRUE(block.Mg34_Carrying);
    Scan(Part(6).Target_X, Part(6).Target_Y, true); // part 6's target is still closed
    EXPECT_EQ(events[6], MG34_SENT_BACK);
    Fly();

    Pick(6);
    // Part 3 has a lower index than the carried part 6, so it stays where it is and nothing is
    // carried afterwards.
    Scan(Part(3).Rest_X, Part(3).Rest_Y, true);
    EXPECT_EQ(events[6], MG34_SENT_BACK);
    EXPECT_EQ(events[3], MG34_NOTHING);
    EXPECT_FALSE(block.Mg34_Carrying);
}

TEST_F(Opening_Targets_Test, AFlyingPartCannotBePickedUpAndSnapsHome)
{
    Pick(5);
    // The rest x of part 5 is 343, so 643 is 300 px off.
    Scan(643, 562, true); // 300 px right of its rest point
    ASSERT_EQ(events[5], MG34_SENT_BACK);
    // A click on a flying part only moves it along; it is not picked up.
    Scan(343, 562, true); // a click on its pick-up square
    EXPECT_EQ(events[5], MG34_MOVED);
    EXPECT_FALSE(block.Mg34_Carrying);
    // One update at 300 px/s over 0.01 s takes it from 643 to 640.
    EXPECT_FLOAT_EQ(Part(5).X, 640) << "300 px/s";
    // 3 px per update: one step above and 95 more bring it within 15 px, found there in the next update.
    EXPECT_EQ(Fly(), 96);
    EXPECT_EQ(Part(5).X, 343);
    EXPECT_TRUE(Part(5).At_Rest);
}

TEST_F(Opening_Targets_Test, LongFramesStillEndTheFlight)
{
    Pick(5);
    Scan(443, 562, true);
    EXPECT_EQ(Fly(LONG_FRAME), 4) << "30 px per frame: 70, 40, 10 px off, then home";
    EXPECT_EQ(Part(5).X, 343);
    EXPECT_TRUE(Part(5).At_Rest);
}

TEST_F(Opening_Targets_Test, SkipFliesEveryPartFromWhereItIsToItsTarget)
{
    EXPECT_EQ(Drop_On_Target(4), MG34_LANDED);
    Pick(0);
    // The click at (300, 300) sends part 0 back. The clickless scan after it moves it one step, so
    // it is mid-air when the skip comes.
    Scan(300, 300, true); // flies back
    Scan(0, 0, false);
    Pick(3);
    const float flying_x = Part(0).X, flying_y = Part(0).Y;
    // (700, 100) is the mouse point, which becomes the start of the carried part's flight.
    Mg34_Skip_Send_All(block, 700, 100);
    EXPECT_TRUE(block.Mg34_Skip);
    EXPECT_FALSE(block.Mg34_Carrying);
    EXPECT_EQ(Part(3).Rest_X, 700) << "the carried part starts at the mouse";
    EXPECT_EQ(Part(0).Rest_X, flying_x) << "the flying part turns where it is";
    EXPECT_EQ(Part(0).Rest_Y, flying_y);
    // Part 6 rests at x 652 in the preset.
    EXPECT_EQ(Part(6).Rest_X, 652) << "the others start at rest";
    EXPECT_TRUE(Part(4).Placed);
    EXPECT_FALSE(Part(4).Flying);
    for (int i : {0, 1, 2, 3, 5, 6}) {
        EXPECT_TRUE(Part(i).Flying) << i;
        EXPECT_EQ(Part(i).Flight_Target_X, Part(i).Target_X) << i;
    }

    int landed = 0;
    // The loop is capped at 500 updates. The click each update lands on part 2's rest point, to
    // show that no click picks a part up after the skip.
    for (int update = 0; update < 500 && !Mg34_All_Placed(block); update++) {
        Scan(Part(2).Rest_X, Part(2).Rest_Y, true); // clicks no longer act
        for (E_Mg34_Event event : events) {
            EXPECT_NE(event, MG34_PICKED_UP);
            landed += event == MG34_LANDED_FROM_SKIP;
        }
    }
    // Each of the six flown parts reports MG34_LANDED_FROM_SKIP exactly once; part 4 was already
    // placed and does not fly.
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(Part(6).X, Part(6).Target_X);
}

} // namespace
