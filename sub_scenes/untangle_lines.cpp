// Sub-scene 61 of chapter 4: the nails with their sparks, the lines between them, the glides of two
// nails and the result pictures, their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 61;
const float CENTRE_X = 512, CENTRE_Y = 384; // the screen's centre
const char* const SPARK_PRESET = "textures/mini39_par.psi";
const float SPARK_CELL_X = 32;
const uint32_t SPARK_COLOUR = 0xFFFF00FF;
const uint32_t SELECTED_TINT = 0x00303014;
const float LINE_Z = 0.5f;
const E_Sound_Effect NAIL_SOUND = 33;
// The result pictures by their number from 1.
const int PICTURE_1 = 0, PICTURE_2 = 1, PICTURE_4 = 3;

// The two gliding nails move on together; once the first is at or past its target both stand on
// their targets, their sparks stop and they exchange their hit boxes.
void Glide(Cls_Game& game)
{
    Cls_Untangle_Lines& block = game.sub_scenes->untangle_lines;
    Cls_Mg61_Nail& first = block.Mg61_Nails[block.Mg61_First];
    Cls_Mg61_Nail& second = block.Mg61_Nails[block.Mg61_Second];
    for (Cls_Mg61_Nail* nail : {&first, &second})
        game.Move_Point_To_Target(nail->From_X, nail->From_Y, nail->To_X, nail->To_Y, block.Mg61_Swapping,
                                  nail->X_Moves, nail->X_Increases, nail->Y_Moves, nail->Y_Decreases, nail->Ratio_X,
                                  nail->Ratio_Y, block.Mg61_Swap_Speed, nail->X, nail->Y);
    if (block.Mg61_Swapping) {
        first.Sparks->MoveTo(first.X, first.Y);
        second.Sparks->MoveTo(second.X, second.Y);
        return;
    }
    first.Sparks->Stop(false);
    second.Sparks->Stop(false);
    Mg61_End_Swap(block);
}

// The nails under the mouse light up; a click selects the first of them, and a second nail starts
// the glide with both nails' sparks.
void Update_Nail_Clicks(Cls_Game& game)
{
    Cls_Untangle_Lines& block = game.sub_scenes->untangle_lines;
    const uint32_t lit = game.sub_scene_frame.alpha + SELECTED_TINT;
    if (game.hge->Input_GetKey() != HGEK_LBUTTON) {
        for (Cls_Mg61_Nail& nail : block.Mg61_Nails)
            if (nail.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y)) nail.Sprite->SetColor(lit);
        return;
    }
    const int clicked = Mg61_Click(block, game.mouse_x, game.mouse_y);
    if (clicked < 0) return;
    block.Mg61_Nails[clicked].Sprite->SetColor(lit);
    game.Play_Sound_Effect(NAIL_SOUND);
    if (!block.Mg61_Swapping) return;
    for (int index : {block.Mg61_First, block.Mg61_Second}) {
        Cls_Mg61_Nail& nail = block.Mg61_Nails[index];
        nail.Sparks->FireAt(float(nail.From_X), float(nail.From_Y));
    }
}

// With the nails at rest: no crossing starts the result; the skip puts the nails home; else the clicks.
void Update_Idle(Cls_Game& game)
{
    Cls_Untangle_Lines& block = game.sub_scenes->untangle_lines;
    if (!Mg61_Crossing_Test(block))
        Mg61_Start_Result(block);
    else if (block.Mg61_Skip)
        Mg61_Skip_Home(block);
    else
        Update_Nail_Clicks(game);
}

void Render_Picture(Cls_Untangle_Lines& block, int picture)
{
    block.Mg61_Pictures[picture]->Render(float(block.Mg61_Picture_X[picture]), float(block.Mg61_Picture_Y[picture]));
}

