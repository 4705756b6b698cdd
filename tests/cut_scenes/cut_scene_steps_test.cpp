/*
 * Builds small hand-written cut-scenes with the fixture's Make, Script and Plain_Step, plays them
 * one 0.01 s update at a time, and checks what each update leaves behind. The tests cover black
 * and white fades, how steps hand over and how the last one ends, movers snapping onto their
 * targets, figures and emitters with delays and lives, the skip-forward button, draw order, and
 * the shade and flash driven by caption 8. Cut_Scene_Steps_Test adds only Play_To_Step and
 * Is_Firing. Each test makes its own scene, so no state passes between tests.
 */
#include <cmath>

#include "tests/cut_scenes/cut_scene_test.h"

namespace {

// HGE's blend flags that are zero (colour multiply, alpha add, no z-write) combine to 0; a white
// fade-in draws its quad this way.
const int BLEND_ADDITIVE_MODE = 0;
// The blend of a black fade, and of a white fade once it has cleared: colour add with alpha
// blending.
const int BLEND_FADE_MODE = BLEND_COLORADD | BLEND_ALPHABLEND;

class Cut_Scene_Steps_Test : public Cut_Scene_Test
{
protected:
    // Updates until the step is current; false after the limit.
    bool Play_To_Step(Cls_Cut_Scene& scene, int step, int limit = 10000)
    {
        // Stops as soon as the step is current, so a step that is already current costs no update;
        // a scene that never reaches the step is updated limit times.
        for (int n = 0; n < limit && scene.current_step != step; ++n) Update(scene);
        return scene.current_step == step;
    }

