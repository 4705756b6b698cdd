/*
 * The rules of sub-scene 23's tile pile, kept apart from drawing. The layout tables feed
 * Mg23_Preset, which places every tile, sets its layer and clears its flags. Each update must call
 * Mg23_Set_Hit_Rects before Mg23_Free_Test and Mg23_Click, because both read Hit_Rect. Clicks then
 * select a tile or remove it with its partner. Once pairs 0 to 50 are all removed, Mg23_Key_Ready
 * opens the key tile to a click, until the puzzle is finished.
 */
#include "panels/motion.h"
#include "sub_scenes/tile_pairs.h"

// First_Tile rises row by row, as Atlas_Row needs. The counts sum to 104, so every tile belongs to
// exactly one row. Row 8 (tiles 50 to 58) holds the twin.
const Cls_Mg23_Row_Param Mg23_Row_Params[MG23_ATLAS_ROWS] = {
    {0, 4, 4},  {4, 4, 4},  {8, 6, 3},  {14, 6, 3}, {20, 6, 3}, {26, 8, 2}, {34, 8, 2},
    {42, 8, 2}, {50, 9, 2}, {59, 9, 1}, {68, 9, 1}, {77, 9, 1}, {86, 9, 1}, {95, 9, 1},
};

// One line per atlas row.
// clang-format off
const float Mg23_Tile_Centres[MG23_TILE_COUNT][2] = {
    {406, 349}, {453, 354}, {601, 367}, {649, 372},
    {397, 397}, {446, 401}, {597, 415}, {646, 419},
    {386, 326}, {433, 331}, {482, 335}, {578, 344}, {626, 349}, {674, 353},
    {377, 371}, {426, 376}, {475, 380}, {575, 391}, {623, 396}, {673, 400},
    {368, 419}, {418, 423}, {468, 429}, {569, 439}, {620, 444}, {671, 450},
    {368, 298}, {415, 303}, {462, 307}, {509, 311}, {556, 317}, {604, 321}, {651, 327}, {698, 330},
    {359, 343}, {407, 348}, {455, 353}, {503, 357}, {551, 362}, {600, 367}, {649, 371}, {697, 377},
    {349, 390}, {398, 395}, {447, 400}, {497, 405}, {546, 410}, {596, 415}, {646, 419}, {696, 425},
    {339, 441}, {389, 445}, {439, 450}, {490, 455}, {541, 460}, {592, 466}, {643, 471}, {694, 476}, {575, 386},
    {351, 275}, {396, 280}, {442, 284}, {489, 287}, {536, 293}, {582, 297}, {629, 302}, {675, 307}, {723, 311},
    {340, 318}, {388, 322}, {435, 327}, {483, 331}, {530, 336}, {578, 341}, {626, 345}, {674, 350}, {722, 355},
    {330, 362}, {379, 367}, {427, 372}, {476, 376}, {525, 382}, {575, 386}, {623, 391}, {672, 397}, {722, 401},
    {320, 410}, {369, 414}, {419, 420}, {469, 424}, {519, 429}, {569, 435}, {620, 440}, {670, 445}, {720, 450},
    {309, 459}, {359, 464}, {411, 470}, {462, 475}, {513, 480}, {564, 486}, {615, 491}, {668, 496}, {720, 502},
};
// clang-format on

// Ten pairs a line.
// clang-format off
const Cls_Mg23_Pair Mg23_Pair_Params[MG23_PAIR_COUNT] = {
    {0, 7}, {1, 25}, {2, 50}, {3, 8}, {4, 24}, {5, 57}, {6, 26}, {9, 101}, {10, 55}, {11, 86},
    {12, 95}, {13, 14}, {15, 59}, {16, 33}, {17, 69}, {18, 61}, {19, 88}, {20, 100}, {21, 102}, {22, 67},
    {23, 68}, {27, 54}, {28, 90}, {29, 56}, {30, 89}, {31, 49}, {32, 44}, {34, 103}, {48, 73}, {36, 94},
    {37, 78}, {38, 98}, {40, 62}, {41, 79}, {42, 45}, {43, 63}, {46, 87}, {47, 93}, {80, 83}, {51, 72},
    {52, 60}, {53, 66}, {39, 70}, {64, 97}, {65, 77}, {71, 84}, {35, 99}, {74, 92}, {75, 91}, {76, 96},
    {81, 85}, {MG23_KEY_TILE, MG23_KEY_TWIN},
};
// clang-format on

