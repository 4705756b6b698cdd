/*
 * Holds the rules of a puzzle kept in a Cls_Clothes_Order block: a table of per-piece parameters
 * and three drop rectangles, plus the functions that move the block between states. Mg58_Preset
 * copies the table into the block. Mg58_Click then picks a piece up from its home, and the next
 * click puts it down. A put-down counts only inside a drop rectangle and only as the next step of
 * one fixed placement order; otherwise the piece flies back home. Each accepted placement advances
 * stage counters, Mg58_Land_Flight ends a flight home, Mg58_End_Placing and Mg58_Step_Leave_Effect
 * run the leave effect, and Mg58_Complete_Figure jumps straight to the end state.
 */
#include <cmath>

#include "panels/motion.h"
#include "sub_scenes/clothes_order.h"

// clang-format off
const Cls_Mg58_Piece_Param Clothes_Params[MG58_PIECE_COUNT] = {
    {1010, 430, 140, 80, {191, 554}, 1, {{142, 528, 250, 569}}, 3, {1, 3, 5}, 6,
     {{150, 590, 60, 100, {636, 236}}, {100, 460, 40, 90, {636, 236}}, {540, 700, 300, 100, {636, 236}},
      {540, 600, 300, 100, {636, 236}}, {150, 590, 60, 100, {611, 443}}, {100, 460, 40, 90, {611, 443}}}},
    {1010, 240, 90, 80, {220, 496}, 1, {{193, 464, 259, 519}}, 1, {12}, 3,
     {{210, 680, 90, 90, {641, 159}}, {210, 590, 90, 90, {641, 159}}, {1130, 320, 90, 90, {641, 159}}}},
    {1010, 597, 120, 30, {668, 664}, 1, {{617, 648, 713, 674}}, 1, {13}, 0, {}},
    {1010, 320, 60, 50, {377, 652}, 1, {{354, 633, 404, 669}}, 1, {14}, 0, {}},
    {0, 510, 70, 130, {740, 612}, 2, {{716, 552, 761, 594}, {723, 590, 768, 654}}, 1, {7}, 2,
     {{80, 550, 60, 180, {617, 373}}, {10, 200, 60, 180, {617, 373}}}},
    {1010, 0, 100, 150, {826, 591}, 2, {{785, 526, 830, 626}, {808, 555, 853, 655}}, 1, {9}, 2,
     {{140, 460, 240, 130, {639, 282}}, {300, 670, 240, 130, {639, 282}}}},
    {1010, 510, 110, 87, {175, 625}, 1, {{148, 587, 227, 656}}, 5, {2, 4, 6, 8, 10}, 1,
     {{1010, 697, 40, 20, {611, 439}}}},
    {1010, 150, 120, 90, {717, 478}, 2, {{677, 439, 750, 481}, {698, 461, 771, 503}}, 1, {15}, 1,
     {{420, 600, 120, 70, {650, 136}}}},
    {1010, 627, 80, 70, {668, 545}, 1, {{632, 521, 702, 564}}, 1, {11}, 1,
     {{300, 590, 80, 50, {626, 235}}}},
};
// clang-format on

const hgeRect Mg58_Target_Rects[MG58_TARGET_COUNT] = {
    {598, 125, 682, 218},
    {530, 219, 761, 261},
    {590, 262, 645, 461},
};

