// What each location draws of its own at fixed points of the frame: overlays, meshes, animations and
// particle systems by their index in the location's lists, some of them only in a state of the
// location. One table, by point of the frame and then by chapter and location; rows of one location at
// one point draw in the table's order.
#include <cmath>

#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Opaque black in ARGB. The draws below also subtract a colour from it to get the opposite alpha.
const uint32_t BLACK = 0xFF000000;
const uint32_t PORTAL_WAITING_COLOUR = 0x8F000000; // the chapter portal's colour before it is shown
// Each frame the drift moves 0.4 units left. From the restart x of 302 it reaches the stop at 85
// after 543 frames, then waits 10 of frame_delta_time's seconds.
const float DRIFT_STEP = 0.4f, DRIFT_STOP_X = 85, DRIFT_RESTART_X = 302, DRIFT_WAIT = 10;
// The alpha drops by 0x07 each frame. A colour below 0x08000001 is set straight to 0.
const uint32_t FADING_OVERLAY_STEP = 0x07000000, FADING_OVERLAY_END = 0x08000001;
// Both axes have to be within 70 units of the path end.
const float NEAR_TARGET = 70;
const float FLIGHT_SHRINK = 0.3f; // scale lost per second
const float ZOOM_SPEED = 0.2f;    // scale gained or lost per second

// One row of the draw table. A row runs only when the chapter, the location and the point all
// match the current ones.
struct Location_Draw
{
    int chapter, location;
    E_Location_Draw_Point point;
    // A plain function pointer, so only capture-less lambdas can fill it.
    void (*draw)(Cls_Game& game);
};

// The animation drifts left by a step per frame, waits at its stop and starts again.
void Drift_Left(Cls_Location_Animation& drifting, float dt)
{
    // The step is per frame, not scaled by dt, so the drift speed follows the frame rate.
    drifting.x -= DRIFT_STEP;
    if (drifting.x > DRIFT_STOP_X) return;
    drifting.x = DRIFT_STOP_X;
    // The wait timer counts down only while the animation sits at the stop. Example: x 85.3 steps
    // to 84.9, is clamped to 85, and the timer starts falling.
    drifting.timer -= dt;
    if (drifting.timer <= 0) {
        drifting.x = DRIFT_RESTART_X;
        drifting.timer = DRIFT_WAIT;
    }
}

} // namespace

