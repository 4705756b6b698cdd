/*
 * Holds the turning-block rules: the layout tables, the preset, clicks, turns, the win test and a
 * solver. Mg55_Click picks a block and Mg55_Turn_Step raises its members' angles each update.
 * End_Turn then snaps those angles, moves the members on a quarter and copies the four shared
 * pieces between the middle and corner blocks, so after every turn the corner blocks hold the
 * whole board. Mg55_Board_Kinds reads that board cell by cell for the win test and for Mg55_Solve,
 * which searches packed boards from the start and from the goal at once.
 */
#include <cstdint>
#include <unordered_map>

#include "sub_scenes/turning_blocks.h"

namespace {

const float QUARTER = 1.57079637f;        // pi/2
const float HALF = 3.14159274f;           // pi
const float THREE_QUARTERS = 4.71238899f; // 3 pi/2

} // namespace

// Members follow quarter order. For point 0, cell 1 is top right, 5 bottom right, 4 bottom left
// and 0 top left. The four corner lists cover all sixteen cells once each, and the middle list
// reuses cells 6, 10, 9 and 5, one from each corner.
const Cls_Mg55_Point_Param Mg55_Point_Params[MG55_POINT_COUNT] = {
    {425, 338, 0, 0, {1, 5, 4, 0}},         {590, 338, 0, 170, {3, 7, 6, 2}},  {425, 502, 170, 0, {9, 13, 12, 8}},
    {590, 502, 170, 170, {11, 15, 14, 10}}, {507, 420, 0, 340, {6, 10, 9, 5}},
};

const Cls_Mg55_Piece_Param Mg55_Piece_Params[MG55_PIECE_COUNT] = {
    {3, 0}, {1, QUARTER}, {2, 0}, {1, QUARTER}, {0, THREE_QUARTERS}, {1, HALF}, {0, THREE_QUARTERS}, {2, HALF},
    {2, 0}, {0, QUARTER}, {3, 0}, {2, QUARTER}, {3, THREE_QUARTERS}, {1, HALF}, {3, THREE_QUARTERS}, {0, HALF},
};

const float Mg55_Kind_Sources[MG55_KIND_COUNT][2] = {{230, 580}, {230, 670}, {410, 580}, {410, 670}};

namespace {

const float POINT_HIT_RADIUS = 25;
const float TURN_SPEED = 10; // rad/s
// The angle of each quarter about its block's point, in member order.
const float QUARTER_ANGLES[MG55_MEMBER_COUNT] = {QUARTER, HALF, THREE_QUARTERS, 0};
const int CORNER_POINT_COUNT = 4;
// The middle block's quarters and the quarter of the corner block that shares each piece.
struct Shared_Quarter
{
    int middle_quarter, point, point_quarter;
};
const Shared_Quarter SHARED_QUARTERS[CORNER_POINT_COUNT] = {
    {MG55_TOP_LEFT, 0, MG55_BOTTOM_RIGHT},
    {MG55_TOP_RIGHT, 1, MG55_BOTTOM_LEFT},
    {MG55_BOTTOM_LEFT, 2, MG55_TOP_RIGHT},
    {MG55_BOTTOM_RIGHT, 3, MG55_TOP_LEFT},
};

// The members move on a quarter clockwise: each takes the place of the one before it.
void Rotate_Quarters(int members[MG55_MEMBER_COUNT])
{
    // Member index q moves to q + 1, with top left wrapping to top right; the top left entry is
    // held aside so the shift loses nothing.
    const int top_left = members[MG55_TOP_LEFT];
    members[MG55_TOP_LEFT] = members[MG55_BOTTOM_LEFT];
    members[MG55_BOTTOM_LEFT] = members[MG55_BOTTOM_RIGHT];
    members[MG55_BOTTOM_RIGHT] = members[MG55_TOP_RIGHT];
    members[MG55_TOP_RIGHT] = top_left;
}

void End_Turn(Cls_Turning_Blocks& block)
{
    block.Mg55_Turning = false;
    const int active = block.Mg55_Active_Point;
    Cls_Mg55_Point& point = block.Mg55_Points[active];
    // Each member ends on the angle of the quarter it moves to.
    for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
        // Angles come from each member's old index before Rotate_Quarters reorders the list; after
        // a middle turn, the loop below overwrites them with the corner quarter's angle.
        block.Mg55_Pieces[point.Members[q]].Angle = QUARTER_ANGLES[(q + 1) % MG55_MEMBER_COUNT];
    }
    Rotate_Quarters(point.Members);
    Cls_Mg55_Point& middle = block.Mg55_Points[MG55_MIDDLE_POINT];
    for (const Shared_Quarter& shared : SHARED_QUARTERS) {
        Cls_Mg55_Point& corner = block.Mg55_Points[shared.point];
        // A corner turn can change only its own shared piece, so only that entry is copied into
        // the middle block.
        if (active == shared.point) {
            middle.Members[shared.middle_quarter] = corner.Members[shared.point_quarter];
        } else if (active == MG55_MIDDLE_POINT) {
            const int moved = middle.Members[shared.middle_quarter];
            corner.Members[shared.point_quarter] = moved;
            Cls_Mg55_Piece& piece = block.Mg55_Pieces[moved];
            piece.X = corner.X;
            piece.Y = corner.Y;
            piece.Angle = QUARTER_ANGLES[shared.point_quarter];
        }
    }
}

