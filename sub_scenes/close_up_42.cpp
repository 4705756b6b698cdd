// Close-up 42 of chapter 7: a click on the closed spot opens it; the object lies inside.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37;
const float W = 1024, H = 768;
const float REWARD_X = 485, REWARD_Y = 302;
const float CLICK_X = 470, CLICK_Y = 340, CLICK_HALF_SIZE = 160;
const float OPENED_X = 446, OPENED_Y = 266;
const Close_Up_Reward REWARD = {0, 1, 0};

} // namespace

void Cls_Game::Init_Sub_Scene_42()
{
    Cls_Close_Up_42& block = sub_scenes->close_up_42;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 630, 120, 60, 190, 30, 95);
    block.Object_Highlight = Make_Sprite(atlas, 690, 120, 60, 190, 30, 95);
    // The hot spot (217, 207) is not the cell's centre, so at the screen centre (512, 384) the
    // closed spot's top-left corner lands at (295, 177) when result_fade is 1.
    block.Cu42_Closed = Make_Sprite(atlas, 0, 0, 320, 330, 217, 207);
    block.Cu42_Opened = Make_Sprite(atlas, 320, 120, 310, 210, 155, 105);
    block.Reward_X = REWARD_X;
    block.Reward_Y = REWARD_Y;
    block.Cu42_Click_Area.SetRadius(CLICK_X, CLICK_Y, CLICK_HALF_SIZE);
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_42()
{
    Cls_Close_Up_42& block = sub_scenes->close_up_42;
    // The opened sprite is the only one handed to the frame step. When the step returns false, the
    // reward and click logic are skipped for this frame.
    if (!Close_Up_Frame_Step(*this, block, {block.Cu42_Opened.get()})) return;
    // Once the script is done, each update runs only the reward step, and the click is never
    // tested again.
    if (block.Script_Done) {
        Close_Up_Reward_Step(*this, block, REWARD);
        return;
    }
    // One left click inside the area completes the script at once; there is no opening motion.
    if (hge->Input_GetKey() == HGEK_LBUTTON && block.Cu42_Click_Area.TestPoint(mouse_x, mouse_y))
        block.Script_Done = true;
}

void Cls_Game::Render_Sub_Scene_42()
{
    Cls_Close_Up_42& block = sub_scenes->close_up_42;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // During the zoom only the background and the closed spot are drawn, both at the zoom point
    // and scaled by result_fade, so they grow together. The object, frame and overlay wait until
    // the zoom ends.
    if (frame.zooming) {
        block.Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        block.Cu42_Closed->RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        return;
    }
    if (!Render_Close_Up_Background(*block.Background)) return;
    Render_Close_Up_Object(*this, block);
    // The opened sprite is drawn unscaled at a fixed point, while the closed one is centred and
    // scaled.
    if (block.Script_Done)
        block.Cu42_Opened->Render(OPENED_X, OPENED_Y);
    else
        block.Cu42_Closed->RenderEx(W / 2, H / 2, 0, frame.result_fade);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Script_Done) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
