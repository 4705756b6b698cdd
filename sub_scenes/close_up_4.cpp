// Close-up 4 of chapter 1: the object in the middle and the zoom of its background.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37;
const float REWARD_HALF_WIDTH = 90, REWARD_HALF_HEIGHT = 70;
const int REWARD_RECORD = 3; // the first collection's fourth piece

} // namespace

void Cls_Game::Init_Sub_Scene_4()
{
    Cls_Close_Up_4& block = sub_scenes->close_up_4;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    // Cleared here, so each initialisation makes the first finished-zoom frame pass without a
    // reward step.
    block.ready = false;
    // The reward and its highlight are neighbouring 170×130 cells that share the hot spot (85,
    // 65), so either one drawn at the reward point covers the same area.
    block.reward = Make_Sprite(atlas, 0, 0, 170, 130, 85, 65);
    block.reward_highlight = Make_Sprite(atlas, 170, 0, 170, 130, 85, 65);
}

void Cls_Game::Update_Sub_Scene_4()
{
    Cls_Close_Up_4& block = sub_scenes->close_up_4;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    // Opaque from the zoom's first frame, each time it opens; it fades only as the close-up closes.
    block.background->SetColor(frame.open ? SPRITE_OPAQUE : frame.alpha);
    // Past the background colour, nothing runs until result_fade is exactly 1 and the zoom has
    // ended.
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.ready) {
        block.ready = true;
        return;
    }
    // From the frame after ready is set, the reward box, reward point and half size 90×70 go to
    // the reward step, and a true result earns record 3.
    if (Update_Reward_Step(block.reward_box, block.reward_x, block.reward_y, REWARD_HALF_WIDTH, REWARD_HALF_HEIGHT,
                           CELEBRATION_UNDER_TEXT))
        Earn_Quest_Piece(REWARD_RECORD);
}

void Cls_Game::Render_Sub_Scene_4()
{
    Cls_Close_Up_4& block = sub_scenes->close_up_4;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // When this returns false, the frame, reward and overlay are all left out for this frame.
    if (!Render_Close_Up_Background(*block.background)) return;
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (!block.ready) return;
    // The reward and its hover highlight are drawn only while open, so a closing close-up shows
    // just the background, frame and overlay.
    if (frame.open) block.reward->Render(block.reward_x, block.reward_y);
    if (frame.open && block.reward_box.TestPoint(mouse_x, mouse_y))
        block.reward_highlight->Render(block.reward_x, block.reward_y);
    Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
