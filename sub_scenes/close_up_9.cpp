// Close-up 9 of chapter 2: the object shown in the frame after the zoom, then taken.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37;
const float REWARD_HALF_WIDTH = 90, REWARD_HALF_HEIGHT = 70;
const int REWARD_RECORD = 3; // the first collection's fourth piece

} // namespace

void Cls_Game::Init_Sub_Scene_9()
{
    Cls_Close_Up_9& block = sub_scenes->close_up_9;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Cu9_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu9_Script_Done = false;
    block.Cu9_Reward = Make_Sprite(atlas, 0, 0, 200, 140, 100, 70);
    block.Cu9_Reward_Hover = Make_Sprite(atlas, 200, 0, 200, 140, 100, 70);
    block.Cu9_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Cu9_Reward_X = 518;
    block.Cu9_Reward_Y = 427;
}

// Takes nothing but the quest piece: no hotspot is marked, so a reopening gives the same piece again, and
// the background is opaque again from that opening's first frame, not faded out as its last closing left it.
void Cls_Game::Update_Sub_Scene_9()
{
    Cls_Close_Up_9& block = sub_scenes->close_up_9;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    block.Cu9_Background->SetColor(frame.open ? SPRITE_OPAQUE : frame.alpha);
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu9_Script_Done) {
        block.Cu9_Script_Done = true;
        return;
    }
    if (Update_Reward_Step(block.Cu9_Reward_Box, block.Cu9_Reward_X, block.Cu9_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        Earn_Quest_Piece(REWARD_RECORD);
}

void Cls_Game::Render_Sub_Scene_9()
{
    Cls_Close_Up_9& block = sub_scenes->close_up_9;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Background(*block.Cu9_Background)) return;
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (!block.Cu9_Script_Done) return;
    if (frame.open) block.Cu9_Reward->Render(block.Cu9_Reward_X, block.Cu9_Reward_Y);
    if (frame.open && block.Cu9_Reward_Box.TestPoint(mouse_x, mouse_y))
        block.Cu9_Reward_Hover->Render(block.Cu9_Reward_X, block.Cu9_Reward_Y);
    Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
