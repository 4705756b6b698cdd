/*
 * Rules and per-frame state machine of the three-ring edge-matching puzzle. Two flat tables,
 * indexed ring * MG71_SLOT_COUNT + index, give each piece's data and each slot's centre;
 * Mg71_Preset copies them into the block and puts every piece in the tray. Mg71_Puzzle_Step runs
 * once per frame: it finishes a flight back, marks the puzzle finished, applies a skip, or else
 * animates the held piece's turn and handles the cursor (put down, take out, pick from tray). A
 * piece enters a slot of its own ring only if Mg71_Fits accepts it against its side neighbours and
 * the same slot in adjacent rings. Mg71_Complete_Arrangements lists every full solution by
 * backtracking.
 */
#include <cmath>

#include "sub_scenes/edge_rings.h"

// clang-format off
const Cls_Mg71_Element_Param Elements_Params[MG71_RING_COUNT * MG71_SLOT_COUNT] = {
    {0, {0, 2, 1, 2}, 80, 410, 80, 110, {50, 56}, {712, 523}, 2, {{675, 471, 722, 523}, {698, 519, 739, 571}}},
    {45, {2, 1, 0, 1}, 120, 0, 120, 80, {64, 37}, {836, 540}, 3, {{788, 518, 820, 546}, {821, 521, 853, 557}, {850, 537, 882, 577}}},
    {90, {2, 0, 2, 0}, 120, 80, 120, 70, {67, 26}, {711, 264}, 2, {{662, 259, 724, 295}, {697, 243, 759, 279}}},
    {135, {1, 3, 0, 2}, 80, 300, 80, 110, {29, 57}, {170, 570}, 1, {{147, 522, 195, 626}}},
    {180, {2, 0, 1, 0}, 80, 520, 80, 110, {36, 54}, {551, 487}, 2, {{525, 439, 572, 515}, {552, 498, 586, 534}}},
    {225, {3, 1, 3, 1}, 120, 220, 120, 80, {67, 48}, {191, 481}, 2, {{145, 454, 207, 490}, {175, 475, 237, 511}}},
    {270, {2, 0, 3, 3}, 120, 150, 120, 70, {60, 41}, {707, 648}, 2, {{661, 640, 731, 674}, {720, 611, 752, 663}}},
    {315, {3, 1, 2, 3}, 80, 630, 80, 120, {49, 64}, {824, 395}, 2, {{798, 382, 830, 434}, {818, 345, 851, 397}}},
    {0, {0, 2, 0, 1}, 310, 550, 70, 90, {41, 50}, {844, 478}, 1, {{821, 445, 870, 511}}},
    {45, {2, 1, 3, 0}, 330, 70, 90, 70, {46, 32}, {528, 553}, 1, {{497, 542, 559, 578}}},
    {90, {2, 0, 1, 3}, 330, 140, 90, 70, {47, 31}, {163, 293}, 1, {{135, 277, 196, 314}}},
    {135, {1, 3, 2, 1}, 310, 370, 70, 90, {33, 47}, {873, 386}, 1, {{858, 358, 893, 422}}},
    {180, {2, 0, 0, 2}, 310, 460, 70, 90, {33, 42}, {864, 281}, 1, {{844, 246, 887, 314}}},
    {225, {3, 1, 3, 0}, 330, 0, 90, 70, {48, 36}, {567, 278}, 1, {{534, 256, 599, 297}}},
    {270, {2, 0, 2, 3}, 330, 210, 90, 70, {45, 38}, {860, 646}, 1, {{832, 625, 896, 668}}},
    {315, {3, 1, 1, 2}, 310, 280, 70, 90, {35, 45}, {784, 284}, 1, {{773, 253, 808, 323}}},
    {0, {1, 0, 0, 1}, 510, 210, 90, 70, {58, 52}, {716, 329}, 1, {{686, 313, 748, 345}}},
    {45, {3, 2, 3, 0}, 490, 370, 70, 90, {33, 43}, {777, 364}, 1, {{761, 337, 791, 399}}},
    {90, {0, 2, 1, 3}, 490, 460, 70, 90, {39, 38}, {793, 619}, 1, {{779, 601, 811, 653}}},
    {135, {2, 1, 2, 1}, 510, 140, 90, 70, {47, 44}, {784, 571}, 1, {{748, 555, 810, 591}}},
    {180, {0, 3, 0, 2}, 510, 0, 90, 70, {45, 30}, {593, 382}, 1, {{561, 365, 623, 401}}},
    {225, {2, 1, 3, 0}, 490, 550, 70, 90, {41, 50}, {715, 407}, 1, {{686, 375, 730, 440}}},
    {270, {3, 0, 2, 3}, 490, 280, 70, 90, {29, 46}, {776, 470}, 1, {{758, 450, 799, 502}}},
    {315, {2, 1, 1, 2}, 510, 70, 90, 70, {51, 32}, {366, 620}, 1, {{331, 602, 393, 638}}},
};