    // A stopped or never-started HGE particle system reports an age of -2, so any other age means
    // it is emitting.
    static bool Is_Firing(const Cut_Emitter& emitter) { return emitter.particle_system->GetAge() != -2.0f; }
};

TEST_F(Cut_Scene_Steps_Test, ABlackFadeInClearsIn37Frames)
{
    auto scene = Make(3, Script({Plain_Step(10, true, true)}));
    ASSERT_EQ(Fade_Colour(*scene, 0), CUT_BLACK);
    // Alpha starts at 0xFF and each update takes 7 off, so after 36 updates it is 0xFF - 252 =
    // 0x03.
    for (int frame = 1; frame <= 36; ++frame) {
        Update(*scene);
        ASSERT_EQ(Fade_Colour(*scene, 0), 0xFF000000u - 0x07000000u * frame) << frame;
    }
    EXPECT_EQ(Fade_Colour(*scene, 0), 0x03000000u);
    // The 37th step of 7 would go below zero, so the quad stops at 0 instead of wrapping.
    Update(*scene);
    EXPECT_EQ(Fade_Colour(*scene, 0), 0u);
    EXPECT_EQ(scene->steps[0].fade_quad.blend, BLEND_FADE_MODE);
}

// Cut-scene 4's second step ends in white, and its third starts in white and clears one unit a frame.
TEST_F(Cut_Scene_Steps_Test, AWhiteFadeOutMeetsTheWhiteFadeInOfTheNextStep)
{
    // Scene number 4 marks step 1 as ending in white and step 2 as beginning in white, which the
    // asserts check before anything plays.
    auto scene = Make(4, Script({Plain_Step(0.02f), Plain_Step(0.5f, true, true), Plain_Step(5, true, true)}));
    ASSERT_TRUE(scene->steps[1].white_out);
    ASSERT_TRUE(scene->steps[2].white_in);
    ASSERT_TRUE(Play_To_Step(*scene, 1));
    uint32_t last_white_out = 0;
    // Keeps the colour from before each update, so after the loop last_white_out is the colour
    // just before the update that changed step.
    while (scene->current_step == 1) {
        last_white_out = Fade_Colour(*scene, 1);
        Update(*scene);
    }
    EXPECT_EQ(Fade_Colour(*scene, 1), CUT_WHITE) << "the step moves on at opaque white";
    // 0xF8 plus one more step of 7 is 0xFF, so the white fade-out also moves by 7 a frame.
    EXPECT_EQ(last_white_out, 0xF8FFFFFFu);

    // The update that reached white also played the next step's first frame.
    int frames = 1;
    // One unit off 0xFF: the white fade-in starts in the additive blend and has taken one unit on
    // its first frame.
    EXPECT_EQ(Fade_Colour(*scene, 2), 0xFEFFFFFFu);
    EXPECT_EQ(scene->steps[2].fade_quad.blend, BLEND_ADDITIVE_MODE);
    // Counts updates, the first frame included, until the white quad has cleared; the cap of 1000
    // stops a fade that never clears.
    while (Fade_Colour(*scene, 2) != 0 && frames < 1000) {
        Update(*scene);
        ++frames;
    }
    EXPECT_EQ(frames, 249);
    // Once clear, the quad is back in the blend that black fades use.
    EXPECT_EQ(scene->steps[2].fade_quad.blend, BLEND_FADE_MODE);
}

// The end test runs before the frame is played: with a fade-out the update after the fade quad
// turned opaque black ends it, without one the first update that starts with the duration spent.
TEST_F(Cut_Scene_Steps_Test, TheLastStepEndsOnceSpentAndFadedOut)
{
    // Runs the same check on a last step with and without a fade-out.
    for (bool fade_out : {false, true}) {
        auto scene = Make(3, Script({Plain_Step(0.1f), Plain_Step(0.05f, false, fade_out)}));
        bool ended = false;
        int updates = 0;
        while (!ended && updates < 1000) {
            const Cls_Cut_Scene_Step& last = scene->steps[1];
            // Predicts from the state before the update whether this update must end the scene:
            // only on the last step, only once its duration is spent, and with a fade-out only
            // once its quad is already opaque black.
            const bool due =
                scene->current_step == 1 && last.duration <= 0 && (!fade_out || last.fade_quad.v[0].col == CUT_BLACK);
            ended = Update(*scene);
            ++updates;
            ASSERT_EQ(ended, due) << "fade out " << fade_out << ", update " << updates;
        }
        EXPECT_TRUE(ended);
        if (fade_out) {
            // Step 0 lasts 10 frames of 0.01 s and step 1 another 5, and the fade to black then
            // needs 37 steps of 7.
            EXPECT_GE(updates, 15 + 37) << "the fade to black takes 37 frames";
        }
    }
}

TEST_F(Cut_Scene_Steps_Test, ASpentStepPassesOnInTheSameFrameAndTheNextPlaysItsFirstFrame)
{
    // Two zero-length steps in a row: a single update must pass through both and play step 2's
    // first frame.
    auto scene = Make(3, Script({Plain_Step(0), Plain_Step(0), Plain_Step(5, true, true)}));
    Update(*scene);
    EXPECT_EQ(scene->current_step, 2);
    // 0xFF minus one step of 7 is 0xF8, so step 2's black fade-in has played exactly one frame.
    EXPECT_EQ(Fade_Colour(*scene, 2), 0xF8000000u);
    EXPECT_NEAR(scene->steps[2].duration, 5 - 0.01f, 1e-5f);
}

TEST_F(Cut_Scene_Steps_Test, AxisRatiosGiveTheLongerAxisOneAndAMoveOfNoLengthNothing)
{
    struct Case
    {
        float x0, x1, y0, y1, ratio_x, ratio_y;
    };
    // Each case is a move from (x0, y0) to (x1, y1) with its expected ratios. The longer axis gets
    // 1 and the shorter gets its length over the longer, e.g. 50 over 100 gives 0.5, in either
    // direction. An axis with no length gets 0, and equal axes both get 1.
    const Case cases[] = {
        {0, 100, 0, 50, 1, 0.5f}, {100, 0, 50, 0, 1, 0.5f}, {0, 30, 0, 60, 0.5f, 1}, {0, 40, 0, 40, 1, 1},
        {5, 5, 0, 60, 0, 1},      {0, 80, 7, 7, 1, 0},      {9, 9, 9, 9, 0, 0},
    };
    auto scene = Make(3, Script({}));
    for (const Case& c : cases) {
        // -1 is not among the expected values, so an output that is left unwritten fails.
        float rx = -1, ry = -1;
        scene->Compute_Axis_Ratios(c.x0, c.x1, c.y0, c.y1, rx, ry);
        EXPECT_FLOAT_EQ(rx, c.ratio_x) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        EXPECT_FLOAT_EQ(ry, c.ratio_y) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

// A mover at speed 0.08 snaps within 0.2 pixels of its target, a faster one within 2.
TEST_F(Cut_Scene_Steps_Test, MoversSnapOntoTheirTargetsByTheirSpeed)
{
    struct Case
    {
        float speed, reach;
    };
    // Moves of 80.3 pixels are not a whole number of steps, so the movers never land exactly by
    // stepping and must snap.
    for (const Case& c : {Case{0.08f, 0.2f}, Case{0.1f, 2.0f}}) {
        Cut_Step_Row step = Plain_Step(100);
        // Slot 1 layer moving along x only, from 400 to 480.3, at the case's speed.
        step.layers[0] = Cut_Layer_Row{1, {0, 0, 64, 64}, {32, 32}, {400, 384}, {480.3f, 384}, c.speed};
        step.figures = {Figure({100, 300}, {180.3f, 300}, c.speed)};
        auto scene = Make(3, Script({step}));
        const Cut_Figure& figure = scene->steps[0].figures[0];
        const Cut_Layer& layer = scene->steps[0].layers[0];
        float figure_gap = 1e9f, layer_gap = 1e9f;
        int frames = 0;
        // Records the gap before each update while a mover is off target, so the last recorded gap
        // is the one it snapped from; 2000 caps the loop.
        while ((figure.x != figure.target_x || layer.x != layer.target_x) && frames++ < 2000) {
            if (figure.x != figure.target_x) figure_gap = std::fabs(figure.x - figure.target_x);
            if (layer.x != layer.target_x) layer_gap = std::fabs(layer.x - layer.target_x);
            Update(*scene);
        }
        EXPECT_EQ(figure.x, 180.3f) << c.speed;
        EXPECT_EQ(layer.x, 480.3f) << c.speed;
        EXPECT_LT(figure_gap, c.reach) << c.speed;
        EXPECT_LT(layer_gap, c.reach) << c.speed;
        // The test takes one frame's move as 0.01 s times 300 times the speed, e.g. 0.24 pixels at
        // 0.08.
        const float step_length = 0.01f * 300 * c.speed;
        // If the last gap plus one move is at least the reach, the mover was not yet within reach
        // a frame earlier, so it snapped at its first chance.
        EXPECT_GE(figure_gap + step_length, c.reach) << "snapped only once within reach";
        // Fifty more frames leave it on the target, with no overshoot or drift after the snap.
        for (int n = 0; n < 50; ++n) Update(*scene);
        EXPECT_EQ(figure.x, 180.3f) << "held on the target";
    }
}

TEST_F(Cut_Scene_Steps_Test, OnceTheSlideTimeIsSpentLayersAndFiguresLeaveToTheirSide)
{
    Cut_Step_Row step = Plain_Step(100);
    // Layers and figures keep their places until 0.5 s of the step has gone by.
    step.slide_time = 0.5f;
    step.layers[0] = Cut_Layer_Row{1, {0, 0, 64, 64}, {32, 32}, {512, 384}, {512, 384}, 0.5f};
    step.layers[0].slides_right = true;
    step.figures = {Figure({300, 400}, {300, 400}, 0.5f)};
    auto scene = Make(3, Script({step}));
    const Cut_Layer& layer = scene->steps[0].layers[0];
    const Cut_Figure& figure = scene->steps[0].figures[0];
    // Fifty frames of 0.01 s use exactly the slide time, and the layer has not moved yet.
    for (int n = 0; n < 50; ++n) Update(*scene);
    EXPECT_EQ(layer.x, 512);
    // 800 more frames are enough to finish the slide: the layer ends at x 1500 and the figure at x
    // 100, each on its own row.
    for (int n = 0; n < 800; ++n) Update(*scene);
    EXPECT_EQ(layer.x, 1500);
    EXPECT_EQ(layer.y, 384);
    EXPECT_EQ(figure.x, 100);
    EXPECT_EQ(figure.y, 400);
}

TEST_F(Cut_Scene_Steps_Test, AFigureWaitsFadesInLivesAndFadesOutOrVanishes)
{
    Cut_Step_Row step = Plain_Step(100);
    // Waits 0.105 s, fades in, then lives 0.5 s.
    Cut_Figure_Row fading = Figure({300, 400}, {300, 400}, 0, 0.105f, 0.5f, true);
    // No delay and 0.5 s of life; with the flag it vanishes when its life ends instead of fading
    // out.
    Cut_Figure_Row vanishing = Figure({300, 400}, {300, 400}, 0, 0, 0.5f);
    vanishing.flags = FIGURE_NO_FADE_OUT;
    // Waits and fades in like the first, but with FIGURE_WAITS it does not head for x 400 until
    // its fade-in is done.
    Cut_Figure_Row waiting = Figure({300, 400}, {400, 400}, 1, 0.105f, 5, true);
    waiting.flags = FIGURE_WAITS;
    step.figures = {fading, vanishing, waiting};
    auto scene = Make(3, Script({step}));
    const Cls_Cut_Scene_Step& s = scene->steps[0];
    auto colour = [&](int k) { return s.figures[k].figure_sprite->GetColor(); };

    // Ten frames make 0.1 s, short of the 0.105 s delay.
    for (int n = 0; n < 10; ++n) Update(*scene);
    EXPECT_EQ(colour(0), 0u) << "still waiting";
    EXPECT_EQ(s.figures[2].x, 300) << "a waiting figure stands still until faded in";
    // The eleventh frame passes the delay and plays the first fade-in step of 7.
    Update(*scene);
    EXPECT_EQ(colour(0), 0x07000000u);
    // 36 more steps of 7 would pass 0xFF, so the colour stops at opaque black and the fade_in flag
    // clears.
    for (int n = 0; n < 36; ++n) Update(*scene);
    EXPECT_EQ(colour(0), CUT_BLACK);
    EXPECT_FALSE(s.figures[0].fade_in);
    EXPECT_EQ(s.figures[2].x, 300) << "faded in this frame, moving from the next";
    Update(*scene);
    EXPECT_GT(s.figures[2].x, 300);

    while (s.figures[1].life > 0) Update(*scene);
    EXPECT_EQ(colour(1), 0u) << "without fade-out the figure vanishes when its life is spent";
    while (s.figures[0].life > 0) Update(*scene);
    EXPECT_EQ(colour(0), 0xF8000000u) << "with fade-out it fades by 7 a frame";
}

// Frames of 0.01 s: a delay of 0.05 lands exactly on 0 in the fifth frame, 0.055 falls below it in
// the sixth.
TEST_F(Cut_Scene_Steps_Test, AnEmitterFiresOnlyInTheFrameItsFireDelayFallsBelowZero)
{
    Cut_Step_Row step = Plain_Step(100);
    // Delays of 0.055 s, 0.05 s and one that starts at 0; the first two stop 0.1 s after firing.
    step.emitters = {Emitter(0.055f, 0.1f), Emitter(0.05f, 0.1f), Emitter(0, 1)};
    auto scene = Make(3, Script({step}));
    const Cut_Emitter& timed = scene->steps[0].emitters[0];
    const Cut_Emitter& landing_on_zero = scene->steps[0].emitters[1];
    const Cut_Emitter& at_zero = scene->steps[0].emitters[2];
    int fired_at = 0;
    // Stops on the first frame the first emitter fires, so fired_at holds that frame's number.
    for (int frame = 1; frame <= 100 && !fired_at; ++frame) {
        Update(*scene);
        if (Is_Firing(timed)) fired_at = frame;
    }
    EXPECT_EQ(fired_at, 6);
    // Twenty frames outlast the 0.1 s stop delay.
    for (int n = 0; n < 20; ++n) Update(*scene);
    EXPECT_FALSE(Is_Firing(timed)) << "stopped once its stop delay ran out";
    EXPECT_GT(timed.particle_system->GetParticlesAlive(), 0) << "its particles run out on their own";
    // The delay rests at exactly 0 instead of going negative, and that is why this emitter never
    // fires.
    EXPECT_EQ(landing_on_zero.fire_delay, 0);
    EXPECT_FALSE(Is_Firing(landing_on_zero)) << "a delay that lands on 0 never falls below it";
    EXPECT_FALSE(Is_Firing(at_zero)) << "an emitter that starts at 0 is never fired";
}

// The skip-forward button jumps to the first waiting plane's appearance, else to the step's end.
TEST_F(Cut_Scene_Steps_Test, SkipForwardJumpsToTheFirstWaitingPlaneOrTheStepsEnd)
{
    Cut_Step_Row step = Plain_Step(10, false, true);
    // Planes due at 0, 3 and 2 s, in that order; the first lives only 0.015 s.
    step.planes = {Plane(0, 0.015f), Plane(3, 1), Plane(2, 1.5f)};
    // A figure that waits 1 s and lives 1.5 s, and one shown at once for 1 s.
    step.figures = {Figure({300, 400}, {300, 400}, 0, 1, 1.5f), Figure({300, 400}, {300, 400}, 0, 0, 1)};
    step.emitters = {Emitter(1, 1), Emitter(5, 1)};
    auto scene = Make(3, Script({step, Plain_Step(10)}));
    Cls_Cut_Scene_Step& s = scene->steps[0];
    // One frame first, so every delay is 0.01 s shorter when the button is pressed.
    Update(*scene);

    // Plane 1 is due in 3 - 0.01 = 2.99 s; plane 2, though due sooner, comes later in plane order
    // and is not chosen.
    Update(*scene, Click_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y));
    EXPECT_NEAR(scene->skip_amount, 2.99f, 1e-4f) << "the first waiting plane in plane order";
    EXPECT_EQ(s.planes[1].delay, 0) << "shows in this frame";
    EXPECT_NEAR(s.planes[1].life, 1 - 0.01f, 1e-4f);
    EXPECT_EQ(s.planes[2].delay, 0);
    // Plane 2 had 1.99 s left, so the 2.99 s jump overshoots it by 1 s; its 1.5 s life loses that
    // and this frame's 0.01 s.
    EXPECT_NEAR(s.planes[2].life, 0.49f, 1e-4f) << "a plane jumped past loses the time it would have shown";
    // The figure had 0.99 s left to wait, so the jump takes 2 s off its 1.5 s life.
    EXPECT_EQ(s.figures[0].life, 0) << "a figure jumped past is spent";
    EXPECT_EQ(s.figures[0].figure_sprite->GetColor(), 0u);
    EXPECT_FALSE(Is_Firing(s.emitters[0])) << "an emitter jumped past never fires";
    // 5 s less the first frame, the jump and this frame: 5 - 0.01 - 2.99 - 0.01.
    EXPECT_NEAR(s.emitters[1].fire_delay, 1.99f, 1e-4f);

    // Both planes that now show are drawn in the same frame, full size about the screen centre.
    int planes_drawn = 0;
    // Planes are recognised as quads 530 pixels high, their height at full scale.
    for (const Drawn& d : Render(*scene))
        if (d.kind == Drawn::QUAD && std::fabs(d.quad.v[2].y - d.quad.v[0].y - 530) < 1) ++planes_drawn;
    EXPECT_EQ(planes_drawn, 2);

    // Four seconds on, every plane's delay has run out, so the next click has no plane to jump to.
    for (int n = 0; n < 400; ++n) Update(*scene);
    EXPECT_FALSE(Is_Firing(s.emitters[0]));
    Update(*scene, Click_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y));
    EXPECT_LE(s.duration, 0) << "no plane waits: to the step's end";
}

// A click while the step is already fading out does not jump back.
TEST_F(Cut_Scene_Steps_Test, SkipForwardNeverJumpsBackwards)
{
    // A half-second step with a fade-out, a figure shown at once, and an emitter that fires at 0.2
    // s and keeps firing.
    Cut_Step_Row step = Plain_Step(0.5f, false, true);
    step.figures = {Figure({300, 400}, {300, 400}, 0, 0, 5)};
    step.emitters = {Emitter(0.2f, 100)};
    auto scene = Make(3, Script({step, Plain_Step(10)}));
    Cls_Cut_Scene_Step& s = scene->steps[0];
    while (s.duration > -0.1f) Update(*scene);
    // A duration below -0.1 means the fade-out has run 10 frames past the step's time, short of
    // the 37 a fade to black takes.
    ASSERT_EQ(scene->current_step, 0) << "still fading out";
    ASSERT_TRUE(Is_Firing(s.emitters[0]));
    const float life = s.figures[0].life;
    const float duration = s.duration;
    Update(*scene, Click_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y));
    // Nothing waits and the duration is already spent, so the jump is 0 and each value below moves
    // on only by this frame's 0.01 s.
    EXPECT_EQ(scene->skip_amount, 0);
    EXPECT_EQ(s.figures[0].delay, 0) << "a shown figure does not wait again";
    EXPECT_NEAR(s.figures[0].life, life - 0.01f, 1e-4f);
    EXPECT_NEAR(s.duration, duration - 0.01f, 1e-4f);
    EXPECT_EQ(s.emitters[0].fire_delay, 0) << "a fired emitter does not fire again";
}

