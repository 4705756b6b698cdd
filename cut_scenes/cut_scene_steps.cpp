// The step engine: each update plays one frame of the current step, each render draws it.
#include <cmath>

#include "cut_scenes/cut_scene.h"
#include "engine_helpers/sprite_maker.h"

namespace {

// Turns speed and frame time into pixels: at speed 0.5 and a frame of 0.02 s the longer axis moves
// 0.5 × 0.02 × 300 = 3 pixels.
const float PIXELS_PER_SPEED = 300;
// Movers at this speed or slower snap only within a tenth of the snap distance. The speeds are
// single precision and the bound is double, so a speed given as 0.08 counts as slow.
const double SLOW_SPEED = 0.08;
// Only x is a slide target; Start_Slide keeps each mover's target y at its current y.
const float SLIDE_RIGHT_X = 1500, SLIDE_LEFT_X = 100;
// Used when a figure's sway rate is 0 or below.
const float DEFAULT_SWAY_RATE = 10;
// Used when a layer's shrink rate is 0 or below.
const float DEFAULT_SHRINK_RATE = 15;
// A layer's zoom-in rate, per second squared; unlike shrinking, no row can change it.
const float GROW_RATE = 2;
// Scaled figures follow layer 0's zoom within these bounds.
const double FOLLOW_SMALLEST = 0.55, FOLLOW_LARGEST = 1.55;
// Applied as rate × dt × dt a frame: at dt 0.02 a figure shrinks by 15 × 0.0004 = 0.006.
const float FOLLOW_SHRINK_RATE = 15, FOLLOW_GROW_RATE = 2;

// Colours are 0xAARRGGBB, so ALPHA_UNIT adds or removes exactly 1 of alpha.
const uint32_t BLACK = 0xFF000000;
const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t CLEAR = 0x00000000;
const uint32_t CLEAR_WHITE = 0x00FFFFFF;
const uint32_t ALPHA_UNIT = 0x01000000;
const uint32_t BLACK_FADE_STEP = 0x07000000;
const uint32_t FADE_FLOOR = 0x08000000; // at or below it a fade-in clears at once
// Below it a black fade adds BLACK_FADE_STEP; at or above it the colour is set to opaque black, so
// the alpha byte never wraps.
const uint32_t BLACK_FADE_TOP = 0xF8000000;
// A white fade-in adds one alpha unit while at or below this, and sets opaque white and moves the
// step on once above it.
const uint32_t WHITE_FADE_TOP = 0xF8FFFFFE;
// Given to the quad once it is cleared to transparent white for a white fade-out.
const int BLEND_ADDITIVE = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

const uint32_t BLINK_STEP = 0x02000000;
// A blinking sprite's alpha climbs by 2 a frame until above the top, then falls until below the
// bottom, so it overshoots each bound by at most one step.
const uint32_t BLINK_TOP = 0xF8000000, BLINK_BOTTOM = 0x68000000;
// A half figure fades in by one alpha unit a frame until it reaches HALF_TOP, then is set to
// HALF_COLOUR.
const uint32_t HALF_TOP = 0x88000000, HALF_COLOUR = 0x8F000000;

// The flicker clock wraps at 0.3 s and the plane is drawn only while it is below 0.15 s, so it
// shows about half of each period.
const float FLICKER_PERIOD = 0.3f, FLICKER_SHOWN = 0.15f;
// The overlay is drawn only in the last 0.2 s of each 2 s cycle.
const float OVERLAY_PERIOD = 2.0f, OVERLAY_SHOWN_AFTER = 1.8f;
// The planes grow by a hundredth of the frame time a frame.
const float PLANE_ZOOM_RATE = 100;
// Planes, overlays and glares are drawn with their hot spot on this point.
const float PLANE_CENTRE_X = 512, PLANE_CENTRE_Y = 384;

// The boy and the clouds belong to the second step's fifth plane.
const int BOY_STEP = 1, BOY_PLANE = 4;
const float BOY_X = 440, BOY_Y = 350;
// The boy's alpha falls by one unit a frame while above this, then the sprite is cleared.
const uint32_t BOY_FADE_FLOOR = 0x07000000;
// Clouds drift at 0.1 × 300 = 30 pixels a second and stop once within 10 pixels of their target on
// both axes.
const float CLOUD_SPEED = 0.1f, CLOUD_REACH = 10;
// Each cloud is drawn three times: at its point and at two copies offset right by 20 and up and
// down by 30.
const float CLOUD_COPY_DX = 20, CLOUD_COPY_DY = 30;

const uint32_t GLARE_FLOOR = 0xFF080809;
// A glare darkens by one in each colour channel a frame while its colour is at least GLARE_FLOOR,
// then is set to opaque black.
const uint32_t GLARE_STEP = 0x00010101;

// The shade and the flash follow the delay of caption 8, which only cut-scene 0 has.
const int SHADE_CAPTION = 8;
// The shade darkens once the caption delay drops below 8.5 and clears once it drops below -0.5.
const float SHADE_START = 8.5f, SHADE_CLEAR = -0.5f;
const uint32_t SHADE_TOP = 0x8F000000, SHADE_FALL = 0x03000000, SHADE_FLOOR = 0x05000000;
// A delay for which neither the shade nor the flash ever shows.
const float NO_SHADE_DELAY = 1e9f;

// Both flash quads show while caption 8's delay lies within one of these.
struct Flash_Window
{
    float from, to;
};
// The bounds are exclusive and the windows do not overlap, so the flash quads are drawn at most
// once a frame.
const Flash_Window flash_windows[] = {{0.3f, 0.5f}, {-0.2f, 0.2f}, {-0.5f, -0.3f}};

void Set_Quad_Colour(hgeQuad& quad, uint32_t colour)
{
    // All four vertices get the colour, keeping the first vertex a true reading of the fade state.
    for (hgeVertex& vertex : quad.v) vertex.col = colour;
}

// A timer that counts down to 0 and stays there.
void Count_Down(float& timer, float dt)
{
    timer -= dt;
    // Clamping to exactly 0 lets the "== 0" tests elsewhere tell a spent timer from a running one.
    if (timer < 0) timer = 0;
}

hgeSprite* Picture_Of(Cut_Figure& figure)
{
    // An animated figure's colour is read and set on its animation, so fades must go through this
    // to change what is drawn.
    return figure.animated ? figure.figure_animation.get() : figure.figure_sprite.get();
}

float Drawn_Scale(const Cut_Figure& figure)
{
    // The tween scale wins whenever the tween rate is not 0, also after the tween has reached its
    // target.
    return figure.tween_rate != 0 ? figure.tween_scale : figure.scale;
}

} // namespace

