// Sub-scene 69 of chapter 6: the board of 4 x 4 places with its three stones, the held stone turning
// and mirroring at the mouse, the reward under the stones and, once free, above them, in the shared
// frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 69;
const E_Sound_Effect ZONE_SOUND = 42;
const E_Sound_Effect DROP_SOUND = 123;
const uint32_t HOVER_LIGHT = 0x00303000;
const float PI = 3.1415927f;
const float HALF_TURN = 180, FULL_TURN = 360;

// Turns a stone angle in degrees into radians of 360 - angle: 90 gives 1.5 pi, and 0 gives 2 pi,
// which draws the same as 0.
float Turned(float angle)
{
    return (FULL_TURN - angle) / HALF_TURN * PI;
}

// The held stone's picture mirrors on the axis the mirror squeezes.
void Toggle_Flip(hgeSprite& sprite, bool along_x)
{
    bool flip_x, flip_y;
    // Only the chosen axis toggles and the other keeps its flip; the false argument leaves the
    // hotspot unflipped.
    sprite.GetFlip(&flip_x, &flip_y);
    if (along_x)
        flip_x = !flip_x;
    else
        flip_y = !flip_y;
    sprite.SetFlip(flip_x, flip_y, false);
}

} // namespace

void Cls_Game::Init_Sub_Scene_69()
{
    Cls_Board_Stones& block = sub_scenes->board_stones;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg69_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg69_Reward = Make_Sprite(atlas, 0, 360, 180, 80, 90, 40, 0);
    block.Mg69_Reward_Hover = Make_Sprite(atlas, 180, 360, 180, 80, 90, 40);
    for (int i = 0; i < MG69_STONE_COUNT; ++i) {
        const Cls_Mg69_Stone_Param& param = Stone_Params[i];
        block.Mg69_Stones[i].Sprite = Make_Centred_Sprite(atlas, float(param.Cell_X), float(param.Cell_Y),
                                                          float(param.Cell_W), float(param.Cell_H), 0);
    }
    Mg69_Preset(block);
}

void Cls_Game::Update_Sub_Scene_69()
{
    Cls_Board_Stones& block = sub_scenes->board_stones;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip is only recorded here; the next Mg69_Puzzle_Step call carries out the layout.
    if (Update_Skip_Test_Of(NUMBER, block.Mg69_Finished)) block.Mg69_Skip = true;
    Update_Sub_Scene_Frame();
    // Every sprite is reset to the frame alpha each update, so the hover light added below lasts
    // for one frame only.
    block.Mg69_Background->SetColor(frame.alpha);
    block.Mg69_Reward->SetColor(frame.alpha);
    for (Cls_Mg69_Stone& stone : block.Mg69_Stones) stone.Sprite->SetColor(frame.alpha);
    // The timer is a local zero, so no wait carries over between updates.
    float no_timer = 0; // solved on the next update
    Update_Solved_Transition_Of(NUMBER, block.Mg69_Finished, no_timer);
    // Once solved, only the reward step runs and puzzle input is ignored.
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg69_Reward_Box, block.Mg69_Reward_X, block.Mg69_Reward_Y);
        return;
    }
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Cls_Mg69_Step step = Mg69_Puzzle_Step(block, mouse_x, mouse_y, click, game_globals.frame_delta_time);
    if (step.Sound == MG69_SOUND_ZONE) Play_Sound_Effect(ZONE_SOUND);
    if (step.Sound == MG69_SOUND_DROP) Play_Sound_Effect(DROP_SOUND);
    // Adding HOVER_LIGHT to the colour value brightens the stone under the mouse; a hover is
    // reported only while the hand is empty.
    if (step.Hover_Stone >= 0) block.Mg69_Stones[step.Hover_Stone].Sprite->SetColor(frame.alpha + HOVER_LIGHT);
    // The flip toggles when the squeeze is at its smallest, so the picture grows back already
    // mirrored on the squeezed axis.
    if (step.Flip_Toggled) Toggle_Flip(*block.Mg69_Stones[block.Mg69_Held_Stone].Sprite, block.Mg69_Mirror_Along_X);
    // After the skip layout, the flips come from Finish_Stones_Params, since the rule state does
    // not keep them.
    if (step.Laid_Out)
        for (int i = 0; i < MG69_STONE_COUNT; ++i)
            block.Mg69_Stones[i].Sprite->SetFlip(Finish_Stones_Params[i].Flip_X, Finish_Stones_Params[i].Flip_Y, false);
}

void Cls_Game::Render_Sub_Scene_69()
{
    Cls_Board_Stones& block = sub_scenes->board_stones;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg69_Background->Render(512, 384);
        // Until the puzzle is finished, the reward is drawn under the stones at the item place;
        // afterwards it is drawn above them, and only while the frame is open.
        if (!block.Mg69_Finished) block.Mg69_Reward->Render(block.Mg69_Item_Place.x, block.Mg69_Item_Place.y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // A lifted stone has On_Board cleared, so it is drawn only at the mouse, below.
        for (const Cls_Mg69_Stone& stone : block.Mg69_Stones)
            if (stone.On_Board)
                stone.Sprite->RenderEx(stone.Position.x, stone.Position.y, Turned(float(stone.Angle)), 1.0f, 0.0f);
        if (block.Mg69_Holding) {
            const Cls_Mg69_Stone& held = block.Mg69_Stones[block.Mg69_Held_Stone];
            if (block.Mg69_Turning)
                held.Sprite->RenderEx(mouse_x, mouse_y, Turned(block.Mg69_Turn_Angle), 1.0f, 0.0f);
            else if (block.Mg69_Mirroring)
                held.Sprite->RenderEx(mouse_x, mouse_y, Turned(float(held.Angle)), block.Mg69_Mirror_Scale_X,
                                      block.Mg69_Mirror_Scale_Y);
            else
                held.Sprite->RenderEx(mouse_x, mouse_y, Turned(float(held.Angle)), 1.0f, 0.0f);
        }
        if (frame.open) {
            if (block.Mg69_Finished) block.Mg69_Reward->Render(block.Mg69_Reward_X, block.Mg69_Reward_Y);
            if (frame.solved && block.Mg69_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg69_Reward_Hover->Render(block.Mg69_Reward_X, block.Mg69_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the puzzle is finished, whether the frame is open or not.
    if (!block.Mg69_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