// Layers from back to front with the shade and the figures behind the last one, then the figures in
// front, the planes, the emitters, the fade quad, the figures above it and the letterbox bars.
TEST_F(Cut_Scene_Steps_Test, AStepIsDrawnFromTheBackToTheFront)
{
    // Grey 64 by 64 pictures at these paths, written before the scene is made.
    for (const char* file : {"textures/cut02_fon_01.jpg", "textures/cut02_fon_02.jpg", "textures/cut02_fon_03.jpg",
                             "textures/cut02_fon_04.jpg", "textures/cut02_pers_01.png", "textures/cut02_plan_01.jpg"})
        Write_Png(root.Path(file), 64, 64, 0xFF808080);
    Cut_Step_Row step = Plain_Step(10);
    // Layers on slots 1 and 3, the behind figure on 5, the plain figure on 2, the above figure on
    // 7 and the plane on 13, so each quad's texture tells what it is.
    step.layers = {Cut_Layer_Row{1, {0, 0, 64, 64}, {32, 32}, {512, 384}, {512, 384}, 0},
                   Cut_Layer_Row{3, {0, 0, 64, 64}, {32, 32}, {512, 384}, {512, 384}, 0}};
    Cut_Figure_Row behind = Figure({300, 400}, {300, 400}, 0);
    behind.slot = 5;
    behind.flags = FIGURE_BEHIND;
    Cut_Figure_Row above = Figure({300, 400}, {300, 400}, 0);
    above.slot = 7;
    above.flags = FIGURE_ABOVE_FADE;
    step.figures = {above, Figure({300, 400}, {300, 400}, 0), behind};
    Cut_Plane_Row plane = Plane(0, 5);
    step.planes = {plane};
    // Fires at 0.015 s, so the 20 updates below leave particles to draw.
    step.emitters = {Emitter(0.015f, 5)};
    auto scene = Make(1, Script({step}));
    for (int n = 0; n < 20; ++n) Update(*scene);

    const HTEXTURE* slots = scene->texture_slots;
    std::vector<std::string> order;
    for (const Drawn& d : Render(*scene)) {
        if (d.kind != Drawn::QUAD) continue;
        const hgeQuad& q = d.quad;
        // Untextured quads are told apart by size: 368 high for the shade, the full 1024 by 768
        // screen for the fade, and 119 high for a letterbox bar.
        const float width = q.v[2].x - q.v[0].x, height = q.v[2].y - q.v[0].y;
        std::string what = "?";
        if (q.tex == slots[1])
            what = "layer 0";
        else if (q.tex == slots[3])
            what = "layer 1";
        else if (q.tex == slots[5])
            what = "behind";
        else if (q.tex == slots[2])
            what = "front";
        else if (q.tex == slots[7])
            what = "above";
        else if (q.tex == slots[13])
            what = "plane";
        else if (q.tex == slots[CUT_SLOT_PARTICLES])
            what = "particle";
        else if (q.tex == slots[CUT_SLOT_CURSOR])
            what = "button";
        else if (q.tex == 0 && height == 368)
            what = "shade";
        else if (q.tex == 0 && height == 768 && width == 1024)
            what = "fade";
        else if (q.tex == 0 && height == 119)
            what = "bar";
        // A run of the same kind counts once, so many particle quads or both bars make one entry.
        if (order.empty() || order.back() != what) order.push_back(what);
    }
    const std::vector<std::string> expected = {"shade",    "layer 0", "behind", "layer 1", "front", "plane",
                                               "particle", "fade",    "above",  "bar",     "button"};
    EXPECT_EQ(order, expected);
}

} // namespace

