// The rules of sub-scene 48: the pieces, their unlocking chain, the drops and the flights back.
#include "sub_scenes/unlock_chain.h"

namespace {

// Half-size of the drop square. For example, piece 0's spot at (448, 327) takes a drop anywhere in
// 428..468 by 307..347.
const float SPOT_HALF_SIZE = 20;
// A flight's step is fps/100 times the speed factor, so at 60 fps it is 1.2 at START_SPEED and 3
// at TOP_SPEED.
const float START_SPEED = 2, TOP_SPEED = 5;
const float ACCELERATION = 20; // speed factor gained per second, up to the cap
const int FIRST_UNLOCKED = 1;

} // namespace

// So the chain runs 1 -> {0, 2}; 0 -> 12 -> 3 -> 7; 2 -> 10 -> 8 -> 13 -> 4 -> 9; 2 -> 6 -> 5.
const Mg48_Piece_Param Mg48_Piece_Params[MG48_PIECE_COUNT] = {
    {0, 0, 70, 130, 35, 65, 728, 437, 448, 327, hgeRect(713, 383, 746, 488), {12, -1}},
    {70, 0, 210, 140, 105, 70, 738, 550, 488, 280, hgeRect(673, 492, 831, 603), {0, 2}},
    {280, 0, 140, 70, 70, 35, 408, 538, 598, 228, hgeRect(364, 519, 465, 558), {10, 6}},
    {0, 190, 80, 90, 40, 45, 841, 418, 411, 453, hgeRect(799, 382, 880, 456), {7, -1}},
    {150, 210, 80, 100, 40, 50, 277, 354, 642, 438, hgeRect(250, 310, 315, 400), {9, -1}},
    {230, 140, 50, 170, 25, 85, 480, 553, 790, 373, hgeRect(466, 486, 489, 621), {-1, -1}},
    {280, 70, 140, 110, 70, 55, 305, 535, 725, 265, hgeRect(241, 497, 357, 577), {5, -1}},
    {420, 80, 100, 60, 50, 30, 825, 256, 355, 476, hgeRect(785, 243, 864, 276), {-1, -1}},
    {280, 180, 170, 90, 85, 45, 601, 607, 661, 297, hgeRect(526, 571, 665, 637), {13, -1}},
    {280, 270, 180, 60, 90, 30, 423, 192, 602, 484, hgeRect(343, 178, 499, 204), {-1, -1}},
    {420, 0, 90, 80, 45, 40, 533, 425, 673, 245, hgeRect(501, 398, 564, 451), {8, -1}},
    {0, 280, 120, 80, 60, 40, 554, 541, -100, -100, hgeRect(503, 513, 602, 565), {-1, -1}},
    {320, 330, 80, 90, 40, 45, 841, 338, 451, 403, hgeRect(799, 302, 880, 376), {3, -1}},
    {170, 310, 80, 100, 40, 50, 277, 454, 612, 369, hgeRect(250, 410, 315, 497), {4, -1}},
};

void Mg48_Preset(Cls_Unlock_Chain& block)
{
    block.Mg48_Puzzle_Solved = false;
    block.Mg48_Skip = false;
    block.Mg48_Holding = false;
    block.Mg48_Piece_Count = MG48_PIECE_COUNT;
    for (int i = 0; i < MG48_PIECE_COUNT; ++i) {
        const Mg48_Piece_Param& param = Mg48_Piece_Params[i];
        Cls_Mg48_Piece& piece = block.Mg48_Pieces[i];
        // Lying updates copy the grab box from the table again every frame.
        piece.Grab_Rect = param.Grab_Rect;
        piece.Spot_Rect.SetRadius(param.Spot_X, param.Spot_Y, SPOT_HALF_SIZE);
        piece.Lying = true;
        piece.Carried = piece.Flying_Back = piece.Set = false;
        // Only piece 1 starts unlocked. Piece 11 is in no Unlocks list, so it is never unlocked
        // and never set, and its spot at (-100, -100) is off the screen as well.
        piece.Unlocked = i == FIRST_UNLOCKED;
        // Rest, Current and Target all start on the lying place, so a first miss flies the piece
        // back there.
        piece.Rest_X = piece.Current_X = piece.Target_X = param.Start_X;
        piece.Rest_Y = piece.Current_Y = piece.Target_Y = param.Start_Y;
        piece.Ratio_X = piece.Ratio_Y = 0;
        piece.Speed_Factor = START_SPEED;
        piece.Spot_X = param.Spot_X;
        piece.Spot_Y = param.Spot_Y;
        piece.Star_Count = MG48_STAR_COUNT;
    }
    Bar_Reward_Preset(block.Mg48_Reward, MG48_REWARD_X, MG48_REWARD_Y);
}