// Slot centre points, indexed like Elements_Params. Mg71_Preset copies them into Mg71_Places, and
// a placed piece is drawn at its slot's point.
const hgeVector Places_Params[MG71_RING_COUNT * MG71_SLOT_COUNT] = {
    {479, 336}, {409, 264}, {309, 262}, {237, 334}, {237, 434}, {307, 504}, {405, 505}, {477, 436},
    {444, 351}, {394, 299}, {323, 298}, {272, 349}, {272, 420}, {323, 470}, {392, 470}, {442, 421},
    {399, 369}, {375, 343}, {340, 342}, {316, 368}, {317, 402}, {340, 425}, {374, 425}, {397, 403},
};
// clang-format on

namespace {

// Ring 0 is the band between the middle and outer radius, ring 1 the band between the inner and
// middle radius, and ring 2 the disc inside the inner radius, all round this centre.
const float CENTRE_X = 358, CENTRE_Y = 384;
const int OUTER_RADIUS = 148, MIDDLE_RADIUS = 112, INNER_RADIUS = 75;
const float FLIGHT_SPEED = 340; // px/s
const float TURN_SPEED = 340;   // degrees per second
// Unlike the flight and turn speeds, which are stored in the block for the motion helpers, the
// spin speed is applied directly in Step_Flight.
const float SPIN_SPEED = 340;   // degrees per second of a piece flying back
const float REWARD_X = 404, REWARD_Y = 384;
const float PI = 3.1415927f;
const int FULL_TURN = 360, HALF_TURN = 180;

int Next_Slot(int slot)
{
    return (slot + 1) % MG71_SLOT_COUNT;
}

int Previous_Slot(int slot)
{
    // Adding MG71_SLOT_COUNT first keeps the % operand non-negative, so slot 0 wraps to the last
    // slot instead of -1.
    return (slot + MG71_SLOT_COUNT - 1) % MG71_SLOT_COUNT;
}

const Cls_Mg71_Element* Piece_In(const Cls_Edge_Rings& block, int ring, int slot)
{
    const Cls_Mg71_Place& place = block.Mg71_Places[ring][slot];
    // Element is the piece's index within the same ring. An empty slot gives null, which the fit
    // tests treat as no constraint.
    return place.Occupied ? &block.Mg71_Elements[ring][place.Element] : nullptr;
}

Cls_Mg71_Element& Held_Piece(Cls_Edge_Rings& block)
{
    return block.Mg71_Elements[block.Mg71_Held_Ring][block.Mg71_Held_Index];
}

void Hold(Cls_Edge_Rings& block, int ring, int index, int angle)
{
    block.Mg71_Holding = true;
    block.Mg71_Held_Ring = ring;
    block.Mg71_Held_Index = index;
    // Angle and Last_Angle start equal, so Mg71_Begin_Turn starts no turn until the cursor reaches
    // a different slot angle.
    block.Mg71_Angle = block.Mg71_Last_Angle = angle;
    block.Mg71_Shown_Angle = float(angle);
}

// A flight back to the tray step, with the piece spinning; on arrival it lies in the tray.
void Step_Flight(Cls_Edge_Rings& block, const Motion_Frame& frame)
{
    const Cls_Mg71_Directions& d = block.Mg71_Flight_Directions;
    Step_To_Target(frame, block.Mg71_Flight_Start_X, block.Mg71_Flight_Start_Y, block.Mg71_Flight_Target_X,
                   block.Mg71_Flight_Target_Y, block.Mg71_Flying, d.X_Moves, d.X_Increases, d.Y_Moves, d.Y_Decreases,
                   block.Mg71_Flight_Ratio_X, block.Mg71_Flight_Ratio_Y, block.Mg71_Flight_Speed, block.Mg71_Flight_X,
                   block.Mg71_Flight_Y);
    // Arrival is marked by Step_To_Target clearing Mg71_Flying. The piece stays the held one
    // during the flight, so Held_Piece still finds it here.
    if (!block.Mg71_Flying) {
        Held_Piece(block).In_Tray = true;
        return;
    }
    // The shown angle keeps falling at 340° per second and is lifted by 360 once it goes negative.
    // For example, -5 becomes 355, and a 0.02 s frame then takes it to 348.2.
    if (block.Mg71_Shown_Angle < 0) block.Mg71_Shown_Angle += FULL_TURN;
    block.Mg71_Shown_Angle -= SPIN_SPEED * frame.delta_time;
}

void Send_Back(Cls_Edge_Rings& block, float x, float y)
{
    const Cls_Mg71_Element& piece = Held_Piece(block);
    block.Mg71_Holding = block.Mg71_Turning = false;
    block.Mg71_Flying = true;
    block.Mg71_Flight_X = x;
    block.Mg71_Flight_Y = y;
    // Start and target are rounded to whole pixels for the direction and ratio helpers, while the
    // drawn position starts at the exact cursor point. Directions and ratios are computed once for
    // the whole flight.
    block.Mg71_Flight_Start_X = int(lrintf(x));
    block.Mg71_Flight_Start_Y = int(lrintf(y));
    block.Mg71_Flight_Target_X = int(lrintf(piece.Tray_X));
    block.Mg71_Flight_Target_Y = int(lrintf(piece.Tray_Y));
    Cls_Mg71_Directions& d = block.Mg71_Flight_Directions;
    Move_Directions(block.Mg71_Flight_Start_X, block.Mg71_Flight_Start_Y, block.Mg71_Flight_Target_X,
                    block.Mg71_Flight_Target_Y, d.X_Moves, d.X_Increases, d.Y_Moves, d.Y_Decreases);
    Axis_Ratios_Int(block.Mg71_Flight_Start_X, block.Mg71_Flight_Target_X, block.Mg71_Flight_Start_Y,
                    block.Mg71_Flight_Target_Y, block.Mg71_Flight_Ratio_X, block.Mg71_Flight_Ratio_Y);
}

// The put-down click with the cursor in `ring` (-1: off the rings) over `slot`. Returns whether the
// click was in the piece's own ring (sound 123).
bool Put_Down(Cls_Edge_Rings& block, int ring, int slot, float x, float y)
{
    // Any ring other than the piece's own, including -1 off the disc, leaves place null, so a slot
    // of -1 is never used as an index.
    const bool own_ring = ring == block.Mg71_Held_Ring;
    Cls_Mg71_Place* place = own_ring ? &block.Mg71_Places[ring][slot] : nullptr;
    // A slot that holds a piece takes no other, whatever its neighbours.
    if (!place || place->Occupied || !Mg71_Fits(block, ring, block.Mg71_Held_Index, slot)) {
        Send_Back(block, x, y);
        // Returning own_ring makes the drop sound play for a refused drop into the piece's own
        // ring, but not for a drop anywhere else.
        return own_ring;
    }
    Cls_Mg71_Element& piece = Held_Piece(block);
    piece.Placed = true;
    piece.Ring_X = place->X;
    piece.Ring_Y = place->Y;
    // The piece keeps the slot angle under the cursor, which is the angle it was turned towards
    // while held.
    piece.Placed_Angle = block.Mg71_Angle;
    place->Occupied = true;
    place->Element = block.Mg71_Held_Index;
    block.Mg71_Holding = false;
    return true;
}

void Take_Out(Cls_Edge_Rings& block, int ring, int slot)
{
    Cls_Mg71_Place& place = block.Mg71_Places[ring][slot];
    if (!place.Occupied) return;
    place.Occupied = false;
    block.Mg71_Elements[ring][place.Element].Placed = false;
    // The piece taken out is held at its slot's angle, so it leaves the ring without turning.
    Hold(block, ring, place.Element, MG71_SLOT_ANGLE * slot);
}

// The tray under the cursor: every piece hit is drawn brighter; a click picks up the first one.
void Scan_Tray(Cls_Edge_Rings& block, float x, float y, bool clicked, Cls_Mg71_Step& step)
{
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int index = 0; index < MG71_SLOT_COUNT; index++) {
            Cls_Mg71_Element& piece = block.Mg71_Elements[ring][index];
            if (!piece.In_Tray) continue;
            for (int r = 0; r < piece.Hit_Count; r++) {
                if (!piece.Hit_Rects[r].TestPoint(x, y)) continue;
                // Without a click, every piece that is hit gets its bit. With a click, the first
                // hit in ring-then-index order is picked up and the scan stops, so later pieces
                // are not lit that frame.
                step.Tray_Hover |= 1u << (ring * MG71_SLOT_COUNT + index);
                if (!clicked) continue;
                piece.In_Tray = false;
                // The piece is picked up at its own Angle, so Render_Turned draws it with no added
                // turn.
                Hold(block, ring, index, piece.Angle);
                return;
            }
        }
}

