// One frame of a running chapter, drawn from the back to the front: the order of the steps is the
// only depth order.
#include <cmath>

#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const uint32_t SKY = 0xFF6CDDF7;
const uint32_t BLACK = 0xFF000000;
const float POINTER_DX = 5, POINTER_DY = 15;
const float PI = 3.1415927f;

// Overlay blinks: the alpha falls by the step to the lower bound, rests at the floor for the hold
// time and rises back.
struct Blink
{
    uint32_t step, lower, floor;
};
const Blink HALF_BLINK = {0x02000000, 0x88000000, 0x80000000};
const Blink FULL_BLINK = {0x05000000, 0x08000000, 0x00000000}; // chapter index 0, location 1
const uint32_t BLINK_TOP = 0xF7000000;

const uint32_t ANIMATION_PULSE_STEP = 0x02000000;
const uint32_t ANIMATION_PULSE_TOP = 0xFA000000;
const uint32_t ANIMATION_PULSE_BOTTOM = 0x38000000;
const uint32_t ANIMATION_PULSE_RESTART = 0x80000000;

const float BOB_SPEED = 4;
const float SWAY_SLOWING = 0.3f; // the ease lost per second past the turning angle, and its floor
const float ZOOM_SPEED = 0.2f;
const float DRIFT_STEP = 0.4f, DRIFT_STOP_X = 85, DRIFT_RESTART_X = 302, DRIFT_WAIT = 10;
const uint32_t FADING_OVERLAY_STEP = 0x07000000, FADING_OVERLAY_END = 0x08000001;
const float NEAR_TARGET = 70;
const uint32_t PORTAL_WAITING_COLOUR = 0x8F000000; // the chapter portal's colour before it is shown

bool Fading(const Cls_Location& location)
{
    return location.fading_out || location.fading_in;
}

void Blink_Overlay(Cls_Overlay& overlay, const Blink& blink, float dt)
{
    uint32_t colour = overlay.sprite->GetColor();
    if (overlay.blink_rising) {
        colour += blink.step;
        if (colour > BLINK_TOP) {
            overlay.blink_rising = false;
            colour = BLACK;
        }
    } else {
        if (overlay.blink_hold_timer == overlay.blink_hold_time) colour -= blink.step;
        if (colour <= blink.lower) {
            overlay.blink_hold_timer -= dt;
            colour = blink.floor;
            if (overlay.blink_hold_timer < 0) {
                overlay.blink_hold_timer = overlay.blink_hold_time;
                overlay.blink_rising = true;
            }
        }
    }
    overlay.sprite->SetColor(colour);
}

void Bob_Overlay(Cls_Overlay& overlay, float dt)
{
    if (overlay.bob_increasing) {
        overlay.bob_offset += BOB_SPEED * dt;
        if (overlay.bob_offset > overlay.bob_amplitude) overlay.bob_increasing = false;
    } else {
        overlay.bob_offset -= BOB_SPEED * dt;
        if (overlay.bob_offset < -overlay.bob_amplitude) overlay.bob_increasing = true;
    }
}

// Past the turning angle the sway slows down until it turns back at full speed.
void Sway_Overlay(Cls_Overlay& overlay, float dt)
{
    const float delta = dt * overlay.sway_speed * overlay.sway_ease;
    const float limit = PI / overlay.sway_limit_divisor;
    overlay.sway_angle += overlay.sway_increasing ? delta : -delta;
    const bool past = overlay.sway_increasing ? overlay.sway_angle > limit : overlay.sway_angle < -limit;
    if (!past) return;
    overlay.sway_ease -= SWAY_SLOWING * dt;
    if (overlay.sway_ease <= SWAY_SLOWING) {
        overlay.sway_increasing = !overlay.sway_increasing;
        overlay.sway_ease = 1.0f;
    }
}

// The alpha rises to full and falls; at the bottom it jumps back to half.
void Pulse_Animation(Cls_Location_Animation& slot)
{
    uint32_t colour = slot.animation->GetColor();
    if (slot.pulse_rising) {
        colour += ANIMATION_PULSE_STEP;
        if (colour > ANIMATION_PULSE_TOP) {
            slot.pulse_rising = false;
            colour = BLACK;
        }
    } else {
        colour -= ANIMATION_PULSE_STEP;
        if (colour < ANIMATION_PULSE_BOTTOM) {
            slot.pulse_rising = true;
            colour = ANIMATION_PULSE_RESTART;
        }
    }
    slot.animation->SetColor(colour);
}

void Draw_Scaled(const Cls_Location_Animation& slot)
{
    slot.animation->RenderEx(slot.x, slot.y, 0, slot.scale, 0);
}

} // namespace