// ---- Motion ------------------------------------------------------------------------------------

void Cls_Cut_Scene::Compute_Axis_Ratios(float x0, float x1, float y0, float y1, float& ratio_x, float& ratio_y) const
{
    const float dx = std::fabs(x0 - x1), dy = std::fabs(y0 - y1);
    // A zero-length move gets both ratios 0, so Move_Point_Towards leaves the point where it is.
    if (dx == 0 && dy == 0) {
        ratio_x = 0;
        ratio_y = 0;
        return;
    }
    // The longer axis gets 1 and the other its share: dx 200 and dy 50 give ratio_x 1 and ratio_y
    // 0.25.
    if (dy > dx) {
        ratio_x = dx / dy;
        ratio_y = 1;
    } else {
        ratio_x = 1;
        ratio_y = dy / dx;
    }
}

void Cls_Cut_Scene::Move_Point_Towards(float x0, float x1, float y0, float y1, float ratio_x, float ratio_y,
                                       float speed, float& x, float& y) const
{
    // The direction comes from start and target, not from the current point, so the point keeps
    // going the same way; stopping relies on Snaps_To_Target.
    const float step_x = frame_time * PIXELS_PER_SPEED * ratio_x * speed;
    const float step_y = frame_time * PIXELS_PER_SPEED * ratio_y * speed;
    // When x1 equals x0 the step would be negative, but ratio_x is then 0 unless both axes are
    // zero.
    x += x1 > x0 ? step_x : -step_x;
    y += y1 > y0 ? step_y : -step_y;
}

