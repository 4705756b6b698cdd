/*
 * Checks what building a cut scene leaves in place before it plays: the fixed screen quads, the
 * white fades joined to particular scene numbers, overlay hot spots, the starting colours and
 * positions of figures and layers, the defaults for anything a script leaves out, and the caps on
 * how many elements are built. Each test builds a scene with Make from a scene number and a Script
 * of step rows, then reads the built fields directly.
 */
#include "tests/cut_scenes/cut_scene_test.h"

namespace {

const int BLEND_ADDITIVE_MODE = 0;
const int BLEND_FADE_MODE = BLEND_COLORADD | BLEND_ALPHABLEND;

using Cut_Scene_Setup_Test = Cut_Scene_Test;

TEST_F(Cut_Scene_Setup_Test, TheScreenQuadsFrameThePictureBand)
{
    // An empty script is enough here, since these quads are built whatever the steps hold.
    auto scene = Make(3, Script({}));
    struct Case
    {
        const char* name;
        // A reference into the built scene, so each check reads the real quad and not a copy.
        const hgeQuad& quad;
        float x0, y0, x1, y1;
        uint32_t colours[4];
        int blend;
    };
    // The bars cover 0–119 and 649–768, leaving a 530-pixel picture band in between. The two flash
    // quads meet at x = 440. Each is transparent on its outer edge and 0xF0FFFFFF where they join.
    const Case cases[] = {
        {"top bar", scene->letterbox_bars[0], 0, 0, 1024, 119, {CUT_BLACK, CUT_BLACK, CUT_BLACK, CUT_BLACK}, 3},
        {"bottom bar", scene->letterbox_bars[1], 0, 649, 1024, 768, {CUT_BLACK, CUT_BLACK, CUT_BLACK, CUT_BLACK}, 3},
        {"flash 0", scene->flash_quads[0], 0, 0, 440, 768, {0, 0xF0FFFFFF, 0xF0FFFFFF, 0}, 0},
        {"flash 1", scene->flash_quads[1], 440, 0, 1024, 768, {0xF0FFFFFF, 0, 0, 0xF0FFFFFF}, 0},
        {"shade", scene->shade_quad, 0, 0, 1024, 368, {0, 0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        // The vertices are expected in the order top-left, top-right, bottom-right, bottom-left,
        // so the colours array follows the same order.
        const float corners[4][2] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.quad.v[i].x, corners[i][0]) << c.name << " vertex " << i;
            EXPECT_EQ(c.quad.v[i].y, corners[i][1]) << c.name << " vertex " << i;
            EXPECT_EQ(c.quad.v[i].z, 0.5f) << c.name;
            EXPECT_EQ(c.quad.v[i].col, c.colours[i]) << c.name << " vertex " << i;
        }
        EXPECT_EQ(c.quad.tex, 0u) << c.name;
        EXPECT_EQ(c.quad.blend, c.blend) << c.name;
    }
}

// White fades are joined to the numbers that have them, and only where both steps exist.
TEST_F(Cut_Scene_Setup_Test, TheClosingPassSetsTheFadeQuadsAndTheWhiteFades)
{
    // Three steps, so both step 1 and step 2 exist for scene 4's white-out/white-in pair.
    const std::vector<Cut_Step_Row> three = {Plain_Step(1, true), Plain_Step(1, true), Plain_Step(1, true)};
    auto four = Make(4, Script(three));
    EXPECT_FALSE(four->steps[0].white_out || four->steps[0].white_in);
    EXPECT_TRUE(four->steps[1].white_out);
    EXPECT_FALSE(four->steps[1].white_in);
    EXPECT_TRUE(four->steps[2].white_in);
    EXPECT_FALSE(four->steps[2].white_out);
    // The white-out step still fades from black. Only the step after it starts white and draws its
    // fade quad with the other blend mode.
    EXPECT_EQ(Fade_Colour(*four, 1), CUT_BLACK);
    EXPECT_EQ(Fade_Colour(*four, 2), CUT_WHITE) << "the step after a white-out starts white";
    EXPECT_EQ(four->steps[2].fade_quad.blend, BLEND_ADDITIVE_MODE);
    EXPECT_EQ(four->steps[1].fade_quad.blend, BLEND_FADE_MODE);

    auto twelve = Make(12, Script({Plain_Step(1), Plain_Step(1, false)}));
    EXPECT_TRUE(twelve->steps[0].white_out);
    EXPECT_TRUE(twelve->steps[1].white_in);
    EXPECT_EQ(Fade_Colour(*twelve, 0), 0u) << "a step without fade-in starts clear";

    // With two steps, step 1 is the last one, so it gets no white-out.
    auto short_four = Make(4, Script({Plain_Step(1), Plain_Step(1)}));
    EXPECT_FALSE(short_four->steps[1].white_out) << "never on the last step: it would never end";
    // Scene 6 has no white fades, so the same three steps get none.
    auto other = Make(6, Script(three));
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(other->steps[s].white_out || other->steps[s].white_in);
}

TEST_F(Cut_Scene_Setup_Test, AnOverlaysHotSpotMovesSoThatItLiesOnItsPointAtTheScreenCentre)
{
    Cut_Step_Row step = Plain_Step(1);
    Cut_Plane_Row plane = Plane(2, 18);
    // Worked numbers: the hot spot is shifted by the screen centre (512, 384) minus the point
    // (517, 287). That gives x = 58 + (512 − 517) = 53 and y = 18 + (384 − 287) = 115.
    plane.overlay = {true, {102, 2, 116, 36}, {58, 18}, {517, 287}};
    step.planes = {plane, Plane(0, 1)};
    auto scene = Make(0, Script({step}));
    float x, y;
    scene->steps[0].planes[0].overlay_sprite->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 53);
    EXPECT_EQ(y, 115);
    EXPECT_EQ(scene->steps[0].planes[0].overlay_sprite->GetColor(), CUT_BLACK);
    EXPECT_EQ(scene->steps[0].planes[0].zoom, 1);
    // Only the plane given an overlay has one. The second plane, from Plane(0, 1), has none.
    EXPECT_FALSE(scene->steps[0].planes[1].has_overlay);
}

