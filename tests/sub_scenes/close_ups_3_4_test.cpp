// Chapter 1's close-ups played in a running game: close-up 3 in the cellar, close-up 4 in the attic.
#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CELLAR = 2, ATTIC = 3;
const int CLOSE_UP_3_ATLAS = 32;
const Box GLOW_FIRST_FRAME = {0, 680, 130, 130};
const float REWARD_3_X = 509, REWARD_3_Y = 408;
const float REWARD_4_X = 512, REWARD_4_Y = 384;

class Close_Up_3_4_Test : public Sub_Scene_Test
{
protected:
    bool Piece_Earned(int record) const { return game().quest_collections.first_pieces[record].obtained; }

    // Frames until the close-up's reward step waits for its click with the celebration over.
    int Frames_Until_Reward_Waits(const bool& reward_step)
    {
        return Frames_Until([&] { return reward_step && game_globals.celebration_done && celebration().timer <= 0; });
    }
};

TEST_F(Close_Up_3_4_Test, TheCellarsSecondHotspotOpensCloseUp3WithoutSoundOrTakingTheClick)
{
    const Sub_Scene_Opening opening = Sub_Scene_Opening_At(0, CELLAR, 1);
    EXPECT_EQ(opening.kind, OPENS_CLOSE_UP);
    EXPECT_EQ(opening.number, 3);

    Start(0, CELLAR);
    const size_t sounds = engine->Sound_Calls().size();
    ASSERT_TRUE(Open(3));
    EXPECT_EQ(engine->Sound_Calls().size(), sounds);
    EXPECT_FALSE(game_globals.input_consumed);
    EXPECT_TRUE(frame().open);
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(frame().zooming);
    EXPECT_FALSE(frame().help_page);
    EXPECT_EQ(celebration().centre_x, REWARD_3_X);
    EXPECT_EQ(celebration().centre_y, REWARD_3_Y);
    EXPECT_FLOAT_EQ(frame().result_fade_speed, 1.0f); // 100 x the frame's delta time
}

TEST_F(Close_Up_3_4_Test, CloseUp3ZoomsFadesInSlidesAndHandsOverItsRewardOnce)
{
    Start(0, CELLAR);
    ASSERT_TRUE(Open(3));
    Cls_Close_Up_3& block = game().sub_scenes->close_up_3;

    // The background is opaque from the first frame of the zoom and grows with the result fade.
    Frame();
    EXPECT_EQ(block.background->GetColor(), 0xFF000000u);
    EXPECT_EQ(frame().alpha, 0u);
    ASSERT_GT(Frames_Until([&] { return frame().alpha != 0; }), 0);
    EXPECT_EQ(frame().result_fade, 1.0f);
    EXPECT_FALSE(frame().zooming);
    EXPECT_EQ(Frames_Until([&] { return frame().alpha == 0xFF000000; }), 36) << "opaque in the rise's 37th frame";

    // Sound 27 plays once, in the frame in which the glow is first drawn; clicks on the reward place
    // do nothing until slider 2 has arrived.
    int glow_frame = -1;
    while (!block.object_out && Frame_Number() < 2000) {
        Click(REWARD_3_X, REWARD_3_Y);
        Frame();
        if (glow_frame < 0 && !Quads_From(CLOSE_UP_3_ATLAS, GLOW_FIRST_FRAME).empty()) glow_frame = Frame_Number() - 1;
        ASSERT_FALSE(Piece_Earned(2)) << "taken before slider 2 arrived";
    }
    EXPECT_EQ(Sound_Frames("1_3_krishka"), std::vector<int>{glow_frame});
    EXPECT_EQ(block.slider_2.x, 386);
    EXPECT_EQ(block.slider_2.y, 215);
    EXPECT_EQ(block.slider_1.x, 517);
    EXPECT_EQ(block.slider_1.y, 419);

    ASSERT_GT(Frames_Until_Reward_Waits(block.object_out), 0);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(REWARD_3_X - 70, REWARD_3_Y - 70);  // the corner of the box (439, 338, 579, 478)
    EXPECT_TRUE(Sub_Scene_Step());
    EXPECT_TRUE(Piece_Earned(2));
    EXPECT_FALSE(frame().open);
    const int taken = Frame_Number();
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0);
    EXPECT_LE(Frame_Number() - taken, 37);
    EXPECT_EQ(Plays("task_recived"), sweeps);
    for (int h = 0; h < game().locations[CELLAR].hotspot_count; ++h)
        EXPECT_FALSE(game().locations[CELLAR].hotspots[h].solved) << "hotspot " << h;
}