bool Cls_Cut_Scene::Snaps_To_Target(float x, float y, float target_x, float target_y, float speed) const
{
    // With a snap distance of 5, a speed of 0.5 snaps within 5 pixels and a speed of 0.05 only
    // within 0.5.
    const float reach = speed > SLOW_SPEED ? snap_distance : snap_distance / 10;
    return std::fabs(x - target_x) < reach && std::fabs(y - target_y) < reach;
}

// ---- One frame of the current step -------------------------------------------------------------

// A step spent in this frame passes the frame on: the next step plays its first frame too.
void Cls_Cut_Scene::Advance_Steps()
{
    // Counts down the current step's slide time before any element moves this frame.
    Start_Slide();
    for (int i = 0; i < step_count; ++i) {
        if (i != current_step) continue;
        Cls_Cut_Scene_Step& step = steps[i];
        // The fade quad is updated first, so the advance test below sees this frame's colour.
        Update_Fade_Quad(i);
        step.duration -= frame_time;
        // A step moves on once its time is spent and, if it fades out, its quad is opaque black;
        // the last step never moves on here. This iteration still updates the step it left.
        if (current_step < step_count - 1 && step.duration <= 0 && (!step.fade_out || step.fade_quad.v[0].col == BLACK))
            ++current_step;
        for (int k = 0; k < step.figure_count; ++k) {
            Update_Figure_Timers(k, i);
            Update_Figure_Motion(k, i);
            Fade_In_Figure(k, i);
            Fade_Out_Figure(k, i);
            Cut_Figure& figure = step.figures[k];
            // Figure animations run only once the delay is spent; plane animations below run from
            // the start.
            if (figure.delay == 0 && figure.animated) figure.figure_animation->Update(frame_time);
        }
        for (int k = 0; k < step.plane_count; ++k) {
            Update_Plane_Timers(k, i);
            Fade_Out_Plane(k, i);
            Cut_Plane& plane = step.planes[k];
            if (plane.animated) plane.plane_animation->Update(frame_time);
        }
        for (int k = 0; k < step.layer_count; ++k) Update_Layer_Motion(k, i);
        for (int k = 0; k < step.emitter_count; ++k) Update_Emitter(k, i);
    }
}

// Once the slide time is spent, every layer and figure heads for x 1500 or 100 on its own line.
void Cls_Cut_Scene::Start_Slide()
{
    if (current_step < 0 || current_step >= step_count) return;
    Cls_Cut_Scene_Step& step = steps[current_step];
    // The slide does not begin in the frame the time crosses 0, only from the next frame.
    if (step.slide_time > 0) {
        step.slide_time -= frame_time;
        return;
    }
    // Runs every frame once the slide time is spent: the start is reset to the current point, so
    // target y equals start y, ratio_y is 0 and the mover heads straight along x at its own speed.
    for (int k = 0; k < step.layer_count; ++k) {
        Cut_Layer& layer = step.layers[k];
        layer.start_x = layer.x;
        layer.start_y = layer.y;
        layer.target_x = layer.slides_right ? SLIDE_RIGHT_X : SLIDE_LEFT_X;
        layer.target_y = layer.start_y;
        Compute_Axis_Ratios(layer.start_x, layer.target_x, layer.start_y, layer.target_y, layer.ratio_x, layer.ratio_y);
    }
    for (int k = 0; k < step.figure_count; ++k) {
        Cut_Figure& figure = step.figures[k];
        figure.start_x = figure.x;
        figure.start_y = figure.y;
        figure.target_x = figure.slides_right ? SLIDE_RIGHT_X : SLIDE_LEFT_X;
        figure.target_y = figure.start_y;
        Compute_Axis_Ratios(figure.start_x, figure.target_x, figure.start_y, figure.target_y, figure.ratio_x,
                            figure.ratio_y);
    }
}

