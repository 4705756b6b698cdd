// The end of a round: the frame after its last item lands the round is complete and its reward aims
// at the next slot of the inventory bar; from the frame after that the round's hotspot is marked and
// the scene closes, while the reward flies to the bar trailed by stars, the picture held faintly on the
// screen; on arrival the reward enters the bar and the scene ends.
#include <algorithm>

#include "game/game.h"

namespace {

const uint32_t FAINT = 0x0F000000; // the frame's fade is held here while the reward flies
const float ARRIVAL_DISTANCE = 30.0f;
const float ACCELERATION = 4.0f; // speed factor gained per second; the flight caps it at 5
const float SPIN_SPEED = 10.0f;  // radians per second
const uint32_t OPAQUE = 0xFF000000;
const float REWARD_HOT_SPOT = 20, ITEM_HOT_SPOT = 32;
const float REWARD_OFFSET = 12;

} // namespace

void Cls_Game::Update_Hog_Completion(Cls_Hog_Scene& scene)
{
    if (!scene.completed) {
        if (!Hog_Round_Done(scene)) return;
        scene.completed = true;
        // A full bar: the reward aims at the last slot and waits there for room.
        const Cls_Inventory_Bar& bar = inventory_bar;
        const int next = std::clamp(bar.item_count, 0, INVENTORY_SLOT_COUNT - 1);
        scene.reward_target_x = bar.slot_x[next];
        Compute_Axis_Ratios(scene.reward_origin_x, scene.reward_target_x, scene.reward_origin_y, scene.reward_target_y,
                            scene.reward_ratio_x, scene.reward_ratio_y);
        return;
    }
    // Repeated every frame until the scene has ended; marking twice changes nothing.
    if (const Hog_Rounds* rounds = Hog_Rounds_Of(chapter_index, hog_slot)) {
        Cls_Location& location = locations[location_index];
        const int h = rounds->hotspots[Active_Hog_Round(scene)];
        if (h >= 0 && h < location.hotspot_count) {
            Cls_Hotspot& hotspot = location.hotspots[h];
            hotspot.solved = true;
            hotspot.available = false;
            for (auto& sparkle : hotspot.sparkles)
                if (sparkle) sparkle->Stop();
            hotspot.opened = true;
            if (Cls_Object_Use* released = Object_Use(location_index, hotspot.owner_object, hotspot.given_use))
                released->hotspot_bound = false;
        }
    }
    sub_scene_frame.open = false;
}

void Cls_Game::Update_Hog_Reward_Flight(Cls_Hog_Scene& scene)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha == 0 || !scene.completed) return;
    if (frame.alpha < FAINT) frame.alpha = FAINT;
    Update_Twinkle_Stars(scene.twinkle_stars, std::clamp(scene.twinkle_star_count, 0, HOG_TWINKLE_STAR_COUNT),
                         scene.reward_x, scene.reward_y);

    if (!Arrive_Or_Snap(scene.reward_origin_x, scene.reward_origin_y, scene.reward_target_x, scene.reward_target_y,
                        ARRIVAL_DISTANCE, scene.reward_x, scene.reward_y)) {
        const float dt = game_globals.frame_delta_time;
        scene.reward_speed += ACCELERATION * dt;
        const float fps_share = float(Current_Motion_Frame().fps) / 100.0f;
        Move_Point_Towards(scene.reward_origin_x, scene.reward_target_x, scene.reward_origin_y, scene.reward_target_y,
                           scene.reward_ratio_x, scene.reward_ratio_y, fps_share * scene.reward_speed, scene.reward_x,
                           scene.reward_y);
        scene.reward_rotation += SPIN_SPEED * dt;
        return;
    }

    scene.reward_rotation = 0;
    const Hog_Rounds* rounds = Hog_Rounds_Of(chapter_index, hog_slot);
    const Hog_Reward* reward = rounds ? &rounds->rewards[Active_Hog_Round(scene)] : nullptr;
    Cls_Object_Use* use = reward ? Object_Use(location_index, reward->object, reward->use) : nullptr;
    // A full bar: the reward waits at its target, the picture still faint, until a slot is free.
    if (use && !Append_To_Inventory_Bar(location_index, reward->object, reward->use)) return;
    if (use) use->hotspot_bound = false;
    frame.skip_button_rect.Set(0, 0, 0, 0);
    frame.alpha = 0;
    Choose_Hint_Target();
}

void Cls_Game::Render_Hog_Reward(Cls_Hog_Scene& scene)
{
    const Hog_Rounds* rounds = Hog_Rounds_Of(chapter_index, hog_slot);
    const Hog_Reward* reward = rounds ? &rounds->rewards[Active_Hog_Round(scene)] : nullptr;
    Cls_Object_Use* use = reward ? Object_Use(location_index, reward->object, reward->use) : nullptr;
    if (use && use->item_sprite) {
        hgeSprite& sprite = *use->item_sprite;
        sprite.SetHotSpot(REWARD_HOT_SPOT, REWARD_HOT_SPOT);
        sprite.SetColor(OPAQUE);
        sprite.RenderEx(scene.reward_x - REWARD_OFFSET, scene.reward_y - REWARD_OFFSET, scene.reward_rotation, 1.0f);
        sprite.SetHotSpot(ITEM_HOT_SPOT, ITEM_HOT_SPOT);
    }
    Render_Twinkle_Stars(scene.twinkle_stars, std::clamp(scene.twinkle_star_count, 0, HOG_TWINKLE_STAR_COUNT));
}