TEST_F(Close_Up_3_4_Test, AClickOnTheRewardDuringTheCelebrationEndsItAndTakesTheRewardInThatFrame)
{
    Start(0, CELLAR);
    ASSERT_TRUE(Open(3));
    Cls_Close_Up_3& block = game().sub_scenes->close_up_3;
    ASSERT_GT(Frames_Until([&] { return block.object_out; }), 0);
    Frames(10);
    ASSERT_FALSE(game_globals.celebration_done);
    Click(REWARD_3_X + 69, REWARD_3_Y + 69);
    EXPECT_TRUE(Sub_Scene_Step());
    EXPECT_TRUE(Piece_Earned(2));
    EXPECT_TRUE(game_globals.celebration_done);
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(celebration().feedback_font->GetColor(), 0u);
}

// A frame of a tenth of a second carries the sliders past their targets: they still arrive.
TEST_F(Close_Up_3_4_Test, LongFramesStillEndTheSlides)
{
    Start(0, CELLAR);
    ASSERT_TRUE(Open(3));
    Cls_Close_Up_3& block = game().sub_scenes->close_up_3;
    for (int n = 0; n < 60 && !block.object_out; ++n) Sub_Scene_Step(0.1f);
    EXPECT_TRUE(block.object_out);
    EXPECT_EQ(block.slider_2.x, 386);
    EXPECT_EQ(block.slider_2.y, 215);
}

TEST_F(Close_Up_3_4_Test, CloseUp4WaitsTwoSecondsOnlyTheFirstTimeItOpensInARun)
{
    Start(0, ATTIC);
    ASSERT_TRUE(Open(4));
    Frames(190);
    EXPECT_EQ(frame().result_fade, 0.0f);
    EXPECT_TRUE(frame().zooming);
    EXPECT_GT(Frames_Until([&] { return frame().result_fade > 0; }, 20), 0);
    Cls_Close_Up_4& block = game().sub_scenes->close_up_4;
    ASSERT_GT(Frames_Until_Reward_Waits(block.ready), 0);
    // The reward sprites keep their colours: they never fade.
    EXPECT_EQ(block.reward->GetColor(), 0xFF000000u);
    Click(REWARD_4_X - 89, REWARD_4_Y + 69); // the box (422, 314, 602, 454)
    Frame();
    EXPECT_TRUE(Piece_Earned(3));
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);

    ASSERT_TRUE(Open(4));
    Frame();
    EXPECT_GT(frame().result_fade, 0.0f);
    EXPECT_EQ(block.background->GetColor(), 0xFF000000u) << "opaque again when it opens again";
}

TEST_F(Close_Up_3_4_Test, CloseUp3OpenedAgainAfterItsRewardHasAnOpaqueBackground)
{
    Start(0, CELLAR);
    ASSERT_TRUE(Open(3));
    Cls_Close_Up_3& block = game().sub_scenes->close_up_3;
    ASSERT_GT(Frames_Until_Reward_Waits(block.object_out), 0);
    Click(REWARD_3_X, REWARD_3_Y);
    Frame();
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);

    ASSERT_TRUE(Open(3));
    Frame();
    EXPECT_EQ(block.background->GetColor(), 0xFF000000u);
}

} // namespace
