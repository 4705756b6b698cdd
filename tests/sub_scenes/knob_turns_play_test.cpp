// Sub-scene 59 played in a running game: chapter 4's pump house, its fourth hotspot. A click turns a
// knob and the knobs linked to it a quarter turn; with every knob upright or upside down the reward
// fades in, and its last step solves the puzzle.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, PUMP_HOUSE = 2;
const float SKIP_X = 512, SKIP_Y = 686;
const char* const TURN_SOUND = "2_2_skrejet";
const int FADE_UPDATES = 36;

class Knob_Turns_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Knob_Turns& block() const { return game().sub_scenes->knob_turns; }

    void Open_Knob_Turns()
    {
        Start(CHAPTER_4, PUMP_HOUSE);
        ASSERT_TRUE(Open(59));
        Frames(2);
    }

    void Click_Knob(int k)
    {
        const Cls_Mg59_Knob& knob = block().Mg59_Knobs[k];
        Click(float(knob.Pos_X), float(knob.Pos_Y));
        Frame();
    }

    // A click and its quarter turn. The win test comes before the turn in each update: a knob a
    // hair above its target counts as upright, so the last turn can end in the finish.
    void Turn(int k)
    {
        Click_Knob(k);
        ASSERT_TRUE(block().Mg59_Turning) << k;
        ASSERT_GT(Frames_Until([&] { return !block().Mg59_Turning || block().Mg59_Finished; }, 100), 0);
    }

    // The update that finds the knobs solved finishes the puzzle; 36 updates of the reward fading in
    // by 7 follow, and the 37th solves the puzzle.
    void Expect_Finish_And_Fade_In()
    {
        if (!block().Mg59_Finished) Frame();
        ASSERT_TRUE(block().Mg59_Finished);
        EXPECT_EQ(block().Mg59_Reward->GetColor(), 0u);
        for (int n = 1; n <= FADE_UPDATES; ++n) {
            Frame();
            ASSERT_EQ(block().Mg59_Reward->GetColor(), uint32_t(7 * n) << 24) << n;
            ASSERT_FALSE(frame().solved) << n;
        }
        Frame();
        EXPECT_EQ(block().Mg59_Reward->GetColor(), 0xFF000000u);
        EXPECT_TRUE(frame().solved);
    }
};

// Each of the two sets of clicks solves the puzzle, in any order, with sound 42 for every click.
TEST_F(Knob_Turns_Play_Test, EitherSolutionSetTurnsEveryKnobUpright)
{
    const std::vector<int> solutions[] = {{10, 4, 3, 2, 1, 0}, {2, 4, 6, 8, 9, 10}};
    for (const std::vector<int>& clicks : solutions) {
        SCOPED_TRACE(::testing::PrintToString(clicks));
        Open_Knob_Turns();
        const int sounds = Plays(TURN_SOUND);
        for (size_t n = 0; n < clicks.size(); ++n) {
            Turn(clicks[n]);
            if (n + 1 < clicks.size()) {
                EXPECT_FALSE(Mg59_Win_Test(block()));
            }
        }
        EXPECT_EQ(Plays(TURN_SOUND) - sounds, int(clicks.size()));
        Expect_Finish_And_Fade_In();
    }
}

// Four clicks bring a knob back where it was; a click while a turn runs does nothing, and no knob
// lights up under the mouse then.
TEST_F(Knob_Turns_Play_Test, FourTurnsComeBackAndClicksWaitForTheTurnToEnd)
{
    Open_Knob_Turns();
    for (int n = 0; n < 4; ++n) Turn(0);
    EXPECT_EQ(block().Mg59_Knobs[0].Angle, 180);

    Click_Knob(3);
    ASSERT_TRUE(block().Mg59_Turning);
    Click_Knob(10);
    EXPECT_EQ(block().Mg59_Knobs[10].Angle, 180);
    EXPECT_FALSE(block().Mg59_Knobs[10].Turning);
    EXPECT_EQ(block().Mg59_Knobs[10].Picture->GetColor(), 0xFF000000u) << "not lit during a turn";
    EXPECT_EQ(Plays(TURN_SOUND), 5);
    ASSERT_GT(Frames_Until([&] { return !block().Mg59_Turning; }, 100), 0);
    Point(float(block().Mg59_Knobs[10].Pos_X), float(block().Mg59_Knobs[10].Pos_Y));
    Frame();
    EXPECT_EQ(block().Mg59_Knobs[10].Picture->GetColor(), 0xFF303030u);
}

// The skip stands every knob upright at once; the finish follows in the next update, the fade-in after
// it, and the skip button is not offered again.
TEST_F(Knob_Turns_Play_Test, TheSkipStandsEveryKnobUpright)
{
    Open_Knob_Turns();
    Turn(4);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    for (const Cls_Mg59_Knob& knob : block().Mg59_Knobs) EXPECT_EQ(knob.Angle, 90);
    EXPECT_FALSE(block().Mg59_Finished);
    Expect_Finish_And_Fade_In();
    frame().skip_button_rect.Set(0, 0, 0, 0);
    Frame();
    EXPECT_EQ(frame().skip_button_rect.x2, 0) << "no skip once finished";
}

} // namespace
