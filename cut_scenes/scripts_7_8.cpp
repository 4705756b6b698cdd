// The scripts of cut-scenes 7 and 8: short shots of still or slowly panning pictures, joined by a
// fade through white into and out of one picture whose three translucent copies close in on it and
// drift apart again. Rows read as in the other scripts.
#include "cut_scenes/script_rows.h"

namespace {

// Figures that appear at once and disappear at the end of their life.
const unsigned STILL = FIGURE_NO_FADE_OUT;
// The picture shared by the end of cut-scene 7 and the start of 8, on slot 10.
const Cut_Rect SHARED_RECT = {0, 0, 1244, 750};
const Cut_Point SHARED_HOT_SPOT = {622, 375};
const uint32_t COPY_COLOUR = 0x3F000000;

Cut_Layer_Row Shared_Picture()
{
    return Cut_Layer_Row{10, SHARED_RECT, SHARED_HOT_SPOT, PICTURE_CENTRE, PICTURE_CENTRE, 0};
}

// A translucent copy of the shared picture, moving from the start to the target.
Cut_Figure_Row Copy(Cut_Point start, Cut_Point target, float speed, float delay, unsigned flags)
{
    return Half(With({10, SHARED_RECT, SHARED_HOT_SPOT, start, target, speed, delay, 8, false}, STILL | flags),
                COPY_COLOUR);
}

} // namespace

const Cut_Scene_Script& Cut_Scene_7_Script()
{
    static const Cut_Scene_Script script = {{
        {3, true, true, SLIDE_TIME, {{1, {0, 0, 1084, 530}, {542, 265}, {482, 384}, {542, 384}, 0.05}}},
        {4,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(3)},
         {{2, {800, 360, 120, 120}, {60, 60}, {103, 353}, {0, 350}, 0.07, 0, 9, true},
          {2, {0, 640, 720, 150}, {360, 75}, {664, 574}, {700, 774}, 0.3, 0, 3, true},
          Tween(With({2, {1130, 520, 240, 290}, {120, 145}, {269, 263}, {269, 353}, 0, 0, 12, true}, FIGURE_SCALED), 1,
                1.4f, 0.06f),
          {2, {800, 0, 130, 70}, {65, 35}, {532, 186}, {700, 140}, 0.07, 0, 9, true},
          {2, {800, 70, 130, 50}, {65, 25}, {770, 468}, {860, 474}, 0.07, 0, 9, true},
          {2, {800, 120, 150, 120}, {75, 60}, {270, 532}, {156, 600}, 0.07, 0, 9, true},
          {2, {800, 240, 170, 120}, {85, 60}, {850, 253}, {990, 218}, 0.07, 0, 9, true},
          Tween(
              Animated(With({2, {2, 2, 400, 640}, {199, 319}, {709, 376}, {429, 304}, 0.2, 0, 10, true}, FIGURE_SCALED),
                       2, 5, HGEANIM_LOOP),
              1, 0.3f, 0.15f)}},
        // Its plane waits longer than the step lasts.
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(5)},
         {{2, {720, 661, 274, 130}, {137, 65}, {577, 324}, {0, 350}, 0, 0.5, 9, true},
          {13, PICTURE_RECT, PICTURE_HOT_SPOT, PICTURE_CENTRE, {0, 350}, 0, 1.5, 9, true}},
         {Plane(13, 4, 6)}},
        {1.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(7)},
         {With({2, {1025, 811, 200, 200}, {100, 100}, {677, 124}, {250, 450}, 0.6, 0, 8, false}, STILL)}},
        {1.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(8)},
         {With({2, {0, 791, 1024, 380}, {512, 190}, {512, 650}, {512, 459}, 0.08, 0, 9, false}, STILL),
          Tween(With({2, {970, 0, 400, 520}, {200, 260}, {770, 130}, {500, 440}, 0.48, 0, 8, false},
                     STILL | FIGURE_SCALED),
                0.6f, 1, 0.05f)}},
        {1.5, true, true, SLIDE_TIME, {{11, {0, 0, 1024, 590}, {512, 295}, {512, 414}, {512, 354}, 0.08}}},
        // Ends in white: the next step starts from it.
        {1.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(9)},
         {With({2, {0, 1170, 800, 490}, {400, 245}, {624, 130}, {624, 440}, 2.8, 0, 8, false}, STILL)}},
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Shared_Picture()},
         {Copy({412, 384}, PICTURE_CENTRE, 0.18f, 0, 0), Copy({612, 384}, PICTURE_CENTRE, 0.18f, 0, 0),
          Copy({512, 284}, PICTURE_CENTRE, 0.18f, 0, 0)}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_8_Script()
{
    static const Cut_Scene_Script script = {{
        // Ends in white: the next step starts from it.
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Shared_Picture()},
         {Copy(PICTURE_CENTRE, {412, 384}, 0.08f, 1, FIGURE_WAITS),
          Copy(PICTURE_CENTRE, {612, 384}, 0.08f, 1, FIGURE_WAITS),
          Copy(PICTURE_CENTRE, {512, 284}, 0.08f, 1, FIGURE_WAITS)}},
        {5,
         true,
         true,
         SLIDE_TIME,
         {{1, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05}},
         {Animated({2, {140, 0, 140, 60}, {70, 30}, {318, 372}, {374, 372}, 0.05, 1.5, 4.5, true}, 2, 2,
                   HGEANIM_PINGPONG | HGEANIM_LOOP)}},
        {4, true, true, SLIDE_TIME, {{3, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05}}},
        {3.5, true, true, SLIDE_TIME, {{5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05}}},
    }};
    return script;
}
