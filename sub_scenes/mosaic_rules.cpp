/*
 * Rules for the mosaic, separate from drawing: the layout table, the preset, the per-piece update,
 * the skip action, the all-set test and the reward slide. Each piece's flags and coordinates are
 * handed through Carried to the shared carried-piece helpers (Lay_At_Rest, Rest_Or_Pick_Up, Drop,
 * Start_Flight, Step_Flight), which change the state. This file decides the click, drop-window and
 * flight conditions. Cls_Game calls Mg29_Preset once at init and Mg29_Update_Piece for each piece
 * on every update. It calls Mg29_Skip_Action on a skip and Mg29_All_Set then
 * Mg29_Reward_Slide_Step to close the puzzle.
 */
#include <cmath>

#include "sub_scenes/mosaic.h"

#include "sub_scenes/carried_piece.h"

// Each row gives the atlas x, y, width and height, then the start point, then the home point. For
// example, row 0 is a 110x110 piece taken from atlas 0, 0 that starts at 639, 606 and belongs at
// 639, 486.
const Cls_Mg29_Piece_Param Mg29_Piece_Params[MG29_PIECE_COUNT] = {
    {0, 0, 110, 110, 639, 606, 639, 486},    {110, 0, 80, 80, 321, 524, 571, 234},
    {190, 0, 80, 80, 259, 492, 609, 242},    {270, 0, 80, 90, 262, 235, 659, 295},
    {350, 0, 80, 90, 661, 190, 530, 532},    {430, 0, 60, 100, 226, 281, 448, 503},
    {0, 110, 110, 100, 743, 186, 363, 366},  {110, 80, 80, 130, 189, 446, 521, 403},
    {190, 80, 80, 70, 210, 519, 424, 228},   {270, 90, 80, 60, 328, 238, 528, 220},
    {350, 90, 80, 60, 302, 642, 463, 445},   {430, 100, 60, 60, 287, 178, 468, 220},
    {190, 150, 80, 60, 719, 251, 487, 266},  {270, 150, 80, 60, 289, 303, 656, 353},
    {350, 150, 80, 60, 414, 179, 544, 273},  {430, 160, 60, 70, 765, 576, 343, 416},
    {0, 210, 100, 110, 800, 501, 370, 281},  {100, 210, 90, 70, 764, 290, 594, 290},
    {190, 210, 70, 70, 171, 351, 572, 344},  {260, 210, 70, 70, 467, 619, 411, 535},
    {330, 210, 70, 60, 834, 292, 425, 362},  {400, 230, 50, 100, 178, 263, 674, 394},
    {0, 320, 100, 60, 573, 161, 483, 551},   {100, 280, 80, 100, 747, 459, 586, 519},
    {180, 280, 70, 50, 858, 371, 471, 411},  {250, 280, 80, 50, 258, 427, 410, 329},
    {330, 270, 70, 60, 314, 589, 524, 319},  {180, 330, 80, 70, 493, 154, 404, 410},
    {260, 330, 70, 70, 804, 344, 474, 314},  {330, 330, 70, 70, 808, 240, 618, 330},
    {0, 390, 100, 90, 396, 602, 591, 402},   {100, 380, 70, 100, 741, 361, 352, 482},
    {170, 400, 100, 80, 261, 370, 401, 473}, {270, 400, 50, 80, 708, 558, 638, 408},
    {0, 480, 100, 80, 550, 621, 557, 466},   {100, 480, 90, 80, 250, 574, 420, 280},
    {190, 480, 90, 80, 828, 426, 478, 372},  {280, 480, 70, 80, 349, 174, 492, 493},
};

