/*
 * Moves points towards targets and turns angles, one frame at a time. The free functions do the
 * arithmetic, and the Cls_Game methods at the end wrap them, feeding in the frame's delta time,
 * the engine's frame rate and the slow-step permission through Current_Motion_Frame. A flight is
 * set up once with Move_Directions and Axis_Ratios (or its integer twin), then stepped each frame
 * with the same start and target while the caller keeps the moving flag. The step direction comes
 * from start and target, not from the position, so the end test lives in the caller or in
 * Step_To_Target.
 */
#include "panels/motion.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"

namespace {

const float FULL_SPEED = 300.0f; // px/s of the longer axis at speed 1
const float MAX_SPEED = 5.0f;
const int FULL_STEP_FPS = 110; // at this frame rate and above the slow step never applies
const float SLOW_STEP_RANGE = 50.0f;
const float SLOW_STEP_FACTOR = 0.5f;
const float STILL_DISTANCE = 0.0001f;

// The sub-scenes whose pieces move at full speed even close to their targets.
const int full_step_sub_scenes[] = {3,  5,  7,  11, 12, 14, 15, 20, 21, 29, 34, 36, 37, 38, 39, 40, 41, 43, 45,
                                    47, 48, 50, 51, 53, 56, 57, 58, 61, 62, 63, 64, 65, 66, 68, 71, 74, 75};

bool Reached(float position, float target, bool increasing)
{
    return increasing ? position >= target : position <= target;
}

} // namespace

bool Slow_Step_Allowed(bool frame_open, int sub_scene)
{
    // Sub-scene 0 never slows down, and neither does any sub-scene in the list above.
    if (!frame_open || sub_scene == 0) return false;
    return std::find(std::begin(full_step_sub_scenes), std::end(full_step_sub_scenes), sub_scene) ==
           std::end(full_step_sub_scenes);
}

void Axis_Ratios(float start_x, float target_x, float start_y, float target_y, float& ratio_x, float& ratio_y)
{
    const float dx = std::fabs(start_x - target_x);
    const float dy = std::fabs(start_y - target_y);
    if (dx == 0.0f && dy == 0.0f) {
        ratio_x = ratio_y = 0.0f;
        return;
    }
    // A zero divisor gives infinity instead of a division by zero, so the comparison below still
    // picks the longer axis. For (0,0) to (30,10), ratio_x is 3 and ratio_y is 1/3, so ratio_x
    // becomes 1 and the result is (1, 1/3). Equal legs give (1, 1).
    ratio_x = dy == 0.0f ? INFINITY : dx / dy;
    ratio_y = dx == 0.0f ? INFINITY : dy / dx;
    if (ratio_y > ratio_x)
        ratio_y = 1.0f;
    else
        ratio_x = 1.0f;
}

void Axis_Ratios_Int(int start_x, int target_x, int start_y, int target_y, float& ratio_x, float& ratio_y)
{
    // The differences are whole numbers, so the tolerance only tells zero from nonzero. When both
    // axes are still, the x test wins and the result is (0, 1), unlike the (0, 0) from
    // Axis_Ratios.
    if (std::fabs(float(target_x - start_x)) < STILL_DISTANCE) {
        ratio_x = 0.0f;
        ratio_y = 1.0f;
    } else if (std::fabs(float(target_y - start_y)) < STILL_DISTANCE) {
        ratio_x = 1.0f;
        ratio_y = 0.0f;
    } else {
        Axis_Ratios(float(start_x), float(target_x), float(start_y), float(target_y), ratio_x, ratio_y);
    }
}

void Step_Towards(const Motion_Frame& frame, float start_x, float target_x, float start_y, float target_y,
                  float ratio_x, float ratio_y, float speed, float& x, float& y)
{
    speed = std::min(speed, MAX_SPEED);
    // Near means within 50 px on either axis, not on both.
    const bool near_target = std::fabs(target_x - x) <= SLOW_STEP_RANGE || std::fabs(target_y - y) <= SLOW_STEP_RANGE;
    const bool slow = frame.fps < FULL_STEP_FPS && frame.slow_step_allowed && near_target;
    // With the slow step, fps × delta_time is about 1, so the step is about 0.5 × speed px per
    // frame at any rate. With the full step, 60 fps and speed 1 give 300 / 60 = 5 px per frame.
    const float step =
        slow ? float(frame.fps) * frame.delta_time * SLOW_STEP_FACTOR * speed : frame.delta_time * FULL_SPEED * speed;
    const float dx = step * ratio_x, dy = step * ratio_y;
    x += target_x > start_x ? dx : -dx;
    y += target_y > start_y ? dy : -dy;
}

void Move_Directions(int start_x, int start_y, int target_x, int target_y, bool& x_moves, bool& x_increases,
                     bool& y_moves, bool& y_decreases)
{
    x_moves = start_x != target_x;
    if (x_moves) x_increases = start_x < target_x;
    y_moves = start_y != target_y;
    // y_decreases can only be set true here when start_y > target_y, because equal values leave
    // y_moves false and skip this assignment.
    if (y_moves) y_decreases = start_y >= target_y;
}

void Step_Per_Axis(float delta_time, int target_x, int target_y, bool& moving, bool x_moves, bool x_increases,
                   bool y_moves, bool y_decreases, float speed, float& x, float& y)
{
    if (!moving) return;
    // speed is in px/s here, so speed 200 at delta_time 0.01 moves each moving axis 2 px.
    const float step = speed * delta_time;
    if (x_moves) {
        if (Reached(x, float(target_x), x_increases))
            moving = false;
        else
            x += x_increases ? step : -step;
    }
    // x may already have stepped this frame when the y test clears the flag, and a y that has
    // reached its target stops the flight even if x has not.
    if (y_moves) {
        if (Reached(y, float(target_y), !y_decreases))
            moving = false;
        else
            y += y_decreases ? -step : step;
    }
}

