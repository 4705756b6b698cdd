// The three kinds of small stars that give the game its sparkle. A user keeps an array of records
// inside its own record and works on it with the game's methods (game/game.h, "Panels and hints"):
//
//   hint stars     Init_Hint_Stars once; every frame Update_Hint_Stars, then Render_Hint_Stars.
//                  A star plays one cycle (start delay, rise and wobble, fade in, hold, fade out)
//                  each time the user sets its active byte and passes a set run flag until it has
//                  started; at the end of the cycle it moves to a random point of the given bounds.
//   twinkle stars  Init_Twinkle_Stars once; every frame Update_Twinkle_Stars around a point that may
//                  move, then Render_Twinkle_Stars. They blink at random spots round the point, for
//                  ever.
//   burst stars    Init_Burst_Stars to arm a burst; every frame Update_Burst_Stars from a point, then
//                  Render_Burst_Stars. A burst plays once: the stars ride on the point for a moment,
//                  then fly out and fade; they stay spent until the records are initialised again.
//
// Each record owns its two sprites (cells of textures/small_particles.png); initialising records
// again replaces them, so nothing leaks.
#pragma once

#include <memory>

#include "engine_helpers/hgeSprite.h"

struct Cls_Hint_Star
{
    float x = 0, y = 0;
    float angle = 0; // radians; turned by the drawing
    float scale = 0;
    float wobble_x = 0; // the x the star wobbles round while it rises
    std::unique_ptr<hgeSprite> star;
    std::unique_ptr<hgeSprite> glow;
    float spin = 0;       // the angle grows by spin x 5 radians a second while drawn
    float rise_speed = 0; // rises 30 x rise_speed px a second
    float start_delay = 0;
    bool active = false;  // set by the user to let the star play one cycle (also called its run flag)
    bool started = false; // playing its cycle; drawn only while set
    float hold_time = 0;  // seconds at full brightness
    float wobble_amplitude = 0;
    float wobble_frequency = 0;
};

struct Cls_Twinkle_Star
{
    float x = 0, y = 0;
    std::unique_ptr<hgeSprite> star;
    std::unique_ptr<hgeSprite> glow;
    // Seconds the star stays hidden, jumping about the point (also called its phase); it blinks,
    // and is drawn, once this is 0 or below.
    float hidden_time = 0;
};

struct Cls_Burst_Star
{
    float x = 0, y = 0;
    float start_x = 0, start_y = 0;
    float target_x = 0, target_y = 0;
    float speed = 0; // speed factor of the straight-line motion
    std::unique_ptr<hgeSprite> star;
    std::unique_ptr<hgeSprite> glow;
    float ratio_x = 0, ratio_y = 0;
    float delay = 0; // seconds the star rides on its point before it flies
};
