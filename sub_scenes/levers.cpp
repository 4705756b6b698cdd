// Mini-game 17 of chapter 3: the three groups of levers, the click counter and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37;
const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;
const float REWARD_HALF_SIZE = 40;
const float PANEL_X = 512, PANEL_Y = 540;
const float COUNTER_X = 530, COUNTER_Y = 560;
const uint32_t COUNTER_COLOUR = 0xFF606060;
const float COUNTER_SCALE = 0.8f;
const uint32_t HOVER = 0x303030;
const E_Sound_Effect LEVER_SOUND = 14;
const int REWARD_RECORD = 10; // the second collection's fourth piece
const int TASK_LINE = 4;
const int HOTSPOT = 0;

// Where each lever's state pictures lie in the atlas: one column per lever, one row per state.
const float LEVER_SOURCE_X[MG17_LEVER_COUNT] = {0, 110, 220, 290};
// The columns adjoin: 0 + 110, 110 + 110, 220 + 70 and 290 + 70 end where the body column starts,
// at 360.
const float LEVER_WIDTH[MG17_LEVER_COUNT] = {110, 110, 70, 70};
// Both lever state s and group body g sit at row × 140. The three rows therefore end at 420, where
// the counter panels are cut, and the reward pictures lie at 560.
const float LEVER_HEIGHT = 140;
const float BODY_SOURCE_X = 360, BODY_WIDTH = 60;

// The clicks left, before the win, in the celebration's font, whose colour and scale stay its own.
void Render_Counter(hgeFont& font, const Cls_Levers& block)
{
    // The font comes from the completion overlay, so its colour and scale are saved here and put
    // back after printing.
    const uint32_t colour = font.GetColor();
    const float scale = font.GetScale();
    font.SetColor(COUNTER_COLOUR);
    font.SetScale(COUNTER_SCALE);
    if (!block.Mg17_Won) font.printf(COUNTER_X, COUNTER_Y, FONT_ALIGN_RIGHT, "%d", block.Mg17_Clicks_Left);
    font.SetColor(colour);
    font.SetScale(scale);
}

} // namespace

void Cls_Game::Init_Sub_Scene_17()
{
    Cls_Levers& block = sub_scenes->levers;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg17_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg17_Counter_Panel = Make_Sprite(atlas, 210, 420, 210, 140, 105, 70, 0);
    block.Mg17_Counter_Panel_Solved = Make_Sprite(atlas, 0, 420, 210, 140, 105, 70, 0);
    block.Mg17_Reward = Make_Sprite(atlas, 0, 560, 110, 50, 55, 25);
    block.Mg17_Reward_Hover = Make_Sprite(atlas, 110, 560, 110, 50, 55, 25);
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        Cls_Mg17_Group& group = block.Mg17_Groups[g];
        group.Body = Make_Centred_Sprite(atlas, BODY_SOURCE_X, LEVER_HEIGHT * float(g), BODY_WIDTH, LEVER_HEIGHT, 0);
        for (int l = 0; l < MG17_LEVER_COUNT; l++) {
            // Lever l in state s is cut from column LEVER_SOURCE_X[l], row s; for example, lever 2
            // in state 1 is the 70 by 140 cell at (220, 140).
            for (int s = 0; s < MG17_STATE_COUNT; s++)
                group.Levers[l].State_Sprites[s] = Make_Centred_Sprite(
                    atlas, LEVER_SOURCE_X[l], LEVER_HEIGHT * float(s), LEVER_WIDTH[l], LEVER_HEIGHT, 0);
        }
    }
    // The preset sets the layout, states and counter but no sprites, so it must follow the sprite
    // creation above.
    Mg17_Preset(block);
}