TEST_F(Cut_Scene_Setup_Test, FiguresStartFromTheirColoursAndEveryElementFromItsStart)
{
    Cut_Step_Row step = Plain_Step(1);
    Cut_Figure_Row half = Figure({390, 400}, {370, 400}, 0.02f, 1, 10.5f);
    half.flags = FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS | FIGURE_NO_FADE_OUT;
    half.colour = 0x2F000000;
    // The same half figure with fade-in set shows that fading in overrides the kept colour and
    // starts at 0.
    Cut_Figure_Row half_fading = half;
    half_fading.fade_in = true;
    step.figures = {half, half_fading, Figure({100, 200}, {400, 500}, 0.1f)};
    step.layers[0] = Cut_Layer_Row{1, {0, 0, 64, 64}, {32, 32}, {484, 384}, {540, 384}, 0.05f};
    auto scene = Make(3, Script({step}));
    const Cls_Cut_Scene_Step& s = scene->steps[0];
    EXPECT_EQ(s.figures[0].figure_sprite->GetColor(), 0x2F000000u) << "a half figure keeps its colour";
    EXPECT_EQ(s.figures[1].figure_sprite->GetColor(), 0u) << "one that fades in starts clear";
    EXPECT_EQ(s.figures[2].figure_sprite->GetColor(), CUT_BLACK);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.figures[k].figure_sprite->GetBlendMode(), BLEND_FADE_MODE);
    // A figure starts at its first point. Moving from (100, 200) to (400, 500) gives equal ratios
    // of 1 on both axes.
    EXPECT_EQ(s.figures[2].x, 100);
    EXPECT_EQ(s.figures[2].y, 200);
    EXPECT_FLOAT_EQ(s.figures[2].ratio_x, 1);
    EXPECT_FLOAT_EQ(s.figures[2].ratio_y, 1);
    // The layer moves from (484, 384) to (540, 384), a change only in x, so ratio_x is 1 and
    // ratio_y is 0.
    EXPECT_EQ(s.layers[0].x, 484);
    EXPECT_FLOAT_EQ(s.layers[0].ratio_x, 1);
    EXPECT_FLOAT_EQ(s.layers[0].ratio_y, 0);
    EXPECT_EQ(s.layers[0].layer_sprite->GetColor(), CUT_BLACK);
}

// What a script leaves unwritten takes the values every element has by default.
TEST_F(Cut_Scene_Setup_Test, UnwrittenValuesTakeTheElementDefaults)
{
    // Built without Plain_Step, so only the duration and the element lists are set and everything
    // else falls to the defaults.
    Cut_Step_Row step;
    step.duration = 1;
    step.layers = {Still_Layer()};
    step.figures = {Figure({0, 0}, {0, 0}, 0)};
    step.planes = {Plane(0, 1)};
    auto scene = Make(3, Script({step}));
    const Cls_Cut_Scene_Step& s = scene->steps[0];
    EXPECT_TRUE(s.fade_in);
    EXPECT_TRUE(s.fade_out);
    EXPECT_EQ(Fade_Colour(*scene, 0), CUT_BLACK) << "a step fades in from black unless its script says not";
    EXPECT_EQ(s.emitter_count, 0);
    EXPECT_EQ(s.slide_time, 38.5f);
    EXPECT_EQ(s.speed_factor, 1);
    const Cut_Figure& f = s.figures[0];
    EXPECT_TRUE(f.fade_out && f.in_front && f.blink_up);
    EXPECT_FALSE(f.fade_in || f.above_fade || f.half || f.waits || f.blinks || f.sways || f.scaled || f.animated);
    EXPECT_EQ(f.sway_rate, 10);
    EXPECT_EQ(f.scale, 1);
    EXPECT_EQ(f.tween_rate, 0);
    EXPECT_FALSE(s.layers[0].zoomed);
    EXPECT_EQ(s.layers[0].shrink_rate, 15);
    const Cut_Plane& p = s.planes[0];
    EXPECT_FALSE(p.has_overlay || p.flickers || p.swings || p.animated || p.glares || p.fade_out);
    float x, y;
    p.plane_sprite->GetHotSpot(&x, &y);
    // The default plane sprite is 1024 by 530, the size of the picture band, and its hot spot is
    // at its centre.
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 265);
    EXPECT_EQ(p.plane_sprite->GetWidth(), 1024);
    EXPECT_EQ(p.plane_sprite->GetHeight(), 530);
}

TEST_F(Cut_Scene_Setup_Test, ElementsBeyondTheirGroupsAreNotBuilt)
{
    Cut_Step_Row step = Plain_Step(1);
    // Each group is given more entries than it can hold: 7 layers, 12 emitters and 12 steps. The
    // counts must stop at the group caps.
    step.layers.assign(7, Still_Layer());
    step.emitters.assign(12, Emitter(1, 1));
    auto scene = Make(3, Script(std::vector<Cut_Step_Row>(12, step)));
    EXPECT_EQ(scene->step_count, CUT_SCENE_STEP_COUNT);
    EXPECT_EQ(scene->steps[0].layer_count, CUT_LAYER_COUNT);
    EXPECT_EQ(scene->steps[0].emitter_count, CUT_EMITTER_COUNT);
}

} // namespace
