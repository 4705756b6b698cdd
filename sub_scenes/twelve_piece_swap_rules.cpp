/*
 * Holds the twelve-piece swap tables and rules. Mg41_Preset puts each piece on its start place and
 * reads its two goal places and its rays. Mg41_Puzzle_Step then takes a first click and a second
 * click that sends both chosen pieces flying towards each other's places; it steps the flight each
 * update and finally exchanges their places. The board is solved when every piece stands on its
 * place in either layout, and this is tested at the start of the step after a swap ends.
 */
#include <algorithm>
#include <utility>

#include "sub_scenes/twelve_piece_swap.h"

const int Mg41_Place_Centres[MG41_PIECE_COUNT][2] = {
    {492, 246}, {542, 237}, {446, 333}, {503, 307}, {562, 328}, {465, 392},
    {542, 385}, {543, 443}, {481, 501}, {539, 500}, {444, 550}, {519, 552},
};

// Piece i starts on place Mg41_Start_Fields_Init[i]. The values are a permutation of 0 to 11, and
// swaps only exchange places, so each place always holds one piece.
const int Mg41_Start_Fields_Init[MG41_PIECE_COUNT] = {3, 1, 10, 6, 2, 8, 4, 9, 5, 7, 0, 11};
const int Mg41_Finish_Fields_1_Init[MG41_PIECE_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Pieces 0 and 1 exchanged: both are joined to each other and to piece 3, so the lines are the same.
const int Mg41_Finish_Fields_2_Init[MG41_PIECE_COUNT] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Each piece's joined pieces, padded with -1; the preset counts the entries before the first -1.
const int Mg41_Rays_Init[MG41_PIECE_COUNT][MG41_MAX_RAYS] = {
    {1, 3, -1, -1}, {0, 3, -1, -1}, {5, -1, -1, -1}, {0, 1, 4, 5},    {3, 6, -1, -1},  {2, 3, 6, -1},
    {4, 5, -1, -1}, {6, 9, -1, -1}, {6, 10, -1, -1}, {7, 11, -1, -1}, {8, -1, -1, -1}, {9, -1, -1, -1},
};

namespace {

const uint32_t REWARD_ALPHA_STEP = 0x07000000;
const uint32_t REWARD_ALPHA_DONE = 0xF8000000;
const uint32_t REWARD_OPAQUE = 0xFF000000;

const int* Layout_Table(int layout)
{
    // Layout 1 picks the first finish table, and any other number picks the second.
    return layout == 1 ? Mg41_Finish_Fields_1_Init : Mg41_Finish_Fields_2_Init;
}

bool In_Layout(const Cls_Twelve_Piece_Swap& block, int layout)
{
    for (const Cls_Swap_Piece& piece : block.Mg41_Pieces) {
        if (piece.Place != piece.Layout_Places[layout - 1]) return false;
    }
    return true;
}

bool Takes_Clicks(const Cls_Twelve_Piece_Swap& block)
{
    // No piece is lit while a swap flies, after the puzzle is solved, or while the board matches a
    // layout and waits for the next step to mark it solved.
    return !block.Mg41_Puzzle_Solved && !block.Mg41_Moving && Mg41_Layout(block) == 0;
}

int Piece_Under(const Cls_Twelve_Piece_Swap& block, float mouse_x, float mouse_y)
{
    for (int i = 0; i < MG41_PIECE_COUNT; i++) {
        if (block.Mg41_Places[block.Mg41_Pieces[i].Place].Hit_Rect.TestPoint(mouse_x, mouse_y)) return i;
    }
    return -1;
}

void Start_Flight(Cls_Swap_Piece& piece, const Cls_Swap_Place& from, const Cls_Swap_Place& to)
{
    piece.Move_Start_X = from.X;
    piece.Move_Start_Y = from.Y;
    piece.Move_Target_X = to.X;
    piece.Move_Target_Y = to.Y;
    Move_Directions(from.X, from.Y, to.X, to.Y, piece.X_Moves, piece.X_Increases, piece.Y_Moves, piece.Y_Decreases);
    Axis_Ratios_Int(from.X, to.X, from.Y, to.Y, piece.Ratio_X, piece.Ratio_Y);
}

void Start_Swap(Cls_Twelve_Piece_Swap& block, int second)
{
    block.Mg41_Second_Chosen = second;
    block.Mg41_Moving = true;
    Cls_Swap_Piece& a = block.Mg41_Pieces[block.Mg41_First_Chosen];
    Cls_Swap_Piece& b = block.Mg41_Pieces[second];
    // Each piece flies to the other's place; Place itself is exchanged only in Swap_Step once the
    // flight ends.
    Start_Flight(a, block.Mg41_Places[a.Place], block.Mg41_Places[b.Place]);
    Start_Flight(b, block.Mg41_Places[b.Place], block.Mg41_Places[a.Place]);
}

void Fly(Cls_Swap_Piece& piece, bool& moving, float speed, const Motion_Frame& frame)
{
    Step_To_Target(frame, piece.Move_Start_X, piece.Move_Start_Y, piece.Move_Target_X, piece.Move_Target_Y, moving,
                   piece.X_Moves, piece.X_Increases, piece.Y_Moves, piece.Y_Decreases, piece.Ratio_X, piece.Ratio_Y,
                   speed, piece.X, piece.Y);
}

E_Mg41_Event Swap_Step(Cls_Twelve_Piece_Swap& block, const Motion_Frame& frame)
{
    Cls_Swap_Piece& a = block.Mg41_Pieces[block.Mg41_First_Chosen];
    Cls_Swap_Piece& b = block.Mg41_Pieces[block.Mg41_Second_Chosen];
    // Both pieces write the one shared Mg41_Moving flag, and while it is still set after both
    // steps the swap goes on.
    Fly(a, block.Mg41_Moving, block.Mg41_Swap_Speed, frame);
    Fly(b, block.Mg41_Moving, block.Mg41_Swap_Speed, frame);
    if (block.Mg41_Moving) return MG41_SWAP_MOVED;
    // On arrival, the places are exchanged, both positions snap to their target centres, and both
    // choices are cleared.
    std::swap(a.Place, b.Place);
    for (Cls_Swap_Piece* piece : {&a, &b}) {
        piece->X = float(piece->Move_Target_X);
        piece->Y = float(piece->Move_Target_Y);
    }
    block.Mg41_First_Chosen = block.Mg41_Second_Chosen = -1;
    return MG41_SWAP_ENDED;
}

// The number of cycles of the map from each piece's place to its place in the layout.
int Layout_Cycles(const Cls_Twelve_Piece_Swap& block, int layout)
{
    int next_place[MG41_PIECE_COUNT];
    // next_place maps each place to the place its piece needs; since the places form a
    // permutation, next_place is one too.
    for (const Cls_Swap_Piece& piece : block.Mg41_Pieces) next_place[piece.Place] = piece.Layout_Places[layout - 1];
    bool seen[MG41_PIECE_COUNT] = {};
    int cycles = 0;
    for (int place = 0; place < MG41_PIECE_COUNT; place++) {
        if (seen[place]) continue;
        cycles++;
        for (int at = place; !seen[at]; at = next_place[at]) seen[at] = true;
    }
    return cycles;
}

} // namespace

void Mg41_Preset(Cls_Twelve_Piece_Swap& block)
{
    for (int p = 0; p < MG41_PIECE_COUNT; p++) {
        Cls_Swap_Place& place = block.Mg41_Places[p];
        place.X = Mg41_Place_Centres[p][0];
        place.Y = Mg41_Place_Centres[p][1];
        place.Hit_Rect.SetRadius(float(place.X), float(place.Y), MG41_PLACE_HALF_SIZE);
    }
    for (int i = 0; i < MG41_PIECE_COUNT; i++) {
        Cls_Swap_Piece& piece = block.Mg41_Pieces[i];
        piece.Place = Mg41_Start_Fields_Init[i];
        piece.X = float(block.Mg41_Places[piece.Place].X);
        piece.Y = float(block.Mg41_Places[piece.Place].Y);
        for (int layout = 1; layout <= MG41_LAYOUT_COUNT; layout++)
            piece.Layout_Places[layout - 1] = Layout_Table(layout)[i];
        piece.Ray_Count = 0;
        for (int r = 0; r < MG41_MAX_RAYS; r++) piece.Rays[r] = Mg41_Rays_Init[i][r];
        while (piece.Ray_Count < MG41_MAX_RAYS && piece.Rays[piece.Ray_Count] >= 0) piece.Ray_Count++;
    }
    block.Mg41_Moving = false;
    block.Mg41_First_Chosen = block.Mg41_Second_Chosen = -1;
    block.Mg41_Swap_Speed = 340;
    block.Mg41_Particle_Time_Factor = 1.15f;
    block.Mg41_Puzzle_Solved = false;
    block.Mg41_Skip = false;
    block.Mg41_Reward_Colour = 0;
    block.Mg41_Reward_X = 498;
    block.Mg41_Reward_Y = 395;
    block.Mg41_Reward_Box.SetRadius(float(block.Mg41_Reward_X), float(block.Mg41_Reward_Y), MG41_REWARD_HALF_SIZE);
}

int Mg41_Layout(const Cls_Twelve_Piece_Swap& block)
{
    for (int layout = 1; layout <= MG41_LAYOUT_COUNT; layout++) {
        if (In_Layout(block, layout)) return layout;
    }
    return 0;
}

E_Mg41_Event Mg41_Puzzle_Step(Cls_Twelve_Piece_Swap& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg41_Puzzle_Solved) return MG41_NONE;
    if (block.Mg41_Moving) return Swap_Step(block, frame);
    // This is checked before clicks, so the update after the last swap ends marks the puzzle
    // solved, as does the update after a skip.
    if (Mg41_Layout(block) != 0) {
        block.Mg41_Puzzle_Solved = true;
        return MG41_SOLVED;
    }
    const int piece = Piece_Under(block, mouse_x, mouse_y);
    if (piece < 0 || !click) return MG41_NONE;
    if (block.Mg41_First_Chosen < 0) {
        block.Mg41_First_Chosen = piece;
        return MG41_CHOSEN;
    }
    // Clicking the first choice again does nothing, and the choice stays.
    if (piece == block.Mg41_First_Chosen) return MG41_NONE;
    Start_Swap(block, piece);
    return MG41_SWAP_STARTED;
}