// The fade-in clears the quad while the step runs; once it is spent the fade-out covers it again.
// A white fade-out moves the step on by itself when it reaches opaque white.
void Cls_Cut_Scene::Update_Fade_Quad(int s)
{
    Cls_Cut_Scene_Step& step = steps[s];
    hgeQuad& quad = step.fade_quad;
    uint32_t colour = quad.v[0].col;
    // The fade-in runs only while the step has time left.
    if (step.fade_in && step.duration > 0) {
        if (colour > FADE_FLOOR) {
            // A white fade-in lowers alpha by 1 a frame, a black one by 7.
            colour -= step.white_in ? ALPHA_UNIT : BLACK_FADE_STEP;
        } else if (step.white_out) {
            // A step that will fade out to white gets a transparent white quad with the additive
            // blend.
            colour = CLEAR_WHITE;
            quad.blend = BLEND_ADDITIVE;
        } else {
            colour = CLEAR;
            if (step.white_in) quad.blend = BLEND_FADE;
        }
    }
    // The fade-out starts once the step's time is spent.
    if (step.fade_out && step.duration <= 0) {
        if (!step.white_out) {
            colour = colour < BLACK_FADE_TOP ? colour + BLACK_FADE_STEP : BLACK;
        } else if (colour <= WHITE_FADE_TOP) {
            colour += ALPHA_UNIT;
        } else {
            colour = WHITE;
            // A white fade-out moves on without the black test of Advance_Steps.
            ++current_step;
        }
    }
    Set_Quad_Colour(quad, colour);
}

// ---- Figures -----------------------------------------------------------------------------------

void Cls_Cut_Scene::Update_Figure_Timers(int k, int s)
{
    Cut_Figure& figure = steps[s].figures[k];
    // Life runs only after the delay is spent, and only while above 0.
    if (figure.life > 0 && figure.delay == 0) {
        Count_Down(figure.life, frame_time);
        // Blinking needs a figure sprite; an animated figure's animation is not blinked.
        if (figure.blinks && figure.figure_sprite) {
            uint32_t colour = figure.figure_sprite->GetColor();
            if (figure.blink_up) {
                colour += BLINK_STEP;
                if (colour > BLINK_TOP) figure.blink_up = false;
            } else {
                colour -= BLINK_STEP;
                if (colour < BLINK_BOTTOM) figure.blink_up = true;
            }
            figure.figure_sprite->SetColor(colour);
        }
    }
    // The delay is counted after the life test, so life starts running in the frame after the
    // delay reaches 0.
    if (figure.delay > 0) Count_Down(figure.delay, frame_time);
}

void Cls_Cut_Scene::Update_Figure_Motion(int k, int s)
{
    Cls_Cut_Scene_Step& step = steps[s];
    Cut_Figure& figure = step.figures[k];
    const float dt = frame_time;
    // The snap test comes first, so a figure at its target stays there and stops swaying.
    if (Snaps_To_Target(figure.x, figure.y, figure.target_x, figure.target_y, figure.speed)) {
        figure.x = figure.target_x;
        figure.y = figure.target_y;
    } else if (!figure.waits || (figure.delay <= 0 && (Picture_Of(figure)->GetColor() == BLACK || figure.half))) {
        Move_Point_Towards(figure.start_x, figure.target_x, figure.start_y, figure.target_y, figure.ratio_x,
                           figure.ratio_y, figure.speed * step.speed_factor, figure.x, figure.y);
        if (figure.sways) {
            // The offset bounces between minus and plus the sway limit, overshooting by at most
            // one frame's rate.
            const float rate = (figure.sway_rate > 0 ? figure.sway_rate : DEFAULT_SWAY_RATE) * dt;
            if (figure.sway_up) {
                figure.sway_offset += rate;
                if (figure.sway_offset > figure.sway_limit) figure.sway_up = false;
            } else {
                figure.sway_offset -= rate;
                if (figure.sway_offset < -figure.sway_limit) figure.sway_up = true;
            }
        }
    }

    // Perspective: a scaled figure shrinks and grows with layer 0.
    const Cut_Layer& ground = step.layers[0];
    // A scaled figure shrinks only while layer 0 shrinks and both scales are above 0.55, and grows
    // only while layer 0 grows and both are below 1.55.
    if (figure.delay == 0 && figure.scaled) {
        if (ground.target_scale < ground.scale && figure.scale > FOLLOW_SMALLEST && ground.scale > FOLLOW_SMALLEST)
            figure.scale -= FOLLOW_SHRINK_RATE * dt * dt;
        if (ground.target_scale > ground.scale && figure.scale < FOLLOW_LARGEST && ground.scale < FOLLOW_LARGEST)
            figure.scale += FOLLOW_GROW_RATE * dt * dt;
    }

    // The tween scale moves by rate × dt a frame and is clamped on reaching its target.
    if (figure.tween_rate != 0) {
        if (figure.tween_target < figure.tween_scale) {
            figure.tween_scale -= figure.tween_rate * dt;
            if (figure.tween_scale < figure.tween_target) figure.tween_scale = figure.tween_target;
        } else if (figure.tween_target > figure.tween_scale) {
            figure.tween_scale += figure.tween_rate * dt;
            if (figure.tween_scale > figure.tween_target) figure.tween_scale = figure.tween_target;
        }
    }
}