void Cls_Game::Render()
{
    if (Render_Cut_Scene()) return;
    Cls_Location& location = locations[location_index];
    const int c = chapter_index, l = location_index;
    const bool rain = c == 1 && Has_Clouds();

    hge->Gfx_BeginScene();
    hge->Gfx_Clear(SKY);
    Render_Underlays();
    Render_Behind_Weather();
    if (rain) Render_Rain(RAIN_PASS_SKY_SHADE);
    if (Has_Clouds()) Render_Clouds();
    Render_Behind_Background();
    if (location.scroll_layer_a.on)
        Render_Scroll_Layer_A();
    else if (location.background)
        location.background->Render(0, 0);
    Render_Over_Background();
    Render_Early_Animations(false);
    Render_Over_Low_Animations();
    Render_Particle_Systems();
    Render_Over_Particles();
    Render_Location_Objects(OBJECT_PASS_LAYER);
    Render_Early_Animations(true);
    Render_Location_Layers();
    Render_Late_Animations();
    Render_Stage_Meshes();
    Render_Over_Stage_Meshes();
    Render_Late_Overlays();
    Render_Lvl9_Effects(LVL9_LAYER_SCENE);
    Render_Before_Objects();
    Render_Location_Objects(OBJECT_PASS_SCENE);
    Render_Over_Objects();
    Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_PICTURES);
    Render_Location_Hotspots(HOTSPOT_PASS_OTHER, HOTSPOT_LAYER_PICTURES);
    const float dt = game_globals.frame_delta_time;
    if (c == 0 && l == 1 && Hotspot_Opened(3)) Advance_Particle_Systems(0, 2, dt);
    if (c == 0 && l == 2 && Hotspot_Opened(4)) Advance_Particle_Systems(0, 2, dt / 2);
    Render_Middle_Animations();
    if (c == 6 && l == 0) {
        const Cls_Overlay* bobbing = Overlay(0);
        if (Cls_Location_Mesh* mesh = Mesh(3))
            mesh->mesh->Render(mesh->x, mesh->y + (bobbing ? bobbing->bob_offset : 0));
        Draw_Mesh(4);
    }
    Render_Main_Overlays();
    Render_Over_Overlays();
    Render_Plain_Meshes();
    const bool click_task = Current_Stage_Type() == STAGE_CLICK_TASK ||
                            (location.click_task_item_count > 0 && !location.click_task_panel.closing);
    if (click_task) Render_Click_Task(CLICK_TASK_PASS_SCENE);
    if (c == 3 && l == 0 && !Object_Done(0)) {
        Draw_Overlay(1);
        Advance_Particle_Systems(0, 2, dt);
    }
    Render_Exit_Sparkles();
    Render_Over_Exit_Sparkles();
    if (rain) Render_Rain(RAIN_PASS_DROPS);
    if (c == 5) Render_Border_Effect(BORDER_EFFECT_PASS_FRONT);
    Render_Over_Weather();
    Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_STARS);
    Render_Location_Objects(OBJECT_PASS_ICONS);
    Render_Dialogue_Box();
    const int type = Current_Stage_Type();
    const bool exploring = type == STAGE_EXPLORATION || type == STAGE_CLICK_TASK;
    if (!game_globals.dialogue_closed && exploring) Render_Message_Panel();
    Render_Task_Messages();
    Render_Options_Panel(OPTIONS_LAYER_BUTTON);
    Render_Location_Objects(OBJECT_PASS_INTERFACE);
    if (click_task) Render_Click_Task(CLICK_TASK_PASS_PANEL);
    Render_Lvl9_Effects(LVL9_LAYER_BELOW_BUTTONS);
    Render_Hint_Button();
    Render_Diary(DIARY_LAYER_ICON);
    Render_Lvl9_Effects(LVL9_LAYER_ABOVE_BUTTONS);
    Render_Location_Objects(OBJECT_PASS_TOP);
    Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_TOOLTIP);
    Render_Sub_Scene();
    Render_Quest_Collections();
    Render_Collectible_Pieces();
    Render_Inventory_Tooltips();
    Render_Options_Panel(OPTIONS_LAYER_PANEL);
    if (((c == 0 && l == 0) || c == 1) && sub_scene == 0) Render_Tutorial_Pointers();
    Render_Scripted_Zoom();
    if (c == 3 && l == 4 && chapter_portal.shown) {
        Draw_Overlay(2);
        Draw_Overlay(3);
    }
    Render_Chapter_Portal();
    if (Fading(location) || leave) hge->Gfx_RenderQuad(&location.fade_quad);
    Render_Diary(DIARY_LAYER_BOOK);
    Render_Video_Stage();
    Render_Diary(DIARY_LAYER_VIDEO);
    Render_Cursor();
    if (!Fading(location) && exploring && sub_scene == 0) Render_Hint_Sparkles();
    if (click_messages.shown) Render_Click_Messages();
    if (save_and_leave) hge->Gfx_Clear(BLACK);
    hge->Gfx_EndScene();
    game_globals.dialogue_closed = false;
}

