// Close-ups 11 and 12 of chapter 2: the pour and the fading cover, each followed by the reward step that
// completes a task line and marks the hotspot of its own location, wherever the player stands.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Indexes into the game's texture table for each close-up's background and atlas.
const int BACKGROUND_11_TEXTURE = 44, ATLAS_11_TEXTURE = 49;
const int BACKGROUND_12_TEXTURE = 52, ATLAS_12_TEXTURE = 39;
const float CENTRE_X = 512, CENTRE_Y = 384;
// Half the width and height of the reward box about the reward point, the same for both close-ups.
const float REWARD_HALF_WIDTH = 90, REWARD_HALF_HEIGHT = 70;
// The pour's hot spot is the middle of its top edge, so scaling its width spreads it evenly about
// x 526 and leaves its top at y 347.
const float POUR_X = 526, POUR_Y = 347;
const float BURST_X = 490, BURST_Y = 450;
const float PARTICLE_SIZE = 32;
// Particles are drawn additively, with their colour multiplied and no depth writes.
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const char* const BURST_PRESET = "textures/mini12_par.psi";
const E_Sound_Effect POUR_SOUND = 16, COVER_SOUND = 49;

// What taking each reward marks: the quest piece, the task line and a hotspot of a fixed location.
struct Close_Up_Reward
{
    int record;
    int task_line;
    int location, hotspot;
};
// 11 always marks hotspot 3 of location 0 and 12 hotspot 1 of location 1, whatever location_index
// holds.
const Close_Up_Reward REWARD_11 = {7, 1, 0, 3}; // the second collection's first piece
const Close_Up_Reward REWARD_12 = {8, 2, 1, 1}; // the second collection's second piece

void Take_Reward(Cls_Game& game, const Close_Up_Reward& reward)
{
    game.Earn_Quest_Piece(reward.record);
    game.Mark_Task_Line_Done(reward.task_line);
    game.Mark_Hotspot_Solved(reward.location, reward.hotspot);
}

} // namespace

void Cls_Game::Init_Sub_Scene_11()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const HTEXTURE atlas = textures[ATLAS_11_TEXTURE];
    block.Cu11_Background = Make_Sprite(textures[BACKGROUND_11_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu11_Reward = Make_Sprite(atlas, 0, 0, 180, 210, 90, 105);
    block.Cu11_Reward_Hover = Make_Sprite(atlas, 180, 0, 180, 210, 90, 105);
    block.Cu11_Pour = Make_Sprite(atlas, 360, 0, 30, 140, 15, 0);
    // The preset runs once the sprites exist and sets only the script fields: pour width 0, not
    // ending, not done, and an empty reward box.
    Cu11_Preset(block);
}

void Cls_Game::Update_Sub_Scene_11()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // frame is a reference to sub_scene_frame, so after this update it already holds the new
    // values.
    Update_Sub_Scene_Frame();
    if (!frame.open) block.Cu11_Background->SetColor(frame.alpha);
    // Nothing of the script runs until the zoom is over and the result fade is exactly 1.
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu11_Script_Done) {
        // The pour moves with the frame time; the sound plays once, in the update that reaches
        // full width.
        if (Cu11_Script_Step(block, game_globals.frame_delta_time)) Play_Sound_Effect(POUR_SOUND);
        return;
    }
    // A true result from the reward step means the object was taken, and the reward is then
    // granted in the same update.
    if (Update_Reward_Step(block.Cu11_Reward_Box, block.Cu11_Reward_X, block.Cu11_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        Take_Reward(*this, REWARD_11);
}

void Cls_Game::Render_Sub_Scene_11()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // Nothing of 11 is drawn over the background until the background is drawn at rest.
    if (!Render_Close_Up_Background(*block.Cu11_Background)) return;
    if (frame.open) {
        // The reward and the pour go under the frame, so its border lies over them; once the
        // script is done, the reward is drawn again above the frame with its hover.
        block.Cu11_Reward->Render(block.Cu11_Reward_X, block.Cu11_Reward_Y);
        block.Cu11_Pour->RenderEx(POUR_X, POUR_Y, 0, block.Cu11_Pour_Width, 1);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (!block.Cu11_Script_Done) return;
    if (frame.open) block.Cu11_Reward->Render(block.Cu11_Reward_X, block.Cu11_Reward_Y);
    if (frame.open && block.Cu11_Reward_Box.TestPoint(mouse_x, mouse_y))
        block.Cu11_Reward_Hover->Render(block.Cu11_Reward_X, block.Cu11_Reward_Y);
    Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}

void Cls_Game::Init_Sub_Scene_12()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const HTEXTURE atlas = textures[ATLAS_12_TEXTURE];
    block.Cu12_Background = Make_Sprite(textures[BACKGROUND_12_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu12_Reward = Make_Sprite(atlas, 310, 0, 110, 160, 55, 80);
    block.Cu12_Reward_Hover = Make_Sprite(atlas, 310, 160, 110, 160, 55, 80);
    block.Cu12_Cover = Make_Sprite(atlas, 0, 0, 310, 250, 180, 60);
    // The burst borrows this sprite through a raw pointer; because the sprite is declared before
    // Cu12_Burst, it is destroyed after it.
    block.Cu12_Burst_Sprite = Make_Centred_Sprite(textures[TEXTURE_PARTICLES], 32, 64, PARTICLE_SIZE, PARTICLE_SIZE);
    block.Cu12_Burst_Sprite->SetBlendMode(PARTICLE_BLEND);
    block.Cu12_Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, block.Cu12_Burst_Sprite.get());
    Cu12_Preset(block);
}

void Cls_Game::Update_Sub_Scene_12()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    if (!frame.open) block.Cu12_Background->SetColor(frame.alpha);
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu12_Script_Done) {
        // The script's fade lives only in the cover's colour, which is read here, stepped and
        // written back.
        uint32_t cover = block.Cu12_Cover->GetColor();
        // The step is true only while the cover is still fully opaque, so the burst and the sound
        // come once.
        if (Cu12_Script_Step(block, cover)) {
            block.Cu12_Burst->FireAt(BURST_X, BURST_Y);
            Play_Sound_Effect(COVER_SOUND);
        }
        block.Cu12_Cover->SetColor(cover);
        return;
    }
    if (Update_Reward_Step(block.Cu12_Reward_Box, block.Cu12_Reward_X, block.Cu12_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        Take_Reward(*this, REWARD_12);
}

void Cls_Game::Render_Sub_Scene_12()
{
    Cls_Close_Ups_11_12& block = sub_scenes->close_ups_11_12;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    const float fade = frame.result_fade;
    if (frame.zooming) {
        block.Cu12_Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        block.Cu12_Cover->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        return;
    }
    // The reward, frame and overlay need the background at rest; the cover and the burst below are
    // drawn regardless.
    if (Render_Close_Up_Background(*block.Cu12_Background)) {
        if (frame.open) block.Cu12_Reward->Render(block.Cu12_Reward_X, block.Cu12_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        if (block.Cu12_Script_Done) {
            if (frame.open) block.Cu12_Reward->Render(block.Cu12_Reward_X, block.Cu12_Reward_Y);
            if (frame.open && block.Cu12_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Cu12_Reward_Hover->Render(block.Cu12_Reward_X, block.Cu12_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The cover lies over the object and the frame until it has faded out.
    block.Cu12_Cover->RenderEx(CENTRE_X, CENTRE_Y, 0, fade);
    // The burst is stepped here, in rendering, on each draw that gets past the early return.
    block.Cu12_Burst->Update(game_globals.frame_delta_time);
    block.Cu12_Burst->Render();
}
