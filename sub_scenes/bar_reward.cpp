// The reward flight into the inventory bar that mini-games 47 and 48 share, and its hand-over.
#include <algorithm>

#include "game/game.h"
#include "sub_scenes/bar_reward.h"

namespace {

const float CELEBRATION_UNUSED = 20.0f;
const float LONGEST_FLIGHT = 2.0f;    // seconds after the celebration: the reward arrives whatever
const float ARRIVAL_DISTANCE = 15.0f; // px on each axis
const float ACCELERATION = 4.0f;      // speed factor gained per second, up to the cap
const float TOP_SPEED = 5.0f;
const float SPIN_SPEED = 10.0f; // radians per second
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_GONE = 0x08000000; // below it a fading picture is cleared
const uint32_t OPAQUE = 0xFF000000;
const float FLIGHT_HOT_SPOT = 20, BAR_HOT_SPOT = 32;
const float FLIGHT_OFFSET = 12; // the flying picture is drawn up and left of the point

// The pictures over the reward fade by one step, together with the first; true once it is gone.
bool Fade_Cover(std::initializer_list<hgeSprite*> cover)
{
    const uint32_t key = (*cover.begin())->GetColor();
    if (key == 0) return true;
    for (hgeSprite* sprite : cover) {
        const uint32_t colour = sprite->GetColor();
        sprite->SetColor(key < FADE_GONE || colour < FADE_STEP ? 0 : colour - FADE_STEP);
    }
    return (*cover.begin())->GetColor() == 0;
}

// The frame closes and the use is obtained: it enters the bar, or, while the bar is full, waits for a
// slot (indexes that name no use give nothing); the hotspot is marked solved and the use it names is no
// longer held back. No sound plays.
void Hand_Over(Cls_Game& game, Cls_Bar_Reward& reward, int object, int use, int hotspot)
{
    reward.Timer = 0;
    reward.Angle = 0;
    game.sub_scene_frame.open = false;
    game.sub_scene_frame.skip_button_rect.Set(0, 0, 0, 0);
    reward.X = reward.Target_X;
    reward.Y = reward.Target_Y;
    const int here = game.location_index;
    if (Obtain_Bar_Item(game, here, object, use)) game.Object_Use(here, object, use)->hotspot_bound = false;
    game.Mark_Hotspot_Solved(here, hotspot);
    const Cls_Location& location = game.locations[here];
    if (hotspot >= 0 && hotspot < location.hotspot_count) {
        const Cls_Hotspot& marked = location.hotspots[hotspot];
        if (Cls_Object_Use* named = game.Object_Use(here, marked.owner_object, marked.given_use))
            named->hotspot_bound = false;
    }
    game.Choose_Hint_Target();
}

} // namespace

void Bar_Reward_Preset(Cls_Bar_Reward& reward, float x, float y)
{
    reward.Timer = 0;
    reward.Start_X = reward.X = x;
    reward.Start_Y = reward.Y = y;
    reward.Target_X = 526;
    reward.Target_Y = 733;
    reward.Ratio_X = reward.Ratio_Y = 0;
    reward.Speed_Factor = 0;
    reward.Angle = 0;
    reward.Star_Count = BAR_REWARD_STAR_COUNT;
}

// A full bar aims at its last slot: the reward ends its flight there and waits for a slot to free.
void Cls_Game::Aim_Bar_Reward(Cls_Bar_Reward& reward, int object, int use)
{
    reward.X = reward.Start_X;
    reward.Y = reward.Start_Y;
    Cls_Object_Use* item = Object_Use(location_index, object, use);
    if (item && item->item_sprite) item->item_sprite->SetColor(0);
    reward.Target_X = inventory_bar.slot_x[std::clamp(inventory_bar.item_count, 0, INVENTORY_SLOT_COUNT - 1)];
    Compute_Axis_Ratios(reward.Start_X, reward.Target_X, reward.Start_Y, reward.Target_Y, reward.Ratio_X,
                        reward.Ratio_Y);
}

void Cls_Game::Update_Bar_Reward(Cls_Bar_Reward& reward, std::initializer_list<hgeSprite*> cover, int object, int use,
                                 int hotspot)
{
    if (Update_Completion_Overlay(0, 0, 0, 0, CELEBRATION_UNUSED, CELEBRATION_MID_SCREEN)) return;
    const float dt = game_globals.frame_delta_time;
    Update_Twinkle_Stars(reward.Stars, std::clamp(reward.Star_Count, 0, BAR_REWARD_STAR_COUNT), reward.X, reward.Y);
    reward.Timer += dt;
    if (!sub_scene_frame.open) return;
    if (reward.Timer >= LONGEST_FLIGHT || Arrive_Or_Snap(reward.Start_X, reward.Start_Y, reward.Target_X,
                                                         reward.Target_Y, ARRIVAL_DISTANCE, reward.X, reward.Y)) {
        Hand_Over(*this, reward, object, use, hotspot);
        return;
    }
    if (!Fade_Cover(cover)) return;
    if (reward.Speed_Factor < TOP_SPEED) reward.Speed_Factor += ACCELERATION * dt;
    const float fps_share = float(Current_Motion_Frame().fps) / 100.0f;
    Move_Point_Towards(reward.Start_X, reward.Target_X, reward.Start_Y, reward.Target_Y, reward.Ratio_X, reward.Ratio_Y,
                       fps_share * reward.Speed_Factor, reward.X, reward.Y);
    reward.Angle += SPIN_SPEED * dt;
}

void Cls_Game::Render_Bar_Reward(Cls_Bar_Reward& reward, int object, int use)
{
    Cls_Object_Use* item = Object_Use(location_index, object, use);
    if (item && item->item_sprite) {
        hgeSprite& sprite = *item->item_sprite;
        sprite.SetColor(OPAQUE);
        sprite.SetHotSpot(FLIGHT_HOT_SPOT, FLIGHT_HOT_SPOT);
        sprite.RenderEx(reward.X - FLIGHT_OFFSET, reward.Y - FLIGHT_OFFSET, reward.Angle, 1.0f);
        sprite.SetHotSpot(BAR_HOT_SPOT, BAR_HOT_SPOT);
    }
    Render_Twinkle_Stars(reward.Stars, std::clamp(reward.Star_Count, 0, BAR_REWARD_STAR_COUNT));
}