void Cls_Game::Render_Exit_Sparkles()
{
    Cls_Location_Exits& exits = locations[location_index].exits;
    const float dt = game_globals.frame_delta_time;
    for (int k = 0; k < exits.sparkle_count && k < EXIT_SPARKLE_COUNT; ++k) {
        for (Cls_Exit_Sparkle* sparkle : {&exits.zone_1_sparkles[k], &exits.zone_2_sparkles[k]}) {
            if (!sparkle->system) continue;
            sparkle->system->Update(dt);
            sparkle->system->Render();
        }
    }
}

// On the frame a video stage starts its video is not drawn, and that frame's click and the next
// frame's early click handlers are swallowed.
void Cls_Game::Render_Video_Stage()
{
    if (Current_Stage_Type() != STAGE_VIDEO) return;
    if (game_globals.interlude_timer == 0) game_globals.input_consumed = true;
    if (game_globals.input_consumed || !video_player) return;
    video_player->Update(hge->Timer_GetDelta(), !hge->System_GetState(HGE_HIDEMOUSE));
    video_player->Render();
}

void Cls_Game::Render_Cursor()
{
    const float dt = game_globals.frame_delta_time;
    if (cursor_animation) {
        if (over_interactive)
            cursor_animation->Update(dt);
        else
            cursor_animation->SetFrame(0);
    }
    if (over_exit && exit_arrow_cursor) exit_arrow_cursor->Update(dt);
    // The hidden-object penalty hides the system's pointer and marks the system cursor as in use, so
    // that no cursor shows at all.
    if (options_panel.system_cursor) {
        // The system's own pointer is visible: only a small marker beside it.
        if (pointer_sprite) {
            if (over_interactive) pointer_sprite->Render(mouse_x + POINTER_DX, mouse_y + POINTER_DY);
            if (over_exit) pointer_sprite->Render(mouse_x + POINTER_DX, mouse_y + POINTER_DY);
        }
    } else if (over_exit) {
        if (exit_arrow_cursor)
            exit_arrow_cursor->RenderEx(mouse_x, mouse_y, locations[location_index].exits.cursor_angle, 1, 0);
    } else if (cursor_animation && !(chapter_index == 2 && sub_scenes->chandelier.Mg14_Aiming)) {
        // While the slingshot aims, its cross stands in for the cursor.
        cursor_animation->Render(mouse_x, mouse_y);
    }
    over_exit = false;
}

Cls_Overlay* Cls_Game::Overlay(int k)
{
    Cls_Overlay_Group& group = locations[location_index].overlays;
    if (k < 0 || k >= group.count || k >= LOCATION_OVERLAY_SLOTS || !group.slots[k].sprite) return nullptr;
    return &group.slots[k];
}

Cls_Location_Animation* Cls_Game::Animation(int k)
{
    Cls_Animation_Group& group = locations[location_index].animations;
    if (k < 0 || k >= group.count || k >= LOCATION_ANIMATION_SLOTS || !group.slots[k].animation) return nullptr;
    return &group.slots[k];
}

Cls_Location_Mesh* Cls_Game::Mesh(int k)
{
    Cls_Mesh_Group& group = locations[location_index].meshes;
    if (k < 0 || k >= group.count || k >= LOCATION_MESH_SLOTS || !group.slots[k].mesh) return nullptr;
    return &group.slots[k];
}

bool Cls_Game::Object_Done(int k) const
{
    const Cls_Location& location = locations[location_index];
    return k >= 0 && k < location.object_count && location.objects[k].done;
}

bool Cls_Game::Hotspot_Opened(int k) const
{
    const Cls_Location& location = locations[location_index];
    return k >= 0 && k < location.hotspot_count && location.hotspots[k].opened;
}

const Cls_Quest_Piece* Cls_Game::Piece(int k) const
{
    if (k >= 0 && k < QUEST_PIECE_SLOTS) return &quest_collections.first_pieces[k];
    if (k >= QUEST_PIECE_SLOTS && k < 2 * QUEST_PIECE_SLOTS)
        return &quest_collections.second_pieces[k - QUEST_PIECE_SLOTS];
    return nullptr;
}

bool Cls_Game::Piece_Taken(int k) const
{
    const Cls_Quest_Piece* piece = Piece(k);
    return piece && piece->obtained;
}

bool Cls_Game::Piece_Collected(int k) const
{
    const Cls_Quest_Piece* piece = Piece(k);
    return piece && piece->placed;
}

