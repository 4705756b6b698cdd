/*
 * Runs a sliding-token puzzle of six linked fields that hold five tokens and one empty field.
 * Mg40_Preset fills the fields and tokens from the tables. Mg40_Puzzle_Step is then called once
 * per update and handles one phase per call: a running move, then a turning phase in which each
 * token linked to the new empty field turns towards it. Once every token is on its target field, a
 * final turning to the finish angles sets the solved flag. Mg40_Skip_Action jumps to the finished
 * layout, and Mg40_Shortest_Solution searches the moves breadth-first.
 */
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "sub_scenes/token_network.h"

// Links: opposite (f + 3) mod 6, next (f + 1) mod 6, previous (f + 5) mod 6, with their directions
// (5 - f) mod 6, (6 - f) mod 6 and (4 - f) mod 6.
const Cls_Mg40_Field_Param Mg40_Field_Params[MG40_FIELD_COUNT] = {
    {442, 269, {3, 1, 5}, {5, 0, 4}}, {571, 269, {4, 2, 0}, {4, 5, 3}}, {643, 387, {5, 3, 1}, {3, 4, 2}},
    {571, 502, {0, 4, 2}, {2, 3, 1}}, {442, 502, {1, 5, 3}, {1, 2, 0}}, {371, 387, {2, 0, 4}, {0, 1, 5}},
};

// No entry is field 2, the START_EMPTY_FIELD, so the tokens and the empty field together cover all
// six fields.
const int Mg40_Start_Fields_Init[MG40_TOKEN_COUNT] = {5, 0, 4, 3, 1};
// These are indices into Mg40_Angle_Table, not degrees, and so are the finish angles.
const int Mg40_Start_Rot_Angle_Init[MG40_TOKEN_COUNT] = {0, 0, 0, 1, 5};
// No entry is field 3, which Mg40_Skip_Action makes the empty field.
const int Mg40_Finish_Fields_Init[MG40_TOKEN_COUNT] = {1, 5, 2, 0, 4};
const int Mg40_Finish_Rot_Angle_Init[MG40_TOKEN_COUNT] = {4, 0, 3, 5, 1};

