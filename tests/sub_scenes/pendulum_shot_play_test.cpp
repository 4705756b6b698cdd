// Sub-scene 49 played in a running game: the swing, shots that miss and hit and the charge, the falling
// target, the panel fading off the reward and the reward step.
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

const int ATLAS = 64;

class Pendulum_Shot_Play_Test : public Unbuilt_Mini_Game_Test
{
protected:
    Cls_Pendulum_Shot& block() const { return game().pendulum_shot; }
};

// A full charge sends the rope 240 px out; the shot drains the bar, which then refills.
TEST_F(Pendulum_Shot_Play_Test, AClickFiresOneShotAndClicksDuringItDoNothing)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(49);
    Click_Frame(200, 200);
    EXPECT_TRUE(block().Mg49_Shooting);
    EXPECT_EQ(Plays("mini_click_1"), 1);
    int longest = 0, frames = 0;
    while (block().Mg49_Shooting && frames < 300) {
        if (frames % 10 == 5) Click(200, 200);
        Frame();
        longest = std::max(longest, block().Mg49_Rope_Length);
        if (block().Mg49_Rope_Out) {
            EXPECT_EQ(Quads_From(ATLAS, {532, 80, 10, 8}).size(), 1u) << "the rope's tip";
        }
        ++frames;
    }
    EXPECT_FALSE(block().Mg49_Shooting);
    EXPECT_EQ(Plays("mini_click_1"), 1);
    EXPECT_EQ(longest, 120);
    EXPECT_EQ(block().Mg49_Charge, -1);
    Frames(100);
    EXPECT_NEAR(block().Mg49_Charge, 9, 1);
}

// Real shots: near the right end of the arc the rope passes over the target; later, fully charged and
// low on the arc, the tip strikes the target, which falls spinning to the lower left and lands.
TEST_F(Pendulum_Shot_Play_Test, AShotOverTheTargetMissesAndALowShotBringsItDown)
{
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    Open_Here(49);
    ASSERT_GT(Frames_Until([&] { return block().Mg49_Arc_Index == 11; }, 1000), 0) << "past arc point 10";
    ASSERT_LT(block().Mg49_Swinger_Y + 10, 363) << "the rope runs above the target's square";
    Click_Frame(200, 200);
    ASSERT_TRUE(block().Mg49_Shooting);
    int longest = 0;
    Frames_Until([&] {
        longest = std::max(longest, block().Mg49_Rope_Length);
        EXPECT_FALSE(block().Mg49_Falling);
        return !block().Mg49_Shooting;
    });
    EXPECT_EQ(longest, 120) << "the rope went all the way out";
    EXPECT_EQ(block().Mg49_Target_X, 732);
    EXPECT_EQ(block().Mg49_Target_Y, 393);
    EXPECT_FALSE(frame().solved);

    // Full again, and between arc points 5 and 9 on the way right.
    ASSERT_GT(Frames_Until(
                  [&] {
                      const Cls_Pendulum_Shot& b = block();
                      return b.Mg49_Charge == MG49_FULL_CHARGE && b.Mg49_Forward && b.Mg49_Swinger_X >= 431 &&
                             b.Mg49_Swinger_X <= 537;
                  },
                  5000),
              0);
    Click_Frame(200, 200);
    ASSERT_GT(Frames_Until([&] { return block().Mg49_Falling || !block().Mg49_Shooting; }), 0);
    ASSERT_TRUE(block().Mg49_Falling) << "the shot hit";
    EXPECT_TRUE(block().Mg49_Rope_Out);
    EXPECT_LT(block().Mg49_Rope_Length, 120) << "struck on the way out";
    EXPECT_TRUE(Mg49_Tip_Hits(block(), block().Mg49_Swinger_X, block().Mg49_Swinger_Y, block().Mg49_Rope_Length));
    EXPECT_EQ(Plays("mini_click_1"), 2);

    float last_x = block().Mg49_Target_X;
    ASSERT_GT(Frames_Until(
                  [&] {
                      if (block().Mg49_Falling) {
                          EXPECT_LT(block().Mg49_Target_X, last_x) << "to the left";
                          last_x = block().Mg49_Target_X;
                      }
                      return block().Mg49_Landed;
                  },
                  500),
              0);
    EXPECT_FALSE(block().Mg49_Falling);
    EXPECT_TRUE(frame().solved) << "the landing is the result state";
    EXPECT_EQ(block().Mg49_Target_X, 330);
    EXPECT_EQ(block().Mg49_Target_Y, 546);
    EXPECT_GT(block().Mg49_Spin, 0);
    EXPECT_GT(Frames_Until([&] { return block().Mg49_Panel->GetColor() == 0; }, 100), 0);
    EXPECT_TRUE(Quads_From(ATLAS, {520, 0, 40, 80}).empty()) << "the landed target is no longer drawn";
    Frames_Until([&] { return !block().Mg49_Shooting; });
    Click_Frame(200, 200);
    EXPECT_FALSE(block().Mg49_Shooting) << "no shot once landed";
}

TEST_F(Pendulum_Shot_Play_Test, TheSkippedTargetLandsThePanelFadesAndTheRewardGivesPiece5)
{
    Start_Written(UNBUILT_CHAPTER, 0, {HAND_OVER_LOCATION});
    Open_Here(49);
    Skip();
    EXPECT_TRUE(block().Mg49_Falling);
    ASSERT_GT(Frames_Until([&] { return block().Mg49_Landed; }, 500), 0);
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(block().Mg49_Target_X, 330);
    EXPECT_EQ(block().Mg49_Target_Y, 546);
    EXPECT_GT(Frames_Until([&] { return block().Mg49_Panel->GetColor() == 0; }, 100), 0);
    const hgeRect& box = block().Mg49_Reward_Box;
    EXPECT_TRUE(box.x1 == 382 && box.y1 == 513 && box.x2 == 522 && box.y2 == 573);
    // No new shot once landed.
    Click_Frame(200, 200);
    EXPECT_FALSE(block().Mg49_Shooting);
    ASSERT_TRUE(Celebrate());
    Click_Frame(521, 572);
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.first_pieces[5].obtained);
    const Cls_Hotspot& hotspot = game().locations[0].hotspots[2];
    EXPECT_TRUE(hotspot.solved && hotspot.opened);
    EXPECT_FALSE(hotspot.available);
}

} // namespace