// Scans the whole table on each call. If no row matches, nothing is drawn.
void Cls_Game::Render_Location_Draws(E_Location_Draw_Point point)
{
    // The locations that draw and advance all their particle systems once more.
    const auto every_particle_system = [](Cls_Game& g) {
        // Captures nothing, so it converts to the row's function pointer like the other lambdas.
        g.Advance_Particle_Systems(0, LOCATION_PARTICLE_SLOTS - 1, game_globals.frame_delta_time);
    };
    // Static, so the table is built once and shared by every call.
    static const Location_Draw draws[] = {
        {6, 1, DRAW_BEHIND_WEATHER, [](Cls_Game& g) { g.Draw_Overlay(1); }},
        {6, 2, DRAW_BEHIND_WEATHER, [](Cls_Game& g) { g.Draw_Overlay(0); }},
        {6, 3, DRAW_BEHIND_WEATHER, [](Cls_Game& g) { g.Draw_Overlay(7); }},

        {4, 0, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Overlay(1);
             g.Draw_Mesh(0);
             g.Draw_Mesh(1);
         }},
        {4, 2, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Mesh(0);
             g.Draw_Mesh(1);
         }},
        {6, 0, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Mesh(2);
             g.Draw_Mesh(1);
             g.Draw_Mesh(0);
         }},
        {6, 1, DRAW_BEHIND_BACKGROUND, [](Cls_Game& g) { g.Draw_Meshes(0, 5); }},
        {7, 1, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Overlay(0);
             g.Draw_Mesh(0);
         }},
        {1, 0, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Overlay(1);
             g.Render_Scroll_Layer_B();
         }},
        {3, 1, DRAW_BEHIND_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Overlay(4);
             g.Draw_Overlay(5, true);
             g.Draw_Overlay(6, true);
             g.Draw_Meshes(0, 2);
         }},

        {1, 0, DRAW_OVER_BACKGROUND, [](Cls_Game& g) { g.Draw_Mesh(0); }},
        {6, 1, DRAW_OVER_BACKGROUND, [](Cls_Game& g) { g.Draw_Meshes(6, 15); }},
        {6, 3, DRAW_OVER_BACKGROUND,
         [](Cls_Game& g) {
             g.Draw_Mesh(0);
             g.Draw_Mesh(1);
             g.Draw_Overlay(5);
         }},
        {1, 2, DRAW_OVER_BACKGROUND,
         [](Cls_Game& g) {
             // The drift advances only when this draw point runs, so its motion is tied to
             // rendering, not to Update.
             if (Cls_Location_Animation* drifting = g.Animation(1))
                 Drift_Left(*drifting, game_globals.frame_delta_time);
             g.Draw_Animation(1, false);
             g.Draw_Overlay(3);
         }},

        {3, 1, DRAW_OVER_LOW_ANIMATIONS,
         [](Cls_Game& g) {
             g.Draw_Mesh(3);
             g.Draw_Mesh(4);
         }},
        {3, 3, DRAW_OVER_LOW_ANIMATIONS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) g.Draw_Animation(0, true);
             g.Draw_Mesh(5);
         }},

        {1, 2, DRAW_OVER_PARTICLES, every_particle_system},
        {2, 0, DRAW_OVER_PARTICLES, every_particle_system},
        {2, 1, DRAW_OVER_PARTICLES, every_particle_system},
        {2, 2, DRAW_OVER_PARTICLES, every_particle_system},
        {2, 3, DRAW_OVER_PARTICLES, every_particle_system},
        {3, 4, DRAW_OVER_PARTICLES, every_particle_system},
        {2, 4, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) { g.Advance_Particle_Systems(0, 2, game_globals.frame_delta_time); }},
        {3, 0, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             if (game_globals.second_part) g.Draw_Animation(0, false);
         }},
        {3, 1, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             if (game_globals.second_part) g.Draw_Animation(1, false);
         }},
        {4, 3, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             g.Draw_Mesh(0);
             g.Draw_Mesh(1);
         }},
        {7, 1, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             g.Draw_Mesh(1);
             g.Draw_Overlay(9);
         }},
        {7, 2, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) {
                 g.Draw_Overlay(1);
                 g.Draw_Overlay(2);
             } else {
                 g.Draw_Overlay(0);
             }
             if (g.Hotspot_Opened(1)) g.Draw_Overlay(3);
             g.Draw_Overlay(4);
         }},
        {7, 3, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) {
                 g.Draw_Overlay(1);
                 g.Draw_Overlay(2);
             }
             if (g.Hotspot_Opened(1)) {
                 g.Draw_Overlay(3);
                 g.Draw_Overlay(4);
             }
             g.Draw_Overlay(0);
             g.Draw_Mesh(0);
         }},
        {6, 3, DRAW_OVER_PARTICLES,
         [](Cls_Game& g) {
             if (g.chapter_portal.shown) g.Draw_Overlay(2);
         }},

        // The passage shows as a black shape at its place until it is shown.
        {1, 1, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             // The portal renders black, then keeps the waiting colour for any other draw until it
             // is shown.
             if (g.chapter_portal.shown || !g.chapter_portal.animation) return;
             hgeAnimation& portal = *g.chapter_portal.animation;
             portal.SetColor(BLACK);
             portal.Render(g.chapter_portal.x, g.chapter_portal.y);
             portal.SetColor(PORTAL_WAITING_COLOUR);
         }},
        {0, 0, DRAW_OVER_STAGE_MESHES, [](Cls_Game& g) { g.Render_Chapter_1_Scene(g.locations[g.location_index]); }},
        {1, 1, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             if (!g.Piece_Taken(11) && !g.Piece_Collected(11)) g.Draw_Overlay(1);
             if (g.Hotspot_Opened(4)) g.Draw_Overlay(2);
         }},
        // The chandelier hangs until it falls in its mini-game.
        {2, 1, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             // The overlays show only while the suspension sits exactly at MG14_HANGING_Y and
             // piece 1 is not collected. Any other y hides them.
             if (g.Piece_Collected(1) || g.sub_scenes->chandelier.Mg14_Suspension_Y != MG14_HANGING_Y) return;
             g.Draw_Overlay(1);
             g.Draw_Overlay_Rotated(0);
         }},
        {2, 3, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             if (!g.Hotspot_Opened(1)) g.Draw_Overlay(0);
             if (!g.Object_Done(1)) g.Draw_Overlay(1);
         }},
        {2, 4, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             if (g.Object_Done(0)) {
                 g.Draw_Overlay(1);
                 g.Draw_Overlay(2);
             } else {
                 g.Draw_Overlay(0);
             }
             // Overlay 4 replaces overlay 3 once the chapter portal is shown.
             g.Draw_Overlay(g.chapter_portal.shown ? 4 : 3);
         }},
        {2, 1, DRAW_OVER_STAGE_MESHES,
         [](Cls_Game& g) {
             // This second row for the same location and point runs after the first one, in table
             // order.
             if (g.Object_Done(1)) return;
             g.Draw_Overlay(2);
             g.Draw_Mesh(0);
         }},

        {2, 0, DRAW_BEFORE_OBJECTS, [](Cls_Game& g) { g.Render_Chapter_3_Flight(); }},
        {3, 1, DRAW_BEFORE_OBJECTS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) {
                 g.Draw_Overlay(2);
             } else {
                 g.Draw_Animation(0, true);
                 g.Draw_Overlay(1);
             }
             if (g.Hotspot_Opened(1)) g.Draw_Overlay(3);
         }},
        {3, 2, DRAW_BEFORE_OBJECTS,
         [](Cls_Game& g) {
             if (g.Object_Done(0)) {
                 g.Draw_Animation(0, true);
                 g.Draw_Overlay(0);
                 g.Draw_Overlay(1);
             } else {
                 g.Draw_Overlay(2);
             }
             if (g.Piece_Collected(9)) g.Draw_Animation(1, true);
         }},
        {5, 3, DRAW_BEFORE_OBJECTS, [](Cls_Game& g) { g.Draw_Overlay(0); }},
        {6, 3, DRAW_BEFORE_OBJECTS,
         [](Cls_Game& g) {
             g.Draw_Overlay(6);
             g.Draw_Overlay(3);
             g.Draw_Overlay(4);
         }},
        {6, 1, DRAW_BEFORE_OBJECTS,
         [](Cls_Game& g) {
             g.Draw_Overlay(0);
             if (g.Object_Done(1)) g.Draw_Overlay(2);
             g.Draw_Overlay(g.Hotspot_Opened(0) ? 4 : 3);
         }},

        {3, 4, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(1)) g.Draw_Overlay(0);
             if (g.Object_Done(1)) g.Draw_Overlay(1);
         }},
        {5, 0, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             if (g.Object_Done(1)) {
                 g.Draw_Overlay(0);
                 g.Draw_Overlay(1);
             }
             if (g.Hotspot_Opened(0)) g.Draw_Overlay(2);
         }},
        {5, 1, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             if (!g.Object_Done(0)) g.Draw_Overlay(0);
             if (!g.Object_Done(1)) g.Draw_Overlay(1);
         }},
        {5, 2, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             // Example: at stage 3, overlays 1 and 2 replace overlay 0. At stage 4, overlay 4 is
             // drawn as well.
             const int stage = g.locations[g.location_index].stage_index;
             if (stage > 2) {
                 g.Draw_Overlay(1);
                 g.Draw_Overlay(2);
             } else {
                 g.Draw_Overlay(0);
             }
             if (g.Object_Done(1)) g.Draw_Overlay(3);
             if (stage > 3) g.Draw_Overlay(4);
         }},
        {5, 3, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) g.Draw_Overlay(5);
             g.Draw_Overlay(g.Hotspot_Opened(1) ? 7 : 6);
         }},
        {5, 4, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             if (!g.Hotspot_Opened(0)) g.Draw_Overlay(2);
             if (!g.Object_Done(1)) g.Draw_Mesh(0);
         }},
        // Once object 0 is done, overlay 3 spins for as long as its hold lasts.
        {0, 3, DRAW_OVER_OBJECTS,
         [](Cls_Game& g) {
             Cls_Overlay* spinning = g.Overlay(3);
             const Cls_Location& location = g.locations[g.location_index];
             // The spin runs while the hold timer is not negative. The negated comparison also
             // stops it for a NaN timer. An object restored as done does not spin again.
             if (!spinning || !g.Object_Done(0) || location.objects[0].restored_done ||
                 !(spinning->blink_hold_timer >= 0))
                 return;
             // Each frame takes dt off the hold and adds dt to the angle, so the angle grows by
             // one unit per second of spin.
             spinning->blink_hold_timer -= game_globals.frame_delta_time;
             spinning->sway_angle += game_globals.frame_delta_time;
             g.Draw_Overlay_Rotated(3);
         }},

        {0, 1, DRAW_OVER_HOTSPOTS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(3)) g.Advance_Particle_Systems(0, 2, game_globals.frame_delta_time);
         }},
        {0, 2, DRAW_OVER_HOTSPOTS,
         [](Cls_Game& g) {
             // Half of dt is passed, so these systems run at half speed.
             if (g.Hotspot_Opened(4)) g.Advance_Particle_Systems(0, 2, game_globals.frame_delta_time / 2);
         }},

        // Mesh 3 bobs with overlay 0.
        {6, 0, DRAW_OVER_MIDDLE_ANIMATIONS,
         [](Cls_Game& g) {
             const Cls_Overlay* bobbing = g.Overlay(0);
             if (Cls_Location_Mesh* mesh = g.Mesh(3))
                 mesh->mesh->Render(mesh->x, mesh->y + (bobbing ? bobbing->bob_offset : 0));
             g.Draw_Mesh(4);
         }},

        {4, 0, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             if (!g.Hotspot_Opened(3)) g.Draw_Overlay_Rotated(4);
         }},
        {4, 1, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) {
                 g.Draw_Overlay(4);
                 g.Draw_Animation(1, true);
             } else {
                 g.Draw_Overlay_Rotated(3);
                 g.Draw_Animation(0, true);
             }
             if (g.Object_Done(1)) g.Draw_Overlay(1);
         }},
        {4, 2, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             g.Draw_Overlay(g.Hotspot_Opened(0) ? 2 : 1);
             if (g.Hotspot_Opened(1)) g.Draw_Overlay(3);
         }},
        {4, 3, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             g.Draw_Overlay(g.Object_Done(1) ? 3 : 2);
             g.Draw_Overlay(g.Hotspot_Opened(1) ? 1 : 0);
         }},
        {4, 4, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             if (g.Hotspot_Opened(0)) g.Draw_Overlay(0);
             if (!g.Hotspot_Opened(1)) g.Draw_Overlay(1);
         }},
        {6, 0, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             g.Draw_Overlay(g.Hotspot_Opened(0) ? 1 : 2);
             if (g.Hotspot_Opened(1)) g.Draw_Overlay(4);
         }},
        {6, 2, DRAW_OVER_OVERLAYS,
         [](Cls_Game& g) {
             if (g.Object_Done(1)) {
                 g.Draw_Overlay(1);
                 g.Draw_Overlay(3);
             } else {
                 g.Draw_Overlay(2);
             }
         }},
        {6, 3, DRAW_OVER_OVERLAYS, [](Cls_Game& g) { g.Draw_Overlay(g.Hotspot_Opened(0) ? 1 : 0); }},

        {3, 0, DRAW_OVER_CLICK_TASK,
         [](Cls_Game& g) {
             if (g.Object_Done(0)) return;
             g.Draw_Overlay(1);
             g.Advance_Particle_Systems(0, 2, game_globals.frame_delta_time);
         }},

        // Animation 0 and mesh 1 show as object 0 fades.
        {0, 3, DRAW_OVER_EXIT_SPARKLES,
         [](Cls_Game& g) {
             const Cls_Location& location = g.locations[g.location_index];
             // With no objects, or no animation on object 0, nothing is drawn.
             if (location.object_count <= 0 || !location.objects[0].animation) return;
             const uint32_t colour = location.objects[0].animation->GetColor();
             // An object with full alpha shows nothing here. As it fades, the shown colour gains
             // what the object loses. Example: an object colour of 0x40000000 gives 0xBF000000.
             if (colour >= BLACK) return;
             const uint32_t shown = BLACK - colour;
             if (Cls_Location_Animation* slot = g.Animation(0)) {
                 slot->animation->SetColor(shown);
                 g.Draw_Animation(0, false);
             }
             if (Cls_Location_Mesh* mesh = g.Mesh(1)) {
                 // Every vertex of the mesh takes the same colour, so the whole mesh fades in
                 // evenly.
                 for (int row = 0; row < mesh->rows; ++row)
                     for (int column = 0; column < mesh->columns; ++column) mesh->mesh->SetColor(column, row, shown);
                 g.Draw_Mesh(1);
             }
         }},
        {3, 0, DRAW_OVER_EXIT_SPARKLES,
         [](Cls_Game& g) {
             if (!g.Object_Done(1)) return;
             g.Draw_Overlay(3);
             g.Draw_Animation(1, true);
         }},
        {7, 0, DRAW_OVER_EXIT_SPARKLES,
         [](Cls_Game& g) {
             if (g.Object_Done(0)) g.Draw_Overlays(1, 3);
             if (!game_globals.second_part) g.Draw_Overlay(0);
         }},
        {7, 1, DRAW_OVER_EXIT_SPARKLES,
         [](Cls_Game& g) {
             if (g.Object_Done(0)) g.Draw_Overlay(5);
             if (g.Hotspot_Opened(0)) g.Draw_Overlays(10, 15);
         }},

        {3, 3, DRAW_OVER_WEATHER,
         [](Cls_Game& g) {
             if (!g.Hotspot_Opened(1)) g.Draw_Overlay(1);
         }},
        {4, 1, DRAW_OVER_WEATHER, [](Cls_Game& g) { g.Draw_Overlay(g.chapter_portal.shown ? 6 : 5); }},

        {0, 0, DRAW_BEFORE_PORTAL, [](Cls_Game& g) { g.Render_Scripted_Zoom(); }},
        {3, 4, DRAW_BEFORE_PORTAL,
         [](Cls_Game& g) {
             if (g.chapter_portal.shown) g.Draw_Overlays(2, 3);
         }},
    };
    for (const Location_Draw& draw : draws)
        if (draw.point == point && draw.chapter == chapter_index && draw.location == location_index) draw.draw(*this);
}

