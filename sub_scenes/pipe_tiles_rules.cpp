/*
 * Lays out a grid of rotatable tiles, with the four corner cells left empty, and a fixed path of
 * MG22_PATH_LENGTH cells. Each path cell accepts two orientations. Mg22_Preset must run first: it
 * fills the grid and copies each path cell's position and accepted orientations into the block. A
 * click starts a quarter-turn, and repeated Mg22_Turn_Tile calls advance it until the tile snaps
 * to its next orientation. Mg22_Flow_Walk and Mg22_Fewest_Clicks both read the orientations
 * against the path, while the Mg22_Flowing and Mg22_Skip flags block clicks.
 */
#include "sub_scenes/pipe_tiles.h"

// One entry per path cell, in path order: its column and row, the tile kind, its two accepted
// orientations and its starting orientation, all applied by Mg22_Preset.
const Cls_Mg22_Path_Param Mg22_Path_Params[MG22_PATH_LENGTH] = {
    {0, 2, 1, 0, 1, 3}, {0, 1, 0, 0, 1, 1}, {1, 1, 0, 1, 3, 3}, {1, 0, 0, 1, 1, 1}, {2, 0, 0, 1, 2, 2},
    {2, 1, 1, 0, 1, 3}, {2, 2, 0, 0, 3, 3}, {1, 2, 0, 0, 1, 1}, {1, 3, 0, 0, 0, 0}, {2, 3, 1, 1, 2, 0},
    {3, 3, 0, 0, 3, 3}, {3, 2, 1, 0, 1, 3}, {3, 1, 1, 1, 1, 3}, {3, 0, 0, 2, 1, 1}, {4, 0, 0, 1, 2, 2},
    {4, 1, 0, 2, 0, 0}, {5, 1, 0, 0, 3, 3}, {5, 0, 0, 2, 1, 1}, {6, 0, 0, 3, 2, 2}, {6, 1, 0, 0, 0, 0},
    {7, 1, 0, 0, 2, 2}, {7, 2, 0, 1, 3, 3}, {6, 2, 1, 0, 0, 2}, {5, 2, 1, 1, 2, 0}, {4, 2, 0, 0, 1, 1},
    {4, 3, 0, 2, 0, 0}, {5, 3, 1, 2, 2, 0}, {6, 3, 1, 1, 2, 0},
};

const float Mg22_Flow_Points[MG22_FLOW_COUNT][2] = {{644, 514}, {696, 515}, {745, 516},
                                                    {800, 517}, {700, 565}, {755, 571}};

namespace {

const float QUARTER_TURN = 1.57079632679f;
const int ORIENTATIONS = 4;
// The centre of tile (0, 0). The other tiles are offset by MG22_TILE_SIZE per column and per row.
const float FIRST_X = 271, FIRST_Y = 254;
// SetRadius makes the hit box a square reaching 35 px each way from the tile centre.
const float HIT_RADIUS = 35;
const float REWARD_X = 514, REWARD_Y = 634;

bool Corner(int col, int row)
{
    return (col == 0 || col == MG22_COLUMNS - 1) && (row == 0 || row == MG22_ROWS - 1);
}

bool Path_Accepts(const Cls_Pipe_Tiles& block, int k, int orientation)
{
    return orientation == block.Mg22_Accept_A[k] || orientation == block.Mg22_Accept_B[k];
}

} // namespace

void Mg22_Preset(Cls_Pipe_Tiles& block)
{
    block.Mg22_Reward_X = REWARD_X;
    block.Mg22_Reward_Y = REWARD_Y;
    // Both flags start false, so clicks and turns are allowed from the first update.
    block.Mg22_Flowing = block.Mg22_Skip = false;
    for (int col = 0; col < MG22_COLUMNS; col++)
        for (int row = 0; row < MG22_ROWS; row++) {
            Cls_Mg22_Tile& tile = block.Mg22_Tiles[col][row];
            tile.X = FIRST_X + MG22_TILE_SIZE * col;
            tile.Y = FIRST_Y + MG22_TILE_SIZE * row;
            // Corner cells get no Present flag. They are never hit-tested, and the skip never
            // turns them.
            tile.Present = !Corner(col, row);
            tile.Hit_Rect.SetRadius(tile.X, tile.Y, HIT_RADIUS);
            tile.Turning = false;
        }
    // Only path cells get a kind and an orientation here. If a cell were listed twice, its later
    // entry would decide the tile's state.
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const Cls_Mg22_Path_Param& param = Mg22_Path_Params[k];
        block.Mg22_Path_Col[k] = param.Col;
        block.Mg22_Path_Row[k] = param.Row;
        block.Mg22_Accept_A[k] = param.Accept_A;
        block.Mg22_Accept_B[k] = param.Accept_B;
        Cls_Mg22_Tile& tile = block.Mg22_Tiles[param.Col][param.Row];
        tile.Kind = param.Kind;
        tile.Orientation = param.Start;
        tile.Angle = QUARTER_TURN * param.Start;
    }
}

