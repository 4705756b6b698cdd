// Mini-game 51 of chapter 1: patches of a picture swapped in pairs, flying with trailing sparkles,
// until every one is home; then they fade out together over the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 52, ATLAS_TEXTURE = 39;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_SIZE = 40;
const int REWARD_RECORD = 10; // the second collection's fourth piece
const int TASK_LINE = 4;
const int OWN_HOTSPOT = 1;
const E_Sound_Effect SWAP_SOUND = 33;

const float PATCH_SIZE = 100;
const uint32_t TRAIL_COLOUR = 0xFFFF00FF;
// Added to the frame's colour to light the selected patch and any patch under the mouse.
const uint32_t LIT_PATCH = 0x303030;
const char* const TRAIL_PRESET = "textures/mini39_par.psi";

const uint32_t FADE_STEP = 0x07000000;
// FADE_STEP takes 7 off the alpha byte each update, and a colour under FADE_GONE, with alpha below
// 8, goes to 0: from alpha 255 that is 36 steps down to 3, zeroed in the 37th call.
const uint32_t FADE_GONE = 0x08000000;

// A patch and its trail; the patch only before the result state.
void Render_Patch(Cls_Mg51_Patch& patch, bool solved, float trail_delta_time)
{
    if (!solved) patch.Sprite->Render(patch.X, patch.Y);
    patch.Trail->Update(trail_delta_time);
    patch.Trail->Render();
}

// One frame of the patches' fade-out after the win; true once the last one is gone.
bool Fade_Patches(Cls_Patches& block)
{
    bool gone = false;
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        hgeSprite& sprite = *block.Mg51_Patches[i].Sprite;
        const uint32_t colour = sprite.GetColor();
        if (colour < FADE_GONE) {
            sprite.SetColor(0);
            // Only the last patch decides: the result is true whenever patch 15 is below
            // FADE_GONE, and again on every later call, since a colour of 0 stays below it.
            gone = i == MG51_PATCH_COUNT - 1;
        } else {
            sprite.SetColor(colour - FADE_STEP);
        }
    }
    return gone;
}

} // namespace

void Cls_Game::Init_Sub_Scene_51()
{
    Cls_Patches& block = sub_scenes->patches;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE], particles = textures[TEXTURE_PARTICLES];
    // The 800x600 background has its hot spot at its middle and is drawn at (512, 384).
    block.Mg51_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg51_Reward = Make_Centred_Sprite(atlas, 400, 120, 180, 120);
    block.Mg51_Reward_Hover = Make_Centred_Sprite(atlas, 400, 0, 180, 120);
    for (int i = 0; i < MG51_PATCH_COUNT; i++) {
        Cls_Mg51_Patch& patch = block.Mg51_Patches[i];
        // Patch i shows the atlas cell in column i % 4 and row i / 4, 100 px each: patch 6 is the
        // cell at (200, 100), the picture for home slot 6.
        patch.Sprite = Make_Centred_Sprite(atlas, PATCH_SIZE * float(i % MG51_SIDE), PATCH_SIZE * float(i / MG51_SIDE),
                                           PATCH_SIZE, PATCH_SIZE, 0);
        patch.Trail_Sprite = Make_Particle_Sprite(particles, 32, 64, TRAIL_COLOUR);
        // The system draws with Trail_Sprite; Trail is declared after it in the struct, so it is
        // destroyed first.
        patch.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, patch.Trail_Sprite.get());
    }
    Mg51_Preset(block);
}

