// Close-up 67 of chapter 8: the object is freed 0.7 s after the zoom.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 44, ATLAS_TEXTURE = 49;
const float REWARD_X = 570, REWARD_Y = 433;
const float WAIT = 0.7f; // seconds
const float COVER_X = 523, COVER_Y = 393;
const float UNCOVERED_X = 424, UNCOVERED_Y = 627;
const Close_Up_Reward REWARD = {10, 4, 1};

} // namespace

void Cls_Game::Init_Sub_Scene_67()
{
    Cls_Close_Up_67& block = sub_scenes->close_up_67;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 320, 190, 240, 190, 120, 95);
    block.Object_Highlight = Make_Sprite(atlas, 320, 0, 240, 190, 120, 95);
    block.Cu67_Cover = Make_Sprite(atlas, 0, 0, 320, 380, 160, 190);
    block.Cu67_Uncovered = Make_Sprite(atlas, 20, 380, 300, 120, 150, 60);
    block.Reward_X = REWARD_X;
    block.Reward_Y = REWARD_Y;
    // The timer is reset here, so each initialisation starts the 0.7 s wait over.
    block.Cu67_Timer = 0;
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_67()
{
    Cls_Close_Up_67& block = sub_scenes->close_up_67;
    // Only the uncovered sprite goes to the frame step. Frames on which the step returns false add
    // nothing to the timer.
    if (!Close_Up_Frame_Step(*this, block, {block.Cu67_Uncovered.get()})) return;
    if (block.Script_Done) {
        Close_Up_Reward_Step(*this, block, REWARD);
        return;
    }
    // Frame time is summed only over counted frames; at 60 fps that is about 42 frames before the
    // script completes.
    block.Cu67_Timer += game_globals.frame_delta_time;
    if (block.Cu67_Timer >= WAIT) block.Script_Done = true;
}

void Cls_Game::Render_Sub_Scene_67()
{
    Cls_Close_Up_67& block = sub_scenes->close_up_67;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Background(*block.Background)) return;
    Render_Close_Up_Object(*this, block);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    // The cover is drawn after the object and the frame, so it lies on top of both, and the
    // completion overlay waits until the script is done.
    if (!block.Script_Done) {
        block.Cu67_Cover->Render(COVER_X, COVER_Y);
        return;
    }
    // The uncovered picture is drawn only after the cover is gone, at a fixed point, (424, 627).
    block.Cu67_Uncovered->Render(UNCOVERED_X, UNCOVERED_Y);
    Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