// Every order of one ring's pieces round its slots in which all side neighbours match.
std::vector<std::vector<int>> Ring_Orders(const Cls_Edge_Rings& block, int ring)
{
    const Cls_Mg71_Element* pieces = block.Mg71_Elements[ring];
    std::vector<std::vector<int>> orders;
    std::vector<int> order;
    // used marks the pieces already in order. Each recursion level fills one slot and undoes its
    // choice on return.
    bool used[MG71_SLOT_COUNT] = {};
    // Fills slot order.size() and on.
    auto fill = [&](auto& self) -> void {
        const int slot = int(order.size());
        if (slot == MG71_SLOT_COUNT) {
            // With all slots filled, the last piece must also match the first across the wrap.
            // Since slot 0 may take any piece, every rotation of a valid cycle is listed as its
            // own order.
            if (Mg71_Match_Side(pieces[order.back()], pieces[order.front()])) orders.push_back(order);
            return;
        }
        for (int piece = 0; piece < MG71_SLOT_COUNT; piece++) {
            // Each candidate must side-match the piece in the previous slot with the arguments in
            // this order, because Mg71_Match_Side is not symmetric.
            if (used[piece] || (slot > 0 && !Mg71_Match_Side(pieces[order.back()], pieces[piece]))) continue;
            used[piece] = true;
            order.push_back(piece);
            self(self);
            order.pop_back();
            used[piece] = false;
        }
    };
    fill(fill);
    return orders;
}