void Cls_Game::Draw_Overlay(int k, bool with_bob)
{
    if (const Cls_Overlay* overlay = Overlay(k))
        overlay->sprite->Render(overlay->x, overlay->y + (with_bob ? overlay->bob_offset : 0));
}

void Cls_Game::Draw_Overlay_Rotated(int k)
{
    if (const Cls_Overlay* overlay = Overlay(k))
        overlay->sprite->RenderEx(overlay->x, overlay->y, overlay->sway_angle, 1, 0);
}

void Cls_Game::Draw_Mesh(int k)
{
    if (Cls_Location_Mesh* mesh = Mesh(k)) mesh->mesh->Render(mesh->x, mesh->y);
}

void Cls_Game::Draw_Animation(int k, bool advance)
{
    Cls_Location_Animation* slot = Animation(k);
    if (!slot) return;
    if (advance) slot->animation->Update(game_globals.frame_delta_time);
    slot->animation->Render(slot->x, slot->y);
}

// Draws the systems first..last that the location has, then advances them by dt.
void Cls_Game::Advance_Particle_Systems(int first, int last, float dt)
{
    Cls_Particle_Group& group = locations[location_index].particles;
    for (int k = first; k <= last && k < group.count && k < LOCATION_PARTICLE_SLOTS; ++k) {
        hgeParticleSystem* system = group.slots[k].system.get();
        if (!system) continue;
        system->Render();
        system->Update(dt);
    }
}

void Cls_Game::Render_Underlays()
{
    Cls_Overlay_Group& group = locations[location_index].overlays;
    for (int k = 0; k < group.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
        Cls_Overlay& overlay = group.slots[k];
        if (!overlay.sprite || !overlay.back_layer || overlay.after_first_stage || overlay.drawn_this_frame ||
            overlay.sway)
            continue;
        overlay.sprite->Render(overlay.x, overlay.y + (overlay.bob ? overlay.bob_offset : 0));
        overlay.drawn_this_frame = true;
    }
}

// Early-layer animations are drawn before the objects' pass 3, or after it with the after-objects
// flag.
void Cls_Game::Render_Early_Animations(bool after_objects)
{
    Cls_Animation_Group& group = locations[location_index].animations;
    for (int k = 0; k < group.count && k < LOCATION_ANIMATION_SLOTS; ++k) {
        const Cls_Location_Animation& slot = group.slots[k];
        if (!slot.animation || slot.custom_drawn) continue;
        if (slot.early_layer && slot.after_objects == after_objects) Draw_Scaled(slot);
    }
}

void Cls_Game::Render_Late_Animations()
{
    Cls_Animation_Group& group = locations[location_index].animations;
    for (int k = 0; k < group.count && k < LOCATION_ANIMATION_SLOTS; ++k) {
        const Cls_Location_Animation& slot = group.slots[k];
        if (slot.animation && !slot.custom_drawn && slot.late_layer) Draw_Scaled(slot);
    }
}

void Cls_Game::Render_Particle_Systems()
{
    const int c = chapter_index, l = location_index;
    const float dt = game_globals.frame_delta_time;
    Cls_Particle_Group& group = locations[location_index].particles;
    for (int k = 0; k < group.count && k < LOCATION_PARTICLE_SLOTS; ++k) {
        hgeParticleSystem* system = group.slots[k].system.get();
        if (!system || group.slots[k].custom_drawn) continue;
        system->Render();
        system->Update(dt);
    }
    if ((c == 1 && l == 2) || (c == 2 && l <= 3) || (c == 3 && l == 4))
        Advance_Particle_Systems(0, LOCATION_PARTICLE_SLOTS - 1, dt);
    if (c == 2 && l == 4) Advance_Particle_Systems(0, 2, dt);
}

void Cls_Game::Render_Location_Layers()
{
    Cls_Location& location = locations[location_index];
    for (int k = 0; k < LOCATION_LAYER_COUNT; ++k)
        if (location.layer_shown[k] && location.layers[k]) location.layers[k]->Render(0, 0);
}

void Cls_Game::Render_Stage_Meshes()
{
    Cls_Location& location = locations[location_index];
    if (location.stage_index <= 0) return;
    const int stage = location.stage_index, type = location.Stage_Type();
    for (int k = 0; k < location.meshes.count && k < LOCATION_MESH_SLOTS; ++k) {
        const Cls_Location_Mesh& mesh = location.meshes.slots[k];
        if (!mesh.mesh || mesh.custom_drawn || !mesh.stage_pass) continue;
        bool drawn = false;
        if (k == 1) drawn = true;
        if (k == 2) drawn = location.dialogue_box.current_block == 1 || (stage == 2 && type == STAGE_EXPLORATION);
        if (k == 3) drawn = (stage == 3 && type == STAGE_DIALOGUE) || (stage == 4 && type == STAGE_EXPLORATION);
        if (drawn) mesh.mesh->Render(mesh.x, mesh.y);
    }
}

