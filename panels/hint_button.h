// The hint button at the bottom left: a gauge of 100 one-pixel strips that drains when the hint is
// spent and refills one strip every 0.3 s, a glow under the pointer, and twenty wisps that leave
// their orbit round the button, fly to the hint target, circle it, pulse three times and fade.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int HINT_STRIP_COUNT = 100;
const int HINT_WISP_COUNT = 20;
const int HINT_TRAIL_LENGTH = 20;

struct Cls_Hint_Wisp
{
    float centre_x = 0, centre_y = 0; // of its orbit: the button at rest, the target once one wisp arrived
    float x = 0, y = 0;
    float place_x = 0, place_y = 0;           // where it flies to
    float target_x = 0, target_y = 0;         // the hint target as last stored
    float new_centre_x = 0, new_centre_y = 0; // becomes the orbit centre once the first wisp arrives
    float radius_x = 0, radius_y = 0;         // of its orbit
    std::unique_ptr<hgeSprite> star;
    std::unique_ptr<hgeSprite> halo;
    float scale = 0;
    float orbit_phase = 0;
    float speed = 0;
    float ratio_x = 0, ratio_y = 0; // of its current flight
    bool departed = false;          // it has left the button
    float approach_angle = 0;
    float approach_radius_x = 0, approach_radius_y = 0;
    float approach_x = 0, approach_y = 0; // the point it chases before it closes in on its place
    bool closing = false;
    bool arrived = false;
    float place_phase = 0; // turns its place round the target
    // The last positions, newest first; (0, 0) is empty.
    float trail_x[HINT_TRAIL_LENGTH] = {};
    float trail_y[HINT_TRAIL_LENGTH] = {};
    int frame_count = 0; // update frames since the last trail point
};

struct Cls_Hint_Button
{
    std::unique_ptr<hgeSprite> strips[HINT_STRIP_COUNT]; // strip 0 is the bottom one
    std::unique_ptr<hgeSprite> glow;
    hgeRect hit_area;
    Cls_Hint_Wisp wisps[HINT_WISP_COUNT];
    bool any_arrived = false;
    bool all_arrived = false;
    bool shrinking = false; // the pulse's phase: growing or shrinking
    float pulse_time = 0;
    int pulse_count = 0;
    bool running = false;    // a hint run is under way
    bool recharging = false; // the gauge is not full: the button cannot be clicked
    int strip_count = 0;     // strips refilled so far
    float strip_timer = 0;
    bool draining = false; // the gauge fades out after a click
    int wisp_count = 0;
};
