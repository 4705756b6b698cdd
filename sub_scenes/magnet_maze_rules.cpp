/*
 * Holds the rules of mini-game 18 apart from drawing: the passage table, the geometry of cells and
 * border spots, the per-frame steps for the reward slide, the rolling ball, the pull and the
 * travelling magnet, and a breadth-first solver. The per-frame functions share one Cls_Magnet_Maze
 * and hold each other off through its flags. The pull runs only when the ball is not rolling and
 * the magnet is not moving. A click is taken only when both are at rest and the puzzle is not won.
 * Each spot lines up with exactly one column or row, which is what makes a pull possible.
 */
#include <cmath>
#include <queue>

#include "sub_scenes/magnet_maze.h"

// Indexed [row][column][direction]; each string holds four flag characters plus its terminator,
// and Mg18_Preset copies them into the block.
const char Mg18_Passage_Rows[MG18_ROW_COUNT][MG18_COLUMN_COUNT][MG18_DIRECTION_COUNT + 1] = {
    {"0010", "0010", "0110", "0101", "0111", "0011", "0110", "0101", "0101", "0111", "0101", "0101", "0101", "0011",
     "0110", "0011"},
    {"1010", "1110", "1001", "0110", "1011", "1010", "1000", "0110", "0101", "1001", "0100", "0101", "0011", "1010",
     "1000", "1010"},
    {"1010", "1100", "0011", "1010", "1010", "1100", "0111", "1001", "0110", "0101", "0101", "0001", "1010", "1110",
     "0101", "1001"},
    {"1100", "0011", "1010", "1010", "1110", "0101", "1101", "0011", "1110", "0101", "0111", "0011", "1110", "1111",
     "0101", "0011"},
    {"0100", "1011", "1111", "1011", "1010", "0110", "0101", "1001", "1010", "0110", "1001", "1010", "1010", "1010",
     "0010", "1010"},
    {"0110", "0101", "1001", "1000", "1010", "1010", "0110", "0101", "1001", "1110", "0101", "1001", "1010", "1010",
     "1010", "1010"},
    {"1010", "0110", "0101", "0101", "1001", "1010", "1010", "0110", "0101", "1001", "0110", "0101", "1101", "1011",
     "1010", "1010"},
    {"1010", "1010", "0100", "0101", "0101", "1001", "1110", "1011", "0110", "0101", "1101", "0101", "0001", "1010",
     "1010", "1010"},
    {"1010", "1100", "0101", "0101", "0101", "0101", "1001", "1110", "1011", "0110", "0101", "0101", "0101", "1101",
     "1001", "1010"},
    {"1100", "0101", "0101", "0101", "0101", "0101", "0101", "1001", "1000", "1100", "0101", "0101", "0101", "0101",
     "0101", "1001"},
};