bool Corner_Blocks_Complete(const int kinds[MG55_PIECE_COUNT])
{
    for (int point = 0; point < CORNER_POINT_COUNT; point++) {
        for (int cell : Mg55_Point_Params[point].members) {
            if (kinds[cell] != point) return false;
        }
    }
    return true;
}

// The solver's board: two bits of kind per cell.
using Board = uint32_t;

Board Pack(const int kinds[MG55_PIECE_COUNT])
{
    Board board = 0;
    // Cell c takes bits 2c and 2c + 1, so sixteen cells fill all 32 bits.
    for (int cell = 0; cell < MG55_PIECE_COUNT; cell++) board |= Board(kinds[cell] & 3) << (2 * cell);
    return board;
}

int Kind_At(Board board, int cell)
{
    return int(board >> (2 * cell) & 3);
}

Board With_Kind(Board board, int cell, int kind)
{
    return (board & ~(Board(3) << (2 * cell))) | Board(kind) << (2 * cell);
}

// The board after a turn of a point's block, clockwise, or back anticlockwise.
Board Turned(Board board, int point, bool clockwise)
{
    const int* cells = Mg55_Point_Params[point].members;
    Board turned = board;
    // Kinds are read from the untouched board and written into turned, so each move uses the kinds
    // from before the turn. Clockwise sends cells[q] to cells[q + 1], as Rotate_Quarters does with
    // members.
    for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
        const int to = clockwise ? (q + 1) % MG55_MEMBER_COUNT : (q + MG55_MEMBER_COUNT - 1) % MG55_MEMBER_COUNT;
        turned = With_Kind(turned, cells[to], Kind_At(board, cells[q]));
    }
    return turned;
}

struct Search_Node
{
    Board link; // forward: the board before; backward: the board after
    int8_t point;
    int8_t depth;
};

using Search_Map = std::unordered_map<Board, Search_Node>;

// Every board within depth turns of the root: clockwise turns forward from the start, or the boards
// that reach the goal in that many turns.
Search_Map Explore(Board root, int depth, bool forward)
{
    // The search is breadth first: a board enters the map on the first layer that reaches it, so
    // its depth is its fewest turns from the root. Going backward turns anticlockwise, which finds
    // the boards that are one clockwise turn before each board in the layer.
    Search_Map seen = {{root, {root, -1, 0}}};
    std::vector<Board> layer = {root};
    for (int d = 1; d <= depth && !layer.empty(); d++) {
        std::vector<Board> next;
        for (Board board : layer) {
            for (int point = 0; point < MG55_POINT_COUNT; point++) {
                const Board other = Turned(board, point, forward);
                if (seen.count(other)) continue;
                seen[other] = {board, int8_t(point), int8_t(d)};
                next.push_back(other);
            }
        }
        layer.swap(next);
    }
    return seen;
}

} // namespace

void Mg55_Preset(Cls_Turning_Blocks& block)
{
    block.Mg55_Finished = false;
    block.Mg55_Turning = false;
    block.Mg55_Solve_Timer = 0;
    block.Mg55_Reward_X = 510;
    block.Mg55_Reward_Y = 420;
    block.Mg55_Point_Count = MG55_POINT_COUNT;
    for (int k = 0; k < MG55_POINT_COUNT; k++) {
        const Cls_Mg55_Point_Param& param = Mg55_Point_Params[k];
        Cls_Mg55_Point& point = block.Mg55_Points[k];
        point.X = param.x;
        point.Y = param.y;
        point.Hit_Rect.SetRadius(param.x, param.y, POINT_HIT_RADIUS);
        for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
            point.Members[q] = param.members[q];
            // Middle members are corner members too, so their pieces keep the corner point set by
            // the corner blocks.
            if (k == MG55_MIDDLE_POINT) continue;
            block.Mg55_Pieces[param.members[q]].X = param.x;
            block.Mg55_Pieces[param.members[q]].Y = param.y;
        }
    }
    block.Mg55_Piece_Count = MG55_PIECE_COUNT;
    for (int i = 0; i < MG55_PIECE_COUNT; i++) {
        block.Mg55_Pieces[i].Kind = Mg55_Piece_Params[i].kind;
        block.Mg55_Pieces[i].Angle = Mg55_Piece_Params[i].angle;
    }
}

