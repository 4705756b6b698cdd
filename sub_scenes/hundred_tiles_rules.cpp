/*
 * Holds the tile puzzle's rules, with no drawing. Mg57_Preset lays out the 10 x 10 grid and the
 * start angles, Mg57_Click starts one quarter turn and Mg57_Turn_Step carries it on frame by
 * frame. Mg57_Complete_Test and Mg57_Skip_Step end the puzzle. These share the block's turning
 * flag, turning tile and start and target angles; a click is refused while the flag is set, so one
 * tile moves at a time. Mg57_Preset must run first, because the tile centres and click squares
 * come only from it.
 */
#include <cmath>

#include "panels/motion.h"
#include "sub_scenes/hundred_tiles.h"

// Row by row: entry t belongs to column t % 10 and row t / 10, the order Mg57_Preset walks.
const float n_tiles_start_angle_init[MG57_TILE_COUNT] = {
    180, 90,  270, 180, 270, 90,  180, 90,  270, 180, //
    270, 0,   90,  0,   270, 90,  0,   0,   90,  0,   //
    0,   0,   180, 90,  0,   0,   0,   90,  0,   0,   //
    270, 90,  90,  270, 90,  270, 90,  90,  270, 90,  //
    180, 90,  180, 90,  180, 180, 90,  180, 180, 90,  //
    0,   270, 0,   180, 0,   90,  180, 90,  270, 90,  //
    0,   180, 90,  180, 0,   180, 180, 270, 90,  180, //
    270, 90,  270, 270, 0,   90,  270, 90,  270, 0,   //
    180, 180, 180, 90,  0,   180, 90,  180, 90,  180, //
    0,   90,  270, 0,   270, 0,   270, 90,  270, 90,  //
};

namespace {

const int FIRST_CENTRE_X = 317, FIRST_CENTRE_Y = 197, TILE_PITCH = 42;
// With a pitch of 42, squares of half-width 20 leave a 2 px gap between neighbours, so they never
// overlap.
const float HIT_RADIUS = 20;
const float QUARTER = 90;
const float HALF_TURN_SPAN = 45; // the swelling grows over the first half of the turn
const float SWELL = 0.5f;
const uint32_t FADE_STEP = 0x07000000, FADE_END = 0x08000000;

} // namespace

void Mg57_Preset(Cls_Hundred_Tiles& block)
{
    block.Mg57_Turning = false;
    block.Mg57_Turning_Tile = -1;
    block.Mg57_Turning_Direction = true;
    block.Mg57_Turning_Speed = 150.0f;
    block.Mg57_Sparkle_Time_Factor = 2.15f;
    block.Mg57_Turning_Scale_X = block.Mg57_Turning_Scale_Y = 1;
    block.Mg57_Skip = false;
    block.Mg57_Tiles_Complete = false;
    block.Mg57_Reward_X = 505;
    block.Mg57_Reward_Y = 396;
    block.Mg57_Reward_Box.Set(454, 266, 553, 525);
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        Cls_Rotating_Tile& tile = block.Mg57_Tiles[t];
        // Example: tile 23 is in column 3 and row 2, so its centre is (317 + 126, 197 + 84) =
        // (443, 281).
        tile.Centre_X = FIRST_CENTRE_X + TILE_PITCH * (t % MG57_COLUMN_COUNT);
        tile.Centre_Y = FIRST_CENTRE_Y + TILE_PITCH * (t / MG57_COLUMN_COUNT);
        tile.Angle = n_tiles_start_angle_init[t];
        tile.Hit_Rect.SetRadius(float(tile.Centre_X), float(tile.Centre_Y), HIT_RADIUS);
    }
}

bool Mg57_Complete_Test(Cls_Hundred_Tiles& block)
{
    // Once complete it returns false, so the flag is set and reported only once.
    if (block.Mg57_Tiles_Complete) return false;
    for (const Cls_Rotating_Tile& tile : block.Mg57_Tiles) {
        // The comparison is exact: only an angle stored as exactly 90 counts.
        if (tile.Angle != MG57_UPRIGHT) return false;
    }
    block.Mg57_Tiles_Complete = true;
    return true;
}

