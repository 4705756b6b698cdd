/*
 * Holds the tiling rules behind Mg63_Preset, Mg63_Puzzle_Step and the lookups used by the scene's
 * update and drawing. Mg63_Preset lays out the kinds, tray, board and placements from the tables,
 * and each update Mg63_Puzzle_Step then takes one branch according to the block's flags. Taking,
 * lifting, putting down and flying back keep four things in step: the triangles' Occupied flags,
 * Mg63_Filled, each kind's In_Use and each slot's Available. Mg63_Find_Placement, Mg63_Slot_Lit
 * and Mg63_Lit_Placement only read that state.
 */
#include <cmath>

#include "sub_scenes/triangle_tiling.h"

namespace {

// The board: rows of triangles 34 px high, 35 px apart from y 213, in columns 20 px apart; the
// triangles of a row alternate up and down from the first.
const int ROW_LENGTHS[MG63_ROW_COUNT] = {3, 5, 5, 5, 5, 5, 5, 5, 5, 3};
// Whether a row's first triangle points up. A row's count is its entry in ROW_LENGTHS, and the
// counts add up to the 46 triangles.
const bool ROW_STARTS_UP[MG63_ROW_COUNT] = {true, true, false, true, false, true, false, true, false, false};
const int WIDE_ROW_LENGTH = 5;
const float BOARD_TOP = 213, ROW_SPACING = 35, TRIANGLE_HEIGHT = 34;
const float WIDE_ROW_FIRST_X = 464, NARROW_ROW_FIRST_X = 484, COLUMN_SPACING = 20;
// A triangle's centre sits two thirds of the way from its point to its base. That is 23 px below
// the row top when it points up and 12 px when it points down.
const float UP_CENTROID_DROP = 23, DOWN_CENTROID_DROP = 12;
const float UP_HALF_WIDTH = 10, DOWN_LEFT_REACH = 11, DOWN_RIGHT_REACH = 9;

const int FULL_TURN = 360;
const int TURN_STEP = 60;
const int UP_SINGLE_ANGLE = 180, DOWN_SINGLE_ANGLE = 0;
// A single triangle is drawn as in the atlas at a multiple of 120 degrees, else upside down.
const int SINGLE_UPRIGHT_PERIOD = 120, SINGLE_UPSIDE_DOWN_TURN = 180;

// Fills Mg63_Triangles row by row, with t running on across rows. For row 1, column 2: top is 248
// and x is 464 + 40 = 504. The row starts up and the column is even, so it points up, with centre
// (504, 271) and hit rectangle 494..514 by 248..282.
void Build_Board(Cls_Triangle_Tiling& block)
{
    int t = 0;
    for (int row = 0; row < MG63_ROW_COUNT; row++) {
        const float top = BOARD_TOP + ROW_SPACING * float(row);
        const float first_x = ROW_LENGTHS[row] == WIDE_ROW_LENGTH ? WIDE_ROW_FIRST_X : NARROW_ROW_FIRST_X;
        for (int column = 0; column < ROW_LENGTHS[row]; column++, t++) {
            Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[t];
            const float x = first_x + COLUMN_SPACING * float(column);
            triangle.Occupied = false;
            triangle.Zone = Mg63_Triangle_Zones[t];
            // Up when the column's parity agrees with the row's start, so even columns share the
            // first triangle's direction.
            triangle.Points_Up = ROW_STARTS_UP[row] == (column % 2 == 0);
            if (triangle.Points_Up) {
                triangle.Centre = hgeVector(x, top + UP_CENTROID_DROP);
                triangle.Hit_Rect.Set(x - UP_HALF_WIDTH, top, x + UP_HALF_WIDTH, top + TRIANGLE_HEIGHT);
            } else {
                triangle.Centre = hgeVector(x, top + DOWN_CENTROID_DROP);
                triangle.Hit_Rect.Set(x - DOWN_LEFT_REACH, top, x + DOWN_RIGHT_REACH, top + TRIANGLE_HEIGHT);
            }
        }
    }
}

// Must follow Build_Board, since each single takes its triangle's centre and zone.
void Build_Placements(Cls_Triangle_Tiling& block)
{
    for (int p = 0; p < MG63_SHAPED_FIGURE_COUNT; p++) {
        const Cls_Mg63_Figure_Param& param = Mg63_Figures_Params[p];
        Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
        figure.Placed = false;
        figure.Pos = param.pos;
        figure.Kind = param.kind;
        figure.Variant = param.variant;
        for (int k = 0; k < MG63_MAX_TRIANGLES; k++) figure.Triangles[k] = param.triangles[k];
        // The table's clockwise turn becomes the anticlockwise form of Mg63_Angle: a turn of 120
        // is stored as 240, and 0 stays 0 rather than 360.
        figure.Angle = param.turn == 0 ? 0 : FULL_TURN - param.turn;
    }
    for (int t = 0; t < MG63_TRIANGLE_COUNT; t++) {
        const Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[t];
        Cls_Mg63_Figure& single = block.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + t];
        single.Placed = false;
        single.Pos = triangle.Centre;
        single.Kind = MG63_SINGLE;
        // Its variant is its triangle's zone, so the zone test in Mg63_Find_Placement always
        // passes for a single on a free triangle.
        single.Variant = triangle.Zone;
        single.Triangles[0] = t;
        single.Angle = triangle.Points_Up ? UP_SINGLE_ANGLE : DOWN_SINGLE_ANGLE;
    }
}