namespace {

// A 40 x 40 hit box inside each 60 x 60 picture.
const float HIT_HALF_SIZE = 20;
const float REWARD_X = 452, REWARD_Y = 387;
const float SLIDER_START_X = 442, SLIDER_START_Y = 369;
const float SLIDER_TARGET_X = 598, SLIDER_TARGET_Y = 384;

// Precondition: tile in 0 to 103. The scan goes down from the last row to the first row whose
// First_Tile is at most tile. Tile 58: rows 13 to 9 start at 95 down to 59, row 8 starts at 50, so
// the result is row 8.
int Atlas_Row(int tile)
{
    int row = MG23_ATLAS_ROWS - 1;
    while (Mg23_Row_Params[row].First_Tile > tile) row--;
    return row;
}

bool Pair_Removed(const Cls_Tile_Pairs& block, int pair)
{
    // A pair counts as removed only when both of its tiles are.
    const Cls_Mg23_Pair& p = block.Mg23_Pairs[pair];
    return block.Mg23_Tiles[p.First].Removed && block.Mg23_Tiles[p.Second].Removed;
}

bool Free_Present_Under(const Cls_Tile_Pairs& block, int tile, float x, float y)
{
    const Cls_Mg23_Tile& t = block.Mg23_Tiles[tile];
    return t.Free && !t.Removed && t.Hit_Rect.TestPoint(x, y);
}

// The loop never stops early, so with several pickable tiles under the point, the highest index
// ends up in Mg23_Selected_Index.
void Select(Cls_Tile_Pairs& block, float x, float y)
{
    for (int i = 0; i < MG23_TILE_COUNT; i++) {
        if (!Mg23_Pickable(block, i, x, y)) continue;
        block.Mg23_Tiles[i].Selected = true;
        block.Mg23_Selected = true;
        block.Mg23_Selected_Index = i;
    }
}

// The first playable pair of the selected tile whose other tile is free, present and under (x, y).
int Partner_Pair_Under(const Cls_Tile_Pairs& block, float x, float y)
{
    // Selected 7 matches pair 0 {0, 7}, so the other tile is 0. The key pair lies past pair 50, so
    // it never matches. Clicking the selected tile again finds no pair, which ends the selection.
    const int selected = block.Mg23_Selected_Index;
    for (int pair = 0; pair < MG23_PLAYABLE_PAIRS; pair++) {
        const Cls_Mg23_Pair& p = block.Mg23_Pairs[pair];
        const int other = p.First == selected ? p.Second : p.Second == selected ? p.First : -1;
        if (other >= 0 && Free_Present_Under(block, other, x, y)) return pair;
    }
    return -1;
}

} // namespace

void Mg23_Tile_Cell(int tile, float& x, float& y)
{
    const int row = Atlas_Row(tile);
    // Tile 58: row 8 starts at 50, so x = 60 x 8 = 480 and y = 60 x 8 = 480.
    x = MG23_CELL_SIZE * (tile - Mg23_Row_Params[row].First_Tile);
    y = MG23_CELL_SIZE * row;
}

