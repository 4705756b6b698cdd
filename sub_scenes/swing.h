// Mini-game 54: a pointer turns about a pivot to follow the mouse; a hidden target angle is drawn at
// random. A click locks the pointer and swings a disc: the nearer the target, the farther the swing; a
// pointer within 10 degrees of the target swings all the way and wins. After three clicks without a
// win the pointer breaks, its halves fall, and a new target is drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

// Angles in degrees, counter-clockwise positive from the +x axis (screen y grows downwards).
struct Cls_Swing
{
    std::unique_ptr<hgeSprite> Mg54_Background;
    std::unique_ptr<hgeSprite> Mg54_Cover; // drawn until the win
    int Mg54_Cover_X = 512, Mg54_Cover_Y = 216;
    std::unique_ptr<hgeSprite> Mg54_Pointer;
    float Mg54_Pointer_Angle = 90; // from the pivot to the mouse
    bool Mg54_Falling = false;     // the halves of the broken pointer fall
    std::unique_ptr<hgeSprite> Mg54_First_Half;
    std::unique_ptr<hgeSprite> Mg54_Second_Half;
    int Mg54_Fall_X = 0, Mg54_Fall_Y = 0; // where the halves are drawn
    uint32_t Mg54_Fall_Alpha = 0;         // alpha byte only
    std::unique_ptr<hgeSprite> Mg54_Rider;
    float Mg54_Rider_Base_Angle = 0;              // of the rest offset (-8, 23)
    float Mg54_Rider_Angle = 0;                   // rider base angle + disc angle - 90
    float Mg54_Rider_DX = -8, Mg54_Rider_DY = 23; // the rider sprite's corner from the pivot
    float Mg54_Rider_Radius = 0;
    std::unique_ptr<hgeSprite> Mg54_Disc;
    float Mg54_Disc_Angle = 90; // 90 at rest
    int Mg54_Pivot_X = 495, Mg54_Pivot_Y = 504;
    int Mg54_Tries = 0;           // clicks since the last new target
    float Mg54_Target_Angle = 0;  // the hidden target, a whole number 0..359
    bool Mg54_Swing = false;      // the disc swings
    bool Mg54_Swing_Out = true;   // the swing lowers the disc angle; clear while the disc returns
    float Mg54_Swing_Target = 0;  // disc angle at which the running swing stops
    float Mg54_Swing_Speed = 200; // degrees per second
    bool Mg54_Won = false;        // never cleared; closing is refused from then on
    bool Mg54_Skip = false;
    std::unique_ptr<hgeSprite> Mg54_Reward;
    std::unique_ptr<hgeSprite> Mg54_Reward_Hover;
    hgeRect Mg54_Reward_Box;
    int Mg54_Reward_X = 346, Mg54_Reward_Y = 274;
};

// Gives the seed for a new target: the clock's whole seconds in play, replaced in tests.
typedef unsigned (*Mg54_Seed_Source)();
unsigned Mg54_Clock_Seconds();
// The source the game draws its targets with: the clock; a test may put its own in place.
extern Mg54_Seed_Source mg54_seed_source;

// A new target: the C-style generator is seeded from the source and the target is its next number
// modulo 360.
void Mg54_Draw_Target(Cls_Swing& block, Mg54_Seed_Source seed_source);

// The pointer, disc, rider, swing, reward point and box and flags as the chapter starts them (sprites
// apart), with a first target drawn.
void Mg54_Preset(Cls_Swing& block, Mg54_Seed_Source seed_source);

// The rider follows the disc: its offset turns with the disc angle about the pivot.
void Mg54_Place_Rider(Cls_Swing& block);

// A pointer within 10 degrees of the target, both ends included, compared without wrapping round 0.
bool Mg54_Is_Hit(float pointer_angle, float target_angle);
// The disc angle a miss swings to: half the distance, a distance above 180 counted the other way round.
float Mg54_Miss_Swing_Target(float pointer_angle, float target_angle);
// The direction from the pivot to (x, y), wrapped into 0..360.
float Mg54_Angle_To(const Cls_Swing& block, float x, float y);

// The skip's completion: the disc at 0 at once, the pointer on the target, the win latched.
void Mg54_Complete_Skip(Cls_Swing& block);

// While no swing runs and the halves do not fall: the pointer follows the mouse, and a click swings the
// disc towards 0 on a hit or the miss's swing target otherwise. Returns whether a swing started
// (sound 42).
bool Mg54_Aim_Step(Cls_Swing& block, float mouse_x, float mouse_y, bool click);

// While no swing runs and the halves fall: they fade by 2 alpha units and drop 1 px per update; the fall
// ends below y 650 or when nearly transparent (127 updates from full alpha). The halves' colour is the
// frame alpha's colour with the fall alpha.
void Mg54_Fall_Step(Cls_Swing& block);

// One update of the running swing at the swing speed: out to the swing target, latching the win on a
// hit, else back to 90. While the disc returns after the third miss the pointer breaks: its halves
// start falling at the pivot with the frame alpha's alpha byte, the tries restart and a new target is
// drawn.
void Mg54_Swing_Step(Cls_Swing& block, float delta_time, uint32_t frame_alpha, Mg54_Seed_Source seed_source);
