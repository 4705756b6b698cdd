/*
 * Shared steps for a carried piece. Each function writes through the Carried_Piece references
 * straight into a mini-game's own fields; const binds the references, not the fields. A piece
 * moves between resting, carried, flying and placed. Pick_Up or Rest_Or_Pick_Up takes a resting
 * piece into the hand, Drop ends the carry, and Start_Flight must come before the Step_Flight
 * calls made each frame until one returns true.
 */
#include "sub_scenes/carried_piece.h"

void Lay_At_Rest(const Carried_Piece& piece, float x, float y)
{
    // Clears the other three states so only resting holds, and makes (x, y) both the drawn point
    // and the rest point.
    piece.carried = piece.flying = piece.placed = false;
    piece.resting = true;
    piece.start_x = piece.x = x;
    piece.start_y = piece.y = y;
}

// Clears only resting, so it expects a resting piece.
void Pick_Up(const Carried_Piece& piece)
{
    piece.resting = false;
    piece.carried = true;
}

bool Rest_Or_Pick_Up(const Carried_Piece& piece, bool& hand_held, bool click_on_piece)
{
    // The drawn point is put back on the rest point on every call, whether or not the piece is
    // picked up.
    piece.x = piece.start_x;
    piece.y = piece.start_y;
    // A hand already holding something blocks picking up a second piece.
    if (!click_on_piece || hand_held) return false;
    Pick_Up(piece);
    hand_held = true;
    return true;
}

void Start_Flight(const Carried_Piece& piece, float from_x, float from_y, float to_x, float to_y)
{
    piece.resting = piece.carried = piece.placed = false;
    piece.flying = true;
    piece.start_x = piece.x = from_x;
    piece.start_y = piece.y = from_y;
    piece.target_x = to_x;
    piece.target_y = to_y;
    // Stores the per-axis speed shares that Step_Flight uses for the whole flight.
    Axis_Ratios(from_x, to_x, from_y, to_y, piece.ratio_x, piece.ratio_y);
}

bool Drop(const Carried_Piece& piece, bool on_place, float x, float y, float home_x, float home_y)
{
    piece.carried = false;
    // A placed piece keeps its current x and y; a miss flies home from the drop point.
    if (on_place) {
        piece.placed = true;
        return true;
    }
    Start_Flight(piece, x, y, home_x, home_y);
    return false;
}

void Skip_To_Place(const Carried_Piece& piece, float mouse_x, float mouse_y, float place_x, float place_y)
{
    // Placed pieces are left alone. Any other piece starts a fresh flight from its current point.
    if (piece.placed) return;
    if (piece.carried)
        Start_Flight(piece, mouse_x, mouse_y, place_x, place_y);
    else if (piece.flying)
        Start_Flight(piece, piece.x, piece.y, place_x, place_y);
    else
        Start_Flight(piece, piece.start_x, piece.start_y, place_x, place_y);
}

bool Step_Flight(const Carried_Piece& piece, const Motion_Frame& frame, float speed, float arrival_distance,
                 bool place_on_arrival)
{
    // Arrival is tested before stepping, so the frame that arrives moves the piece no further.
    if (!Arrive_Or_Snap(piece.start_x, piece.start_y, piece.target_x, piece.target_y, arrival_distance, piece.x,
                        piece.y)) {
        Step_Towards(frame, piece.start_x, piece.target_x, piece.start_y, piece.target_y, piece.ratio_x, piece.ratio_y,
                     speed, piece.x, piece.y);
        return false;
    }
    piece.flying = false;
    // The landing point becomes the rest point, so a later Rest_Or_Pick_Up snaps the piece back
    // there.
    piece.start_x = piece.x;
    piece.start_y = piece.y;
    if (place_on_arrival)
        piece.placed = true;
    else
        piece.resting = true;
    return true;
}
