// The built steps of every cut-scene against its script tables: counts, rectangles, hot spots,
// starts, targets, speeds, delays, lives, flags, and the colours the closing pass leaves.
#include "tests/cut_scenes/cut_scene_sample.h"

#include <cmath>

namespace {

// Opaque black and white, compared bit for bit with the starting colours of sprites and fade
// quads.
const uint32_t BLACK = 0xFF000000, WHITE = 0xFFFFFFFF;
// The blend that layers, figures, planes, the glare and black-fade quads are expected to carry.
const int BLEND_FADE_MODE = BLEND_COLORADD | BLEND_ALPHABLEND;
// Blend value 0, expected on a white-in fade quad and on every emitter picture.
const int BLEND_WHITE_MODE = 0;

// One row of expected_steps: which cut-scene and step, its duration, its four fade flags, and how
// many of each element kind it holds.
struct Step_Expected
{
    // number picks the cut-scene built by Scene(); step indexes that scene's steps array.
    int number, step;
    // Compared with exact float equality, so it must match the script's value bit for bit, for
    // example 42.5f for step 0.1.
    float duration;
    // The white_out of one step must equal the white_in of the next, and no last step has
    // white_out, as NoScriptEndsInWhiteAndTheWhiteStepsAreJoined checks.
    bool fade_in, fade_out, white_out, white_in;
    // Compared with the step's layer_count, figure_count, plane_count and emitter_count.
    int layers, figures, planes, emitters;
};

// Expected state of one built layer. k is its index in the step's layers, and slot is the
// texture_slots entry its picture is cut from.
struct Layer_Expected
{
    int number, step, k, slot;
    Cut_Rect rect;
    // start is checked both as start_x/start_y and as the current x/y, since nothing has updated
    // the scene yet.
    Cut_Point hot_spot, start, target;
    // A speed of 0 goes with rows whose start equals their target.
    float speed;
    bool zoomed;
    // target_scale and shrink_rate are read only on zoomed rows; elsewhere the 1 and 15 go
    // unchecked.
    float target_scale, shrink_rate;
    // True only for layer 0.1.2 in the table.
    bool slides_right;
};

// A figure's scale tween. With rate 0, from and to are not checked.
struct Tween_Expected
{
    float from, to, rate;
};

// The test compares only fps, against GetSpeed, and only for figures with FIGURE_ANIMATED. frames
// and mode are never read.
struct Animation_Expected
{
    int frames;
    float fps;
    int mode;
};

// Expected state of one built figure. flags is an OR of FIGURE_* bits, and the test turns each bit
// into one of the figure's bool fields.
struct Figure_Expected
{
    int number, step, k, slot;
    Cut_Rect rect;
    Cut_Point hot_spot, start, target;
    // delay and life are compared exactly. start is also the figure's current position, since
    // nothing has updated it yet.
    float speed, delay, life;
    // A figure that fades in is expected to start with colour 0, whatever its other flags.
    bool fade_in;
    unsigned flags;
    // sway_limit and sway_rate are read only when the figure sways. scale is always compared, and
    // it is below 1 only on the two FIGURE_BEHIND rows, 0.1.6 and 0.1.7.
    float sway_limit, sway_rate, scale;
    uint32_t colour; // of a half figure that does not fade in
    Tween_Expected tween;
    Animation_Expected animation;
};

// An overlay on a plane. on is false in the empty {} rows, meaning no overlay. at is the screen
// point where the overlay's hot spot from the script must land.
struct Overlay_Expected
{
    bool on;
    // hot_spot is the script's value; the built sprite's hot spot is shifted from it, as the plane
    // test works out.
    Cut_Rect rect;
    Cut_Point hot_spot, at;
};

// Expected state of one built plane. Every plane picture is expected as the 1024x530 cut at the
// slot's origin with hot spot 512,265, so a row varies only in slot, timing, flicker and overlay.
struct Plane_Expected
{
    int number, step, k, slot;
    float delay, life;
    // True only for plane 0.1.3.
    bool flickers;
    Overlay_Expected overlay;
};

// Expected emitter. preset appears only in the failure message, and at is the emitter's position.
struct Emitter_Expected
{
    int number, step, k;
    const char* preset;
    Cut_Point at;
    // fire_delay and stop_delay are compared exactly.
    float fire_delay, stop_delay;
};

// clang-format off
const Step_Expected expected_steps[] = {
    {0, 0, 20, true, true, false, false, 1, 1, 2, 0},
    {0, 1, 42.5f, true, true, false, false, 3, 10, 5, 0},
    {1, 0, 3.5f, true, false, false, false, 1, 4, 1, 0},
    {1, 1, 2, false, true, false, false, 1, 8, 0, 0},
    {1, 2, 2.5f, true, true, false, false, 1, 1, 0, 0},
    {1, 3, 8, true, true, false, false, 1, 2, 0, 0},
    {2, 0, 11.5f, true, true, false, false, 1, 5, 1, 0},
    {2, 1, 5.5f, true, true, false, false, 1, 1, 0, 0},
    {2, 2, 11, true, true, false, false, 1, 0, 2, 5},
    {4, 0, 12.5f, true, true, false, false, 1, 2, 2, 0},
    {4, 1, 2.5f, true, true, true, false, 1, 5, 0, 0},
    {4, 2, 4.5f, true, true, false, true, 1, 7, 0, 0},
    {5, 0, 4.5f, true, true, false, false, 1, 5, 0, 0},
    {6, 0, 3.5f, true, true, false, false, 1, 0, 1, 0},
    {6, 1, 8, true, true, false, false, 1, 4, 0, 0},
    {6, 2, 9, true, true, false, false, 1, 0, 0, 0},
    {7, 0, 3, true, true, false, false, 1, 0, 0, 0},
    {7, 1, 4, true, true, false, false, 1, 8, 0, 0},
    {7, 2, 3.5f, true, true, false, false, 1, 2, 1, 0},
    {7, 3, 1.5f, true, true, false, false, 1, 1, 0, 0},
    {7, 4, 1.5f, true, true, false, false, 1, 2, 0, 0},
    {7, 5, 1.5f, true, true, false, false, 1, 0, 0, 0},
    {7, 6, 1.5f, true, true, true, false, 1, 1, 0, 0},
    {7, 7, 3.5f, true, true, false, true, 1, 3, 0, 0},
    {8, 0, 3.5f, true, true, true, false, 1, 3, 0, 0},
    {8, 1, 5, true, true, false, true, 1, 1, 0, 0},
    {8, 2, 4, true, true, false, false, 1, 0, 0, 0},
    {8, 3, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {9, 0, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {9, 1, 7, true, true, false, false, 1, 3, 0, 5},
    {9, 2, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {9, 3, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {10, 0, 3.8f, true, true, false, false, 1, 2, 0, 0},
    {10, 1, 4, true, true, false, false, 1, 0, 0, 0},
    {11, 0, 3.5f, true, true, false, false, 1, 1, 0, 0},
    {11, 1, 4, true, true, false, false, 1, 0, 0, 0},
    {11, 2, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {11, 3, 3.5f, true, true, false, false, 1, 0, 0, 0},
    {12, 0, 2.5f, true, true, true, false, 1, 3, 0, 0},
    {12, 1, 4, true, true, false, true, 1, 0, 0, 0},
    {14, 0, 5.5f, true, true, false, false, 1, 3, 0, 0},
    {14, 1, 4, true, true, false, false, 1, 1, 0, 0},
    {14, 2, 18.5f, true, true, false, false, 1, 0, 0, 0},
};
const Layer_Expected expected_layers[] = {
    {0, 0, 0, 1, {0, 0, 1280, 530}, {640, 265}, {640, 384}, {384, 384}, 0.01f, false, 1, 15, false},
    {0, 1, 0, 7, {0, 0, 1380, 230}, {690, 115}, {424, 234}, {540, 234}, 0.005f, false, 1, 15, false},
    {0, 1, 1, 3, {0, 0, 1380, 530}, {690, 265}, {424, 384}, {540, 384}, 0.005f, false, 1, 15, false},
    {0, 1, 2, 5, {0, 0, 1380, 530}, {690, 265}, {600, 384}, {424, 384}, 0.01f, false, 1, 15, true},
    {1, 0, 0, 1, {0, 0, 2000, 1035}, {1000, 517}, {512, 384}, {512, 384}, 0, true, 0.55f, 15, false},
    {1, 1, 0, 3, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {1, 2, 0, 5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05f, false, 1, 15, false},
    {1, 3, 0, 7, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.03f, false, 1, 15, false},
    {2, 0, 0, 1, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {2, 1, 0, 3, {0, 0, 1024, 720}, {512, 360}, {512, 289}, {512, 479}, 0.08f, false, 1, 15, false},
    {2, 2, 0, 5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.03f, false, 1, 15, false},
    {4, 0, 0, 1, {0, 0, 1302, 530}, {651, 265}, {373, 384}, {651, 384}, 0.01f, false, 1, 15, false},
    {4, 1, 0, 3, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {4, 2, 0, 5, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {5, 0, 0, 1, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, true, 1.55f, 15, false},
    {6, 0, 0, 1, {0, 0, 1084, 530}, {542, 265}, {403, 384}, {542, 384}, 0.03f, false, 1, 15, false},
    {6, 1, 0, 1, {0, 0, 1084, 530}, {542, 265}, {473, 384}, {542, 384}, 0.03f, false, 1, 15, false},
    {6, 2, 0, 3, {0, 0, 1420, 1060}, {710, 530}, {512, 284}, {512, 434}, 0.08f, true, 0.75f, 5, false},
    {7, 0, 0, 1, {0, 0, 1084, 530}, {542, 265}, {482, 384}, {542, 384}, 0.05f, false, 1, 15, false},
    {7, 1, 0, 3, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {7, 2, 0, 5, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {7, 3, 0, 7, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {7, 4, 0, 8, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {7, 5, 0, 11, {0, 0, 1024, 590}, {512, 295}, {512, 414}, {512, 354}, 0.08f, false, 1, 15, false},
    {7, 6, 0, 9, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {7, 7, 0, 10, {0, 0, 1244, 750}, {622, 375}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {8, 0, 0, 10, {0, 0, 1244, 750}, {622, 375}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {8, 1, 0, 1, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05f, false, 1, 15, false},
    {8, 2, 0, 3, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05f, false, 1, 15, false},
    {8, 3, 0, 5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05f, false, 1, 15, false},
    {9, 0, 0, 1, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05f, false, 1, 15, false},
    {9, 1, 0, 3, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {9, 2, 0, 5, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05f, false, 1, 15, false},
    {9, 3, 0, 7, {0, 0, 1024, 610}, {512, 305}, {512, 344}, {512, 424}, 0.08f, true, 1.25f, 15, false},
    {10, 0, 0, 1, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {10, 1, 0, 3, {0, 0, 1130, 530}, {565, 265}, {459, 384}, {565, 384}, 0.08f, false, 1, 15, false},
    {11, 0, 0, 1, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {11, 1, 0, 5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05f, false, 1, 15, false},
    {11, 2, 0, 7, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05f, false, 1, 15, false},
    {11, 3, 0, 8, {0, 0, 1024, 560}, {512, 285}, {512, 369}, {512, 399}, 0.03f, true, 1.25f, 15, false},
    {12, 0, 0, 1, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, false, 1, 15, false},
    {12, 1, 0, 3, {0, 0, 1024, 570}, {512, 285}, {512, 404}, {512, 364}, 0.03f, false, 1, 15, false},
    {14, 0, 0, 1, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05f, false, 1, 15, false},
    {14, 1, 0, 3, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05f, false, 1, 15, false},
    {14, 2, 0, 5, {0, 0, 1024, 768}, {512, 384}, {512, 503}, {512, 265}, 0.05f, false, 1, 15, false},
};
// One row per figure. The colour column matters only for half figures that do not fade in, such as
// 4.1.2 at 0x2F000000 or 7.7.0 at 0x3F000000. Half rows that fade in, such as 4.2.4, are expected
// at 0 instead. Only 7.1.7, 8.1.0 and 10.0.0 are animated and carry non-zero animation values.
const Figure_Expected expected_figures[] = {
    {0, 0, 0, 2, {1100, 503, 600, 400}, {300, 200}, {305, 456}, {725, 456}, 0.02f, 0, 20, false, FIGURE_SWAYS, 5, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 0, 2, {907, 503, 184, 302}, {92, 151}, {109, 450}, {65, 450}, 0.01f, 0, 6, false, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 1, 2, {503, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.03f, 0, 3, false, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 2, 2, {805, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04f, 3, 10, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 3, 2, {473, 503, 250, 300}, {125, 150}, {887, 501}, {639, 501}, 0.04f, 6.5f, 6, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 4, 2, {1107, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04f, 12, 8, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 5, 2, {725, 503, 180, 300}, {90, 150}, {687, 500}, {439, 500}, 0.01f, 12.5f, 2, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 6, 2, {725, 503, 180, 300}, {90, 150}, {597, 480}, {329, 480}, 0.005f, 14.5f, 2, true, FIGURE_BEHIND, 0, 10, 0.8f, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 7, 2, {725, 503, 180, 300}, {90, 150}, {547, 480}, {279, 480}, 0.005f, 16.5f, 3, true, FIGURE_BEHIND, 0, 10, 0.6f, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 8, 2, {1409, 1, 300, 500}, {150, 250}, {547, 456}, {299, 456}, 0.04f, 20, 3, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {0, 1, 9, 2, {1, 1, 500, 500}, {250, 250}, {647, 456}, {399, 456}, 0.04f, 23, 10, true, FIGURE_SLIDES_RIGHT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 0, 0, 2, {1042, 0, 200, 370}, {100, 185}, {608, 426}, {588, 417}, 0.04f, 0, 1, true, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 0, 1, 2, {1042, 0, 200, 370}, {100, 185}, {533, 468}, {522, 426}, 0.04f, 1, 1, true, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 0, 2, 2, {1042, 0, 200, 370}, {100, 185}, {494, 492}, {494, 462}, 0.04f, 2, 5, true, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 0, 3, 2, {0, 0, 1040, 654}, {520, 327}, {400, 782}, {-400, 592}, 0.8f, 0, 10, false, FIGURE_SWAYS | FIGURE_SCALED, 15, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 0, 2, {910, 844, 130, 100}, {65, 50}, {456, 454}, {698, 724}, 1.6f, 0, 5, false, FIGURE_SWAYS, 35, 80, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 1, 2, {720, 654, 90, 130}, {45, 65}, {413, 334}, {65, 62}, 1.4f, 0, 5, false, FIGURE_SWAYS, 30, 100, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 2, 2, {810, 654, 100, 110}, {50, 55}, {485, 330}, {610, 2}, 1.5f, 0, 5, false, FIGURE_SWAYS, 20, 90, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 3, 2, {910, 654, 100, 100}, {50, 50}, {506, 369}, {734, 372}, 1.8f, 0, 10, false, FIGURE_SWAYS, 35, 80, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 4, 2, {720, 784, 90, 120}, {45, 60}, {431, 385}, {-44, 423}, 1.6f, 0, 5, false, FIGURE_SWAYS, 25, 110, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 5, 2, {810, 764, 100, 110}, {50, 55}, {481, 410}, {56, 705}, 1.7f, 0, 5, false, FIGURE_SWAYS, 17, 120, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 6, 2, {910, 754, 90, 90}, {45, 45}, {520, 443}, {374, 724}, 1.5f, 0, 5, false, FIGURE_SWAYS, 25, 90, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 1, 7, 2, {0, 654, 720, 280}, {360, 140}, {360, 259}, {-182, -40}, 1, 0, 2, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 2, 0, 2, {1056, 682, 60, 60}, {30, 30}, {409, 347}, {465, 347}, 0.05f, 0, 5, true, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 0.1f, 0.2f}, {0, 0, 0}},
    {1, 3, 0, 2, {501, 944, 498, 510}, {249, 255}, {514, 388}, {570, 388}, 0.03f, 0, 5, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {1, 3, 1, 2, {1, 944, 498, 510}, {249, 255}, {514, 388}, {570, 388}, 0.03f, 0, 1, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 0, 0, 2, {262, 0, 234, 400}, {117, 200}, {517, 449}, {517, 449}, 0, 0, 6, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 0, 1, 2, {0, 70, 262, 330}, {131, 165}, {463, 484}, {463, 484}, 0, 6, 2.5f, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 0, 2, 2, {0, 400, 970, 190}, {485, 95}, {1700, 554}, {700, 554}, 1.6f, 6, 3.3f, false, FIGURE_SWAYS | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 0, 3, 2, {0, 400, 970, 190}, {485, 95}, {700, 554}, {-1700, 554}, 1.6f, 9, 10, true, FIGURE_SWAYS | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 0, 4, 2, {172, 0, 90, 70}, {45, 35}, {814, 536}, {-1700, 536}, 1.6f, 9, 4, true, FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {2, 1, 0, 2, {0, 400, 970, 190}, {485, 95}, {700, 574}, {-1700, 604}, 1.6f, 0, 10, true, FIGURE_SWAYS | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 0, 0, 2, {920, 0, 320, 530}, {160, 265}, {337, 384}, {882, 384}, 0.02f, 0, 6.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 0, 1, 2, {420, 250, 500, 420}, {250, 210}, {781, 439}, {700, 439}, 0.02f, 0, 6.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 1, 0, 2, {400, 670, 340, 530}, {170, 265}, {624, 384}, {624, 384}, 0, 0, 10, false, FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 1, 1, 2, {739, 671, 380, 498}, {190, 249}, {390, 400}, {390, 400}, 0, 0, 1.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 1, 2, 2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {370, 400}, 0.02f, 1, 10.5f, false, FIGURE_NO_FADE_OUT | FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 1, 3, 2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {410, 400}, 0.02f, 1, 10.5f, false, FIGURE_NO_FADE_OUT | FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 1, 4, 2, {739, 671, 380, 498}, {190, 250}, {390, 400}, {390, 420}, 0.02f, 1, 10.5f, false, FIGURE_NO_FADE_OUT | FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 0, 2, {21, 623, 380, 498}, {190, 250}, {390, 400}, {390, 400}, 0, 1, 6.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 1, 2, {739, 671, 380, 498}, {190, 250}, {370, 400}, {390, 400}, 0.02f, 0, 1, false, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 2, 2, {739, 671, 380, 498}, {190, 250}, {410, 400}, {390, 400}, 0.02f, 0, 1, false, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 3, 2, {739, 671, 380, 498}, {190, 250}, {390, 420}, {390, 400}, 0.02f, 0, 1, false, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0x2F000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 4, 2, {21, 623, 380, 498}, {190, 250}, {370, 400}, {390, 400}, 0.02f, 0, 3.5f, true, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 5, 2, {21, 623, 380, 498}, {190, 250}, {410, 400}, {390, 400}, 0.02f, 0, 3.5f, true, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {4, 2, 6, 2, {20, 623, 380, 498}, {190, 250}, {390, 420}, {390, 400}, 0.02f, 0, 3.5f, true, FIGURE_HALF | FIGURE_ABOVE_FADE | FIGURE_WAITS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {5, 0, 0, 12, {1350, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 8.5f, false, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {5, 0, 1, 12, {900, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.9f, false, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {5, 0, 2, 12, {450, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.8f, false, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {5, 0, 3, 12, {0, 0, 450, 530}, {225, 265}, {512, 384}, {512, 384}, 0, 0, 1.7f, false, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {5, 0, 4, 2, {2, 2, 268, 438}, {134, 219}, {702, 429}, {882, 429}, 0.08f, 0, 10, false, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {6, 1, 0, 2, {240, 400, 120, 120}, {60, 60}, {329, 238}, {398, 238}, 0.03f, 5, 6.5f, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {6, 1, 1, 2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03f, 0.5f, 1, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {6, 1, 2, 2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03f, 2, 1, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {6, 1, 3, 2, {120, 400, 118, 120}, {59, 60}, {329, 238}, {398, 238}, 0.03f, 3.5f, 1, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 0, 2, {800, 360, 120, 120}, {60, 60}, {103, 353}, {0, 350}, 0.07f, 0, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 1, 2, {0, 640, 720, 150}, {360, 75}, {664, 574}, {700, 774}, 0.3f, 0, 3, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 2, 2, {1130, 520, 240, 290}, {120, 145}, {269, 263}, {269, 353}, 0, 0, 12, true, FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 1.4f, 0.06f}, {0, 0, 0}},
    {7, 1, 3, 2, {800, 0, 130, 70}, {65, 35}, {532, 186}, {700, 140}, 0.07f, 0, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 4, 2, {800, 70, 130, 50}, {65, 25}, {770, 468}, {860, 474}, 0.07f, 0, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 5, 2, {800, 120, 150, 120}, {75, 60}, {270, 532}, {156, 600}, 0.07f, 0, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 6, 2, {800, 240, 170, 120}, {85, 60}, {850, 253}, {990, 218}, 0.07f, 0, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 1, 7, 2, {2, 2, 400, 640}, {199, 319}, {709, 376}, {429, 304}, 0.2f, 0, 10, true, FIGURE_ANIMATED | FIGURE_SCALED, 0, 10, 1, 0xFF000000, {1, 0.3f, 0.15f}, {2, 5, 4}},
    {7, 2, 0, 2, {720, 661, 274, 130}, {137, 65}, {577, 324}, {0, 350}, 0, 0.5f, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 2, 1, 13, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {0, 350}, 0, 1.5f, 9, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 3, 0, 2, {1025, 811, 200, 200}, {100, 100}, {677, 124}, {250, 450}, 0.6f, 0, 8, false, FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 4, 0, 2, {0, 791, 1024, 380}, {512, 190}, {512, 650}, {512, 459}, 0.08f, 0, 9, false, FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 4, 1, 2, {970, 0, 400, 520}, {200, 260}, {770, 130}, {500, 440}, 0.48f, 0, 8, false, FIGURE_SCALED | FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {0.6f, 1, 0.05f}, {0, 0, 0}},
    {7, 6, 0, 2, {0, 1170, 800, 490}, {400, 245}, {624, 130}, {624, 440}, 2.8f, 0, 8, false, FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {7, 7, 0, 10, {0, 0, 1244, 750}, {622, 375}, {412, 384}, {512, 384}, 0.18f, 0, 8, false, FIGURE_HALF | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {7, 7, 1, 10, {0, 0, 1244, 750}, {622, 375}, {612, 384}, {512, 384}, 0.18f, 0, 8, false, FIGURE_HALF | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {7, 7, 2, 10, {0, 0, 1244, 750}, {622, 375}, {512, 284}, {512, 384}, 0.18f, 0, 8, false, FIGURE_HALF | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {8, 0, 0, 10, {0, 0, 1244, 750}, {622, 375}, {512, 384}, {412, 384}, 0.08f, 1, 8, false, FIGURE_HALF | FIGURE_WAITS | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {8, 0, 1, 10, {0, 0, 1244, 750}, {622, 375}, {512, 384}, {612, 384}, 0.08f, 1, 8, false, FIGURE_HALF | FIGURE_WAITS | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {8, 0, 2, 10, {0, 0, 1244, 750}, {622, 375}, {512, 384}, {512, 284}, 0.08f, 1, 8, false, FIGURE_HALF | FIGURE_WAITS | FIGURE_NO_FADE_OUT, 0, 10, 1, 0x3F000000, {1, 1, 0}, {0, 0, 0}},
    {8, 1, 0, 2, {140, 0, 140, 60}, {70, 30}, {318, 372}, {374, 372}, 0.05f, 1.5f, 4.5f, true, FIGURE_ANIMATED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {2, 2, 6}},
    {9, 1, 0, 2, {580, 0, 530, 530}, {265, 265}, {667, 384}, {667, 384}, 0, 0, 3.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {9, 1, 1, 2, {470, 420, 110, 110}, {55, 55}, {559, 429}, {609, 429}, 0.08f, 0, 3.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {9, 1, 2, 2, {0, 0, 470, 530}, {235, 265}, {372, 384}, {422, 384}, 0.08f, 0, 2.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {10, 0, 0, 2, {0, 0, 444, 530}, {222, 265}, {502, 384}, {502, 384}, 0, 0.7f, 5, false, FIGURE_NO_FADE_OUT | FIGURE_ANIMATED, 0, 10, 1, 0xFF000000, {1, 1, 0}, {5, 7, 0}},
    {10, 0, 1, 2, {0, 0, 444, 530}, {222, 265}, {502, 384}, {502, 384}, 0, 0, 0.7f, false, FIGURE_NO_FADE_OUT, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {11, 0, 0, 3, {0, 0, 1024, 530}, {512, 265}, {512, 384}, {512, 384}, 0, 0, 4.5f, true, FIGURE_BLINKS, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {12, 0, 0, 2, {0, 490, 130, 210}, {65, 105}, {612, 476}, {612, 476}, 0, 0, 1, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {12, 0, 1, 2, {130, 490, 130, 210}, {65, 105}, {612, 476}, {612, 476}, 0, 1, 3.5f, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {12, 0, 2, 2, {0, 0, 720, 490}, {360, 245}, {485, 364}, {485, 364}, 0, 1.5f, 3, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {14, 0, 0, 2, {190, 0, 400, 530}, {200, 265}, {544, 465}, {600, 465}, 0.05f, 2, 5, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {14, 0, 1, 2, {590, 0, 410, 530}, {205, 265}, {485, 384}, {541, 384}, 0.05f, 1, 1.5f, true, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {14, 0, 2, 2, {0, 0, 190, 530}, {95, 265}, {420, 384}, {476, 384}, 0.05f, 0, 6, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
    {14, 1, 0, 2, {0, 530, 750, 230}, {375, 115}, {445, 534}, {-500, 800}, 0.8f, 0, 3.5f, false, 0, 0, 10, 1, 0xFF000000, {1, 1, 0}, {0, 0, 0}},
};
// One row per plane. Only planes 0.0.0, 0.0.1 and 0.1.0 carry an overlay. Swing, animation and
// glare of the cut-scene 4 and 6 planes are checked in SwingingAnimatedAndGlaringPlanes.
const Plane_Expected expected_planes[] = {
    {0, 0, 0, 13, 2, 18, false, {true, {102, 2, 116, 36}, {58, 18}, {517, 287}}},
    {0, 0, 1, 14, 6, 4, false, {true, {2, 2, 96, 36}, {48, 18}, {569, 289}}},
    {0, 1, 0, 15, 7, 3.5f, false, {true, {222, 2, 96, 36}, {48, 18}, {601, 275}}},
    {0, 1, 1, 16, 10.5f, 3, false, {}},
    {0, 1, 2, 17, 21, 2.7f, false, {}},
    {0, 1, 3, 18, 21, 2.7f, true, {}},
    {0, 1, 4, 19, 27, 15.5f, false, {}},
    {1, 0, 0, 13, 3, 3, false, {}},
    {2, 0, 0, 13, 5, 2.5f, false, {}},
    {2, 2, 0, 14, 5, 3, false, {}},
    {2, 2, 1, 15, 8, 4, false, {}},
    {4, 0, 0, 13, 4, 4.5f, false, {}},
    {4, 0, 1, 14, 8.5f, 4.5f, false, {}},
    {6, 0, 0, 13, 0, 4, false, {}},
    {7, 2, 0, 13, 4, 6, false, {}},
};
// Only steps 2.2 and 9.1 have emitters, five each. In 2.2 each fire_delay is 0.3 more than the one
// before, from 5 to 6.2, and every stop_delay is 0.3. In 9.1 all fire at 3 with stop_delay 3.
const Emitter_Expected expected_emitters[] = {
    {2, 2, 0, "textures/cut09_par_01.psi", {640, 330}, 5, 0.3f},
    {2, 2, 1, "textures/cut09_par_01.psi", {590, 375}, 5.3f, 0.3f},
    {2, 2, 2, "textures/cut09_par_01.psi", {522, 400}, 5.6f, 0.3f},
    {2, 2, 3, "textures/cut09_par_01.psi", {436, 433}, 5.9f, 0.3f},
    {2, 2, 4, "textures/cut09_par_01.psi", {385, 449}, 6.2f, 0.3f},
    {9, 1, 0, "textures/cut09_par_02.psi", {665, 500}, 3, 3},
    {9, 1, 1, "textures/cut09_par_02.psi", {567, 340}, 3, 3},
    {9, 1, 2, "textures/cut09_par_02.psi", {747, 324}, 3, 3},
    {9, 1, 3, "textures/cut09_par_02.psi", {529, 574}, 3, 3},
    {9, 1, 4, "textures/cut09_par_02.psi", {829, 574}, 3, 3},
};
// clang-format on

void Expect_Picture(const hgeSprite& sprite, HTEXTURE texture, const Cut_Rect& rect, const Cut_Point& hot_spot,
                    const std::string& name)
{
    // Reads back the sprite's texture rectangle and hot spot and checks them, and its texture
    // handle, for exact equality.
    float x, y, w, h, hx, hy;
    sprite.GetTextureRect(&x, &y, &w, &h);
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(sprite.GetTexture(), texture) << name;
    // The rectangle is checked as one condition so that a failure prints all four values read
    // back.
    EXPECT_TRUE(x == rect.x && y == rect.y && w == rect.w && h == rect.h)
        << name << " rect " << x << ", " << y << ", " << w << ", " << h;
    EXPECT_TRUE(hx == hot_spot.x && hy == hot_spot.y) << name << " hot spot " << hx << ", " << hy;
}

std::string Name(const char* kind, int number, int step, int k)
{
    // Name("figure", 4, 1, 2) gives "figure 4.1.2", matching the number.step.k keys of the tables.
    return std::string(kind) + " " + std::to_string(number) + "." + std::to_string(step) + "." + std::to_string(k);
}

// Runs on the sample data set the base class sets as asset root, and shares one built cut-scene
// per number among the checks of a test.
class Cut_Scene_Scripts_Test : public Cut_Scene_Sample_Test
{
protected:
    Cls_Cut_Scene& Scene(int number)
    {
        // Built on first use only. The number alone is enough because the sample data set supplies
        // the script; in the object tests, with no script, a number builds no steps.
        if (!scenes[number]) scenes[number] = std::make_unique<Cls_Cut_Scene>(number);
        return *scenes[number];
    }
    void TearDown() override
    {
        // The scenes hold engine textures and sprites, so they are freed before the base TearDown
        // releases the engine. The next test's SetUp asserts that no engine objects are left
        // alive.
        for (auto& scene : scenes) scene.reset();
        Cut_Scene_Sample_Test::TearDown();
    }

    // Indexed by cut-scene number: 15 entries cover 0 to 14. In this file, 3 and 13 are never
    // built.
    std::unique_ptr<Cls_Cut_Scene> scenes[15];
};

// Checks how many steps each cut-scene builds, then every step row: timing, fade flags, element
// counts, and the fade quad left by the closing pass.
TEST_F(Cut_Scene_Scripts_Test, EveryNumberBuildsItsStepsWithTheirTimesAndFades)
{
    // Pairs of {cut-scene number, expected step count}.
    const int step_counts[][2] = {{0, 2}, {1, 4}, {2, 3},  {4, 3},  {5, 1},  {6, 3}, {7, 8},
                                  {8, 4}, {9, 4}, {10, 2}, {11, 4}, {12, 2}, {14, 3}};
    for (const auto& count : step_counts) EXPECT_EQ(Scene(count[0]).step_count, count[1]) << "cut-scene " << count[0];
    for (const Step_Expected& e : expected_steps) {
        const Cls_Cut_Scene& scene = Scene(e.number);
        const Cls_Cut_Scene_Step& step = scene.steps[e.step];
        const std::string name = "step " + std::to_string(e.number) + "." + std::to_string(e.step);
        // Exact comparison, so a script time such as 3.8f must equal the table's literal exactly.
        EXPECT_EQ(step.duration, e.duration) << name;
        EXPECT_EQ(step.fade_in, e.fade_in) << name;
        EXPECT_EQ(step.fade_out, e.fade_out) << name;
        EXPECT_EQ(step.white_out, e.white_out) << name;
        EXPECT_EQ(step.white_in, e.white_in) << name;
        EXPECT_EQ(step.layer_count, e.layers) << name;
        EXPECT_EQ(step.figure_count, e.figures) << name;
        EXPECT_EQ(step.plane_count, e.planes) << name;
        EXPECT_EQ(step.emitter_count, e.emitters) << name;
        // speed_factor starts at 1 in every step.
        EXPECT_EQ(step.speed_factor, 1) << name;
        // slide_time is 14 for step 0.1 only and 38.5 for every other step.
        EXPECT_EQ(step.slide_time, e.number == 0 && e.step == 1 ? 14 : 38.5f) << name;
        // A white-in step's fade quad starts white, a black fade-in starts black, and a step with
        // neither has colour 0. For example, step 4.2 (white_in) gives WHITE with blend 0, and
        // step 1.1 (no fade-in) gives 0 with the fade blend.
        const uint32_t fade = e.white_in ? WHITE : e.fade_in ? BLACK : 0;
        EXPECT_EQ(step.fade_quad.v[0].col, fade) << name;
        EXPECT_EQ(step.fade_quad.blend, e.white_in ? BLEND_WHITE_MODE : BLEND_FADE_MODE) << name;
    }
}

// Every layer row: picture cut, positions, speed, zoom settings and starting colour.
TEST_F(Cut_Scene_Scripts_Test, LayersAreCutPlacedAndZoomedAsTheTablesSay)
{
    for (const Layer_Expected& e : expected_layers) {
        Cls_Cut_Scene& scene = Scene(e.number);
        const Cut_Layer& layer = scene.steps[e.step].layers[e.k];
        const std::string name = Name("layer", e.number, e.step, e.k);
        // Stops this test at the first layer without a sprite, since the checks below dereference
        // it.
        ASSERT_TRUE(layer.layer_sprite) << name;
        Expect_Picture(*layer.layer_sprite, scene.texture_slots[e.slot], e.rect, e.hot_spot, name);
        EXPECT_TRUE(layer.start_x == e.start.x && layer.start_y == e.start.y) << name;
        EXPECT_TRUE(layer.target_x == e.target.x && layer.target_y == e.target.y) << name;
        // Nothing has updated the scene, so the current position still equals the start.
        EXPECT_TRUE(layer.x == e.start.x && layer.y == e.start.y) << name;
        EXPECT_EQ(layer.speed, e.speed) << name;
        EXPECT_EQ(layer.zoomed, e.zoomed) << name;
        // scale begins at 1 even on zoomed layers, whose target_scale differs, for example 0.55
        // for 1.0.0.
        EXPECT_EQ(layer.scale, 1) << name;
        if (e.zoomed) {
            EXPECT_EQ(layer.target_scale, e.target_scale) << name;
            EXPECT_EQ(layer.shrink_rate, e.shrink_rate) << name;
        }
        EXPECT_EQ(layer.slides_right, e.slides_right) << name;
        // Every layer starts opaque black with the fade blend.
        EXPECT_EQ(layer.layer_sprite->GetColor(), BLACK) << name;
        EXPECT_EQ(layer.layer_sprite->GetBlendMode(), BLEND_FADE_MODE) << name;
    }
}

// Every figure row: picture or animation, path, timing, the bool fields derived from its flags,
// sway, scale, tween and starting colour.
TEST_F(Cut_Scene_Scripts_Test, FiguresAreCutTimedAndFlaggedAsTheTablesSay)
{
    for (const Figure_Expected& e : expected_figures) {
        Cls_Cut_Scene& scene = Scene(e.number);
        const Cut_Figure& figure = scene.steps[e.step].figures[e.k];
        const std::string name = Name("figure", e.number, e.step, e.k);
        const bool animated = e.flags & FIGURE_ANIMATED;
        // Must match before the picture is chosen, or the wrong pointer would be read.
        ASSERT_EQ(figure.animated, animated) << name;
        const hgeSprite* picture =
            animated ? static_cast<const hgeSprite*>(figure.figure_animation.get()) : figure.figure_sprite.get();
        ASSERT_TRUE(picture) << name;
        Expect_Picture(*picture, scene.texture_slots[e.slot], e.rect, e.hot_spot, name);
        if (animated) {
            // GetSpeed returns frames per second, for example 5 for 10.0.0 and 2 for 8.1.0.
            EXPECT_FLOAT_EQ(figure.figure_animation->GetSpeed(), e.animation.fps) << name;
            EXPECT_TRUE(figure.figure_animation->IsPlaying()) << name;
        }
        EXPECT_TRUE(figure.start_x == e.start.x && figure.start_y == e.start.y) << name;
        EXPECT_TRUE(figure.target_x == e.target.x && figure.target_y == e.target.y) << name;
        EXPECT_TRUE(figure.x == e.start.x && figure.y == e.start.y) << name;
        EXPECT_EQ(figure.speed, e.speed) << name;
        EXPECT_EQ(figure.delay, e.delay) << name;
        EXPECT_EQ(figure.life, e.life) << name;
        EXPECT_EQ(figure.fade_in, e.fade_in) << name;
        // fade_out and in_front are the negation of FIGURE_NO_FADE_OUT and FIGURE_BEHIND; the
        // other bools follow their flag directly.
        EXPECT_EQ(figure.fade_out, !(e.flags & FIGURE_NO_FADE_OUT)) << name;
        EXPECT_EQ(figure.in_front, !(e.flags & FIGURE_BEHIND)) << name;
        EXPECT_EQ(figure.above_fade, bool(e.flags & FIGURE_ABOVE_FADE)) << name;
        EXPECT_EQ(figure.half, bool(e.flags & FIGURE_HALF)) << name;
        EXPECT_EQ(figure.waits, bool(e.flags & FIGURE_WAITS)) << name;
        EXPECT_EQ(figure.blinks, bool(e.flags & FIGURE_BLINKS)) << name;
        // blink_up true and a zero sway_offset are the starting state the test expects of every
        // figure.
        EXPECT_TRUE(figure.blink_up) << name;
        EXPECT_EQ(figure.scaled, bool(e.flags & FIGURE_SCALED)) << name;
        EXPECT_EQ(figure.slides_right, bool(e.flags & FIGURE_SLIDES_RIGHT)) << name;
        EXPECT_EQ(figure.sways, bool(e.flags & FIGURE_SWAYS)) << name;
        // Only swaying figures have their limit and rate compared, for example 35 and 80 for
        // 1.1.0.
        if (figure.sways) {
            EXPECT_EQ(figure.sway_limit, e.sway_limit) << name;
            EXPECT_EQ(figure.sway_rate, e.sway_rate) << name;
        }
        EXPECT_EQ(figure.sway_offset, 0) << name;
        EXPECT_EQ(figure.scale, e.scale) << name;
        EXPECT_EQ(figure.tween_rate, e.tween.rate) << name;
        // With no tween, only the rate of 0 is compared.
        if (e.tween.rate != 0) {
            EXPECT_EQ(figure.tween_scale, e.tween.from) << name;
            EXPECT_EQ(figure.tween_target, e.tween.to) << name;
        }
        // The starting colour is 0 for a figure that fades in; otherwise the row's colour for a
        // half figure, for example 0x3F000000 for 7.7.0; otherwise opaque black.
        const uint32_t colour = e.fade_in ? 0 : (e.flags & FIGURE_HALF) ? e.colour : BLACK;
        EXPECT_EQ(picture->GetColor(), colour) << name;
        EXPECT_EQ(picture->GetBlendMode(), BLEND_FADE_MODE) << name;
    }
}

// Every plane row: picture, timing, flicker, overlay, and which cut-scenes have swings, animations
// and glares.
TEST_F(Cut_Scene_Scripts_Test, PlanesShowTheirPicturesWithTheirOverlays)
{
    for (const Plane_Expected& e : expected_planes) {
        Cls_Cut_Scene& scene = Scene(e.number);
        const Cut_Plane& plane = scene.steps[e.step].planes[e.k];
        const std::string name = Name("plane", e.number, e.step, e.k);
        ASSERT_TRUE(plane.plane_sprite) << name;
        // Every plane picture is the 1024x530 cut at its slot's origin with hot spot 512,265.
        Expect_Picture(*plane.plane_sprite, scene.texture_slots[e.slot], {0, 0, 1024, 530}, {512, 265}, name);
        EXPECT_EQ(plane.plane_sprite->GetColor(), BLACK) << name;
        EXPECT_EQ(plane.delay, e.delay) << name;
        EXPECT_EQ(plane.life, e.life) << name;
        EXPECT_EQ(plane.flickers, e.flickers) << name;
        // Clocks start at 0, no plane starts fading out, and every zoom starts at 1.
        EXPECT_EQ(plane.flicker_clock, 0) << name;
        EXPECT_FALSE(plane.fade_out) << name;
        EXPECT_EQ(plane.zoom, 1) << name;
        EXPECT_EQ(plane.has_overlay, e.overlay.on) << name;
        if (e.overlay.on) {
            // The closing pass moves the hot spot so that the old one lies on the point when the
            // overlay is drawn at the screen centre.
            const Cut_Point moved = {e.overlay.hot_spot.x + 512 - e.overlay.at.x,
                                     e.overlay.hot_spot.y + 384 - e.overlay.at.y};
            // For plane 0.0.0, hot spot 58,18 and point 517,287 give 58+512-517 = 53 and
            // 18+384-287 = 115, the values the next test checks directly.
            Expect_Picture(*plane.overlay_sprite, scene.texture_slots[CUT_SLOT_EYES], e.overlay.rect, moved, name);
            EXPECT_EQ(plane.overlay_sprite->GetColor(), BLACK) << name;
            EXPECT_EQ(plane.overlay_clock, 0) << name;
        }
        // Only cut-scenes 4 and 6 have swinging planes, and only 6 has an animated, glaring one.
        EXPECT_EQ(plane.swings, e.number == 4 || e.number == 6) << name;
        EXPECT_EQ(plane.animated, e.number == 6) << name;
        EXPECT_EQ(plane.glares, e.number == 6) << name;
    }
}

TEST_F(Cut_Scene_Scripts_Test, TheOverlaysOfCutSceneZeroEndTheClosingPassOnTheirHotSpots)
{
    const Cls_Cut_Scene& scene = Scene(0);
    const struct
    {
        const Cut_Plane& plane;
        float x, y;
    } cases[] = {
        {scene.steps[0].planes[0], 53, 115}, {scene.steps[0].planes[1], -9, 113}, {scene.steps[1].planes[0], -41, 127}};
    for (const auto& c : cases) {
        float x, y;
        c.plane.overlay_sprite->GetHotSpot(&x, &y);
        // Exact equality works because the shifted hot spots are whole numbers.
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(Cut_Scene_Scripts_Test, SwingingAnimatedAndGlaringPlanes)
{
    struct Swing
    {
        int number, k;
        Cut_Rect rect;
        Cut_Point hot_spot, at;
        float rate, angle, limit;
        bool forward;
    };
    // Each swing picture is cut from slot 2. Plane 4.1 starts at angle -0.1 with swing_forward
    // true; the other two start at 0 with it false.
    const Swing swings[] = {{4, 0, {0, 0, 418, 620}, {209, 0}, {512, 100}, 0.014f, 0, 0.02f, false},
                            {4, 1, {420, 0, 500, 250}, {0, 160}, {-40, 380}, 0.05f, -0.1f, 0.5f, true},
                            {6, 0, {360, 400, 110, 50}, {55, 50}, {496, 445}, 0.5f, 0, 0.04f, false}};
    for (const Swing& e : swings) {
        Cls_Cut_Scene& scene = Scene(e.number);
        const Cut_Plane& plane = scene.steps[0].planes[e.k];
        const std::string name = Name("swing", e.number, 0, e.k);
        // The swings here all belong to step 0, so the step index in the name is fixed at 0.
        Expect_Picture(*plane.swing_sprite, scene.texture_slots[2], e.rect, e.hot_spot, name);
        EXPECT_EQ(plane.swing_sprite->GetColor(), BLACK) << name;
        // swing_x and swing_y are the point the swing picture is placed at, compared exactly.
        EXPECT_TRUE(plane.swing_x == e.at.x && plane.swing_y == e.at.y) << name;
        EXPECT_EQ(plane.swing_rate, e.rate) << name;
        EXPECT_EQ(plane.swing_angle, e.angle) << name;
        EXPECT_EQ(plane.swing_limit, e.limit) << name;
        EXPECT_EQ(plane.swing_forward, e.forward) << name;
    }

    Cls_Cut_Scene& six = Scene(6);
    const Cut_Plane& lamp = six.steps[0].planes[0];
    // The lamp plane of cut-scene 6 plays a 200x400 animation from slot 2 at 10 frames a second,
    // placed at 496,260 and already playing.
    Expect_Picture(*lamp.plane_animation, six.texture_slots[2], {0, 0, 200, 400}, {100, 200}, "animation 6.0.0");
    EXPECT_FLOAT_EQ(lamp.plane_animation->GetSpeed(), 10);
    EXPECT_TRUE(lamp.plane_animation->IsPlaying());
    EXPECT_EQ(lamp.plane_animation->GetColor(), WHITE);
    EXPECT_TRUE(lamp.animation_x == 496 && lamp.animation_y == 260);
    // Its glare is the 1024x530 cut that starts at row 520 of slot 2, drawn white with the fade
    // blend.
    Expect_Picture(*lamp.glare_sprite, six.texture_slots[2], {0, 520, 1024, 530}, {512, 265}, "glare 6.0.0");
    EXPECT_EQ(lamp.glare_sprite->GetColor(), WHITE);
    EXPECT_EQ(lamp.glare_sprite->GetBlendMode(), BLEND_FADE_MODE);
}

TEST_F(Cut_Scene_Scripts_Test, TheBoyAndTheCloudsStandWithTheFifthPlaneOfTheSecondStep)
{
    Cls_Cut_Scene& scene = Scene(0);
    const Cls_Cut_Scene_Step& step = scene.steps[1];
    // The boy and its backdrop are side-by-side 300x420 cuts of slot 24, both with hot spot
    // 150,210.
    Expect_Picture(*step.boy_sprite, scene.texture_slots[24], {0, 0, 300, 420}, {150, 210}, "boy");
    Expect_Picture(*step.boy_backdrop, scene.texture_slots[24], {300, 0, 300, 420}, {150, 210}, "boy backdrop");
    EXPECT_EQ(step.boy_sprite->GetColor(), BLACK);
    const struct
    {
        Cut_Rect rect;
        Cut_Point hot_spot, start, target;
    } clouds[] = {{{0, 216, 292, 122}, {146, 61}, {288, 270}, {1000, 280}},
                  {{292, 216, 220, 122}, {110, 61}, {288, 420}, {1000, 430}},
                  {{0, 338, 284, 100}, {142, 50}, {638, 270}, {0, 280}},
                  {{284, 338, 228, 100}, {114, 50}, {638, 420}, {0, 430}}};
    for (int c = 0; c < CUT_CLOUD_COUNT; ++c) {
        const Cut_Cloud& cloud = step.clouds[c];
        Expect_Picture(*cloud.cloud_sprite, scene.texture_slots[23], clouds[c].rect, clouds[c].hot_spot,
                       "cloud " + std::to_string(c));
        EXPECT_TRUE(cloud.cloud_x == clouds[c].start.x && cloud.cloud_y == clouds[c].start.y);
        EXPECT_TRUE(cloud.cloud_target_x == clouds[c].target.x && cloud.cloud_target_y == clouds[c].target.y);
        // cloud_ratio_x starts at 1 for every cloud.
        EXPECT_EQ(cloud.cloud_ratio_x, 1);
    }
    // Across every cut-scene, only step 0.1 builds a boy sprite.
    for (int number : CUT_SCENE_NUMBERS)
        for (int s = 0; s < Scene(number).step_count; ++s)
            EXPECT_EQ(Scene(number).steps[s].boy_sprite != nullptr, number == 0 && s == 1) << number << "." << s;
}

// Every emitter row, then that exactly steps 2.2 and 9.1 have emitters, five each.
TEST_F(Cut_Scene_Scripts_Test, EmittersFireTheirPresetsAtTheirPoints)
{
    for (const Emitter_Expected& e : expected_emitters) {
        Cls_Cut_Scene& scene = Scene(e.number);
        const Cut_Emitter& emitter = scene.steps[e.step].emitters[e.k];
        const std::string name = Name("emitter", e.number, e.step, e.k);
        // Stops at the first emitter without a particle system, since the next lines dereference
        // it.
        ASSERT_TRUE(emitter.particle_system) << name;
        // Each emitter draws the 32x32 cut at 64,64 of the particles picture, hot spot at its
        // centre, with blend 0 and a black starting colour.
        Expect_Picture(*emitter.emitter_sprite, scene.texture_slots[CUT_SLOT_PARTICLES], {64, 64, 32, 32}, {16, 16},
                       name);
        EXPECT_EQ(emitter.emitter_sprite->GetBlendMode(), BLEND_WHITE_MODE) << name;
        EXPECT_EQ(emitter.emitter_sprite->GetColor(), BLACK) << name;
        // A positive emission rate shows the preset file's settings were loaded into the system.
        EXPECT_GT(emitter.particle_system->info.emission, 0) << name << ": " << e.preset << " was read";
        EXPECT_TRUE(emitter.emitter_x == e.at.x && emitter.emitter_y == e.at.y) << name;
        EXPECT_EQ(emitter.fire_delay, e.fire_delay) << name;
        EXPECT_EQ(emitter.stop_delay, e.stop_delay) << name;
    }
    // Only two steps have emitters, each its own system and picture.
    for (int number : CUT_SCENE_NUMBERS)
        for (int s = 0; s < Scene(number).step_count; ++s) {
            const Cls_Cut_Scene_Step& step = Scene(number).steps[s];
            const bool sparks = (number == 2 && s == 2) || (number == 9 && s == 1);
            EXPECT_EQ(step.emitter_count, sparks ? 5 : 0) << number << "." << s;
            // Slots past the fifth, and every slot of the other steps, hold no particle system.
            for (int k = 0; k < CUT_EMITTER_COUNT; ++k)
                EXPECT_EQ(step.emitters[k].particle_system != nullptr, sparks && k < 5) << number << "." << s;
        }
    // Two emitters of one step have distinct particle systems even though they share a preset.
    EXPECT_NE(Scene(9).steps[1].emitters[0].particle_system, Scene(9).steps[1].emitters[1].particle_system);
}

// For every cut-scene, the last step must not white out, and each white_out must be met by a
// white_in on the next step.
TEST_F(Cut_Scene_Scripts_Test, NoScriptEndsInWhiteAndTheWhiteStepsAreJoined)
{
    for (int number : CUT_SCENE_NUMBERS) {
        const Cls_Cut_Scene& scene = Scene(number);
        EXPECT_FALSE(scene.steps[scene.step_count - 1].white_out) << "cut-scene " << number << " would never end";
        for (int s = 0; s + 1 < scene.step_count; ++s)
            EXPECT_EQ(scene.steps[s].white_out, scene.steps[s + 1].white_in) << number << "." << s;
    }
}

// Every slot with a picture file must be loaded, and every sprite of every element must be cut
// from inside its texture.
TEST_F(Cut_Scene_Scripts_Test, EveryPictureHoldsTheRectanglesCutFromIt)
{
    for (int number : CUT_SCENE_NUMBERS) {
        Cls_Cut_Scene& scene = Scene(number);
        for (int slot = 0; slot < CUT_TEXTURE_SLOT_COUNT; ++slot) {
            // A null file means this number uses no picture in that slot, so the slot is not
            // checked.
            const char* file = Cut_Scene_Picture_File(number, slot);
            if (file) {
                EXPECT_NE(scene.texture_slots[slot], 0u) << file;
            }
        }
        // Null sprites are skipped, so every optional sprite of an element can be passed. Each one
        // present must end within its texture's original width and height, which Texture_GetWidth
        // and Texture_GetHeight give when passed true.
        auto inside = [&](const hgeSprite* sprite, const std::string& name) {
            if (!sprite) return;
            float x, y, w, h;
            sprite->GetTextureRect(&x, &y, &w, &h);
            const HTEXTURE texture = sprite->GetTexture();
            EXPECT_LE(x + w, float(hge->Texture_GetWidth(texture, true))) << name;
            EXPECT_LE(y + h, float(hge->Texture_GetHeight(texture, true))) << name;
        };
        for (int s = 0; s < scene.step_count; ++s) {
            const Cls_Cut_Scene_Step& step = scene.steps[s];
            for (int k = 0; k < step.layer_count; ++k)
                inside(step.layers[k].layer_sprite.get(), Name("layer", number, s, k));
            for (int k = 0; k < step.figure_count; ++k) {
                inside(step.figures[k].figure_sprite.get(), Name("figure", number, s, k));
                // Both the sprite and the animation pointer are passed; whichever is null is
                // skipped.
                inside(step.figures[k].figure_animation.get(), Name("figure", number, s, k));
            }
            for (int k = 0; k < step.plane_count; ++k) {
                const Cut_Plane& plane = step.planes[k];
                // All five optional pictures of a plane are checked; the animation is passed
                // through its hgeSprite base.
                for (const hgeSprite* sprite :
                     {plane.plane_sprite.get(), plane.overlay_sprite.get(), plane.swing_sprite.get(),
                      static_cast<hgeSprite*>(plane.plane_animation.get()), plane.glare_sprite.get()})
                    inside(sprite, Name("plane", number, s, k));
            }
            for (int k = 0; k < step.emitter_count; ++k)
                inside(step.emitters[k].emitter_sprite.get(), Name("emitter", number, s, k));
            // Only the step with a boy sprite has its backdrop and clouds checked.
            if (step.boy_sprite) {
                inside(step.boy_sprite.get(), "boy");
                inside(step.boy_backdrop.get(), "boy backdrop");
                for (const Cut_Cloud& cloud : step.clouds) inside(cloud.cloud_sprite.get(), "cloud");
            }
        }
        // The button sprites are checked once per cut-scene, after its steps.
        for (const auto& button : scene.button_sprites) inside(button.get(), "button");
    }
}

} // namespace