void Cls_Game::Render_Late_Overlays()
{
    Cls_Overlay_Group& group = locations[location_index].overlays;
    for (int k = 0; k < group.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
        Cls_Overlay& overlay = group.slots[k];
        if (!overlay.sprite || !overlay.second_layer || overlay.after_first_stage || overlay.drawn_this_frame) continue;
        overlay.sprite->Render(overlay.x, overlay.y);
        overlay.drawn_this_frame = true;
    }
}

void Cls_Game::Render_Middle_Animations()
{
    Cls_Animation_Group& group = locations[location_index].animations;
    for (int k = 0; k < group.count && k < LOCATION_ANIMATION_SLOTS; ++k) {
        Cls_Location_Animation& slot = group.slots[k];
        if (!slot.animation) continue;
        if (slot.pulse) Pulse_Animation(slot);
        if (!slot.custom_drawn && !slot.early_layer && !slot.late_layer) Draw_Scaled(slot);
    }
}

void Cls_Game::Render_Main_Overlays()
{
    Cls_Location& location = locations[location_index];
    const float dt = game_globals.frame_delta_time;
    const Blink& blink = chapter_index == 0 && location_index == 1 ? FULL_BLINK : HALF_BLINK;
    for (int k = 0; k < location.overlays.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
        Cls_Overlay& overlay = location.overlays.slots[k];
        if (!overlay.sprite) continue;
        if (overlay.blink) Blink_Overlay(overlay, blink, dt);
        if (overlay.bob) Bob_Overlay(overlay, dt);
        if (!overlay.back_layer && !overlay.second_layer) {
            const bool free = !overlay.drawn_this_frame && !overlay.after_first_stage;
            if (overlay.sway) {
                if (free) overlay.sprite->RenderEx(overlay.x, overlay.y, overlay.sway_angle, 1, 0);
                Sway_Overlay(overlay, dt);
            } else if (free) {
                overlay.sprite->Render(overlay.x, overlay.y + overlay.bob_offset);
            }
            if (free) overlay.drawn_this_frame = true;
        }
        if (overlay.after_first_stage && location.stage_index > 0) {
            overlay.sprite->Render(overlay.x, overlay.y);
            overlay.drawn_this_frame = true;
        }
    }
}

void Cls_Game::Render_Plain_Meshes()
{
    Cls_Mesh_Group& group = locations[location_index].meshes;
    for (int k = 0; k < group.count && k < LOCATION_MESH_SLOTS; ++k) {
        const Cls_Location_Mesh& mesh = group.slots[k];
        if (mesh.mesh && !mesh.custom_drawn && !mesh.stage_pass) mesh.mesh->Render(mesh.x, mesh.y);
    }
}

// While the scripted scene of chapter index 0, location 0 runs, its animation zooms in or out.
void Cls_Game::Render_Scripted_Zoom()
{
    if (!(chapter_index == 0 && location_index == 0 && game_globals.scripted_animation)) return;
    const float dt = game_globals.frame_delta_time;
    Cls_Location_Animation* first = Animation(0);
    Cls_Location_Animation* second = Animation(1);
    if (first) first->animation->Update(dt);
    if (second) second->animation->Update(dt);
    Cls_Location_Animation* zooming = game_globals.second_part ? second : first;
    if (!zooming) return;
    zooming->scale += game_globals.second_part ? ZOOM_SPEED * dt : -ZOOM_SPEED * dt;
    Draw_Scaled(*zooming);
}

void Cls_Game::Render_Behind_Weather()
{
    if (chapter_index != 6) return;
    if (location_index == 1) Draw_Overlay(1);
    if (location_index == 2) Draw_Overlay(0);
    if (location_index == 3) Draw_Overlay(7);
}

void Cls_Game::Render_Behind_Background()
{
    const int c = chapter_index, l = location_index;
    if (c == 4 && l == 0) {
        Draw_Overlay(1);
        Draw_Mesh(0);
        Draw_Mesh(1);
    }
    if (c == 4 && l == 2) {
        Draw_Mesh(0);
        Draw_Mesh(1);
    }
    if (c == 6 && l == 0) {
        Draw_Mesh(2);
        Draw_Mesh(1);
        Draw_Mesh(0);
    }
    if (c == 6 && l == 1)
        for (int k = 0; k <= 5; ++k) Draw_Mesh(k);
    if (c == 7 && l == 1) {
        Draw_Overlay(0);
        Draw_Mesh(0);
    }
    if (c == 1 && l == 0) {
        Draw_Overlay(1);
        Render_Scroll_Layer_B();
    }
    if (c == 3 && l == 1) {
        Draw_Overlay(4);
        Draw_Overlay(5, true);
        Draw_Overlay(6, true);
        for (int k = 0; k <= 2; ++k) Draw_Mesh(k);
    }
}

