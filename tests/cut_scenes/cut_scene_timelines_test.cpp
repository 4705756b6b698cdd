// Every cut-scene played from the sample set to its end: each step begins within two frames of
// the frame its durations and fades give, and each script's own moments come when they should.
#include "tests/cut_scenes/cut_scene_sample.h"

#include <filesystem>

namespace {

// Opaque black and opaque white fade colours.
const uint32_t BLACK = 0xFF000000, WHITE = 0xFFFFFFFF;
// The blend value of a white fade quad and of the flash band.
const int BLEND_WHITE_MODE = 0;
// Frames by which a measured start or length may differ from the computed one.
const int FRAME_SLACK = 2;
const float STILL = -2.0f; // the age of a particle system that is not emitting

class Cut_Scene_Timeline_Test : public Cut_Scene_Sample_Test
{
protected:
    // Plays the number to its end and checks that each step passes on (or the last one ends) when
    // its duration and its fade-out are spent, counted from the frame it began.
    void Play_And_Check(int number, const std::function<void(Cls_Cut_Scene&, int)>& each_frame = nullptr)
    {
        // Built from the sample set and kept in the fixture, so each_frame and the test body can
        // both read it.
        scene = std::make_unique<Cls_Cut_Scene>(number);
        std::vector<int> lengths;
        for (int s = 0; s < scene->step_count; ++s) {
            const Cls_Cut_Scene_Step& step = scene->steps[s];
            // Fade frames a step adds after its duration: none without a fade-out, otherwise the
            // white or black fade-out length.
            const int fade = !step.fade_out ? 0 : step.white_out ? WHITE_FADE_OUT_FRAMES : BLACK_FADE_OUT_FRAMES;
            // The step that passes on plays the next one's first frame in the same update; the
            // last one ends in the update after its fade.
            lengths.push_back(Frames(step.duration) - 1 + fade + (s + 1 == scene->step_count ? 1 : 0));
        }
        // A result not above 0 means the scene never ended; starts gets the update on which each
        // step played its first frame.
        ended_at = Play(*scene, &starts, each_frame);
        ASSERT_GT(ended_at, 0) << "cut-scene " << number << " did not end";
        // One start per step, so every step was reached.
        ASSERT_EQ(starts.size(), lengths.size()) << "cut-scene " << number;
        for (size_t s = 0; s < starts.size(); ++s) {
            // A step runs until the next step's start, and the last one until the scene's end.
            const int next = s + 1 < starts.size() ? starts[s + 1] : ended_at;
            EXPECT_NEAR(next - starts[s], lengths[s], FRAME_SLACK) << "cut-scene " << number << " step " << s;
        }
    }

    // True only on the update that played the step's first frame.
    bool Begins(int step, int update) const { return step < int(starts.size()) && starts[step] == update; }

    // The update of the step's first frame and the number of updates it has played since.
    int Into_Step(int step, int update) const { return update - starts[step]; }
    // True from the step's first update up to, but not including, the next step's first; the last
    // step has no upper bound.
    bool Playing(int step, int update) const
    {
        return step < int(starts.size()) && update >= starts[step] &&
               (step + 1 >= int(starts.size()) || update < starts[step + 1]);
    }