// One clockwise step of 60 degrees in the anticlockwise form, wrapped into 0..300: 60 gives 0, and
// 0 gives 300.
int Lowered_Angle(int angle)
{
    angle -= TURN_STEP;
    return angle < 0 ? angle + FULL_TURN : angle;
}

int Slot_Under(const Cls_Triangle_Tiling& block, float mouse_x, float mouse_y)
{
    for (int k = 0; k < MG63_KIND_COUNT; k++) {
        const Cls_Mg63_Substratum_Figure& slot = block.Mg63_Substratum[k];
        if (slot.Available && slot.Hit_Rect.TestPoint(mouse_x, mouse_y)) return k;
    }
    return -1;
}

// Scans in index order, so where hit rectangles overlap, the lower triangle wins.
int Occupied_Triangle_Under(const Cls_Triangle_Tiling& block, float mouse_x, float mouse_y)
{
    for (int t = 0; t < MG63_TRIANGLE_COUNT; t++) {
        const Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[t];
        if (triangle.Occupied && triangle.Hit_Rect.TestPoint(mouse_x, mouse_y)) return t;
    }
    return -1;
}

// A piece can be taken from the tray or lifted off the board.
bool Takes_Pieces(const Cls_Triangle_Tiling& block)
{
    // The same conditions under which Mg63_Puzzle_Step reaches Take_Piece, so a lit slot or piece
    // is one a click would take.
    return !block.Mg63_Finished && block.Mg63_Filled != MG63_TRIANGLE_COUNT && !block.Mg63_Skip && !block.Mg63_Flying &&
           !block.Mg63_Carrying;
}

void Start_Carrying(Cls_Triangle_Tiling& block, int kind, int angle)
{
    block.Mg63_Carrying = true;
    block.Mg63_Carried_Kind = kind;
    block.Mg63_Angle = angle;
    block.Mg63_Shown_Angle = float(angle);
}

void Take_From_Tray(Cls_Triangle_Tiling& block, int k)
{
    // The slot hides while its piece is carried, and In_Use counts the piece as out of the tray
    // until it flies back.
    block.Mg63_Substratum[k].Available = false;
    block.Mg63_Kinds[k].In_Use++;
    Start_Carrying(block, k, 0);
}

// The lifted piece stays out of the tray: its kind's count does not change.
void Lift_Placement(Cls_Triangle_Tiling& block, int p)
{
    Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
    const Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[figure.Kind];
    Start_Carrying(block, figure.Kind, figure.Angle);
    // Hides this kind's slot while carrying, even if it was showing.
    block.Mg63_Substratum[figure.Kind].Available = false;
    for (int k = 0; k < kind.Triangle_Count; k++) block.Mg63_Triangles[figure.Triangles[k]].Occupied = false;
    block.Mg63_Filled -= kind.Triangle_Count;
    figure.Placed = false;
}

