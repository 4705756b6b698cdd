// Mini-game 74 of chapter 8: eight flags carried from their row to their own places; a flag put down
// anywhere else spins back to the row. With all eight placed the lid rises from the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32;
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const float FLAG_W = 70, FLAG_H = 90;
// Added to frame.alpha, not blended, for a flag that lights under the mouse.
const uint32_t HOVER_TINT = 0x00303000;
const float CARRY_OFFSET_X = 18, CARRY_OFFSET_Y = -34; // the carried flag beside the cursor
const float PI = 3.1415927f;
const E_Sound_Effect CLICK_SOUND = 14;
const int REWARD_PIECE = 9; // the second collection's third piece
const int REWARD_TASK_LINE = 3;
const int REWARD_HOTSPOT = 1;
// Sub-scene number passed to Render_Sub_Scene_Frame; the border pass gets 0 instead once solved,
// the help pass stops once the puzzle is solved.
const int NUMBER = 74;

} // namespace

// Cuts every sprite from the background and atlas, then presets the rules. Flag k's cut starts at
// y 90k in two atlas columns, x 250 for the standing sprite and x 180 for the carried one, so flag
// 3's cuts start at y 270.
void Cls_Game::Init_Sub_Scene_74()
{
    Cls_Flags_To_Places& block = sub_scenes->flags_to_places;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg74_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg74_Lid = Make_Sprite(atlas, 10, 300, 170, 110, 85, 55, 0);
    block.Mg74_Uncovered_Picture = Make_Sprite(atlas, 0, 410, 180, 160, 90, 80, 0);
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        Cls_Mg74_Flag& flag = block.Mg74_Flags[k];
        flag.Sprite = Make_Centred_Sprite(atlas, 250, FLAG_H * float(k), FLAG_W, FLAG_H, 0);
        flag.Carried_Sprite = Make_Centred_Sprite(atlas, 180, FLAG_H * float(k), FLAG_W, FLAG_H);
    }
    block.Mg74_Reward = Make_Sprite(atlas, 50, 100, 130, 100, 65, 50);
    block.Mg74_Reward_Hover = Make_Sprite(atlas, 50, 0, 130, 100, 65, 50);
    Mg74_Preset(block);
}

void Cls_Game::Update_Sub_Scene_74()
{
    Cls_Flags_To_Places& block = sub_scenes->flags_to_places;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A skip only sets Mg74_Skip; Mg74_Puzzle_Step further down places every flag in this update,
    // and the lid starts on the next one, because the all-placed test comes before the skip test
    // there.
    if (Update_Skip_Test(block.Mg74_Puzzle_Solved)) block.Mg74_Skip = true;
    Update_Sub_Scene_Frame();
    // Colours are reset to the frame alpha every update, which also removes the hover tint given
    // in the previous update.
    for (hgeSprite* sprite : {block.Mg74_Background.get(), block.Mg74_Lid.get(), block.Mg74_Uncovered_Picture.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg74_Flag& flag : block.Mg74_Flags) flag.Sprite->SetColor(frame.alpha);

    // Once solved only the reward is handled and flags no longer light or take clicks; the quest
    // piece, task line and hotspot are marked in the update Update_Reward_Step returns true.
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg74_Reward_Box, block.Mg74_Reward_X, block.Mg74_Reward_Y, MG74_REWARD_HALF_SIZE,
                               MG74_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_PIECE);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    // Mg74_Lit refuses while a flag flies or is carried, while the lid rises, and once all flags
    // are placed.
    for (int k = 0; k < MG74_FLAG_COUNT; k++)
        if (Mg74_Lit(block, k, mouse_x, mouse_y)) block.Mg74_Flags[k].Sprite->SetColor(frame.alpha + HOVER_TINT);
    // Only a left-button key event counts as a click; it is read once here and passed down.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    switch (Mg74_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame())) {
    // The lid has reached its open point; setting solved sends later updates to the reward branch
    // above.
    case MG74_LID_OPENED: frame.solved = true; break;
    case MG74_PLACED:
    // Only a pick-up or a placing plays the click sound; a flag sent back flies or stands
    // silently.
    case MG74_PICKED_UP: Play_Sound_Effect(CLICK_SOUND); break;
    case MG74_NONE:
    case MG74_LID_STARTED:
    case MG74_SKIPPED:
    case MG74_LANDED:
    case MG74_SENT_BACK: break;
    }
}

void Cls_Game::Render_Sub_Scene_74()
{
    Cls_Flags_To_Places& block = sub_scenes->flags_to_places;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while the frame is open or its alpha is not yet zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg74_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        if (frame.open) {
            // The reward lies under the lid from the start.
            block.Mg74_Reward->Render(block.Mg74_Reward_X, block.Mg74_Reward_Y);
            if (frame.solved && block.Mg74_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg74_Reward_Hover->Render(block.Mg74_Reward_X, block.Mg74_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // The lid covers the reward until the puzzle is solved; while rising it is drawn at the
        // moving point together with the uncovered picture.
        if (!block.Mg74_Puzzle_Solved) {
            if (block.Mg74_Lid_Rising) {
                block.Mg74_Lid->Render(block.Mg74_Moving_X, block.Mg74_Moving_Y);
                block.Mg74_Uncovered_Picture->Render(block.Mg74_Uncovered_Picture_Point.x,
                                                     block.Mg74_Uncovered_Picture_Point.y);
            } else {
                block.Mg74_Lid->Render(block.Mg74_Lid_Rest_Point.x, block.Mg74_Lid_Rest_Point.y);
            }
        }
        // The border pass comes before the flags, so flags are drawn over the frame border.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (const Cls_Mg74_Flag& flag : block.Mg74_Flags) {
            // A carried or flying flag has neither At_Start nor Placed set, so it is skipped here
            // and drawn below with its carried sprite.
            if (flag.At_Start) flag.Sprite->Render(flag.Start.x, flag.Start.y);
            if (flag.Placed) flag.Sprite->Render(flag.Place.x, flag.Place.y);
        }
        if (block.Mg74_Holding)
            block.Mg74_Flags[block.Mg74_Held_Flag].Carried_Sprite->Render(mouse_x + CARRY_OFFSET_X,
                                                                          mouse_y + CARRY_OFFSET_Y);
        // The flight angle is in degrees and 360 minus it reverses the turn for RenderEx's
        // radians: an angle of 90 draws at 270 degrees, about 4.712 radians.
        if (block.Mg74_Flying)
            block.Mg74_Flags[block.Mg74_Flying_Flag].Carried_Sprite->RenderEx(
                block.Mg74_Moving_X, block.Mg74_Moving_Y, (360 - block.Mg74_Flight_Angle) * PI / 180, 1);
    }
    // The help pass is drawn even with the frame closed and faded out, until the puzzle is solved.
    if (!block.Mg74_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