void Cls_Cut_Scene::Fade_In_Figure(int k, int s)
{
    Cut_Figure& figure = steps[s].figures[k];
    // Runs only once the delay is spent; clearing the flag at the end stops the fade-in for good.
    if (!figure.fade_in || figure.delay != 0) return;
    hgeSprite* picture = Picture_Of(figure);
    const uint32_t colour = picture->GetColor();
    if (!figure.half) {
        // A full figure gains 7 of alpha a frame and ends at opaque black; a half figure gains 1 a
        // frame, about 136 frames from alpha 0, and ends at HALF_COLOUR.
        if (colour < BLACK_FADE_TOP) {
            picture->SetColor(colour + BLACK_FADE_STEP);
        } else {
            picture->SetColor(BLACK);
            figure.fade_in = false;
        }
    } else if (colour < HALF_TOP) {
        picture->SetColor(colour + ALPHA_UNIT);
    } else {
        picture->SetColor(HALF_COLOUR);
        figure.fade_in = false;
    }
}

// A figure without fade-out disappears in the frame its life is spent, unless it is animated.
void Cls_Cut_Scene::Fade_Out_Figure(int k, int s)
{
    Cut_Figure& figure = steps[s].figures[k];
    hgeSprite* picture = Picture_Of(figure);
    // Once the life is spent the picture loses 7 of alpha a frame down to the floor, then is
    // cleared and the flag is dropped.
    if (figure.fade_out && figure.life == 0) {
        const uint32_t colour = picture->GetColor();
        if (colour > FADE_FLOOR) {
            picture->SetColor(colour - BLACK_FADE_STEP);
        } else {
            picture->SetColor(CLEAR);
            figure.fade_out = false;
        }
    }
    // A figure whose fade-out has ended also meets this test, so it stays clear every later frame.
    if (!figure.animated && !figure.fade_out && figure.life == 0) picture->SetColor(CLEAR);
}

// ---- Planes, layers, emitters ------------------------------------------------------------------

void Cls_Cut_Scene::Update_Plane_Timers(int k, int s)
{
    Cls_Cut_Scene_Step& step = steps[s];
    Cut_Plane& plane = step.planes[k];
    // As with figures, plane life runs only after the delay is spent.
    if (plane.life > 0 && plane.delay == 0) {
        Count_Down(plane.life, frame_time);
        if (plane.flickers) {
            plane.flicker_clock += frame_time;
            if (plane.flicker_clock > FLICKER_PERIOD) plane.flicker_clock = 0;
        }
        // The boy's fade and the cloud drift run only while this plane lives.
        if (s == BOY_STEP && k == BOY_PLANE) {
            if (step.boy_sprite) {
                const uint32_t colour = step.boy_sprite->GetColor();
                step.boy_sprite->SetColor(colour > BOY_FADE_FLOOR ? colour - ALPHA_UNIT : CLEAR);
            }
            // A cloud keeps moving while either axis is 10 or more pixels from its target.
            for (Cut_Cloud& cloud : step.clouds)
                if (std::fabs(cloud.cloud_x - cloud.cloud_target_x) >= CLOUD_REACH ||
                    std::fabs(cloud.cloud_y - cloud.cloud_target_y) >= CLOUD_REACH)
                    Move_Point_Towards(cloud.cloud_start_x, cloud.cloud_target_x, cloud.cloud_start_y,
                                       cloud.cloud_target_y, cloud.cloud_ratio_x, cloud.cloud_ratio_y, CLOUD_SPEED,
                                       cloud.cloud_x, cloud.cloud_y);
        }
        if (plane.has_overlay) {
            plane.overlay_clock += frame_time;
            if (plane.overlay_clock > OVERLAY_PERIOD) plane.overlay_clock = 0;
        }
    }
    if (plane.delay > 0) Count_Down(plane.delay, frame_time);
}