void Put_Down(Cls_Triangle_Tiling& block, int p)
{
    Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
    Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[figure.Kind];
    figure.Placed = true;
    // The placement keeps the carried turn. Mg63_Find_Placement has already matched that turn
    // modulo the kind's period, so which turns fit this placement later stays the same.
    figure.Angle = block.Mg63_Angle;
    for (int k = 0; k < kind.Triangle_Count; k++) {
        Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[figure.Triangles[k]];
        triangle.Occupied = true;
        triangle.Figure_Index = p;
    }
    block.Mg63_Filled += kind.Triangle_Count;
    block.Mg63_Carrying = false;
    block.Mg63_Preview_Count = 0;
    // The slot comes back only while fewer than Limit pieces are out. With a Limit of 2, the first
    // take gives In_Use 1 and the slot returns on putting down; the second gives 2 and the slot
    // stays hidden. Only a flight back lowers In_Use.
    if (kind.In_Use < kind.Limit) block.Mg63_Substratum[figure.Kind].Available = true;
}

// Starts a flight from the mouse to the slot's point. The rounded ends feed Move_Directions and
// Axis_Ratios_Int, which fill the direction flags and per-axis ratios that Fly_Back steps with.
void Send_Back(Cls_Triangle_Tiling& block, float mouse_x, float mouse_y)
{
    block.Mg63_Carrying = false;
    block.Mg63_Flying = true;
    block.Mg63_Flying_Kind = block.Mg63_Carried_Kind;
    block.Mg63_Shown_Angle = float(block.Mg63_Angle);
    block.Mg63_Flight_X = mouse_x;
    block.Mg63_Flight_Y = mouse_y;
    block.Mg63_Flight_Start_X = int(std::lrintf(mouse_x));
    block.Mg63_Flight_Start_Y = int(std::lrintf(mouse_y));
    const hgeVector& slot = block.Mg63_Substratum[block.Mg63_Carried_Kind].Pos;
    block.Mg63_Flight_Target_X = int(std::lrintf(slot.x));
    block.Mg63_Flight_Target_Y = int(std::lrintf(slot.y));
    Move_Directions(block.Mg63_Flight_Start_X, block.Mg63_Flight_Start_Y, block.Mg63_Flight_Target_X,
                    block.Mg63_Flight_Target_Y, block.Mg63_Flight_X_Moves, block.Mg63_Flight_X_Increases,
                    block.Mg63_Flight_Y_Moves, block.Mg63_Flight_Y_Decreases);
    Axis_Ratios_Int(block.Mg63_Flight_Start_X, block.Mg63_Flight_Target_X, block.Mg63_Flight_Start_Y,
                    block.Mg63_Flight_Target_Y, block.Mg63_Flight_Ratio_X, block.Mg63_Flight_Ratio_Y);
}

void Fly_Back(Cls_Triangle_Tiling& block, const Motion_Frame& frame)
{
    // A piece sent back from its slot's own point has nowhere to fly: it is back at once.
    if (!block.Mg63_Flight_X_Moves && !block.Mg63_Flight_Y_Moves) block.Mg63_Flying = false;
    Step_To_Target(frame, block.Mg63_Flight_Start_X, block.Mg63_Flight_Start_Y, block.Mg63_Flight_Target_X,
                   block.Mg63_Flight_Target_Y, block.Mg63_Flying, block.Mg63_Flight_X_Moves,
                   block.Mg63_Flight_X_Increases, block.Mg63_Flight_Y_Moves, block.Mg63_Flight_Y_Decreases,
                   block.Mg63_Flight_Ratio_X, block.Mg63_Flight_Ratio_Y, block.Mg63_Flight_Speed, block.Mg63_Flight_X,
                   block.Mg63_Flight_Y);
    // When the flight ends, the slot shows again and the piece no longer counts as out.
    // Mg63_Carried_Kind still names the flying kind, since nothing can be taken mid-flight.
    if (!block.Mg63_Flying) {
        block.Mg63_Substratum[block.Mg63_Carried_Kind].Available = true;
        block.Mg63_Kinds[block.Mg63_Carried_Kind].In_Use--;
        return;
    }
    // The drawn turn spins clockwise at Turn_Speed, which is 7.5 degrees per frame at 60 fps. Once
    // it has gone negative, 360 is added before the next step.
    if (block.Mg63_Shown_Angle < 0) block.Mg63_Shown_Angle += float(FULL_TURN);
    block.Mg63_Shown_Angle -= block.Mg63_Turn_Speed * frame.delta_time;
}

