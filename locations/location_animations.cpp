// The animations of a location: small loops cut from the location's atlas, most of them running from
// the start of the chapter, a few drawn only by their location's own render case.
#include <algorithm>

#include "game/game.h"

namespace {

// Colour-add blending combined with alpha blending; with OPAQUE as the colour, full alpha is kept
// and nothing is added to the texture's colours.
const int ANIMATION_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const uint32_t OPAQUE = 0xFF000000;

// One animation of one slot of one location of one chapter. frames, fps and the first-frame
// rectangle build the hgeAnimation; mode goes to SetMode; played starts it at once; draw_x, draw_y
// and scale are copied to the slot, and custom_drawn to the slot's flag of the same name.
struct Animation_Row
{
    int chapter, location, slot;
    int frames;
    float fps;
    float x, y, w, h; // the first frame in the atlas; the others follow to the right
    int mode;
    float hot_x, hot_y;
    bool played;
    float draw_x, draw_y;
    float scale;
    bool custom_drawn;
};

// Rows are matched on chapter, location and slot. A slot with no row keeps whatever animation it
// held and only has its timer, period and custom flag reset. If two rows named the same slot, the
// later one would win.
const Animation_Row animation_rows[] = {
    {0, 0, 0, 8, 8, 40, 900, 250, 126, 6, 125, 63, true, 367, 372, 1.0f, true},
    {0, 0, 1, 4, 6, 40, 1152, 250, 126, 6, 125, 63, true, 866, 253, 0.8f, true},
    {0, 1, 0, 8, 11, 0, 330, 210, 210, 0, 105, 105, false, 889, 411, 1.0f, false},
    {0, 3, 0, 9, 6, 0, 220, 250, 350, 6, 125, 175, true, 459, 393, 1.0f, true},
    {1, 0, 0, 5, 8, 0, 360, 70, 100, 4, 35, 50, true, 389, 292, 1.0f, false},
    {1, 0, 1, 5, 8, 350, 380, 30, 56, 4, 15, 28, true, 305, 417, 1.0f, false},
    {1, 0, 2, 5, 8, 350, 380, 30, 56, 4, 15, 28, true, 367, 417, 1.0f, false},
    {1, 0, 3, 5, 8, 350, 380, 30, 56, 4, 15, 28, true, 460, 417, 1.0f, false},
    {1, 0, 4, 5, 8, 350, 380, 30, 56, 4, 15, 28, true, 405, 371, 1.0f, false},
    {1, 2, 0, 5, 5, 0, 460, 110, 100, 4, 55, 50, true, 85, 444, 1.0f, false},
    {1, 2, 1, 10, 15, 0, 230, 50, 110, 6, 25, 55, true, 302, 337, 1.0f, true},
    {2, 0, 0, 10, 10, 0, 410, 220, 330, 4, 110, 165, true, 79, 447, 1.0f, true},
    {2, 1, 0, 5, 3, 290, 0, 60, 180, 6, 30, 90, true, 79, 447, 1.0f, false},
    {3, 0, 0, 10, 14, 0, 240, 200, 270, 4, 100, 135, true, 154, 135, 1.0f, true},
    {3, 0, 1, 10, 10, 0, 190, 60, 50, 6, 30, 25, true, 455, 325, 1.0f, true},
    {3, 1, 0, 7, 0.5f, 380, 950, 110, 110, 4, 55, 55, true, 824, 425, 1.0f, true},
    {3, 1, 1, 10, 14, 0, 310, 230, 320, 4, 115, 160, true, 707, 160, 1.0f, true},
    {3, 2, 0, 10, 10, 0, 640, 190, 210, 4, 95, 105, true, 284, 421, 1.0f, true},
    {3, 2, 1, 10, 10, 0, 1060, 190, 180, 4, 95, 90, true, 646, 269, 1.0f, true},
    {3, 3, 0, 6, 10, 0, 330, 190, 350, 4, 95, 175, true, 517, 329, 1.0f, true},
    {4, 1, 0, 5, 5, 0, 260, 110, 90, 4, 55, 45, true, 185, 354, 1.0f, true},
    {4, 1, 1, 5, 5, 0, 260, 110, 90, 4, 55, 45, true, 175, 484, 1.0f, true},
};

// The scripted walk of chapter index 0, location 0: a figure walks off along one path and, later,
// another (at first invisible) walks back along the reverse.
const float WALK_START_X = 367, WALK_START_Y = 372, WALK_END_X = 866, WALK_END_Y = 253;
// The figure that chapter index 1, location 2 walks to and fro starts its wait with this much.
const float DRIFT_FIRST_WAIT = 5.0f;

// Stores both path ends on the slot and has the game derive the slot's per-axis ratios from them;
// Compute_Axis_Ratios takes the two x values before the two y values.
void Set_Path(Cls_Game& game, Cls_Location_Animation& slot, float start_x, float start_y, float end_x, float end_y)
{
    slot.path_start_x = start_x;
    slot.path_start_y = start_y;
    slot.path_end_x = end_x;
    slot.path_end_y = end_y;
    game.Compute_Axis_Ratios(start_x, end_x, start_y, end_y, slot.path_ratio_x, slot.path_ratio_y);
}

} // namespace