void Cls_Cut_Scene::Fade_Out_Plane(int k, int s)
{
    Cut_Plane& plane = steps[s].planes[k];
    // A plane fades one alpha unit a frame, slower than a figure's 7.
    if (!plane.fade_out || plane.life != 0) return;
    const uint32_t colour = plane.plane_sprite->GetColor();
    if (colour > FADE_FLOOR) {
        plane.plane_sprite->SetColor(colour - ALPHA_UNIT);
    } else {
        plane.plane_sprite->SetColor(CLEAR);
        plane.fade_out = false;
    }
}

void Cls_Cut_Scene::Update_Layer_Motion(int k, int s)
{
    Cls_Cut_Scene_Step& step = steps[s];
    Cut_Layer& layer = step.layers[k];
    // Layers snap and move as figures do, their speed also scaled by the step's speed factor.
    if (Snaps_To_Target(layer.x, layer.y, layer.target_x, layer.target_y, layer.speed)) {
        layer.x = layer.target_x;
        layer.y = layer.target_y;
    } else {
        Move_Point_Towards(layer.start_x, layer.target_x, layer.start_y, layer.target_y, layer.ratio_x, layer.ratio_y,
                           layer.speed * step.speed_factor, layer.x, layer.y);
    }
    if (!layer.zoomed) return;
    // Like figure following, zoom rates act on the square of the frame time.
    const float dt2 = frame_time * frame_time;
    if (layer.target_scale < layer.scale) {
        layer.scale -= (layer.shrink_rate > 0 ? layer.shrink_rate : DEFAULT_SHRINK_RATE) * dt2;
        // The negated test also catches landing exactly on the target.
        if (!(layer.scale > layer.target_scale)) layer.scale = layer.target_scale;
    } else if (layer.target_scale > layer.scale) {
        layer.scale += GROW_RATE * dt2;
        if (!(layer.scale < layer.target_scale)) layer.scale = layer.target_scale;
    }
}

// An emitter fires in the frame its fire delay falls below 0; one whose fire delay is not above 0, from
// the start or from landing exactly on 0, is never fired. It stops in the frame its stop delay runs
// out, landing on 0 included, so that no emitter is left emitting.
void Cls_Cut_Scene::Update_Emitter(int k, int s)
{
    Cut_Emitter& emitter = steps[s].emitters[k];
    // The stop check runs before the fire check, so the stop delay starts counting in the frame
    // after firing.
    if (emitter.stop_delay > 0 && emitter.fire_delay == 0) {
        emitter.stop_delay -= frame_time;
        if (emitter.stop_delay <= 0) {
            emitter.stop_delay = 0;
            emitter.particle_system->Stop(false);
        }
    }
    if (emitter.fire_delay > 0) {
        emitter.fire_delay -= frame_time;
        if (emitter.fire_delay < 0) {
            emitter.fire_delay = 0;
            emitter.particle_system->FireAt(emitter.emitter_x, emitter.emitter_y);
        }
    }
    // The particle system is updated every frame, fired or not.
    emitter.particle_system->Update(frame_time);
}

// ---- Skip forward ------------------------------------------------------------------------------

