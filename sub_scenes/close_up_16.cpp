// Close-up 16 of chapter 3: the blade's three chops, the cover's fade and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// The background comes from texture slot 31; the cover, blade and reward sprites come from the
// atlas in slot 32.
const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32;
const float REWARD_HALF_WIDTH = 90, REWARD_HALF_HEIGHT = 70;
const E_Sound_Effect CHOP_SOUND = 57;
const int REWARD_RECORD = 0; // the first collection's first piece
const int TASK_LINE = 1;
const int HOTSPOT_LOCATION = 0, HOTSPOT = 1; // wherever the player is
// The blade is built hanging from (13, 250); after the zoom it turns about its pivot.
const float BLADE_PIVOT_X = 175, BLADE_PIVOT_Y = 190;
const float BLADE_X = 674, BLADE_Y = 324;
// The centre of a 1024 × 768 screen, where the cover is drawn after the zoom.
const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;

} // namespace

// Builds the sprites first, then resets the script's fields. The blade's hotspot of (13, 250) set
// here is replaced by the pivot in every render.
void Cls_Game::Init_Sub_Scene_16()
{
    Cls_Close_Up_16& block = sub_scenes->close_up_16;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Cu16_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu16_Reward = Make_Sprite(atlas, 540, 380, 160, 220, 80, 110);
    block.Cu16_Reward_Hover = Make_Sprite(atlas, 700, 380, 160, 220, 80, 110);
    block.Cu16_Cover = Make_Sprite(atlas, 0, 0, 540, 580, 300, 290);
    block.Cu16_Blade = Make_Sprite(atlas, 540, 0, 350, 380, 13, 250);
    Cu16_Preset(block);
}

// Nothing but the frame and, while closing, the background's alpha runs until the result fade is
// full and the zoom is over. Each script frame copies the cover colour onto the cover sprite, and
// the render copies that onto the blade, so one alpha fades both. After the script, the reward
// step runs, and in the frame it reports the take, the piece, the task line and the hotspot are
// all recorded.
void Cls_Game::Update_Sub_Scene_16()
{
    Cls_Close_Up_16& block = sub_scenes->close_up_16;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    if (!frame.open) block.Cu16_Background->SetColor(frame.alpha);
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu16_Script_Done) {
        // The chop sound plays in the frame the blade reaches its outer end.
        if (Cu16_Script_Step(block, game_globals.frame_delta_time)) Play_Sound_Effect(CHOP_SOUND);
        block.Cu16_Cover->SetColor(block.Cu16_Cover_Colour);
    }
    if (!block.Cu16_Script_Done) return;
    if (!Update_Reward_Step(block.Cu16_Reward_Box, block.Cu16_Reward_X, block.Cu16_Reward_Y, REWARD_HALF_WIDTH,
                            REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        return;
    Earn_Quest_Piece(REWARD_RECORD);
    Mark_Task_Line_Done(TASK_LINE);
    Mark_Hotspot_Solved(HOTSPOT_LOCATION, HOTSPOT);
}

void Cls_Game::Render_Sub_Scene_16()
{
    Cls_Close_Up_16& block = sub_scenes->close_up_16;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    const float fade = frame.result_fade;
    // During the zoom, only the three sprites are drawn, all at the zoom point with the fade.
    if (frame.zooming) {
        for (hgeSprite* sprite : {block.Cu16_Background.get(), block.Cu16_Cover.get(), block.Cu16_Blade.get()})
            sprite->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        return;
    }
    if (Render_Close_Up_Background(*block.Cu16_Background)) {
        if (frame.open) block.Cu16_Reward->Render(block.Cu16_Reward_X, block.Cu16_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        if (block.Cu16_Script_Done) {
            if (frame.open) block.Cu16_Reward->Render(block.Cu16_Reward_X, block.Cu16_Reward_Y);
            if (frame.open && block.Cu16_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Cu16_Reward_Hover->Render(block.Cu16_Reward_X, block.Cu16_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The cover and blade are drawn last, over the frame and reward, even when the background
    // render returns false.
    block.Cu16_Cover->RenderEx(CENTRE_X, CENTRE_Y, 0, fade);
    // The hotspot is reset each frame so the angle turns the blade about its pivot, and the colour
    // copy makes the blade's alpha follow the cover's.
    block.Cu16_Blade->SetHotSpot(BLADE_PIVOT_X, BLADE_PIVOT_Y);
    block.Cu16_Blade->SetColor(block.Cu16_Cover->GetColor());
    block.Cu16_Blade->RenderEx(BLADE_X, BLADE_Y, block.Cu16_Blade_Angle, fade);
}