namespace {

// Cell (0, 0) is centred at (286, 263) and cells are 30 px apart, the same pitch as the spots; the
// top and bottom spots sit 1 px right of their column centres, and the side spots are exactly
// level with their rows.
const float CELL_LEFT = 286, CELL_TOP = 263, CELL_PITCH = 30;
const float SPOT_HALF_SIZE = 10;
const float SNAP = 4.5f; // 0.3 x the arrival distance
const float ROLL_SPEED = 200;
const float MAGNET_SUB_STEP = 10; // px per second per sub-step
const float REWARD_SLIDE_SPEED = 100, REWARD_REST_Y = 608;
const int START_SPOT = 4;
// Spots 0-15 run along the top from left to right, 16-25 down the right side, 26-41 along the
// bottom from right to left, and 42-51 up the left side.
const int TOP_END = 16, RIGHT_END = 26, BOTTOM_END = 42; // first spot of the next edge
const float PI = 3.1415927f;

// Unit steps in E_Mg18_Direction order; screen y grows downward, so up is -1.
const int step_x[MG18_DIRECTION_COUNT] = {0, 1, 0, -1};
const int step_y[MG18_DIRECTION_COUNT] = {-1, 0, 1, 0};

bool Near(float a, float b)
{
    // The test is strict on one axis; callers require both axes to pass before a cell or spot
    // counts as reached.
    return std::fabs(a - b) < SNAP;
}

// Moves a coordinate by a signed step, not past a bound lying ahead.
float Step_Not_Past(float value, float step, float bound)
{
    // For value 300, step 8 and bound 305 this returns 305; a step of 0 leaves the value
    // unchanged.
    value += step;
    if (step > 0 && value > bound) return bound;
    if (step < 0 && value < bound) return bound;
    return value;
}

// The direction of the pull a magnet on this spot gives the ball in this cell, -1 when not in line.
int Pull_Direction(int spot, int column, int row)
{
    // Worked cases: top spot 5 pulls column 5 up; right spot 19 pulls row 3 right; bottom spot 30
    // pulls column 11 down (30 + 11 = 41); left spot 45 pulls row 6 left (45 + 6 = 51).
    if (spot < TOP_END) return spot == column ? MG18_UP : -1;
    if (spot < RIGHT_END) return spot - TOP_END == row ? MG18_RIGHT : -1;
    if (spot < BOTTOM_END) return spot + column == BOTTOM_END - 1 ? MG18_DOWN : -1;
    return spot + row == MG18_SPOT_COUNT - 1 ? MG18_LEFT : -1;
}

// The magnet's sub-step direction from spot s, clockwise or not.
void Travel_Direction(int s, bool clockwise, int& dx, int& dy)
{
    // At the last spot of an edge going clockwise (15, 25, 41), or the first going back (16, 26,
    // 42), two ranges overlap and both axes are set, so the leg across the corner is diagonal.
    dx = dy = 0;
    if (clockwise) {
        if (s <= TOP_END - 1) dx = 1;
        if (s >= TOP_END - 1 && s <= RIGHT_END - 1) dy = 1;
        if (s >= RIGHT_END - 1 && s <= BOTTOM_END - 1) dx = -1;
        if (s >= BOTTOM_END - 1) dy = -1;
    } else {
        if (s <= TOP_END) dx = -1;
        if (s >= TOP_END && s <= RIGHT_END) dy = -1;
        if (s >= RIGHT_END && s <= BOTTOM_END) dx = 1;
        if (s >= BOTTOM_END) dy = 1;
    }
}

struct Maze_State
{
    // A ball cell together with the spot where the magnet rests; this is one node of the solver's
    // search.
    int column, row, spot;
};

int State_Key(const Maze_State& state)
{
    // Keys run from 0 to 8319; for example, column 8, row 9, spot 4 gives (80 + 9) x 52 + 4 =
    // 4632.
    return (state.column * MG18_ROW_COUNT + state.row) * MG18_SPOT_COUNT + state.spot;
}

// The ball pulled by a magnet at rest on the spot rolls until a closed passage stops it; returns
// whether it passed through or stopped in the goal.
bool Settle(const Cls_Magnet_Maze& block, Maze_State& state)
{
    // A spot out of line leaves the ball where it is. Rolling up or down keeps the column, and
    // rolling left or right keeps the row, so the magnet stays in line for the whole roll, just as
    // the game's pull restarts at each cell.
    const int direction = Pull_Direction(state.spot, state.column, state.row);
    if (direction < 0) return false;
    bool goal = false;
    while (block.Mg18_Passages[state.column][state.row][direction]) {
        state.column += step_x[direction];
        state.row += step_y[direction];
        // Passing through the goal counts as a win, matching Mg18_Roll_Step, which wins on
        // arriving at the goal even in the middle of a roll.
        goal = goal || (state.column == MG18_GOAL_COLUMN && state.row == MG18_GOAL_ROW);
    }
    return goal;
}

} // namespace

void Mg18_Cell_Centre(int column, int row, float& x, float& y)
{
    x = CELL_LEFT + CELL_PITCH * float(column);
    y = CELL_TOP + CELL_PITCH * float(row);
}

void Mg18_Spot_Point(int spot, float& x, float& y)
{
    if (spot < TOP_END) {
        x = 287 + 30 * float(spot);
        y = 192;
    } else if (spot < RIGHT_END) {
        x = 808;
        y = 263 + 30 * float(spot - TOP_END);
    } else if (spot < BOTTOM_END) {
        x = 737 - 30 * float(spot - RIGHT_END);
        y = 602;
    } else {
        x = 216;
        y = 533 - 30 * float(spot - BOTTOM_END);
    }
}

void Mg18_Preset(Cls_Magnet_Maze& block)
{
    block.Mg18_Reward_X = 527;
    block.Mg18_Reward_Y = 538;
    block.Mg18_Won = false;
    block.Mg18_Spot_Count = MG18_SPOT_COUNT;
    for (int i = 0; i < MG18_SPOT_COUNT; i++) {
        Cls_Magnet_Spot& spot = block.Mg18_Spots[i];
        Mg18_Spot_Point(i, spot.X, spot.Y);
        spot.Hit_Rect.SetRadius(spot.X, spot.Y, SPOT_HALF_SIZE);
    }
    // The target equals the start spot, so no trip is pending.
    block.Mg18_Spot_Index = block.Mg18_Target_Spot = START_SPOT;
    Mg18_Spot_Point(START_SPOT, block.Mg18_Magnet_X, block.Mg18_Magnet_Y);
    block.Mg18_Magnet_Moving = block.Mg18_Ball_Rolling = false;
    block.Mg18_Ball_X = 317;
    block.Mg18_Ball_Y = 263;
    block.Mg18_Ball_Column = 1;
    block.Mg18_Ball_Row = 0;
    for (int r = 0; r < MG18_ROW_COUNT; r++) {
        for (int c = 0; c < MG18_COLUMN_COUNT; c++) {
            for (int d = 0; d < MG18_DIRECTION_COUNT; d++)
                block.Mg18_Passages[c][r][d] = Mg18_Passage_Rows[r][c][d] == '1';
        }
    }
}

