// What every location shows besides its objects, hotspots and panels: its background, scroll layers
// and visual groups, built once per chapter.
#include "game/game.h"

namespace {

const float SCREEN_W = 1024, SCREEN_H = 768;
const uint32_t BLACK = 0xFF000000;
const int BACKGROUND_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;

// The texture-table entries of the backgrounds, by location index.
const int background_entries[MAX_LOCATION_COUNT] = {1, 4, 7, 9, 10};
// The drifting fog of chapter index 1, location 0.
const int FOG_ENTRY = 21;
const float FOG_H = 130;
const float FOG_START_X = 0, FOG_END_X = -SCREEN_W, FOG_Y = 199;
const float SCROLL_SPEED = 0.03f, SCROLL_END_RANGE = 2;
const float PATH_END_RANGE = 10;

struct Group_Counts
{
    int animations, overlays, meshes;
};

// Per chapter index, per location index. The overlays of chapter indexes 4 to 7 are counted by the
// chapter's own overlay set-up.
const Group_Counts group_counts[8][MAX_LOCATION_COUNT] = {
    {{2, 15, 4}, {1, 6, 0}, {0, 2, 1}, {1, 4, 7}, {0, 0, 0}}, {{5, 2, 1}, {0, 3, 0}, {2, 4, 4}, {0, 13, 0}, {0, 0, 0}},
    {{1, 7, 0}, {1, 3, 1}, {0, 2, 3}, {0, 2, 0}, {0, 5, 0}},  {{2, 4, 10}, {2, 7, 5}, {2, 5, 0}, {1, 2, 7}, {0, 4, 0}},
    {{0, 0, 2}, {2, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 0}},  {{0, 0, 6}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
    {{0, 0, 5}, {0, 0, 16}, {0, 0, 0}, {0, 0, 2}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 2}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
};

// The click zone of chapter index 1, location 1, where the fifth piece of the second collection is
// handed over.
const hgeRect HAND_OVER_ZONE(506, 475, 626, 555);

} // namespace

void Cls_Game::Init_Location_Visuals()
{
    if (chapter_index < 0 || chapter_index >= 8) return;
    if (chapter_index == 1 && location_count > 1) locations[1].hint_rectangles[0] = HAND_OVER_ZONE;
    for (int l = 0; l < location_count && l < MAX_LOCATION_COUNT; ++l) {
        Cls_Location& location = locations[l];
        location.fade_started = false;
        location.fading_out = false;
        location.fading_in = true;
        location.scroll_layer_a.on = false;
        location.scroll_layer_b.on = false;
        location.particles.enabled = false;
        Init_Location_Particles(l);
        const Group_Counts& counts = group_counts[chapter_index][l];
        location.animations.count = counts.animations;
        location.overlays.count = counts.overlays;
        location.meshes.count = counts.meshes;
        Init_Location_Meshes(l);
        Init_Location_Animations(l);
        Init_Location_Overlays(l);
        location.fade_colour = BLACK;
        for (bool& shown : location.layer_shown) shown = false;
        location.background = std::make_unique<hgeSprite>(textures[background_entries[l]], 0, 0, SCREEN_W, SCREEN_H);
        if (chapter_index == 1 && l == 0) Init_Fog_Layer(location.scroll_layer_b);
        location.background->SetColor(BLACK);
        location.background->SetBlendMode(BACKGROUND_BLEND);
        location.background->SetHotSpot(0, 0);
        location.stage_index = 0;
    }
    switch (chapter_index) {
    case 4: Init_Overlays_Chapter_5(); break;
    case 5: Init_Overlays_Chapter_6(); break;
    case 6: Init_Overlays_Chapter_7(); break;
    case 7: Init_Overlays_Chapter_8(); break;
    default: break;
    }
}

// The fog drifts left along a horizontal path, so the whole speed goes to x.
void Cls_Game::Init_Fog_Layer(Cls_Scroll_Layer& layer)
{
    layer.on = true;
    layer.start_x = FOG_START_X;
    layer.start_y = FOG_Y;
    layer.end_x = FOG_END_X;
    layer.end_y = FOG_Y;
    layer.x = layer.start_x;
    layer.y = layer.start_y;
    layer.ratio_x = 1;
    layer.ratio_y = 0;
    layer.sprite = std::make_unique<hgeSprite>(textures[FOG_ENTRY], 0, 0, SCREEN_W, FOG_H);
}

// The animations of every location run on, shown or not: entering a location shows the frame its
// animations have reached.
void Cls_Game::Update_Location_Animations()
{
    const float dt = game_globals.frame_delta_time;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& location = locations[l];
        for (int o = 0; o < location.object_count; ++o) {
            hgeAnimation* animation = location.objects[o].animation.get();
            if (animation && animation->IsPlaying()) animation->Update(dt);
        }
        Cls_Animation_Group& group = location.animations;
        for (int k = 0; k < group.count && k < LOCATION_ANIMATION_SLOTS; ++k) {
            Cls_Location_Animation& slot = group.slots[k];
            if (!slot.animation) continue;
            slot.animation->Update(dt);
            if (slot.restart_period <= 0 || slot.animation->IsPlaying()) continue;
            slot.timer += dt;
            if (slot.timer < slot.restart_period) continue;
            slot.animation->SetFrame(0);
            slot.animation->Play();
            slot.timer = 0;
        }
    }
}

