// The two rounds of each hidden-object scene: the hotspots they are played from, the rewards they give,
// and the opening of the second round once its location is ready for it.
#include "game/game.h"

// clang-format off
const Hog_Rounds hog_rounds[HOG_ROUNDS_ROW_COUNT] = {
    // chapter, slot, location, hotspots, rewards (object, use), round 2's reward start
    {0, 0, 1, {1, 2}, {{0, 1}, {1, 5}}, 250, 300},
    {0, 1, 2, {2, 3}, {{0, 4}, {1, 4}}, 900, 300},
    {1, 0, 1, {2, 3}, {{0, 5}, {1, 0}}, 400, 400},
    {2, 0, 2, {2, 3}, {{0, 6}, {1, 4}}, 820, 380},
    {2, 1, 0, {3, 4}, {{0, 7}, {1, 0}}, 390, 350},
    {3, 0, 0, {2, 3}, {{0, 3}, {1, 1}}, 900, 500},
    {3, 1, 2, {1, 2}, {{0, 0}, {1, 6}}, 420, 320},
    {4, 0, 0, {0, 1}, {{0, 2}, {1, 2}}, 450, 350},
    {5, 0, 0, {1, 2}, {{0, 2}, {1, 6}}, 840, 450},
    {6, 0, 1, {1, 2}, {{0, 1}, {1, 1}}, 330, 310},
    {7, 0, 1, {1, 2}, {{0, 6}, {1, 5}}, 530, 500},
    {7, 1, 2, {2, 3}, {{0, 2}, {1, 0}}, 270, 410},
};
// clang-format on

namespace {

const float BAR_FIRST_SLOT_X = 526, BAR_SLOT_Y = 733;
const float TWINKLE_SPEED = 1.5f;
const int ROUND_2 = 1;
const int OBJECT_A = 0, OBJECT_B = 1; // the objects whose progress opens round 2

} // namespace

const Hog_Rounds* Hog_Rounds_Of(int chapter, int slot)
{
    for (const Hog_Rounds& rounds : hog_rounds)
        if (rounds.chapter == chapter && rounds.slot == slot) return &rounds;
    return nullptr;
}

// Round 2 opens once its reward has not been handed out, object B has been opened and object A is done
// (or the location is being explored).
void Cls_Game::Open_Second_Hog_Round()
{
    if (hog_slot < 0 || hog_slot >= HOG_SLOT_COUNT) return;
    const Hog_Rounds* rounds = Hog_Rounds_Of(chapter_index, hog_slot);
    if (!rounds || rounds->location != location_index) return;
    Cls_Hog_Scene& scene = hog_scenes[hog_slot];
    Cls_Location& location = locations[location_index];
    if (scene.round_2 || location.object_count <= OBJECT_B) return;
    const Hog_Reward& reward = rounds->rewards[ROUND_2];
    const Cls_Object_Use* use = Object_Use(location_index, reward.object, reward.use);
    if (!use || use->done || use->obtained || use->restored) return;
    const Cls_Location_Object& a = location.objects[OBJECT_A];
    if (!location.objects[OBJECT_B].first_activation) return;
    if (!a.done && !a.restored_done && location.Stage_Type() != STAGE_EXPLORATION) return;

    const int h = rounds->hotspots[ROUND_2];
    Cls_Hotspot* hotspot = h >= 0 && h < location.hotspot_count ? &location.hotspots[h] : nullptr;
    if (hotspot) hotspot->available = true;
    scene.completed = false;
    scene.round_2 = true;
    scene.reward_x = scene.reward_origin_x = rounds->round_2_start_x;
    scene.reward_y = scene.reward_origin_y = rounds->round_2_start_y;
    scene.reward_target_x = BAR_FIRST_SLOT_X;
    scene.reward_target_y = BAR_SLOT_Y;
    scene.reward_ratio_x = scene.reward_ratio_y = 0;
    scene.reward_rotation = 0;
    scene.reward_speed = 0;
    scene.twinkle_star_count = HOG_TWINKLE_STAR_COUNT;
    Init_Twinkle_Stars(scene.twinkle_stars, HOG_TWINKLE_STAR_COUNT, TWINKLE_SPEED);
    if (hotspot) Fire_Hotspot_Sparkles(*hotspot);
    for (Cls_Hog_Item& item : scene.items[0]) {
        item.current_x = item.centre_x;
        item.current_y = item.centre_y;
    }
}
