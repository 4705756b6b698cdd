// One frame of a running chapter, drawn from the back to the front: the order of the steps is the
// only depth order.
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// The opaque clear colour behind every layer of a location.
const uint32_t SKY = 0xFF6CDDF7;
const uint32_t BLACK = 0xFF000000;
// The small pointer marker is drawn this far right of and below the system pointer.
const float POINTER_DX = 5, POINTER_DY = 15;
const float PI = 3.1415927f;

// Overlay blinks: the alpha falls by the step to the lower bound, rests at the floor for the hold
// time and rises back.
struct Blink
{
    // Each step changes only the alpha byte: for example, 0x02000000 is 2 alpha levels per frame.
    // The comparisons work on the whole colour, which has zero RGB once the blink has snapped to
    // black or the floor.
    uint32_t step, lower, floor;
};
// From opaque, alpha falls 2 a frame: after 60 frames it reaches 0x87, at or below 0x88, and is
// set to 0x80. Rising from 0x80 by 2, it passes 0xF7 after 60 frames and snaps to opaque black.
const Blink HALF_BLINK = {0x02000000, 0x88000000, 0x80000000};
// Falls 5 a frame down to 0x08 or less, then rests fully transparent for the hold time.
const Blink FULL_BLINK = {0x05000000, 0x08000000, 0x00000000}; // chapter index 0, location 1
const uint32_t BLINK_TOP = 0xF7000000;

// Pulse steps are per frame, not scaled by time. From 0x80, alpha passes 0xFA after 62 frames and
// snaps to 0xFF. It then falls 2 a frame and drops below 0x38 after 100 frames.
const uint32_t ANIMATION_PULSE_STEP = 0x02000000;
const uint32_t ANIMATION_PULSE_TOP = 0xFA000000;
const uint32_t ANIMATION_PULSE_BOTTOM = 0x38000000;
const uint32_t ANIMATION_PULSE_RESTART = 0x80000000;

// Units per second. With an amplitude of 6, the offset swings from +6 to -6 in about 3 seconds.
const float BOB_SPEED = 4;
const float SWAY_SLOWING = 0.3f; // the ease lost per second past the turning angle, and its floor

bool Fading(const Cls_Location& location)
{
    return location.fading_out || location.fading_in;
}

// While falling, the alpha steps down only while the hold timer still equals its full time. Once
// the floor is reached, the colour stays pinned at the floor and the timer counts down by dt. When
// it goes negative, the timer is reset and the rise begins.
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

// The direction flips only after the offset has passed the amplitude, so it can overshoot by one
// frame's step.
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
    // The speed is scaled by the ease, so the angle keeps moving past the limit, more and more
    // slowly, until the flip. For example, a divisor of 16 gives a turning angle of about 0.196
    // rad.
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

// A vertical scale of 0 makes the engine reuse the horizontal scale, so the animation scales
// evenly without rotation.
void Draw_Scaled(const Cls_Location_Animation& slot)
{
    slot.animation->RenderEx(slot.x, slot.y, 0, slot.scale, 0);
}

} // namespace