namespace {

const int START_EMPTY_FIELD = 2;
// A link direction d becomes a turn target of 60 * d degrees, so direction 4 gives 240.
const int DEGREES_PER_DIRECTION = 60;
const float SLANTING_SPEED = 1.0f; // 300 px/s on the longer axis

// Per direction index: x increases, y moves, y decreases.
const bool Direction_Flags[MG40_DIRECTION_COUNT][3] = {
    {true, false, false},  {true, true, true},   {false, true, true},
    {false, false, false}, {false, true, false}, {true, true, false},
};

bool All_On_Target(const Cls_Token_Network& block)
{
    for (const Cls_Network_Token& token : block.Mg40_Tokens) {
        if (token.Field != token.Target_Field) return false;
    }
    return true;
}

// Mirrors the order of Mg40_Puzzle_Step: no clicks during a move or a turning, nor while every
// token sits on target unsolved; once the puzzle is solved, clicks pass again.
bool Takes_Clicks(const Cls_Token_Network& block)
{
    return !block.Mg40_Moving && !block.Mg40_Turning_Phase && (block.Mg40_Puzzle_Solved || !All_On_Target(block));
}

// Turns_Down is fixed from the sign at the start, so Turning_Step knows which side of the target
// counts as short. A target equal to the current angle counts as down and finishes in the first
// step without moving.
void Start_Turn(Cls_Network_Token& token, float target)
{
    token.Turning = true;
    token.Turn_Target = target;
    token.Turns_Down = target - token.Angle <= 0;
}

// The token always goes into the current empty field, and link must be its non-negative link
// there, which Token_Under ensures. Field 0's link 1 has direction 0, so x increases with y fixed:
// a straight move from (442, 269) to (571, 269). The axis ratios are only needed for slanted
// moves.
void Start_Move(Cls_Token_Network& block, int token, int link)
{
    const Cls_Network_Field& from = block.Mg40_Fields[block.Mg40_Tokens[token].Field];
    const Cls_Network_Field& to = block.Mg40_Fields[block.Mg40_Empty_Field];
    const bool* flags = Direction_Flags[from.Link_Directions[link]];
    block.Mg40_Moving = true;
    block.Mg40_Moving_Token = token;
    block.Mg40_Move_Start_X = from.X;
    block.Mg40_Move_Start_Y = from.Y;
    block.Mg40_Move_Target_X = to.X;
    block.Mg40_Move_Target_Y = to.Y;
    block.Mg40_Move_X_Increases = flags[0];
    block.Mg40_Move_Y_Moves = flags[1];
    block.Mg40_Move_Y_Decreases = flags[2];
    if (block.Mg40_Move_Y_Moves) {
        Axis_Ratios(float(from.X), float(to.X), float(from.Y), float(to.Y), block.Mg40_Ratio_X, block.Mg40_Ratio_Y);
    }
}

// The test is inclusive, so overshooting still counts as arrival; Arrive then snaps the token onto
// the target.
bool Reached(float position, int target, bool increasing)
{
    return increasing ? position >= float(target) : position <= float(target);
}

// One step of the move; true once the token has arrived.
bool Move_Step(Cls_Token_Network& block, const Motion_Frame& frame)
{
    Cls_Network_Token& token = block.Mg40_Tokens[block.Mg40_Moving_Token];
    // Arrival is tested before stepping, so the step that passes the target returns false and the
    // next call returns true.
    if (!block.Mg40_Move_Y_Moves) {
        if (Reached(token.X, block.Mg40_Move_Target_X, block.Mg40_Move_X_Increases)) return true;
        const float step = block.Mg40_Straight_Speed * frame.delta_time;
        token.X += block.Mg40_Move_X_Increases ? step : -step;
        return false;
    }
    // A slanted move ends when either axis reaches its target, even if the other is still short; y
    // counts as increasing unless it decreases.
    if (Reached(token.X, block.Mg40_Move_Target_X, block.Mg40_Move_X_Increases) ||
        Reached(token.Y, block.Mg40_Move_Target_Y, !block.Mg40_Move_Y_Decreases))
        return true;
    Step_Towards(frame, float(block.Mg40_Move_Start_X), float(block.Mg40_Move_Target_X), float(block.Mg40_Move_Start_Y),
                 float(block.Mg40_Move_Target_Y), block.Mg40_Ratio_X, block.Mg40_Ratio_Y, SLANTING_SPEED, token.X,
                 token.Y);
    return false;
}

// The swap gives the token the old empty field and empties its old field in one step. Links in
// Mg40_Field_Params run both ways, so the moved token always turns towards the field it left.
void Arrive(Cls_Token_Network& block)
{
    Cls_Network_Token& moved = block.Mg40_Tokens[block.Mg40_Moving_Token];
    std::swap(moved.Field, block.Mg40_Empty_Field);
    moved.X = float(block.Mg40_Move_Target_X);
    moved.Y = float(block.Mg40_Move_Target_Y);
    block.Mg40_Moving = false;
    block.Mg40_Moving_Token = -1;
    block.Mg40_Turning_Phase = true;
    for (Cls_Network_Token& token : block.Mg40_Tokens) {
        const Cls_Network_Field& field = block.Mg40_Fields[token.Field];
        for (int link = 0; link < MG40_LINK_COUNT; link++) {
            // A token on field 0 with field 5 empty matches link 2, whose direction is 4, so it
            // turns to 240 degrees.
            if (field.Links[link] == block.Mg40_Empty_Field)
                Start_Turn(token, float(DEGREES_PER_DIRECTION * field.Link_Directions[link]));
        }
    }
}

void Turning_Step(Cls_Token_Network& block, float delta_time)
{
    // The flag is cleared first and set again by each token still short of its target, so the
    // phase ends in the first update where every turning token has been snapped onto its target.
    block.Mg40_Turning_Phase = false;
    for (Cls_Network_Token& token : block.Mg40_Tokens) {
        if (!token.Turning) continue;
        const bool short_of_target =
            token.Turns_Down ? token.Angle > token.Turn_Target : token.Angle < token.Turn_Target;
        if (short_of_target) {
            const float step = block.Mg40_Turn_Speed * delta_time;
            token.Angle += token.Turns_Down ? -step : step;
            block.Mg40_Turning_Phase = true;
        } else {
            token.Angle = token.Turn_Target;
            token.Turning = false;
            token.Shows_On_Target = token.Field == token.Target_Field;
        }
    }
}

// Every token on its target: the final turning to the finish angles, or the solve when none is left.
void Final_Turning(Cls_Token_Network& block)
{
    // Exact comparison works because Turning_Step snaps each angle onto its target.
    for (Cls_Network_Token& token : block.Mg40_Tokens) {
        if (token.Angle == token.Finish_Angle) continue;
        Start_Turn(token, token.Finish_Angle);
        block.Mg40_Turning_Phase = true;
    }
    // The flag is false on entry, so the puzzle is solved here only when no token had to turn.
    // Otherwise the next call after the turning finds every angle at its finish and solves it
    // then.
    if (!block.Mg40_Turning_Phase) block.Mg40_Puzzle_Solved = true;
}

int Token_Under(const Cls_Token_Network& block, float mouse_x, float mouse_y)
{
    for (int i = 0; i < MG40_TOKEN_COUNT; i++) {
        const Cls_Network_Token& token = block.Mg40_Tokens[i];
        // Only tokens linked to the empty field count, so a blocked token neither lights up nor
        // moves.
        if (block.Mg40_Fields[token.Field].Hit_Rect.TestPoint(mouse_x, mouse_y) && Mg40_Link_To_Empty(block, i) >= 0)
            return i;
    }
    return -1;
}

uint32_t Fields_Key(const int fields[MG40_TOKEN_COUNT])
{
    uint32_t key = 0;
    // Each field index (0..5) takes three bits, token 0 highest: fields {5, 0, 4, 3, 1} give
    // 5*4096 + 4*64 + 3*8 + 1 = 20761. The empty field needs no bits, being the one field left
    // over.
    for (int i = 0; i < MG40_TOKEN_COUNT; i++) key = key << 3 | uint32_t(fields[i]);
    return key;
}

} // namespace

