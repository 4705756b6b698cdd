/*
 * Holds the tables and rules of the five-knob puzzle. Mg52_Preset copies the tables into the knobs
 * and builds each knob's two click halves. Mg52_Hover_Step aims and circles the arrow and, on a
 * click, Click_Half starts turns on the knob and its related knobs. Mg52_Turn_Step then runs those
 * turns through Turn_Towards until all stop, and Mg52_Win_Test latches the win once every angle
 * equals its goal. Mg52_Shortest_Solution replays the same click rules on step indices in a
 * breadth-first search.
 */
#include <algorithm>
#include <array>
#include <map>
#include <queue>

#include "panels/motion.h"
#include "sub_scenes/linked_knobs.h"

const int x_coord_init[MG52_KNOB_COUNT] = {281, 394, 510, 626, 740};
const float n_knobs_start_angle_init[MG52_KNOB_COUNT] = {170, 330, 170, 130, 50};
const float n_knobs_finish_angle_init[MG52_KNOB_COUNT] = {10, 210, 50, 130, 290};
// Only the first k_relation_knobs_init[i] entries of a knob's rows are used; the rest hold -1 and
// 0.
const int k_relation_knobs_init[MG52_KNOB_COUNT] = {1, 2, 2, 1, 2};
const int n_relation_knobs_init[MG52_KNOB_COUNT][MG52_MAX_RELATIONS] = {{1, -1}, {4, 2}, {3, 0}, {4, -1}, {0, 2}};
// On knob 0's row, a right click turns knob 0 by -40 and knob 1 by 3 × -40 = -120, for example
// from 330 to 210.
const int shift_relation_knobs_init[MG52_KNOB_COUNT][MG52_MAX_RELATIONS] = {{3, 0}, {-1, 2}, {-2, 3}, {1, 0}, {-2, 1}};

namespace {

const int KNOB_Y = 470;
// Each half is 50 wide and 100 tall, and the two meet at the knob's centre. Knob centres lie at
// least 113 px apart, so the halves of different knobs never overlap.
const float HALF_WIDTH = 50, HALF_HEIGHT = 50;
const float REWARD_HALF_SIZE = 40;
const float ARROW_REST_ANGLE = 90;
// These are 90 - 360 and 90 + 360, one full circle from the rest angle; at 150 degrees per second
// a circle takes 2.4 s.
const float ARROW_CLOCKWISE_END = -270, ARROW_COUNTER_CLOCKWISE_END = 450;

void Start_Turn(Cls_Mg52_Knob& knob, bool decreasing, float target)
{
    knob.Turning = true;
    knob.Turn_Decreasing = decreasing;
    knob.Turn_Target = target;
}

// A click on a half turns the knob by its own step (-40 right, +40 left) and each related knob by its
// shift times that step.
void Click_Half(Cls_Linked_Knobs& block, int i, bool right_half)
{
    Cls_Mg52_Knob& knob = block.Mg52_Knobs[i];
    block.Mg52_Any_Turning = true;
    block.Mg52_Arrow_Shown = false;
    const float step = right_half ? -MG52_STEP : MG52_STEP;
    Start_Turn(knob, right_half, knob.Angle + step);
    for (int k = 0; k < knob.Relation_Count; k++) {
        Cls_Mg52_Knob& related = block.Mg52_Knobs[knob.Related[k]];
        const int shift = knob.Shifts[k];
        // The direction follows the sign of step × shift: a right click (step -40) turns a knob
        // with shift 3 down by 120, and one with shift -1 up by 40.
        Start_Turn(related, right_half ? shift > 0 : shift <= 0, related.Angle + step * float(shift));
    }
}

// The arrow over a half: restarted at 90 when it comes from the other half, flipped for a left half.
void Aim_Arrow(Cls_Linked_Knobs& block, bool right_half)
{
    // Switching halves restarts the circle at 90; staying on the same half lets it continue.
    if (block.Mg52_Arrow_Clockwise != right_half) block.Mg52_Arrow_Angle = ARROW_REST_ANGLE;
    block.Mg52_Arrow_Clockwise = right_half;
    block.Mg52_Arrow_Target_Angle = right_half ? ARROW_CLOCKWISE_END : ARROW_COUNTER_CLOCKWISE_END;
    block.Mg52_Arrow_Flipped = !right_half;
}

void Circle_Arrow(Cls_Linked_Knobs& block, const Cls_Mg52_Knob& knob, float delta_time)
{
    block.Mg52_Arrow_X = knob.X;
    block.Mg52_Arrow_Y = knob.Y;
    // Arrow_Shown is passed as the turning flag. If it comes back false, the circle restarts at 90
    // and the arrow is shown again.
    Turn_Towards(delta_time, block.Mg52_Arrow_Shown, block.Mg52_Arrow_Clockwise, block.Mg52_Turn_Speed,
                 block.Mg52_Arrow_Angle, block.Mg52_Arrow_Target_Angle, Turn_End::ON_REACHING);
    if (block.Mg52_Arrow_Shown) return;
    block.Mg52_Arrow_Angle = ARROW_REST_ANGLE;
    block.Mg52_Arrow_Shown = true;
}

// The search's state: each knob's angle as its step index (angle = 10 + 40 k).
using Search_State = std::array<int, MG52_KNOB_COUNT>;

int Step_Index(float angle)
{
    // Angles 10, 50, …, 330 map to indices 0 to 8; for example, 170 gives 160 / 40 = 4.
    return int(angle - 10) / int(MG52_STEP);
}

float Angle_Of(int index)
{
    return 10 + MG52_STEP * float(index);
}

Search_State Clicked(const Search_State& state, const Cls_Mg52_Click& click)
{
    Search_State next = state;
    const float step = click.Right_Half ? -MG52_STEP : MG52_STEP;
    // This uses the same wrap as the knobs, so 10 - 40 = -30 comes back as 330, index 8.
    next[click.Knob] = Step_Index(Mg52_Turned_Angle(Angle_Of(state[click.Knob]), step));
    for (int k = 0; k < k_relation_knobs_init[click.Knob]; k++) {
        const int related = n_relation_knobs_init[click.Knob][k];
        const float delta = step * float(shift_relation_knobs_init[click.Knob][k]);
        next[related] = Step_Index(Mg52_Turned_Angle(Angle_Of(state[related]), delta));
    }
    return next;
}

} // namespace

