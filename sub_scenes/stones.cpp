// Mini-game 56 of chapter 3: the four tools clear the stones off the reward, spreading out from the
// starting stones; a tool dropped on nothing flies home spinning.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 53, ATLAS_TEXTURE = 54;
const char* const SPARKLE_PRESET = "textures/mini6_mag.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const float PI = 3.1415927f;
const float REWARD_HALF_SIZE = 100;
const float ICON_SCALE = 0.37f;
const float HALF_OFFSET = 1; // the halves of a split stone lie this far apart from its position, diagonally
// These tints are added to the frame's alpha colour value in the SetColor calls below.
const uint32_t START_STONE_TINT = 0x2000;
const uint32_t TOOL_TINT = 0x5000;
const uint32_t STONE_HOVER_TINT = 0x606000;
const E_Sound_Effect CLEARED_SOUND = 68;
const int REWARD_RECORD = 3; // the first collection's fourth piece
const int REWARD_TASK_LINE = 4;
const int REWARD_HOTSPOT = 1;
const int NUMBER = 56;

// A linear scan: true if the stone's index appears in Mg56_Start_Stones.
bool Start_Stone(int stone)
{
    for (int s : Mg56_Start_Stones)
        if (s == stone) return true;
    return false;
}

// Every sprite takes the frame's alpha; the starting stones stay tinted and the held tool's icon lit.
void Colour_Sprites(Cls_Stones& block, uint32_t alpha)
{
    // This runs on every update before the hover tints are applied, so a hover tint lasts only for
    // the frame in which it is set.
    block.Mg56_Background->SetColor(alpha);
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        Cls_Stone& stone = block.Mg56_Stones[s];
        stone.Sprite->SetColor(alpha + (Start_Stone(s) ? START_STONE_TINT : 0));
        if (stone.Big) stone.Half_Sprite->SetColor(alpha);
    }
    block.Mg56_Reward->SetColor(alpha);
    for (Cls_Stone_Tool& tool : block.Mg56_Tools) tool.Icon_Sprite->SetColor(alpha);
    // A negative index means that no tool is held.
    if (block.Mg56_Selected_Tool >= 0) {
        Cls_Stone_Tool& held = block.Mg56_Tools[block.Mg56_Selected_Tool];
        held.In_Hand_Sprite->SetColor(alpha);
        held.Icon_Sprite->SetColor(alpha + TOOL_TINT);
    }
}

// A stone that is not big is drawn until it is treated. A big stone that is not split draws both
// sprites on one point. A split stone draws each half, until that half is treated, HALF_OFFSET
// apart. For example, a stone at (300, 200) has halves at (299, 199) and (301, 201).
void Render_Stones(Cls_Stones& block)
{
    for (Cls_Stone& stone : block.Mg56_Stones) {
        if (!stone.Big) {
            if (!stone.Treated) stone.Sprite->Render(stone.X, stone.Y);
        } else if (!stone.Split) {
            stone.Sprite->Render(stone.X, stone.Y);
            stone.Half_Sprite->Render(stone.X, stone.Y);
        } else {
            if (!stone.Treated) stone.Sprite->Render(stone.X - HALF_OFFSET, stone.Y - HALF_OFFSET);
            if (!stone.Half_Treated) stone.Half_Sprite->Render(stone.X + HALF_OFFSET, stone.Y + HALF_OFFSET);
        }
    }
}

