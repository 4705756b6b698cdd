/*
 * Unit tests that drive the fill-to-mark block directly, with no running game. Each test takes a
 * freshly preset block and feeds it pointer updates, one call per item. The round calls follow the
 * sub-scene's order: pour, wait for the level, Mg45_Check_Round_Won, then Mg45_Finish_Round. Every
 * helper changes the one block it is given, so each call carries on from the state the previous
 * call left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sub_scenes/fill_to_mark.h"

namespace {

// Each update advances 0.01 s, so 100 updates make one second of pouring or waiting.
const Motion_Frame FRAME = {0.01f, 100, false};
const int WINNERS[MG45_ROUND_COUNT] = {5, 0, 4, 1, 3, 2};

// Every test starts here, so item homes, amounts and round 0 are set by Mg45_Preset before the
// first update.
std::unique_ptr<Cls_Fill_To_Mark> Fresh_Block()
{
    auto block = std::make_unique<Cls_Fill_To_Mark>();
    Mg45_Preset(*block);
    return block;
}

// One update of every item in index order; the events by item.
std::vector<E_Mg45_Event> Update(Cls_Fill_To_Mark& block, float x, float y, bool click,
                                 const Motion_Frame& frame = FRAME)
{
    std::vector<E_Mg45_Event> events;
    // All items see the same pointer and click within one call, in index order, and the returned
    // vector is indexed by item.
    for (int j = 0; j < MG45_ITEM_COUNT; ++j) events.push_back(Mg45_Update_Item(block, j, x, y, click, frame));
    return events;
}

// Takes the item up at home and drops it on the target.
void Pour(Cls_Fill_To_Mark& block, int item)
{
    const Cls_Mg45_Item& taken = block.Mg45_Items[item];
    Update(block, 0, 0, false); // the hit rectangles of the items at home
    // Only the taken item's event is checked; the other entries may hold anything.
    ASSERT_EQ(Update(block, taken.Home_X, taken.Home_Y, true)[item], MG45_PICKED_UP) << item;
    ASSERT_EQ(Update(block, MG45_TARGET_X, MG45_TARGET_Y, true)[item], MG45_ON_TARGET) << item;
}

TEST(FillToMark, ItemsFiveZeroFourOneThreeAndTwoWinTheSixRounds)
{
    auto block = Fresh_Block();
    for (int round = 0; round < MG45_ROUND_COUNT; ++round) {
        EXPECT_FALSE(Mg45_Rounds_Done(*block));
        Pour(*block, WINNERS[round]);
        // Updates with no click until the level reaches MG45_MARK, capped at 200 so a stalled pour
        // fails the next check instead of hanging.
        for (int frame = 0; frame < 200 && block->Mg45_Level < MG45_MARK; ++frame) Update(*block, 0, 0, false);
        EXPECT_EQ(block->Mg45_Level, MG45_MARK) << round;
        // The win is checked and the round finished by explicit calls, as the sub-scene would.
        // Finishing marks the item used, moves to the next round, empties the level and clears
        // holding and pouring.
        Mg45_Check_Round_Won(*block);
        ASSERT_TRUE(block->Mg45_Round_Won);
        Mg45_Finish_Round(*block);
        EXPECT_TRUE(block->Mg45_Items[WINNERS[round]].Used);
        EXPECT_EQ(block->Mg45_Round, round + 1);
        EXPECT_EQ(block->Mg45_Level, 0);
        EXPECT_FALSE(block->Mg45_Holding || block->Mg45_Pouring);
    }
    EXPECT_TRUE(Mg45_Rounds_Done(*block));
}

// Round 0: a unit every 0.05 s up to the item's amount, then half a second, then home.
TEST(FillToMark, AWrongItemStopsAtItsAmountAndFliesHomeHalfASecondLater)
{
    for (const int item : {4, 0, 1}) {
        auto block = Fresh_Block();
        Pour(*block, item);
        // Column 0 is the round, so these are the round-0 amounts.
        const int amount = Mg45_Fill_Amounts[item][0];
        int frames = 0, last_unit = 0;
        std::vector<E_Mg45_Event> events;
        do {
            const int level = block->Mg45_Level;
            events = Update(*block, 0, 0, false);
            ++frames;
            // Remembers the update on which the level last rose, so the pause before the failure
            // can be measured from it.
            if (block->Mg45_Level > level) last_unit = frames;
        } while (events[item] != MG45_POUR_FAILED && frames < 500);
        ASSERT_EQ(events[item], MG45_POUR_FAILED) << item;
        EXPECT_EQ(block->Mg45_Level, 0);
        // Allows 5 to 7 updates per unit. For an amount of 20 (item 4 in round 0) the last unit
        // must fall between updates 100 and 140.
        EXPECT_NEAR(last_unit, 6 * amount, amount) << item;
        // Half a second at 0.01 s per update is 50 updates; the window accepts 49 to 53.
        EXPECT_NEAR(frames - last_unit, 51, 2) << item;
        const Cls_Mg45_Item& back = block->Mg45_Items[item];
        EXPECT_TRUE(back.Flying_Back);
        EXPECT_FALSE(block->Mg45_Pouring || block->Mg45_Holding);
        // Long 0.2 s steps bring the flight home in a few updates; the cap of 100 stops a flight
        // that never lands.
        for (int frame = 0; frame < 100 && back.Flying_Back; ++frame) Update(*block, 0, 0, false, {0.2f, 100, false});
        EXPECT_TRUE(back.At_Home);
        EXPECT_EQ(back.Current_X, back.Home_X);
    }
}

TEST(FillToMark, ADropOffTheTargetSendsTheItemHomeAndAnotherCanBeTakenMeanwhile)
{
    auto block = Fresh_Block();
    Update(*block, 0, 0, false);
    // 244, 555 is item 0's home, as the skip test below also uses.
    ASSERT_EQ(Update(*block, 244, 555, true)[0], MG45_PICKED_UP);
    // A click on item 2 at home: item 0 goes home and item 2 is taken up.
    const std::vector<E_Mg45_Event> events = Update(*block, 464, 555, true);
    EXPECT_EQ(events[0], MG45_SENT_HOME);
    EXPECT_EQ(events[2], MG45_PICKED_UP);
    // A drop 49 px right of and 50 px above the target still counts as on it.
    EXPECT_EQ(Update(*block, MG45_TARGET_X + 49, MG45_TARGET_Y - 50, true)[2], MG45_ON_TARGET);
    EXPECT_TRUE(block->Mg45_Pouring);
    // While it pours, nothing at home can be taken.
    EXPECT_EQ(Update(*block, 354, 555, true)[1], MG45_NONE);
}

TEST(FillToMark, NothingIsTakenUpOrPouredOnceSkipped)
{
    auto block = Fresh_Block();
    Pour(*block, 4);
    for (int frame = 0; frame < 20; ++frame) Update(*block, 0, 0, false);
    ASSERT_GT(block->Mg45_Level, 0);
    const int level = block->Mg45_Level;
    // The skip is set on the block directly; the updates alone must then freeze the level and
    // refuse pick-ups.
    block->Mg45_Skip = true;
    for (int frame = 0; frame < 100; ++frame) Update(*block, 0, 0, false);
    EXPECT_EQ(block->Mg45_Level, level);
    EXPECT_EQ(Update(*block, 244, 555, true)[0], MG45_NONE);
}

TEST(FillToMark, TheSkipFillsARoundEvery25FramesAfterATenthOfASecondAndStopsAtSix)
{
    auto block = Fresh_Block();
    // Starting at round 2 leaves four rounds for the skip to fill.
    block->Mg45_Round = 2;
    int frames = 0;
    while (!Mg45_Rounds_Done(*block) && frames < 1000) {
        Mg45_Skip_Fill(*block, 0.01f);
        ++frames;
    }
    EXPECT_EQ(block->Mg45_Round, MG45_ROUND_COUNT);
    // A 0.1 s delay is 10 steps of 0.01 s, then 25 steps for each of rounds 2 to 5: 10 + 4 × 25 =
    // 110, give or take one.
    EXPECT_NEAR(frames, 10 + 4 * MG45_SEGMENTS_PER_ROUND, 1);
    Mg45_Skip_Fill(*block, 0.01f);
    EXPECT_EQ(block->Mg45_Round, MG45_ROUND_COUNT);
    // Finishing a round once all rounds are done must not push the count past MG45_ROUND_COUNT.
    Mg45_Finish_Round(*block);
    EXPECT_EQ(block->Mg45_Round, MG45_ROUND_COUNT) << "a round won after the skip adds none past the sixth";
}

TEST(FillToMark, TheBarAndTheFillFramesStayInsideTheirPictures)
{
    struct Segment_Case
    {
        int round, extra, last;
    };
    for (const Segment_Case& c : {Segment_Case{0, 0, 0}, Segment_Case{2, 24, 74}, Segment_Case{5, 24, 149},
                                  Segment_Case{6, 0, 149}, Segment_Case{6, 24, 149}})
        EXPECT_EQ(Mg45_Last_Segment(c.round, c.extra), c.last) << c.round << " " << c.extra;
    const int frames[][2] = {{0, 0}, {11, 11}, {12, 0}, {23, 11}, {24, 0}, {30, 0}, {-1, 0}};
    // Fill frames repeat every 12 levels for levels 0 to 23: 12 gives 0 and 23 gives 11. Level 24,
    // any higher level and negative levels all give frame 0.
    for (const auto& level_frame : frames) EXPECT_EQ(Mg45_Fill_Frame(level_frame[0]), level_frame[1]);
    auto block = Fresh_Block();
    EXPECT_EQ(Mg45_Fill_Amount(*block, 2, MG45_ROUND_COUNT), 0) << "no seventh round";
}

} // namespace