// Around caption 8 of cut-scene 0 the top of the picture darkens and a white band flashes three times.
TEST_F(Cut_Scene_Steps_Test, CaptionEightDrivesTheShadeAndTheFlash)
{
    Cut_Step_Row step = Plain_Step(100);
    step.layers = {Still_Layer(), Still_Layer(), Still_Layer()};
    auto scene = Make(0, Script({step}));
    // One update first, so the scene has played a frame before the caption's delay is set by hand.
    Update(*scene);
    // A reference into the scene: writing it moves the caption's clock without playing any update.
    float& delay = scene->captions[8].delay;
    // Renders once and counts untextured quads drawn with blend 0; each call also moves the shade
    // on by one frame, which the checks below depend on.
    auto flashes = [&] {
        int count = 0;
        for (const Drawn& d : Render(*scene))
            if (d.kind == Drawn::QUAD && d.quad.tex == 0 && d.quad.blend == 0) ++count;
        return count;
    };
    const uint32_t& shade = scene->shade_quad.v[0].col;

    delay = 9;
    flashes();
    EXPECT_EQ(shade, 0u);
    // At 8 s the shade starts darkening, and 200 renders take it to its cap of 0x8F.
    delay = 8;
    for (int n = 0; n < 200; ++n) flashes();
    EXPECT_EQ(shade, 0x8F000000u);
    // Inside each flash window the band is drawn as two quads.
    for (float d : {0.4f, 0.1f, 0.0f, -0.4f}) {
        delay = d;
        EXPECT_EQ(flashes(), 2) << d;
    }
    for (float d : {0.6f, 0.25f, -0.25f, -0.6f}) {
        delay = d;
        EXPECT_EQ(flashes(), 0) << d;
    }
    for (int n = 0; n < 70; ++n) flashes();
    EXPECT_EQ(shade, 0u) << "clears by 2 a frame below -0.5";
    // All four corners carry the same colour, so the shade is one flat tint.
    for (const hgeVertex& v : scene->shade_quad.v) EXPECT_EQ(v.col, shade);
}