// Reads Mg40_Angle_Table without filling it, so that table must be set before this runs.
void Mg40_Preset(Cls_Token_Network& block)
{
    for (int f = 0; f < MG40_FIELD_COUNT; f++) {
        const Cls_Mg40_Field_Param& param = Mg40_Field_Params[f];
        Cls_Network_Field& field = block.Mg40_Fields[f];
        field.X = param.x;
        field.Y = param.y;
        field.Hit_Rect.SetRadius(float(param.x), float(param.y), MG40_FIELD_HALF_SIZE);
        for (int link = 0; link < MG40_LINK_COUNT; link++) {
            field.Links[link] = param.links[link];
            field.Link_Directions[link] = param.link_directions[link];
        }
    }
    for (int i = 0; i < MG40_TOKEN_COUNT; i++) {
        Cls_Network_Token& token = block.Mg40_Tokens[i];
        token.Field = Mg40_Start_Fields_Init[i];
        token.Target_Field = Mg40_Finish_Fields_Init[i];
        token.X = float(Mg40_Field_Params[token.Field].x);
        token.Y = float(Mg40_Field_Params[token.Field].y);
        token.Angle = float(block.Mg40_Angle_Table[Mg40_Start_Rot_Angle_Init[i]]);
        token.Finish_Angle = float(block.Mg40_Angle_Table[Mg40_Finish_Rot_Angle_Init[i]]);
        token.Turn_Target = token.Angle;
        token.Turning = false;
        token.Turns_Down = false;
        token.Shows_On_Target = false;
    }
    block.Mg40_Moving = false;
    block.Mg40_Moving_Token = -1;
    block.Mg40_Turning_Phase = false;
    block.Mg40_Empty_Field = START_EMPTY_FIELD;
    block.Mg40_Puzzle_Solved = false;
    block.Mg40_Skip = false;
    block.Mg40_Reward_X = MG40_REWARD_X;
    block.Mg40_Reward_Y = MG40_REWARD_START_Y;
    Mg40_Set_Reward_Box(block);
}

// Returns 0, 1 or 2 (opposite, next, previous) for the link into the empty field, else -1. Because
// links are mutual and only one field is empty, exactly three tokens can move at any time.
int Mg40_Link_To_Empty(const Cls_Token_Network& block, int token)
{
    const Cls_Network_Field& field = block.Mg40_Fields[block.Mg40_Tokens[token].Field];
    for (int link = 0; link < MG40_LINK_COUNT; link++) {
        if (field.Links[link] == block.Mg40_Empty_Field) return link;
    }
    return -1;
}

// Handles one phase per call in priority order, so arrival and the first turning step fall in
// different updates. MG40_MOVED repeats for every update of a move, and MG40_ARRIVED comes once at
// its end.
E_Mg40_Event Mg40_Puzzle_Step(Cls_Token_Network& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg40_Moving) {
        if (!Move_Step(block, frame)) return MG40_MOVED;
        Arrive(block);
        return MG40_ARRIVED;
    }
    if (block.Mg40_Turning_Phase) {
        Turning_Step(block, frame.delta_time);
        return MG40_NONE;
    }
    if (!block.Mg40_Puzzle_Solved && All_On_Target(block)) {
        Final_Turning(block);
        return MG40_NONE;
    }
    const int token = Token_Under(block, mouse_x, mouse_y);
    if (token < 0 || !click) return MG40_NONE;
    Start_Move(block, token, Mg40_Link_To_Empty(block, token));
    return MG40_MOVE_STARTED;
}

