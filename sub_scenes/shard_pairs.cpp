// Sub-scene 33 of chapter 6: the pile of shards with the object among them, their bursts, and their
// update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// The number under which this sub-scene's parameter row is looked up and handed to every shared
// step.
const int NUMBER = 33;
// Every shard's burst is built from this one particle preset.
const char* const BURST_PRESET = "textures/mini21_par.psi";
// Horizontal position of the burst's cell in the particle texture; its vertical position and size
// come from the shared particle sprite maker.
const float BURST_CELL_X = 32;
const E_Sound_Effect SHARD_SOUND = 12;

// Starts the shard's particles at the shard's centre; they keep running after the shard is joined
// and hidden, because drawing steps every burst.
void Fire_Burst(Cls_Mg33_Shard& shard)
{
    shard.Burst->FireAt(shard.Pos_X, shard.Pos_Y);
}

} // namespace

// The parameter row must exist, since the lookup result is dereferenced. Each shard keeps its
// burst sprite next to the burst, which is built from the sprite's raw pointer; Mg33_Preset then
// places the shards and clears all play state.
void Cls_Game::Init_Sub_Scene_33()
{
    Cls_Shard_Pairs& block = sub_scenes->shard_pairs;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg33_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg33_Reward = Make_Sprite(atlas, 360, 380, 80, 150, 40, 75);
    block.Mg33_Reward_Hover = Make_Sprite(atlas, 440, 380, 80, 150, 40, 75);
    for (int i = 0; i < MG33_SHARD_COUNT; ++i) {
        Cls_Mg33_Shard& shard = block.Mg33_Shards[i];
        int x, y, w, h;
        // Entry i's atlas cell; the object entry gets the same cell as the reward sprites above.
        Mg33_Entry_Cell(i, x, y, w, h);
        shard.Picture = Make_Centred_Sprite(atlas, float(x), float(y), float(w), float(h), 0);
        shard.Burst_Sprite = Make_Sub_Scene_Particle_Sprite(BURST_CELL_X);
        shard.Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, shard.Burst_Sprite.get());
    }
    Mg33_Preset(block);
}

void Cls_Game::Update_Sub_Scene_33()
{
    Cls_Shard_Pairs& block = sub_scenes->shard_pairs;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // On a skip only the shards still apart are joined and burst, taken from the list the skip
    // returns, with one sound for all of them.
    if (Update_Skip_Test_Of(NUMBER, block.Mg33_Finished)) {
        block.Mg33_Skip = true;
        Play_Sound_Effect(SHARD_SOUND);
        for (int i : Mg33_Skip_Join_All(block)) Fire_Burst(block.Mg33_Shards[i]);
    }
    Update_Sub_Scene_Frame();
    // Both take the frame's fade alpha as their colour; the shards' hover and selection tints are
    // added on top when drawing.
    block.Mg33_Background->SetColor(frame.alpha);
    for (Cls_Mg33_Shard& shard : block.Mg33_Shards) shard.Picture->SetColor(frame.alpha);
    Mg33_Step_Blinks(block, game_globals.frame_delta_time);
    float no_solve_timer = 0; // solved on the update after the finish: no delay to count
    Update_Solved_Transition_Of(NUMBER, block.Mg33_Finished, no_solve_timer);
    // Checked after the solved transition, so the finish is acted on by the next update.
    if (!block.Mg33_Finished) block.Mg33_Finished = Mg33_All_Joined(block);
    // The reward's box and click are handled only once the frame counts as solved.
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg33_Reward_Box, block.Mg33_Reward_X, block.Mg33_Reward_Y);
    // Only a left button press this update reaches the click logic.
    if (hge->Input_GetKey() != HGEK_LBUTTON) return;
    const int joined = Mg33_Click(block, mouse_x, mouse_y);
    if (joined < 0) return;
    Cls_Mg33_Shard& shard = block.Mg33_Shards[joined];
    Fire_Burst(shard);
    // A joined shard always has a partner, so both halves of the pair burst.
    Fire_Burst(block.Mg33_Shards[shard.Partner]);
    Play_Sound_Effect(SHARD_SOUND);
}

void Cls_Game::Render_Sub_Scene_33()
{
    Cls_Shard_Pairs& block = sub_scenes->shard_pairs;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while open or while still fading out with alpha above zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg33_Background->Render(512, 384);
        // The object lies under the pile from the start, opaque.
        if (frame.open) {
            block.Mg33_Reward->Render(block.Mg33_Reward_X, block.Mg33_Reward_Y);
            // The hover picture is laid over the reward while the pointer is inside the box kept
            // by the reward step.
            if (frame.solved && block.Mg33_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg33_Reward_Hover->Render(block.Mg33_Reward_X, block.Mg33_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // Once solved no shard is drawn, which uncovers the reward; joined shards still get their
        // tint but are not drawn.
        for (int i = 0; i < MG33_SHARD_COUNT && !frame.solved; ++i) {
            Cls_Mg33_Shard& shard = block.Mg33_Shards[i];
            shard.Picture->SetColor(frame.alpha + Mg33_Tint(block, i, mouse_x, mouse_y));
            if (!shard.Joined) shard.Picture->Render(shard.Pos_X, shard.Pos_Y);
        }
        // Every burst steps here, joined or not, which lets a pair's burst play out after the pair
        // vanishes.
        for (Cls_Mg33_Shard& shard : block.Mg33_Shards) {
            shard.Burst->Update(game_globals.frame_delta_time);
            shard.Burst->Render();
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    // The help pass is drawn until the pile is finished, even while the frame is closed.
    if (!block.Mg33_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
