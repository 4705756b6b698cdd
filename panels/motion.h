// Straight-line motion of points towards their targets and the turning of angles, one frame at a
// time. The functions keep no state: the caller owns start, target, position, ratios and flags.
#pragma once

// The distance in pixels, on each axis, below which a moving piece counts as arrived.
const float ARRIVAL_TOLERANCE = 15.0f;

// What one frame's step reads of the running game.
struct Motion_Frame
{
    float delta_time;       // seconds since the previous frame
    int fps;                // the engine's frame-rate reading
    bool slow_step_allowed; // an open sub-scene whose points slow down near their targets
};

// Whether a point moving in this sub-scene may slow down near its target: only while the frame of a
// sub-scene is open, and not in the sub-scenes whose pieces always move at full speed.
bool Slow_Step_Allowed(bool frame_open, int sub_scene);

// The shares of the speed per axis that keep a point on its straight line: the longer axis gets 1.
// A start equal to the target gives (0, 0), so the point stays still.
void Axis_Ratios(float start_x, float target_x, float start_y, float target_y, float& ratio_x, float& ratio_y);
// The integer twin: an axis that does not move gets 0 and the other 1.
void Axis_Ratios_Int(int start_x, int target_x, int start_y, int target_y, float& ratio_x, float& ratio_y);

// One frame's step from start towards target, at speed x 300 px/s on the longer axis (speed capped at
// 5). The direction comes from start and target, so a point past its target keeps going.
void Step_Towards(const Motion_Frame& frame, float start_x, float target_x, float start_y, float target_y,
                  float ratio_x, float ratio_y, float speed, float& x, float& y);

// The direction flags of a flight between integer points; a flag of an axis that does not move keeps
// its value.
void Move_Directions(int start_x, int start_y, int target_x, int target_y, bool& x_moves, bool& x_increases,
                     bool& y_moves, bool& y_decreases);

// The moving axes step at speed px/s; the moving flag clears once either moving axis has reached its
// target (tested before the step, no snap).
void Step_Per_Axis(float delta_time, int target_x, int target_y, bool& moving, bool x_moves, bool x_increases,
                   bool y_moves, bool y_decreases, float speed, float& x, float& y);

// A flight to an integer target: when both axes move, arrival (both axes at or past the target)
// clears the moving flag, else one step of Step_Towards at speed px/s; a one-axis flight steps per axis.
void Step_To_Target(const Motion_Frame& frame, int start_x, int start_y, int target_x, int target_y, bool& moving,
                    bool x_moves, bool x_increases, bool y_moves, bool y_decreases, float ratio_x, float ratio_y,
                    float speed, float& x, float& y);

// Brings an angle in degrees once into range: below 0 gains 360, above 360 loses 360.
void Wrap_Degrees(float& angle);

// When a turn ends: in the frame its angle lands on the target or passes it, or only once the angle
// has passed it, so that a turn landing exactly on its target runs one frame more.
enum class Turn_End
{
    ON_REACHING,
    ON_PASSING,
};

// Turns the angle at speed degrees/s, down when decreasing; when the turn ends the angle is set to the
// target, wrapped, and the running flag clears. Nothing while the flag is clear.
void Turn_Towards(float delta_time, bool& running, bool decreasing, float speed, float& angle, float target,
                  Turn_End end);

// A mover that stops "within distance of its target": true when the point is within the distance on
// both axes, or has reached or passed the target on an axis where it is not (seen from its start), so
// a long frame that carries it past the target still ends the flight. On arrival the point is set on
// the target.
bool Arrive_Or_Snap(float start_x, float start_y, float target_x, float target_y, float distance, float& x, float& y);