void Cls_Game::Render_Over_Background()
{
    const int c = chapter_index, l = location_index;
    if (c == 1 && l == 0) Draw_Mesh(0);
    if (c == 6 && l == 1)
        for (int k = 6; k <= 15; ++k) Draw_Mesh(k);
    if (c == 6 && l == 3) {
        Draw_Mesh(0);
        Draw_Mesh(1);
        Draw_Overlay(5);
    }
    if (c == 1 && l == 2) {
        // Animation 1 drifts left by a step per frame, waits at its stop and starts again.
        if (Cls_Location_Animation* drifting = Animation(1)) {
            drifting->x -= DRIFT_STEP;
            if (drifting->x <= DRIFT_STOP_X) {
                drifting->x = DRIFT_STOP_X;
                drifting->timer -= game_globals.frame_delta_time;
                if (drifting->timer <= 0) {
                    drifting->x = DRIFT_RESTART_X;
                    drifting->timer = DRIFT_WAIT;
                }
            }
        }
        Draw_Animation(1, false);
        Draw_Overlay(3);
    }
}

void Cls_Game::Render_Over_Low_Animations()
{
    const int c = chapter_index, l = location_index;
    if (c == 3 && l == 1) {
        Draw_Mesh(3);
        Draw_Mesh(4);
    }
    if (c == 3 && l == 3) {
        if (Hotspot_Opened(0)) Draw_Animation(0, true);
        Draw_Mesh(5);
    }
}

void Cls_Game::Render_Over_Particles()
{
    const int c = chapter_index, l = location_index;
    if (c == 3 && l == 0 && game_globals.second_part) Draw_Animation(0, false);
    if (c == 3 && l == 1 && game_globals.second_part) Draw_Animation(1, false);
    if (c == 4 && l == 3) {
        Draw_Mesh(0);
        Draw_Mesh(1);
    }
    if (c == 7 && l == 1) {
        Draw_Mesh(1);
        Draw_Overlay(9);
    }
    if (c == 7 && l == 2) {
        if (Hotspot_Opened(0)) {
            Draw_Overlay(1);
            Draw_Overlay(2);
        } else {
            Draw_Overlay(0);
        }
        if (Hotspot_Opened(1)) Draw_Overlay(3);
        Draw_Overlay(4);
    }
    if (c == 7 && l == 3) {
        if (Hotspot_Opened(0)) {
            Draw_Overlay(1);
            Draw_Overlay(2);
        }
        if (Hotspot_Opened(1)) {
            Draw_Overlay(3);
            Draw_Overlay(4);
        }
        Draw_Overlay(0);
        Draw_Mesh(0);
    }
    if (c == 6 && l == 3 && chapter_portal.shown) Draw_Overlay(2);
}

void Cls_Game::Render_Over_Stage_Meshes()
{
    const int c = chapter_index, l = location_index;
    Cls_Location& location = locations[location_index];
    if (c == 1 && l == 1 && !chapter_portal.shown && chapter_portal.animation) {
        // The passage shows as a black shape at its place until it is shown.
        hgeAnimation& portal = *chapter_portal.animation;
        portal.SetColor(BLACK);
        portal.Render(chapter_portal.x, chapter_portal.y);
        portal.SetColor(PORTAL_WAITING_COLOUR);
    }
    if (c == 0 && l == 0) Render_Chapter_1_Scene(location);
    if (c == 1 && l == 1) {
        if (!Piece_Taken(11) && !Piece_Collected(11)) Draw_Overlay(1);
        if (Hotspot_Opened(4)) Draw_Overlay(2);
    }
    // The chandelier hangs until it falls in its mini-game.
    if (c == 2 && l == 1 && !Piece_Collected(1) && sub_scenes->chandelier.Mg14_Suspension_Y == MG14_HANGING_Y) {
        Draw_Overlay(1);
        Draw_Overlay_Rotated(0);
    }
    if (c == 2 && l == 3) {
        if (!Hotspot_Opened(1)) Draw_Overlay(0);
        if (!Object_Done(1)) Draw_Overlay(1);
    }
    if (c == 2 && l == 4) {
        if (Object_Done(0)) {
            Draw_Overlay(1);
            Draw_Overlay(2);
        } else {
            Draw_Overlay(0);
        }
        Draw_Overlay(chapter_portal.shown ? 4 : 3);
    }
    if (c == 2 && l == 1 && !Object_Done(1)) {
        Draw_Overlay(2);
        Draw_Mesh(0);
    }
}