int Mg41_Lit_Piece(const Cls_Twelve_Piece_Swap& block, float mouse_x, float mouse_y)
{
    return Takes_Clicks(block) ? Piece_Under(block, mouse_x, mouse_y) : -1;
}

void Mg41_Skip_Action(Cls_Twelve_Piece_Swap& block)
{
    for (Cls_Swap_Piece& piece : block.Mg41_Pieces) {
        // Every piece goes to its layout 1 place, and Mg41_Puzzle_Solved is left to the next
        // puzzle step.
        piece.Place = piece.Layout_Places[0];
        piece.X = float(block.Mg41_Places[piece.Place].X);
        piece.Y = float(block.Mg41_Places[piece.Place].Y);
    }
    block.Mg41_Moving = false;
    block.Mg41_First_Chosen = block.Mg41_Second_Chosen = -1;
    block.Mg41_Skip = false;
}

bool Mg41_Reveal_Step(Cls_Twelve_Piece_Swap& block)
{
    block.Mg41_Reward_Colour += REWARD_ALPHA_STEP;
    // From 0, the top byte gains 7 per step and reaches 0xF8 or more on the 36th step (36 × 7 =
    // 252); it is then set fully opaque.
    if (block.Mg41_Reward_Colour < REWARD_ALPHA_DONE) return false;
    block.Mg41_Reward_Colour = REWARD_OPAQUE;
    return true;
}

int Mg41_Fewest_Swaps(const Cls_Twelve_Piece_Swap& block)
{
    int most_cycles = 0;
    for (int layout = 1; layout <= MG41_LAYOUT_COUNT; layout++)
        most_cycles = std::max(most_cycles, Layout_Cycles(block, layout));
    // A cycle of k places needs k - 1 swaps. From the start table, layout 1 gives cycles
    // {0,10,2,4,6,3}, {1}, {5,8}, {7,9} and {11}: 5 cycles and 7 swaps. Layout 2 joins place 1
    // into the long cycle: 4 cycles and 8 swaps. The result is 7.
    return MG41_PIECE_COUNT - most_cycles;
}
