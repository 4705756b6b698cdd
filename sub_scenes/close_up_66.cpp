// Close-up 66 of chapter 8: the object and its panel slide at 300 px/s into place by themselves.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 43, ATLAS_TEXTURE = 51;
const float SLIDE_SPEED = 1; // 300 px/s on the longer axis
const float PANEL_OFFSET_X = 91, PANEL_OFFSET_Y = 95;
const float FRONT_X = 367, FRONT_Y = 359;
const Close_Up_Reward REWARD = {8, 2, 0};

} // namespace

void Cls_Game::Init_Sub_Scene_66()
{
    Cls_Close_Up_66& block = sub_scenes->close_up_66;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 320, 920, 160, 110, 80, 55);
    block.Object_Highlight = Make_Sprite(atlas, 0, 920, 160, 110, 80, 55);
    block.Cu66_Panel = Make_Sprite(atlas, 0, 0, 560, 369, 280, 185);
    block.Cu66_Front = Make_Sprite(atlas, 0, 370, 510, 550, 255, 275);
    // The reward point is the moving object, so it starts at the path's start, (308, 223). Init
    // resets it, so a new initialisation restarts the slide.
    block.Reward_X = block.Cu66_Start_X;
    block.Reward_Y = block.Cu66_Start_Y;
    // The ratios are worked out once from the path delta (219, 117), whose longer axis is x, and
    // every later move reuses them.
    Compute_Axis_Ratios(block.Cu66_Start_X, block.Cu66_Target_X, block.Cu66_Start_Y, block.Cu66_Target_Y,
                        block.Cu66_Ratio_X, block.Cu66_Ratio_Y);
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_66()
{
    Cls_Close_Up_66& block = sub_scenes->close_up_66;
    if (!Close_Up_Frame_Step(*this, block, {block.Cu66_Panel.get(), block.Cu66_Front.get()})) return;
    if (block.Script_Done) {
        Close_Up_Reward_Step(*this, block, REWARD);
        return;
    }
    // Within 15 px of its place, or carried past it by a long step, the object stands there.
    if (Arrive_Or_Snap(block.Cu66_Start_X, block.Cu66_Start_Y, block.Cu66_Target_X, block.Cu66_Target_Y,
                       ARRIVAL_TOLERANCE, block.Reward_X, block.Reward_Y)) {
        // Arrival is tested before the move, so on the arrival frame the object does not move, and
        // later frames only run the reward step.
        block.Script_Done = true;
        return;
    }
    // The point moves in place, and the panel follows it because Render places the panel from the
    // reward point.
    Move_Point_Towards(block.Cu66_Start_X, block.Cu66_Target_X, block.Cu66_Start_Y, block.Cu66_Target_Y,
                       block.Cu66_Ratio_X, block.Cu66_Ratio_Y, SLIDE_SPEED, block.Reward_X, block.Reward_Y);
}

void Cls_Game::Render_Sub_Scene_66()
{
    Cls_Close_Up_66& block = sub_scenes->close_up_66;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // The panel tracks the object: it is drawn at (399, 318) at the start and at (618, 435) once
    // the object reaches (527, 340).
    const float panel_x = block.Reward_X + PANEL_OFFSET_X, panel_y = block.Reward_Y + PANEL_OFFSET_Y;
    // During the zoom only the background is scaled. The panel and front are drawn full size at
    // their usual points, and the object waits until the zoom ends.
    if (frame.zooming) {
        block.Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        block.Cu66_Panel->Render(panel_x, panel_y);
        block.Cu66_Front->Render(FRONT_X, FRONT_Y);
        return;
    }
    const bool full_scale = Render_Close_Up_Background(*block.Background);
    // The panel is drawn even before full scale; the object, front, frame and overlay need full
    // scale.
    block.Cu66_Panel->Render(panel_x, panel_y);
    if (!full_scale) return;
    Render_Close_Up_Object(*this, block);
    // The front is drawn after the object so the sliding object passes behind it.
    block.Cu66_Front->Render(FRONT_X, FRONT_Y);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Script_Done) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
