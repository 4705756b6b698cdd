// Sub-scene 23: 104 tiles in four layers; a free tile and then its free partner vanish together. Once
// the 51 playable pairs are gone the key tile takes a click and a panel slides off the reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG23_TILE_COUNT = 104;
const int MG23_PAIR_COUNT = 52;
const int MG23_PLAYABLE_PAIRS = 51; // pairs 0 to 50; the last pair is the key tile with tile 58
const int MG23_ATLAS_ROWS = 14;
const int MG23_LAYERS = 4;
const int MG23_KEY_TILE = 82;
const int MG23_KEY_TWIN = 58; // lies under the key tile on the bottom layer and never plays
const float MG23_CELL_SIZE = 60.0f;

struct Cls_Mg23_Tile
{
    std::unique_ptr<hgeSprite> Picture;
    hgeRect Hit_Rect; // half-size 20 around the centre, set in every update
    float Pos_X = 0, Pos_Y = 0;
    int Layer = 0; // 1 (bottom) to 4 (top)
    bool Selected = false;
    bool Free = false; // once set it stays set
    bool Removed = false;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst;
};

struct Cls_Mg23_Pair
{
    int First, Second;
};

struct Cls_Tile_Pairs
{
    std::unique_ptr<hgeSprite> Mg23_Background;
    std::unique_ptr<hgeSprite> Mg23_Reward;
    std::unique_ptr<hgeSprite> Mg23_Reward_Hover;
    hgeRect Mg23_Reward_Box;
    float Mg23_Reward_X = 0, Mg23_Reward_Y = 0;
    bool Mg23_Finished = false; // the key tile was clicked
    int Mg23_Pair_Count = 0;
    Cls_Mg23_Pair Mg23_Pairs[MG23_PAIR_COUNT] = {};
    int Mg23_Tile_Count = 0;
    Cls_Mg23_Tile Mg23_Tiles[MG23_TILE_COUNT];
    bool Mg23_Selected = false;
    int Mg23_Selected_Index = 0;           // read only while a tile is selected
    std::unique_ptr<hgeSprite> Mg23_Panel; // fixed, always at the slider's target
    std::unique_ptr<hgeSprite> Mg23_Slider;
    float Mg23_Slider_X = 0, Mg23_Slider_Y = 0;
    float Mg23_Slider_Target_X = 0, Mg23_Slider_Target_Y = 0;
    float Mg23_Slider_Start_X = 0, Mg23_Slider_Start_Y = 0;
    float Mg23_Slider_Ratio_X = 0, Mg23_Slider_Ratio_Y = 0;
};

// One atlas row of tile pictures: its first tile, how many, their layer and their centres on screen.
struct Cls_Mg23_Row_Param
{
    int First_Tile, Tile_Count, Layer;
};
extern const Cls_Mg23_Row_Param Mg23_Row_Params[MG23_ATLAS_ROWS];
extern const float Mg23_Tile_Centres[MG23_TILE_COUNT][2];
extern const Cls_Mg23_Pair Mg23_Pair_Params[MG23_PAIR_COUNT];

// The atlas cell (x, y) of tile i's 60 x 60 picture: the j-th tile of atlas row k lies at (60 j, 60 k).
void Mg23_Tile_Cell(int tile, float& x, float& y);

// Tiles, pairs, slider, reward point and flags as the chapter starts them (sprites apart).
void Mg23_Preset(Cls_Tile_Pairs& block);

// Every tile's hit box: half-size 20 around its centre.
void Mg23_Set_Hit_Rects(Cls_Tile_Pairs& block);
// Marks free every tile that no present tile of a higher layer overlaps (free stays set).
void Mg23_Free_Test(Cls_Tile_Pairs& block);

// A tile the player may pick under (x, y): free, present, not the key tile or its twin.
bool Mg23_Pickable(const Cls_Tile_Pairs& block, int tile, float x, float y);
// The click of the frame at (x, y). With nothing selected it selects the pickable tile there; with a
// tile selected it removes that tile and its partner when the partner is there and free, and ends the
// selection either way. Returns the pair removed (fire its first then its second burst, sound 123),
// else -1.
int Mg23_Click(Cls_Tile_Pairs& block, float x, float y);

// The key tile waits for its click: pairs 0 to 50 are gone and the puzzle is not finished.
bool Mg23_Key_Ready(const Cls_Tile_Pairs& block);
// The key tile lights up under (x, y) and takes a click there.
bool Mg23_Key_Under(const Cls_Tile_Pairs& block, float x, float y);

// The skip: every tile but the key tile and its twin is removed and nothing stays selected; the key
// tile still waits for its click.
void Mg23_Skip_Remove_Tiles(Cls_Tile_Pairs& block);