void Step_To_Target(const Motion_Frame& frame, int start_x, int start_y, int target_x, int target_y, bool& moving,
                    bool x_moves, bool x_increases, bool y_moves, bool y_decreases, float ratio_x, float ratio_y,
                    float speed, float& x, float& y)
{
    if (!moving) return;
    if (x_moves && y_moves) {
        if (Reached(x, float(target_x), x_increases) && Reached(y, float(target_y), !y_decreases)) {
            moving = false;
            return;
        }
        // Dividing by 300 turns px/s into Step_Towards' multiplier: 300 px/s becomes 1, and the
        // cap of 5 there limits this path to 1500 px/s.
        Step_Towards(frame, float(start_x), float(target_x), float(start_y), float(target_y), ratio_x, ratio_y,
                     speed / FULL_SPEED, x, y);
    } else {
        Step_Per_Axis(frame.delta_time, target_x, target_y, moving, x_moves, x_increases, y_moves, y_decreases, speed,
                      x, y);
    }
}

void Wrap_Degrees(float& angle)
{
    // Only one correction is made: −400 becomes −40 and stays negative, and 360 itself is kept.
    if (angle < 0.0f)
        angle += 360.0f;
    else if (angle > 360.0f)
        angle -= 360.0f;
}

void Turn_Towards(float delta_time, bool& running, bool decreasing, float speed, float& angle, float target,
                  Turn_End end)
{
    if (!running) return;
    angle += decreasing ? -speed * delta_time : speed * delta_time;
    const bool passed = decreasing ? angle < target : angle > target;
    // Under ON_PASSING, an angle that lands exactly on the target keeps running, and the next
    // frame carries it past and ends the turn.
    if (!passed && !(end == Turn_End::ON_REACHING && angle == target)) return;
    running = false;
    // Example: an angle of 350 rising towards 360 at 90 degrees/s with delta_time 0.2 reaches 368,
    // passes, and is set to 360, which the wrap leaves alone. A target of 370 would end as 10.
    angle = target;
    Wrap_Degrees(angle);
}

bool Arrive_Or_Snap(float start_x, float start_y, float target_x, float target_y, float distance, float& x, float& y)
{
    const auto arrived = [distance](float start, float target, float position) {
        // The test is strictly less than the distance; failing that, the at-or-past test is judged
        // from the side the start lies on.
        if (std::fabs(target - position) < distance) return true;
        return target >= start ? position >= target : position <= target;
    };
    if (!arrived(start_x, target_x, x) || !arrived(start_y, target_y, y)) return false;
    x = target_x;
    y = target_y;
    return true;
}

// The game's motion methods read the frame from the running game.

Motion_Frame Cls_Game::Current_Motion_Frame() const
{
    const int fps = hge->Timer_GetFPS();
    // A frame-rate reading of 0 or less falls back to 100, which is below 110, so the slow step
    // can still apply then.
    return {game_globals.frame_delta_time, fps > 0 ? fps : 100, Slow_Step_Allowed(sub_scene_frame.open, sub_scene)};
}

void Cls_Game::Compute_Axis_Ratios(float start_x, float target_x, float start_y, float target_y, float& ratio_x,
                                   float& ratio_y)
{
    Axis_Ratios(start_x, target_x, start_y, target_y, ratio_x, ratio_y);
}

void Cls_Game::Move_Point_Towards(float start_x, float target_x, float start_y, float target_y, float ratio_x,
                                  float ratio_y, float speed, float& x, float& y)
{
    Step_Towards(Current_Motion_Frame(), start_x, target_x, start_y, target_y, ratio_x, ratio_y, speed, x, y);
}

void Cls_Game::Get_Move_Directions(int start_x, int start_y, int target_x, int target_y, bool& x_moves,
                                   bool& x_increases, bool& y_moves, bool& y_decreases)
{
    Move_Directions(start_x, start_y, target_x, target_y, x_moves, x_increases, y_moves, y_decreases);
}

void Cls_Game::Compute_Axis_Ratios_Int(int start_x, int target_x, int start_y, int target_y, float& ratio_x,
                                       float& ratio_y)
{
    Axis_Ratios_Int(start_x, target_x, start_y, target_y, ratio_x, ratio_y);
}

void Cls_Game::Step_Point_Per_Axis(int target_x, int target_y, bool& moving, bool x_moves, bool x_increases,
                                   bool y_moves, bool y_decreases, float speed, float& x, float& y)
{
    Step_Per_Axis(game_globals.frame_delta_time, target_x, target_y, moving, x_moves, x_increases, y_moves, y_decreases,
                  speed, x, y);
}

void Cls_Game::Move_Point_To_Target(int start_x, int start_y, int target_x, int target_y, bool& moving, bool x_moves,
                                    bool x_increases, bool y_moves, bool y_decreases, float ratio_x, float ratio_y,
                                    float speed, float& x, float& y)
{
    Step_To_Target(Current_Motion_Frame(), start_x, start_y, target_x, target_y, moving, x_moves, x_increases, y_moves,
                   y_decreases, ratio_x, ratio_y, speed, x, y);
}

void Cls_Game::Wrap_Angle_360(float& angle)
{
    Wrap_Degrees(angle);
}

float Cls_Game::Get_Wrapped_Angle(float angle)
{
    Wrap_Degrees(angle);
    // Works on its own copy of the argument and returns that copy wrapped.
    return angle;
}

void Cls_Game::Rotate_Angle_Towards(bool& running, bool decreasing, float speed, float& angle, float target)
{
    Turn_Towards(game_globals.frame_delta_time, running, decreasing, speed, angle, target, Turn_End::ON_PASSING);
}
