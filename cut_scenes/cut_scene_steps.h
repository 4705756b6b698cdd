// The steps of a cut-scene: one shot each, made of layers (background pictures that pan and
// zoom), figures (sprites or animations on their own timers), planes (pictures about the screen
// centre with their overlay, swing, animation and glare), particle emitters and a full-screen fade
// quad. The set-up fills the records when the cut-scene is built; the step engine of Cls_Cut_Scene
// plays the current one.
//
// Times are seconds, positions screen pixels, angles radians. A speed is in units of 300 pixels a
// second along the longer axis of the move. The values below are those of an element that its
// script row does not change.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"

constexpr int CUT_SCENE_STEP_COUNT = 10;
constexpr int CUT_LAYER_COUNT = 5;
constexpr int CUT_FIGURE_COUNT = 10;
constexpr int CUT_PLANE_COUNT = 5;
constexpr int CUT_CLOUD_COUNT = 4;
constexpr int CUT_EMITTER_COUNT = 10;

// A background picture that moves from its start towards its target and may zoom.
struct Cut_Layer
{
    std::unique_ptr<hgeSprite> layer_sprite;
    float start_x = 0, target_x = 0, start_y = 0, target_y = 0;
    float x = 0, y = 0; // the current point
    float ratio_x = 0, ratio_y = 0;
    float speed = 0;
    bool zoomed = false; // drawn scaled
    float scale = 1, target_scale = 1;
    float shrink_rate = 15;    // per second squared; 0 or below means 15
    bool slides_right = false; // the slide at the end of the slide time goes to x 1500, else to x 100
};

// A sprite or an animation that waits for its delay, lives for its life while it fades in, moves,
// sways, blinks and scales, and then fades out or disappears.
struct Cut_Figure
{
    std::unique_ptr<hgeSprite> figure_sprite;
    std::unique_ptr<hgeAnimation> figure_animation; // drawn in place of the sprite when animated
    bool sways = false;
    float sway_rate = 10;  // pixels per second; 0 or below means 10
    float sway_offset = 0; // added to y when drawn
    float sway_limit = 0;
    bool sway_up = false; // the sway offset is rising
    float start_x = 0, target_x = 0, start_y = 0, target_y = 0;
    float x = 0, y = 0;
    float ratio_x = 0, ratio_y = 0;
    float speed = 0;
    float scale = 1;
    bool fade_out = true; // fades out when its life is spent; else it disappears at once
    bool fade_in = false; // fades in once its delay is spent
    float life = 0, delay = 0;
    bool slides_right = false;
    bool in_front = true; // drawn after every layer; else before the last layer
    bool scaled = false;  // drawn with its scale, which follows layer 0's zoom
    float tween_scale = 1, tween_target = 1;
    float tween_rate = 0; // per second; not 0: drawn with its tween scale
    bool waits = false;   // moves only once its delay is spent and it has faded in
    bool half = false;    // fades in to alpha 0x8F only, by 1 a frame
    bool above_fade = false;
    bool animated = false;
    bool blinks = false;
    bool blink_up = true; // the blinking alpha is rising
};

// A full-screen picture drawn about the screen centre with a slow zoom once its delay is spent.
struct Cut_Plane
{
    std::unique_ptr<hgeSprite> plane_sprite;
    std::unique_ptr<hgeSprite> overlay_sprite;
    bool animated = false;
    std::unique_ptr<hgeAnimation> plane_animation;
    float animation_x = 0, animation_y = 0;
    bool glares = false;
    std::unique_ptr<hgeSprite> glare_sprite;
    float zoom = 1;
    float delay = 0, life = 0;
    float overlay_clock = 0; // runs 0 to 2 s
    bool has_overlay = false;
    float overlay_x = 0, overlay_y = 0; // where the build puts the overlay's hot spot
    bool flickers = false;
    float flicker_clock = 0; // runs 0 to 0.3 s
    bool fade_out = false;
    bool swings = false;
    std::unique_ptr<hgeSprite> swing_sprite;
    float swing_x = 0, swing_y = 0;
    float swing_rate = 0; // radians per second
    float swing_angle = 0, swing_limit = 0;
    bool swing_forward = false; // the angle is rising
};

// One of the clouds that drift over the boy of the second step's fifth plane.
struct Cut_Cloud
{
    std::unique_ptr<hgeSprite> cloud_sprite;
    float cloud_start_x = 0, cloud_target_x = 0, cloud_start_y = 0, cloud_target_y = 0;
    float cloud_x = 0, cloud_y = 0;
    float cloud_ratio_x = 0, cloud_ratio_y = 0;
};

// A particle system that fires once its fire delay runs out and stops after its stop delay.
struct Cut_Emitter
{
    std::unique_ptr<hgeSprite> emitter_sprite; // the particle picture
    std::unique_ptr<hgeParticleSystem> particle_system;
    float fire_delay = 0, stop_delay = 0;
    float emitter_x = 0, emitter_y = 0;
};

struct Cls_Cut_Scene_Step
{
    Cut_Layer layers[CUT_LAYER_COUNT];
    Cut_Figure figures[CUT_FIGURE_COUNT];
    Cut_Plane planes[CUT_PLANE_COUNT];
    // The colour of the first vertex is the fade state; all four always carry the same colour.
    hgeQuad fade_quad = {};
    bool fade_out = true;   // the fade quad darkens to opaque black before the step ends
    bool fade_in = true;    // the step starts covered by the fade quad, which clears while it runs
    bool white_out = false; // the fade-out goes to white, one alpha unit a frame, and moves on by itself
    bool white_in = false;  // the fade-in starts from white, one alpha unit a frame
    int layer_count = 0, figure_count = 0, plane_count = 0;
    float duration = 0;     // what is left of the step
    float slide_time = 0;   // once spent, every layer and figure slides away
    float speed_factor = 1; // multiplies every layer and figure speed
    // Drawn only by the second step, with its fifth plane.
    std::unique_ptr<hgeSprite> boy_sprite, boy_backdrop;
    Cut_Cloud clouds[CUT_CLOUD_COUNT];
    int emitter_count = 0;
    Cut_Emitter emitters[CUT_EMITTER_COUNT];
};