// Resets the group in two passes. The first clears every slot's pulse, layer and path flags; the
// second zeroes the timers and rebuilds each slot's animation from its table row. Only the first
// min(count, LOCATION_ANIMATION_SLOTS) slots are touched, so a group that claims more slots is
// clipped to the array.
void Cls_Game::Init_Location_Animations(int l)
{
    Cls_Animation_Group& group = locations[l].animations;
    const int count = std::min(group.count, LOCATION_ANIMATION_SLOTS);
    for (int k = 0; k < count; ++k) {
        Cls_Location_Animation& slot = group.slots[k];
        slot.pulse = slot.pulse_rising = false;
        slot.early_layer = slot.after_objects = slot.late_layer = false;
        slot.path_mover = false;
    }
    for (int k = 0; k < count; ++k) {
        Cls_Location_Animation& slot = group.slots[k];
        slot.timer = 0;
        slot.restart_period = 0;
        slot.custom_drawn = false;
        for (const Animation_Row& row : animation_rows) {
            if (row.chapter != chapter_index || row.location != l || row.slot != k) continue;
            // The texture is the location's atlas, found through LOCATION_ATLAS_ENTRIES.
            // make_unique replaces, and so releases, any animation the slot already held.
            slot.animation = std::make_unique<hgeAnimation>(textures[LOCATION_ATLAS_ENTRIES[l]], row.frames, row.fps,
                                                            row.x, row.y, row.w, row.h);
            slot.animation->SetMode(row.mode);
            slot.animation->SetBlendMode(ANIMATION_BLEND);
            slot.animation->SetColor(OPAQUE);
            slot.animation->SetHotSpot(row.hot_x, row.hot_y);
            if (row.played) slot.animation->Play();
            slot.x = row.draw_x;
            slot.y = row.draw_y;
            slot.scale = row.scale;
            slot.custom_drawn = row.custom_drawn;
        }
    }
    // count >= 2 guards the two slot indices. Slot 1's animation is dereferenced here, so the
    // table must keep a row for chapter 0, location 0, slot 1. Colour 0 zeroes its alpha.
    if (chapter_index == 0 && l == 0 && count >= 2) {
        Set_Path(*this, group.slots[0], WALK_START_X, WALK_START_Y, WALK_END_X, WALK_END_Y);
        group.slots[1].animation->SetColor(0);
        Set_Path(*this, group.slots[1], WALK_END_X, WALK_END_Y, WALK_START_X, WALK_START_Y);
    }
    // Only the timer is seeded. It was zeroed in the loop above, so this line has to stay after
    // that loop.
    if (chapter_index == 1 && l == 2 && count >= 2) group.slots[1].timer = DRIFT_FIRST_WAIT;
}
