// Sub-scene 34 played in a running game: chapter 6's workshop, its first hotspot. Parts are carried to
// their targets, which open in a partial order; parts dropped elsewhere fly back; the skip lands them all.
#include <cmath>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, WORKSHOP = 3;
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const char* const LANDING = "6_4_organi";

class Opening_Targets_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Opening_Targets& block() const { return game().sub_scenes->opening_targets; }
    const Cls_Mg34_Part& Part(int i) const { return block().Mg34_Parts[i]; }

    void Open_Opening_Targets()
    {
        Start(CHAPTER_6, WORKSHOP);
        ASSERT_TRUE(Open(34));
        Frame();
    }

    void Pick_Up(int i)
    {
        Click(Mg34_Part_Params[i].Rest_X, Mg34_Part_Params[i].Rest_Y);
        Frame();
        ASSERT_TRUE(Part(i).Carried) << "part " << i;
    }

    void Drop_On_Target(int i)
    {
        Click(Part(i).Target_X, Part(i).Target_Y);
        Frame();
    }
};

// Part 0 dropped on its own target before part 5 has landed flies back silently at 300 px/s and snaps
// to where it lay; picked up again once 5 is in, it lands.
TEST_F(Opening_Targets_Play_Test, ATargetOpensOnlyOnceItsOpenerHasLanded)
{
    Open_Opening_Targets();
    Pick_Up(0);
    Drop_On_Target(0);
    ASSERT_TRUE(Part(0).Flying);
    EXPECT_EQ(Plays(LANDING), 0);
    EXPECT_GE(Part(0).Trail->GetAge(), 0.0f);
    // From (488, 380) to (177, 206): 311 px along x, arriving within 15 px.
    const int frames = Frames_Until([&] { return Part(0).At_Rest; }, 200);
    EXPECT_NEAR(frames, (311 - 15) / 3, 2);
    EXPECT_EQ(Part(0).Rest_X, 177);
    EXPECT_EQ(Part(0).Rest_Y, 206);
    EXPECT_EQ(Plays(LANDING), 0);

    Pick_Up(5);
    Drop_On_Target(5);
    ASSERT_TRUE(Part(5).Placed);
    Pick_Up(0);
    Drop_On_Target(0);
    EXPECT_TRUE(Part(0).Placed);
    EXPECT_EQ(Plays(LANDING), 2);
}

// The order 1, 4, 5, 0, 2, 3, 6 lands all seven, each with sound 150 and its burst. The update after the
// seventh landing finds the finish, and the close button still closes the frame then.
TEST_F(Opening_Targets_Play_Test, AValidOrderLandsAllSevenAndTheFrameCanStillBeClosed)
{
    Open_Opening_Targets();
    for (int i : {1, 4, 5, 0, 2, 3, 6}) {
        SCOPED_TRACE("part " + std::to_string(i));
        const int sounds = Plays(LANDING);
        Pick_Up(i);
        Drop_On_Target(i);
        EXPECT_TRUE(Part(i).Placed);
        EXPECT_EQ(Plays(LANDING), sounds + 1);
        EXPECT_GE(Part(i).Burst->GetAge(), 0.0f);
    }
    EXPECT_FALSE(block().Mg34_Finished);
    Frame();
    EXPECT_TRUE(block().Mg34_Finished);
    EXPECT_FALSE(frame().solved);
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_FALSE(frame().open) << "closing is not refused while only finished";
}

// The skip while a part hangs on the cursor: every part not yet landed flies from where it is (the
// carried one from the mouse) to its target and lands there with sound 150; none plays at the skip.
// The update after the last landing finds the finish, the one after that is solved.
TEST_F(Opening_Targets_Play_Test, TheSkipFliesEveryUnplacedPartToItsTarget)
{
    Open_Opening_Targets();
    Pick_Up(1);
    Drop_On_Target(1);
    Pick_Up(2);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    ASSERT_TRUE(block().Mg34_Skip);
    EXPECT_FALSE(block().Mg34_Carrying);
    EXPECT_EQ(Plays(LANDING), 1);
    for (int i = 0; i < MG34_PART_COUNT; ++i) EXPECT_EQ(Part(i).Flying, i != 1) << i;
    EXPECT_EQ(Part(2).Rest_X, SKIP_X) << "the carried part starts from the mouse";
    EXPECT_EQ(Part(2).Rest_Y, SKIP_Y);
    EXPECT_EQ(Part(0).Rest_X, 177) << "a resting part from where it lay";
    ASSERT_GT(Frames_Until([&] { return Mg34_All_Placed(block()); }, 500), 0);
    EXPECT_EQ(Plays(LANDING), 7);
    for (int i = 0; i < MG34_PART_COUNT; ++i) {
        if (i == 1) continue; // landed by its drop
        EXPECT_EQ(Part(i).X, Part(i).Target_X) << i;
        EXPECT_EQ(Part(i).Y, Part(i).Target_Y) << i;
    }
    Frame();
    EXPECT_TRUE(block().Mg34_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
}

// A frame of 0.1 s in a flight does not carry the part past its end for good: it still comes to rest.
TEST_F(Opening_Targets_Play_Test, ALongFrameInAFlightStillEndsIt)
{
    Open_Opening_Targets();
    Pick_Up(3);
    // 315 px along x from its rest point: ten long steps leave exactly 15 px, the next passes the end.
    Click(Mg34_Part_Params[3].Rest_X + 315, Mg34_Part_Params[3].Rest_Y);
    Frame();
    ASSERT_TRUE(Part(3).Flying);
    for (int step = 0; step < 15 && Part(3).Flying; ++step) Sub_Scene_Step(0.1f);
    EXPECT_TRUE(Part(3).At_Rest);
    EXPECT_EQ(Part(3).X, Mg34_Part_Params[3].Rest_X);
    EXPECT_EQ(Part(3).Y, Mg34_Part_Params[3].Rest_Y);
}

} // namespace
