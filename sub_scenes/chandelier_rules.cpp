/*
 * Game rules of the chandelier mini-game with no drawing or sound: callers get plain results (a
 * bitmask, landing records, fall flags) and play the effects themselves. Mg14_Preset resets the
 * shared block; the swing step then moves the angle, Mg14_Place_Candles turns that angle into
 * candle points and hit squares, and a flying stone lands against those squares. Once
 * Mg14_All_Out_Test sets the all-out flag, shooting and stone flight stop and the fall step lowers
 * the suspension point from 130 to 219.
 */
#include <cmath>

#include "sub_scenes/chandelier.h"

// Row i is candle i at swing angle 0: the three candles right of x 511 have negative vertical
// factors and the three left of it positive ones, 7 in size for the outer pair at 608 and 414 and
// 1 for the rest.
const Cls_Mg14_Candle_Param Mg14_Candle_Params[MG14_CANDLE_COUNT] = {
    {561, 173, -1}, {608, 243, -7}, {555, 300, -1}, {466, 300, 1}, {414, 243, 7}, {460, 171, 1},
};

const float Mg14_Dust_Points[MG14_DUST_COUNT][2] = {{510, 600}, {480, 640}, {540, 640}, {450, 600}, {570, 600}};

namespace {

const float CANDLE_HALF_SIZE = 10;
const float SWING_SPEED = 0.1f;
const float SWING_BRAKE = 1.0f; // radians per second per second beyond the limit
// Once braking has pulled the speed down to this, the swing turns and restarts at SWING_SPEED.
const float SWING_TURN_SPEED = 0.01f;
const float FALL_SPEED = 200;
// An open window: a height of exactly 200 or 210 gives no dust.
const float DUST_FROM = 200, DUST_TO = 210;
const float ARRIVAL_DISTANCE = 15;
const float STONE_SPEED = 1;  // x 300 px/s
const float STONE_RISE = 100; // above the slingshot's foot
// Open bounds, so a point on an edge is outside the aiming area, while Mg14_Slingshot_X_For clamps
// onto the left and right edges themselves.
const float AIM_LEFT = 172, AIM_RIGHT = 852, AIM_TOP = 90, AIM_BOTTOM = 570;

// Returns 0 at 0, so Mg14_Candle_Point leaves x at the base point when the angle is 0.
float Sign(float value)
{
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

} // namespace

// Writes the same values as the struct's initialisers. The stone's position, start, target and
// ratios are left as they are, because Mg14_Shoot writes all of them before any flight.
void Mg14_Preset(Cls_Chandelier& block, float mouse_x)
{
    block.Mg14_Reward_X = 505;
    block.Mg14_Reward_Y = 619;
    block.Mg14_Skip = false;
    block.Mg14_All_Out = false;
    block.Mg14_Swing_Direction = true;
    block.Mg14_Swing_Angle = 0;
    block.Mg14_Swing_Speed = SWING_SPEED;
    block.Mg14_Swing_Limit = 0.1f;
    block.Mg14_Suspension_X = 511;
    block.Mg14_Suspension_Y = MG14_HANGING_Y;
    block.Mg14_Candle_Count = MG14_CANDLE_COUNT;
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        Cls_Candle& candle = block.Mg14_Candles[i];
        candle.Base_X = candle.X = Mg14_Candle_Params[i].Base_X;
        candle.Base_Y = candle.Y = Mg14_Candle_Params[i].Base_Y;
        candle.Vertical_Factor = Mg14_Candle_Params[i].Vertical_Factor;
        // The hit square starts on the base point, which matches angle 0, so a landing before the
        // first Mg14_Place_Candles tests the right spot.
        candle.Hit_Rect.SetRadius(candle.X, candle.Y, CANDLE_HALF_SIZE);
        candle.Lit = true;
    }
    block.Mg14_Slingshot_X = Mg14_Slingshot_X_For(mouse_x);
    block.Mg14_Slingshot_Y = 684;
    block.Mg14_Stone_Scale = 1;
    block.Mg14_Stone_Flying = false;
    block.Mg14_Aiming = false;
}