bool Rings_Match(const Cls_Edge_Rings& block, int outer, const std::vector<int>& outer_order,
                 const std::vector<int>& inner_order)
{
    // outer is the outer ring's index and outer + 1 the next ring inward; the pieces must match
    // across at every slot.
    for (int slot = 0; slot < MG71_SLOT_COUNT; slot++)
        if (!Mg71_Match_Across(block.Mg71_Elements[outer][outer_order[slot]],
                               block.Mg71_Elements[outer + 1][inner_order[slot]]))
            return false;
    return true;
}

} // namespace

void Mg71_Preset(Cls_Edge_Rings& block)
{
    block.Mg71_Centre = hgeVector(CENTRE_X, CENTRE_Y);
    block.Mg71_Outer_Radius = OUTER_RADIUS;
    block.Mg71_Middle_Radius = MIDDLE_RADIUS;
    block.Mg71_Inner_Radius = INNER_RADIUS;
    block.Mg71_Holding = block.Mg71_Flying = block.Mg71_Turning = false;
    block.Mg71_Skip = block.Mg71_Finished = false;
    block.Mg71_Flight_Speed = FLIGHT_SPEED;
    block.Mg71_Turn_Speed = TURN_SPEED;
    block.Mg71_Reward_X = REWARD_X;
    block.Mg71_Reward_Y = REWARD_Y;
    block.Mg71_Solve_Timer = 0;
    // Every piece goes back to the tray with its angle, edges, tray point and hit rectangles
    // copied from the table, and every slot is emptied.
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int i = 0; i < MG71_SLOT_COUNT; i++) {
            const int entry = ring * MG71_SLOT_COUNT + i;
            Cls_Mg71_Place& place = block.Mg71_Places[ring][i];
            place.Occupied = false;
            place.X = Places_Params[entry].x;
            place.Y = Places_Params[entry].y;
            const Cls_Mg71_Element_Param& param = Elements_Params[entry];
            Cls_Mg71_Element& piece = block.Mg71_Elements[ring][i];
            piece.Angle = param.Angle;
            for (int e = 0; e < MG71_EDGE_COUNT; e++) piece.Edge[e] = param.Edge[e];
            piece.In_Tray = true;
            piece.Tray_X = param.Tray.x;
            piece.Tray_Y = param.Tray.y;
            piece.Hit_Count = param.Hit_Count;
            for (int r = 0; r < param.Hit_Count; r++) {
                const hgeRect& rect = param.Hit_Rects[r];
                piece.Hit_Rects[r].Set(rect.x1, rect.y1, rect.x2, rect.y2);
            }
            piece.Placed = false;
            piece.Ring_X = piece.Ring_Y = 0;
            piece.Placed_Angle = 0;
        }
}