// The first location of the first chapter: an overlay from the first stage on, an overlay that
// shows as object 1 fades, and an overlay that fades once animation 1 nears its target.
void Cls_Game::Render_Chapter_1_Scene(Cls_Location& location)
{
    const int stage = location.stage_index, type = location.Stage_Type();
    // Overlay 10 shows at every stage after the first.
    if (stage > 0) Draw_Overlay(10);
    if (location.object_count > 1 && location.objects[1].animation) {
        const uint32_t colour = location.objects[1].animation->GetColor();
        Cls_Overlay* shadow = Overlay(11);
        // Overlay 11 is coloured with the complement of object 1's colour, so it appears as the
        // object fades.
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
        // Example: from alpha 0xFF, steps of 0x07 leave 0x03 after 36 frames, which is below the
        // end value, so the 37th frame sets the colour to 0.
        fading->sprite->SetColor(colour < FADING_OVERLAY_END ? 0 : colour - FADING_OVERLAY_STEP);
    }
    // Overlay 12 shows at stage 1 in dialogue, at stage 2 in exploration and at stage 3 in
    // dialogue. Outside these, its fade above has no visible effect.
    if ((stage == 1 && type == STAGE_DIALOGUE) || (stage == 2 && type == STAGE_EXPLORATION) ||
        (stage == 3 && type == STAGE_DIALOGUE))
        Draw_Overlay(12);
    // Overlay 14 is the overlay that Update_Scripted_Walk flashes. It is drawn only while that
    // scene runs.
    if (game_globals.scripted_animation) Draw_Overlay(14);
}

