/*
 * Tests a puzzle where gears are carried from tray places onto pegs; once every gear sits on its
 * correct peg, the train runs and a reward slides out. The fixture's Update follows the
 * sub-scene's per-frame order. It first calls Mg7_Update_Train and adds its return to started,
 * then calls Mg7_Update_Gear for each gear with the same pointer, click flag and frame, collecting
 * one event per gear. Pick_Up and Put build on Update, and Settle updates until no gear is flying.
 * Mg7_Preset runs before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sub_scenes/gear_train.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};
// The tests use this as a pointer position that touches no gear or peg, so an update there only
// advances state.
const float EMPTY_X = 150, EMPTY_Y = 150;

struct Gear_Train_Test : ::testing::Test
{
    Cls_Gear_Train block;
    // Running total of Mg7_Update_Train's returns, which the tests compare with the number of
    // gears that began turning.
    int started = 0; // sound 42

    void SetUp() override { Mg7_Preset(block); }

    // One update in the sub-scene's order: the train, then every gear.
    std::vector<E_Mg7_Event> Update(float x, float y, bool click, const Motion_Frame& frame = FRAME)
    {
        started += Mg7_Update_Train(block);
        std::vector<E_Mg7_Event> events;
        for (int i = 0; i < MG7_GEAR_COUNT; i++) events.push_back(Mg7_Update_Gear(block, i, x, y, click, frame));
        return events;
    }

    void Pick_Up(int gear)
    {
        const Cls_Mg7_Gear& g = block.Mg7_Gears[gear];
        // Clicking a tray gear's rest point must report a pick-up for that gear.
        ASSERT_EQ(Update(g.Rest_X, g.Rest_Y, true)[gear], MG7_PICKED_UP);
    }

    E_Mg7_Event Put(int gear, int peg)
    {
        Pick_Up(gear);
        const Cls_Mg7_Peg& p = block.Mg7_Pegs[peg];
        // A first update without a click moves the held gear over the peg. The click in the
        // following update then tries to set it.
        Update(p.X, p.Y, false);
        return Update(p.X, p.Y, true)[gear];
    }

    void Settle()
    {
        // Gives up after 1000 updates and fails the test instead of looping on a gear that never
        // lands.
        for (int n = 0; n < 1000; n++) {
            bool flying = false;
            for (const Cls_Mg7_Gear& gear : block.Mg7_Gears) flying = flying || gear.Flying;
            if (!flying) return;
            Update(EMPTY_X, EMPTY_Y, false);
        }
        FAIL() << "a gear never landed";
    }

    void Put_All_Correct()
    {
        // Places the gears in Mg7_Train_Order, each on its own correct peg, and requires every
        // placement to be accepted.
        for (int gear : Mg7_Train_Order) ASSERT_EQ(Put(gear, Mg7_Gear_Params[gear].Correct_Peg), MG7_SET) << gear;
    }
};

TEST_F(Gear_Train_Test, TheTrainRunsOnlyWithEveryGearOnItsCorrectPeg)
{
    const int correct[MG7_GEAR_COUNT] = {0, 6, 2, 8, 3, 7};
    for (int gear = 0; gear < MG7_GEAR_COUNT; gear++) {
        EXPECT_EQ(Mg7_Gear_Params[gear].Correct_Peg, correct[gear]);
        EXPECT_TRUE(Mg7_Peg_Params[correct[gear]].Allowed[gear]);
    }
    Put_All_Correct();
    Update(EMPTY_X, EMPTY_Y, false);
    // Each of the gears starts turning once when the train closes, so the total equals the gear
    // count.
    EXPECT_EQ(started, MG7_GEAR_COUNT);
    EXPECT_TRUE(block.Mg7_Train_Running);
    EXPECT_TRUE(Mg7_Train_Test(block));
    EXPECT_TRUE(block.Mg7_Reward_Sliding);
    // Once the reward slides no gear takes a click.
    const Cls_Mg7_Gear& gear = block.Mg7_Gears[0];
    // After the reward starts sliding, a click on gear 0 reports no event.
    EXPECT_EQ(Update(gear.X, gear.Y, true)[0], MG7_NONE);
}

TEST_F(Gear_Train_Test, AGearOnAnotherAllowedPegStaysStill)
{
    Put_All_Correct();
    Update(EMPTY_X, EMPTY_Y, false);
    ASSERT_TRUE(block.Mg7_Train_Running);
    // Gear 3 moves from peg 8 to peg 9, which allows it too.
    const Cls_Mg7_Gear& gear = block.Mg7_Gears[3];
    // Clicking a placed gear at its current position lifts it off its peg.
    ASSERT_EQ(Update(gear.X, gear.Y, true)[3], MG7_TAKEN_OFF);
    const Cls_Mg7_Peg& peg = block.Mg7_Pegs[9];
    EXPECT_EQ(Update(peg.X, peg.Y, true)[3], MG7_SET);
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_FALSE(block.Mg7_Gears[3].Turning);
    EXPECT_FALSE(block.Mg7_Train_Running);
    // Moving gear 3 to peg 9 frees peg 8 but leaves the gear still, and the train stops.
    EXPECT_FALSE(block.Mg7_Pegs[8].Occupied);
    EXPECT_TRUE(block.Mg7_Pegs[9].Occupied);
}

TEST_F(Gear_Train_Test, DisallowedAndOccupiedPegsRefuseAndTheGearFliesBackToItsTray)
{
    EXPECT_EQ(Put(0, 2), MG7_DROPPED); // peg 2 does not take gear 0
    EXPECT_TRUE(block.Mg7_Gears[0].Flying);
    EXPECT_FALSE(block.Mg7_Pegs[2].Occupied);
    Settle();
    EXPECT_TRUE(block.Mg7_Gears[0].At_Home);
    // A refused gear returns to its own tray place, which is (250, 550) for gear 0.
    EXPECT_EQ(block.Mg7_Gears[0].X, 250.0f);
    EXPECT_EQ(block.Mg7_Gears[0].Y, 550.0f);
    ASSERT_EQ(Put(0, 1), MG7_SET);
    EXPECT_EQ(Put(1, 1), MG7_DROPPED); // occupied
    Settle();
    EXPECT_EQ(block.Mg7_Gears[1].X, 410.0f);
    // A gear taken off a peg and dropped flies to its tray place, not to the peg.
    const Cls_Mg7_Gear& gear = block.Mg7_Gears[0];
    ASSERT_EQ(Update(gear.X, gear.Y, true)[0], MG7_TAKEN_OFF);
    EXPECT_FALSE(block.Mg7_Pegs[1].Occupied);
    // Dropping the gear away from every peg sends it home to its tray place rather than back to
    // the peg it came from.
    EXPECT_EQ(Update(700, 150, true)[0], MG7_DROPPED);
    Settle();
    EXPECT_EQ(gear.X, 250.0f);
    EXPECT_EQ(gear.Y, 550.0f);
}

TEST_F(Gear_Train_Test, AGearSetBeforeItsPredecessorStartsWithIt)
{
    ASSERT_EQ(Put(2, 2), MG7_SET);
    Update(EMPTY_X, EMPTY_Y, false);
    // Gear 2 on its peg stays still alone; it starts only in the same update as gear 0, so started
    // reaches 2.
    EXPECT_FALSE(block.Mg7_Gears[2].Turning);
    ASSERT_EQ(Put(0, 0), MG7_SET);
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(block.Mg7_Gears[0].Turning && block.Mg7_Gears[2].Turning);
}

TEST_F(Gear_Train_Test, TakingAGearOffStopsItAndEveryLaterGearOfTheChain)
{
    Put_All_Correct();
    Update(EMPTY_X, EMPTY_Y, false);
    const Cls_Mg7_Gear& gear = block.Mg7_Gears[4]; // third in the chain 0, 2, 4, 1, 5, 3
    ASSERT_EQ(Update(gear.X, gear.Y, true)[4], MG7_TAKEN_OFF);
    // One more update lets the stop reach gears 1, 5 and 3 down the chain.
    Update(gear.X, gear.Y, false);
    const bool turning[MG7_GEAR_COUNT] = {true, false, true, false, false, false};
    for (int i = 0; i < MG7_GEAR_COUNT; i++) EXPECT_EQ(block.Mg7_Gears[i].Turning, turning[i]) << i;
    EXPECT_FALSE(block.Mg7_Train_Running);
    // Set back, gear 4 and the three after it start again.
    const Cls_Mg7_Peg& peg = block.Mg7_Pegs[3];
    // Peg 3 is gear 4's correct peg, so setting it back restarts gear 4 and the three gears after
    // it.
    ASSERT_EQ(Update(peg.X, peg.Y, true)[4], MG7_SET);
    started = 0;
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_EQ(started, 4);
    EXPECT_TRUE(block.Mg7_Train_Running);
}

TEST_F(Gear_Train_Test, StartAnglesFollowGearZeroAndTheDrivingWheel)
{
    const float two_pi = 6.28318548f;
    block.Mg7_Driving_Angle = 1.5f;
    Put_All_Correct();
    Update(EMPTY_X, EMPTY_Y, false);
    // With the driving angle at 1.5, a0 = (6.2832 − 1.5) · 4 / 24 ≈ 0.797. Gear 2 then expects
    // (6.2832 − 0.797) · 2 − 6.2832 ≈ 4.689.
    const float a0 = (two_pi - 1.5f) * 4 / 24;
    EXPECT_FLOAT_EQ(block.Mg7_Gears[0].Angle, a0);
    EXPECT_FLOAT_EQ(block.Mg7_Gears[2].Angle, (two_pi - a0) * 2 - two_pi); // a0 below pi
    EXPECT_FLOAT_EQ(block.Mg7_Gears[4].Angle, a0 * 3);
    EXPECT_FLOAT_EQ(block.Mg7_Gears[1].Angle, (two_pi - a0) * 24 / 18 - two_pi);
    EXPECT_FLOAT_EQ(block.Mg7_Gears[5].Angle, a0 * 6);
    EXPECT_FLOAT_EQ(block.Mg7_Gears[3].Angle, block.Mg7_Gears[2].Angle);
    EXPECT_FLOAT_EQ(block.Mg7_Output_Angle, a0 * 3);
}

TEST_F(Gear_Train_Test, AFlightBackLandsAfterOneLongFrame)
{
    Pick_Up(5);
    // Gear 5's tray place is (800, 520), so the drop point is 30 px off on each axis.
    Update(800 + 30, 520 - 30, true); // dropped 30 px from its tray place on both axes
    ASSERT_TRUE(block.Mg7_Gears[5].Flying);
    const Motion_Frame long_frame = {0.1f, 10, false};
    EXPECT_EQ(Update(EMPTY_X, EMPTY_Y, false, long_frame)[5], MG7_FLYING); // 60 px: past the 15 px window
    // The next normal frame reports the landing and snaps the gear exactly to its tray place.
    EXPECT_EQ(Update(EMPTY_X, EMPTY_Y, false)[5], MG7_LANDED);
    EXPECT_TRUE(block.Mg7_Gears[5].At_Home);
    EXPECT_EQ(block.Mg7_Gears[5].X, 800.0f);
    EXPECT_EQ(block.Mg7_Gears[5].Y, 520.0f);
}

TEST_F(Gear_Train_Test, TheSkipFliesTheRestToTheirPegsAndTheTrainStartsAfterTheLanding)
{
    ASSERT_EQ(Put(0, 0), MG7_SET);
    // Gear 3 sits on peg 1, which allows it but is not its correct peg.
    ASSERT_EQ(Put(3, 1), MG7_SET); // allowed, not its own
    Pick_Up(5);
    Mg7_Skip(block);
    // Gear 0 is already on its correct peg and does not fly. Every other gear flies, including
    // gear 3, which moves off its wrong peg.
    EXPECT_FALSE(block.Mg7_Gears[0].Flying);
    for (int i = 1; i < MG7_GEAR_COUNT; i++) EXPECT_TRUE(block.Mg7_Gears[i].Flying) << i;
    EXPECT_TRUE(block.Mg7_Holding);          // left as it was
    EXPECT_TRUE(block.Mg7_Pegs[1].Occupied); // left as it was
    Settle();
    for (int i = 0; i < MG7_GEAR_COUNT; i++) {
        const Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
        EXPECT_TRUE(gear.Placed);
        EXPECT_EQ(gear.Peg, Mg7_Gear_Params[i].Correct_Peg);
        EXPECT_EQ(gear.X, block.Mg7_Pegs[gear.Peg].X);
    }
    // The train starts only in an update after every gear has landed.
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_TRUE(block.Mg7_Train_Running);
}

TEST_F(Gear_Train_Test, TheRewardSlidesForThreeSeconds)
{
    block.Mg7_Reward_Sliding = true;
    int updates = 1;
    while (!Mg7_Reward_Slide_Step(block, 0.01f)) updates++;
    EXPECT_GE(updates, 300);
    EXPECT_LE(updates, 301);
    EXPECT_EQ(block.Mg7_Reward_Y, 552.0f);
}

} // namespace
