/*
 * Sets up and runs the rules of the sliding-tile board. Mg72_Preset must run first: it gives each
 * tile its home and start point from Mg72_Splashes_Params, fixes the reward box and clears the
 * flags. Mg72_Takes_Clicks holds while the cover is not sliding and the puzzle is not solved. Once
 * the tiles test as solved, Mg72_Solved_Test starts the cover's slide from MG72_COVER_START_PLACE
 * toward MG72_COVER_TARGET_PLACE. Mg72_Cover_Step then moves it each frame until it arrives and
 * Mg72_Puzzle_Solved is set.
 */
#include "sub_scenes/sliding_tiles_72.h"

// Each entry is read twice. Its x, y are the home of the tile with the same index, and its
// start_place is the index of another entry whose point that tile starts on. For example, tile 0's
// home is (368, 264), but its start_place 7 starts it at entry 7's point (510, 553). Every
// start_place is an index into this same table, so it must stay below MG72_TILE_COUNT.
const Cls_Mg72_Splash_Param Mg72_Splashes_Params[MG72_TILE_COUNT] = {
    {7, 368, 264}, {8, 510, 264}, {3, 653, 264}, {4, 368, 409}, {5, 510, 409},
    {1, 653, 409}, {0, 368, 553}, {2, 510, 553}, {6, 653, 553},
};

namespace {

const float REWARD_BOX_X1 = 595, REWARD_BOX_Y1 = 498, REWARD_BOX_X2 = 700, REWARD_BOX_Y2 = 608;

} // namespace

void Mg72_Preset(Cls_Sliding_Tiles_72& block)
{
    for (int j = 0; j < MG72_TILE_COUNT; j++) {
        Cls_Slide_Tile& tile = block.Mg72_Tiles[j];
        tile.Home_X = Mg72_Splashes_Params[j].x;
        tile.Home_Y = Mg72_Splashes_Params[j].y;
        tile.Own_Rect.SetRadius(float(tile.Home_X), float(tile.Home_Y), MG72_PLACE_HALF_SIZE);
    }
    // Homes are laid out first; this pass then sets each tile's Place and its drawn X, Y from the
    // entry that Place names.
    for (int j = 0; j < MG72_TILE_COUNT; j++) {
        Cls_Slide_Tile& tile = block.Mg72_Tiles[j];
        tile.Place = Mg72_Splashes_Params[j].start_place;
        tile.X = float(Mg72_Splashes_Params[tile.Place].x);
        tile.Y = float(Mg72_Splashes_Params[tile.Place].y);
    }
    // Discards any slide left over from an earlier session.
    block.Mg72_Slide = Cls_Tile_Slide();
    block.Mg72_Particle_Time_Factor = 1.6f;
    block.Mg72_Cover_Slide = false;
    block.Mg72_Cover_X = float(Mg72_Splashes_Params[MG72_COVER_START_PLACE].x);
    block.Mg72_Cover_Y = float(Mg72_Splashes_Params[MG72_COVER_START_PLACE].y);
    block.Mg72_Cover_Speed = 100;
    block.Mg72_Skip = false;
    block.Mg72_Puzzle_Solved = false;
    block.Mg72_Reward_X = 646;
    block.Mg72_Reward_Y = 554;
    block.Mg72_Reward_Box.Set(REWARD_BOX_X1, REWARD_BOX_Y1, REWARD_BOX_X2, REWARD_BOX_Y2);
}

Cls_Slide_Board Mg72_Board(const Cls_Sliding_Tiles_72& block)
{
    return Slide_Board_Of(block.Mg72_Tiles, MG72_TILE_COUNT, MG72_WIDTH);
}

bool Mg72_Takes_Clicks(const Cls_Sliding_Tiles_72& block)
{
    return !block.Mg72_Cover_Slide && !block.Mg72_Puzzle_Solved;
}

bool Mg72_Solved_Test(Cls_Sliding_Tiles_72& block)
{
    if (!Mg72_Takes_Clicks(block) || !Slide_Tiles_Solved(block.Mg72_Tiles, MG72_TILE_COUNT)) return false;
    block.Mg72_Cover_Slide = true;
    const Cls_Mg72_Splash_Param& start = Mg72_Splashes_Params[MG72_COVER_START_PLACE];
    const Cls_Mg72_Splash_Param& target = Mg72_Splashes_Params[MG72_COVER_TARGET_PLACE];
    // Directions and ratios are worked out once from the two fixed points and kept in block, where
    // Mg72_Cover_Step reads them every frame.
    Move_Directions(start.x, start.y, target.x, target.y, block.Mg72_Cover_X_Moves, block.Mg72_Cover_X_Increases,
                    block.Mg72_Cover_Y_Moves, block.Mg72_Cover_Y_Decreases);
    Axis_Ratios_Int(start.x, target.x, start.y, target.y, block.Mg72_Cover_Ratio_X, block.Mg72_Cover_Ratio_Y);
    return true;
}

bool Mg72_Cover_Step(Cls_Sliding_Tiles_72& block, const Motion_Frame& frame)
{
    if (!block.Mg72_Cover_Slide) return false;
    const Cls_Mg72_Splash_Param& start = Mg72_Splashes_Params[MG72_COVER_START_PLACE];
    const Cls_Mg72_Splash_Param& target = Mg72_Splashes_Params[MG72_COVER_TARGET_PLACE];
    // Mg72_Cover_Slide is passed in and read again just below. While it stays set, the cover is
    // still moving and the step reports false.
    Step_To_Target(frame, start.x, start.y, target.x, target.y, block.Mg72_Cover_Slide, block.Mg72_Cover_X_Moves,
                   block.Mg72_Cover_X_Increases, block.Mg72_Cover_Y_Moves, block.Mg72_Cover_Y_Decreases,
                   block.Mg72_Cover_Ratio_X, block.Mg72_Cover_Ratio_Y, block.Mg72_Cover_Speed, block.Mg72_Cover_X,
                   block.Mg72_Cover_Y);
    if (block.Mg72_Cover_Slide) return false;
    // Snaps the cover exactly onto the target point, whatever position the last step left it at.
    block.Mg72_Cover_X = float(target.x);
    block.Mg72_Cover_Y = float(target.y);
    block.Mg72_Puzzle_Solved = true;
    return true;
}

void Mg72_Skip_Action(Cls_Sliding_Tiles_72& block)
{
    // Only the tiles and the slide are reset here. The solved test is what later starts the cover.
    Slide_Tiles_Home(block.Mg72_Tiles, MG72_TILE_COUNT, block.Mg72_Slide);
    block.Mg72_Skip = false;
}
