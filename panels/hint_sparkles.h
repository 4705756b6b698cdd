// The hint sparkles: every few seconds a small cloud of stars rises over one thing of the current
// location that the player could act on now. One target record per location object and per hotspot
// of the chapter, and the state of the cycle that shows them.
#pragma once

#include "panels/star_effects.h"

const int HINT_TARGET_COUNT = 100;
const int HINT_TARGET_STAR_COUNT = 5;

// What a target record stands for.
enum E_Hint_Target_Kind
{
    HINT_TARGET_NONE = 0, // a slot after the last record built: never available
    HINT_TARGET_OBJECT = 1,
    HINT_TARGET_HOTSPOT = 3,
};

struct Cls_Hint_Target
{
    int star_count = 0;
    Cls_Hint_Star stars[HINT_TARGET_STAR_COUNT];
    float centre_x = 0, centre_y = 0;
    // How far the stars may start from the centre towards each side.
    float left_extent = 0, upper_extent = 0, right_extent = 0, lower_extent = 0;
    int location = 0;       // compared with the current location
    int owner_location = 0; // finds the object or hotspot record
    int object = 0;
    int hotspot = 0;
    int kind = HINT_TARGET_NONE;
    bool available = false; // may be shown this frame
};

struct Cls_Hint_Sparkle_State
{
    float run_time = 0.0f;  // seconds since the current target's stars were started
    float wait_time = 0.0f; // seconds since the end of the last cycle
    int target = 0;         // slot of the target shown, -1 for none
};