// Each pass is followed by a hook for location-specific drawing, so custom drawing can slot in at
// any depth. A playing cut-scene replaces the whole frame.
void Cls_Game::Render()
{
    if (Render_Cut_Scene()) return;
    Cls_Location& location = locations[location_index];
    const int c = chapter_index, l = location_index;
    // Rain is drawn only in chapter 1, and only while it has clouds.
    const bool rain = c == 1 && Has_Clouds();

    hge->Gfx_BeginScene();
    hge->Gfx_Clear(SKY);
    Render_Underlays();
    Render_Location_Draws(DRAW_BEHIND_WEATHER);
    if (rain) Render_Rain(RAIN_PASS_SKY_SHADE);
    if (Has_Clouds()) Render_Clouds();
    Render_Location_Draws(DRAW_BEHIND_BACKGROUND);
    // An active scrolling layer takes the place of the static background.
    if (location.scroll_layer_a.on)
        Render_Scroll_Layer_A();
    else if (location.background)
        location.background->Render(0, 0);
    Render_Location_Draws(DRAW_OVER_BACKGROUND);
    Render_Early_Animations(false);
    Render_Location_Draws(DRAW_OVER_LOW_ANIMATIONS);
    Render_Particle_Systems();
    Render_Location_Draws(DRAW_OVER_PARTICLES);
    Render_Location_Objects(OBJECT_PASS_LAYER);
    Render_Early_Animations(true);
    Render_Location_Layers();
    Render_Late_Animations();
    Render_Stage_Meshes();
    Render_Location_Draws(DRAW_OVER_STAGE_MESHES);
    Render_Late_Overlays();
    Render_Lvl9_Effects(LVL9_LAYER_SCENE);
    Render_Location_Draws(DRAW_BEFORE_OBJECTS);
    Render_Location_Objects(OBJECT_PASS_SCENE);
    Render_Location_Draws(DRAW_OVER_OBJECTS);
    Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_PICTURES);
    Render_Location_Hotspots(HOTSPOT_PASS_OTHER, HOTSPOT_LAYER_PICTURES);
    Render_Location_Draws(DRAW_OVER_HOTSPOTS);
    Render_Middle_Animations();
    Render_Location_Draws(DRAW_OVER_MIDDLE_ANIMATIONS);
    Render_Main_Overlays();
    Render_Location_Draws(DRAW_OVER_OVERLAYS);
    Render_Plain_Meshes();
    // The click-task scene keeps drawing after its stage ends, for as long as items remain and the
    // panel is not closing.
    const bool click_task = Current_Stage_Type() == STAGE_CLICK_TASK ||
                            (location.click_task_item_count > 0 && !location.click_task_panel.closing);
    if (click_task) Render_Click_Task(CLICK_TASK_PASS_SCENE);
    Render_Location_Draws(DRAW_OVER_CLICK_TASK);
    Render_Exit_Sparkles();
    Render_Location_Draws(DRAW_OVER_EXIT_SPARKLES);
    if (rain) Render_Rain(RAIN_PASS_DROPS);
    if (c == 5) Render_Border_Effect(BORDER_EFFECT_PASS_FRONT);
    Render_Location_Draws(DRAW_OVER_WEATHER);
    Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_STARS);
    Render_Location_Objects(OBJECT_PASS_ICONS);
    Render_Dialogue_Box();
    const int type = Current_Stage_Type();
    const bool exploring = type == STAGE_EXPLORATION || type == STAGE_CLICK_TASK;
    // The message panel is skipped on the frame a dialogue box closes, and it shows only in
    // exploration or click-task stages.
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
    // Tutorial pointers appear only in chapter 0's first location or anywhere in chapter 1, and
    // never over an open sub-scene.
    if (((c == 0 && l == 0) || c == 1) && sub_scene == 0) Render_Tutorial_Pointers();
    Render_Location_Draws(DRAW_BEFORE_PORTAL);
    Render_Chapter_Portal();
    // The fade quad covers the scene and interface, but the diary book, video, cursor and hint
    // sparkles are drawn above it.
    if (Fading(location) || leave) hge->Gfx_RenderQuad(&location.fade_quad);
    Render_Diary(DIARY_LAYER_BOOK);
    Render_Video_Stage();
    Render_Diary(DIARY_LAYER_VIDEO);
    Render_Cursor();
    if (!Fading(location) && exploring && sub_scene == 0) Render_Hint_Sparkles();
    if (click_messages.shown) Render_Click_Messages();
    // Clearing at this point blanks everything drawn so far in the frame while the game saves and
    // leaves.
    if (save_and_leave) hge->Gfx_Clear(BLACK);
    hge->Gfx_EndScene();
    // Reset after use, so the closed-dialogue flag affects only the frame it was set in.
    game_globals.dialogue_closed = false;
}

