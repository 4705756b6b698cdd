// Close-ups 19 and 20 of chapter 3: the watering can with its drops, the object's run along three legs,
// the covers' fades and the rewards.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// The same texture indexes that 11 and 12 use for their backgrounds and atlases.
const int CU19_BACKGROUND_TEXTURE = 44, CU19_ATLAS_TEXTURE = 49;
const int CU20_BACKGROUND_TEXTURE = 52, CU20_ATLAS_TEXTURE = 39;
const float REWARD_HALF_WIDTH = 90, REWARD_HALF_HEIGHT = 70;
// The screen centre (512, 384), where both covers stand once the zoom is over.
const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;
const E_Sound_Effect POURING_SOUND = 59, LEG_SOUND = 67;
const int CU19_REWARD_RECORD = 7, CU20_REWARD_RECORD = 8; // the second collection's first and second pieces
const int CU19_TASK_LINE = 1, CU20_TASK_LINE = 2;
// 19 marks a hotspot of whatever location the player is in; 20 always marks hotspot 1 of location
// 1.
const int CU19_HOTSPOT = 2;                            // of the current location
const int CU20_HOTSPOT_LOCATION = 1, CU20_HOTSPOT = 1; // wherever the player is

// The engine's random numbers, for the drops.
Cls_Cu19_Random Engine_Random(HGE* hge)
{
    // Both generators capture a copy of the HGE pointer; each caller builds a fresh one and passes
    // it as a temporary.
    return {[hge](float min, float max) { return hge->Random_Float(min, max); },
            [hge](int min, int max) { return hge->Random_Int(min, max); }};
}

} // namespace

