/*
 * Holds the rules of mini-game 54 as plain functions over a Cls_Swing, apart from drawing and
 * input. Mg54_Preset resets the state and draws a first target. After that, each scene update runs
 * Mg54_Aim_Step or Mg54_Fall_Step while no swing runs, and Mg54_Swing_Step after them. A click
 * counts a try and sends the disc out towards 0 or the miss angle; reaching it either latches the
 * win or turns the disc back towards 90, and the return after the third try breaks the pointer and
 * draws a new target. Mg54_Swing is the gate: while it is set, the pointer stops following the
 * mouse and the falling halves stand still.
 */
#include <cmath>
#include <ctime>

#include "panels/motion.h"
#include "platform/c_random.h"
#include "sub_scenes/swing.h"

namespace {

const float PI = 3.14159265f;
const float DEGREES_PER_RADIAN = 180 / PI;
const float REST_ANGLE = 90;
const float HIT_RANGE = 10;
const float HALF_TURN = 180;
const int FULL_TURN = 360;
const int BREAKING_TRIES = 3;
const float REST_DX = -8, REST_DY = 23;
const float REWARD_HALF_SIZE = 40;
const uint32_t ALPHA_MASK = 0xFF000000;
const uint32_t FALL_FADE = 0x02000000;
const uint32_t FALL_END_ALPHA = 0x03000000;
const int FALL_END_Y = 650;

float Degrees(float y, float x)
{
    return std::atan2(y, x) * DEGREES_PER_RADIAN;
}

void Start_Swing(Cls_Swing& block, float target)
{
    block.Mg54_Swing = true;
    block.Mg54_Swing_Target = target;
}

void Break_Pointer(Cls_Swing& block, uint32_t frame_alpha, Mg54_Seed_Source seed_source)
{
    block.Mg54_Falling = true;
    block.Mg54_Fall_X = block.Mg54_Pivot_X;
    block.Mg54_Fall_Y = block.Mg54_Pivot_Y;
    block.Mg54_Fall_Alpha = frame_alpha & ALPHA_MASK;
    block.Mg54_Tries = 0;
    Mg54_Draw_Target(block, seed_source);
}

} // namespace

unsigned Mg54_Clock_Seconds()
{
    return unsigned(std::time(nullptr));
}

void Mg54_Draw_Target(Cls_Swing& block, Mg54_Seed_Source seed_source)
{
    // The generator is reseeded on every draw, so the target depends on the seed alone: equal
    // seeds give equal targets, which lets a test source fix it.
    C_Srand(seed_source());
    block.Mg54_Target_Angle = float(C_Rand() % FULL_TURN);
}

void Mg54_Preset(Cls_Swing& block, Mg54_Seed_Source seed_source)
{
    block.Mg54_Cover_X = 512;
    block.Mg54_Cover_Y = 216;
    block.Mg54_Pointer_Angle = REST_ANGLE;
    block.Mg54_Falling = false;
    block.Mg54_Fall_X = block.Mg54_Fall_Y = 0;
    block.Mg54_Fall_Alpha = 0;
    // The rest offset's angle is about 250.8 degrees once wrapped, and its length is sqrt(593),
    // about 24.35; Mg54_Place_Rider turns this pair, and at disc angle 90 it gives back (-8, 23).
    block.Mg54_Rider_Base_Angle = Degrees(-REST_DY, REST_DX);
    Wrap_Degrees(block.Mg54_Rider_Base_Angle);
    block.Mg54_Rider_Angle = block.Mg54_Rider_Base_Angle;
    block.Mg54_Rider_DX = REST_DX;
    block.Mg54_Rider_DY = REST_DY;
    block.Mg54_Rider_Radius = std::sqrt(REST_DX * REST_DX + REST_DY * REST_DY);
    block.Mg54_Disc_Angle = REST_ANGLE;
    block.Mg54_Pivot_X = 495;
    block.Mg54_Pivot_Y = 504;
    block.Mg54_Tries = 0;
    block.Mg54_Swing = false;
    block.Mg54_Swing_Out = true;
    block.Mg54_Swing_Target = REST_ANGLE;
    block.Mg54_Swing_Speed = 200;
    block.Mg54_Won = block.Mg54_Skip = false;
    block.Mg54_Reward_X = 346;
    block.Mg54_Reward_Y = 274;
    block.Mg54_Reward_Box.SetRadius(float(block.Mg54_Reward_X), float(block.Mg54_Reward_Y), REWARD_HALF_SIZE);
    Mg54_Draw_Target(block, seed_source);
}

void Mg54_Place_Rider(Cls_Swing& block)
{
    block.Mg54_Rider_Angle = block.Mg54_Rider_Base_Angle + block.Mg54_Disc_Angle - REST_ANGLE;
    const float radians = block.Mg54_Rider_Angle / DEGREES_PER_RADIAN;
    block.Mg54_Rider_DX = block.Mg54_Rider_Radius * std::cos(radians);
    block.Mg54_Rider_DY = -block.Mg54_Rider_Radius * std::sin(radians);
}