void Cls_Game::Render_Exit_Sparkles()
{
    Cls_Location_Exits& exits = locations[location_index].exits;
    const float dt = game_globals.frame_delta_time;
    // The location's count is capped at the array size. Each index updates and draws the sparkle
    // of both exit zones, skipping any with no particle system.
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
    // On later frames the video draws unless this frame's click was taken. Its update uses the
    // engine's own frame time rather than the stored delta.
    if (game_globals.input_consumed || !video_player) return;
    video_player->Update(hge->Timer_GetDelta(), !hge->System_GetState(HGE_HIDEMOUSE));
    video_player->Render();
}

void Cls_Game::Render_Cursor()
{
    const float dt = game_globals.frame_delta_time;
    // The hand animates only over something interactive; elsewhere it rests on its first frame.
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
        // The exit arrow is turned to the angle stored for the current location's exits.
        if (exit_arrow_cursor)
            exit_arrow_cursor->RenderEx(mouse_x, mouse_y, locations[location_index].exits.cursor_angle, 1, 0);
    } else if (cursor_animation && !(chapter_index == 2 && sub_scenes->chandelier.Mg14_Aiming)) {
        // While the slingshot aims, its cross stands in for the cursor.
        cursor_animation->Render(mouse_x, mouse_y);
    }
    // Cleared after each frame's drawing, so the exit cursor shows only on frames where update
    // code sets the flag again.
    over_exit = false;
}

Cls_Overlay* Cls_Game::Overlay(int k)
{
    Cls_Overlay_Group& group = locations[location_index].overlays;
    // Returns null when k is outside both the location's count and the slot capacity, or when the
    // slot has no sprite. The drawing helpers then draw nothing.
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

// False for any index outside the location's objects.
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

// Indices run across both collections in turn. With QUEST_PIECE_SLOTS at 10, index 12 would map to
// the second collection's third piece; anything beyond both ranges gives null.
const Cls_Quest_Piece* Cls_Game::Piece(int k) const
{
    if (k >= 0 && k < QUEST_PIECE_SLOTS) return &quest_collections.first_pieces[k];
    if (k >= QUEST_PIECE_SLOTS && k < 2 * QUEST_PIECE_SLOTS)
        return &quest_collections.second_pieces[k - QUEST_PIECE_SLOTS];
    return nullptr;
}

// True once the piece has been obtained; false for an unknown index.
bool Cls_Game::Piece_Taken(int k) const
{
    const Cls_Quest_Piece* piece = Piece(k);
    return piece && piece->obtained;
}

// True once the piece has been placed; false for an unknown index.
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

void Cls_Game::Draw_Overlays(int first, int last)
{
    // Both ends are included; empty or out-of-range slots in between are skipped silently.
    for (int k = first; k <= last; ++k) Draw_Overlay(k);
}

void Cls_Game::Draw_Meshes(int first, int last)
{
    for (int k = first; k <= last; ++k) Draw_Mesh(k);
}

void Cls_Game::Draw_Animation(int k, bool advance)
{
    Cls_Location_Animation* slot = Animation(k);
    if (!slot) return;
    // Advancing here lets custom code move an animation that the passes leave alone.
    if (advance) slot->animation->Update(game_globals.frame_delta_time);
    slot->animation->Render(slot->x, slot->y);
}

// Draws the systems first..last that the location has, then advances them by dt.
void Cls_Game::Advance_Particle_Systems(int first, int last, float dt)
{
    // Each system is drawn before it is updated, so it shows the state from the previous update.
    // The loop stops at the location's count or the slot capacity, whichever is smaller.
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
        // Only back-layer overlays that are not swaying and not waiting for the first stage are
        // drawn here. The drawn flag keeps later overlay passes from drawing them again.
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
    // Called twice per frame: once before the objects' layer pass and once after it, with the
    // matching flag.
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
        // Late animations are drawn after the location layers; custom-drawn slots are left to the
        // location's own code.
        if (slot.animation && !slot.custom_drawn && slot.late_layer) Draw_Scaled(slot);
    }
}

