// Sub-scene 60 played in a running game: chapter 4's forge, its second hotspot. A lever turned on waits
// for its partner; with all sixteen on, fire breaks the covers and the reward shows.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, FORGE = 4;
const int ATLAS = 57;
const Box COVER_1_CELL = {70, 0, 280, 370}, REWARD_CELL = {80, 370, 180, 150};
const float SKIP_X = 512, SKIP_Y = 686;
const char* const LEVER_SOUND = "2_2_metall1";
const char* const FIRE_SOUND = "4_5_babah";
const float STOPPED = -2; // the age of a particle system that does not emit

class Lever_Pairs_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Lever_Pairs& block() const { return game().sub_scenes->lever_pairs; }
    Cls_Mg60_Lever& lever(int i) const { return block().Mg60_Levers[i]; }

    void Open_Lever_Pairs()
    {
        Start(CHAPTER_4, FORGE);
        ASSERT_TRUE(Open(60));
        Frames(40); // faded in
    }

    void Click_Lever(int i)
    {
        Click(float(lever(i).Pos_X), float(lever(i).Pos_Y));
        Frame();
    }

    // The update that finds every lever on: the burst at (720, 370) with sound 108, the covers gone
    // and the reward shown; solved 0.1 s later, when the fire stops.
    void Expect_Fire_And_Solved()
    {
        const int fires = Plays(FIRE_SOUND);
        Frame();
        ASSERT_TRUE(block().Mg60_Finished);
        EXPECT_EQ(Plays(FIRE_SOUND), fires + 1);
        EXPECT_NE(block().Mg60_Fire->GetAge(), STOPPED);
        EXPECT_TRUE(Quads_From(ATLAS, COVER_1_CELL).empty());
        EXPECT_EQ(Quads_From(ATLAS, REWARD_CELL).size(), 1u);
        const int frames = Frames_Until([&] { return frame().solved; }, 20);
        EXPECT_GE(frames, 10);
        EXPECT_LE(frames, 11);
        EXPECT_EQ(block().Mg60_Fire->GetAge(), STOPPED);
    }
};

// Clicks play sound 41 and follow the pairing rules; the eight pairs turn every lever on. A paired lever
// takes no click and does not light up under the mouse.
TEST_F(Lever_Pairs_Play_Test, PartnersClickedInTurnLightEveryLampAndTheFireBreaksTheCovers)
{
    Open_Lever_Pairs();
    EXPECT_EQ(Quads_From(ATLAS, COVER_1_CELL).size(), 1u);
    EXPECT_TRUE(Quads_From(ATLAS, REWARD_CELL).empty());
    // 3 waits; 5 (same column) takes its place; 11 is 5's partner.
    Click_Lever(3);
    Click_Lever(5);
    EXPECT_FALSE(lever(3).On);
    EXPECT_EQ(block().Mg60_Selected, 5);
    Click_Lever(11);
    EXPECT_TRUE(lever(5).On && lever(11).On && !lever(5).Enabled && !lever(11).Enabled);
    EXPECT_EQ(block().Mg60_Selected, -1);

    Point(float(lever(11).Pos_X), float(lever(11).Pos_Y));
    Frame();
    EXPECT_EQ(lever(11).Picture_On->GetColor(), 0xFF000000u) << "a paired lever is not lit";
    Click_Lever(11);
    EXPECT_EQ(block().Mg60_Selected, -1);
    EXPECT_EQ(Plays(LEVER_SOUND), 3);

    for (int i = 0; i < MG60_COLUMN_SIZE; ++i) {
        if (!lever(i).Enabled) continue;
        Point(float(lever(i).Pos_X), float(lever(i).Pos_Y));
        Frame();
        EXPECT_EQ(lever(i).Picture_Off->GetColor(), 0xFF303000u) << i;
        Click_Lever(i);
        Click_Lever(lever(i).Partner);
        EXPECT_FALSE(lever(i).Enabled) << i;
    }
    EXPECT_EQ(Plays(LEVER_SOUND), 3 + 14);
    EXPECT_EQ(Quads_From(ATLAS, {0, 370, 80, 80}).size(), 16u) << "every lamp lit";
    EXPECT_FALSE(block().Mg60_Finished) << "found by the next update";
    Expect_Fire_And_Solved();
}

// The skip turns every lever on, paired or not; the fire and the finish come in the next update, and
// while the frame fades out after the reward the fire neither moves on nor shows.
TEST_F(Lever_Pairs_Play_Test, TheSkipTurnsEveryLeverOnAndTheFireWaitsForTheOpenFrame)
{
    Open_Lever_Pairs();
    Click_Lever(2);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    for (int i = 0; i < MG60_LEVER_COUNT; ++i) EXPECT_TRUE(lever(i).On) << i;
    EXPECT_FALSE(block().Mg60_Finished);
    EXPECT_EQ(Plays(FIRE_SOUND), 0);
    Expect_Fire_And_Solved();

    // A click on the reward cuts the celebration short while the fire's particles still fly.
    Click(float(block().Mg60_Reward_X), float(block().Mg60_Reward_Y));
    Frame();
    ASSERT_FALSE(frame().open);
    const int alive = block().Mg60_Fire->GetParticlesAlive();
    EXPECT_GT(alive, 0);
    Frames(20);
    EXPECT_EQ(block().Mg60_Fire->GetParticlesAlive(), alive);
}

} // namespace
