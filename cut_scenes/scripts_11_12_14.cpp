// The scripts of cut-scenes 11, 12 and 14: one picture per step that pans, holds, rises or grows,
// with a few figures over it. Rows read as in the other scripts.
#include "cut_scenes/script_rows.h"

const Cut_Scene_Script& Cut_Scene_11_Script()
{
    // The second picture lies over the first as a figure that fades in and blinks.
    static const Cut_Scene_Script script = {{
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(1)},
         {With({3, PICTURE_RECT, PICTURE_HOT_SPOT, PICTURE_CENTRE, PICTURE_CENTRE, 0, 0, 4.5, true}, FIGURE_BLINKS)}},
        {4, true, true, SLIDE_TIME, {{5, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05}}},
        {3.5, true, true, SLIDE_TIME, {{7, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05}}},
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Zoomed({8, {0, 0, 1024, 560}, {512, 285}, {512, 369}, {512, 399}, 0.03}, 1.25f)}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_12_Script()
{
    static const Cut_Scene_Script script = {{
        // Ends in white: the next step starts from it.
        {2.5,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(1)},
         {{2, {0, 490, 130, 210}, {65, 105}, {612, 476}, {612, 476}, 0, 0, 1, false},
          {2, {130, 490, 130, 210}, {65, 105}, {612, 476}, {612, 476}, 0, 1, 3.5, true},
          {2, {0, 0, 720, 490}, {360, 245}, {485, 364}, {485, 364}, 0, 1.5, 3, true}}},
        {4, true, true, SLIDE_TIME, {{3, {0, 0, 1024, 570}, {512, 285}, {512, 404}, {512, 364}, 0.03}}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_14_Script()
{
    static const Cut_Scene_Script script = {{
        {5.5,
         true,
         true,
         SLIDE_TIME,
         {{1, {0, 0, 1080, 530}, {540, 265}, {484, 384}, {540, 384}, 0.05}},
         {{2, {190, 0, 400, 530}, {200, 265}, {544, 465}, {600, 465}, 0.05, 2, 5, true},
          {2, {590, 0, 410, 530}, {205, 265}, {485, 384}, {541, 384}, 0.05, 1, 1.5, true},
          {2, {0, 0, 190, 530}, {95, 265}, {420, 384}, {476, 384}, 0.05, 0, 6, false}}},
        // The figure flies off to the lower left, out of the screen.
        {4,
         true,
         true,
         SLIDE_TIME,
         {{3, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05}},
         {{2, {0, 530, 750, 230}, {375, 115}, {445, 534}, {-500, 800}, 0.8, 0, 3.5, false}}},
        {18.5, true, true, SLIDE_TIME, {{5, {0, 0, 1024, 768}, {512, 384}, {512, 503}, {512, 265}, 0.05}}},
    }};
    return script;
}