namespace {

// Piece 5 takes its carried cell above its table cell, not to the right of it (see
// Mg58_Carried_Cell).
const int PIECE_CARRIED_ABOVE = 5;
const int PROP_X = 380, PROP_Y = 545;
const int IDLE_X = 402, IDLE_Y = 455;
const float LEAVE_X = 403, LEAVE_Y = 446;
const float FLIGHT_SPEED = 340, TURN_SPEED = 340;
const int REWARD_X = 453, REWARD_Y = 583;
const uint32_t OPAQUE = 0xFF000000;

// The leave effect, counted in frames.
const int LEAVE_LAST_FRAME = 126;
// Slow phase: on frames 0, 3, ..., 69 (24 frames) the top byte of the leave colour drops by 1 each
// time, from 255 to 231.
const int LEAVE_SLOW_END = 70, LEAVE_SLOW_EVERY = 3;
const uint32_t LEAVE_SLOW_STEP = 0x01000000;
// Fast phase: on each of frames 71 to 124 (54 frames) it drops by 3, down to 231 - 162 = 69. Frame
// 70 changes nothing.
const int LEAVE_FAST_FIRST = 71, LEAVE_FAST_LAST = 124;
const uint32_t LEAVE_FAST_STEP = 0x03000000;
// From frame 125 the colour is forced to 0, and after frame 126 the effect stops.
const int LEAVE_GONE = 125;
// Per-frame drift of the leave point, left and up. Over frames 0 to 126 it moves about 108 px left
// and 254 px up.
const float LEAVE_DRIFT_X = 0.85f, LEAVE_DRIFT_Y = 2.0f;

// Pieces are numbered from 1 while the table starts at 0, so piece n reads entry n - 1. The value
// of n must be 1 to MG58_PIECE_COUNT.
const Cls_Mg58_Piece_Param& Param(int piece)
{
    return Clothes_Params[piece - 1];
}

// Sends a piece from the drop point (x, y) back to its home point. The block keeps a single
// flight, so starting one overwrites whatever flight it held. Start and target are rounded to
// whole pixels, and the direction flags and axis ratios are filled from those rounded points.
void Start_Flight_Home(Cls_Clothes_Order& block, int piece, float x, float y)
{
    const Cls_Mg58_Piece& p = block.Mg58_Pieces[piece];
    block.Mg58_Flying = true;
    block.Mg58_Flying_Index = piece;
    block.Mg58_Flight_Angle = 0;
    block.Mg58_Flight_X = x;
    block.Mg58_Flight_Y = y;
    block.Mg58_Flight_Start_X = int(lrintf(x));
    block.Mg58_Flight_Start_Y = int(lrintf(y));
    block.Mg58_Flight_Target_X = int(lrintf(p.Home_X));
    block.Mg58_Flight_Target_Y = int(lrintf(p.Home_Y));
    Cls_Mg58_Directions& d = block.Mg58_Flight_Directions;
    Move_Directions(block.Mg58_Flight_Start_X, block.Mg58_Flight_Start_Y, block.Mg58_Flight_Target_X,
                    block.Mg58_Flight_Target_Y, d.X_Moves, d.X_Increases, d.Y_Moves, d.Y_Decreases);
    Axis_Ratios_Int(block.Mg58_Flight_Start_X, block.Mg58_Flight_Target_X, block.Mg58_Flight_Start_Y,
                    block.Mg58_Flight_Target_Y, block.Mg58_Flight_Ratio_X, block.Mg58_Flight_Ratio_Y);
}

// What a placement of the piece shows on the figure; its Uses_Done already counts it.
void Advance_Stages(Cls_Clothes_Order& block, int piece)
{
    Cls_Mg58_Piece* pieces = block.Mg58_Pieces;
    // Stage starts at -1, so the first increment selects stage 0. With this table every piece ends
    // at Stage_Count - 1 after all placements, as Mg58_Complete_Figure sets. For example, piece 1
    // gets three placements of its own plus piece 7's first three uses: 6 increments for 6 stages.
    switch (piece) {
    // Pieces 3 and 4 have no stages. Each of their placements advances piece 2, which with its own
    // placement reaches its third and last stage.
    case 3:
    case 4: pieces[2].Stage++; break;
    case 7:
        // Piece 7 has five uses, and the use just made (Uses_Done, already incremented) picks the
        // counter: uses 1 to 3 advance piece 1, use 4 advances pieces 5 and 7, and use 5 advances
        // piece 6.
        switch (pieces[7].Uses_Done) {
        case 1:
        case 2:
        case 3: pieces[1].Stage++; break;
        case 4:
            pieces[5].Stage++;
            pieces[7].Stage++;
            break;
        case 5: pieces[6].Stage++; break;
        }
        break;
    default: pieces[piece].Stage++; break;
    }
}

// Any of the three target rectangles accepts a drop, whichever piece is carried.
bool In_Drop_Area(const Cls_Clothes_Order& block, float x, float y)
{
    for (const hgeRect& target : block.Mg58_Targets)
        if (target.TestPoint(x, y)) return true;
    return false;
}

// The carry is cleared first, so the piece is no longer held whatever the outcome.
E_Mg58_Click Put_Down(Cls_Clothes_Order& block, float x, float y)
{
    const int index = block.Mg58_Carried_Index;
    Cls_Mg58_Piece& piece = block.Mg58_Pieces[index];
    block.Mg58_Carrying = false;
    block.Mg58_Carried_Index = -1;
    // A drop counts only when the piece's next use step equals the next global step. At the start
    // Mg58_Step is 0, so only piece 1 (steps 1, 3, 5) is accepted. After that Mg58_Step is 1, and
    // only piece 7 (step 2) is accepted.
    if (!In_Drop_Area(block, x, y) || piece.Use_Steps[piece.Uses_Done] != block.Mg58_Step + 1) {
        Start_Flight_Home(block, index, x, y);
        return MG58_SENT_HOME;
    }
    piece.Uses_Done++;
    // A piece with all its uses made stays where it was dropped and is marked done, so it can't be
    // picked again. A piece with uses left flies home for its next one.
    if (piece.Uses_Done == piece.Use_Count)
        piece.Done = true;
    else
        Start_Flight_Home(block, index, x, y);
    // Stages advance only after Uses_Done is incremented, which Advance_Stages relies on for piece
    // 7.
    Advance_Stages(block, index);
    block.Mg58_Step++;
    return MG58_PLACED;
}

} // namespace