int Mg71_Ring_At(const Cls_Edge_Rings& block, float x, float y)
{
    const float dx = x - block.Mg71_Centre.x, dy = y - block.Mg71_Centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float outer = float(block.Mg71_Outer_Radius), middle = float(block.Mg71_Middle_Radius),
                inner = float(block.Mg71_Inner_Radius);
    // The bounds are strict, so a point at exactly distance 75, 112 or 148 is in no ring and gives
    // -1.
    if (r > middle && r < outer) return 0;
    if (r > inner && r < middle) return 1;
    if (r < inner) return 2;
    return -1;
}

float Mg71_Point_Angle(const Cls_Edge_Rings& block, float x, float y)
{
    // Screen y grows downward, so y is subtracted from the centre to count angles anticlockwise
    // from the right. A point straight above the centre gives 90°, and one to its left gives 180°.
    float degrees = std::atan2(block.Mg71_Centre.y - y, x - block.Mg71_Centre.x) * HALF_TURN / PI;
    Wrap_Degrees(degrees);
    return degrees;
}

int Mg71_Slot_Of_Angle(float degrees)
{
    // An angle just under 360, such as 359.7, rounds to 360 and is folded to 0, so it falls in
    // slot 0 like 0° itself. Integer division then gives slot k for whole degrees from k *
    // MG71_SLOT_ANGLE up to the next multiple.
    int whole = int(lrintf(degrees));
    if (whole == FULL_TURN) whole = 0;
    return whole / MG71_SLOT_ANGLE;
}