// Sets the skip flag even when no candle was lit, which stops aiming. It leaves the all-out flag
// alone; the next Mg14_All_Out_Test finds no lit candle and sets it. Example: with candles 1 and 4
// already dark, bits 0, 2, 3 and 5 give 45.
int Mg14_Skip_Action(Cls_Chandelier& block)
{
    block.Mg14_Skip = true;
    int put_out = 0;
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        Cls_Candle& candle = block.Mg14_Candles[i];
        if (!candle.Lit) continue;
        candle.Lit = false;
        put_out |= 1 << i;
    }
    return put_out;
}

// Returns true only in the one call that sets the flag, so the caller reacts once; every later
// call returns false at once.
bool Mg14_All_Out_Test(Cls_Chandelier& block)
{
    if (block.Mg14_All_Out) return false;
    for (const Cls_Candle& candle : block.Mg14_Candles) {
        if (candle.Lit) return false;
    }
    block.Mg14_All_Out = true;
    return true;
}

// Example at delta 1/60: the height rises about 3.33 a frame from 130, so two or three frames fall
// inside (200, 210) and report dust. A delta of 0.1 (20 px) can jump from 190 to 210 and give
// none. At 219 the height is clamped, and Landed stays true on every later call.
Cls_Mg14_Fall Mg14_Fall_Step(Cls_Chandelier& block, float delta_time)
{
    Cls_Mg14_Fall fall;
    if (!block.Mg14_All_Out) return fall;
    float& height = block.Mg14_Suspension_Y;
    height += FALL_SPEED * delta_time;
    fall.Dust = height > DUST_FROM && height < DUST_TO;
    if (height >= MG14_FALLEN_Y) {
        height = MG14_FALLEN_Y;
        fall.Landed = true;
    }
    return fall;
}

// The angle goes on past the limit while the swing brakes. At 0.1 rad/s and a brake of 1 rad/s²,
// the speed reaches 0.01 after 0.09 s, which overshoots by about 0.005 rad before the swing turns.
// The limit holds on both sides, and the first half swing takes 1 s to go from 0 to 0.1.
void Mg14_Swing_Step(Cls_Chandelier& block, float delta_time)
{
    float& angle = block.Mg14_Swing_Angle;
    float& speed = block.Mg14_Swing_Speed;
    if (block.Mg14_Swing_Direction) {
        angle += speed * delta_time;
        if (angle >= block.Mg14_Swing_Limit) {
            speed -= SWING_BRAKE * delta_time;
            if (speed <= SWING_TURN_SPEED) {
                block.Mg14_Swing_Direction = false;
                speed = SWING_SPEED;
            }
        }
    } else {
        angle -= speed * delta_time;
        if (angle <= -block.Mg14_Swing_Limit) {
            speed -= SWING_BRAKE * delta_time;
            if (speed <= SWING_TURN_SPEED) {
                block.Mg14_Swing_Direction = true;
                speed = SWING_SPEED;
            }
        }
    }
}

// The chord is 2·distance·sin(|angle|/2), the straight line between the base point and its place
// on a circle round the suspension point. Example: candle 0 at (561, 173), suspension y 130, angle
// 0.1: distance ≈ 65.95, chord ≈ 6.59, x ≈ 561 − 6.56 = 554.44, y ≈ 173 + 0.66 = 173.66. The
// suspension x is fixed at 511 here.
void Mg14_Candle_Point(float base_x, float base_y, float vertical_factor, float suspension_y, float angle, float& x,
                       float& y)
{
    const float suspension_x = 511;
    const float dx = suspension_x - base_x, dy = suspension_y - base_y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float chord = distance * std::sqrt(2 * (1 - std::cos(angle)));
    x = base_x - Sign(angle) * chord * std::cos(angle);
    y = base_y - vertical_factor * chord * std::sin(angle);
}

// Mg14_Land_Stone tests the hit squares set here, so a landing finds each candle where the last
// call of this put it.
void Mg14_Place_Candles(Cls_Chandelier& block)
{
    for (Cls_Candle& candle : block.Mg14_Candles) {
        Mg14_Candle_Point(candle.Base_X, candle.Base_Y, candle.Vertical_Factor, block.Mg14_Suspension_Y,
                          block.Mg14_Swing_Angle, candle.X, candle.Y);
        candle.Hit_Rect.SetRadius(candle.X, candle.Y, CANDLE_HALF_SIZE);
    }
}