bool Mg54_Is_Hit(float pointer_angle, float target_angle)
{
    return target_angle - HIT_RANGE <= pointer_angle && pointer_angle <= target_angle + HIT_RANGE;
}

float Mg54_Miss_Swing_Target(float pointer_angle, float target_angle)
{
    float distance = std::fabs(pointer_angle - target_angle);
    // Folds a distance the long way round: pointer 300 and target 20 give 280, then 180 -
    // fmod(280, 180) = 80, so the disc swings to 40. A nearer pointer gives a lower target, and so
    // a longer swing; the result is at most 90.
    if (distance > HALF_TURN) distance = HALF_TURN - std::fmod(distance, HALF_TURN);
    return distance / 2;
}

float Mg54_Angle_To(const Cls_Swing& block, float x, float y)
{
    // Pivot y minus mouse y flips the screen axis: a mouse at (495, 404), 100 px straight above
    // the pivot, gives 90.
    float angle = Degrees(float(block.Mg54_Pivot_Y) - y, x - float(block.Mg54_Pivot_X));
    Wrap_Degrees(angle);
    return angle;
}

void Mg54_Complete_Skip(Cls_Swing& block)
{
    block.Mg54_Swing = false;
    // The disc jumps straight to 0 with no swing, and the rider is placed to match it.
    block.Mg54_Disc_Angle = 0;
    Mg54_Place_Rider(block);
    block.Mg54_Pointer_Angle = block.Mg54_Target_Angle;
    block.Mg54_Won = true;
    block.Mg54_Skip = false;
}

bool Mg54_Aim_Step(Cls_Swing& block, float mouse_x, float mouse_y, bool click)
{
    if (block.Mg54_Swing || block.Mg54_Falling) return false;
    block.Mg54_Pointer_Angle = Mg54_Angle_To(block, mouse_x, mouse_y);
    if (!click) return false;
    block.Mg54_Tries++;
    const bool hit = Mg54_Is_Hit(block.Mg54_Pointer_Angle, block.Mg54_Target_Angle);
    Start_Swing(block, hit ? 0 : Mg54_Miss_Swing_Target(block.Mg54_Pointer_Angle, block.Mg54_Target_Angle));
    return true;
}

void Mg54_Fall_Step(Cls_Swing& block)
{
    if (block.Mg54_Swing || !block.Mg54_Falling) return;
    block.Mg54_Fall_Alpha -= FALL_FADE;
    block.Mg54_Fall_Y++;
    // From full alpha the fade ends first: after 127 updates the alpha byte is 0x01, while y has
    // only gone from the pivot's 504 to 631.
    if (block.Mg54_Fall_Y > FALL_END_Y || block.Mg54_Fall_Alpha < FALL_END_ALPHA) block.Mg54_Falling = false;
}

void Mg54_Swing_Step(Cls_Swing& block, float delta_time, uint32_t frame_alpha, Mg54_Seed_Source seed_source)
{
    if (block.Mg54_Swing && block.Mg54_Swing_Out) {
        Turn_Towards(delta_time, block.Mg54_Swing, true, block.Mg54_Swing_Speed, block.Mg54_Disc_Angle,
                     block.Mg54_Swing_Target, Turn_End::ON_REACHING);
        Mg54_Place_Rider(block);
        // The out swing has reached its target. A hit wins with the disc at 0; a miss turns the
        // disc back towards 90, and the return branch below takes its first step in this same
        // update.
        if (!block.Mg54_Swing) {
            if (Mg54_Is_Hit(block.Mg54_Pointer_Angle, block.Mg54_Target_Angle)) {
                block.Mg54_Won = true;
            } else {
                Start_Swing(block, REST_ANGLE);
                block.Mg54_Swing_Out = false;
            }
        }
    }
    if (block.Mg54_Swing && !block.Mg54_Swing_Out) {
        Turn_Towards(delta_time, block.Mg54_Swing, false, block.Mg54_Swing_Speed, block.Mg54_Disc_Angle,
                     block.Mg54_Swing_Target, Turn_End::ON_REACHING);
        Mg54_Place_Rider(block);
        if (!block.Mg54_Swing) block.Mg54_Swing_Out = true;
        // This is tested on every return step, but Break_Pointer resets the tries, so the pointer
        // breaks once, on the first step back. A hit on the third try never gets here. The halves
        // stay at the pivot until the disc is back, because Mg54_Fall_Step does nothing while a
        // swing runs.
        if (block.Mg54_Tries >= BREAKING_TRIES) Break_Pointer(block, frame_alpha, seed_source);
    }
}
