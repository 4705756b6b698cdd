// Mini-game 15: five concentric rings turn about (512, 381); a click turns a ring clockwise by one of
// its 12 to 16 steps. With all five at angle 0 at once, seven pieces beside the board can be picked up
// and dropped: on its own place a piece stays, anywhere else it flies back home. All seven placed win.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG15_RING_COUNT = 5;
const int MG15_MAX_HIT_RECTS = 48;
const int MG15_PIECE_COUNT = 7;
const float MG15_CENTRE_X = 512, MG15_CENTRE_Y = 381;
const float MG15_FULL_TURN = 6.2831855f;

struct Cls_Turn_Ring
{
    std::unique_ptr<hgeSprite> Sprite; // drawn rotated about the centre
    hgeRect Hit_Rects[MG15_MAX_HIT_RECTS];
    int Hit_Rect_Count = 0;
    float Angle = 0;      // radians, growing clockwise
    float Ring_Step = 0;  // the turn of one click
    float Rest_Angle = 0; // the ring rests while its angle equals it
    bool Turning = false;
    float Spark_Angle = 0; // where the spark stands on its circle (radius 40 + 40 i)
    std::unique_ptr<hgeSprite> Spark_Sprite;
    std::unique_ptr<hgeParticleSystem> Spark;
};

// At most one of Held, Flying, Placed and Waiting holds.
struct Cls_Drop_Piece
{
    std::unique_ptr<hgeSprite> Piece_Sprite; // placed, flying or held
    std::unique_ptr<hgeSprite> Tray_Sprite;  // waiting at home
    bool Held = false;
    bool Flying = false;
    bool Placed = false;
    bool Waiting = true;
    float X = 0, Y = 0;             // where it is drawn
    float Start_X = 0, Start_Y = 0; // the home point while waiting; a flight's start while flying
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    hgeRect Pick_Up_Rect; // half-size r - 5 round the home point
    hgeRect Place_Rect;   // half-size r round the place point
    std::unique_ptr<hgeSprite> Miss_Sparkle_Sprite;
    std::unique_ptr<hgeSprite> Place_Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Miss_Sparkle;
    std::unique_ptr<hgeParticleSystem> Place_Sparkle;
};

struct Cls_Rings_And_Pieces
{
    std::unique_ptr<hgeSprite> Mg15_Background;
    std::unique_ptr<hgeSprite> Mg15_Board;
    std::unique_ptr<hgeSprite> Mg15_Side_Picture; // drawn in the result state
    std::unique_ptr<hgeSprite> Mg15_Hub;
    std::unique_ptr<hgeSprite> Mg15_Reward;
    std::unique_ptr<hgeSprite> Mg15_Reward_Hover;
    hgeRect Mg15_Reward_Box;
    float Mg15_Reward_X = 541, Mg15_Reward_Y = 417;
    bool Mg15_Won = false; // latched; refuses the close button
    bool Mg15_Skip = false;
    bool Mg15_Rings_Aligned = false;
    bool Mg15_Piece_Held = false;
    int Mg15_Ring_Count = MG15_RING_COUNT;
    Cls_Turn_Ring Mg15_Rings[MG15_RING_COUNT]; // innermost first
    int Mg15_Piece_Count = MG15_PIECE_COUNT;
    Cls_Drop_Piece Mg15_Pieces[MG15_PIECE_COUNT];
    std::unique_ptr<hgeSprite> Mg15_Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg15_Burst; // fired at (512, 382) when the rings align
};

// A ring as the layout gives it: atlas rectangle and hot spot, its number of positions n (the step
// is 2 pi / n), its start angle (k steps) and its clickable boxes.
struct Cls_Mg15_Ring_Param
{
    float Source_X, Source_Y, Source_W, Source_H;
    float Hot_X, Hot_Y;
    int Positions;
    float Ring_Step;
    float Start_Angle;
    int Hit_Rect_Count;
};
extern const Cls_Mg15_Ring_Param Mg15_Ring_Params[MG15_RING_COUNT];
extern const hgeRect Mg15_Ring_Hit_Rects[MG15_RING_COUNT][MG15_MAX_HIT_RECTS];

