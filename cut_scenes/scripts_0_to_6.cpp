// The scripts of cut-scenes 0, 1, 2, 4, 5 and 6. Each step row reads: duration, fade in, fade out,
// slide time, then its layers, figures, planes and emitters. A layer reads: slot, rect, hot spot,
// start, target, speed; a figure: slot, rect, hot spot, start, target, speed, delay, life, fade in.
#include "cut_scenes/script_rows.h"

namespace {

// The same bit as FIGURE_SLIDES_RIGHT. With() ORs it into the flags of the second step's moving
// figures, while the two figures drawn behind take FIGURE_BEHIND instead.
const unsigned SLIDES_RIGHT = FIGURE_SLIDES_RIGHT;

// The boy and his backdrop, with the clouds that drift apart over him.
Cut_Boy_Row Boy_And_Clouds()
{
    // Starts from the row's defaults, and only the boy, the backdrop and the four clouds are
    // filled in below.
    Cut_Boy_Row boy;
    boy.on = true;
    // Boy and backdrop are two 300 by 420 halves of slot 24 lying side by side, each held at its
    // centre (150, 210).
    boy.boy = {24, {0, 0, 300, 420}, {150, 210}};
    boy.backdrop = {24, {300, 0, 300, 420}, {150, 210}};
    // Each cloud is cut from slot 23 and held at the centre of its rect (292 by 122 gives 146,
    // 61). It moves from the first point to the second, its y growing by 10 on the way.
    boy.clouds[0] = {{23, {0, 216, 292, 122}, {146, 61}}, {288, 270}, {1000, 280}};
    boy.clouds[1] = {{23, {292, 216, 220, 122}, {110, 61}}, {288, 420}, {1000, 430}};
    // These two start further right, at x 638, and travel left to x 0, while the first two travel
    // right from 288 to 1000.
    boy.clouds[2] = {{23, {0, 338, 284, 100}, {142, 50}}, {638, 270}, {0, 280}};
    boy.clouds[3] = {{23, {284, 338, 228, 100}, {114, 50}}, {638, 420}, {0, 430}};
    return boy;
}

// The first step lasts as long as its figure lives; the second until its last plane has shown.
const float CUT_SCENE_0_DURATIONS[2] = {20, 42.5f};
// Used by the second step in place of SLIDE_TIME. Being shorter than that step's 42.5 seconds, it
// lets the step's sliding take effect while the step plays.
const float CUT_SCENE_0_SLIDE_TIME = 14;

} // namespace

