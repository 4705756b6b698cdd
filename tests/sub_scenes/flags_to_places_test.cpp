/*
 * Unit tests of the flags block, driven through Mg74_Puzzle_Step, which takes one pointer update
 * and returns an event. A click on a flag's start picks it up, and a click on its own place sets
 * it there. A click elsewhere sends it back: it flies home spinning, unless released on its own
 * start point, where it returns at once. Once every flag is placed, the next step starts the lid
 * rising, and when the lid stops the puzzle is solved with a reward box set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sub_scenes/flags_to_places.h"

namespace {

// Each step advances 0.01 s.
const Motion_Frame FRAME = {0.01f, 100, false};

Cls_Flags_To_Places Fresh_Block()
{
    Cls_Flags_To_Places block;
    Mg74_Preset(block);
    return block;
}

E_Mg74_Event Click(Cls_Flags_To_Places& block, float x, float y)
{
    // Every click is a pressed update of one step, so it also advances any flight or lid.
    return Mg74_Puzzle_Step(block, x, y, true, FRAME);
}

void Place(Cls_Flags_To_Places& block, int k)
{
    const Cls_Mg74_Flag& flag = block.Mg74_Flags[k];
    // Carries flag k from its start, then drops it on its own place.
    ASSERT_EQ(Click(block, flag.Start.x, flag.Start.y), MG74_PICKED_UP);
    ASSERT_EQ(Click(block, flag.Place.x, flag.Place.y), MG74_PLACED);
}

// Updates without clicks until the lid has risen; returns how many.
int Raise_Lid(Cls_Flags_To_Places& block)
{
    int updates = 0;
    // Capped at 1000 updates, so a lid that never stops returns the cap rather than hanging.
    while (!block.Mg74_Puzzle_Solved && updates < 1000) {
        Mg74_Puzzle_Step(block, 0, 0, false, FRAME);
        updates++;
    }
    return updates;
}

TEST(FlagsToPlaces, EightPlacementsRaiseTheLidThenThePuzzleIsSolved)
{
    Cls_Flags_To_Places block = Fresh_Block();
    // 559, 624 lies on flag 3's start: that flag lights there and flag 2 does not.
    EXPECT_TRUE(Mg74_Lit(block, 3, 559, 624));
    EXPECT_FALSE(Mg74_Lit(block, 2, 559, 624));
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        EXPECT_FALSE(Mg74_All_Placed(block));
        Place(block, k);
        EXPECT_TRUE(block.Mg74_Flags[k].Placed);
        EXPECT_FALSE(block.Mg74_Flags[k].At_Start);
    }
    // Placing the last flag alone does not start the lid; the next update does.
    EXPECT_EQ(Mg74_Puzzle_Step(block, 0, 0, false, FRAME), MG74_LID_STARTED);
    EXPECT_TRUE(block.Mg74_Lid_Rising);
    EXPECT_EQ(block.Mg74_Moving_X, 511.0f);
    EXPECT_EQ(block.Mg74_Moving_Y, 579.0f);
    // A skip while the lid rises changes nothing.
    block.Mg74_Skip = true;
    const int updates = Raise_Lid(block);
    EXPECT_NEAR(updates, 99, 2); // 98 px at 100 px/s
    // From 511, 579 to 510, 481 the lid moves 98 px up and 1 px left.
    EXPECT_EQ(block.Mg74_Moving_X, 510.0f);
    EXPECT_EQ(block.Mg74_Moving_Y, 481.0f);
    EXPECT_FALSE(block.Mg74_Lid_Rising);
    // Once solved, a click yields no event.
    EXPECT_EQ(Mg74_Puzzle_Step(block, 0, 0, true, FRAME), MG74_NONE);
    const hgeRect& box = block.Mg74_Reward_Box;
    // The reward box is 100 × 100 with its corner at 460, 533.
    EXPECT_EQ(box.x1, 460.0f);
    EXPECT_EQ(box.y1, 533.0f);
    EXPECT_EQ(box.x2, 560.0f);
    EXPECT_EQ(box.y2, 633.0f);
}

TEST(FlagsToPlaces, AWrongDropSendsTheFlagBackSpinningAndNothingIsPickedUpMeanwhile)
{
    Cls_Flags_To_Places block = Fresh_Block();
    const Cls_Mg74_Flag& flag = block.Mg74_Flags[0];
    // 747, 624 is flag 0's start, where its flight later lands.
    ASSERT_EQ(Click(block, 747, 624), MG74_PICKED_UP);
    EXPECT_FALSE(Mg74_Lit(block, 1, 685, 624)); // nothing lights up while a flag is carried
    // On another flag's place.
    EXPECT_FALSE(Mg74_On_Place(block, 0, 692, 248));
    EXPECT_EQ(Click(block, 692, 248), MG74_SENT_BACK);
    EXPECT_TRUE(block.Mg74_Flying);
    EXPECT_EQ(block.Mg74_Flying_Flag, 0);
    EXPECT_FALSE(block.Mg74_Holding);
    // The flight starts from the drop point.
    EXPECT_EQ(block.Mg74_Moving_X, 692.0f);
    int updates = 0;
    E_Mg74_Event event = MG74_NONE;
    while (event != MG74_LANDED && updates < 1000) {
        const float angle = block.Mg74_Flight_Angle;
        EXPECT_FALSE(Mg74_Lit(block, 1, 685, 624));
        event = Click(block, 685, 624); // flag 1's start: ignored during the flight
        if (event != MG74_LANDED) {
            EXPECT_EQ(event, MG74_NONE);
            // The spin lowers the angle by 3.4 degrees per update, after a negative angle is first
            // raised by 360. For example, −1 is expected next at 355.6.
            EXPECT_NEAR(block.Mg74_Flight_Angle, (angle < 0 ? angle + 360 : angle) - 3.4f, 0.001f);
        }
        updates++;
    }
    // From 692, 248 to 747, 624 the axes span 55 and 376 px. At 3.4 px per update the longer one
    // takes about 110.6 updates.
    EXPECT_NEAR(updates, 376 / 3.4f, 2); // 376 px on its longer axis at 340 px/s
    EXPECT_TRUE(flag.At_Start);
    EXPECT_EQ(block.Mg74_Flying_Flag, -1);
    EXPECT_EQ(block.Mg74_Moving_X, 747.0f);
    EXPECT_EQ(block.Mg74_Moving_Y, 624.0f);
    // Once landed, flag 1 can be picked up again.
    EXPECT_EQ(Click(block, 685, 624), MG74_PICKED_UP);
}

TEST(FlagsToPlaces, AReleaseOnTheFlagsOwnStartPointDoesNotBlockPickingUp)
{
    Cls_Flags_To_Places block = Fresh_Block();
    ASSERT_EQ(Click(block, 494, 624), MG74_PICKED_UP);
    EXPECT_EQ(Click(block, 494.3f, 623.8f), MG74_SENT_BACK); // rounds to the start point
    // No flight starts, and the flag is back at its start in the same update.
    EXPECT_FALSE(block.Mg74_Flying);
    EXPECT_TRUE(block.Mg74_Flags[4].At_Start);
    EXPECT_EQ(Click(block, 494, 624), MG74_PICKED_UP);

    // A flight along one axis ends too.
    EXPECT_EQ(Click(block, 494, 700), MG74_SENT_BACK);
    int updates = 0;
    while (Mg74_Puzzle_Step(block, 0, 0, false, FRAME) != MG74_LANDED && updates < 1000) updates++;
    EXPECT_LT(updates, 1000);
    EXPECT_TRUE(block.Mg74_Flags[4].At_Start);
}

TEST(FlagsToPlaces, TheSkipPlacesEveryFlagAndTheLidThenRises)
{
    Cls_Flags_To_Places block = Fresh_Block();
    Place(block, 2);
    Click(block, 747, 624); // flag 0 carried
    block.Mg74_Skip = true;
    // With one flag placed and flag 0 carried, the skip finishes in a single step and reports
    // MG74_SKIPPED.
    EXPECT_EQ(Mg74_Puzzle_Step(block, 0, 0, false, FRAME), MG74_SKIPPED);
    EXPECT_FALSE(block.Mg74_Skip);
    EXPECT_FALSE(block.Mg74_Holding);
    EXPECT_FALSE(block.Mg74_Flying);
    for (const Cls_Mg74_Flag& flag : block.Mg74_Flags) {
        EXPECT_TRUE(flag.Placed);
        EXPECT_FALSE(flag.At_Start);
    }
    // As after a normal finish, the lid starts on the next step and takes the same number of
    // updates.
    EXPECT_EQ(Mg74_Puzzle_Step(block, 0, 0, false, FRAME), MG74_LID_STARTED);
    EXPECT_NEAR(Raise_Lid(block), 99, 2);
}

} // namespace
