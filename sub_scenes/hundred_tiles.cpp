// Mini-game 57 of chapter 3: a click turns a tile a quarter turn, swelling on the way; once every tile
// stands upright the tiles fade out over the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 56, ATLAS_TEXTURE = 57;
const char* const SPARKLE_PRESET = "textures/mini6_mag.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const float PI = 3.1415927f;
const float TILE_SIZE = 42;
// Added to frame.alpha for the hovered tile, this raises the colour's green byte by 0x30.
const uint32_t HOVER_TINT = 0x3000;
const int SPARKLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE; // the sparkles glow additively
// The reward box (454, 266)-(553, 525) as a centre and half-sizes.
const float REWARD_BOX_X = 503.5f, REWARD_BOX_Y = 395.5f, REWARD_HALF_WIDTH = 49.5f, REWARD_HALF_HEIGHT = 129.5f;
const E_Sound_Effect TURN_SOUND = 42;
const int REWARD_RECORD = 11; // the second collection's fifth piece
const int REWARD_TASK_LINE = 5;
const int REWARD_HOTSPOT = 0;
// Passed to Render_Sub_Scene_Frame; the border pass switches to 0 once the board is solved.
const int NUMBER = 57;

// Upright (90 degrees) is the tile as it lies in the atlas; each quarter turn adds 90 degrees.
float Tile_Rotation(float angle)
{
    // Converts degrees to radians with the direction reversed: angle 90 gives 3 pi/2 + pi/2 = 2
    // pi, the atlas orientation, and angle 180 gives pi + pi/2 = 3 pi/2.
    return (360 - angle) / 180 * PI + PI / 2;
}

// The tiles lose their colour together; once tile 0's is gone every tile is clear. True then.
bool Fade_Tiles(Cls_Hundred_Tiles& block)
{
    bool faded = false;
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        hgeSprite& sprite = *block.Mg57_Tiles[t].Sprite;
        uint32_t colour = sprite.GetColor();
        const bool gone = Mg57_Fade_Step(colour);
        sprite.SetColor(colour);
        // Only tile 0's result decides, but every tile is still stepped on each call.
        if (t == 0) faded = gone;
    }
    if (!faded) return false;
    for (Cls_Rotating_Tile& tile : block.Mg57_Tiles) tile.Sprite->SetColor(0);
    return true;
}

} // namespace

void Cls_Game::Init_Sub_Scene_57()
{
    Cls_Hundred_Tiles& block = sub_scenes->hundred_tiles;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg57_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    Mg57_Preset(block);
    block.Mg57_Reward = Make_Sprite(atlas, 420, 0, 100, 260, 50, 130);
    block.Mg57_Reward_Hover = Make_Sprite(atlas, 520, 0, 100, 260, 50, 130);
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        Cls_Rotating_Tile& tile = block.Mg57_Tiles[t];
        const float column = float(t % MG57_COLUMN_COUNT), row = float(t / MG57_COLUMN_COUNT);
        // Tile t's source square is the 42 px cell at column t % MG57_COLUMN_COUNT and row t /
        // MG57_COLUMN_COUNT, shifted one pixel lower; tile 0 starts at (0, 1).
        tile.Sprite = Make_Sprite(atlas, TILE_SIZE * column, TILE_SIZE * row + 1, TILE_SIZE, TILE_SIZE, TILE_SIZE / 2,
                                  TILE_SIZE / 2, 0);
        tile.Sparkle_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 0, 96, 32, 32, 16, 16);
        tile.Sparkle_Sprite->SetBlendMode(SPARKLE_BLEND);
        tile.Sparkle = std::make_unique<hgeParticleSystem>(SPARKLE_PRESET, tile.Sparkle_Sprite.get());
    }
}