// Every line five times, shifted, in its colour; then the nails and their sparks.
void Render_Lines_And_Nails(Cls_Game& game)
{
    Cls_Untangle_Lines& block = game.sub_scenes->untangle_lines;
    for (const Cls_Mg61_Line& line : block.Mg61_Lines) {
        const Cls_Mg61_Nail& a = block.Mg61_Nails[line.Nail_A];
        const Cls_Mg61_Nail& b = block.Mg61_Nails[line.Nail_B];
        const uint32_t colour = Mg61_Line_Colour(line, game.sub_scene_frame.alpha);
        for (const auto& offset : Mg61_Line_Offsets)
            game.hge->Gfx_RenderLine(a.X + offset[0], a.Y + offset[1], b.X + offset[0], b.Y + offset[1], colour,
                                     LINE_Z);
    }
    for (Cls_Mg61_Nail& nail : block.Mg61_Nails) {
        nail.Sprite->Render(nail.X, nail.Y);
        nail.Sparks->Update(block.Mg61_Spark_Time_Scale * game_globals.frame_delta_time);
        nail.Sparks->Render();
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_61()
{
    Cls_Untangle_Lines& block = sub_scenes->untangle_lines;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg61_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    for (int p = 0; p < MG61_PICTURE_COUNT; ++p) {
        const Cls_Mg61_Picture_Param& picture = Mg61_Picture_Params[p];
        block.Mg61_Pictures[p] = Make_Sprite(atlas, float(picture.X), float(picture.Y), float(picture.W),
                                             float(picture.H), float(picture.Hot_X), float(picture.Hot_Y));
    }
    block.Mg61_Reward = Make_Sprite(atlas, 420, 182, 180, 360, 90, 180);
    block.Mg61_Reward_Hover = Make_Sprite(atlas, 240, 182, 180, 360, 90, 180);
    for (Cls_Mg61_Nail& nail : block.Mg61_Nails) {
        nail.Sprite = Make_Sprite(atlas, 780, 182, 40, 40, 20, 20, 0);
        nail.Spark_Sprite = Make_Sub_Scene_Particle_Sprite(SPARK_CELL_X);
        nail.Spark_Sprite->SetColor(SPARK_COLOUR);
        nail.Sparks = std::make_unique<hgeParticleSystem>(SPARK_PRESET, nail.Spark_Sprite.get());
    }
    Mg61_Preset(block);
}

void Cls_Game::Update_Sub_Scene_61()
{
    Cls_Untangle_Lines& block = sub_scenes->untangle_lines;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg61_Finished)) block.Mg61_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg61_Background->SetColor(frame.alpha);
    for (Cls_Mg61_Nail& nail : block.Mg61_Nails) nail.Sprite->SetColor(frame.alpha);
    for (int selected : {block.Mg61_First, block.Mg61_Second})
        if (selected >= 0) block.Mg61_Nails[selected].Sprite->SetColor(frame.alpha + SELECTED_TINT);
    float no_timer = 0;
    Update_Solved_Transition_Of(NUMBER, block.Mg61_Finished, no_timer);
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg61_Reward_Box, float(block.Mg61_Reward_X), float(block.Mg61_Reward_Y));
        return;
    }
    if (block.Mg61_Swapping)
        Glide(*this);
    else if (block.Mg61_Phase_1 || block.Mg61_Phase_2)
        Mg61_Count_Result_Phase(block);
    else
        Update_Idle(*this);
}

void Cls_Game::Render_Sub_Scene_61()
{
    Cls_Untangle_Lines& block = sub_scenes->untangle_lines;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg61_Background->Render(CENTRE_X, CENTRE_Y);
        if (block.Mg61_Phase_2)
            for (int p = 0; p < MG61_PICTURE_COUNT; ++p) Render_Picture(block, p);
        if (!block.Mg61_Finished && !block.Mg61_Phase_2) Render_Lines_And_Nails(*this);
        if (frame.open) {
            const float reward_x = float(block.Mg61_Reward_X), reward_y = float(block.Mg61_Reward_Y);
            if (block.Mg61_Finished) {
                Render_Picture(block, PICTURE_1);
                Render_Picture(block, PICTURE_2);
                block.Mg61_Reward->Render(reward_x, reward_y);
            }
            if (frame.solved) {
                if (block.Mg61_Reward_Box.TestPoint(mouse_x, mouse_y))
                    block.Mg61_Reward_Hover->Render(reward_x, reward_y);
                Render_Picture(block, PICTURE_4);
                Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
            }
        }
        // The frame lies over the result pictures and the celebration.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    if (!block.Mg61_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