void Mg48_Skip_Action(Cls_Unlock_Chain& block)
{
    block.Mg48_Skip = true;
    block.Mg48_Holding = false;
    for (int i = 0; i < MG48_PIECE_COUNT; ++i) {
        Cls_Mg48_Piece& piece = block.Mg48_Pieces[i];
        // The reward piece is left alone here, just as Mg48_All_Set leaves it out.
        if (piece.Set || i == MG48_REWARD_PIECE) continue;
        piece.Flying_Back = true;
        piece.Carried = piece.Lying = false;
        piece.Target_X = piece.Spot_X;
        piece.Target_Y = piece.Spot_Y;
        // The flight leaves from where the piece is drawn: the mouse for a carried piece, or
        // mid-flight for one already flying back.
        piece.Rest_X = piece.Current_X;
        piece.Rest_Y = piece.Current_Y;
        Axis_Ratios(piece.Rest_X, piece.Target_X, piece.Rest_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y);
    }
}

bool Mg48_All_Set(const Cls_Unlock_Chain& block)
{
    for (int i = 0; i < MG48_PIECE_COUNT; ++i)
        if (i != MG48_REWARD_PIECE && !block.Mg48_Pieces[i].Set) return false;
    return true;
}

E_Mg48_Event Mg48_Update_Piece(Cls_Unlock_Chain& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame)
{
    Cls_Mg48_Piece& piece = block.Mg48_Pieces[i];
    if (piece.Lying) {
        // A lying piece is pinned to Rest and its grab box restored before the hit test.
        piece.Current_X = piece.Rest_X;
        piece.Current_Y = piece.Rest_Y;
        piece.Grab_Rect = Mg48_Piece_Params[i].Grab_Rect;
        // While another piece is carried, lying pieces are neither tinted nor picked up.
        if (block.Mg48_Holding || !piece.Grab_Rect.TestPoint(mouse_x, mouse_y)) return MG48_NONE;
        if (!click) return MG48_HOVERED;
        piece.Lying = false;
        piece.Carried = true;
        block.Mg48_Holding = true;
        return MG48_PICKED_UP;
    }
    // A piece taken up during this update acts as carried only from the next call.
    if (piece.Carried) {
        piece.Current_X = mouse_x;
        piece.Current_Y = mouse_y;
        if (!click) return MG48_NONE;
        piece.Carried = false;
        block.Mg48_Holding = false;
        // The drop needs both the unlock and the mouse inside the ±20 spot square. A locked piece
        // dropped on its own spot still flies back.
        if (piece.Unlocked && piece.Spot_Rect.TestPoint(mouse_x, mouse_y)) {
            piece.Set = true;
            // Entries of -1 are skipped; setting piece 1, for example, unlocks 0 and 2.
            for (int next : Mg48_Piece_Params[i].Unlocks)
                if (next >= 0) block.Mg48_Pieces[next].Unlocked = true;
            return MG48_SET;
        }
        piece.Flying_Back = true;
        // The old lying place becomes the target and the drop point becomes the flight's start; on
        // arrival, Rest takes the target again.
        piece.Target_X = piece.Rest_X;
        piece.Target_Y = piece.Rest_Y;
        piece.Rest_X = mouse_x;
        piece.Rest_Y = mouse_y;
        Axis_Ratios(piece.Rest_X, piece.Target_X, piece.Rest_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y);
        return MG48_SENT_BACK;
    }
    if (piece.Set) {
        // A set piece is drawn at the spot's centre, not where the mouse let go.
        piece.Current_X = piece.Spot_X;
        piece.Current_Y = piece.Spot_Y;
        return MG48_NONE;
    }
    if (!piece.Flying_Back) return MG48_NONE;
    if (piece.Speed_Factor < TOP_SPEED) piece.Speed_Factor += ACCELERATION * frame.delta_time;
    Step_Towards(frame, piece.Rest_X, piece.Target_X, piece.Rest_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y,
                 float(frame.fps) / 100.0f * piece.Speed_Factor, piece.Current_X, piece.Current_Y);
    if (!Arrive_Or_Snap(piece.Rest_X, piece.Rest_Y, piece.Target_X, piece.Target_Y, ARRIVAL_TOLERANCE, piece.Current_X,
                        piece.Current_Y))
        return MG48_NONE;
    piece.Speed_Factor = START_SPEED;
    piece.Rest_X = piece.Target_X;
    piece.Rest_Y = piece.Target_Y;
    piece.Flying_Back = false;
    // After the skip, every flight heads for a spot and ends set. Otherwise the piece lies again
    // where it was taken from.
    piece.Set = block.Mg48_Skip;
    piece.Lying = !block.Mg48_Skip;
    return MG48_ARRIVED;
}