void Advance_Turn(Cls_Triangle_Tiling& block, float delta_time)
{
    // Runs the animation from the stored turn towards 60 less. Once Turn_Towards clears
    // Mg63_Turning, the stored turn takes the step and the drawn turn snaps to it. From 0 the
    // target is -60, and the stored turn becomes 300.
    Turn_Towards(delta_time, block.Mg63_Turning, true, block.Mg63_Turn_Speed, block.Mg63_Shown_Angle,
                 block.Mg63_Turn_Target, Turn_End::ON_PASSING);
    if (block.Mg63_Turning) return;
    block.Mg63_Angle = Lowered_Angle(block.Mg63_Angle);
    block.Mg63_Shown_Angle = float(block.Mg63_Angle);
}

// The empty board is filled with single triangles, each in its triangle's zone; the triangles
// themselves stay marked free.
void Skip_Fill(Cls_Triangle_Tiling& block)
{
    for (int t = 0; t < MG63_TRIANGLE_COUNT; t++) {
        if (!block.Mg63_Triangles[t].Occupied) block.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + t].Placed = true;
    }
    block.Mg63_Carrying = false;
    block.Mg63_Flying = false;
    block.Mg63_Turning = false;
    block.Mg63_Skip = false;
    // With Filled at 46, the next Mg63_Puzzle_Step sets Mg63_Finished.
    block.Mg63_Filled = MG63_TRIANGLE_COUNT;
}

bool Take_Piece(Cls_Triangle_Tiling& block, float mouse_x, float mouse_y, bool click)
{
    if (!click) return false;
    const int slot = Slot_Under(block, mouse_x, mouse_y);
    if (slot >= 0) {
        Take_From_Tray(block, slot);
        return true;
    }
    const int t = Occupied_Triangle_Under(block, mouse_x, mouse_y);
    if (t < 0) return false;
    Lift_Placement(block, block.Mg63_Triangles[t].Figure_Index);
    return true;
}

bool Work_Carried_Piece(Cls_Triangle_Tiling& block, float mouse_x, float mouse_y, bool click)
{
    if (click && block.Mg63_Substratum_Area.TestPoint(mouse_x, mouse_y)) {
        Send_Back(block, mouse_x, mouse_y);
        return false;
    }
    // Every other click turns the piece, also the one that puts it down.
    if (click) {
        block.Mg63_Turning = true;
        block.Mg63_Shown_Angle = float(block.Mg63_Angle);
        // Mg63_Angle itself changes only when the turn ends. So this frame's preview, and a
        // put-down on the same click, use the turn from before the click.
        block.Mg63_Turn_Target = float(block.Mg63_Angle - TURN_STEP);
    }
    block.Mg63_Preview_Count = 0;
    const int p = Mg63_Find_Placement(block, mouse_x, mouse_y);
    if (p < 0) return false;
    const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
    const int triangle_count = block.Mg63_Kinds[figure.Kind].Triangle_Count;
    block.Mg63_Preview_Count = triangle_count;
    // The preview lists the single placements of the triangles the piece would cover, not the
    // piece itself.
    for (int k = 0; k < triangle_count; k++) block.Mg63_Preview[k] = MG63_SHAPED_FIGURE_COUNT + figure.Triangles[k];
    if (!click) return false;
    Put_Down(block, p);
    return true;
}

} // namespace

void Mg63_Preset(Cls_Triangle_Tiling& block)
{
    block.Mg63_Board_Picture_Pos = hgeVector(612, 383);
    block.Mg63_Finished_Picture_Pos = hgeVector(511, 383);
    block.Mg63_Reward_Area_Pos = hgeVector(794, 494);
    block.Mg63_Reward_X = 794;
    block.Mg63_Reward_Y = 494;
    block.Mg63_Substratum_Area.Set(112, 263, 365, 647);
    block.Mg63_Flight_Speed = 340;
    block.Mg63_Turn_Speed = 450;
    block.Mg63_Preview_Count = 0;
    block.Mg63_Filled = 0;
    block.Mg63_Carrying = block.Mg63_Flying = block.Mg63_Turning = false;
    block.Mg63_Skip = block.Mg63_Finished = false;
    // First is the running sum of earlier counts: with counts 10 and 12 for kinds 0 and 1, kind 2
    // starts at 22.
    int first = 0;
    for (int k = 0; k < MG63_KIND_COUNT; k++) {
        const Cls_Mg63_Figure_Kind_Param& param = Mg63_Figure_Kinds_Params[k];
        Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[k];
        kind.Count = param.count;
        kind.First = first;
        kind.Triangle_Count = param.triangle_count;
        kind.Picture_Count = param.picture_count;
        kind.Limit = param.limit;
        kind.In_Use = 0;
        kind.Period = param.period;
        kind.Hot_Spot = param.hot_spot;
        first += param.count;

        const Cls_Mg63_Substratum_Param& slot_param = Mg63_Substratum_Figures_Params[k];
        Cls_Mg63_Substratum_Figure& slot = block.Mg63_Substratum[k];
        slot.Available = true;
        slot.Kind = k;
        slot.Pos = slot_param.pos;
        slot.Hit_Rect.Set(slot_param.hit_x1, slot_param.hit_y1, slot_param.hit_x2, slot_param.hit_y2);
    }
    // Board before placements, because the singles copy the triangles' centres and zones.
    Build_Board(block);
    Build_Placements(block);
}