bool Mg71_Match_Side(const Cls_Mg71_Element& p, const Cls_Mg71_Element& q)
{
    // q is the piece after p round the ring, and only one of the two edge pairs has to agree. For
    // example, p with edges {4,5,6,7} and q with {9,4,8,8} match through q.Edge[1] == p.Edge[0].
    // With p and q swapped, different edges are compared.
    return q.Edge[1] == p.Edge[0] || q.Edge[3] == p.Edge[2];
}

bool Mg71_Match_Across(const Cls_Mg71_Element& p, const Cls_Mg71_Element& r)
{
    // Both pairs must hold: edge 0 or edge 2 agrees, and edge 1 or edge 3 agrees. Only
    // equal-numbered edges are compared, so swapping p and r gives the same result.
    return (p.Edge[0] == r.Edge[0] || p.Edge[2] == r.Edge[2]) && (p.Edge[1] == r.Edge[1] || p.Edge[3] == r.Edge[3]);
}

bool Mg71_Fits(const Cls_Edge_Rings& block, int ring, int index, int slot)
{
    const Cls_Mg71_Element& piece = block.Mg71_Elements[ring][index];
    // The neighbour before must be followed by the piece, and the piece must be followed by the
    // neighbour after. Empty slots impose nothing, so any piece fits a slot whose neighbours are
    // all empty.
    const Cls_Mg71_Element* before = Piece_In(block, ring, Previous_Slot(slot));
    if (before && !Mg71_Match_Side(*before, piece)) return false;
    const Cls_Mg71_Element* after = Piece_In(block, ring, Next_Slot(slot));
    if (after && !Mg71_Match_Side(piece, *after)) return false;
    // Only the same slot in the ring just outside and the ring just inside is checked; the bounds
    // test drops whichever of them does not exist.
    for (int other : {ring - 1, ring + 1}) {
        if (other < 0 || other >= MG71_RING_COUNT) continue;
        const Cls_Mg71_Element* across = Piece_In(block, other, slot);
        if (across && !Mg71_Match_Across(piece, *across)) return false;
    }
    return true;
}

void Mg71_Begin_Turn(Cls_Edge_Rings& block)
{
    // The direction is chosen from the last target angle, not the shown angle, so moving to a new
    // slot mid-turn starts the new turn from the previous target.
    const int to = block.Mg71_Angle, from = block.Mg71_Last_Angle;
    if (to == from) return;
    block.Mg71_Turning = true;
    Wrap_Degrees(block.Mg71_Shown_Angle);
    const int distance = std::abs(to - from);
    // Worked examples: 45 to 90 turns up to 90, and 315 to 0 (distance 315) turns up to 360. 0 to
    // 315 turns down to -45, and an exact 180 takes the wrap branch, so 0 to 180 turns down to
    // -180. The target can lie outside 0 to 360; Mg71_Puzzle_Step wraps the shown angle when the
    // turn ends.
    if (distance < HALF_TURN) {
        block.Mg71_Turn_Down = to < from;
        block.Mg71_Turn_Target = float(to);
    } else if (to < from) {
        block.Mg71_Turn_Down = false;
        block.Mg71_Turn_Target = float(from + (FULL_TURN - distance));
    } else {
        block.Mg71_Turn_Down = true;
        block.Mg71_Turn_Target = float(from - (FULL_TURN - distance));
    }
    block.Mg71_Last_Angle = to;
}

bool Mg71_All_Placed(const Cls_Edge_Rings& block)
{
    for (const auto& ring : block.Mg71_Elements)
        for (const Cls_Mg71_Element& piece : ring)
            if (!piece.Placed) return false;
    return true;
}

void Mg71_Skip_Place_All(Cls_Edge_Rings& block)
{
    block.Mg71_Holding = block.Mg71_Flying = block.Mg71_Turning = false;
    for (int ring = 0; ring < MG71_RING_COUNT; ring++)
        for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) {
            Cls_Mg71_Place& place = block.Mg71_Places[ring][slot];
            place.Occupied = true;
            // Skipping fills each slot with the same-index piece of its ring at that slot's angle,
            // without any fit test.
            place.Element = slot;
            Cls_Mg71_Element& piece = block.Mg71_Elements[ring][slot];
            piece.Placed = true;
            piece.In_Tray = false;
            piece.Ring_X = place.X;
            piece.Ring_Y = place.Y;
            piece.Placed_Angle = MG71_SLOT_ANGLE * slot;
        }
}

