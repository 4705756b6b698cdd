/*
 * Unit tests for the order puzzle block, driven only through Mg62_Puzzle_Step with a fixed 0.01 s
 * update. Fresh_Block presets a block, Click and Pick_Up send clicks, and Fly_Home runs updates
 * without clicks while a sent-back item flies. Together they check that items go in only in index
 * order, and that an item dropped out of turn or outside the drop area flies home at 340 px/s
 * while it spins. They also cover which items light up, the 301 updates of the creature's growth,
 * and the skip. Each test builds its own block, so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sub_scenes/items_in_order.h"

namespace {

// The first field is the update's time step, 0.01 s: at 340 px/s and 340 degrees per second that
// gives the 3.4 px and 3.4 degree steps checked below.
const Motion_Frame FRAME = {0.01f, 100, false};
const float DROP_X = 300, DROP_Y = 450; // inside the drop area
const float OUTSIDE_X = 100, OUTSIDE_Y = 100;

Cls_Items_In_Order Fresh_Block()
{
    Cls_Items_In_Order block;
    Mg62_Preset(block);
    return block;
}

E_Mg62_Event Click(Cls_Items_In_Order& block, float x, float y)
{
    return Mg62_Puzzle_Step(block, x, y, true, FRAME);
}

// Clicks the top-left corner (x1, y1) of item i's home rectangle, so that corner must count as
// inside it.
E_Mg62_Event Pick_Up(Cls_Items_In_Order& block, int i)
{
    const hgeRect& rect = block.Mg62_Elements[i].Home_Rect;
    return Click(block, rect.x1, rect.y1);
}

// Runs updates without clicks until the flight back ends; returns how many it took.
int Fly_Home(Cls_Items_In_Order& block)
{
    int updates = 0;
    // The cap of 1000 updates stops a flight that never ends from hanging the test.
    while (block.Mg62_Flying && updates < 1000) {
        const float x = block.Mg62_Flight_X, y = block.Mg62_Flight_Y;
        const E_Mg62_Event event = Mg62_Puzzle_Step(block, 0, 0, false, FRAME);
        if (block.Mg62_Flying) {
            EXPECT_EQ(event, MG62_NONE);
            // Each update moves the larger of the x and y offsets by exactly 3.4 px (340 px/s ×
            // 0.01 s), so the flight moves at a constant speed along its longer axis.
            EXPECT_NEAR(std::max(std::fabs(block.Mg62_Flight_X - x), std::fabs(block.Mg62_Flight_Y - y)), 3.4f, 0.001f);
        } else {
            EXPECT_EQ(event, MG62_LANDED);
        }
        updates++;
    }
    return updates;
}

void Place_In_Order(Cls_Items_In_Order& block)
{
    for (int i = 0; i < MG62_ELEMENT_COUNT; i++) {
        // An ASSERT failure here returns only from this helper, and the calling test goes on.
        ASSERT_EQ(Pick_Up(block, i), MG62_PICKED_UP);
        ASSERT_EQ(Click(block, DROP_X, DROP_Y), MG62_PLACED);
    }
}

TEST(ItemsInOrder, TheItemsGoInOnlyInTheirOrder)
{
    Cls_Items_In_Order block = Fresh_Block();
    Place_In_Order(block);
    EXPECT_EQ(block.Mg62_Next_Index, MG62_ALL_PLACED);
    for (const Cls_Mg62_Element& element : block.Mg62_Elements) {
        EXPECT_TRUE(element.Placed);
        EXPECT_FALSE(element.At_Home);
    }
}

TEST(ItemsInOrder, AnItemOutOfTurnFliesBackSpinningAndSilently)
{
    Cls_Items_In_Order block = Fresh_Block();
    EXPECT_EQ(Pick_Up(block, 2), MG62_PICKED_UP);
    EXPECT_TRUE(block.Mg62_Carrying);
    // Item 2 is out of turn because Mg62_Next_Index is still 0.
    EXPECT_EQ(Click(block, DROP_X, DROP_Y), MG62_SENT_BACK);
    EXPECT_FALSE(block.Mg62_Elements[2].Placed);
    EXPECT_EQ(block.Mg62_Next_Index, 0);
    // No item can be picked up during the flight.
    EXPECT_NE(Pick_Up(block, 0), MG62_PICKED_UP);
    // It spins at 340 degrees per second.
    int updates = 0;
    while (block.Mg62_Flying && updates < 1000) {
        const float angle = block.Mg62_Flight_Angle;
        Mg62_Puzzle_Step(block, 0, 0, false, FRAME);
        if (block.Mg62_Flying) {
            // The angle falls by 3.4 degrees per update, and a negative angle gains 360 before the
            // next step: -1 becomes 355.6.
            EXPECT_NEAR(block.Mg62_Flight_Angle, (angle < 0 ? angle + 360 : angle) - 3.4f, 0.001f);
        }
        updates++;
    }
    EXPECT_TRUE(block.Mg62_Elements[2].At_Home);
    // The landing puts the item exactly on item 2's home point, so the exact float comparison
    // holds.
    EXPECT_EQ(block.Mg62_Flight_X, 470.0f);
    EXPECT_EQ(block.Mg62_Flight_Y, 491.0f);

    // A click outside the drop area sends an item back too, even on another item's home.
    Cls_Items_In_Order other = Fresh_Block();
    Pick_Up(other, 0);
    EXPECT_EQ(Click(other, 773, 316), MG62_SENT_BACK); // item 1's home
    EXPECT_TRUE(other.Mg62_Elements[1].At_Home);
    const int updates_home = Fly_Home(other);
    // About 190 px at 3.4 px per update comes to roughly 56 updates.
    EXPECT_GT(updates_home, 50); // 340 px/s over about 190 px of its longer axis
    EXPECT_TRUE(other.Mg62_Elements[0].At_Home);
}

TEST(ItemsInOrder, AnItemSentBackFromItsOwnHomePointIsHomeAtOnce)
{
    Cls_Items_In_Order block = Fresh_Block();
    Pick_Up(block, 0);
    // The flight starts at its end point, so the very first update without a click reports
    // MG62_LANDED.
    EXPECT_EQ(Click(block, 602.4f, 582.6f), MG62_SENT_BACK); // rounds to the home point
    EXPECT_EQ(Mg62_Puzzle_Step(block, 0, 0, false, FRAME), MG62_LANDED);
    EXPECT_TRUE(block.Mg62_Elements[0].At_Home);
}

TEST(ItemsInOrder, HighlightsOnlyItemsAtHomeWhileNothingIsCarried)
{
    Cls_Items_In_Order block = Fresh_Block();
    // (600, 400) lies in item 3's home area and not in item 1's, although both items start at
    // home.
    EXPECT_TRUE(Mg62_Highlighted(block, 3, 600, 400));
    EXPECT_FALSE(Mg62_Highlighted(block, 1, 600, 400));
    Pick_Up(block, 0);
    EXPECT_FALSE(Mg62_Highlighted(block, 3, 600, 400));
    Click(block, OUTSIDE_X, OUTSIDE_Y);
    EXPECT_FALSE(Mg62_Highlighted(block, 3, 600, 400)); // a flight runs
}

TEST(ItemsInOrder, TheCreatureGrowsFor301FramesThenThePuzzleIsFinished)
{
    Cls_Items_In_Order block = Fresh_Block();
    Place_In_Order(block);
    EXPECT_EQ(Mg62_Beast_Stage(block), -1);
    Mg62_Puzzle_Step(block, 0, 0, false, FRAME); // starts the sequence
    ASSERT_TRUE(block.Mg62_Beast_Running);
    int updates = 0;
    while (!block.Mg62_Finished && updates < 1000) {
        const int counter = block.Mg62_Beast_Counter;
        if (block.Mg62_Beast_Running) {
            // Stage 0 covers counters up to 100, stage 1 covers 101 to 201, and stage 2 follows: a
            // counter of 150 gives stage 1.
            EXPECT_EQ(Mg62_Beast_Stage(block), counter <= 100 ? 0 : counter <= 201 ? 1 : 2) << counter;
        }
        // Clicks on item 6's home point during the sequence report nothing.
        EXPECT_EQ(Click(block, block.Mg62_Elements[6].Home_Pos.x, block.Mg62_Elements[6].Home_Pos.y), MG62_NONE);
        updates++;
    }
    // This counts from after the update that started the sequence.
    EXPECT_EQ(updates, 302);
    EXPECT_EQ(Mg62_Beast_Stage(block), 2);
}

TEST(ItemsInOrder, TheSkipPlacesEveryItemAndTheCreatureStillGrowsInFull)
{
    Cls_Items_In_Order block = Fresh_Block();
    Pick_Up(block, 0);
    Click(block, DROP_X, DROP_Y);
    // Item 1 is in hand when the skip is set; the skip drops it and places it with the rest.
    Pick_Up(block, 1); // carried at the skip
    block.Mg62_Skip = true;
    Mg62_Puzzle_Step(block, 0, 0, false, FRAME);
    EXPECT_FALSE(block.Mg62_Skip);
    EXPECT_FALSE(block.Mg62_Carrying);
    EXPECT_EQ(block.Mg62_Next_Index, MG62_ALL_PLACED);
    for (const Cls_Mg62_Element& element : block.Mg62_Elements) {
        EXPECT_TRUE(element.Placed);
        EXPECT_FALSE(element.At_Home);
    }
    int updates = 0;
    while (!block.Mg62_Finished && updates < 1000) {
        if (updates == 100) block.Mg62_Skip = true; // a skip during the sequence has no effect
        Mg62_Puzzle_Step(block, 0, 0, false, FRAME);
        updates++;
    }
    // This is one more than the 302 above because the skip update does not start the sequence and
    // the first loop update does; the skip set at update 100 adds nothing.
    EXPECT_EQ(updates, 303);
}

} // namespace
