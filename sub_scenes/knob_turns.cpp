// Sub-scene 59 of chapter 4: the eleven knobs and their linked quarter turns, the reward fading in,
// their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 59;
const float CENTRE_X = 512, CENTRE_Y = 384; // the screen's centre
const uint32_t HOVER_TINT = 0x303030;
const E_Sound_Effect TURN_SOUND = 42;
const float PI = 3.14159265f;

// The knob's picture turned by its angle in degrees: 90 draws it upright, a growing angle turns it
// counter-clockwise.
float Drawn_Rotation(float angle)
{
    return (360 - angle) / 180 * PI + PI / 2;
}

// The knobs under the mouse light up; a click turns the first of them and its linked knobs.
void Update_Knob_Clicks(Cls_Game& game)
{
    Cls_Knob_Turns& block = game.sub_scenes->knob_turns;
    const uint32_t lit = game.sub_scene_frame.alpha + HOVER_TINT;
    if (game.hge->Input_GetKey() == HGEK_LBUTTON) {
        const int knob = Mg59_Click(block, game.mouse_x, game.mouse_y);
        if (knob < 0) return;
        block.Mg59_Knobs[knob].Picture->SetColor(lit);
        game.Play_Sound_Effect(TURN_SOUND);
        return;
    }
    for (Cls_Mg59_Knob& knob : block.Mg59_Knobs)
        if (knob.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y)) knob.Picture->SetColor(lit);
}

} // namespace

void Cls_Game::Init_Sub_Scene_59()
{
    Cls_Knob_Turns& block = sub_scenes->knob_turns;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg59_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg59_Reward = Make_Sprite(atlas, 0, 0, 190, 190, 95, 95, 0);
    block.Mg59_Reward_Hover = Make_Sprite(atlas, 190, 0, 190, 190, 95, 95);
    for (int i = 0; i < MG59_KNOB_COUNT; ++i) {
        const Cls_Mg59_Knob_Param& param = Knobs_Param[i];
        block.Mg59_Knobs[i].Picture =
            Make_Centred_Sprite(atlas, float(param.X), float(param.Y), float(param.W), float(param.H), 0);
    }
    Mg59_Preset(block);
}

void Cls_Game::Update_Sub_Scene_59()
{
    Cls_Knob_Turns& block = sub_scenes->knob_turns;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg59_Finished)) block.Mg59_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg59_Background->SetColor(frame.alpha);
    for (Cls_Mg59_Knob& knob : block.Mg59_Knobs) knob.Picture->SetColor(frame.alpha);
    // The closing step: the reward fades in, and its last step solves the puzzle.
    if (block.Mg59_Finished && !frame.solved) {
        uint32_t colour = block.Mg59_Reward->GetColor();
        frame.solved = Mg59_Fade_In_Reward(colour);
        block.Mg59_Reward->SetColor(colour);
    }
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg59_Reward_Box, float(block.Mg59_Reward_X), float(block.Mg59_Reward_Y));
        return;
    }
    if (block.Mg59_Finished) return;
    if (Mg59_Win_Test(block))
        block.Mg59_Finished = true;
    else if (block.Mg59_Skip)
        Mg59_Skip_Upright(block);
    else if (block.Mg59_Turning)
        Mg59_Turn_Knobs(block, game_globals.frame_delta_time);
    else
        Update_Knob_Clicks(*this);
}

void Cls_Game::Render_Sub_Scene_59()
{
    Cls_Knob_Turns& block = sub_scenes->knob_turns;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg59_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (Cls_Mg59_Knob& knob : block.Mg59_Knobs)
            knob.Picture->RenderEx(float(knob.Pos_X), float(knob.Pos_Y), Drawn_Rotation(knob.Angle), 1);
        // The reward shows from the finish on, while it fades in.
        if (frame.open) {
            const float reward_x = float(block.Mg59_Reward_X), reward_y = float(block.Mg59_Reward_Y);
            if (block.Mg59_Finished) block.Mg59_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg59_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg59_Reward_Hover->Render(reward_x, reward_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    if (!block.Mg59_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
