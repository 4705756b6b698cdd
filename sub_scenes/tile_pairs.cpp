// Sub-scene 23 of chapter 4: the pile of tiles with their bursts, the key tile and the panel that
// slides off the reward, their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 23;
const char* const BURST_PRESET = "textures/mini21_par.psi";
const float CENTRE_X = 512, CENTRE_Y = 384; // the screen's centre
const float BURST_CELL_X = 32;
const float TILE_HOT = MG23_CELL_SIZE / 2;
const float PANEL_X = 598, PANEL_Y = 384; // the fixed panel, over the slider's end
const float SLIDE_SPEED = 1.0f;
const uint32_t TILE_LIGHT = 0x808080;
const E_Sound_Effect PAIR_SOUND = 123;

void Fire_Burst(Cls_Mg23_Tile& tile)
{
    tile.Burst->FireAt(tile.Pos_X, tile.Pos_Y);
}

// The skip takes every tile but the key tile and its twin off the pile, each in its burst, without a
// sound; the key tile still waits for its click.
void Skip_Remove_Tiles(Cls_Tile_Pairs& block)
{
    Mg23_Skip_Remove_Tiles(block);
    for (int i = 0; i < MG23_TILE_COUNT; ++i)
        if (i != MG23_KEY_TILE && i != MG23_KEY_TWIN) Fire_Burst(block.Mg23_Tiles[i]);
}

// Once the key tile is clicked the slider moves off the reward; its arrival solves the puzzle. A long
// frame that carries it past its target arrives too.
void Slide_Panel(Cls_Game& game)
{
    Cls_Tile_Pairs& block = game.sub_scenes->tile_pairs;
    if (Arrive_Or_Snap(block.Mg23_Slider_Start_X, block.Mg23_Slider_Start_Y, block.Mg23_Slider_Target_X,
                       block.Mg23_Slider_Target_Y, ARRIVAL_TOLERANCE, block.Mg23_Slider_X, block.Mg23_Slider_Y)) {
        game.sub_scene_frame.solved = true;
        return;
    }
    game.Move_Point_Towards(block.Mg23_Slider_Start_X, block.Mg23_Slider_Target_X, block.Mg23_Slider_Start_Y,
                            block.Mg23_Slider_Target_Y, block.Mg23_Slider_Ratio_X, block.Mg23_Slider_Ratio_Y,
                            SLIDE_SPEED, block.Mg23_Slider_X, block.Mg23_Slider_Y);
}

// The tiles of one layer; the finished key tile shows its twin's picture in every layer. The bursts
// are drawn and advanced here.
void Render_Layer(Cls_Game& game, int layer)
{
    Cls_Tile_Pairs& block = game.sub_scenes->tile_pairs;
    const uint32_t alpha = game.sub_scene_frame.alpha;
    for (int i = 0; i < MG23_TILE_COUNT; ++i) {
        Cls_Mg23_Tile& tile = block.Mg23_Tiles[i];
        if (block.Mg23_Finished && i == MG23_KEY_TILE) {
            block.Mg23_Tiles[MG23_KEY_TWIN].Picture->Render(tile.Pos_X, tile.Pos_Y);
            continue;
        }
        if (tile.Layer != layer) continue;
        if (tile.Selected || Mg23_Pickable(block, i, game.mouse_x, game.mouse_y))
            tile.Picture->SetColor(alpha + TILE_LIGHT);
        if (!tile.Removed) tile.Picture->Render(tile.Pos_X, tile.Pos_Y);
        if (i == MG23_KEY_TILE || i == MG23_KEY_TWIN) continue;
        tile.Burst->Render();
        tile.Burst->Update(game_globals.frame_delta_time);
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_23()
{
    Cls_Tile_Pairs& block = sub_scenes->tile_pairs;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg23_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg23_Reward = Make_Sprite(atlas, 0, 840, 140, 70, 70, 35);
    block.Mg23_Reward_Hover = Make_Sprite(atlas, 140, 840, 140, 70, 70, 35);
    block.Mg23_Slider = Make_Sprite(atlas, 360, 0, 180, 140, 90, 70);
    block.Mg23_Panel = Make_Sprite(atlas, 360, 140, 180, 140, 90, 70);
    for (int i = 0; i < MG23_TILE_COUNT; ++i) {
        Cls_Mg23_Tile& tile = block.Mg23_Tiles[i];
        tile.Burst_Sprite = Make_Sub_Scene_Particle_Sprite(BURST_CELL_X);
        tile.Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, tile.Burst_Sprite.get());
        float x, y;
        Mg23_Tile_Cell(i, x, y);
        tile.Picture = Make_Sprite(atlas, x, y, MG23_CELL_SIZE, MG23_CELL_SIZE, TILE_HOT, TILE_HOT, 0);
    }
    Mg23_Preset(block);
}

void Cls_Game::Update_Sub_Scene_23()
{
    Cls_Tile_Pairs& block = sub_scenes->tile_pairs;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg23_Finished)) Skip_Remove_Tiles(block);
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite : {block.Mg23_Background.get(), block.Mg23_Slider.get(), block.Mg23_Panel.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg23_Tile& tile : block.Mg23_Tiles) tile.Picture->SetColor(frame.alpha);

    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if (Mg23_Key_Under(block, mouse_x, mouse_y)) {
        block.Mg23_Tiles[MG23_KEY_TILE].Picture->SetColor(frame.alpha + TILE_LIGHT);
        if (click) block.Mg23_Finished = true;
    }
    if (block.Mg23_Finished && !frame.solved) Slide_Panel(*this);
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg23_Reward_Box, block.Mg23_Reward_X, block.Mg23_Reward_Y);

    // The pile plays on in the solved state, where nothing is left to select.
    Mg23_Set_Hit_Rects(block);
    Mg23_Free_Test(block);
    if (!click) return;
    const int pair = Mg23_Click(block, mouse_x, mouse_y);
    if (pair < 0) return;
    Fire_Burst(block.Mg23_Tiles[block.Mg23_Pairs[pair].First]);
    Fire_Burst(block.Mg23_Tiles[block.Mg23_Pairs[pair].Second]);
    Play_Sound_Effect(PAIR_SOUND);
}

void Cls_Game::Render_Sub_Scene_23()
{
    Cls_Tile_Pairs& block = sub_scenes->tile_pairs;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg23_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // The reward lies under the slider from the start; the tiles lie over the celebration.
        if (frame.open) {
            block.Mg23_Reward->Render(block.Mg23_Reward_X, block.Mg23_Reward_Y);
            if (frame.solved) {
                if (block.Mg23_Reward_Box.TestPoint(mouse_x, mouse_y))
                    block.Mg23_Reward_Hover->Render(block.Mg23_Reward_X, block.Mg23_Reward_Y);
                Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
            }
        }
        block.Mg23_Slider->Render(block.Mg23_Slider_X, block.Mg23_Slider_Y);
        block.Mg23_Panel->Render(PANEL_X, PANEL_Y);
        for (int layer = 1; layer <= MG23_LAYERS; ++layer) Render_Layer(*this, layer);
    }
    if (!block.Mg23_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