void Cls_Game::Update_Sub_Scene_17()
{
    Cls_Levers& block = sub_scenes->levers;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;

    // The skip sets every lever to its target state, so the win test below succeeds in this same
    // frame.
    if (Update_Skip_Test(block.Mg17_Won)) Mg17_Skip_Action(block);
    Update_Sub_Scene_Frame();
    // Resetting every sprite to the frame alpha each update also removes the hover tint that the
    // render added in the previous frame.
    block.Mg17_Background->SetColor(frame.alpha);
    block.Mg17_Counter_Panel->SetColor(frame.alpha);
    block.Mg17_Counter_Panel_Solved->SetColor(frame.alpha);
    for (Cls_Mg17_Group& group : block.Mg17_Groups) {
        group.Body->SetColor(frame.alpha);
        for (Cls_Mg17_Lever& lever : group.Levers)
            for (auto& sprite : lever.State_Sprites) sprite->SetColor(frame.alpha);
    }

    Mg17_Win_Test(block);
    if (block.Mg17_Won) frame.solved = true;
    if (frame.solved &&
        Update_Reward_Step(block.Mg17_Reward_Box, block.Mg17_Reward_X, block.Mg17_Reward_Y, REWARD_HALF_SIZE,
                           REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    // This runs before the groups' update. At 16 clicks left the levers are forced back to state 2
    // before a click can step one.
    Mg17_New_Attempt(block);
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        const int stepped = Mg17_Update_Group(block, g, mouse_x, mouse_y, click, dt);
        // One sound is played per lever the click stepped; run-back steps are not counted and make
        // no sound.
        for (int k = 0; k < stepped; k++) Play_Sound_Effect(LEVER_SOUND);
    }
}

void Cls_Game::Render_Sub_Scene_17()
{
    Cls_Levers& block = sub_scenes->levers;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg17_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(block.Mg17_Won ? 0 : 17, FRAME_PASS_BORDER);
        for (Cls_Mg17_Group& group : block.Mg17_Groups) {
            group.Body->Render(group.X, group.Y + group.Drop);
            for (int l = 0; l < MG17_LEVER_COUNT; l++) {
                Cls_Mg17_Lever& lever = group.Levers[l];
                // While flashing, an upper lever draws its state 2 picture and a lower lever its
                // state 0 picture, at the undropped height.
                if (lever.Flash_Timer > 0) {
                    // The flash shows the lever as it stood before the step, where it was not dropped.
                    for (int s = 0; s < MG17_STATE_COUNT; s++)
                        if (lever.State_Rects[s].TestPoint(mouse_x, mouse_y))
                            lever.State_Sprites[s]->SetColor(frame.alpha + HOVER);
                    lever.State_Sprites[l < 2 ? 2 : 0]->Render(lever.X, lever.Y);
                    continue;
                }
                // The hover tint applies only before the win, and only when the mouse is in the
                // area of the state being shown; those areas already include the drop.
                if (lever.State_Rects[lever.State].TestPoint(mouse_x, mouse_y) && !block.Mg17_Won)
                    lever.State_Sprites[lever.State]->SetColor(frame.alpha + HOVER);
                lever.State_Sprites[lever.State]->Render(lever.X, lever.Y + group.Drop);
            }
        }
        hgeSprite& panel = block.Mg17_Won ? *block.Mg17_Counter_Panel_Solved : *block.Mg17_Counter_Panel;
        panel.Render(PANEL_X, PANEL_Y);
        // The reward and its fireworks need the scene open, the win latched and the frame marked
        // solved.
        const bool reward_shown = frame.open && block.Mg17_Won && frame.solved;
        if (reward_shown) {
            block.Mg17_Reward->Render(block.Mg17_Reward_X, block.Mg17_Reward_Y);
            if (block.Mg17_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg17_Reward_Hover->Render(block.Mg17_Reward_X, block.Mg17_Reward_Y);
        }
        Render_Counter(*completion_overlay.feedback_font, block);
        if (reward_shown) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
    // This sits outside the open-or-fading check, so the help pass is drawn even while the frame
    // is closed, but only before the win.
    if (!block.Mg17_Won) Render_Sub_Scene_Frame(17, FRAME_PASS_HELP);
}