// The first location of the first chapter: an overlay from the first stage on, an overlay that
// shows as object 1 fades, and an overlay that fades once animation 1 nears its target.
void Cls_Game::Render_Chapter_1_Scene(Cls_Location& location)
{
    const int stage = location.stage_index, type = location.Stage_Type();
    if (stage > 0) Draw_Overlay(10);
    if (location.object_count > 1 && location.objects[1].animation) {
        const uint32_t colour = location.objects[1].animation->GetColor();
        Cls_Overlay* shadow = Overlay(11);
        if (colour < BLACK && shadow) {
            shadow->sprite->SetColor(BLACK - colour);
            Draw_Overlay(11);
        }
    }
    Cls_Overlay* fading = Overlay(12);
    const Cls_Location_Animation* walker = Animation(1);
    if (fading && walker && stage == 3 && type == STAGE_DIALOGUE &&
        std::fabs(walker->x - walker->path_end_x) < NEAR_TARGET &&
        std::fabs(walker->y - walker->path_end_y) < NEAR_TARGET) {
        const uint32_t colour = fading->sprite->GetColor();
        fading->sprite->SetColor(colour < FADING_OVERLAY_END ? 0 : colour - FADING_OVERLAY_STEP);
    }
    if ((stage == 1 && type == STAGE_DIALOGUE) || (stage == 2 && type == STAGE_EXPLORATION) ||
        (stage == 3 && type == STAGE_DIALOGUE))
        Draw_Overlay(12);
    if (game_globals.scripted_animation) Draw_Overlay(14);
}

void Cls_Game::Render_Before_Objects()
{
    const int c = chapter_index, l = location_index;
    if (c == 2 && l == 0) Render_Chapter_3_Flight();
    if (c == 3 && l == 1) {
        if (Hotspot_Opened(0)) {
            Draw_Overlay(2);
        } else {
            Draw_Animation(0, true);
            Draw_Overlay(1);
        }
        if (Hotspot_Opened(1)) Draw_Overlay(3);
    }
    if (c == 3 && l == 2) {
        if (Object_Done(0)) {
            Draw_Animation(0, true);
            Draw_Overlay(0);
            Draw_Overlay(1);
        } else {
            Draw_Overlay(2);
        }
        if (Piece_Collected(9)) Draw_Animation(1, true);
    }
    if (c == 5 && l == 3) Draw_Overlay(0);
    if (c == 6 && l == 3) {
        Draw_Overlay(6);
        Draw_Overlay(3);
        Draw_Overlay(4);
    }
    if (c == 6 && l == 1) {
        Draw_Overlay(0);
        if (Object_Done(1)) Draw_Overlay(2);
        Draw_Overlay(Hotspot_Opened(0) ? 4 : 3);
    }
}

// The first location of the third chapter: once the first collection is handed in, animation 0
// shrinks away along overlay 4's flight.
void Cls_Game::Render_Chapter_3_Flight()
{
    const bool second_part = game_globals.second_part;
    const float timer = game_globals.scripted_animation_timer;
    if (!second_part || timer > 0) {
        Draw_Overlay(1);
        if (locations[location_index].stage_index > 1) Draw_Overlay(2);
    }
    if (second_part && !game_globals.scripted_animation)
        Draw_Overlay(6);
    else
        Draw_Overlay(5);
    if (!second_part) return;
    if (timer > 0) Draw_Overlay(3);
    Cls_Location_Animation* flyer = Animation(0);
    const Cls_Overlay* flight = Overlay(4);
    if (game_globals.scripted_animation && timer == 0 && flyer && flight) {
        const float dt = game_globals.frame_delta_time;
        flyer->animation->Update(dt);
        flyer->scale -= 0.3f * dt;
        flyer->animation->RenderEx(flight->flight_x, flight->flight_y, 0, flyer->scale, 0);
    }
}

