// Close-up 3's script played without the game: the sliders' moves, the redirect and the object out.
#include <gtest/gtest.h>

#include "sub_scenes/close_up_3.h"

namespace {

struct Script_Run
{
    int frames = 0;           // until the object is out
    int redirected_frame = 0; // the frame slider 2 was sent on
    int redirects = 0;
};

Script_Run Run_Script(Cls_Close_Up_3& block, float delta_time)
{
    const Motion_Frame frame = {delta_time, 100, false};
    Script_Run run;
    while (!block.object_out && run.frames < 10000) {
        ++run.frames;
        if (Close_Up_3_Script_Step(block, frame) == CLOSE_UP_3_REDIRECTED) {
            ++run.redirects;
            run.redirected_frame = run.frames;
        }
    }
    return run;
}

TEST(Close_Up_3_Rules, BothSlidersMoveTogetherThenTheSecondGoesOnAlone)
{
    Cls_Close_Up_3 block;
    Close_Up_3_Preset(block);
    EXPECT_EQ(block.slider_1.x, 757);
    EXPECT_EQ(block.slider_2.y, 198);
    const Script_Run run = Run_Script(block, 0.01f);
    EXPECT_EQ(run.redirects, 1);
    // 240 px left at 3 px a frame until within 15 px: about 0.8 s; then 160 px up at 3 px a frame.
    EXPECT_NEAR(run.redirected_frame, 77, 1);
    EXPECT_NEAR(run.frames - run.redirected_frame, 50, 2);
    EXPECT_TRUE(block.redirected);
    EXPECT_EQ(block.slider_1.x, 517);
    EXPECT_EQ(block.slider_1.y, 419);
    EXPECT_EQ(block.slider_2.x, 386);
    EXPECT_EQ(block.slider_2.y, 215);
    EXPECT_EQ(block.slider_2.start_x, 506);
    EXPECT_EQ(block.slider_2.start_y, 375);
}

// Frames long enough to carry a slider past its target in one step still end the script.
TEST(Close_Up_3_Rules, LongFramesArriveAtTheTargets)
{
    for (float delta_time : {0.1f, 0.5f, 2.0f}) {
        Cls_Close_Up_3 block;
        Close_Up_3_Preset(block);
        const Script_Run run = Run_Script(block, delta_time);
        EXPECT_TRUE(block.object_out) << delta_time;
        EXPECT_EQ(run.redirects, 1) << delta_time;
        EXPECT_LE(run.frames, 15) << delta_time;
        EXPECT_EQ(block.slider_2.x, 386) << delta_time;
        EXPECT_EQ(block.slider_2.y, 215) << delta_time;
    }
}

} // namespace
