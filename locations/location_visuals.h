// The visuals of a location besides its objects and hotspots: background, scroll layers and the four
// visual groups (particle systems, animations, overlay sprites, distortion meshes), and the lists the
// game object keeps beside the location records.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeDistortionMesh.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"

const int LOCATION_PARTICLE_SLOTS = 7;
const int LOCATION_ANIMATION_SLOTS = 10;
const int LOCATION_OVERLAY_SLOTS = 25;
const int LOCATION_MESH_SLOTS = 20;

// The texture-table entries of the location atlases ("textures/C_L_img.png"), by location index.
const int LOCATION_ATLAS_ENTRIES[] = {82, 83, 84, 86, 87};

// Seconds since the program started, paused or not, and never reset, not even by a new chapter: the
// meshes of every location wave and twist by it, so a location shows them at once in their phase.
extern float mesh_wobble_clock;

// A picture that drifts along a straight path and starts again from its start.
struct Cls_Scroll_Layer
{
    bool on = false;
    std::unique_ptr<hgeSprite> sprite; // layer A moves the location's background instead
    float start_x = 0, start_y = 0, end_x = 0, end_y = 0;
    float x = 0, y = 0;             // where the layer is drawn
    float ratio_x = 0, ratio_y = 0; // per-axis share of the speed
};

struct Cls_Location_Particle
{
    std::unique_ptr<hgeParticleSystem> system;
    float x = 0, y = 0;        // fire point of a timed system
    float refire_timer = 0;    // seconds until a timed system fires again
    bool custom_drawn = false; // only the location's own render case draws it
};

struct Cls_Particle_Group
{
    bool enabled = false;
    int count = 0;
    std::unique_ptr<hgeSprite> sprite;
    std::unique_ptr<hgeSprite> second_sprite;
    Cls_Location_Particle slots[LOCATION_PARTICLE_SLOTS];
};

struct Cls_Location_Animation
{
    std::unique_ptr<hgeAnimation> animation;
    float x = 0, y = 0;
    float scale = 1.0f;
    bool pulse = false, pulse_rising = false;
    bool early_layer = false; // drawn before the objects' pass 3 (after it with the next flag)
    bool after_objects = false;
    bool late_layer = false; // drawn right after the layer sprites
    float timer = 0;
    float restart_period = 0;
    bool path_mover = false;
    float path_start_x = 0, path_start_y = 0, path_end_x = 0, path_end_y = 0;
    float path_ratio_x = 0, path_ratio_y = 0;
    float path_speed = 0;
    bool custom_drawn = false;
};

struct Cls_Animation_Group
{
    int count = 0;
    Cls_Location_Animation slots[LOCATION_ANIMATION_SLOTS];
};

struct Cls_Overlay
{
    std::unique_ptr<hgeSprite> sprite;
    float x = 0, y = 0;
    float flight_start_x = 0, flight_start_y = 0, flight_end_x = 0, flight_end_y = 0;
    float flight_ratio_x = 0, flight_ratio_y = 0;
    float flight_x = 0, flight_y = 0;
    bool blink = false;
    bool after_first_stage = false; // hidden while the stage index is 0
    bool drawn_this_frame = false;
    bool blink_rising = true;
    int flash_count = 0;
    float sway_angle = 0;
    bool sway_increasing = true;
    float sway_ease = 1.0f;
    bool sway = false;
    float sway_limit_divisor = 1.0f;
    float sway_speed = 0;
    bool back_layer = false;   // drawn first, under the background
    bool second_layer = false; // drawn after the objects' pass 3
    bool bob = false, bob_increasing = false;
    float bob_offset = 0, bob_amplitude = 0;
    float blink_hold_timer = 0, blink_hold_time = 0;
    bool custom_drawn = false;
};

struct Cls_Overlay_Group
{
    int count = 0;
    Cls_Overlay slots[LOCATION_OVERLAY_SLOTS];
};

struct Cls_Location_Mesh
{
    std::unique_ptr<hgeDistortionMesh> mesh;
    float speed = 5.0f;
    float x = 0, y = 0;
    int columns = 0, rows = 0;
    float cell_width = 0, cell_height = 0;
    int first_moving_row = 0;
    bool stage_pass = false; // drawn only by the stage pass
    bool reversed = false;
    bool twist = false;
    bool custom_drawn = false;
};

struct Cls_Mesh_Group
{
    int count = 0;
    Cls_Location_Mesh slots[LOCATION_MESH_SLOTS];
};

// The lists that the chapter-5 overlay set-up would keep of what it builds. Nothing reads them but a
// drawing that nothing calls, so they stay empty.
struct Cls_Overlay_Lists
{
};