// Cells off the path accept no orientation at all, so the answer is false for them.
bool Mg22_Accepts(const Cls_Pipe_Tiles& block, int col, int row, int orientation)
{
    for (int k = 0; k < MG22_PATH_LENGTH; k++)
        if (block.Mg22_Path_Col[k] == col && block.Mg22_Path_Row[k] == row) return Path_Accepts(block, k, orientation);
    return false;
}

// Returns the index of the first path cell whose tile is not in an accepted orientation, or
// MG22_PATH_LENGTH when every cell fits.
int Mg22_Flow_Walk(const Cls_Pipe_Tiles& block)
{
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const Cls_Mg22_Tile& tile = block.Mg22_Tiles[block.Mg22_Path_Col[k]][block.Mg22_Path_Row[k]];
        if (!Path_Accepts(block, k, tile.Orientation)) return k;
    }
    return MG22_PATH_LENGTH;
}

// On success col and row name the tile that was hit. On failure both are left one past their last
// index, so callers must use them only after a true result.
bool Mg22_Tile_At(const Cls_Pipe_Tiles& block, float x, float y, int& col, int& row)
{
    for (col = 0; col < MG22_COLUMNS; col++)
        for (row = 0; row < MG22_ROWS; row++) {
            const Cls_Mg22_Tile& tile = block.Mg22_Tiles[col][row];
            if (tile.Present && tile.Hit_Rect.TestPoint(x, y)) return true;
        }
    return false;
}

bool Mg22_Click_Tile(Cls_Pipe_Tiles& block, float x, float y)
{
    int col, row;
    // The tile position is read only after every block flag has been checked, so col and row are
    // never used unset.
    if (block.Mg22_Flowing || block.Mg22_Skip || !Mg22_Tile_At(block, x, y, col, row)) return false;
    Cls_Mg22_Tile& tile = block.Mg22_Tiles[col][row];
    if (tile.Turning) return false;
    tile.Turning = true;
    return true;
}

bool Mg22_Turn_Tile(Cls_Pipe_Tiles& block, int col, int row, float angle)
{
    Cls_Mg22_Tile& tile = block.Mg22_Tiles[col][row];
    if (!tile.Turning) return false;
    tile.Angle += angle;
    // The turn ends when the angle reaches the next quarter. From orientation 3 that is 4 quarters
    // (2 pi); the orientation then wraps to 0 and the angle snaps back to 0.
    if (tile.Angle < QUARTER_TURN * (tile.Orientation + 1)) return false;
    tile.Orientation = (tile.Orientation + 1) % ORIENTATIONS;
    tile.Angle = QUARTER_TURN * tile.Orientation;
    // During the skip a tile keeps turning until its orientation is accepted. A present tile off
    // the path is never accepted, so it keeps turning.
    tile.Turning = block.Mg22_Skip && !Mg22_Accepts(block, col, row, tile.Orientation);
    return true;
}

bool Mg22_Start_Skip(Cls_Pipe_Tiles& block)
{
    // Only one skip is allowed, and none while the flow runs. Every present tile is marked to
    // turn, and Mg22_Turn_Tile then stops each one at an accepted orientation.
    if (block.Mg22_Skip || block.Mg22_Flowing) return false;
    block.Mg22_Skip = true;
    for (auto& column : block.Mg22_Tiles)
        for (Cls_Mg22_Tile& tile : column)
            if (tile.Present) tile.Turning = true;
    return true;
}

int Mg22_Fewest_Clicks(const Cls_Pipe_Tiles& block)
{
    int clicks = 0;
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const int orientation = block.Mg22_Tiles[block.Mg22_Path_Col[k]][block.Mg22_Path_Row[k]].Orientation;
        int turns = 0;
        while (!Path_Accepts(block, k, (orientation + turns) % ORIENTATIONS)) turns++;
        clicks += turns;
    }
    return clicks;
}
