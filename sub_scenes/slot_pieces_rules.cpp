/*
 * Holds the rules of the slot-piece mini-game. A piece's flags At_Home, Held, In_Slot and
 * Flying_Home decide its update. Mg64_Update_Piece tests them in that order and returns an event
 * that the caller turns into sound and particles. Carried() bundles a piece's state fields for the
 * shared carried-piece helpers, which lay it at rest, pick it up, start its flight and step it.
 * Slots work in pairs 2k and 2k + 1, and Mg64_Sums_Solve checks each pair's two values against
 * Mg64_Pair_Sums[k]. Mg64_Preset must run before any update.
 */
#include "sub_scenes/slot_pieces.h"

#include "sub_scenes/carried_piece.h"

// Piece i rests at (Mg64_Home_X[i], Mg64_Home_Y) and flies back there when sent home.
const float Mg64_Home_X[MG64_PIECE_COUNT] = {361, 421, 481, 533, 585, 640};
const float Mg64_Home_Y = 541;
// Consecutive entries form a pair: slots 0 and 1 are pair 0, slots 2 and 3 are pair 1, and slots 4
// and 5 are pair 2.
const float Mg64_Slot_Centres[MG64_SLOT_COUNT][2] = {
    {569, 264}, {615, 327}, {555, 456}, {465, 456}, {397, 329}, {443, 264},
};
// The skip puts piece i into slot Mg64_Skip_Slots[i]. With values 4 + i, slots 0 and 1 get pieces
// 1 and 3 (5 + 7), slots 2 and 3 get pieces 0 and 5 (4 + 9), and slots 4 and 5 get pieces 2 and 4
// (6 + 8).
const int Mg64_Pair_Sums[MG64_PAIR_COUNT] = {12, 13, 14};
// 5 + 7 = 12, 4 + 9 = 13, 6 + 8 = 14.
const int Mg64_Skip_Slots[MG64_PIECE_COUNT] = {2, 0, 4, 1, 5, 3};

namespace {

// Piece i is worth FIRST_VALUE + i, so piece 0 is worth 4 and piece 5 is worth 9.
const int FIRST_VALUE = 4;
const float FLIGHT_SPEED = 3;      // 900 px/s on the longer axis
const float ARRIVAL_DISTANCE = 15; // px on both axes

// A piece at home rests; one in a slot is placed. Rest_X, Rest_Y keep the start of a flight home.
Carried_Piece Carried(Cls_Mg64_Piece& piece)
{
    return {piece.At_Home, piece.Held,   piece.Flying_Home, piece.In_Slot,  piece.Current_X, piece.Current_Y,
            piece.Rest_X,  piece.Rest_Y, piece.Target_X,    piece.Target_Y, piece.Ratio_X,   piece.Ratio_Y};
}

void Send_Home(Cls_Mg64_Piece& piece)
{
    // The flight starts from wherever the piece now is: a slot's centre, or the point where it was
    // dropped.
    Start_Flight(Carried(piece), piece.Current_X, piece.Current_Y, piece.Home_X, piece.Home_Y);
}

void Set_Into_Slot(Cls_Slot_Pieces& block, int i, Cls_Mg64_Slot& slot)
{
    // A piece already in the slot is sent flying home before the new one takes its place.
    if (slot.Filled) Send_Home(block.Mg64_Pieces[slot.Piece_Index]);
    Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
    slot.Piece_Index = i;
    slot.Piece_Value = piece.Value;
    slot.Filled = true;
    piece.In_Slot = true;
    // Rest_X, Rest_Y also move to the slot centre, so a later flight home starts from here.
    piece.Current_X = piece.Rest_X = slot.Centre_X;
    piece.Current_Y = piece.Rest_Y = slot.Centre_Y;
}

E_Mg64_Event Update_At_Home(Cls_Slot_Pieces& block, Cls_Mg64_Piece& piece, float mouse_x, float mouse_y, bool click)
{
    // The hit box is rebuilt each frame around the rest point, not the drawn point.
    piece.Hit_Rect.SetRadius(piece.Rest_X, piece.Rest_Y, MG64_PIECE_HALF_SIZE);
    const bool click_on_piece = click && piece.Hit_Rect.TestPoint(mouse_x, mouse_y);
    return Rest_Or_Pick_Up(Carried(piece), block.Mg64_Holding, click_on_piece) ? MG64_PICKED_UP : MG64_NONE;
}

E_Mg64_Event Update_Held(Cls_Slot_Pieces& block, int i, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
    // A held piece follows the mouse; only the next click releases it.
    piece.Current_X = mouse_x;
    piece.Current_Y = mouse_y;
    if (!click) return MG64_NONE;
    piece.Held = false;
    block.Mg64_Holding = false;
    // The first slot in array order whose box holds the click takes the piece.
    for (Cls_Mg64_Slot& slot : block.Mg64_Slots) {
        if (!slot.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
        Set_Into_Slot(block, i, slot);
        return MG64_SET;
    }
    Send_Home(piece);
    return MG64_SENT_HOME;
}

E_Mg64_Event Update_In_Slot(Cls_Slot_Pieces& block, int i, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
    piece.Hit_Rect.SetRadius(piece.Current_X, piece.Current_Y, MG64_PIECE_HALF_SIZE);
    if (!click || !piece.Hit_Rect.TestPoint(mouse_x, mouse_y)) return MG64_NONE;
    // Slots are matched by index alone. An empty slot whose stale Piece_Index is i is cleared too,
    // which leaves it as it was.
    for (Cls_Mg64_Slot& slot : block.Mg64_Slots) {
        if (slot.Piece_Index == i) slot.Filled = false;
    }
    Send_Home(piece);
    return MG64_SENT_HOME;
}

} // namespace

void Mg64_Preset(Cls_Slot_Pieces& block)
{
    block.Mg64_Puzzle_Solved = false;
    block.Mg64_Skip = false;
    block.Mg64_Reward_X = 236;
    block.Mg64_Reward_Y = 490;
    block.Mg64_Reward_Box.SetRadius(float(block.Mg64_Reward_X), float(block.Mg64_Reward_Y), MG64_REWARD_HALF_SIZE);
    block.Mg64_Piece_Count = MG64_PIECE_COUNT;
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
        piece.Home_X = piece.Target_X = Mg64_Home_X[i];
        piece.Home_Y = piece.Target_Y = Mg64_Home_Y;
        // Lay_At_Rest gets the piece's fields through Carried and is given the home point. The hit
        // box below is then set from Current_X, Current_Y.
        Lay_At_Rest(Carried(piece), piece.Home_X, piece.Home_Y);
        piece.Ratio_X = piece.Ratio_Y = 0;
        piece.Hit_Rect.SetRadius(piece.Current_X, piece.Current_Y, MG64_PIECE_HALF_SIZE);
        piece.Value = FIRST_VALUE + i;
    }
    block.Mg64_Slot_Count = MG64_SLOT_COUNT;
    for (int j = 0; j < MG64_SLOT_COUNT; j++) {
        Cls_Mg64_Slot& slot = block.Mg64_Slots[j];
        slot.Centre_X = Mg64_Slot_Centres[j][0];
        slot.Centre_Y = Mg64_Slot_Centres[j][1];
        slot.Hit_Rect.SetRadius(slot.Centre_X, slot.Centre_Y, MG64_SLOT_HALF_SIZE);
        slot.Filled = false;
        // Piece_Index and Piece_Value mean nothing until Filled is set.
        slot.Piece_Index = slot.Piece_Value = 0;
    }
    block.Mg64_Holding = false;
}

