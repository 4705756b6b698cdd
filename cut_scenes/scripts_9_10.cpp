// The scripts of cut-scenes 9 and 10: one picture per step that pans, holds or grows, with a few
// figures, five spark emitters in cut-scene 9 and a short animation in cut-scene 10. Rows read as
// in the other scripts.
#include "cut_scenes/script_rows.h"

namespace {

// Appears at once and disappears at the end of its life.
const unsigned STILL = FIGURE_NO_FADE_OUT;

} // namespace

const Cut_Scene_Script& Cut_Scene_9_Script()
{
    const char* const sparks = "textures/cut09_par_02.psi";
    static const Cut_Scene_Script script = {{
        {3.5, true, true, SLIDE_TIME, {{1, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05}}},
        {7,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(3)},
         {{2, {580, 0, 530, 530}, {265, 265}, {667, 384}, {667, 384}, 0, 0, 3.5, false},
          {2, {470, 420, 110, 110}, {55, 55}, {559, 429}, {609, 429}, 0.08, 0, 3.5, false},
          {2, {0, 0, 470, 530}, {235, 265}, {372, 384}, {422, 384}, 0.08, 0, 2.5, false}},
         {},
         {{sparks, {665, 500}, 3, 3},
          {sparks, {567, 340}, 3, 3},
          {sparks, {747, 324}, 3, 3},
          {sparks, {529, 574}, 3, 3},
          {sparks, {829, 574}, 3, 3}}},
        {3.5, true, true, SLIDE_TIME, {{5, {0, 0, 1080, 530}, {540, 265}, {540, 384}, {484, 384}, 0.05}}},
        {3.5,
         true,
         true,
         SLIDE_TIME,
         {Zoomed({7, {0, 0, 1024, 610}, {512, 305}, {512, 344}, {512, 424}, 0.08}, 1.25f)}},
    }};
    return script;
}

const Cut_Scene_Script& Cut_Scene_10_Script()
{
    // The still figure stands over the animation's first frame until the animation starts.
    static const Cut_Scene_Script script = {{
        {3.8,
         true,
         true,
         SLIDE_TIME,
         {Still_Layer(1)},
         {Animated(With({2, {0, 0, 444, 530}, {222, 265}, {502, 384}, {502, 384}, 0, 0.7, 5, false}, STILL), 5, 7,
                   HGEANIM_FWD | HGEANIM_NOLOOP),
          With({2, {0, 0, 444, 530}, {222, 265}, {502, 384}, {502, 384}, 0, 0, 0.7, false}, STILL)}},
        {4, true, true, SLIDE_TIME, {{3, {0, 0, 1130, 530}, {565, 265}, {459, 384}, {565, 384}, 0.08}}},
    }};
    return script;
}