void Mg55_Skip_Action(Cls_Turning_Blocks& block)
{
    block.Mg55_Finished = true;
}

bool Mg55_Click(Cls_Turning_Blocks& block, float mouse_x, float mouse_y)
{
    if (block.Mg55_Turning) return false;
    for (int k = 0; k < MG55_POINT_COUNT; k++) {
        const Cls_Mg55_Point& point = block.Mg55_Points[k];
        if (!point.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
        block.Mg55_Turning = true;
        block.Mg55_Active_Point = k;
        // The middle block's pieces rest on corner points at corner angles. They move onto the
        // middle point with the middle quarter angles, so the top right member starts at QUARTER,
        // as it does for a corner block.
        if (k == MG55_MIDDLE_POINT) {
            for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
                Cls_Mg55_Piece& piece = block.Mg55_Pieces[point.Members[q]];
                piece.X = point.X;
                piece.Y = point.Y;
                piece.Angle = QUARTER_ANGLES[q];
            }
        }
        return true;
    }
    return false;
}

bool Mg55_Turn_Step(Cls_Turning_Blocks& block, float delta_time)
{
    if (!block.Mg55_Turning) return false;
    const Cls_Mg55_Point& point = block.Mg55_Points[block.Mg55_Active_Point];
    for (int member : point.Members) block.Mg55_Pieces[member].Angle += TURN_SPEED * delta_time;
    // The top right member starts at QUARTER, so the turn ends after a quarter. With delta_time
    // 0.05, each update adds 0.5 rad, giving 2.07, 2.57, 3.07 and then 3.57, so the fourth update
    // ends the turn and End_Turn removes the overshoot.
    if (block.Mg55_Pieces[point.Members[MG55_TOP_RIGHT]].Angle < HALF) return false;
    End_Turn(block);
    return true;
}

void Mg55_Win_Test(Cls_Turning_Blocks& block)
{
    // During a turn, the members still describe the board from before it, so the test waits for
    // End_Turn.
    if (block.Mg55_Finished || block.Mg55_Turning) return;
    int kinds[MG55_PIECE_COUNT];
    Mg55_Board_Kinds(block, kinds);
    if (Corner_Blocks_Complete(kinds)) block.Mg55_Finished = true;
}

void Mg55_Board_Kinds(const Cls_Turning_Blocks& block, int kinds[MG55_PIECE_COUNT])
{
    for (int point = 0; point < CORNER_POINT_COUNT; point++) {
        for (int q = 0; q < MG55_MEMBER_COUNT; q++) {
            // The cell comes from the layout's quarter, and the piece is whichever one now holds
            // that quarter of the corner block.
            const int cell = Mg55_Point_Params[point].members[q];
            kinds[cell] = block.Mg55_Pieces[block.Mg55_Points[point].Members[q]].Kind;
        }
    }
}

std::optional<std::vector<int>> Mg55_Solve(const int kinds[MG55_PIECE_COUNT], int max_clicks)
{
    int goal_kinds[MG55_PIECE_COUNT];
    for (int point = 0; point < CORNER_POINT_COUNT; point++) {
        for (int cell : Mg55_Point_Params[point].members) goal_kinds[cell] = point;
    }
    const Board start = Pack(kinds), goal = Pack(goal_kinds);
    // Any solution of n <= max_clicks turns passes a board within the first half of the turns from
    // the start and the rest from the goal: the shortest is the best meeting of the two searches.
    const int forward_depth = (max_clicks + 1) / 2;
    // With max_clicks 7, the start side searches 4 turns and the goal side 3. With 0, each map
    // holds only its root, and a complete board meets itself at length 0.
    const Search_Map from_start = Explore(start, forward_depth, true);
    const Search_Map to_goal = Explore(goal, max_clicks - forward_depth, false);
    std::optional<Board> best;
    // This starts past the limit so any meeting counts; the strict < keeps the first of equal
    // lengths in the map's order.
    int best_length = max_clicks + 1;
    for (const auto& [board, node] : from_start) {
        const auto meeting = to_goal.find(board);
        if (meeting == to_goal.end()) continue;
        const int length = node.depth + meeting->second.depth;
        if (length < best_length) {
            best_length = length;
            best = board;
        }
    }
    if (!best) return std::nullopt;
    std::vector<int> clicks;
    // Follows links back to the start and puts each turn in front, so the turns up to the meeting
    // board come out in play order.
    for (Board board = *best; board != start;) {
        const Search_Node& node = from_start.at(board);
        clicks.insert(clicks.begin(), node.point);
        board = node.link;
    }
    // Each goal-side node's point is the clockwise turn that leads to its link, so these turns are
    // appended in order.
    for (Board board = *best; board != goal;) {
        const Search_Node& node = to_goal.at(board);
        clicks.push_back(node.point);
        board = node.link;
    }
    return clicks;
}