void Cls_Game::Render_Particle_Systems()
{
    const float dt = game_globals.frame_delta_time;
    Cls_Particle_Group& group = locations[location_index].particles;
    // Custom-drawn systems are neither drawn nor advanced by this pass.
    for (int k = 0; k < group.count && k < LOCATION_PARTICLE_SLOTS; ++k) {
        hgeParticleSystem* system = group.slots[k].system.get();
        if (!system || group.slots[k].custom_drawn) continue;
        system->Render();
        system->Update(dt);
    }
}

void Cls_Game::Render_Location_Layers()
{
    Cls_Location& location = locations[location_index];
    // Every shown layer covers the whole screen from the top-left corner.
    for (int k = 0; k < LOCATION_LAYER_COUNT; ++k)
        if (location.layer_shown[k] && location.layers[k]) location.layers[k]->Render(0, 0);
}

void Cls_Game::Render_Stage_Meshes()
{
    Cls_Location& location = locations[location_index];
    // Nothing is drawn before the first stage.
    if (location.stage_index <= 0) return;
    const int stage = location.stage_index, type = location.Stage_Type();
    for (int k = 0; k < location.meshes.count && k < LOCATION_MESH_SLOTS; ++k) {
        const Cls_Location_Mesh& mesh = location.meshes.slots[k];
        if (!mesh.mesh || mesh.custom_drawn || !mesh.stage_pass) continue;
        bool drawn = false;
        // Only slots 1 to 3 can be drawn here. Slot 1 is always drawn. Slot 2 is drawn in dialogue
        // block 1 or in stage 2's exploration. Slot 3 is drawn in stage 3's dialogue or stage 4's
        // exploration.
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
        // Second-layer overlays are drawn above the stage meshes without bob or sway.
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
        // The pulse advances even for custom-drawn animations, so their alpha keeps changing
        // whoever draws them.
        if (slot.pulse) Pulse_Animation(slot);
        if (!slot.custom_drawn && !slot.early_layer && !slot.late_layer) Draw_Scaled(slot);
    }
}

void Cls_Game::Render_Main_Overlays()
{
    Cls_Location& location = locations[location_index];
    const float dt = game_globals.frame_delta_time;
    // Only chapter 0's second location uses the full blink.
    const Blink& blink = chapter_index == 0 && location_index == 1 ? FULL_BLINK : HALF_BLINK;
    for (int k = 0; k < location.overlays.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
        Cls_Overlay& overlay = location.overlays.slots[k];
        if (!overlay.sprite) continue;
        // Blink and bob state advance for every overlay with a sprite, including back-layer and
        // second-layer overlays already drawn this frame.
        if (overlay.blink) Blink_Overlay(overlay, blink, dt);
        if (overlay.bob) Bob_Overlay(overlay, dt);
        if (!overlay.back_layer && !overlay.second_layer) {
            const bool free = !overlay.drawn_this_frame && !overlay.after_first_stage;
            // The sway keeps advancing even when another pass has already drawn the overlay, so
            // its motion never stalls.
            if (overlay.sway) {
                if (free) overlay.sprite->RenderEx(overlay.x, overlay.y, overlay.sway_angle, 1, 0);
                Sway_Overlay(overlay, dt);
            } else if (free) {
                overlay.sprite->Render(overlay.x, overlay.y + overlay.bob_offset);
            }
            if (free) overlay.drawn_this_frame = true;
        }
        // Overlays held back for the first stage appear from stage 1 onwards, drawn here without
        // bob or sway.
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
        // Meshes without the stage flag are drawn every frame, above the overlays.
        if (mesh.mesh && !mesh.custom_drawn && !mesh.stage_pass) mesh.mesh->Render(mesh.x, mesh.y);
    }
}