void Cls_Game::Render_Over_Objects()
{
    const int c = chapter_index, l = location_index;
    Cls_Location& location = locations[location_index];
    if (c == 3 && l == 4) {
        if (Hotspot_Opened(1)) Draw_Overlay(0);
        if (Object_Done(1)) Draw_Overlay(1);
    }
    if (c == 5 && l == 0) {
        if (Object_Done(1)) {
            Draw_Overlay(0);
            Draw_Overlay(1);
        }
        if (Hotspot_Opened(0)) Draw_Overlay(2);
    }
    if (c == 5 && l == 1) {
        if (!Object_Done(0)) Draw_Overlay(0);
        if (!Object_Done(1)) Draw_Overlay(1);
    }
    if (c == 5 && l == 2) {
        if (location.stage_index > 2) {
            Draw_Overlay(1);
            Draw_Overlay(2);
        } else {
            Draw_Overlay(0);
        }
        if (Object_Done(1)) Draw_Overlay(3);
        if (location.stage_index > 3) Draw_Overlay(4);
    }
    if (c == 5 && l == 3) {
        if (Hotspot_Opened(0)) Draw_Overlay(5);
        Draw_Overlay(Hotspot_Opened(1) ? 7 : 6);
    }
    if (c == 5 && l == 4) {
        if (!Hotspot_Opened(0)) Draw_Overlay(2);
        if (!Object_Done(1)) Draw_Mesh(0);
    }
    if (c == 0 && l == 3) {
        // Once object 0 is done, overlay 3 spins for as long as its hold lasts.
        Cls_Overlay* spinning = Overlay(3);
        if (spinning && Object_Done(0) && !location.objects[0].restored_done && spinning->blink_hold_timer >= 0) {
            spinning->blink_hold_timer -= game_globals.frame_delta_time;
            spinning->sway_angle += game_globals.frame_delta_time;
            Draw_Overlay_Rotated(3);
        }
    }
}

void Cls_Game::Render_Over_Overlays()
{
    const int c = chapter_index, l = location_index;
    if (c == 4 && l == 0 && !Hotspot_Opened(3)) Draw_Overlay_Rotated(4);
    if (c == 4 && l == 1) {
        if (Hotspot_Opened(0)) {
            Draw_Overlay(4);
            Draw_Animation(1, true);
        } else {
            Draw_Overlay_Rotated(3);
            Draw_Animation(0, true);
        }
        if (Object_Done(1)) Draw_Overlay(1);
    }
    if (c == 4 && l == 2) {
        Draw_Overlay(Hotspot_Opened(0) ? 2 : 1);
        if (Hotspot_Opened(1)) Draw_Overlay(3);
    }
    if (c == 4 && l == 3) {
        Draw_Overlay(Object_Done(1) ? 3 : 2);
        Draw_Overlay(Hotspot_Opened(1) ? 1 : 0);
    }
    if (c == 4 && l == 4) {
        if (Hotspot_Opened(0)) Draw_Overlay(0);
        if (!Hotspot_Opened(1)) Draw_Overlay(1);
    }
    if (c == 6 && l == 0) {
        Draw_Overlay(Hotspot_Opened(0) ? 1 : 2);
        if (Hotspot_Opened(1)) Draw_Overlay(4);
    }
    if (c == 6 && l == 2) {
        if (Object_Done(1)) {
            Draw_Overlay(1);
            Draw_Overlay(3);
        } else {
            Draw_Overlay(2);
        }
    }
    if (c == 6 && l == 3) Draw_Overlay(Hotspot_Opened(0) ? 1 : 0);
}

void Cls_Game::Render_Over_Exit_Sparkles()
{
    const int c = chapter_index, l = location_index;
    Cls_Location& location = locations[location_index];
    if (c == 0 && l == 3 && location.object_count > 0 && location.objects[0].animation) {
        // Animation 0 and mesh 1 show as object 0 fades.
        const uint32_t colour = location.objects[0].animation->GetColor();
        if (colour < BLACK) {
            const uint32_t shown = BLACK - colour;
            if (Cls_Location_Animation* slot = Animation(0)) {
                slot->animation->SetColor(shown);
                Draw_Animation(0, false);
            }
            if (Cls_Location_Mesh* mesh = Mesh(1)) {
                for (int row = 0; row < mesh->rows; ++row)
                    for (int column = 0; column < mesh->columns; ++column) mesh->mesh->SetColor(column, row, shown);
                Draw_Mesh(1);
            }
        }
    }
    if (c == 3 && l == 0 && Object_Done(1)) {
        Draw_Overlay(3);
        Draw_Animation(1, true);
    }
    if (c == 7 && l == 0) {
        if (Object_Done(0))
            for (int k = 1; k <= 3; ++k) Draw_Overlay(k);
        if (!game_globals.second_part) Draw_Overlay(0);
    }
    if (c == 7 && l == 1) {
        if (Object_Done(0)) Draw_Overlay(5);
        if (Hotspot_Opened(0))
            for (int k = 10; k <= 15; ++k) Draw_Overlay(k);
    }
}

void Cls_Game::Render_Over_Weather()
{
    if (chapter_index == 3 && location_index == 3 && !Hotspot_Opened(1)) Draw_Overlay(1);
    if (chapter_index == 4 && location_index == 1) Draw_Overlay(chapter_portal.shown ? 6 : 5);
}
