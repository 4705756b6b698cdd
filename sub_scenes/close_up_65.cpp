// Close-up 65 of chapter 8: a click on the closed spot opens it; the object lies inside.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 26, ATLAS_TEXTURE = 25;
const float REWARD_X = 588, REWARD_Y = 425;
const hgeRect CLICK_RECT(520, 390, 700, 470);
// Both colours keep full alpha and differ only in their RGB bytes, 0x00 against 0x80 each.
const uint32_t OPAQUE = 0xFF000000, LIT = 0xFF808080;
const Close_Up_Reward REWARD = {7, 1, 0};

} // namespace

void Cls_Game::Init_Sub_Scene_65()
{
    Cls_Close_Up_65& block = sub_scenes->close_up_65;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 10, 0, 200, 160, 100, 80);
    block.Object_Highlight = Make_Sprite(atlas, 410, 0, 200, 160, 100, 80);
    block.Cu65_Closed = Make_Sprite(atlas, 0, 160, 200, 190, 100, 95);
    block.Cu65_Opened = Make_Sprite(atlas, 410, 160, 200, 240, 100, 120);
    // Update uses the same rectangle for the click and Render uses it for the hover colour, so the
    // lit area is exactly the clickable one.
    block.Cu65_Click_Rect = CLICK_RECT;
    block.Reward_X = REWARD_X;
    block.Reward_Y = REWARD_Y;
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_65()
{
    Cls_Close_Up_65& block = sub_scenes->close_up_65;
    // Both the closed and the opened sprite are handed to the frame step, since either may be on
    // screen.
    if (!Close_Up_Frame_Step(*this, block, {block.Cu65_Closed.get(), block.Cu65_Opened.get()})) return;
    if (block.Script_Done) {
        Close_Up_Reward_Step(*this, block, REWARD);
        return;
    }
    // A left click inside the rectangle completes the script at once. The test runs only while the
    // script is not done.
    if (hge->Input_GetKey() == HGEK_LBUTTON && block.Cu65_Click_Rect.TestPoint(mouse_x, mouse_y))
        block.Script_Done = true;
}

void Cls_Game::Render_Sub_Scene_65()
{
    Cls_Close_Up_65& block = sub_scenes->close_up_65;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Background(*block.Background)) return;
    // The object is drawn first, so the closed sprite covers it until the click, and after that
    // the opened sprite is drawn over it.
    Render_Close_Up_Object(*this, block);
    if (block.Script_Done) {
        // The opened and closed positions come from the block's defaults, (588, 352) and (619,
        // 420); Init does not reset them.
        block.Cu65_Opened->Render(block.Cu65_Opened_X, block.Cu65_Opened_Y);
    } else {
        // The colour is set on every frame because the sprite keeps its last colour. Without this,
        // the highlight would stay on after the cursor left the rectangle.
        block.Cu65_Closed->SetColor(block.Cu65_Click_Rect.TestPoint(mouse_x, mouse_y) ? LIT : OPAQUE);
        block.Cu65_Closed->Render(block.Cu65_Closed_X, block.Cu65_Closed_Y);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Script_Done) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