void Mg18_Skip_Action(Cls_Magnet_Maze& block)
{
    block.Mg18_Won = true;
}

bool Mg18_Reward_Slide_Step(Cls_Magnet_Maze& block, float delta_time)
{
    // From 538 at 100 px/s with 1/60 s frames, y reaches 608 after 42 frames (0.7 s); the clamp
    // keeps the last step from overshooting.
    block.Mg18_Reward_Y += REWARD_SLIDE_SPEED * delta_time;
    if (block.Mg18_Reward_Y < REWARD_REST_Y) return false;
    block.Mg18_Reward_Y = REWARD_REST_Y;
    return true;
}

bool Mg18_Roll_Step(Cls_Magnet_Maze& block, float delta_time)
{
    if (!block.Mg18_Ball_Rolling) return false;
    const int direction = block.Mg18_Roll_Direction;
    float next_x, next_y;
    Mg18_Cell_Centre(block.Mg18_Ball_Column + step_x[direction], block.Mg18_Ball_Row + step_y[direction], next_x,
                     next_y);
    // At 200 px/s a 1/60 s frame moves 3.33 px. After 8 frames the ball is 3.33 px short of the
    // next centre, inside the 4.5 px snap, and it is placed exactly on that centre.
    const float step = ROLL_SPEED * delta_time;
    if (step_x[direction] != 0) block.Mg18_Ball_X = Step_Not_Past(block.Mg18_Ball_X, step * step_x[direction], next_x);
    if (step_y[direction] != 0) block.Mg18_Ball_Y = Step_Not_Past(block.Mg18_Ball_Y, step * step_y[direction], next_y);
    for (int c = 0; c < MG18_COLUMN_COUNT; c++) {
        for (int r = 0; r < MG18_ROW_COUNT; r++) {
            // The ball starts on this cell's centre, so without the skip it would "arrive" back at
            // once.
            if (c == block.Mg18_Ball_Column && r == block.Mg18_Ball_Row) continue;
            float x, y;
            Mg18_Cell_Centre(c, r, x, y);
            if (!Near(x, block.Mg18_Ball_X) || !Near(y, block.Mg18_Ball_Y)) continue;
            block.Mg18_Ball_X = x;
            block.Mg18_Ball_Y = y;
            block.Mg18_Ball_Rolling = false;
            block.Mg18_Ball_Column = c;
            block.Mg18_Ball_Row = r;
            // Besides this line, only the skip sets the win, and only Mg18_Preset clears it.
            if (c == MG18_GOAL_COLUMN && r == MG18_GOAL_ROW) block.Mg18_Won = true;
            return true;
        }
    }
    return false;
}

bool Mg18_Pull(Cls_Magnet_Maze& block)
{
    if (block.Mg18_Ball_Rolling || block.Mg18_Magnet_Moving) return false;
    const int column = block.Mg18_Ball_Column, row = block.Mg18_Ball_Row;
    const int direction = Pull_Direction(block.Mg18_Spot_Index, column, row);
    // A closed passage or a magnet out of line leaves the ball at rest. Update calls this every
    // frame, so after each cell it starts the next roll for as long as the way stays open.
    if (direction < 0 || !block.Mg18_Passages[column][row][direction]) return false;
    block.Mg18_Roll_Direction = direction;
    block.Mg18_Ball_Rolling = true;
    return true;
}

