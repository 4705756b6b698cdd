/*
 * Rules of the pairs memory game: each of the 30 pieces has a show timer and a cleared flag. After
 * Mg6_Preset, the caller runs Mg6_Piece_Step for every piece each frame, which chains the timer,
 * the burst check and the click in that order and ORs their event bits. A click on a second piece
 * locks further clicks and shows both pieces briefly; a timer that expires lifts the lock. Once
 * every piece is cleared, Mg6_All_Cleared_Test latches the reward slide.
 */
#include "sub_scenes/pairs_memory.h"

const Cls_Mg6_Piece_Param Mg6_Piece_Params[MG6_PIECE_COUNT] = {
    {0, 0, 70, 50, 253, 239, 0},      {70, 0, 70, 50, 308, 237, 1},     {140, 0, 70, 50, 364, 236, 2},
    {210, 0, 70, 50, 651, 231, 3},    {280, 0, 70, 50, 710, 231, 2},    {350, 0, 70, 50, 765, 233, 4},
    {0, 100, 70, 60, 230, 295, 5},    {70, 100, 70, 60, 290, 293, 6},   {140, 100, 70, 60, 350, 292, 7},
    {210, 100, 70, 60, 413, 290, 8},  {280, 100, 70, 60, 602, 288, 7},  {350, 100, 70, 60, 667, 288, 0},
    {420, 100, 70, 60, 728, 288, 8},  {490, 100, 80, 60, 789, 290, 9},  {0, 220, 80, 70, 205, 361, 10},
    {80, 220, 80, 70, 270, 360, 3},   {160, 220, 80, 70, 333, 358, 11}, {240, 220, 70, 70, 403, 357, 12},
    {310, 220, 70, 70, 471, 357, 10}, {380, 220, 70, 70, 544, 357, 13}, {450, 220, 70, 70, 614, 357, 5},
    {520, 220, 80, 70, 685, 357, 9},  {600, 220, 80, 70, 751, 357, 11}, {680, 220, 80, 70, 814, 357, 4},
    {0, 360, 90, 90, 318, 438, 14},   {90, 360, 90, 90, 394, 438, 1},   {180, 360, 90, 90, 469, 438, 14},
    {270, 360, 90, 90, 547, 438, 13}, {360, 360, 90, 90, 625, 438, 6},  {450, 360, 90, 90, 702, 438, 12},
};

namespace {

const int SMALL_PIECES = 6;
const float SMALL_HALF_SIZE = 25, HALF_SIZE = 30;
const float START_SHOW_TIME = 6.0f;
const float SKIP_SHOW_TIME = 3.0f;
// A mismatched pair shows for 1 s; a match gets 2 s, so its timer still passes 1.1 s on the way
// down and can burst.
const float PAIR_SHOW_TIME = 1.0f;
const float MATCH_SHOW_TIME = 2.0f;
const float BURST_START = 1.0f, BURST_END = 1.1f; // a cleared piece bursts between these, then fades
const float REWARD_START_Y = 533, REWARD_END_Y = 613, REWARD_SPEED = 50;

// The show timer runs down unless the help page is shown. It expires at 0 or below, so a timer that
// lands exactly on 0 still lifts the pair lock.
int Run_Timer(Cls_Pairs_Memory& block, int i, float delta_time, bool help_shown)
{
    float& timer = block.Mg6_Show_Timer[i];
    // A timer already at 0 returns here, so the close event and the lock release come only in the
    // one update that takes it to 0 or below: 0.004 s left and a 0.016 s frame give -0.012,
    // clamped to 0.
    if (!(timer > 0)) return 0;
    if (!help_shown) timer -= delta_time;
    if (timer > 0) return 0;
    timer = 0;
    block.Mg6_Pair_Lock = false;
    return block.Mg6_Cleared[i] ? 0 : MG6_CLOSED;
}

int Burst(Cls_Pairs_Memory& block, int i)
{
    float& timer = block.Mg6_Show_Timer[i];
    // Snapping to 1.0 fires the burst once; a frame that takes the timer from above 1.1 to 1.0 or
    // below passes without it.
    if (!block.Mg6_Cleared[i] || !(timer > BURST_START && timer < BURST_END)) return 0;
    timer = BURST_START;
    return MG6_BURST;
}

int Click(Cls_Pairs_Memory& block, int i, float mouse_x, float mouse_y, bool click)
{
    if (!click || block.Mg6_Skip || block.Mg6_Pair_Lock) return 0;
    Cls_Mg6_Piece& piece = block.Mg6_Pieces[i];
    // A cleared piece is ignored even while its face still shows.
    if (!piece.Hit_Rect.TestPoint(mouse_x, mouse_y) || block.Mg6_Cleared[i]) return 0;
    if (!block.Mg6_One_Open) {
        block.Mg6_One_Open = true;
        piece.Open = true;
        block.Mg6_First_Piece = i;
        return MG6_OPENED;
    }
    if (piece.Open) return 0;
    const int first = block.Mg6_First_Piece;
    block.Mg6_One_Open = false;
    block.Mg6_Pair_Lock = true;
    // The second piece shows by its timer only, and the first drops its Open flag, so both close
    // when their timers expire.
    block.Mg6_Show_Timer[i] = block.Mg6_Show_Timer[first] = PAIR_SHOW_TIME;
    block.Mg6_Pieces[first].Open = false;
    if (block.Mg6_Pieces[first].Kind != piece.Kind) return MG6_PAIRED;
    block.Mg6_Cleared[i] = block.Mg6_Cleared[first] = true;
    block.Mg6_Show_Timer[i] = block.Mg6_Show_Timer[first] = MATCH_SHOW_TIME;
    return MG6_PAIRED | MG6_MATCHED;
}

} // namespace

