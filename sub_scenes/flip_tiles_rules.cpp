/*
 * Runs a square board of flip tiles worked by line buttons: a row or column button flips its
 * line's tiles one at a time, and each tile lands with its goal side toggled. Mg10_Press starts a
 * line. Mg10_Line_Step is called each update with a callback that tells whether a tile's flip
 * still plays, and it waits for each flip before starting the next. Mg10_Skip and Mg10_Skip_Step
 * instead land every tile on its goal side, and Mg10_Complete_Test reports once when all tiles
 * show it.
 */
#include "sub_scenes/flip_tiles.h"

const bool Mg10_Start_Goal[MG10_SIDE][MG10_SIDE] = {
    {true, false, false, false},
    {false, true, true, true},
    {true, false, false, false},
    {false, true, true, true},
};

// Tile indices column by column, the order in which Mg10_Skip starts flips.
const int Mg10_Column_Order[MG10_TILE_COUNT] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};

// The first MG10_ROW_BUTTONS entries serve row buttons and the rest serve column buttons.
const Cls_Mg10_Button_Param Mg10_Button_Params[MG10_BUTTON_COUNT] = {
    {688, 193, 350, 193}, {334, 273, 350, 273}, {688, 353, 350, 353}, {334, 433, 350, 433},
    {391, 490, 390, 150}, {471, 490, 470, 150}, {551, 490, 550, 150}, {631, 490, 630, 150},
};

namespace {

const float FIRST_TILE_X = 391, FIRST_TILE_Y = 193, TILE_STEP = 80;
const float BUTTON_HALF_SIZE = 12;
const float SPARKLE_SPEED = 500;

bool Row_Button(int button)
{
    return button < MG10_ROW_BUTTONS;
}

// Returns a set holding only this tile's bit (tile 5 gives bit 5), so callers can gather the tiles
// whose flip starts.
Mg10_Tile_Set Start_Flip(Cls_Flip_Tiles& block, int tile)
{
    block.Mg10_Tiles[tile].Flipping = true;
    return Mg10_Tile_Set(1) << tile;
}

} // namespace

void Mg10_Preset(Cls_Flip_Tiles& block)
{
    block.Mg10_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg10_Reward_X = 507;
    block.Mg10_Reward_Y = 539;
    block.Mg10_Board_Complete = block.Mg10_Skip = false;
    for (int t = 0; t < MG10_TILE_COUNT; t++) {
        Cls_Flip_Tile& tile = block.Mg10_Tiles[t];
        const int column = t % MG10_SIDE, row = t / MG10_SIDE;
        tile.X = FIRST_TILE_X + TILE_STEP * float(column);
        tile.Y = FIRST_TILE_Y + TILE_STEP * float(row);
        tile.Flipping = false;
        tile.Goal = Mg10_Start_Goal[row][column];
    }
    block.Mg10_Button_Count = MG10_BUTTON_COUNT;
    for (int b = 0; b < MG10_BUTTON_COUNT; b++) {
        Cls_Line_Button& button = block.Mg10_Buttons[b];
        button.X = Mg10_Button_Params[b].X;
        button.Y = Mg10_Button_Params[b].Y;
        button.Hit_Rect.SetRadius(button.X, button.Y, BUTTON_HALF_SIZE);
        for (int k = 0; k < MG10_SIDE; k++) {
            // Row button b covers row b from left to right, and column button b covers column b -
            // MG10_ROW_BUTTONS from top to bottom; with a side of 4 and four row buttons, for
            // example, button 5 covers tiles 1, 5, 9 and 13.
            button.Tiles[k] = Row_Button(b) ? MG10_SIDE * b + k : MG10_SIDE * k + (b - MG10_ROW_BUTTONS);
        }
        button.Line_Position = 0;
    }
    block.Mg10_Line_Running = false;
    block.Mg10_Active_Button = -1;
    block.Mg10_Sparkle_Coordinate = 0;
}