// A path mover starts again from the start of its path once it is near the end (or past it).
void Cls_Game::Move_Path_Animations()
{
    Cls_Animation_Group& group = locations[location_index].animations;
    for (int k = 0; k < group.count && k < LOCATION_ANIMATION_SLOTS; ++k) {
        Cls_Location_Animation& slot = group.slots[k];
        if (!slot.path_mover) continue;
        if (Arrive_Or_Snap(slot.path_start_x, slot.path_start_y, slot.path_end_x, slot.path_end_y, PATH_END_RANGE,
                           slot.x, slot.y)) {
            slot.x = slot.path_start_x;
            slot.y = slot.path_start_y;
        } else {
            Move_Point_Towards(slot.path_start_x, slot.path_end_x, slot.path_start_y, slot.path_end_y,
                               slot.path_ratio_x, slot.path_ratio_y, slot.path_speed, slot.x, slot.y);
        }
    }
}

void Cls_Game::Update_Scroll_Layer_A()
{
    Scroll(locations[location_index].scroll_layer_a);
}

void Cls_Game::Update_Scroll_Layer_B()
{
    Scroll(locations[location_index].scroll_layer_b);
}

// The layer drifts slowly towards its end and jumps back to its start once it is near the end (or
// past it).
void Cls_Game::Scroll(Cls_Scroll_Layer& layer)
{
    if (Arrive_Or_Snap(layer.start_x, layer.start_y, layer.end_x, layer.end_y, SCROLL_END_RANGE, layer.x, layer.y)) {
        layer.x = layer.start_x;
        layer.y = layer.start_y;
    } else {
        Move_Point_Towards(layer.start_x, layer.end_x, layer.start_y, layer.end_y, layer.ratio_x, layer.ratio_y,
                           SCROLL_SPEED, layer.x, layer.y);
    }
}

void Cls_Game::Render_Scroll_Layer_A()
{
    Cls_Location& location = locations[location_index];
    const Cls_Scroll_Layer& layer = location.scroll_layer_a;
    if (!location.background) return;
    location.background->Render(layer.x, layer.y);
    location.background->Render(layer.x - SCREEN_W, layer.y);
}

void Cls_Game::Render_Scroll_Layer_B()
{
    const Cls_Scroll_Layer& layer = locations[location_index].scroll_layer_b;
    if (!layer.sprite) return;
    layer.sprite->Render(layer.x, layer.y);
    layer.sprite->Render(layer.x + SCREEN_W, layer.y);
}