// Built once, on the first call, and the same object is returned on every call after that.
const Cut_Scene_Script& Cut_Scene_0_Script()
{
    // In the first step the 1280-wide picture is held at x 640 of itself and moves from 640 to
    // 384, with one swaying figure and two planes. Plane 13 shows from 2 for 18 seconds, so it
    // ends with the step at 20. The second step lasts until plane 19, shown at 27 for 15.5, ends
    // at 42.5. Its empty emitter list comes before the boy row.
    static const Cut_Scene_Script script = {{
        {CUT_SCENE_0_DURATIONS[0],
         true,
         true,
         SLIDE_TIME,
         {{1, {0, 0, 1280, 530}, {640, 265}, {640, 384}, {384, 384}, 0.01}},
         {Sways({2, {1100, 503, 600, 400}, {300, 200}, {305, 456}, {725, 456}, 0.02, 0, 20, false}, 5)},
         {With_Overlay(Plane(13, 2, 18), {102, 2, 116, 36}, {58, 18}, {517, 287}),
          With_Overlay(Plane(14, 6, 4), {2, 2, 96, 36}, {48, 18}, {569, 289})}},
        {CUT_SCENE_0_DURATIONS[1],
         true,
         true,
         CUT_SCENE_0_SLIDE_TIME,
         {{7, {0, 0, 1380, 230}, {690, 115}, {424, 234}, {540, 234}, 0.005},
          {3, {0, 0, 1380, 530}, {690, 265}, {424, 384}, {540, 384}, 0.005},
          Slides_Right({5, {0, 0, 1380, 530}, {690, 265}, {600, 384}, {424, 384}, 0.01})},
         {With({2, {907, 503, 184, 302}, {92, 151}, {109, 450}, {65, 450}, 0.01, 0, 6, false}, SLIDES_RIGHT),
          With({2, {503, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.03, 0, 3, false}, SLIDES_RIGHT),
          With({2, {805, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04, 3, 10, true}, SLIDES_RIGHT),
          With({2, {473, 503, 250, 300}, {125, 150}, {887, 501}, {639, 501}, 0.04, 6.5, 6, true}, SLIDES_RIGHT),
          With({2, {1107, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04, 12, 8, true}, SLIDES_RIGHT),
          With({2, {725, 503, 180, 300}, {90, 150}, {687, 500}, {439, 500}, 0.01, 12.5, 2, true}, SLIDES_RIGHT),
          Drawn_At(
              With({2, {725, 503, 180, 300}, {90, 150}, {597, 480}, {329, 480}, 0.005, 14.5, 2, true}, FIGURE_BEHIND),
              0.8f),
          Drawn_At(
              With({2, {725, 503, 180, 300}, {90, 150}, {547, 480}, {279, 480}, 0.005, 16.5, 3, true}, FIGURE_BEHIND),
              0.6f),
          With({2, {1409, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04, 20, 3, true}, SLIDES_RIGHT),
          With({2, {1, 1, 500, 500}, {250, 250}, {647, 456}, {399, 456}, 0.04, 23, 10, true}, SLIDES_RIGHT)},
         {With_Overlay(Plane(15, 7, 3.5f), {222, 2, 96, 36}, {48, 18}, {601, 275}), Plane(16, 10.5f, 3),
          Plane(17, 21, 2.7f), Flickers(Plane(18, 21, 2.7f)), Plane(19, 27, 15.5f)},
         {},
         Boy_And_Clouds()},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_1_Script()
{
    // The first step keeps a fixed, zoomed picture (speed 0) and shows the same figure three
    // times, one second apart, starting lower each time at y 426, 468 and 492. The second step has
    // no fade-in, matching the first step's missing fade-out, and its seven pieces sway widely
    // while they move off towards scattered points. The last step lays two figures on the same
    // point: one is gone after 1 second, the other stays for 5.
    static const Cut_Scene_Script script = {{
        // Straight into the next step: no fade between the first two.
        {3.5,
         true,
         false,
         SLIDE_TIME,
         {Zoomed({1, {0, 0, 2000, 1035}, {1000, 517}, {512, 384}, {512, 384}, 0}, 0.55f)},
         {With({2, {1042, 0, 200, 370}, {100, 185}, {608, 426}, {588, 417}, 0.04, 0, 1, true}, FIGURE_SCALED),
          With({2, {1042, 0, 200, 370}, {100, 185}, {533, 468}, {522, 426}, 0.04, 1, 1, true}, FIGURE_SCALED),
          With({2, {1042, 0, 200, 370}, {100, 185}, {494, 492}, {494, 462}, 0.04, 2, 5, true}, FIGURE_SCALED),
          With(Sways({2, {0, 0, 1040, 654}, {520, 327}, {400, 782}, {-400, 592}, 0.8, 0, 10, false}, 15),
               FIGURE_SCALED)},
         {Plane(13, 3, 3)}},
        {2,
         false,
         true,
         SLIDE_TIME,
         {Still_Layer(3)},
         {Sways({2, {910, 844, 130, 100}, {65, 50}, {456, 454}, {698, 724}, 1.6, 0, 5, false}, 35, 80),
          Sways({2, {720, 654, 90, 130}, {45, 65}, {413, 334}, {65, 62}, 1.4, 0, 5, false}, 30, 100),
          Sways({2, {810, 654, 100, 110}, {50, 55}, {485, 330}, {610, 2}, 1.5, 0, 5, false}, 20, 90),
          Sways({2, {910, 654, 100, 100}, {50, 50}, {506, 369}, {734, 372}, 1.8, 0, 10, false}, 35, 80),
          Sways({2, {720, 784, 90, 120}, {45, 60}, {431, 385}, {-44, 423}, 1.6, 0, 5, false}, 25, 110),
          Sways({2, {810, 764, 100, 110}, {50, 55}, {481, 410}, {56, 705}, 1.7, 0, 5, false}, 17, 120),
          Sways({2, {910, 754, 90, 90}, {45, 45}, {520, 443}, {374, 724}, 1.5, 0, 5, false}, 25, 90),
          {2, {0, 654, 720, 280}, {360, 140}, {360, 259}, {-182, -40}, 1, 0, 2, false}}},
        {2.5,
         true,
         true,
         SLIDE_TIME,
         {{5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05}},
         {Tween(With({2, {1056, 682, 60, 60}, {30, 30}, {409, 347}, {465, 347}, 0.05, 0, 5, true}, FIGURE_SCALED), 1,
                0.1f, 0.2f)}},
        {8,
         true,
         true,
         SLIDE_TIME,
         {{7, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.03}},
         {{2, {501, 944, 498, 510}, {249, 255}, {514, 388}, {570, 388}, 0.03, 0, 5, false},
          {2, {1, 944, 498, 510}, {249, 255}, {514, 388}, {570, 388}, 0.03, 0, 1, false}}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_2_Script()
{
    // A string literal lasts for the whole program, so this pointer stays usable by the static
    // script built below.
    const char* const sparks = "textures/cut09_par_01.psi";
    // In the first step one figure hands over to the next at 6 seconds: the first lives 6, and the
    // second starts at 6. The swaying piece marked FIGURE_WAITS reaches (700, 554) between 6 and
    // 9.3, and a copy leaves that same point at 9, so the motion reads as one. The last step's
    // five emitters share one file; their positions step down to the left and their third numbers
    // rise by 0.3, from 5 to 6.2.
    static const Cut_Scene_Script script = {{
        {11.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(1)},
         {{2, {262, 0, 234, 400}, {117, 200}, {517, 449}, {517, 449}, 0, 0, 6, false},
          {2, {0, 70, 262, 330}, {131, 165}, {463, 484}, {463, 484}, 0, 6, 2.5, true},
          With(Sways({2, {0, 400, 970, 190}, {485, 95}, {1700, 554}, {700, 554}, 1.6, 6, 3.3, false}, 0), FIGURE_WAITS),
          With(Sways({2, {0, 400, 970, 190}, {485, 95}, {700, 554}, {-1700, 554}, 1.6, 9, 10, true}, 0), FIGURE_WAITS),
          With({2, {172, 0, 90, 70}, {45, 35}, {814, 536}, {-1700, 536}, 1.6, 9, 4, true}, FIGURE_WAITS)},
         {Plane(13, 5, 2.5f)}},
        {5.5,
         true,
         true,
         SLIDE_TIME,
         {{3, {0, 0, 1024, 720}, {512, 360}, {512, 289}, {512, 479}, 0.08}},
         {With(Sways({2, {0, 400, 970, 190}, {485, 95}, {700, 574}, {-1700, 604}, 1.6, 0, 10, true}, 0),
               FIGURE_WAITS)}},
        {11,
         true,
         true,
         SLIDE_TIME,
         {{5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.03}},
         {},
         {Plane(14, 5, 3), Plane(15, 8, 4)},
         {{sparks, {640, 330}, 5, 0.3f},
          {sparks, {590, 375}, 5.3f, 0.3f},
          {sparks, {522, 400}, 5.6f, 0.3f},
          {sparks, {436, 433}, 5.9f, 0.3f},
          {sparks, {385, 449}, 6.2f, 0.3f}}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_4_Script()
{
    // Translucent copies of the figure that close in on it, drawn over the fade.
    const unsigned GHOST = FIGURE_ABOVE_FADE | FIGURE_WAITS;
    // Given to the copies in the second step and to the first three copies in the third. The last
    // three use Half's default colour.
    const uint32_t GHOST_COLOUR = 0x2F000000;
    // In the first step, the first plane's swing has its hot spot at the top centre of its rect
    // (209 of 418) and starts at angle 0. The second starts at angle -0.1 with forward set. In the
    // second step three copies start on the figure at (390, 400) and drift 20 pixels left, right
    // and down. The third step runs the same moves backwards, ending on (390, 400).
    static const Cut_Scene_Script script = {{
        {12.5,
         true,
         true,
         SLIDE_TIME,
         {{1, {0, 0, 1302, 530}, {651, 265}, {373, 384}, {651, 384}, 0.01}},
         {{2, {920, 0, 320, 530}, {160, 265}, {337, 384}, {882, 384}, 0.02, 0, 6.5, false},
          {2, {420, 250, 500, 420}, {250, 210}, {781, 439}, {700, 439}, 0.02, 0, 6.5, false}},
         {With_Swing(Plane(13, 4, 4.5f), 2, {0, 0, 418, 620}, {209, 0}, {512, 100}, 0.014f, 0, 0.02f),
          With_Swing(Plane(14, 8.5f, 4.5f), 2, {420, 0, 500, 250}, {0, 160}, {-40, 380}, 0.05f, -0.1f, 0.5f, true)}},
        // Ends in white: the next step starts from it.
        {2.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(3)},
         {With({2, {400, 670, 340, 530}, {170, 265}, {624, 384}, {624, 384}, 0, 0, 10, false}, FIGURE_NO_FADE_OUT),
          {2, {739, 671, 380, 498}, {190, 249}, {390, 400}, {390, 400}, 0, 0, 1.5, false},
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {370, 400}, 0.02, 1, 10.5, false},
                    GHOST | FIGURE_NO_FADE_OUT),
               GHOST_COLOUR),
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {410, 400}, 0.02, 1, 10.5, false},
                    GHOST | FIGURE_NO_FADE_OUT),
               GHOST_COLOUR),
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {390, 420}, 0.02, 1, 10.5, false},
                    GHOST | FIGURE_NO_FADE_OUT),
               GHOST_COLOUR)}},
        {4.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(5)},
         {{2, {21, 623, 380, 498}, {190, 250}, {390, 400}, {390, 400}, 0, 1, 6.5, false},
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {370, 400}, {390, 400}, 0.02, 0, 1, false}, GHOST),
               GHOST_COLOUR),
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {410, 400}, {390, 400}, 0.02, 0, 1, false}, GHOST),
               GHOST_COLOUR),
          Half(With({2, {739, 671, 380, 498}, {190, 250}, {390, 420}, {390, 400}, 0.02, 0, 1, false}, GHOST),
               GHOST_COLOUR),
          Half(With({2, {21, 623, 380, 498}, {190, 250}, {370, 400}, {390, 400}, 0.02, 0, 3.5, true}, GHOST)),
          Half(With({2, {21, 623, 380, 498}, {190, 250}, {410, 400}, {390, 400}, 0.02, 0, 3.5, true}, GHOST)),
          Half(With({2, {20, 623, 380, 498}, {190, 250}, {390, 420}, {390, 400}, 0.02, 0, 3.5, true}, GHOST))}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_5_Script()
{
    // Four pictures on one point, each over the ones before it until its life ends.
    static const Cut_Scene_Script script = {{
        {4.5,
         true,
         true,
         SLIDE_TIME,
         {Zoomed(Still_Layer(1), 1.55f)},
         {With({12, {1350, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 8.5, false}, FIGURE_SCALED),
          With({12, {900, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.9, false}, FIGURE_SCALED),
          With({12, {450, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.8, false}, FIGURE_SCALED),
          With({12, {0, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.7, false}, FIGURE_SCALED),
          With({2, {2, 2, 268, 438}, {134, 219}, {702, 429}, {882, 429}, 0.08, 0, 10, false}, FIGURE_SCALED)}},
    }};
    return script;
}

// The script is built by a lambda that runs once, because the lamp needs its animation and glare
// fields set after With_Swing, and no shorthand sets them. In the second step three copies of one
// 118-wide figure show for 1 second each, at 0.5, 2 and 3.5, before the larger figure arrives at
// 5. The third step zooms towards 0.75 with shrink rate 5 instead of the default 15, while moving
// from y 284 to 434.
const Cut_Scene_Script& Cut_Scene_6_Script()
{
    // One plane that swings, plays an animation and glares at once, all cut from the figure picture.
    static const Cut_Scene_Script script = [] {
        // Shown from the start for 4 seconds. Its swing rect has the hot spot at the middle of its
        // bottom edge (55, 50 of 110 by 50).
        Cut_Plane_Row lamp = With_Swing(Plane(13, 0, 4), 2, {360, 400, 110, 50}, {55, 50}, {496, 445}, 0.5f, 0, 0.04f);
        // The animation is drawn at x 496, over the swing point (496, 445). Its part in braces
        // reads frames, speed and mode as in Animated: 5 frames at 10 a second, looping.
        lamp.animation = {true, 2, {5, 10, HGEANIM_LOOP}, {0, 0, 200, 400}, {100, 200}, {496, 260}};
        // The glare is cut from slot 2 at y 520 and has the size of PICTURE_RECT.
        lamp.glare = {true, 2, {0, 520, 1024, 530}};
        return Cut_Scene_Script{{
            {3.5,
             true,
             true,
             SLIDE_TIME,
             {{1, {0, 0, 1084, 530}, {542, 265}, {403, 384}, {542, 384}, 0.03}},
             {},
             {lamp}},
            {8,
             true,
             true,
             SLIDE_TIME,
             {{1, {0, 0, 1084, 530}, {542, 265}, {473, 384}, {542, 384}, 0.03}},
             {{2, {240, 400, 120, 120}, {60, 60}, {329, 238}, {398, 238}, 0.03, 5, 6.5, true},
              {2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03, 0.5, 1, true},
              {2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03, 2, 1, true},
              {2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03, 3.5, 1, true}}},
            {9,
             true,
             true,
             SLIDE_TIME,
             {Zoomed({3, {0, 0, 1420, 1060}, {710, 530}, {512, 284}, {512, 434}, 0.08}, 0.75f, 5)}},
        }};
    }();
    return script;
}