void Mg6_Preset(Cls_Pairs_Memory& block)
{
    block.Mg6_Piece_Count = MG6_PIECE_COUNT;
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        const Cls_Mg6_Piece_Param& param = Mg6_Piece_Params[i];
        Cls_Mg6_Piece& piece = block.Mg6_Pieces[i];
        block.Mg6_Show_Timer[i] = START_SHOW_TIME;
        block.Mg6_Cleared[i] = false;
        piece.X = param.X;
        piece.Y = param.Y;
        piece.Kind = param.Kind;
        piece.Open = false;
        piece.Hit_Rect.SetRadius(piece.X, piece.Y, i < SMALL_PIECES ? SMALL_HALF_SIZE : HALF_SIZE);
    }
    block.Mg6_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg6_Reward_X = 511;
    block.Mg6_Reward_Y = REWARD_START_Y;
    block.Mg6_Reward_Sliding = block.Mg6_Skip = false;
    block.Mg6_One_Open = block.Mg6_Pair_Lock = false;
    block.Mg6_First_Piece = 0;
}

void Mg6_Start_Preview(Cls_Pairs_Memory& block)
{
    for (int i = 0; i < block.Mg6_Piece_Count && i < MG6_PIECE_COUNT; i++)
        if (!block.Mg6_Cleared[i]) block.Mg6_Show_Timer[i] = MG6_PREVIEW_TIME;
}

void Mg6_Skip(Cls_Pairs_Memory& block)
{
    // Each uncleared piece is cleared with a 3 s show, so it bursts and fades like a match, and
    // Mg6_All_Cleared_Test then succeeds.
    block.Mg6_Skip = true;
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        if (block.Mg6_Cleared[i]) continue;
        block.Mg6_Show_Timer[i] = SKIP_SHOW_TIME;
        block.Mg6_Cleared[i] = true;
    }
}

bool Mg6_All_Cleared_Test(Cls_Pairs_Memory& block)
{
    // True only in the call that first finds every piece cleared; Mg6_Reward_Sliding keeps later
    // calls false.
    if (block.Mg6_Reward_Sliding) return false;
    for (bool cleared : block.Mg6_Cleared)
        if (!cleared) return false;
    block.Mg6_Reward_Sliding = true;
    return true;
}

bool Mg6_Reward_Slide_Step(Cls_Pairs_Memory& block, float delta_time)
{
    // Y stays clamped at 613, so later calls return true too; the 80 px at 50 px/s take 1.6 s.
    if (!block.Mg6_Reward_Sliding) return false;
    block.Mg6_Reward_Y += REWARD_SPEED * delta_time;
    if (block.Mg6_Reward_Y < REWARD_END_Y) return false;
    block.Mg6_Reward_Y = REWARD_END_Y;
    return true;
}

int Mg6_Piece_Step(Cls_Pairs_Memory& block, int i, float mouse_x, float mouse_y, bool click, float delta_time,
                   bool help_shown)
{
    int events = Run_Timer(block, i, delta_time, help_shown);
    events |= Burst(block, i);
    return events | Click(block, i, mouse_x, mouse_y, click);
}

bool Mg6_Fading(const Cls_Pairs_Memory& block, int i)
{
    // True from the burst on while the piece is cleared, down to 0 and after.
    return block.Mg6_Cleared[i] && block.Mg6_Show_Timer[i] <= BURST_START;
}

bool Mg6_Open_Face_Shown(const Cls_Pairs_Memory& block, int i)
{
    return block.Mg6_Show_Timer[i] > 0 || block.Mg6_Pieces[i].Open;
}