Cls_Mg71_Step Mg71_Puzzle_Step(Cls_Edge_Rings& block, float x, float y, bool clicked, const Motion_Frame& frame)
{
    Cls_Mg71_Step step;
    // A flight back blocks all input until the piece lands.
    if (block.Mg71_Flying) {
        Step_Flight(block, frame);
        return step;
    }
    if (block.Mg71_Finished) return step;
    // Finished is set on the call after the last piece is placed; from then on the step does
    // nothing.
    if (Mg71_All_Placed(block)) {
        block.Mg71_Finished = true;
        return step;
    }
    if (block.Mg71_Skip) {
        Mg71_Skip_Place_All(block);
        block.Mg71_Skip = false;
        return step;
    }
    if (block.Mg71_Turning) {
        Turn_Towards(frame.delta_time, block.Mg71_Turning, block.Mg71_Turn_Down, block.Mg71_Turn_Speed,
                     block.Mg71_Shown_Angle, block.Mg71_Turn_Target, Turn_End::ON_PASSING);
        if (!block.Mg71_Turning) Wrap_Degrees(block.Mg71_Shown_Angle);
    }
    // Off the rings, Mg71_Angle keeps its last slot angle, so a held piece keeps its turn while
    // the cursor is outside the disc.
    const int ring = Mg71_Ring_At(block, x, y);
    int slot = -1;
    if (ring >= 0) {
        slot = Mg71_Slot_Of_Angle(Mg71_Point_Angle(block, x, y));
        block.Mg71_Angle = MG71_SLOT_ANGLE * slot;
    }
    if (block.Mg71_Holding) {
        Mg71_Begin_Turn(block);
        // A click while holding is always used by the put-down, which either places the piece or
        // sends it back.
        if (clicked) step.Drop_Sound = Put_Down(block, ring, slot, x, y);
        return step;
    }
    // A click on a ring with nothing held takes out whatever is in that slot, and an empty slot
    // does nothing; either way the tray is not scanned that frame.
    if (ring >= 0 && clicked) {
        Take_Out(block, ring, slot);
        return step;
    }
    Scan_Tray(block, x, y, clicked, step);
    return step;
}

std::vector<Cls_Mg71_Arrangement> Mg71_Complete_Arrangements(const Cls_Edge_Rings& block)
{
    std::vector<std::vector<int>> orders[MG71_RING_COUNT];
    // Each ring's cycles are found on their own. Outer-middle pairs are kept only if they match
    // across at every slot, and each kept pair is extended by the inner orders that match the
    // middle ring. Rotating all three rings together keeps every match, so each solution appears
    // once per rotation.
    for (int ring = 0; ring < MG71_RING_COUNT; ring++) orders[ring] = Ring_Orders(block, ring);
    std::vector<Cls_Mg71_Arrangement> arrangements;
    for (const std::vector<int>& outer : orders[0])
        for (const std::vector<int>& middle : orders[1]) {
            if (!Rings_Match(block, 0, outer, middle)) continue;
            for (const std::vector<int>& inner : orders[2]) {
                if (!Rings_Match(block, 1, middle, inner)) continue;
                Cls_Mg71_Arrangement arrangement;
                for (int slot = 0; slot < MG71_SLOT_COUNT; slot++) {
                    // Element[ring][slot] holds the index, within that ring, of the piece at that
                    // slot, the same meaning as Mg71_Places' Element.
                    arrangement.Element[0][slot] = outer[slot];
                    arrangement.Element[1][slot] = middle[slot];
                    arrangement.Element[2][slot] = inner[slot];
                }
                arrangements.push_back(arrangement);
            }
        }
    return arrangements;
}