void Cls_Game::Init_Sub_Scene_19()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const HTEXTURE atlas = textures[CU19_ATLAS_TEXTURE];
    block.Cu19_Background = Make_Sprite(textures[CU19_BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu19_Reward = Make_Sprite(atlas, 0, 380, 90, 90, 45, 45);
    block.Cu19_Reward_Hover = Make_Sprite(atlas, 90, 380, 90, 90, 45, 45);
    block.Cu19_Cover = Make_Sprite(atlas, 0, 0, 380, 380, 183, 242);
    block.Cu19_Can = Make_Sprite(atlas, 180, 380, 140, 70, 70, 35);
    // Each drop owns its own sprite cut from the same atlas cell, so every drop can carry its own
    // colour.
    for (Cls_Water_Drop& drop : block.Cu19_Drops) drop.Sprite = Make_Sprite(atlas, 320, 380, 20, 30, 10, 15, 0);
    // The preset gives every drop a random starting delay from the engine.
    Cu19_Preset(block, Engine_Random(hge));
}

void Cls_Game::Update_Sub_Scene_19()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    if (!frame.open) {
        block.Cu19_Background->SetColor(frame.alpha);
        // The stored can colour is set as well, because the script copies it to the sprite on each
        // of its updates.
        block.Cu19_Can_Colour = frame.alpha;
        block.Cu19_Can->SetColor(frame.alpha);
    }
    // The script waits until the zoom is over and the result fade is exactly 1.
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu19_Script_Done) {
        // The pouring sound plays in the update where the can ends a pass at the left.
        if (Cu19_Script_Step(block, Current_Motion_Frame(), Engine_Random(hge))) Play_Sound_Effect(POURING_SOUND);
        // The script changes only the stored colours; they reach the sprites here, after each
        // step.
        block.Cu19_Cover->SetColor(block.Cu19_Cover_Colour);
        block.Cu19_Can->SetColor(block.Cu19_Can_Colour);
        for (Cls_Water_Drop& drop : block.Cu19_Drops) drop.Sprite->SetColor(drop.Colour);
        return;
    }
    // A true result means the object was taken, and the reward follows in the same update.
    if (!Update_Reward_Step(block.Cu19_Reward_Box, block.Cu19_Reward_X, block.Cu19_Reward_Y, REWARD_HALF_WIDTH,
                            REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        return;
    Earn_Quest_Piece(CU19_REWARD_RECORD);
    Mark_Task_Line_Done(CU19_TASK_LINE);
    Mark_Hotspot_Solved(location_index, CU19_HOTSPOT);
}

void Cls_Game::Render_Sub_Scene_19()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A closed frame that has faded to alpha 0 draws nothing.
    if (!frame.open && frame.alpha == 0) return;
    const float fade = frame.result_fade;
    // While zooming, the background and the cover grow together at the zoom point, scaled by the
    // result fade.
    if (frame.zooming) {
        block.Cu19_Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        block.Cu19_Cover->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        return;
    }
    // The reward, frame, overlay and can need the background at rest; the cover and the drops are
    // drawn regardless.
    const bool full = Render_Close_Up_Background(*block.Cu19_Background);
    if (full) {
        // The reward goes under the frame; once the script is done, it is drawn again above the
        // frame with its hover.
        if (frame.open) block.Cu19_Reward->Render(block.Cu19_Reward_X, block.Cu19_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        if (block.Cu19_Script_Done) {
            if (frame.open) block.Cu19_Reward->Render(block.Cu19_Reward_X, block.Cu19_Reward_Y);
            if (frame.open && block.Cu19_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Cu19_Reward_Hover->Render(block.Cu19_Reward_X, block.Cu19_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The cover lies over the reward and the frame until the script has faded its colour to 0.
    block.Cu19_Cover->RenderEx(CENTRE_X, CENTRE_Y, 0, fade);
    if (full) block.Cu19_Can->Render(block.Cu19_Can_X, block.Cu19_Can_Y);
    // Drops go last, over everything; a waiting or finished drop has colour 0.
    for (const Cls_Water_Drop& drop : block.Cu19_Drops) drop.Sprite->Render(drop.X, drop.Y);
}

void Cls_Game::Init_Sub_Scene_20()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const HTEXTURE atlas = textures[CU20_ATLAS_TEXTURE];
    block.Cu20_Background = Make_Sprite(textures[CU20_BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Cu20_Reward = Make_Sprite(atlas, 800, 160, 150, 90, 75, 45);
    block.Cu20_Reward_Hover = Make_Sprite(atlas, 800, 250, 150, 90, 75, 45);
    block.Cu20_Cover = Make_Sprite(atlas, 0, 0, 800, 600, 400, 300);
    block.Cu20_Object = Make_Sprite(atlas, 800, 0, 140, 160, 70, 80);
    // The preset stands the object at the start of its first leg, with both colours opaque.
    Cu20_Preset(block);
}

void Cls_Game::Update_Sub_Scene_20()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    if (!frame.open) block.Cu20_Background->SetColor(frame.alpha);
    if (frame.result_fade != 1.0f || frame.zooming) return;
    if (!block.Cu20_Script_Done) {
        // LEG_SOUND plays each time a leg ends, three times in all.
        if (Cu20_Script_Step(block, Current_Motion_Frame())) Play_Sound_Effect(LEG_SOUND);
        // As in 19, the script changes only the stored colours, which are copied to the sprites
        // here.
        block.Cu20_Cover->SetColor(block.Cu20_Cover_Colour);
        block.Cu20_Object->SetColor(block.Cu20_Object_Colour);
        return;
    }
    if (!Update_Reward_Step(block.Cu20_Reward_Box, block.Cu20_Reward_X, block.Cu20_Reward_Y, REWARD_HALF_WIDTH,
                            REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT))
        return;
    Earn_Quest_Piece(CU20_REWARD_RECORD);
    Mark_Task_Line_Done(CU20_TASK_LINE);
    Mark_Hotspot_Solved(CU20_HOTSPOT_LOCATION, CU20_HOTSPOT);
}

void Cls_Game::Render_Sub_Scene_20()
{
    Cls_Close_Ups_19_20& block = sub_scenes->close_ups_19_20;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    const float fade = frame.result_fade;
    if (frame.zooming) {
        block.Cu20_Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        block.Cu20_Cover->RenderEx(frame.zoom_x, frame.zoom_y, 0, fade);
        return;
    }
    const bool full = Render_Close_Up_Background(*block.Cu20_Background);
    if (full) {
        if (frame.open) block.Cu20_Reward->Render(block.Cu20_Reward_X, block.Cu20_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        // Once the script is done, only the hover is drawn above the frame, and the reward stays
        // under it.
        if (block.Cu20_Script_Done) {
            if (frame.open && block.Cu20_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Cu20_Reward_Hover->Render(block.Cu20_Reward_X, block.Cu20_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    block.Cu20_Cover->RenderEx(CENTRE_X, CENTRE_Y, 0, fade);
    // The object is drawn above the cover, and only when the background is at rest.
    if (full) block.Cu20_Object->Render(block.Cu20_X, block.Cu20_Y);
}