bool Mg57_Skip_Step(Cls_Hundred_Tiles& block)
{
    if (!block.Mg57_Skip) return false;
    // With the turning tile at -1, Mg57_Turn_Step does nothing with the turn that was stopped.
    block.Mg57_Turning = false;
    block.Mg57_Turning_Tile = -1;
    for (Cls_Rotating_Tile& tile : block.Mg57_Tiles) tile.Angle = MG57_UPRIGHT;
    block.Mg57_Skip = false;
    return true;
}

int Mg57_Tile_At(const Cls_Hundred_Tiles& block, float x, float y)
{
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        // The first index in order wins; a point in the gap between squares gives -1.
        if (block.Mg57_Tiles[t].Hit_Rect.TestPoint(x, y)) return t;
    }
    return -1;
}

int Mg57_Click(Cls_Hundred_Tiles& block, float x, float y)
{
    if (block.Mg57_Turning) return -1;
    const int t = Mg57_Tile_At(block, x, y);
    if (t < 0) return -1;
    block.Mg57_Turning = true;
    block.Mg57_Turning_Tile = t;
    block.Mg57_Start_Angle = block.Mg57_Tiles[t].Angle;
    // The target is not wrapped here: from a start of 0 it is -90.
    block.Mg57_Target_Angle = block.Mg57_Start_Angle - QUARTER;
    return t;
}

bool Mg57_Turn_Step(Cls_Hundred_Tiles& block, float delta_time)
{
    if (!block.Mg57_Turning || block.Mg57_Turning_Tile < 0) return false;
    float& angle = block.Mg57_Tiles[block.Mg57_Turning_Tile].Angle;
    Turn_Towards(delta_time, block.Mg57_Turning, block.Mg57_Turning_Direction, block.Mg57_Turning_Speed, angle,
                 block.Mg57_Target_Angle, Turn_End::ON_PASSING);
    // Swell: the distance from the start is used for the first 45 degrees, then the distance left
    // to the target. The scale rises from 1 to 1.5 and falls back. Example: 20 degrees in gives 1
    // + 0.5 * 20 / 45, about 1.22; 60 degrees in leaves 30 to go, about 1.33.
    float d = std::fabs(block.Mg57_Start_Angle - angle);
    if (d >= HALF_TURN_SPAN) d = std::fabs(block.Mg57_Target_Angle - angle);
    block.Mg57_Turning_Scale_X = block.Mg57_Turning_Scale_Y = 1 + SWELL * d / HALF_TURN_SPAN;
    // The flag read back after the step tells whether the turn has ended; until then the swell
    // stays.
    if (block.Mg57_Turning) return false;
    block.Mg57_Turning_Tile = -1;
    // The scale is reset so the next turn starts at normal size.
    block.Mg57_Turning_Scale_X = block.Mg57_Turning_Scale_Y = 1;
    return true;
}

bool Mg57_Fade_Step(uint32_t& colour)
{
    // Example from 0xFF000000: the top byte falls by 7 per call. 35 calls leave 0x0A000000; the
    // 36th gives 0x03000000, which is below the end, so the colour becomes 0 and the call returns
    // true.
    colour -= FADE_STEP;
    if (colour >= FADE_END) return false;
    colour = 0;
    return true;
}

int Mg57_Clicks_To_Upright(float angle)
{
    // Rounding to the nearest quarter lets slightly uneven angles still count.
    const int quarters = int(std::lrintf(angle / QUARTER));
    // Each click lowers the angle by 90, so from q quarters it takes (q - 1) mod 4 clicks, kept
    // non-negative. Examples: 180 gives 1, 270 gives 2, 90 gives 0, and 0 gives 3, the same as
    // 360.
    return ((quarters - 1) % 4 + 4) % 4;
}
