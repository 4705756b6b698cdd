/*
 * Holds the layout of the sixteen pieces and the rules that move each one between resting,
 * dragged, flying and set. Mg53_Preset builds every piece from Mg53_Piece_Params; after that, each
 * update calls Mg53_Update_Piece once per piece, which picks a handler by the piece's flag and
 * returns an event for the caller's sounds and particles. The flag and position changes of
 * pick-up, drop, rest and flight go through the shared carried-piece helpers, which get the
 * piece's fields bundled by Carried. Mg53_Finished, set by the skip or by the caller once
 * Mg53_Places_Set holds, stops all pick-ups and drops.
 */
#include "sub_scenes/pieces_decoys.h"

#include "sub_scenes/carried_piece.h"

// Has_Place comes from the row's index, not from its place, so the ten placed pieces must stay in
// rows 0 to 9; the place (-100, -100) of rows 10 to 15 puts their drop squares far off the
// background.
const Cls_Mg53_Piece_Param Mg53_Piece_Params[MG53_PIECE_COUNT] = {
    {340, 0, 90, 210, 199, 301, 697, 319, {{170, 236, 211, 354}, {188, 346, 229, 391}, {-10, -10, -10, -10}}},
    {340, 210, 80, 130, 165, 431, 587, 460, {{161, 393, 178, 409}, {139, 409, 203, 460}, {159, 460, 194, 476}}},
    {340, 340, 110, 90, 215, 533, 818, 392, {{182, 502, 225, 533}, {199, 527, 259, 569}, {-10, -10, -10, -10}}},
    {340, 430, 100, 180, 314, 563, 747, 295, {{273, 480, 305, 503}, {290, 524, 337, 629}, {337, 599, 357, 622}}},
    {340, 610, 80, 90, 354, 234, 847, 476, {{325, 205, 382, 264}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {340, 700, 80, 120, 272, 315, 763, 427, {{239, 267, 266, 360}, {266, 268, 288, 301}, {-10, -10, -10, -10}}},
    {340, 820, 100, 100, 361, 332, 795, 463, {{325, 296, 379, 364}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {340, 920, 110, 70, 309, 650, 782, 507, {{260, 617, 284, 677}, {284, 651, 354, 678}, {-10, -10, -10, -10}}},
    {100, 680, 120, 130, 262, 412, 677, 473, {{211, 397, 275, 463}, {276, 365, 309, 471}, {-10, -10, -10, -10}}},
    {120, 810, 110, 120, 180, 625, 644, 407, {{144, 581, 222, 679}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {10, 680, 60, 140, 236, 337, -100, -100, {{218, 295, 235, 326}, {230, 280, 238, 392}, {232, 368, 255, 386}}},
    {70, 810, 50, 120, 340, 470, -100, -100, {{325, 408, 359, 514}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {70, 930, 40, 60, 226, 242, -100, -100, {{215, 223, 241, 256}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {110, 930, 80, 80, 160, 545, -100, -100, {{125, 511, 156, 572}, {157, 521, 175, 552}, {-10, -10, -10, -10}}},
    {190, 930, 70, 80, 291, 340, -100, -100, {{271, 315, 318, 348}, {-10, -10, -10, -10}, {-10, -10, -10, -10}}},
    {260, 930, 80, 60, 157, 479, -100, -100, {{124, 471, 146, 503}, {146, 487, 172, 503}, {-10, -10, -10, -10}}},
};

namespace {

// SetRadius makes a 30 px square: piece 0's place (697, 319) takes drops from x 682 to 712 and y
// 304 to 334.
const float HOME_RADIUS = 15;
const float FLIGHT_SPEED = 1; // x 300 px/s

// A dragged piece is carried; a set one is placed.
Carried_Piece Carried(Cls_Mg53_Piece& piece)
{
    return {piece.Resting, piece.Dragged, piece.Flying,   piece.Set,      piece.X,       piece.Y,
            piece.From_X,  piece.From_Y,  piece.Target_X, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y};
}

E_Mg53_Event Update_Resting(const Cls_Pieces_Decoys& block, Cls_Mg53_Piece& piece, float mouse_x, float mouse_y,
                            bool click)
{
    piece.X = piece.Start_X;
    piece.Y = piece.Start_Y;
    // No pick-up once finished, without a click, or when the click misses all three areas.
    if (block.Mg53_Finished || !click || !Mg53_Under_Mouse(piece, mouse_x, mouse_y)) return MG53_NONE;
    Pick_Up(Carried(piece));
    return MG53_PICKED_UP;
}

E_Mg53_Event Update_Dragged(const Cls_Pieces_Decoys& block, Cls_Mg53_Piece& piece, float mouse_x, float mouse_y,
                            bool click)
{
    piece.X = mouse_x;
    piece.Y = mouse_y;
    if (block.Mg53_Finished || !click) return MG53_NONE;
    // The drop tests the mouse point, not the piece's picture, against the 30 px square, so a
    // decoy dropped anywhere on the board misses its square.
    const bool on_place = piece.Home_Rect.TestPoint(mouse_x, mouse_y);
    if (!Drop(Carried(piece), on_place, piece.X, piece.Y, piece.Start_X, piece.Start_Y)) return MG53_SENT_BACK;
    // Drop returned true, so the piece is snapped exactly onto its place.
    piece.X = piece.Home_X;
    piece.Y = piece.Home_Y;
    return MG53_SET;
}

} // namespace

void Mg53_Preset(Cls_Pieces_Decoys& block)
{
    block.Mg53_Finished = false;
    block.Mg53_Reward_X = 717;
    block.Mg53_Reward_Y = 372;
    block.Mg53_Piece_Count = MG53_PIECE_COUNT;
    for (int i = 0; i < MG53_PIECE_COUNT; i++) {
        const Cls_Mg53_Piece_Param& param = Mg53_Piece_Params[i];
        Cls_Mg53_Piece& piece = block.Mg53_Pieces[i];
        piece.Start_X = param.start_x;
        piece.Start_Y = param.start_y;
        Lay_At_Rest(Carried(piece), param.start_x, param.start_y);
        piece.Home_X = param.home_x;
        piece.Home_Y = param.home_y;
        for (int k = 0; k < MG53_HIT_RECT_COUNT; k++) {
            const float* area = param.hit_rects[k];
            piece.Hit_Rects[k].Set(area[0], area[1], area[2], area[3]);
        }
        // Decided by index, so the finish test waits on rows 0 to 9 only.
        piece.Has_Place = i < MG53_PLACED_PIECE_COUNT;
        piece.Home_Rect.SetRadius(param.home_x, param.home_y, HOME_RADIUS);
    }
}

void Mg53_Skip_Action(Cls_Pieces_Decoys& block)
{
    block.Mg53_Finished = true;
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        // Only a held piece needs putting back; a flying piece keeps flying, since the flight
        // branch of Mg53_Update_Piece ignores the finish, and it lands as before.
        if (!piece.Dragged) continue;
        piece.Dragged = false;
        piece.Resting = true;
        piece.X = piece.Start_X;
        piece.Y = piece.Start_Y;
    }
}

bool Mg53_Under_Mouse(const Cls_Mg53_Piece& piece, float mouse_x, float mouse_y)
{
    for (const hgeRect& rect : piece.Hit_Rects) {
        if (rect.TestPoint(mouse_x, mouse_y)) return true;
    }
    return false;
}

bool Mg53_Places_Set(const Cls_Pieces_Decoys& block)
{
    for (const Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        if (piece.Has_Place && !piece.Set) return false;
    }
    return true;
}

E_Mg53_Event Mg53_Update_Piece(Cls_Pieces_Decoys& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame)
{
    Cls_Mg53_Piece& piece = block.Mg53_Pieces[i];
    // The flags are tested in this order; a set piece, which has none of these three, only returns
    // MG53_NONE.
    if (piece.Resting) return Update_Resting(block, piece, mouse_x, mouse_y, click);
    if (piece.Dragged) return Update_Dragged(block, piece, mouse_x, mouse_y, click);
    if (piece.Flying)
        return Step_Flight(Carried(piece), frame, FLIGHT_SPEED, ARRIVAL_TOLERANCE, false) ? MG53_LANDED : MG53_MOVED;
    return MG53_NONE;
}