// The tools at rest, the one in hand at the mouse and the one flying home.
void Render_Tools(Cls_Stones& block, float mouse_x, float mouse_y)
{
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        // The held tool and the tool flying home are drawn below, so they are left out here.
        if (t == block.Mg56_Selected_Tool || (block.Mg56_Tool_Returning && t == block.Mg56_Returning_Tool)) continue;
        Cls_Stone_Tool& tool = block.Mg56_Tools[t];
        // Icon_Angle in degrees is turned into radians plus a quarter turn. For example, 90
        // becomes PI.
        tool.Icon_Sprite->RenderEx(tool.Home_X, tool.Home_Y, float(tool.Icon_Angle) / 180 * PI + PI / 2, ICON_SCALE);
    }
    if (block.Mg56_Selected_Tool >= 0)
        block.Mg56_Tools[block.Mg56_Selected_Tool].In_Hand_Sprite->Render(mouse_x, mouse_y);
    // The flying tool turns the other way from Mg56_Spin_Angle, by 360 minus that angle.
    if (block.Mg56_Tool_Returning && block.Mg56_Returning_Tool >= 0)
        block.Mg56_Tools[block.Mg56_Returning_Tool].In_Hand_Sprite->RenderEx(block.Mg56_Flight_X, block.Mg56_Flight_Y,
                                                                             (360 - block.Mg56_Spin_Angle) / 180 * PI);
}

} // namespace

void Cls_Game::Init_Sub_Scene_56()
{
    Cls_Stones& block = sub_scenes->stones;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg56_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg56_Reward = Make_Sprite(atlas, 410, 20, 410, 380, 205, 190, 0);
    block.Mg56_Reward_Hover = Make_Sprite(atlas, 0, 20, 410, 380, 205, 190);
    // The preset runs before the sprites are made; the in-hand sprites below take their hot spots
    // from each tool's Hot_X and Hot_Y.
    Mg56_Preset(block);
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        Cls_Stone& stone = block.Mg56_Stones[s];
        // Each stone's source rectangle comes from the parameter row that Mg56_Row_Of_Stone picks
        // for it.
        const Cls_Mg56_Stone_Param& row = Stones_Param[Mg56_Row_Of_Stone(s)];
        stone.Sprite = Make_Centred_Sprite(atlas, row.Source_X, row.Source_Y, row.Source_W, row.Source_H, 0);
        // Each stone gets its own particle sprite and system, so sparkles on different stones run
        // independently.
        stone.Sparkle_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16);
        stone.Sparkle = std::make_unique<hgeParticleSystem>(SPARKLE_PRESET, stone.Sparkle_Sprite.get());
    }
    // The half sprites go to the stones listed in n_sprite_lu, with their source rectangles taken
    // from the rows named in n_sprite_rd.
    for (int i = 0; i < MG56_BIG_STONE_COUNT; i++) {
        const Cls_Mg56_Stone_Param& half = Stones_Param[n_sprite_rd[i]];
        block.Mg56_Stones[n_sprite_lu[i]].Half_Sprite =
            Make_Centred_Sprite(atlas, half.Source_X, half.Source_Y, half.Source_W, half.Source_H, 0);
    }
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        const Cls_Mg56_Tool_Param& param = Tools_Params[t];
        Cls_Stone_Tool& tool = block.Mg56_Tools[t];
        tool.Icon_Sprite = Make_Centred_Sprite(atlas, param.Icon_X, param.Icon_Y, param.Icon_W, param.Icon_H, 0);
        tool.In_Hand_Sprite = Make_Sprite(atlas, param.Hand_X, param.Hand_Y, param.Hand_W, param.Hand_H,
                                          float(tool.Hot_X), float(tool.Hot_Y), 0);
    }
}