// A hit on a dark candle is ignored, and where squares overlap, the lit candle with the lowest
// number wins. A hit never relights a candle. Example: with candles 2 and 4 dark, a miss lights
// candle 2; with all lit, both fields stay -1.
Cls_Mg14_Landing Mg14_Land_Stone(Cls_Chandelier& block, float x, float y)
{
    Cls_Mg14_Landing landing;
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        Cls_Candle& candle = block.Mg14_Candles[i];
        if (candle.Lit && candle.Hit_Rect.TestPoint(x, y)) {
            candle.Lit = false;
            landing.Put_Out = i;
            return landing;
        }
    }
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        Cls_Candle& candle = block.Mg14_Candles[i];
        if (!candle.Lit) {
            candle.Lit = true;
            landing.Relit = i;
            break;
        }
    }
    return landing;
}

// The landing tests the clicked target, not the stone's drawn position, against the candles'
// current squares. The flying flag is cleared before the landing, so the next click can shoot.
Cls_Mg14_Stone_Step Mg14_Stone_Step(Cls_Chandelier& block, const Motion_Frame& frame)
{
    Cls_Mg14_Stone_Step step;
    // After all are out, a stone still in the air keeps its position and its flying flag.
    if (!block.Mg14_Stone_Flying || block.Mg14_All_Out) return step;
    if (Arrive_Or_Snap(block.Mg14_Stone_Start_X, block.Mg14_Stone_Start_Y, block.Mg14_Stone_Target_X,
                       block.Mg14_Stone_Target_Y, ARRIVAL_DISTANCE, block.Mg14_Stone_X, block.Mg14_Stone_Y)) {
        block.Mg14_Stone_Flying = false;
        step.Landed = true;
        step.Landing = Mg14_Land_Stone(block, block.Mg14_Stone_Target_X, block.Mg14_Stone_Target_Y);
        return step;
    }
    // The argument order differs from Arrive_Or_Snap's: here it is x start, x target, y start, y
    // target, then the ratios that Mg14_Shoot computed once for this flight.
    Step_Towards(frame, block.Mg14_Stone_Start_X, block.Mg14_Stone_Target_X, block.Mg14_Stone_Start_Y,
                 block.Mg14_Stone_Target_Y, block.Mg14_Stone_Ratio_X, block.Mg14_Stone_Ratio_Y, STONE_SPEED,
                 block.Mg14_Stone_X, block.Mg14_Stone_Y);
    return step;
}

bool Mg14_In_Aiming_Area(float x, float y)
{
    return x > AIM_LEFT && x < AIM_RIGHT && y > AIM_TOP && y < AIM_BOTTOM;
}

void Mg14_Update_Aiming(Cls_Chandelier& block, float mouse_x, float mouse_y, bool open)
{
    // Rechecked from scratch each call, so the cursor swap ends as soon as any condition fails.
    block.Mg14_Aiming = open && !block.Mg14_All_Out && !block.Mg14_Skip && Mg14_In_Aiming_Area(mouse_x, mouse_y);
}

// The stone starts at the slingshot's x, 100 px above its foot. Example: with the slingshot at
// (400, 684), a click at (600, 200) flies from (400, 584). The scale goes back to 1 for each shot.
bool Mg14_Shoot(Cls_Chandelier& block, float mouse_x, float mouse_y)
{
    if (block.Mg14_Stone_Flying || block.Mg14_All_Out || !Mg14_In_Aiming_Area(mouse_x, mouse_y)) return false;
    block.Mg14_Stone_Flying = true;
    block.Mg14_Stone_Start_X = block.Mg14_Stone_X = block.Mg14_Slingshot_X;
    block.Mg14_Stone_Start_Y = block.Mg14_Stone_Y = block.Mg14_Slingshot_Y - STONE_RISE;
    block.Mg14_Stone_Target_X = mouse_x;
    block.Mg14_Stone_Target_Y = mouse_y;
    block.Mg14_Stone_Scale = 1;
    Axis_Ratios(block.Mg14_Stone_Start_X, block.Mg14_Stone_Target_X, block.Mg14_Stone_Start_Y,
                block.Mg14_Stone_Target_Y, block.Mg14_Stone_Ratio_X, block.Mg14_Stone_Ratio_Y);
    return true;
}

// The edges are inclusive here, unlike the open aiming test: 100 gives 172, 900 gives 852, and 500
// stays 500.
float Mg14_Slingshot_X_For(float mouse_x)
{
    if (mouse_x <= AIM_LEFT) return AIM_LEFT;
    if (mouse_x >= AIM_RIGHT) return AIM_RIGHT;
    return mouse_x;
}