// Writes the carried cell: to the right of the table cell (X + W, Y), or for piece 5 above it (X,
// Y - H). For example, piece 5's entry {0, 510, 70, 130} gives (0, 380).
void Mg58_Carried_Cell(int piece, int& x, int& y)
{
    const Cls_Mg58_Piece_Param& p = Param(piece);
    x = piece == PIECE_CARRIED_ABOVE ? p.X : p.X + p.W;
    y = piece == PIECE_CARRIED_ABOVE ? p.Y - p.H : p.Y;
}

// Sets the fixed points and speeds, clears the carry, flight, leave and finish flags, and copies
// each piece's table entry with Stage -1 and no uses made.
void Mg58_Preset(Cls_Clothes_Order& block)
{
    block.Mg58_Prop_X = PROP_X;
    block.Mg58_Prop_Y = PROP_Y;
    block.Mg58_Idle_X = IDLE_X;
    block.Mg58_Idle_Y = IDLE_Y;
    block.Mg58_Leave_X = LEAVE_X;
    block.Mg58_Leave_Y = LEAVE_Y;
    block.Mg58_Carrying = false;
    block.Mg58_Carried_Index = -1;
    block.Mg58_Idle_Shown = true;
    block.Mg58_Leave_Running = false;
    block.Mg58_Leave_Counter = 0;
    block.Mg58_Flying = false;
    block.Mg58_Flying_Index = -1;
    block.Mg58_Flight_Speed = FLIGHT_SPEED;
    block.Mg58_Turn_Speed = TURN_SPEED;
    block.Mg58_Skip = block.Mg58_Finished = false;
    block.Mg58_Reward_X = REWARD_X;
    block.Mg58_Reward_Y = REWARD_Y;
    // Block pieces use indices 1 to MG58_PIECE_COUNT, the same numbering as Param.
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) {
        const Cls_Mg58_Piece_Param& param = Param(i);
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        piece.Done = false;
        piece.At_Home = true;
        piece.Home_X = param.Home.x;
        piece.Home_Y = param.Home.y;
        piece.Hit_Rect_Count = param.Hit_Rect_Count;
        // Whole fixed-size arrays are copied, but only the first Hit_Rect_Count rectangles and
        // Use_Count steps are read later.
        for (int r = 0; r < MG58_MAX_HIT_RECTS; r++) piece.Hit_Rects[r] = param.Hit_Rects[r];
        piece.Use_Count = param.Use_Count;
        for (int u = 0; u < MG58_MAX_USES; u++) piece.Use_Steps[u] = param.Use_Steps[u];
        piece.Uses_Done = 0;
        piece.Stage = -1;
        piece.Stage_Count = param.Stage_Count;
        for (int s = 0; s < MG58_MAX_STAGES; s++) piece.Stage_Pos[s] = param.Stages[s].Pos;
    }
    for (int t = 0; t < MG58_TARGET_COUNT; t++) block.Mg58_Targets[t] = Mg58_Target_Rects[t];
    block.Mg58_Step = 0;
}

