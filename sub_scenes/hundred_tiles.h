// Mini-game 57: a picture cut into 10 x 10 tiles, each turned by a multiple of 90 degrees. A click turns
// a tile a quarter turn (its angle falls by 90, wrapping below 0); one tile turns at a time. Every tile
// at 90 degrees completes the picture.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG57_TILE_COUNT = 100;
const int MG57_COLUMN_COUNT = 10;
const float MG57_UPRIGHT = 90.0f;

struct Cls_Rotating_Tile
{
    std::unique_ptr<hgeSprite> Sprite;
    int Centre_X = 0, Centre_Y = 0;
    float Angle = 0; // degrees; 90 is upright
    hgeRect Hit_Rect;
    std::unique_ptr<hgeSprite> Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Sparkle; // fired at the centre when a turn starts
};

struct Cls_Hundred_Tiles
{
    std::unique_ptr<hgeSprite> Mg57_Background;
    Cls_Rotating_Tile Mg57_Tiles[MG57_TILE_COUNT];
    bool Mg57_Turning = false;
    int Mg57_Turning_Tile = -1;
    bool Mg57_Turning_Direction = true; // the angle decreases while a tile turns
    float Mg57_Start_Angle = 0;
    float Mg57_Target_Angle = 0; // start angle - 90
    float Mg57_Turning_Speed = 150.0f;
    float Mg57_Sparkle_Time_Factor = 2.15f;
    float Mg57_Turning_Scale_X = 1, Mg57_Turning_Scale_Y = 1;
    bool Mg57_Tiles_Complete = false; // never cleared again; refuses the close button
    bool Mg57_Skip = false;
    std::unique_ptr<hgeSprite> Mg57_Reward;
    std::unique_ptr<hgeSprite> Mg57_Reward_Hover;
    hgeRect Mg57_Reward_Box{454, 266, 553, 525};
    int Mg57_Reward_X = 505, Mg57_Reward_Y = 396;
};

// The start angle of every tile in degrees, row by row.
extern const float n_tiles_start_angle_init[MG57_TILE_COUNT];

// Flags, turning state, speeds, reward point and box, and every tile's centre, start angle and click
// square (sprites apart).
void Mg57_Preset(Cls_Hundred_Tiles& block);

// The completion test while not complete: every angle exactly 90 sets the complete flag. True when it
// did (the update then ends for the frame).
bool Mg57_Complete_Test(Cls_Hundred_Tiles& block);

// The skip flag's action: a running turn stops, every tile stands at 90 and the flag clears. True when
// it acted (the update then ends for the frame); no sound, no sparkle.
bool Mg57_Skip_Step(Cls_Hundred_Tiles& block);

// The tile whose click square holds (x, y), -1 for none; the update tints it while no tile turns.
int Mg57_Tile_At(const Cls_Hundred_Tiles& block, float x, float y);

// A click at (x, y) while no tile turns starts the turn of the tile there (sound 42, its sparkle fired
// at its centre). Returns the tile, -1 when nothing started.
int Mg57_Click(Cls_Hundred_Tiles& block, float x, float y);

// One frame of a running turn at 150 degrees per second with the tile swelling to 1.5 halfway. True in
// the frame it ends (the tile stands at its target, wrapped into 0..360).
bool Mg57_Turn_Step(Cls_Hundred_Tiles& block, float delta_time);

// One frame of the tiles' fade-out once complete: the colour loses 0x07000000; below 0x08000000 it
// becomes 0 and the fade is over (true).
bool Mg57_Fade_Step(uint32_t& colour);

// The clicks that bring a tile at this angle upright.
int Mg57_Clicks_To_Upright(float angle);