// A click on the skip-forward button jumps to the appearance of the first plane still waiting, or
// to the end of the step; never backwards.
void Cls_Cut_Scene::Skip_Forward()
{
    // Reacts to a left click inside the skip-forward rect.
    if (hge->Input_GetKey() != HGEK_LBUTTON || !skip_forward_rect.TestPoint(mouse_x, mouse_y)) return;
    if (current_step < 0 || current_step >= step_count) return;
    Cls_Cut_Scene_Step& step = steps[current_step];
    // The amount is the rest of the step, or the delay of the first plane in index order that
    // still waits, not of the soonest one.
    skip_amount = step.duration;
    for (int k = 0; k < step.plane_count; ++k)
        if (step.planes[k].delay > 0) {
            skip_amount = step.planes[k].delay;
            break;
        }
    // A step already past its end gives a negative duration, held to 0 so nothing moves back.
    if (skip_amount < 0) skip_amount = 0;

    // Captions shift by the same amount, which also moves caption 8's delay and with it the shade
    // and flash.
    for (int c = 0; c < caption_count; ++c) captions[c].delay -= skip_amount;
    step.duration -= skip_amount;
    for (int k = 0; k < step.figure_count; ++k) {
        Cut_Figure& figure = step.figures[k];
        // A delay pushed below 0 is taken from the life: delay 2, skip 5 and life 4 leave life 1
        // and delay 0; a life pushed below 0 is spent and the picture cleared.
        figure.delay -= skip_amount;
        if (figure.delay >= 0) continue;
        figure.life += figure.delay;
        if (figure.life < 0) {
            figure.life = 0;
            Picture_Of(figure)->SetColor(CLEAR);
        }
        figure.delay = 0;
    }
    for (int k = 0; k < step.plane_count; ++k) {
        Cut_Plane& plane = step.planes[k];
        plane.delay -= skip_amount;
        if (plane.delay >= 0) continue;
        // Planes take the overshoot from their life the same way, without changing colour.
        plane.life += plane.delay;
        if (plane.life < 0) plane.life = 0;
        plane.delay = 0;
    }
    for (int k = 0; k < step.emitter_count; ++k) step.emitters[k].fire_delay -= skip_amount;
}

// ---- Drawing -----------------------------------------------------------------------------------

void Cls_Cut_Scene::Render_Steps()
{
    if (current_step >= 0 && current_step < step_count) {
        Cls_Cut_Scene_Step& step = steps[current_step];
        const float shade_delay = caption_count > SHADE_CAPTION ? captions[SHADE_CAPTION].delay : NO_SHADE_DELAY;

        for (int k = 0; k < step.layer_count; ++k) {
            // The shade is drawn just before the second-to-last layer and changed per rendered
            // frame, each vertex on its own.
            if (k == step.layer_count - 2) {
                for (hgeVertex& vertex : shade_quad.v) {
                    if (shade_delay < SHADE_START && vertex.col < SHADE_TOP) vertex.col += ALPHA_UNIT;
                    // Below -0.5 the rise above still applies, so the alpha falls by a net 2 a
                    // frame until at or below the floor, then stays at 0.
                    if (shade_delay < SHADE_CLEAR) vertex.col = vertex.col > SHADE_FLOOR ? vertex.col - SHADE_FALL : 0;
                }
                hge->Gfx_RenderQuad(&shade_quad);
            }
            if (k == step.layer_count - 1) {
                // The flash and the figures not in front are drawn just before the last layer.
                for (const Flash_Window& window : flash_windows)
                    if (shade_delay > window.from && shade_delay < window.to) {
                        hge->Gfx_RenderQuad(&flash_quads[0]);
                        hge->Gfx_RenderQuad(&flash_quads[1]);
                    }
                for (int f = 0; f < step.figure_count; ++f) {
                    Cut_Figure& figure = step.figures[f];
                    if (!figure.in_front)
                        Picture_Of(figure)->RenderEx(figure.x, figure.y + figure.sway_offset, 0, Drawn_Scale(figure));
                }
            }
            Cut_Layer& layer = step.layers[k];
            if (layer.zoomed)
                layer.layer_sprite->RenderEx(layer.x, layer.y, 0, layer.scale);
            else
                layer.layer_sprite->Render(layer.x, layer.y);
        }

        // The order is layers, front figures, planes, emitters, the fade quad, and last the
        // above-fade figures, which so stay visible through the fade.
        for (int f = 0; f < step.figure_count; ++f) {
            Cut_Figure& figure = step.figures[f];
            if (figure.in_front && !figure.above_fade) Render_Figure(figure);
        }

        for (int k = 0; k < step.plane_count; ++k) {
            Cut_Plane& plane = step.planes[k];
            // A plane is drawn once its delay is spent while it lives or is still fading out.
            if (plane.delay == 0 && (plane.life != 0 || plane.fade_out)) Render_Plane(plane, k);
        }

        for (int k = 0; k < step.emitter_count; ++k) step.emitters[k].particle_system->Render();
        hge->Gfx_RenderQuad(&step.fade_quad);
        for (int f = 0; f < step.figure_count; ++f) {
            Cut_Figure& figure = step.figures[f];
            if (figure.in_front && figure.above_fade) Render_Figure(figure);
        }
    }
    // The letterbox bars are drawn even when no step is current.
    hge->Gfx_RenderQuad(&letterbox_bars[0]);
    hge->Gfx_RenderQuad(&letterbox_bars[1]);
}