void Mg23_Preset(Cls_Tile_Pairs& block)
{
    // The current point starts equal to the start point. The ratios are worked out once, from the
    // fixed start and target.
    block.Mg23_Slider_X = block.Mg23_Slider_Start_X = SLIDER_START_X;
    block.Mg23_Slider_Y = block.Mg23_Slider_Start_Y = SLIDER_START_Y;
    block.Mg23_Slider_Target_X = SLIDER_TARGET_X;
    block.Mg23_Slider_Target_Y = SLIDER_TARGET_Y;
    Axis_Ratios(SLIDER_START_X, SLIDER_TARGET_X, SLIDER_START_Y, SLIDER_TARGET_Y, block.Mg23_Slider_Ratio_X,
                block.Mg23_Slider_Ratio_Y);
    block.Mg23_Reward_X = REWARD_X;
    block.Mg23_Reward_Y = REWARD_Y;
    block.Mg23_Finished = block.Mg23_Selected = false;
    block.Mg23_Pair_Count = MG23_PAIR_COUNT;
    for (int p = 0; p < MG23_PAIR_COUNT; p++) block.Mg23_Pairs[p] = Mg23_Pair_Params[p];
    block.Mg23_Tile_Count = MG23_TILE_COUNT;
    for (int i = 0; i < MG23_TILE_COUNT; i++) {
        Cls_Mg23_Tile& tile = block.Mg23_Tiles[i];
        // Preset clears Free, which undoes the one-way latch of Mg23_Free_Test.
        tile.Layer = Mg23_Row_Params[Atlas_Row(i)].Layer;
        tile.Free = tile.Selected = tile.Removed = false;
        tile.Pos_X = Mg23_Tile_Centres[i][0];
        tile.Pos_Y = Mg23_Tile_Centres[i][1];
    }
    // Its row says layer 2. At layer 1, the lowest, it blocks no tile, although it shares tile
    // 82's centre.
    block.Mg23_Tiles[MG23_KEY_TWIN].Layer = 1;
}

void Mg23_Set_Hit_Rects(Cls_Tile_Pairs& block)
{
    for (Cls_Mg23_Tile& tile : block.Mg23_Tiles) tile.Hit_Rect.SetRadius(tile.Pos_X, tile.Pos_Y, HIT_HALF_SIZE);
}

void Mg23_Free_Test(Cls_Tile_Pairs& block)
{
    for (Cls_Mg23_Tile& tile : block.Mg23_Tiles) {
        // A tile once free is never tested again. Removals only take blockers away, so such a tile
        // could not become blocked anyway.
        if (tile.Free) continue;
        bool blocked = false;
        for (const Cls_Mg23_Tile& other : block.Mg23_Tiles)
            if (other.Layer > tile.Layer && !other.Removed && other.Hit_Rect.Intersect(&tile.Hit_Rect)) {
                blocked = true;
                break;
            }
        tile.Free = !blocked;
    }
}

bool Mg23_Pickable(const Cls_Tile_Pairs& block, int tile, float x, float y)
{
    return tile != MG23_KEY_TILE && tile != MG23_KEY_TWIN && Free_Present_Under(block, tile, x, y);
}

int Mg23_Click(Cls_Tile_Pairs& block, float x, float y)
{
    if (!block.Mg23_Selected) {
        Select(block, x, y);
        return -1;
    }
    // A miss still ends the selection and returns -1, so the player must pick a first tile again.
    const int pair = Partner_Pair_Under(block, x, y);
    if (pair >= 0) {
        block.Mg23_Tiles[block.Mg23_Pairs[pair].First].Removed = true;
        block.Mg23_Tiles[block.Mg23_Pairs[pair].Second].Removed = true;
    }
    block.Mg23_Tiles[block.Mg23_Selected_Index].Selected = false;
    block.Mg23_Selected = false;
    return pair;
}

bool Mg23_Key_Ready(const Cls_Tile_Pairs& block)
{
    // After the finish this returns false, so the key tile stops lighting up and taking clicks.
    if (block.Mg23_Finished) return false;
    for (int pair = 0; pair < MG23_PLAYABLE_PAIRS; pair++)
        if (!Pair_Removed(block, pair)) return false;
    return true;
}

bool Mg23_Key_Under(const Cls_Tile_Pairs& block, float x, float y)
{
    return Mg23_Key_Ready(block) && block.Mg23_Tiles[MG23_KEY_TILE].Hit_Rect.TestPoint(x, y);
}

void Mg23_Skip_Remove_Tiles(Cls_Tile_Pairs& block)
{
    // Free flags are left as they are. The key tile and its twin stay present, so the key tile
    // still needs its click.
    for (int i = 0; i < MG23_TILE_COUNT; i++) {
        if (i == MG23_KEY_TILE || i == MG23_KEY_TWIN) continue;
        block.Mg23_Tiles[i].Removed = true;
        block.Mg23_Tiles[i].Selected = false;
    }
    block.Mg23_Selected = false;
}