void Mg52_Preset(Cls_Linked_Knobs& block)
{
    block.Mg52_Cover_X = 510;
    block.Mg52_Cover_Y = 159;
    for (int i = 0; i < MG52_KNOB_COUNT; i++) {
        Cls_Mg52_Knob& knob = block.Mg52_Knobs[i];
        knob.X = x_coord_init[i];
        knob.Y = KNOB_Y;
        knob.Angle = n_knobs_start_angle_init[i];
        const float x = float(knob.X), y = float(knob.Y);
        knob.Right_Half.Set(x, y - HALF_HEIGHT, x + HALF_WIDTH, y + HALF_HEIGHT);
        knob.Left_Half.Set(x - HALF_WIDTH, y - HALF_HEIGHT, x, y + HALF_HEIGHT);
        knob.Goal_Angle = n_knobs_finish_angle_init[i];
        knob.Relation_Count = k_relation_knobs_init[i];
        for (int k = 0; k < MG52_MAX_RELATIONS; k++) {
            knob.Related[k] = n_relation_knobs_init[i][k];
            knob.Shifts[k] = shift_relation_knobs_init[i][k];
        }
        knob.Turning = knob.Turn_Decreasing = false;
        knob.Turn_Target = knob.Angle;
    }
    block.Mg52_Any_Turning = false;
    block.Mg52_Turn_Speed = 150;
    block.Mg52_Arrow_Flipped = block.Mg52_Arrow_Shown = block.Mg52_Arrow_Clockwise = false;
    block.Mg52_Arrow_Angle = ARROW_REST_ANGLE;
    block.Mg52_Arrow_Target_Angle = ARROW_REST_ANGLE;
    block.Mg52_Won = block.Mg52_Skip = false;
    block.Mg52_Reward_X = 513;
    block.Mg52_Reward_Y = 172;
    // A box of radius 40 around the reward point, 473..553 by 132..212.
    block.Mg52_Reward_Box.SetRadius(float(block.Mg52_Reward_X), float(block.Mg52_Reward_Y), REWARD_HALF_SIZE);
}