namespace {

// Half-size of the square click rectangle round each start point, so the rectangle is 50x50.
const float PIECE_HIT_RADIUS = 25;
// Used both for the drop test and as the arrival distance of a flight. The comparison is strict:
// with home 639, 486, a drop at 645, 480 sets the piece, but a drop at 649, 486 sends it back.
const float DROP_WINDOW = 10;         // px on each axis, excluded
const float FLIGHT_SPEED = 3;         // x 300 px/s
const float REWARD_SLIDE_SPEED = 100; // px/s
const float REWARD_REST_X = 255;

// A dragged piece is carried; a set one is placed. Start_X, Start_Y keep the start of a flight.
Carried_Piece Carried(Cls_Mg29_Piece& piece)
{
    // The order of this list is the order in which the shared helpers take the four state flags
    // and the four coordinate pairs.
    return {piece.Resting, piece.Dragged, piece.Flying,   piece.Set,      piece.X,       piece.Y,
            piece.Start_X, piece.Start_Y, piece.Target_X, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y};
}

E_Mg29_Event Update_Resting(Cls_Mosaic& block, Cls_Mg29_Piece& piece, float mouse_x, float mouse_y, bool click)
{
    // A click counts on a piece only inside its start rectangle and only before the skip or the
    // finish. Rest_Or_Pick_Up also weighs Mg29_Holding, so only one piece can be held at a time.
    const bool click_on_piece =
        click && piece.Hit_Rect.TestPoint(mouse_x, mouse_y) && !block.Mg29_Skip && !block.Mg29_Finished;
    return Rest_Or_Pick_Up(Carried(piece), block.Mg29_Holding, click_on_piece) ? MG29_PICKED_UP : MG29_NONE;
}

E_Mg29_Event Update_Dragged(Cls_Mosaic& block, Cls_Mg29_Piece& piece, float mouse_x, float mouse_y, bool click)
{
    // The piece tracks the mouse on every update while held, so the drop test below uses the
    // cursor point.
    piece.X = mouse_x;
    piece.Y = mouse_y;
    if (!click) return MG29_NONE;
    // The hold is released on any drop, whether the piece is set or sent back.
    block.Mg29_Holding = false;
    const bool on_place =
        std::fabs(piece.Home_X - piece.X) < DROP_WINDOW && std::fabs(piece.Home_Y - piece.Y) < DROP_WINDOW;
    // Back to where it lay, which Start holds while the piece is not flying.
    if (!Drop(Carried(piece), on_place, piece.X, piece.Y, piece.Start_X, piece.Start_Y)) return MG29_SENT_BACK;
    // A set piece snaps exactly to its home point, whatever offset within the window it was
    // dropped at.
    piece.X = piece.Home_X;
    piece.Y = piece.Home_Y;
    return MG29_SET;
}

// After the skip a piece is set where it lands, else it rests there.
E_Mg29_Event Update_Flying(const Cls_Mosaic& block, Cls_Mg29_Piece& piece, const Motion_Frame& frame)
{
    // The skip flag tells Step_Flight whether a landing piece becomes set or goes back to rest.
    return Step_Flight(Carried(piece), frame, FLIGHT_SPEED, DROP_WINDOW, block.Mg29_Skip) ? MG29_LANDED : MG29_MOVED;
}

} // namespace

void Mg29_Preset(Cls_Mosaic& block)
{
    // Resets the reward to the same start point as the struct's initialisers, so calling the
    // preset again restarts the puzzle.
    block.Mg29_Reward_X = 355;
    block.Mg29_Reward_Y = 389;
    block.Mg29_Skip = false;
    block.Mg29_Finished = false;
    block.Mg29_Holding = false;
    block.Mg29_Piece_Count = MG29_PIECE_COUNT;
    for (int i = 0; i < MG29_PIECE_COUNT; i++) {
        const Cls_Mg29_Piece_Param& param = Mg29_Piece_Params[i];
        Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
        // The piece rests at its start point, and the hit rectangle below is centred on the same
        // point.
        Lay_At_Rest(Carried(piece), param.start_x, param.start_y);
        piece.Home_X = param.home_x;
        piece.Home_Y = param.home_y;
        piece.Hit_Rect.SetRadius(param.start_x, param.start_y, PIECE_HIT_RADIUS);
    }
}

void Mg29_Skip_Action(Cls_Mosaic& block)
{
    // Clearing the hold stops a piece that was on the cursor from being treated as held. It flies
    // home with the rest.
    block.Mg29_Holding = false;
    block.Mg29_Skip = true;
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
        // Each unset piece flies from wherever it is, including the cursor for a dragged piece, to
        // its home point. Pieces already set stay as they are.
        if (!piece.Set) Start_Flight(Carried(piece), piece.X, piece.Y, piece.Home_X, piece.Home_Y);
    }
}

E_Mg29_Event Mg29_Update_Piece(Cls_Mosaic& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame)
{
    Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
    // The flags are tested in a fixed order. A piece with none of them set, such as a set piece,
    // returns MG29_NONE.
    if (piece.Resting) return Update_Resting(block, piece, mouse_x, mouse_y, click);
    if (piece.Dragged) return Update_Dragged(block, piece, mouse_x, mouse_y, click);
    if (piece.Flying) return Update_Flying(block, piece, frame);
    return MG29_NONE;
}

// Returns false at the first piece not yet set. It is true only when all 38 pieces are set.
bool Mg29_All_Set(const Cls_Mosaic& block)
{
    for (const Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
        if (!piece.Set) return false;
    }
    return true;
}

bool Mg29_Reward_Slide_Step(float& reward_x, float delta_time)
{
    // The clamp to 255 happens on the update after x drops below 255, and only that call returns
    // true. For example, starting at 355 at 100 px/s, x passes 255 after about one second and the
    // next call returns true.
    if (reward_x < REWARD_REST_X) {
        reward_x = REWARD_REST_X;
        return true;
    }
    reward_x -= REWARD_SLIDE_SPEED * delta_time;
    return false;
}