void Cls_Game::Update_Sub_Scene_56()
{
    Cls_Stones& block = sub_scenes->stones;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A click counts only when this frame's key is the left mouse button.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if (Update_Skip_Test(block.Mg56_Stones_Cleared)) block.Mg56_Skip = true;
    Update_Sub_Scene_Frame();
    Colour_Sprites(block, frame.alpha);
    // Once the puzzle is solved, only the reward runs. When Update_Reward_Step returns true, the
    // quest piece, the task line and the hotspot are recorded together.
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg56_Reward_Box, float(block.Mg56_Reward_X), float(block.Mg56_Reward_Y),
                               REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    // A fresh clear ends this update early, while a solve sets the flag and lets the rest of this
    // update run.
    switch (Mg56_Result_Test(block)) {
    case MG56_JUST_CLEARED: return;
    case MG56_SOLVED: frame.solved = true; break;
    case MG56_PLAYING: break;
    }
    if (Mg56_Skip_Step(block)) return;

    const Cls_Mg56_Return flight = Mg56_Return_Step(block, Current_Motion_Frame());
    // On arrival the hot spot goes back to Hot_X and Hot_Y, undoing the centre hot spot set when
    // the tool was dropped.
    if (flight.Event == MG56_RETURN_ARRIVED) {
        const Cls_Stone_Tool& tool = block.Mg56_Tools[flight.Tool];
        tool.In_Hand_Sprite->SetHotSpot(float(tool.Hot_X), float(tool.Hot_Y));
    }
    // While a tool is flying home, including the update in which it arrives, no hover, pick, stone
    // or drop input is handled.
    if (flight.Event != MG56_NOT_RETURNING) return;

    const int hovered_tool = Mg56_Tool_At(block, mouse_x, mouse_y);
    // This tint overrides the one Colour_Sprites set earlier in this update.
    if (hovered_tool >= 0) block.Mg56_Tools[hovered_tool].Icon_Sprite->SetColor(frame.alpha + TOOL_TINT);
    if (click) Mg56_Pick_Tool(block, mouse_x, mouse_y);

    const Cls_Mg56_Stone_Step step = Mg56_Stones_Step(block, mouse_x, mouse_y, click);
    if (step.Hover_Stone >= 0) {
        Cls_Stone& hovered = block.Mg56_Stones[step.Hover_Stone];
        if (step.Hover_Sprite) hovered.Sprite->SetColor(frame.alpha + STONE_HOVER_TINT);
        if (step.Hover_Half) hovered.Half_Sprite->SetColor(frame.alpha + STONE_HOVER_TINT);
    }
    if (step.Action != MG56_NO_ACTION) {
        Cls_Stone& treated = block.Mg56_Stones[step.Stone];
        if (step.Action == MG56_CLEARED) Play_Sound_Effect(CLEARED_SOUND);
        // Every action fires the stone's sparkle, but only a clear plays the sound.
        treated.Sparkle->FireAt(treated.X, treated.Y);
    }

    const int dropped = Mg56_Drop_Test(block, mouse_x, mouse_y, click);
    if (dropped >= 0) {
        const Cls_Stone_Tool& tool = block.Mg56_Tools[dropped];
        // A dropped tool takes its centre as hot spot, so the returning flight spins it about its
        // centre.
        tool.In_Hand_Sprite->SetHotSpot(float(tool.Centre_X), float(tool.Centre_Y));
    }
}

void Cls_Game::Render_Sub_Scene_56()
{
    Cls_Stones& block = sub_scenes->stones;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The scene is drawn while the frame is open, and also while its alpha has not yet reached 0
    // after closing.
    if (frame.open || frame.alpha != 0) {
        block.Mg56_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        const float reward_x = float(block.Mg56_Reward_X), reward_y = float(block.Mg56_Reward_Y);
        if (!frame.solved) block.Mg56_Reward->Render(reward_x, reward_y);
        // Once solved, the reward is drawn only while the frame is open, with its hover sprite and
        // the completion overlay.
        if (frame.open && frame.solved) {
            block.Mg56_Reward->Render(reward_x, reward_y);
            if (block.Mg56_Reward_Box.TestPoint(mouse_x, mouse_y)) block.Mg56_Reward_Hover->Render(reward_x, reward_y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        Render_Stones(block);
        // The sparkles advance here in the render, by the frame time scaled by
        // Mg56_Sparkle_Time_Factor.
        const float sparkle_time = block.Mg56_Sparkle_Time_Factor * game_globals.frame_delta_time;
        for (Cls_Stone& stone : block.Mg56_Stones) {
            stone.Sparkle->Update(sparkle_time);
            stone.Sparkle->Render();
        }
        if (!block.Mg56_Stones_Cleared) Render_Tools(block, mouse_x, mouse_y);
        // Once solved, the border pass gets 0 instead of the scene's number.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    // The help pass is outside the visibility test: it runs whenever stones remain, whether the
    // frame is open or not.
    if (!block.Mg56_Stones_Cleared) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