// The first location of the third chapter: once the first collection is handed in, animation 0
// shrinks away along overlay 4's flight.
void Cls_Game::Render_Chapter_3_Flight()
{
    const bool second_part = game_globals.second_part;
    const float timer = game_globals.scripted_animation_timer;
    // Overlays 1 and 2 stay until the second part's flight delay runs out.
    if (!second_part || timer > 0) {
        Draw_Overlay(1);
        if (locations[location_index].stage_index > 1) Draw_Overlay(2);
    }
    // Overlay 6 replaces overlay 5 once the second part's scene has ended.
    if (second_part && !game_globals.scripted_animation)
        Draw_Overlay(6);
    else
        Draw_Overlay(5);
    if (!second_part) return;
    if (timer > 0) Draw_Overlay(3);
    Cls_Location_Animation* flyer = Animation(0);
    const Cls_Overlay* flight = Overlay(4);
    // The timer has to be exactly 0. Update_Scripted_Flight sets it to 0 when the delay runs out,
    // so the flyer appears from that frame on.
    if (game_globals.scripted_animation && timer == 0 && flyer && flight) {
        const float dt = game_globals.frame_delta_time;
        flyer->animation->Update(dt);
        // Example: at 0.3 per second, a scale of 1.0 reaches 0 after about 3.3 seconds of flight.
        flyer->scale -= FLIGHT_SHRINK * dt;
        flyer->animation->RenderEx(flight->flight_x, flight->flight_y, 0, flyer->scale, 0);
    }
}

// While the scripted scene of the first location of the first chapter runs, its animation zooms in or
// out.
void Cls_Game::Render_Scripted_Zoom()
{
    if (!game_globals.scripted_animation) return;
    const float dt = game_globals.frame_delta_time;
    Cls_Location_Animation* first = Animation(0);
    Cls_Location_Animation* second = Animation(1);
    if (first) first->animation->Update(dt);
    if (second) second->animation->Update(dt);
    // Both animations advance their frames, but only one zooms: animation 1 grows in the second
    // part, animation 0 shrinks before it.
    Cls_Location_Animation* zooming = game_globals.second_part ? second : first;
    if (!zooming) return;
    // Example: at 0.2 per second, a scale of 1.0 becomes 0.6 after 2 seconds in the first part.
    zooming->scale += game_globals.second_part ? ZOOM_SPEED * dt : -ZOOM_SPEED * dt;
    zooming->animation->RenderEx(zooming->x, zooming->y, 0, zooming->scale, 0);
}