void Cls_Game::Update_Sub_Scene_51()
{
    Cls_Patches& block = sub_scenes->patches;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg51_Won)) block.Mg51_Skip = true;
    Update_Sub_Scene_Frame();

    block.Mg51_Background->SetColor(frame.alpha);
    // Patch colours are reset only before the win, so the reset does not undo the fade in
    // Fade_Patches.
    if (!block.Mg51_Won)
        for (Cls_Mg51_Patch& patch : block.Mg51_Patches) patch.Sprite->SetColor(frame.alpha);
    if (block.Mg51_Selected != -1) block.Mg51_Patches[block.Mg51_Selected].Sprite->SetColor(frame.alpha + LIT_PATCH);

    if (frame.solved) {
        if (Update_Reward_Step(block.Mg51_Reward_Box, float(block.Mg51_Reward_X), float(block.Mg51_Reward_Y),
                               REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(TASK_LINE);
            Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
        }
        return;
    }
    // The fade runs every update after the win until the last patch is gone; the rest of this
    // update still runs.
    if (block.Mg51_Won && Fade_Patches(block)) frame.solved = true;
    if (block.Mg51_Skip) {
        // Every patch goes home with its slot equal to its index, which the win test then finds.
        Mg51_Complete_Skip(block);
        return;
    }
    if (block.Mg51_Swap) {
        // The references are taken before the step, because the step resets the swap indexes to -1
        // when the swap ends.
        Cls_Mg51_Patch& first = block.Mg51_Patches[block.Mg51_First_Swap];
        Cls_Mg51_Patch& second = block.Mg51_Patches[block.Mg51_Second_Swap];
        const bool ended = Mg51_Swap_Step(block, Current_Motion_Frame());
        for (Cls_Mg51_Patch* patch : {&first, &second}) {
            if (ended)
                patch->Trail->Stop();
            else
                patch->Trail->MoveTo(patch->X, patch->Y);
        }
        return;
    }
    // Tested only between swaps, so a swap that brings the last patch home wins in the following
    // update.
    if (Mg51_Win_Test(block)) {
        // The skip button goes with the win, so that no dead button stays lit under the mouse.
        frame.skip_button_rect.Set(0, 0, 0, 0);
        return;
    }
    if (block.Mg51_Won) return;
    for (Cls_Mg51_Patch& patch : block.Mg51_Patches)
        if (patch.Hit_Rect.TestPoint(mouse_x, mouse_y)) patch.Sprite->SetColor(frame.alpha + LIT_PATCH);
    // Only a started swap goes on: the sound plays and each trail fires at its patch's rounded
    // start point.
    if (hge->Input_GetKey() != HGEK_LBUTTON || Mg51_Click(block, mouse_x, mouse_y) != MG51_SWAP_STARTED) return;
    Play_Sound_Effect(SWAP_SOUND);
    for (int index : {block.Mg51_First_Swap, block.Mg51_Second_Swap}) {
        Cls_Mg51_Patch& patch = block.Mg51_Patches[index];
        patch.Trail->FireAt(float(patch.Start_X), float(patch.Start_Y));
    }
}

void Cls_Game::Render_Sub_Scene_51()
{
    Cls_Patches& block = sub_scenes->patches;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Trails run at 1.15 times the frame time.
    const float trail_dt = block.Mg51_Sparkle_Time_Factor * game_globals.frame_delta_time;
    if (frame.open || frame.alpha != 0) {
        block.Mg51_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : 51, FRAME_PASS_BORDER);
        if (frame.open && block.Mg51_Won) {
            // The reward is drawn before the patches, so the fading patches uncover it.
            const float x = float(block.Mg51_Reward_X), y = float(block.Mg51_Reward_Y);
            block.Mg51_Reward->Render(x, y);
            if (frame.solved && block.Mg51_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg51_Reward_Hover->Render(x, y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // The swapping pair flies above the others.
        for (int i = 0; i < MG51_PATCH_COUNT; i++)
            if (i != block.Mg51_First_Swap && i != block.Mg51_Second_Swap)
                Render_Patch(block.Mg51_Patches[i], frame.solved, trail_dt);
        // Outside a swap both indexes are -1, so the first loop has already drawn every patch and
        // this loop is skipped.
        if (block.Mg51_Swap)
            for (int index : {block.Mg51_First_Swap, block.Mg51_Second_Swap})
                Render_Patch(block.Mg51_Patches[index], frame.solved, trail_dt);
    }
    // The help pass stops with the win.
    if (!block.Mg51_Won) Render_Sub_Scene_Frame(51, FRAME_PASS_HELP);
}
