// Sub-scene 22 of chapter 4: the pipe tiles, the water's particle systems and the rising reward, their
// update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 22;
const char* const WATER_PRESET = "textures/mini5_parr.psi";
// The source fires once in Init_Sub_Scene_22 and is drawn whenever the frame shows, before any
// water flows.
const float SOURCE_X = 272, SOURCE_Y = 428;
const float FRONT_X = 514, FRONT_Y = 634;
// At 60 updates a second, the reward climbs about 1.67 px per update until it is held at RISEN_Y.
const float RISE_SPEED = 100; // px/s
const float RISEN_Y = 555;
// A quarter turn of pi/2 rad takes about 0.157 s, roughly ten updates at 60 per second.
const float TURN_SPEED = 10; // radians per second
// The flow systems are updated and drawn only while frame.alpha is above this, so they stay still
// and hidden through the low part of a fade.
const uint32_t FLOW_SHOWN_ALPHA = 0x8F000000;
// Added to the colour for one frame only, since Update_Sub_Scene_22 sets every tile back to
// frame.alpha each update.
const uint32_t HOVER_TINT = 0x008000;
const E_Sound_Effect TURN_SOUND = 83;

// Column by column, skipping absent tiles such as the four corners.
template <typename Visit> void For_Each_Present_Tile(Cls_Pipe_Tiles& block, Visit visit)
{
    for (int col = 0; col < MG22_COLUMNS; ++col)
        for (int row = 0; row < MG22_ROWS; ++row)
            if (block.Mg22_Tiles[col][row].Present) visit(col, row, block.Mg22_Tiles[col][row]);
}

} // namespace

void Cls_Game::Init_Sub_Scene_22()
{
    Cls_Pipe_Tiles& block = sub_scenes->pipe_tiles;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg22_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg22_Reward = Make_Sprite(atlas, 0, 0, 220, 100, 110, 50, 0);
    block.Mg22_Reward_Hover = Make_Sprite(atlas, 0, 100, 220, 100, 110, 50);
    block.Mg22_Front = Make_Sprite(atlas, 0, 200, 220, 100, 110, 50, 0);
    // Must run before the sprites below: it sets which tiles are present and their Kind, which
    // picks the atlas row (Kind 1 reads y 70).
    Mg22_Preset(block);
    For_Each_Present_Tile(block, [&](int, int, Cls_Mg22_Tile& tile) {
        tile.Sprite =
            Make_Centred_Sprite(atlas, 220, MG22_TILE_SIZE * float(tile.Kind), MG22_TILE_SIZE, MG22_TILE_SIZE, 0);
    });
    // The source and all six flows draw with this one sprite, so it must outlive them.
    block.Mg22_Spark_Sprite = Make_Sub_Scene_Particle_Sprite(0);
    block.Mg22_Source = std::make_unique<hgeParticleSystem>(WATER_PRESET, block.Mg22_Spark_Sprite.get());
    for (auto& flow : block.Mg22_Flow)
        flow = std::make_unique<hgeParticleSystem>(WATER_PRESET, block.Mg22_Spark_Sprite.get());
    block.Mg22_Source->FireAt(SOURCE_X, SOURCE_Y);
}

void Cls_Game::Update_Sub_Scene_22()
{
    Cls_Pipe_Tiles& block = sub_scenes->pipe_tiles;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg22_Flowing)) Mg22_Start_Skip(block);
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite : {block.Mg22_Background.get(), block.Mg22_Reward.get(), block.Mg22_Front.get()})
        sprite->SetColor(frame.alpha);
    For_Each_Present_Tile(block, [&](int, int, Cls_Mg22_Tile& tile) { tile.Sprite->SetColor(frame.alpha); });
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg22_Reward_Box, block.Mg22_Reward_X, block.Mg22_Reward_Y);

    // Tested only until the water flows, so the six flows fire once; a tile still mid-turn counts
    // by its old orientation.
    if (!block.Mg22_Flowing && Mg22_Flow_Walk(block) == MG22_PATH_LENGTH) {
        block.Mg22_Flowing = true;
        for (int k = 0; k < MG22_FLOW_COUNT; ++k)
            block.Mg22_Flow[k]->FireAt(Mg22_Flow_Points[k][0], Mg22_Flow_Points[k][1]);
    }
    // The reward rises on the water; its arrival is the step that solves the puzzle.
    if (block.Mg22_Flowing) {
        block.Mg22_Reward_Y -= RISE_SPEED * game_globals.frame_delta_time;
        // Arrival clamps the reward to RISEN_Y and solves the puzzle; later updates clamp it again
        // and keep solved set.
        if (block.Mg22_Reward_Y <= RISEN_Y) {
            block.Mg22_Reward_Y = RISEN_Y;
            frame.solved = true;
        }
    }

    if (hge->Input_GetKey() == HGEK_LBUTTON && Mg22_Click_Tile(block, mouse_x, mouse_y)) Play_Sound_Effect(TURN_SOUND);
    const float turn = TURN_SPEED * game_globals.frame_delta_time;
    // Every present tile is passed each update, and the returned end of a quarter turn is unused
    // here.
    For_Each_Present_Tile(block, [&](int col, int row, Cls_Mg22_Tile&) { Mg22_Turn_Tile(block, col, row, turn); });
}

void Cls_Game::Render_Sub_Scene_22()
{
    Cls_Pipe_Tiles& block = sub_scenes->pipe_tiles;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg22_Background->Render(512, 384);
        // Hover only where a click could turn a tile: not once the water flows or the skip was
        // taken.
        const bool playing = !block.Mg22_Flowing && !block.Mg22_Skip;
        For_Each_Present_Tile(block, [&](int, int, Cls_Mg22_Tile& tile) {
            if (playing && tile.Hit_Rect.TestPoint(mouse_x, mouse_y)) tile.Sprite->SetColor(frame.alpha + HOVER_TINT);
            tile.Sprite->RenderEx(tile.X, tile.Y, tile.Angle, 1);
        });
        const float dt = game_globals.frame_delta_time;
        block.Mg22_Source->Update(dt);
        block.Mg22_Source->Render();
        if (frame.alpha > FLOW_SHOWN_ALPHA)
            for (auto& flow : block.Mg22_Flow) {
                flow->Update(dt);
                flow->Render();
            }
        // Before it is solved, the rising reward shows even while the frame fades; once solved, it
        // shows only while the frame is open.
        if (!frame.solved) block.Mg22_Reward->Render(block.Mg22_Reward_X, block.Mg22_Reward_Y);
        if (frame.solved && frame.open) {
            block.Mg22_Reward->Render(block.Mg22_Reward_X, block.Mg22_Reward_Y);
            // The hover picture waits until the reward is fully faded in.
            if (block.Mg22_Reward_Box.TestPoint(mouse_x, mouse_y) && block.Mg22_Reward->GetColor() == SPRITE_OPAQUE)
                block.Mg22_Reward_Hover->Render(block.Mg22_Reward_X, block.Mg22_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // Drawn after the reward and the tiles, so the reward comes up from behind it.
        block.Mg22_Front->Render(FRONT_X, FRONT_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