void Cls_Game::Update_Sub_Scene_57()
{
    Cls_Hundred_Tiles& block = sub_scenes->hundred_tiles;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip only raises the flag here; Mg57_Skip_Step acts on it below, and only while the
    // board is not solved.
    if (Update_Skip_Test(block.Mg57_Tiles_Complete)) block.Mg57_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg57_Background->SetColor(frame.alpha);
    // Once the tiles are complete, Fade_Tiles owns their colour, so frame alpha no longer
    // overwrites it.
    if (!block.Mg57_Tiles_Complete)
        for (Cls_Rotating_Tile& tile : block.Mg57_Tiles) tile.Sprite->SetColor(frame.alpha);
    // The board counts as solved only when the fade has finished, so the reward step and the
    // celebration wait for the tiles to clear.
    if (block.Mg57_Tiles_Complete && !frame.solved && Fade_Tiles(block)) frame.solved = true;
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg57_Reward_Box, REWARD_BOX_X, REWARD_BOX_Y, REWARD_HALF_WIDTH, REWARD_HALF_HEIGHT,
                               CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        // A solved board takes no more turning or clicks.
        return;
    }
    // When the completion test or the skip step reports true, the update ends before any hover,
    // click or turn step.
    if (Mg57_Complete_Test(block)) return;
    if (Mg57_Skip_Step(block)) return;
    // Hover and clicks are handled only between turns, so only one tile turns at a time.
    if (!block.Mg57_Turning) {
        const int hovered = Mg57_Tile_At(block, mouse_x, mouse_y);
        if (hovered >= 0) block.Mg57_Tiles[hovered].Sprite->SetColor(frame.alpha + HOVER_TINT);
        const int clicked = hge->Input_GetKey() == HGEK_LBUTTON ? Mg57_Click(block, mouse_x, mouse_y) : -1;
        if (clicked >= 0) {
            const Cls_Rotating_Tile& tile = block.Mg57_Tiles[clicked];
            Play_Sound_Effect(TURN_SOUND);
            tile.Sparkle->FireAt(float(tile.Centre_X), float(tile.Centre_Y));
            // The update that takes the click returns before Mg57_Turn_Step, so the turn advances
            // from the next update.
            return;
        }
    }
    Mg57_Turn_Step(block, game_globals.frame_delta_time);
}

void Cls_Game::Render_Sub_Scene_57()
{
    Cls_Hundred_Tiles& block = sub_scenes->hundred_tiles;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg57_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        const float reward_x = float(block.Mg57_Reward_X), reward_y = float(block.Mg57_Reward_Y);
        if (frame.open) {
            // The reward is drawn before the tiles, so fading tiles cover it until they clear.
            if (block.Mg57_Tiles_Complete) block.Mg57_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg57_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg57_Reward_Hover->Render(reward_x, reward_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        const bool turning = block.Mg57_Turning && block.Mg57_Turning_Tile >= 0;
        const float sparkle_time = block.Mg57_Sparkle_Time_Factor * game_globals.frame_delta_time;
        for (int t = 0; t < MG57_TILE_COUNT; t++) {
            Cls_Rotating_Tile& tile = block.Mg57_Tiles[t];
            // The turning tile is left out here and drawn last with its scale, so while it swells
            // it lies over its neighbours.
            if (!turning || t != block.Mg57_Turning_Tile)
                tile.Sprite->RenderEx(float(tile.Centre_X), float(tile.Centre_Y), Tile_Rotation(tile.Angle));
            tile.Sparkle->Update(sparkle_time);
            tile.Sparkle->Render();
        }
        if (turning) {
            Cls_Rotating_Tile& tile = block.Mg57_Tiles[block.Mg57_Turning_Tile];
            tile.Sprite->RenderEx(float(tile.Centre_X), float(tile.Centre_Y), Tile_Rotation(tile.Angle),
                                  block.Mg57_Turning_Scale_X, block.Mg57_Turning_Scale_Y);
        }
    }
    // The help pass is drawn only until every tile stands upright.
    if (!block.Mg57_Tiles_Complete) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