void Mg18_Magnet_Sub_Step(Cls_Magnet_Maze& block, float delta_time)
{
    if (!block.Mg18_Magnet_Moving) return;
    const int s = block.Mg18_Spot_Index;
    // The magnet goes clockwise when the target index is higher and back otherwise, so it never
    // crosses between spot 51 and spot 0.
    const bool clockwise = s < block.Mg18_Target_Spot;
    int dx, dy;
    Travel_Direction(s, clockwise, dx, dy);
    // The next spot along is the bound on each axis, so a sub-step never carries the magnet past
    // it, even on a diagonal leg.
    const Cls_Magnet_Spot& next = block.Mg18_Spots[clockwise ? s + 1 : s - 1];
    const float step = MAGNET_SUB_STEP * delta_time;
    if (dx != 0) block.Mg18_Magnet_X = Step_Not_Past(block.Mg18_Magnet_X, step * float(dx), next.X);
    if (dy != 0) block.Mg18_Magnet_Y = Step_Not_Past(block.Mg18_Magnet_Y, step * float(dy), next.Y);
    for (int j = 0; j < MG18_SPOT_COUNT; j++) {
        const Cls_Magnet_Spot& spot = block.Mg18_Spots[j];
        if (!Near(spot.X, block.Mg18_Magnet_X) || !Near(spot.Y, block.Mg18_Magnet_Y)) continue;
        // The spot just left stays within snap distance for about 27 sub-steps at 1/60 s (4.5 /
        // 0.167). Snapping back onto it would pin the magnet in place, so only a new spot pulls
        // the magnet onto its point.
        if (j != block.Mg18_Spot_Index) {
            block.Mg18_Magnet_X = spot.X;
            block.Mg18_Magnet_Y = spot.Y;
        }
        block.Mg18_Spot_Index = j;
    }
    // Spots in between are passed without stopping; the index only records the last spot reached.
    if (block.Mg18_Spot_Index != block.Mg18_Target_Spot) return;
    const Cls_Magnet_Spot& target = block.Mg18_Spots[block.Mg18_Target_Spot];
    block.Mg18_Magnet_X = target.X;
    block.Mg18_Magnet_Y = target.Y;
    block.Mg18_Magnet_Moving = false;
}

bool Mg18_Spots_Step(Cls_Magnet_Maze& block, float x, float y, bool clicked, float delta_time)
{
    bool sent = false;
    for (int i = 0; i < MG18_SPOT_COUNT; i++) {
        // Hit boxes are 20 px wide and 30 px apart, so they never overlap. Once a click sets the
        // magnet moving, later spots in this loop fail the at-rest test.
        if (clicked && !block.Mg18_Magnet_Moving && i != block.Mg18_Spot_Index && !block.Mg18_Ball_Rolling &&
            !block.Mg18_Won && block.Mg18_Spots[i].Hit_Rect.TestPoint(x, y)) {
            block.Mg18_Magnet_Moving = true;
            block.Mg18_Target_Spot = i;
            sent = true;
        }
        // This runs once per spot whether or not anything was clicked, so a moving magnet takes 52
        // sub-steps a frame, 520 x delta_time px. That is 8.7 px at 1/60 s, about 3.5 frames per
        // 30 px gap.
        Mg18_Magnet_Sub_Step(block, delta_time);
    }
    return sent;
}

float Mg18_Magnet_Rotation(float magnet_x, float magnet_y, float ball_x, float ball_y)
{
    // With down negative the magnet is above the ball: directly above gives 0, and 30 px above and
    // 30 px to the left gives atan(-1) = -pi/4. Otherwise atan2 is shifted by pi, so directly
    // below gives pi.
    const float across = ball_x - magnet_x, down = magnet_y - ball_y;
    if (down < 0) return std::atan(across / down);
    return std::atan2(across, down) + PI;
}

std::optional<std::vector<int>> Mg18_Solve(const Cls_Magnet_Maze& block)
{
    // The magnet's current spot may already be pulling, so the start is first settled as if at
    // rest; a roll through the goal from there needs no click and gives an empty route.
    Maze_State start = {block.Mg18_Ball_Column, block.Mg18_Ball_Row, block.Mg18_Spot_Index};
    if (Settle(block, start)) return std::vector<int>();
    // 16 x 10 x 52 = 8320 states; came_from doubles as the visited set, with -1 meaning unseen.
    const int state_count = MG18_COLUMN_COUNT * MG18_ROW_COUNT * MG18_SPOT_COUNT;
    std::vector<int> came_from(state_count, -1);
    std::vector<int> clicked(state_count, -1);
    std::queue<Maze_State> queue;
    // The start points at itself, which gives the route walk below its stopping mark.
    came_from[State_Key(start)] = State_Key(start);
    queue.push(start);
    while (!queue.empty()) {
        const Maze_State state = queue.front();
        queue.pop();
        for (int spot = 0; spot < MG18_SPOT_COUNT; spot++) {
            // Only the last spot of a trip matters: the pull waits while the magnet travels, so
            // the spots it passes never move the ball.
            if (spot == state.spot) continue;
            Maze_State next = {state.column, state.row, spot};
            const bool goal = Settle(block, next);
            const int key = State_Key(next);
            // A state is claimed when it is first generated; in breadth-first order the first goal
            // found needs the fewest clicks.
            if (came_from[key] >= 0) continue;
            came_from[key] = State_Key(state);
            clicked[key] = spot;
            if (!goal) {
                queue.push(next);
                continue;
            }
            std::vector<int> route;
            // The walk goes back from the goal state and puts each click at the front, so the
            // route comes out in play order.
            for (int k = key; k != State_Key(start); k = came_from[k]) route.insert(route.begin(), clicked[k]);
            return route;
        }
    }
    // Every reachable state was explored without the ball passing the goal.
    return std::nullopt;
}
