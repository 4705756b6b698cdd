// Close-up 44 of chapter 7: the cover fading in, the object sliding out from under the front piece.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 44, ATLAS_TEXTURE = 49;
const float REWARD_X = 606, REWARD_Y = 463, FREE_Y = 519;
const float SLIDE_SPEED = 100; // px/s
// COVER_STEP adds 2 to the alpha byte on each step. COVER_FULL is the alpha, 248, at or above
// which the cover counts as opaque.
const uint32_t OPAQUE = 0xFF000000, COVER_STEP = 0x02000000, COVER_FULL = 0xF8000000;
const float COVER_X = 426, COVER_Y = 393;
const float PART_A_X = 605, PART_A_Y = 494;
const float PART_A_ZOOM_HOT_X = -58, PART_A_ZOOM_HOT_Y = -90, PART_A_HOT_X = 35, PART_A_HOT_Y = 20;
const float PART_B_X = 567, PART_B_Y = 505;
const float FRONT_X = 606, FRONT_Y = 453;
const Close_Up_Reward REWARD = {7, 1, 1};

} // namespace

void Cu44_Script_Step(Cls_Close_Up_44& block, float delta_time)
{
    const uint32_t cover = block.Cu44_Cover->GetColor();
    if (cover != OPAQUE) {
        // The step is counted per call and does not depend on frame time. Alpha goes 0, 2, …, 246;
        // the next sum, 248, reaches COVER_FULL, so the colour is set straight to OPAQUE and never
        // passes 255.
        block.Cu44_Cover->SetColor(cover + COVER_STEP >= COVER_FULL ? OPAQUE : cover + COVER_STEP);
        return;
    }
    // Unlike the cover, the slide uses frame time: the 56 px from 463 to 519 take 0.56 s at 100
    // px/s.
    block.Reward_Y += SLIDE_SPEED * delta_time;
    if (block.Reward_Y < FREE_Y) return;
    // A long frame's overshoot is clamped, so the object always ends exactly at y 519.
    block.Reward_Y = FREE_Y;
    block.Script_Done = true;
}

void Cls_Game::Init_Sub_Scene_44()
{
    Cls_Close_Up_44& block = sub_scenes->close_up_44;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 40, 350, 50, 80, 25, 40);
    block.Object_Highlight = Make_Sprite(atlas, 140, 350, 50, 80, 25, 40);
    block.Cu44_Cover = Make_Sprite(atlas, 0, 0, 260, 350, 130, 175, 0);
    block.Cu44_Part_A = Make_Sprite(atlas, 190, 350, 70, 40, PART_A_ZOOM_HOT_X, PART_A_ZOOM_HOT_Y);
    block.Cu44_Part_B = Make_Sprite(atlas, 0, 350, 40, 70, 20, 35);
    block.Cu44_Front = Make_Sprite(atlas, 90, 350, 50, 70, 25, 35);
    block.Reward_X = REWARD_X;
    block.Reward_Y = REWARD_Y;
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_44()
{
    Cls_Close_Up_44& block = sub_scenes->close_up_44;
    // The cover is handed to the frame step only once the script is done; before that the list
    // holds a null.
    if (!Close_Up_Frame_Step(*this, block, {block.Script_Done ? block.Cu44_Cover.get() : nullptr})) return;
    if (block.Script_Done)
        Close_Up_Reward_Step(*this, block, REWARD);
    else
        Cu44_Script_Step(block, game_globals.frame_delta_time);
}

void Cls_Game::Render_Sub_Scene_44()
{
    Cls_Close_Up_44& block = sub_scenes->close_up_44;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (frame.zooming) {
        // Part A's hot spot lies off the picture, so it grows from the zoom point with the background.
        block.Background->RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        // The hot spot is set again on every zoom frame, because the full-scale path below changes
        // it to (35, 20) and the sprite keeps whichever was set last.
        block.Cu44_Part_A->SetHotSpot(PART_A_ZOOM_HOT_X, PART_A_ZOOM_HOT_Y);
        block.Cu44_Part_A->RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        return;
    }
    // The cover is drawn even when the background is not at full scale, but everything after it
    // waits for full scale.
    const bool full_scale = Render_Close_Up_Background(*block.Background);
    block.Cu44_Cover->Render(COVER_X, COVER_Y);
    if (!full_scale) return;
    // The object slides out from under the front piece.
    Render_Close_Up_Object(*this, block);
    // The front piece is drawn after the object so the object seems to slide out from under it. It
    // is drawn only while open.
    if (frame.open) block.Cu44_Front->Render(FRONT_X, FRONT_Y);
    // Part A shows while the cover is still fading in. Once the cover is opaque, part B takes its
    // place.
    if (block.Cu44_Cover->GetColor() != OPAQUE) {
        block.Cu44_Part_A->SetHotSpot(PART_A_HOT_X, PART_A_HOT_Y);
        block.Cu44_Part_A->Render(PART_A_X, PART_A_Y);
    } else {
        block.Cu44_Part_B->Render(PART_B_X, PART_B_Y);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Script_Done) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