void Mg64_Skip_Action(Cls_Slot_Pieces& block)
{
    block.Mg64_Skip = true;
    block.Mg64_Holding = false;
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
        Cls_Mg64_Slot& slot = block.Mg64_Slots[Mg64_Skip_Slots[i]];
        // The pieces are placed directly, without Set_Into_Slot or Send_Home, so no flight or
        // event follows. Rest_X, Rest_Y are left as they were.
        piece.Held = piece.At_Home = piece.Flying_Home = false;
        piece.In_Slot = true;
        piece.Current_X = slot.Centre_X;
        piece.Current_Y = slot.Centre_Y;
        slot.Piece_Index = i;
        slot.Piece_Value = piece.Value;
        slot.Filled = true;
    }
}

bool Mg64_Sums_Solve(const Cls_Slot_Pieces& block)
{
    // Example: after the skip, pair 1 reads slots 2 and 3, which hold values 4 and 9. That gives
    // 13, which matches Mg64_Pair_Sums[1].
    for (int pair = 0; pair < MG64_PAIR_COUNT; pair++) {
        const Cls_Mg64_Slot& a = block.Mg64_Slots[2 * pair];
        const Cls_Mg64_Slot& b = block.Mg64_Slots[2 * pair + 1];
        // Any empty slot in a pair fails the test at once.
        if (!a.Filled || !b.Filled || a.Piece_Value + b.Piece_Value != Mg64_Pair_Sums[pair]) return false;
    }
    return true;
}

E_Mg64_Event Mg64_Update_Piece(Cls_Slot_Pieces& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame)
{
    Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
    // Only the first set flag in this order is acted on.
    if (piece.At_Home) return Update_At_Home(block, piece, mouse_x, mouse_y, click);
    if (piece.Held) return Update_Held(block, i, mouse_x, mouse_y, click);
    if (piece.In_Slot) return Update_In_Slot(block, i, mouse_x, mouse_y, click);
    if (piece.Flying_Home)
        return Step_Flight(Carried(piece), frame, FLIGHT_SPEED, ARRIVAL_DISTANCE, false) ? MG64_ARRIVED : MG64_MOVED;
    return MG64_NONE;
}
