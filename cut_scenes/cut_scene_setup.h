// What a cut-scene script puts into the steps: one row per step and per element. A row lists only
// what its script writes; every field it leaves has the value given here, which is what each
// element has unless its script says otherwise. Slots are the cut-scene's texture slots; rects are
// x, y, width and height in pixels of that texture.
#pragma once

#include <cstdint>
#include <vector>

#include "cut_scenes/cut_scene_steps.h"

struct Cut_Rect
{
    float x, y, w, h;
};

struct Cut_Point
{
    float x, y;
};

struct Cut_Layer_Row
{
    int slot;
    Cut_Rect rect;
    Cut_Point hot_spot, start, target;
    float speed;
    bool zoomed = false; // from scale 1 to the target scale
    float target_scale = 1;
    float shrink_rate = 15;
    bool slides_right = false;
};

// The figure's column "other" of the script tables.
enum E_Cut_Figure_Flag : unsigned
{
    FIGURE_NO_FADE_OUT = 1 << 0,
    FIGURE_BEHIND = 1 << 1, // not in front: drawn before the last layer
    FIGURE_ABOVE_FADE = 1 << 2,
    FIGURE_HALF = 1 << 3,
    FIGURE_WAITS = 1 << 4,
    FIGURE_BLINKS = 1 << 5,
    FIGURE_SWAYS = 1 << 6,
    FIGURE_SCALED = 1 << 7,
    FIGURE_SLIDES_RIGHT = 1 << 8,
    FIGURE_ANIMATED = 1 << 9, // an animation whose first frame is the rect
};

struct Cut_Animation_Row
{
    int frames = 0;
    float fps = 0;
    int mode = 0; // the animation's mode bits; it is started playing
};

struct Cut_Figure_Row
{
    int slot;
    Cut_Rect rect;
    Cut_Point hot_spot, start, target;
    float speed, delay, life;
    bool fade_in;
    unsigned flags = 0; // E_Cut_Figure_Flag bits
    float sway_limit = 0, sway_rate = 10;
    float scale = 1;
    uint32_t colour = 0xFF000000; // kept by a half figure that does not fade in
    float tween_scale = 1, tween_target = 1, tween_rate = 0;
    Cut_Animation_Row animation = {};
};

// A plane's overlay: a picture of slot 21 placed with its hot spot on (at.x, at.y).
struct Cut_Overlay_Row
{
    bool on = false;
    Cut_Rect rect;
    Cut_Point hot_spot, at;
};

struct Cut_Swing_Row
{
    bool on = false;
    int slot;
    Cut_Rect rect;
    Cut_Point hot_spot, at;
    float rate, angle, limit;
    bool forward;
};

struct Cut_Plane_Animation_Row
{
    bool on = false;
    int slot;
    Cut_Animation_Row animation;
    Cut_Rect first_frame;
    Cut_Point hot_spot, at;
};

struct Cut_Glare_Row
{
    bool on = false;
    int slot;
    Cut_Rect rect;
};

struct Cut_Plane_Row
{
    int slot; // its picture is the rect (0, 0, 1024, 530) of the slot
    float delay, life;
    bool flickers = false;
    bool fade_out = false;
    Cut_Overlay_Row overlay = {};
    Cut_Swing_Row swing = {};
    Cut_Plane_Animation_Row animation = {};
    Cut_Glare_Row glare = {};
};

struct Cut_Sprite_Row
{
    int slot;
    Cut_Rect rect;
    Cut_Point hot_spot;
};

struct Cut_Cloud_Row
{
    Cut_Sprite_Row sprite;
    Cut_Point start, target;
};

// The boy pair and the clouds that the second step draws with its fifth plane.
struct Cut_Boy_Row
{
    bool on = false;
    Cut_Sprite_Row boy, backdrop;
    Cut_Cloud_Row clouds[CUT_CLOUD_COUNT];
};

// An emitter's particle picture is the rect (64, 64, 32, 32) of slot 22.
struct Cut_Emitter_Row
{
    const char* preset; // the particle preset file
    Cut_Point at;
    float fire_delay, stop_delay;
};

struct Cut_Step_Row
{
    float duration;
    bool fade_in = true, fade_out = true;
    float slide_time = 38.5f;
    std::vector<Cut_Layer_Row> layers;
    std::vector<Cut_Figure_Row> figures;
    std::vector<Cut_Plane_Row> planes;
    std::vector<Cut_Emitter_Row> emitters;
    Cut_Boy_Row boy_and_clouds = {};
    float speed_factor = 1;
};

// Steps beyond the ten records, and elements beyond their groups' sizes, are not built.
struct Cut_Scene_Script
{
    std::vector<Cut_Step_Row> steps;
};

// The script of a cut-scene number, or null for a number without one.
const Cut_Scene_Script* Find_Cut_Scene_Script(int number);
