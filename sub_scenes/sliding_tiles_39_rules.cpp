/*
 * Sets up the fifteen-tile board: Mg39_Shuffle draws a random order, Mg39_Mend_Start_Order makes
 * it solvable, and Mg39_Preset lays the records on their places and resets the slide and the
 * reward. The remaining calls serve the scene's update with a board snapshot, the skip, and the
 * reward's slide and click box.
 */
#include <cmath>
#include <utility>

#include "platform/c_random.h"
#include "sub_scenes/sliding_tiles_39.h"

namespace {

// Centre of place 0; places step by 86, so with a width of 4 place 5 is at (467, 342).
const int FIRST_CENTRE_X = 381, FIRST_CENTRE_Y = 256;
const int PLACE_SIZE = 86;
const float PLACE_HALF_SIZE = 43;
const int MEND_TILE_A = 13, MEND_TILE_B = 14;

} // namespace

void Mg39_Shuffle(int planch_places[MG39_TILE_COUNT])
{
    for (int i = 0; i < MG39_TILE_COUNT; i++) planch_places[i] = i;
    // Each step swaps entry k with a random entry from 0 to k, so every index still appears
    // exactly once.
    for (int k = 1; k < MG39_TILE_COUNT; k++) std::swap(planch_places[k], planch_places[C_Rand() % (k + 1)]);
}

bool Mg39_Mend_Start_Order(int planch_places[MG39_TILE_COUNT])
{
    Cls_Slide_Board board;
    board.Width = MG39_WIDTH;
    board.Count = MG39_TILE_COUNT;
    for (int i = 0; i < MG39_TILE_COUNT; i++) board.Place[i] = planch_places[i];
    if (Slide_Board_Solvable(board)) return false;
    // Swapping the places of two tiles that are not the empty record flips the board's parity,
    // turning an unsolvable order into a solvable one; true means the swap was made.
    std::swap(planch_places[MEND_TILE_A], planch_places[MEND_TILE_B]);
    return true;
}

void Mg39_Preset(Cls_Sliding_Tiles_39& block, const int planch_places[MG39_TILE_COUNT])
{
    // Homes are set for all places first, because the second loop reads the home of whichever
    // record its place names.
    for (int place = 0; place < MG39_TILE_COUNT; place++) {
        Cls_Slide_Tile& tile = block.Mg39_Tiles[place];
        tile.Home_X = FIRST_CENTRE_X + PLACE_SIZE * (place % MG39_WIDTH);
        tile.Home_Y = FIRST_CENTRE_Y + PLACE_SIZE * (place / MG39_WIDTH);
        tile.Own_Rect.SetRadius(float(tile.Home_X), float(tile.Home_Y), PLACE_HALF_SIZE);
    }
    for (int i = 0; i < MG39_TILE_COUNT; i++) {
        Cls_Slide_Tile& tile = block.Mg39_Tiles[i];
        tile.Place = planch_places[i];
        tile.X = float(block.Mg39_Tiles[tile.Place].Home_X);
        tile.Y = float(block.Mg39_Tiles[tile.Place].Home_Y);
    }
    block.Mg39_Slide = Cls_Tile_Slide();
    block.Mg39_Particle_Time_Factor = 0.6f;
    block.Mg39_Puzzle_Solved = false;
    block.Mg39_Skip = false;
    block.Mg39_Reward_X = MG39_REWARD_START_X;
    block.Mg39_Reward_Y = MG39_REWARD_Y;
    Mg39_Set_Reward_Box(block);
}

Cls_Slide_Board Mg39_Board(const Cls_Sliding_Tiles_39& block)
{
    return Slide_Board_Of(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH);
}

void Mg39_Skip_Action(Cls_Sliding_Tiles_39& block)
{
    Slide_Tiles_Home(block.Mg39_Tiles, MG39_TILE_COUNT, block.Mg39_Slide);
    block.Mg39_Skip = false;
}

bool Mg39_Reveal_Step(Cls_Sliding_Tiles_39& block, float delta_time)
{
    block.Mg39_Reward_X += MG39_REWARD_SPEED * delta_time;
    if (block.Mg39_Reward_X < MG39_REWARD_END_X) return false;
    block.Mg39_Reward_X = MG39_REWARD_END_X;
    return true;
}

void Mg39_Set_Reward_Box(Cls_Sliding_Tiles_39& block)
{
    block.Mg39_Reward_Box.SetRadius(std::nearbyintf(block.Mg39_Reward_X), block.Mg39_Reward_Y, MG39_REWARD_HALF_SIZE);
}
