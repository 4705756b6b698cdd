// The rules of sub-scene 46: the stack's pieces, the turn's pair and the blink.
#include "sub_scenes/stacked_pairs.h"

namespace {

const float EDGE_MARGIN = 15; // px of a piece's edge that take no click
const float BLINK_SECONDS = 0.2f;

// First_Piece is set back to 0, so it only means something while Mg46_Selected is true.
void Drop_Selection(Cls_Stacked_Pairs& block)
{
    block.Mg46_Selected = false;
    block.Mg46_First_Piece = 0;
}

} // namespace

// Upright pieces fire the first particle preset, lying ones the second.
const Mg46_Piece_Param Mg46_Piece_Params[MG46_PIECE_COUNT] = {
    {600, 400, 100, 200, 556, 403, false}, {500, 400, 100, 200, 456, 303, false}, {500, 300, 300, 100, 456, 253, true},
    {700, 400, 100, 200, 656, 503, false}, {500, 200, 300, 100, 556, 553, true},  {400, 200, 100, 300, 356, 353, false},
    {400, 0, 100, 200, 456, 503, false},   {500, 0, 200, 100, 606, 353, true},    {700, 0, 100, 200, 656, 303, false},
    {200, 500, 200, 100, 406, 553, true},  {0, 500, 200, 100, 406, 453, true},    {0, 400, 300, 100, 556, 253, true},
    {100, 300, 200, 100, 406, 353, true},  {300, 300, 100, 200, 556, 303, false}, {0, 200, 100, 200, 556, 503, false},
    {100, 200, 300, 100, 556, 353, true},  {300, 0, 100, 200, 656, 303, false},   {100, 100, 200, 100, 506, 453, true},
    {100, 0, 200, 100, 506, 253, true},    {0, 0, 100, 200, 456, 503, false},
};

// Turn 0 takes pieces 18 and 19, the top of the stack; turn 9 takes pieces 0 and 1.
const int Mg46_Pair_Order[MG46_PAIR_COUNT] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

void Mg46_Preset(Cls_Stacked_Pairs& block)
{
    block.Mg46_Result_Delay = 0;
    block.Mg46_Puzzle_Solved = false;
    block.Mg46_Skip = false;
    block.Mg46_Piece_Count = MG46_PIECE_COUNT;
    for (int i = 0; i < MG46_PIECE_COUNT; ++i) {
        Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
        piece.X = Mg46_Piece_Params[i].X;
        piece.Y = Mg46_Piece_Params[i].Y;
        piece.Blinking = piece.Removed = false;
        piece.Blink_Timer = 0;
    }
    // Hit boxes are rebuilt from the positions just laid out.
    Mg46_Set_Hit_Rects(block);
    Drop_Selection(block);
    block.Mg46_Pair_Counter = 0;
    block.Mg46_Reward_X = MG46_REWARD_X;
    block.Mg46_Reward_Y = MG46_REWARD_Y;
}

void Mg46_Skip_Action(Cls_Stacked_Pairs& block)
{
    block.Mg46_Skip = true;
    for (Cls_Mg46_Piece& piece : block.Mg46_Pieces) {
        // Mg46_Pair_Counter is left alone, so the turn does not advance.
        piece.Removed = true;
        piece.Blinking = false;
    }
}

bool Mg46_All_Removed(const Cls_Stacked_Pairs& block)
{
    for (const Cls_Mg46_Piece& piece : block.Mg46_Pieces)
        if (!piece.Removed) return false;
    return true;
}

void Mg46_Set_Hit_Rects(Cls_Stacked_Pairs& block)
{
    for (int i = 0; i < MG46_PIECE_COUNT; ++i) {
        Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
        // Example: piece 0 is 100 by 200 at (556, 403), so w = 50 and h = 100. Its box runs from
        // (521, 318) to (591, 488).
        const float w = Mg46_Piece_Params[i].Width / 2, h = Mg46_Piece_Params[i].Height / 2;
        piece.Hit_Rect.Set(piece.X - w + EDGE_MARGIN, piece.Y - h + EDGE_MARGIN, piece.X + w - EDGE_MARGIN,
                           piece.Y + h - EDGE_MARGIN);
    }
}

int Mg46_Piece_At(const Cls_Stacked_Pairs& block, float x, float y)
{
    // Searching from 19 down matches the drawing order, so the topmost piece under the point wins.
    for (int i = MG46_PIECE_COUNT - 1; i >= 0; --i) {
        const Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
        // Removed and blinking pieces let the click fall through to the pieces below them.
        if (!piece.Removed && !piece.Blinking && piece.Hit_Rect.TestPoint(x, y)) return i;
    }
    return -1;
}

void Mg46_Run_Blink(Cls_Mg46_Piece& piece, float dt)
{
    if (!piece.Blinking) return;
    piece.Blink_Timer += dt;
    if (piece.Blink_Timer < BLINK_SECONDS) return;
    // The timer is reset so the next blink runs its full length.
    piece.Blink_Timer = 0;
    piece.Blinking = false;
}

Mg46_Click_Result Mg46_Click(Cls_Stacked_Pairs& block, float x, float y)
{
    const int hit = Mg46_Piece_At(block, x, y);
    if (hit < 0) return {MG46_MISSED, -1, -1};
    if (!block.Mg46_Selected) {
        block.Mg46_Selected = true;
        block.Mg46_First_Piece = hit;
        return {MG46_SELECTED, hit, -1};
    }
    const int first = block.Mg46_First_Piece;
    // The selection is dropped before the comparison, so any second click on a piece ends it,
    // whether the pair is right or wrong.
    Drop_Selection(block);
    if (hit == first) return {MG46_DESELECTED, first, -1};
    const int turn = block.Mg46_Pair_Counter;
    // Once all ten turns are done, the counter is 10 and even is -2. No valid index then matches.
    // Example: on turn 1, Mg46_Pair_Order[1] is 8, so even = 16 and the pair is pieces 16 and 17,
    // clicked in either order.
    const int even = turn >= 0 && turn < MG46_PAIR_COUNT ? 2 * Mg46_Pair_Order[turn] : -2;
    const bool pair = (first == even && hit == even + 1) || (first == even + 1 && hit == even);
    Cls_Mg46_Piece& a = block.Mg46_Pieces[first];
    Cls_Mg46_Piece& b = block.Mg46_Pieces[hit];
    if (pair) {
        a.Removed = b.Removed = true;
        ++block.Mg46_Pair_Counter;
        return {MG46_PAIR_TAKEN, first, hit};
    }
    // While blinking, both pieces are skipped by Mg46_Piece_At, so neither can be clicked until
    // Mg46_Run_Blink ends the blink.
    a.Blinking = b.Blinking = true;
    return {MG46_WRONG_PAIR, first, hit};
}