int Mg63_Find_Placement(const Cls_Triangle_Tiling& block, float mouse_x, float mouse_y)
{
    const Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[block.Mg63_Carried_Kind];
    for (int p = kind.First; p < kind.First + kind.Count; p++) {
        const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
        // The C++ remainder keeps the sign of the difference, but a zero test works either way.
        // With Period 120 and a placement at 240, a carried 0 fits (240 % 120 = 0) while 60 does
        // not (180 % 120 = 60).
        if (figure.Placed || (figure.Angle - block.Mg63_Angle) % kind.Period != 0) continue;
        bool under_mouse = false;
        for (int k = 0; k < kind.Triangle_Count; k++) {
            under_mouse = under_mouse || block.Mg63_Triangles[figure.Triangles[k]].Hit_Rect.TestPoint(mouse_x, mouse_y);
        }
        if (!under_mouse) continue;
        for (int k = 0; k < kind.Triangle_Count; k++) {
            const Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[figure.Triangles[k]];
            if (triangle.Occupied || triangle.Zone != figure.Variant) return -1;
        }
        return p;
    }
    return -1;
}

bool Mg63_Puzzle_Step(Cls_Triangle_Tiling& block, float mouse_x, float mouse_y, bool click, const Motion_Frame& frame)
{
    // One branch per frame, in this order. A full board becomes finished a frame after it fills, a
    // skip fills the board, and a flight runs alone. Only after those does a turn advance and a
    // click take or work a piece.
    if (block.Mg63_Finished) return false;
    if (block.Mg63_Filled == MG63_TRIANGLE_COUNT) {
        block.Mg63_Finished = true;
        return false;
    }
    if (block.Mg63_Skip) {
        Skip_Fill(block);
        return false;
    }
    if (block.Mg63_Flying) {
        Fly_Back(block, frame);
        return false;
    }
    if (block.Mg63_Turning) Advance_Turn(block, frame.delta_time);
    if (!block.Mg63_Carrying) return Take_Piece(block, mouse_x, mouse_y, click);
    return Work_Carried_Piece(block, mouse_x, mouse_y, click);
}

bool Mg63_Slot_Lit(const Cls_Triangle_Tiling& block, int k, float mouse_x, float mouse_y)
{
    const Cls_Mg63_Substratum_Figure& slot = block.Mg63_Substratum[k];
    return Takes_Pieces(block) && slot.Available && slot.Hit_Rect.TestPoint(mouse_x, mouse_y);
}

int Mg63_Lit_Placement(const Cls_Triangle_Tiling& block, int t, float mouse_x, float mouse_y)
{
    const Cls_Mg63_Triangle& triangle = block.Mg63_Triangles[t];
    if (!Takes_Pieces(block) || !triangle.Occupied || !triangle.Hit_Rect.TestPoint(mouse_x, mouse_y)) return -1;
    return triangle.Figure_Index;
}

int Mg63_Drawn_Turn(const Cls_Mg63_Figure& figure)
{
    if (figure.Kind != MG63_SINGLE) return figure.Angle;
    // A single is drawn upright at multiples of 120 and upside down otherwise: 240 gives 0, while
    // 180 and 300 give 180.
    return figure.Angle % SINGLE_UPRIGHT_PERIOD == 0 ? 0 : SINGLE_UPSIDE_DOWN_TURN;
}