bool Mg52_Win_Test(Cls_Linked_Knobs& block)
{
    if (block.Mg52_Won) return false;
    for (const Cls_Mg52_Knob& knob : block.Mg52_Knobs)
        if (knob.Angle != knob.Goal_Angle) return false;
    block.Mg52_Won = true;
    return true;
}

void Mg52_Complete_Skip(Cls_Linked_Knobs& block)
{
    // Running turns are cleared as well, so no turn in progress carries a knob away from its goal
    // afterwards.
    block.Mg52_Any_Turning = false;
    for (Cls_Mg52_Knob& knob : block.Mg52_Knobs) {
        knob.Turning = false;
        knob.Angle = knob.Goal_Angle;
    }
    block.Mg52_Arrow_Shown = false;
    block.Mg52_Skip = false;
}

void Mg52_Turn_Step(Cls_Linked_Knobs& block, float delta_time)
{
    bool any = false;
    for (Cls_Mg52_Knob& knob : block.Mg52_Knobs) {
        Turn_Towards(delta_time, knob.Turning, knob.Turn_Decreasing, block.Mg52_Turn_Speed, knob.Angle,
                     knob.Turn_Target, Turn_End::ON_REACHING);
        any = any || knob.Turning;
    }
    if (!any) block.Mg52_Any_Turning = false;
}

Cls_Mg52_Hover Mg52_Hover_Step(Cls_Linked_Knobs& block, float mouse_x, float mouse_y, bool click, float delta_time)
{
    Cls_Mg52_Hover hover;
    if (block.Mg52_Any_Turning) return hover;
    block.Mg52_Arrow_Shown = false;
    for (int i = 0; i < MG52_KNOB_COUNT; i++) {
        const Cls_Mg52_Knob& knob = block.Mg52_Knobs[i];
        // The right half is tested first, so if both halves contain the point, the right half
        // wins.
        const bool right = knob.Right_Half.TestPoint(mouse_x, mouse_y);
        if (!right && !knob.Left_Half.TestPoint(mouse_x, mouse_y)) continue;
        block.Mg52_Arrow_Shown = true;
        hover.Half = right ? MG52_RIGHT_HALF : MG52_LEFT_HALF;
        Aim_Arrow(block, right);
        if (click) {
            // A click returns at once, so the arrow is not advanced in the update that starts the
            // turn.
            Click_Half(block, i, right);
            hover.Turn_Started = true;
            return hover;
        }
        Circle_Arrow(block, knob, delta_time);
    }
    return hover;
}

float Mg52_Turned_Angle(float angle, float delta)
{
    float turned = angle + delta;
    Wrap_Degrees(turned);
    return turned;
}

std::vector<Cls_Mg52_Click> Mg52_Shortest_Solution(const float angles[MG52_KNOB_COUNT])
{
    Search_State start, goal;
    for (int i = 0; i < MG52_KNOB_COUNT; i++) {
        start[i] = Step_Index(angles[i]);
        goal[i] = Step_Index(n_knobs_finish_angle_init[i]);
    }
    // Each state reached, with the state it came from and the click that led there.
    std::map<Search_State, std::pair<Search_State, Cls_Mg52_Click>> came_from;
    // The start maps to itself with a dummy click; the walk back stops at the start before reading
    // that entry.
    came_from[start] = {start, {-1, false}};
    std::queue<Search_State> open;
    open.push(start);
    // States leave the queue in order of click count, and each state is recorded only the first
    // time it is reached, so the first path to the goal is a shortest one. With 9 indices per knob
    // there are at most 9^5 = 59049 states.
    while (!open.empty() && !came_from.count(goal)) {
        const Search_State state = open.front();
        open.pop();
        for (int knob = 0; knob < MG52_KNOB_COUNT; knob++) {
            for (bool right : {true, false}) {
                const Cls_Mg52_Click click = {knob, right};
                const Search_State next = Clicked(state, click);
                if (came_from.count(next)) continue;
                came_from[next] = {state, click};
                open.push(next);
            }
        }
    }
    std::vector<Cls_Mg52_Click> clicks;
    // If the queue empties without reaching the goal, the list is empty. A start equal to the goal
    // also gives an empty list, since the walk below ends at once.
    if (!came_from.count(goal)) return clicks;
    for (Search_State state = goal; state != start; state = came_from[state].first)
        clicks.push_back(came_from[state].second);
    std::reverse(clicks.begin(), clicks.end());
    return clicks;
}