bool Mg58_Mouse_On_Piece(const Cls_Mg58_Piece& piece, float x, float y)
{
    // Only the first Hit_Rect_Count rectangles are tested. Pieces 5, 6 and 8 have two.
    for (int r = 0; r < piece.Hit_Rect_Count; r++)
        if (piece.Hit_Rects[r].TestPoint(x, y)) return true;
    return false;
}

E_Mg58_Click Mg58_Click(Cls_Clothes_Order& block, float x, float y)
{
    // While a piece is carried, every click is a put-down attempt, wherever it lands.
    if (block.Mg58_Carrying) return Put_Down(block, x, y);
    // Pieces are tested in index order, so where hit rectangles overlap the lowest-numbered free
    // piece is taken. A piece that is done or still flying home (At_Home false) is skipped.
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) {
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        if (piece.Done || !piece.At_Home || !Mg58_Mouse_On_Piece(piece, x, y)) continue;
        piece.At_Home = false;
        block.Mg58_Carrying = true;
        block.Mg58_Carried_Index = i;
        return MG58_PICKED_UP;
    }
    return MG58_NO_EFFECT;
}

// Call when the flight reaches its target. It snaps the flight point onto the target and lets the
// flown piece be picked again. Mg58_Flying_Index must still name the flown piece.
void Mg58_Land_Flight(Cls_Clothes_Order& block)
{
    block.Mg58_Flying = false;
    block.Mg58_Flight_X = float(block.Mg58_Flight_Target_X);
    block.Mg58_Flight_Y = float(block.Mg58_Flight_Target_Y);
    block.Mg58_Pieces[block.Mg58_Flying_Index].At_Home = true;
    block.Mg58_Flying_Index = -1;
}

// The first call hides the idle figure and starts the leave effect at full colour. A later call,
// with the idle already hidden, marks the puzzle finished.
void Mg58_End_Placing(Cls_Clothes_Order& block)
{
    if (!block.Mg58_Idle_Shown) {
        block.Mg58_Finished = true;
        return;
    }
    block.Mg58_Idle_Shown = false;
    block.Mg58_Leave_Running = true;
    block.Mg58_Leave_Colour = OPAQUE;
}

// Advances the leave effect by one frame. Frame 127 only clears the running flag.
void Mg58_Step_Leave_Effect(Cls_Clothes_Order& block)
{
    const int frame = block.Mg58_Leave_Counter;
    if (frame > LEAVE_LAST_FRAME) {
        block.Mg58_Leave_Running = false;
        return;
    }
    if (frame < LEAVE_SLOW_END && frame % LEAVE_SLOW_EVERY == 0) block.Mg58_Leave_Colour -= LEAVE_SLOW_STEP;
    if (frame >= LEAVE_FAST_FIRST && frame <= LEAVE_FAST_LAST) block.Mg58_Leave_Colour -= LEAVE_FAST_STEP;
    if (frame >= LEAVE_GONE) block.Mg58_Leave_Colour = 0;
    block.Mg58_Leave_X -= LEAVE_DRIFT_X;
    block.Mg58_Leave_Y -= LEAVE_DRIFT_Y;
    block.Mg58_Leave_Counter++;
}

// Puts every piece in its final state as if all placements were made: done, all uses counted, last
// stage (-1 for pieces without stages). Nothing is left carried or flying, and the skip flag is
// cleared.
void Mg58_Complete_Figure(Cls_Clothes_Order& block)
{
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) {
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        piece.Done = true;
        piece.Uses_Done = piece.Use_Count;
        piece.Stage = piece.Stage_Count - 1;
    }
    block.Mg58_Carrying = block.Mg58_Flying = false;
    block.Mg58_Carried_Index = block.Mg58_Flying_Index = -1;
    block.Mg58_Step = MG58_PLACEMENTS;
    block.Mg58_Skip = false;
}