int Mg40_Lit_Token(const Cls_Token_Network& block, float mouse_x, float mouse_y)
{
    // Uses the same test as the click path, so the lit token is exactly the one a click would
    // move.
    return Takes_Clicks(block) ? Token_Under(block, mouse_x, mouse_y) : -1;
}

// Angles are set directly and turning is stopped, so the next Mg40_Puzzle_Step reaches
// Final_Turning with nothing to turn and sets the solved flag.
void Mg40_Skip_Action(Cls_Token_Network& block)
{
    for (Cls_Network_Token& token : block.Mg40_Tokens) {
        token.Field = token.Target_Field;
        token.X = float(block.Mg40_Fields[token.Field].X);
        token.Y = float(block.Mg40_Fields[token.Field].Y);
        token.Angle = token.Finish_Angle;
        token.Turning = false;
        token.Shows_On_Target = true;
    }
    // The one field no token aims at.
    block.Mg40_Empty_Field = 3;
    block.Mg40_Moving = false;
    block.Mg40_Moving_Token = -1;
    block.Mg40_Turning_Phase = false;
    block.Mg40_Skip = false;
}

bool Mg40_Reveal_Step(Cls_Token_Network& block, float delta_time)
{
    // y grows by MG40_REWARD_SPEED per second until it is clamped at MG40_REWARD_END_Y. The hit
    // box is not moved here, so Mg40_Set_Reward_Box has to follow.
    block.Mg40_Reward_Y += MG40_REWARD_SPEED * delta_time;
    if (block.Mg40_Reward_Y < MG40_REWARD_END_Y) return false;
    block.Mg40_Reward_Y = MG40_REWARD_END_Y;
    return true;
}

void Mg40_Set_Reward_Box(Cls_Token_Network& block)
{
    block.Mg40_Reward_Box.SetRadius(block.Mg40_Reward_X, std::nearbyintf(block.Mg40_Reward_Y), MG40_REWARD_HALF_SIZE);
}

// Searches breadth-first over layouts keyed by Fields_Key. The first layout popped with every
// token on target gives a shortest list of tokens to move: empty if already there, nullopt if
// unreachable. Angles and any running move are ignored.
std::optional<std::vector<int>> Mg40_Shortest_Solution(const Cls_Token_Network& block)
{
    struct Position
    {
        int fields[MG40_TOKEN_COUNT];
        int empty;
    };
    struct Step
    {
        uint32_t previous;
        int token;
    };
    Position start;
    for (int i = 0; i < MG40_TOKEN_COUNT; i++) start.fields[i] = block.Mg40_Tokens[i].Field;
    start.empty = block.Mg40_Empty_Field;
    const uint32_t start_key = Fields_Key(start.fields);
    // Each key maps to the key it was first reached from and the token that moved. The start maps
    // to itself with token -1, so it is never queued again and the walk back stops there.
    std::unordered_map<uint32_t, Step> reached{{start_key, {start_key, -1}}};
    std::deque<Position> queue{start};
    while (!queue.empty()) {
        const Position current = queue.front();
        queue.pop_front();
        const uint32_t key = Fields_Key(current.fields);
        bool done = true;
        for (int i = 0; i < MG40_TOKEN_COUNT; i++)
            done = done && current.fields[i] == block.Mg40_Tokens[i].Target_Field;
        if (done) {
            std::vector<int> tokens;
            for (uint32_t at = key; at != start_key; at = reached[at].previous) tokens.push_back(reached[at].token);
            return std::vector<int>(tokens.rbegin(), tokens.rend());
        }
        for (int i = 0; i < MG40_TOKEN_COUNT; i++) {
            const Cls_Network_Field& field = block.Mg40_Fields[current.fields[i]];
            for (int link : field.Links) {
                if (link != current.empty) continue;
                Position next = current;
                std::swap(next.fields[i], next.empty);
                // emplace inserts only unseen keys, so each layout is queued once and keeps the
                // step of its first, shortest, path.
                if (reached.emplace(Fields_Key(next.fields), Step{key, i}).second) queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}