// A piece as the layout gives it: atlas rectangle, half its size r, home point and place point.
struct Cls_Mg15_Piece_Param
{
    float Source_X, Source_Y, Source_W, Source_H;
    float R;
    float Home_X, Home_Y;
    float Place_X, Place_Y;
};
extern const Cls_Mg15_Piece_Param Mg15_Piece_Params[MG15_PIECE_COUNT];

// Reward point, flags, every ring at its start angle and at rest with its boxes, every piece waiting
// at home with its rectangles (sprites apart).
void Mg15_Preset(Cls_Rings_And_Pieces& block);

// The skip: before the alignment every ring starts a last step that ends a full turn (the update fires
// each ring's spark at its spark point; returns true then); every piece not placed flies from where it
// is to its place, to be placed on arrival once the rings are aligned.
bool Mg15_Skip_Action(Cls_Rings_And_Pieces& block, float delta_time);

// The won test while not won: true when it sets the won flag (every piece placed); the board fade
// starts in the same update.
bool Mg15_Won_Test(Cls_Rings_And_Pieces& block);

// One frame of the board's fade once won: the colour loses 0x07000000 while above 0x08000000, else it
// becomes 0 and the fade is over (true: the sub-scene is solved). The hub, rings and pieces take the
// board's colour.
bool Mg15_Fade_Step(uint32_t& colour);

// What one update did to a piece.
enum E_Mg15_Piece
{
    MG15_PIECE_NONE,
    MG15_PICKED_UP,
    MG15_PLACED,     // dropped on its place: sound 14, its place sparkle fired at the position
    MG15_SENT_HOME,  // dropped elsewhere: its miss sparkle fired at the position
    MG15_FLEW,       // one step of a flight: the miss sparkle follows (particles not moved)
    MG15_BACK_HOME,  // a flight home ended: the miss sparkle stops
    MG15_FLEW_PLACE, // a skip flight ended on its place: sound 14, place sparkle at the place, miss sparkle stops
};
// One update of piece i with the mouse at (x, y), once the rings are aligned (nothing before): a
// waiting piece under a click is picked up while nothing is held; a held piece follows the mouse and
// a click drops it; a flying piece arrives within 15 px of its target on both axes, or at or past it,
// and otherwise moves on at 300 px/s. No click acts after the skip or the win.
E_Mg15_Piece Mg15_Update_Piece(Cls_Rings_And_Pieces& block, int i, float x, float y, bool clicked,
                               const Motion_Frame& frame);

// The alignment test while not aligned: rings in order, each within 0.02 of angle 0 (set to 0 after
// the skip); with all five the rings are aligned (true: the burst fires, the sparks stop) and every
// ring stands at 0.
bool Mg15_Alignment_Test(Cls_Rings_And_Pieces& block);

// A click at (x, y) on one of ring i's boxes while it rests, before the skip and the win, starts its
// step. True when it did (its spark fires at its spark point, sound 42).
bool Mg15_Click_Ring(Cls_Rings_And_Pieces& block, int i, float x, float y, float delta_time);

enum E_Mg15_Turn
{
    MG15_RING_AT_REST,
    MG15_RING_TURNED,     // the spark moves to its new point
    MG15_RING_STEP_ENDED, // moved as above, then the spark stops
};
// One frame of ring i: a ring not at rest turns at 1 rad/s (11 after the skip) until its step is done;
// the angle then wraps below 2 pi and becomes the rest angle. A step ending after the skip comes to rest
// at angle 0.
E_Mg15_Turn Mg15_Turn_Ring(Cls_Rings_And_Pieces& block, int i, float delta_time);

// The point of ring i's spark.
void Mg15_Spark_Point(const Cls_Rings_And_Pieces& block, int i, float& x, float& y);