    // Kept after Play_And_Check returns, so tests can inspect the played scene.
    std::unique_ptr<Cls_Cut_Scene> scene;
    std::vector<int> starts;
    // Update on which the scene ended, as Play returned it.
    int ended_at = 0;
};

// Both flash quads are drawn, untextured and additive, peaking at x 440.
bool Flash_Drawn(const std::vector<Drawn>& drawn)
{
    // Returns true at the first quad that is untextured, drawn with blend 0, has its left edge at
    // x 0 and its second vertex at x 440 with colour 0xF0FFFFFF.
    for (const Drawn& d : drawn)
        if (d.quad.tex == 0 && d.quad.blend == BLEND_WHITE_MODE && d.quad.v[1].x == 440 && d.quad.v[0].x == 0 &&
            d.quad.v[1].col == 0xF0FFFFFF)
            return true;
    return false;
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneZeroRunsItsChosenTimesAndFlashesAroundCaptionEight)
{
    std::vector<float> flash_delays, shade_delays;
    std::vector<uint32_t> shade_alphas;
    bool caption_seven_shown = false;
    // On each update, records caption 8's delay, whether the just-presented frame holds the flash,
    // the shade's alpha, and whether caption 7 has shown.
    Play_And_Check(0, [&](Cls_Cut_Scene& s, int) {
        const float delay = s.captions[8].delay;
        if (Flash_Drawn(engine->Presented().back().drawn)) flash_delays.push_back(delay);
        shade_delays.push_back(delay);
        shade_alphas.push_back(s.shade_quad.v[0].col >> 24);
        caption_seven_shown = caption_seven_shown || s.captions[7].revealed;
    });
    // Step 0 lasts 20 s and then fades to black; step 1 lasts 42.5 s and fades out the same way.
    EXPECT_NEAR(starts[1], Frames(20) + BLACK_FADE_OUT_FRAMES, FRAME_SLACK);
    EXPECT_NEAR(ended_at - starts[1], Frames(42.5f) + BLACK_FADE_OUT_FRAMES, FRAME_SLACK);
    EXPECT_FALSE(caption_seven_shown) << "it starts after the cut-scene's end";

    // Three bursts: before the reveal, around it, and after it.
    int bursts = 0;
    for (size_t i = 0; i < flash_delays.size(); ++i) {
        const float d = flash_delays[i];
        EXPECT_TRUE((d > 0.3f && d < 0.5f) || (d > -0.2f && d < 0.2f) || (d > -0.5f && d < -0.3f)) << d;
        // Delays shrink as time passes, so a drop of more than 0.05 s between recorded flash
        // frames marks a gap and the start of a new burst.
        if (i == 0 || flash_delays[i - 1] - d > 0.05f) ++bursts;
    }
    EXPECT_EQ(bursts, 3);
    EXPECT_GT(flash_delays.size(), 60u);

    // The shade darkens from 8.5 s before the reveal by one unit a frame to 0x8F, and clears
    // once the caption has shown half a second.
    size_t first_dark = 0, full = 0, cleared = 0;
    for (size_t i = 0; i < shade_alphas.size(); ++i) {
        if (!first_dark && shade_alphas[i] > 0) first_dark = i;
        if (!full && shade_alphas[i] == 0x8F) full = i;
        if (full && !cleared && shade_alphas[i] == 0) cleared = i;
        EXPECT_LE(shade_alphas[i], 0x8Fu);
    }
    ASSERT_TRUE(first_dark && full && cleared);
    EXPECT_LT(shade_delays[first_dark], 8.5f);
    // first_dark is above 0 after the assert, so the frame before it exists, and its delay must
    // still be 8.5 or more.
    EXPECT_GE(shade_delays[first_dark - 1], 8.5f);
    // Alpha is 1 at first_dark and gains one a frame, so it reaches 0x8F after 0x8E more frames.
    EXPECT_EQ(full - first_dark, 0x8Eu);
    // cleared is the first clear frame after full, so the shade must clear between 0.5 and 1.5 s
    // after the caption.
    EXPECT_LT(shade_delays[cleared], -0.5f);
    EXPECT_GT(shade_delays[cleared], -1.5f) << "it clears quickly";
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneOneCutsToItsSecondStepWithoutBlack)
{
    // Indexed by update number, so the cut-scene must end within 20000 updates.
    std::vector<uint32_t> fades(20000), step_one_fades(20000);
    Play_And_Check(1, [&](Cls_Cut_Scene& s, int update) {
        fades[update] = s.steps[s.current_step].fade_quad.v[0].col;
        step_one_fades[update] = s.steps[1].fade_quad.v[0].col;
    });
    // From 100 updates before step 1 starts until 50 after, the current step's fade quad stays
    // clear, so no black shows between steps 0 and 1.
    for (int update = starts[1] - 100; update < starts[1] + 50; ++update)
        EXPECT_EQ(fades[update], 0u) << "update " << update << ", step 1 begins at " << starts[1];
    // On step 2's first update, step 1's quad has reached opaque black.
    EXPECT_EQ(step_one_fades[starts[2]], BLACK) << "step 1 fades out to black";
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneTwoFiresItsSparksOneAfterTheOther)
{
    std::vector<int> fired(5, 0), stopped(5, 0);
    Play_And_Check(2, [&](Cls_Cut_Scene& s, int update) {
        // Only step 2's emitters count, timed in updates from that step's first.
        if (!Playing(2, update)) return;
        for (int k = 0; k < 5; ++k) {
            const float age = s.steps[2].emitters[k].particle_system->GetAge();
            // An emitter's first age other than -2 marks its firing, and its first return to -2
            // after that marks its stop.
            if (!fired[k] && age != STILL) fired[k] = Into_Step(2, update);
            if (fired[k] && !stopped[k] && age == STILL) stopped[k] = Into_Step(2, update);
        }
    });
    for (int k = 0; k < 5; ++k) {
        // Emitter k fires 5 s plus 0.3 s per index into the step, e.g. emitter 2 at 5.6 s, and
        // each one runs 0.3 s.
        EXPECT_NEAR(fired[k], Frames(5.0f + 0.3f * float(k)), FRAME_SLACK) << "emitter " << k;
        EXPECT_NEAR(stopped[k] - fired[k], Frames(0.3f), FRAME_SLACK) << "emitter " << k;
    }
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneFourFadesThroughWhiteIntoItsLastStep)
{
    uint32_t white_out = 0, white_in = 0;
    int white_in_blend = -1;
    // A scene built only to read the steps' starting states; Play_And_Check then builds and plays
    // its own.
    scene = std::make_unique<Cls_Cut_Scene>(4);
    EXPECT_EQ(scene->steps[2].fade_quad.v[0].col, WHITE);
    EXPECT_EQ(scene->steps[2].fade_quad.blend, BLEND_WHITE_MODE);
    // Figures 2 to 4 of step 1 start at alpha 0x2F, and figures 4 to 6 of step 2 start fully
    // transparent.
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(scene->steps[1].figures[k].figure_sprite->GetColor(), 0x2F000000u);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(scene->steps[2].figures[k].figure_sprite->GetColor(), 0u);
    Play_And_Check(4, [&](Cls_Cut_Scene& s, int update) {
        // Records only on the update that plays step 2's first frame.
        if (!Begins(2, update)) return;
        white_out = s.steps[1].fade_quad.v[0].col;
        white_in = s.steps[2].fade_quad.v[0].col;
        white_in_blend = s.steps[2].fade_quad.blend;
    });
    EXPECT_EQ(white_out, WHITE);
    EXPECT_EQ(white_in, WHITE - 0x01000000) << "the step's first frame takes one unit off the white";
    EXPECT_EQ(white_in_blend, BLEND_WHITE_MODE);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneFiveStartsOpaqueBlack)
{
    scene = std::make_unique<Cls_Cut_Scene>(5);
    EXPECT_EQ(scene->steps[0].fade_quad.v[0].col, BLACK);
    Play_And_Check(5);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneSixShrinksItsLastPictureWhileItMovesDown)
{
    // last_scale starts at 2, above any scale; all four values are set on step 2's first update.
    float first_scale = 0, last_scale = 2, first_y = 0, last_y = 0;
    bool shrinks = true, moves_down = true;
    Play_And_Check(6, [&](Cls_Cut_Scene& s, int update) {
        if (!Playing(2, update)) return;
        const Cut_Layer& layer = s.steps[2].layers[0];
        // The first update notes the starting values; on each later one the scale may not grow and
        // y may not fall.
        if (Begins(2, update)) {
            first_scale = layer.scale;
            first_y = layer.y;
        } else {
            shrinks = shrinks && layer.scale <= last_scale;
            moves_down = moves_down && layer.y >= last_y;
        }
        last_scale = layer.scale;
        last_y = layer.y;
        EXPECT_EQ(layer.x, 512);
    });
    EXPECT_NEAR(first_scale, 1, 0.001f);
    EXPECT_NEAR(first_y, 284, 0.5f);
    EXPECT_TRUE(shrinks && moves_down);
    EXPECT_EQ(last_scale, 0.75f);
    EXPECT_EQ(last_y, 434);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneSevenTakesTwentySecondsAndNeverShowsItsLatePlane)
{
    bool plane_shown = false;
    Play_And_Check(7, [&](Cls_Cut_Scene& s, int update) {
        // A delay of 0 means the plane is shown.
        if (Playing(2, update)) plane_shown = plane_shown || s.steps[2].planes[0].delay == 0;
    });
    // A fresh scene, because the played one has spent its durations; its scripted durations add up
    // to 20 s.
    Cls_Cut_Scene built(7);
    float total = 0;
    for (int s = 0; s < built.step_count; ++s) total += built.steps[s].duration;
    EXPECT_FLOAT_EQ(total, 20);
    EXPECT_FALSE(plane_shown);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneEightTakesSixteenSecondsAndLeavesItsFirstStepInWhite)
{
    uint32_t at_change = 0;
    Play_And_Check(8, [&](Cls_Cut_Scene& s, int update) {
        if (Begins(1, update)) at_change = s.steps[0].fade_quad.v[0].col;
    });
    EXPECT_EQ(at_change, WHITE);
    Cls_Cut_Scene built(8);
    float total = 0;
    for (int s = 0; s < built.step_count; ++s) total += built.steps[s].duration;
    EXPECT_FLOAT_EQ(total, 16);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneNineDriftsItsFiguresOntoTheirMarksAndFiresAllSparksAtOnce)
{
    std::vector<int> fired(5, 0), stopped(5, 0);
    Play_And_Check(9, [&](Cls_Cut_Scene& s, int update) {
        // Only step 1 is checked, and figure 0 must hold its mark on every update of it.
        if (!Playing(1, update)) return;
        const Cls_Cut_Scene_Step& step = s.steps[1];
        for (int k = 0; k < 5; ++k) {
            const float age = step.emitters[k].particle_system->GetAge();
            if (!fired[k] && age != STILL) fired[k] = Into_Step(1, update);
            if (fired[k] && !stopped[k] && age == STILL) stopped[k] = Into_Step(1, update);
        }
        // From 2.3 s into the step, figures 1 and 2 must sit exactly on their marks.
        if (Into_Step(1, update) >= Frames(2.3f)) {
            EXPECT_TRUE(step.figures[1].x == 609 && step.figures[1].y == 429) << step.figures[1].x;
            EXPECT_TRUE(step.figures[2].x == 422 && step.figures[2].y == 384) << step.figures[2].x;
        }
        EXPECT_TRUE(step.figures[0].x == 667 && step.figures[0].y == 384);
    });
    for (int k = 0; k < 5; ++k) {
        // All five fire about 3 s into the step and stop about 6 s into it.
        EXPECT_NEAR(fired[k], Frames(3), FRAME_SLACK) << "emitter " << k;
        EXPECT_NEAR(stopped[k], Frames(6), FRAME_SLACK) << "emitter " << k;
    }
}

// Without its preset the sparks are inert and the cut-scene still plays to its end.
TEST_F(Cut_Scene_Timeline_Test, CutSceneNinePlaysOnWithoutItsSparkPreset)
{
    // A copy of the sample set without the spark preset, made the asset root for this test alone.
    Temp_Folder copy;
    std::filesystem::copy(Sample_Folder(), copy.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(copy.Path("textures/cut09_par_02.psi"));
    Set_Asset_Root(copy.Path());
    int particles = 0;
    Play_And_Check(9, [&](Cls_Cut_Scene& s, int) {
        // Emitters without a particle system are skipped; those with one must never show a live
        // particle.
        for (const Cut_Emitter& emitter : s.steps[1].emitters)
            if (emitter.particle_system) particles += emitter.particle_system->GetParticlesAlive();
    });
    EXPECT_EQ(particles, 0);
    // The scene is dropped first, then the root points back at the sample set for the tests that
    // follow.
    scene.reset();
    Set_Asset_Root(Sample_Folder());
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneTenStandsStillThenPlaysItsAnimationOnce)
{
    std::vector<int> frames;
    std::vector<uint32_t> still_colours;
    Play_And_Check(10, [&](Cls_Cut_Scene& s, int update) {
        if (!Playing(0, update)) return;
        frames.push_back(s.steps[0].figures[0].figure_animation->GetFrame());
        still_colours.push_back(s.steps[0].figures[1].figure_sprite->GetColor());
    });
    // The still pose lasts 0.7 s; the slack keeps the checks clear of the frames around the
    // change.
    const int stands = Frames(0.7f);
    for (int i = 0; i < stands - FRAME_SLACK; ++i) {
        EXPECT_EQ(frames[i], 0) << "frame " << i;
        EXPECT_EQ(still_colours[i], BLACK) << "frame " << i;
    }
    for (size_t i = stands + FRAME_SLACK; i < still_colours.size(); ++i) EXPECT_EQ(still_colours[i], 0u) << i;
    // Five frames at 7 a second, once, then the last one held.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i], frames[i - 1]);
    // Frames 0 to 4 play once and the last is held, so the sequence never goes back and ends on 4.
    EXPECT_EQ(frames.back(), 4);
    int first_of_last = 0;
    while (frames[first_of_last] != 4) ++first_of_last;
    // Frame 4 comes four animation frames after the still part ends, at 7 animation frames a
    // second.
    EXPECT_NEAR(first_of_last, stands + 4 * FRAMES_PER_SECOND / 7, 3);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneElevenBlinksTheSecondPictureOverTheFirst)
{
    scene = std::make_unique<Cls_Cut_Scene>(11);
    // Slot 2 has no texture in cut-scene 11.
    EXPECT_EQ(scene->texture_slots[2], 0u) << "no figure picture";
    uint32_t lowest_after_bright = 0xFFFFFFFF;
    bool bright = false;
    Play_And_Check(11, [&](Cls_Cut_Scene& s, int update) {
        if (!Playing(0, update)) return;
        const uint32_t alpha = s.steps[0].figures[0].figure_sprite->GetColor() >> 24;
        bright = bright || alpha > 0xF8;
        // After alpha first passes 0xF8, keeps the lowest alpha seen from then on.
        if (bright) lowest_after_bright = std::min(lowest_after_bright, alpha);
    });
    EXPECT_TRUE(bright);
    EXPECT_LT(lowest_after_bright, 0x80u) << "it blinks";
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneTwelveChangesStepAtFullWhite)
{
    uint32_t at_change = 0, first_frame = 0;
    Play_And_Check(12, [&](Cls_Cut_Scene& s, int update) {
        if (!Begins(1, update)) return;
        at_change = s.steps[0].fade_quad.v[0].col;
        first_frame = s.steps[1].fade_quad.v[0].col;
    });
    EXPECT_EQ(at_change, WHITE);
    EXPECT_EQ(first_frame, WHITE - 0x01000000);
}

TEST_F(Cut_Scene_Timeline_Test, CutSceneFourteenSendsItsFigureOffToTheLowerLeft)
{
    float x = 0, y = 0;
    Play_And_Check(14, [&](Cls_Cut_Scene& s, int update) {
        // Into_Step is 0 on the step's first update, so FRAMES_PER_SECOND - 1 is the update that
        // completes one second of frames.
        if (Playing(1, update) && Into_Step(1, update) == FRAMES_PER_SECOND - 1) {
            x = s.steps[1].figures[0].x;
            y = s.steps[1].figures[0].y;
        }
    });
    // 240 pixels to the left in that second, and 240 times 266/945, about 67.6 pixels, down.
    EXPECT_NEAR(x, 445 - 240, 1) << "240 pixels a second along x";
    EXPECT_NEAR(y, 534 + 240 * 266.0f / 945.0f, 1);
}

} // namespace
