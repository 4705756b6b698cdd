// The completion celebration, called as a reward step calls it once a frame.
#include <cmath>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// The corners of the reward box passed to every update; the wandering emitter's centre must stay
// inside them.
const float BOX_X1 = 439, BOX_Y1 = 338, BOX_X2 = 579, BOX_Y2 = 478;

class Celebration_Test : public Sub_Scene_Test
{
protected:
    void SetUp() override
    {
        Sub_Scene_Test::SetUp();
        Start(0, 2);
        // A fixed 0.01 s frame makes call counts map to time, so about 400 calls cover four
        // seconds.
        game_globals.frame_delta_time = 0.01f;
        // Starts the overlay with its full duration left.
        celebration().timer = CELEBRATION_SECONDS;
    }

    bool Update(int layout = CELEBRATION_UNDER_TEXT)
    {
        // Returns true while the celebration is still running.
        return game().Update_Completion_Overlay(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, 20.0f, layout);
    }

    uint32_t Text_Colour() const { return celebration().feedback_font->GetColor(); }
};

TEST_F(Celebration_Test, RunsFourSecondsWithTheTextFadingInHeldAndFadedOut)
{
    frame().open = frame().solved = true;
    int calls = 0, full_at = 0, hold_end = 0, gone_at = 0;
    // The cap of 1000 keeps a celebration that never ends from hanging the test.
    while (Update() && calls < 1000) {
        ++calls;
        ASSERT_FALSE(game_globals.celebration_done);
        // These steps record the first call with fully opaque black text, the first call after
        // that where the colour changes, and the first call after that where the colour reaches
        // zero.
        if (!full_at && Text_Colour() == 0xFF000000) full_at = calls;
        if (!hold_end && Text_Colour() != 0xFF000000 && full_at) hold_end = calls;
        if (!gone_at && hold_end && Text_Colour() == 0) gone_at = calls;
    }
    EXPECT_GE(calls, 399);
    EXPECT_LE(calls, 401);
    EXPECT_TRUE(game_globals.celebration_done);
    // Fade-in takes 36 calls, about 0.36 s; the hold lasts about 300 calls, or 3 s; the fade-out
    // takes about 35 calls.
    EXPECT_EQ(full_at, 36);
    EXPECT_NEAR(hold_end - full_at, 300, 1);
    EXPECT_NEAR(gone_at - hold_end, 35, 1);
    EXPECT_EQ(Plays("quest_subject_found"), 1);
    EXPECT_EQ(Plays("puzzle_isComplete"), 0);

    // Over: every further call returns false at once and keeps the systems stopped.
    EXPECT_FALSE(Update());
    EXPECT_EQ(celebration().firework->GetAge(), -2.0f);
}

TEST_F(Celebration_Test, PlaysTheCompletionSoundWhenTheSubSceneIsNotSolvedAndFiresTheBanners)
{
    frame().open = true;
    // When the sub-scene is not solved, the overlay plays puzzle_isComplete instead of
    // quest_subject_found.
    frame().solved = false;
    EXPECT_TRUE(Update(CELEBRATION_MID_SCREEN));
    EXPECT_EQ(Plays("puzzle_isComplete"), 1);
    EXPECT_EQ(Plays("quest_subject_found"), 0);
    EXPECT_GE(celebration().banners[0]->GetAge(), 0.0f);
    EXPECT_GE(celebration().banners[1]->GetAge(), 0.0f);
}

// The first celebration after a chapter load circles once about the firework centre with radius 0;
// then the emitter jumps and circles inside the box.
TEST_F(Celebration_Test, TheEmitterWandersOverArcsInsideTheRewardBox)
{
    frame().open = frame().solved = true;
    const float centre_x = celebration().centre_x, centre_y = celebration().centre_y;
    ASSERT_TRUE(Update());
    // The first update keeps the stored centre and leaves the radius at 0.
    EXPECT_EQ(celebration().firework_radius, 0.0f);
    EXPECT_EQ(celebration().centre_x, centre_x);
    EXPECT_EQ(celebration().centre_y, centre_y);
    ASSERT_TRUE(Update());
    // The second update starts the jump to an arc inside the box.
    EXPECT_TRUE(celebration().jumping);
    // Across the next 390 updates, the centre stays within the box and the radius stays between 10
    // and 50.
    for (int n = 0; n < 390; ++n) {
        ASSERT_TRUE(Update());
        const Cls_Completion_Overlay& c = celebration();
        ASSERT_GE(c.centre_x, BOX_X1);
        ASSERT_LE(c.centre_x, BOX_X2);
        ASSERT_GE(c.centre_y, BOX_Y1);
        ASSERT_LE(c.centre_y, BOX_Y2);
        ASSERT_GE(c.firework_radius, 10.0f);
        ASSERT_LE(c.firework_radius, 50.0f);
    }
}

// A frame long enough to carry the emitter past the start of its next arc still ends the jump.
TEST_F(Celebration_Test, ALongFrameEndsTheJump)
{
    frame().open = frame().solved = true;
    Update();
    Update();
    ASSERT_TRUE(celebration().jumping);
    // A large timer keeps the celebration running while the 0.5 s frames are taken; five frames
    // are allowed for the jump to end.
    celebration().timer = 100;
    game_globals.frame_delta_time = 0.5f;
    for (int n = 0; n < 5 && celebration().jumping; ++n) Update();
    EXPECT_FALSE(celebration().jumping);
}

TEST_F(Celebration_Test, DrawsTheSubScenesFeedbackTextWithItsShadowInTheTextsAlpha)
{
    game().sub_scene = 3; // feedback text 2
    frame().open = frame().solved = true;
    // Forty frames at 0.01 s get past the 36-call fade-in, so the text is fully opaque.
    for (int n = 0; n < 40; ++n) Update();
    ASSERT_EQ(Text_Colour(), 0xFF000000u);
    EXPECT_EQ(std::u16string(celebration().feedback_texts[2].wide_text).substr(0, 9), u"Found it!");
    const std::vector<Drawn> drawn = Drawn_By([&] { game().Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK); });
    int letters = 0, shadows = 0;
    for (const Drawn& d : drawn) {
        if (d.kind != Drawn::QUAD || d.quad.tex != game().glyph_texture) continue;
        // Letters are drawn in white and shadows in grey, both at full alpha; equal counts mean
        // that each letter has one shadow.
        letters += d.quad.v[0].col == 0xFFFFFFFF;
        shadows += d.quad.v[0].col == 0xFF4F4F4F;
    }
    EXPECT_GT(letters, 5);
    EXPECT_EQ(letters, shadows);
}

} // namespace