void Cls_Cut_Scene::Render_Figure(Cut_Figure& figure)
{
    hgeSprite* picture = Picture_Of(figure);
    if (figure.scaled)
        picture->RenderEx(figure.x, figure.y + figure.sway_offset, 0, Drawn_Scale(figure));
    else
        picture->Render(figure.x, figure.y + figure.sway_offset);
}

void Cls_Cut_Scene::Render_Plane(Cut_Plane& plane, int k)
{
    Cls_Cut_Scene_Step& step = steps[current_step];
    // The boy pair and clouds are drawn before the plane's own picture, which lies over them.
    if (current_step == BOY_STEP && k == BOY_PLANE && step.boy_sprite) {
        step.boy_backdrop->Render(BOY_X, BOY_Y);
        step.boy_sprite->Render(BOY_X, BOY_Y);
        for (Cut_Cloud& cloud : step.clouds) {
            cloud.cloud_sprite->Render(cloud.cloud_x, cloud.cloud_y);
            cloud.cloud_sprite->Render(cloud.cloud_x + CLOUD_COPY_DX, cloud.cloud_y + CLOUD_COPY_DY);
            cloud.cloud_sprite->Render(cloud.cloud_x + CLOUD_COPY_DX, cloud.cloud_y - CLOUD_COPY_DY);
        }
    }
    // Zoom grows only in frames the plane is shown, so hidden flicker frames do not zoom it.
    if (plane.flicker_clock < FLICKER_SHOWN) {
        plane.zoom += frame_time / PLANE_ZOOM_RATE;
        plane.plane_sprite->RenderEx(PLANE_CENTRE_X, PLANE_CENTRE_Y, 0, plane.zoom);
    }
    if (plane.has_overlay && plane.overlay_clock > OVERLAY_SHOWN_AFTER)
        plane.overlay_sprite->RenderEx(PLANE_CENTRE_X, PLANE_CENTRE_Y, 0, plane.zoom - frame_time / PLANE_ZOOM_RATE);
    if (plane.swings) {
        // The swing angle changes per rendered frame and reverses once past plus or minus the
        // limit, overshooting by at most one frame.
        plane.swing_angle += plane.swing_forward ? frame_time * plane.swing_rate : -frame_time * plane.swing_rate;
        plane.swing_sprite->RenderEx(plane.swing_x, plane.swing_y, plane.swing_angle, 1);
        if (plane.swing_angle > plane.swing_limit)
            plane.swing_forward = false;
        else if (plane.swing_angle < -plane.swing_limit)
            plane.swing_forward = true;
    }
    if (plane.animated) plane.plane_animation->Render(plane.animation_x, plane.animation_y);
    if (plane.glares) {
        plane.glare_sprite->Render(PLANE_CENTRE_X, PLANE_CENTRE_Y);
        const uint32_t colour = plane.glare_sprite->GetColor();
        // While the glare darkens, the plane's animation is given the same colour.
        if (colour >= GLARE_FLOOR) {
            plane.glare_sprite->SetColor(colour - GLARE_STEP);
            if (plane.plane_animation) plane.plane_animation->SetColor(colour - GLARE_STEP);
        } else {
            plane.glare_sprite->SetColor(BLACK);
        }
    }
}