Mg10_Tile_Set Mg10_Skip(Cls_Flip_Tiles& block)
{
    block.Mg10_Skip = true;
    Mg10_Tile_Set started = 0;
    for (int t : Mg10_Column_Order) {
        Cls_Flip_Tile& tile = block.Mg10_Tiles[t];
        if (tile.Goal) continue;
        // A tile caught mid-flip counts as landed, while a resting tile off its goal side starts a
        // flip that Mg10_Skip_Step later finishes.
        if (tile.Flipping)
            tile.Goal = true;
        else
            started |= Start_Flip(block, t);
    }
    // Only the flips just started stay flagged; every tile now on its goal side stops flipping.
    for (Cls_Flip_Tile& tile : block.Mg10_Tiles)
        if (tile.Goal) tile.Flipping = false;
    block.Mg10_Line_Running = true;
    return started;
}

void Mg10_Skip_Step(Cls_Flip_Tiles& block, const Mg10_Flip_Playing& playing)
{
    for (int t = 0; t < MG10_TILE_COUNT; t++) {
        Cls_Flip_Tile& tile = block.Mg10_Tiles[t];
        if (tile.Goal || playing(t)) continue;
        tile.Flipping = false;
        tile.Goal = true;
    }
}

bool Mg10_Complete_Test(Cls_Flip_Tiles& block)
{
    if (block.Mg10_Board_Complete) return false;
    for (const Cls_Flip_Tile& tile : block.Mg10_Tiles)
        if (!tile.Goal) return false;
    block.Mg10_Board_Complete = true;
    return true;
}

int Mg10_Press(Cls_Flip_Tiles& block, float x, float y)
{
    if (block.Mg10_Line_Running || block.Mg10_Board_Complete || block.Mg10_Skip) return -1;
    for (int b = 0; b < MG10_BUTTON_COUNT; b++) {
        Cls_Line_Button& button = block.Mg10_Buttons[b];
        if (!button.Hit_Rect.TestPoint(x, y)) continue;
        // Only the line's first tile starts here; Mg10_Line_Step starts each next one after the
        // previous flip ends.
        Start_Flip(block, button.Tiles[0]);
        block.Mg10_Active_Button = b;
        button.Line_Position = 0;
        block.Mg10_Line_Running = true;
        block.Mg10_Sparkle_Coordinate =
            Row_Button(b) ? Mg10_Button_Params[b].Sparkle_X : Mg10_Button_Params[b].Sparkle_Y;
        return b;
    }
    return -1;
}

Cls_Mg10_Line_Step Mg10_Line_Step(Cls_Flip_Tiles& block, float delta_time, const Mg10_Flip_Playing& playing)
{
    Cls_Mg10_Line_Step step;
    // Mg10_Press sets Mg10_Active_Button whenever it raises the line flag; Mg10_Skip, the other
    // place here that raises it, is excluded by this test.
    if (!block.Mg10_Line_Running || block.Mg10_Skip) return step;
    block.Mg10_Sparkle_Coordinate += SPARKLE_SPEED * delta_time;
    Cls_Line_Button& button = block.Mg10_Buttons[block.Mg10_Active_Button];
    Cls_Flip_Tile& tile = block.Mg10_Tiles[button.Tiles[button.Line_Position]];
    // The tile toggles its goal side only after the callback reports that its flip has finished.
    if (!tile.Flipping || playing(button.Tiles[button.Line_Position])) return step;
    tile.Flipping = false;
    tile.Goal = !tile.Goal;
    if (++button.Line_Position == MG10_SIDE) {
        block.Mg10_Line_Running = false;
        step.Line_Ended = true;
        return step;
    }
    step.Started_Tile = button.Tiles[button.Line_Position];
    Start_Flip(block, step.Started_Tile);
    return step;
}

void Mg10_Sparkle_Point(const Cls_Flip_Tiles& block, float& x, float& y)
{
    const Cls_Mg10_Button_Param& param = Mg10_Button_Params[block.Mg10_Active_Button];
    const bool row = Row_Button(block.Mg10_Active_Button);
    // A row button's sparkle moves along x at its fixed Sparkle_Y, and a column button's sparkle
    // moves along y at its fixed Sparkle_X.
    x = row ? block.Mg10_Sparkle_Coordinate : param.Sparkle_X;
    y = row ? param.Sparkle_Y : block.Mg10_Sparkle_Coordinate;
}
