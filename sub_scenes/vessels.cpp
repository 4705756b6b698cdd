// Mini-game 8 of chapter 2: the valve buttons, the liquid drawn line by line in the three vessels, the
// gauge needle, the warning glow of a drain and the reward floating on the small vessel's liquid.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_SIZE = 40;
const float FRONT_X = 382, FRONT_Y = 404;
// Line i of a vessel's liquid is drawn at y = 505 - i, so a level of 3 px covers rows 505, 504 and
// 503, and the column grows upward.
const int LIQUID_BOTTOM = 505;                  // the lowest line of liquid in every vessel
const float NEEDLE_SWEEP = 3.3415927410125734f; // radians of a full vessel 2: pi + 0.2
const float GLOW_X = 302, GLOW_Y = 526, GLOW_SCALE = 15;
const int GLOW_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD;
const uint32_t GLOW_START = 0x00FFFFFF;
// The top byte of these colours is the alpha: the glow starts white and fully clear, and each
// pulse step moves that byte by 7.
const uint32_t FADE_STEP = 0x07000000, FADE_LOW = 0x08000000, FADE_HIGH = 0xF8000000;
const E_Sound_Effect VALVE_SOUND = 16;
const int REWARD_RECORD = 9; // the second collection's third piece
const int TASK_LINE = 3;
const int HOTSPOT = 2;

// The warning glow pulses between nearly clear and nearly opaque.
void Pulse_Glow(hgeSprite& glow, bool& falling)
{
    // Starting clear and rising, the alpha climbs 0, 7, ... 252, turns because 252 passes the 248
    // bound, falls back to 7, which is under 8, and rises again; the bound is tested after each
    // step, so the alpha stays within 7..252 and the 32-bit arithmetic never wraps.
    uint32_t colour = glow.GetColor();
    if (falling) {
        colour -= FADE_STEP;
        if (colour < FADE_LOW) falling = false;
    } else {
        colour += FADE_STEP;
        if (colour > FADE_HIGH) falling = true;
    }
    glow.SetColor(colour);
}

} // namespace

void Cls_Game::Init_Sub_Scene_8()
{
    Cls_Vessels& block = sub_scenes->vessels;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg8_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg8_Vessel_Front = Make_Sprite(atlas, 0, 80, 440, 360, 220, 180, 0);
    block.Mg8_Needle = Make_Sprite(atlas, 290, 26, 8, 18, 4, 4, 0);
    block.Mg8_Reward = Make_Sprite(atlas, 0, 0, 70, 80, 35, 40, 0);
    block.Mg8_Reward_Hover = Make_Sprite(atlas, 70, 0, 70, 80, 35, 40);
    // The glow starts fully clear, its blend mode is set once here, and it is drawn only while a
    // drain runs.
    block.Mg8_Warning_Glow = Make_Sprite(atlas, 290, 44, 36, 36, 18, 18, GLOW_START);
    block.Mg8_Warning_Glow->SetBlendMode(GLOW_BLEND);
    for (Cls_Mg8_Button& button : block.Mg8_Buttons) {
        button.Idle = Make_Sprite(atlas, 140, 21, 50, 50, 25, 25, 0);
        button.Disabled_Sprite = Make_Sprite(atlas, 190, 21, 50, 50, 25, 25, 0);
        button.Hover = Make_Sprite(atlas, 240, 21, 50, 50, 25, 25, 0);
    }
    // Each vessel gets a one-pixel-high strip of liquid, which the render stacks once per pixel of
    // level.
    for (Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) vessel.Liquid_Line = Make_Sprite(atlas, 140, 71, 112, 1, 56, 0, 0);
    // The sprites are made first; Mg8_Preset then sets every button, vessel and flag to the
    // starting puzzle without touching them.
    Mg8_Preset(block);
}

void Cls_Game::Update_Sub_Scene_8()
{
    Cls_Vessels& block = sub_scenes->vessels;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Once skipping, the vessels rise by one pixel every update until each is full.
    if (Update_Skip_Test(block.Mg8_Finished)) Mg8_Skip(block);
    if (block.Mg8_Skip) Mg8_Skip_Fill(block);
    // Mg8_Finished_Test runs after this block, so a finish found in one update marks the frame
    // solved and moves the firework in the next update.
    if (block.Mg8_Finished && !frame.solved) {
        frame.solved = true;
        completion_overlay.firework->MoveTo(block.Mg8_Reward_X, block.Mg8_Reward_Y);
    }
    Mg8_Finished_Test(block);
    // The reward step runs only once the frame is solved; when it reports true, the quest piece,
    // task line and hotspot are recorded.
    if (frame.solved && Update_Reward_Step(block.Mg8_Reward_Box, block.Mg8_Reward_X, block.Mg8_Reward_Y,
                                           REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    Update_Sub_Scene_Frame();
    // The warning glow and the reward hover are not in this list, so the glow's colour is set only
    // by Pulse_Glow.
    for (hgeSprite* sprite :
         {block.Mg8_Background.get(), block.Mg8_Vessel_Front.get(), block.Mg8_Needle.get(), block.Mg8_Reward.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg8_Button& button : block.Mg8_Buttons) {
        button.Idle->SetColor(frame.alpha);
        button.Disabled_Sprite->SetColor(frame.alpha);
        button.Hover->SetColor(frame.alpha);
    }
    for (Cls_Mg8_Vessel& vessel : block.Mg8_Vessels) vessel.Liquid_Line->SetColor(frame.alpha);
    // While skipping, clicks and valve actions are ignored.
    if (block.Mg8_Skip) return;
    // The valve sound plays only when the click started an action.
    if (hge->Input_GetKey() == HGEK_LBUTTON && Mg8_Click(block, mouse_x, mouse_y) >= 0) Play_Sound_Effect(VALVE_SOUND);
    Mg8_Action_Step(block, game_globals.frame_delta_time);
}

void Cls_Game::Render_Sub_Scene_8()
{
    Cls_Vessels& block = sub_scenes->vessels;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg8_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(block.Mg8_Finished ? 0 : 8, FRAME_PASS_BORDER);
        const Cls_Mg8_Vessel& small = block.Mg8_Vessels[2];
        // Drawn before the liquid and the vessel front, so both cover the reward; its y rises by
        // one pixel for each pixel of vessel 2's level.
        block.Mg8_Reward->Render(small.X, Mg8_Floating_Y(block));
        if (frame.open && block.Mg8_Finished) {
            Mg8_Float_Reward(block);
            if (frame.solved && block.Mg8_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg8_Reward_Hover->Render(block.Mg8_Reward_X, block.Mg8_Reward_Y);
        }
        for (const Cls_Mg8_Vessel& vessel : block.Mg8_Vessels)
            for (int line = 0; line < vessel.Level; line++)
                vessel.Liquid_Line->Render(vessel.X, float(LIQUID_BOTTOM - line));
        block.Mg8_Vessel_Front->Render(FRONT_X, FRONT_Y);
        // Computed each render from vessel 2's level: an exact fill leaves 172 of its 182 px,
        // which gives 172 / 182 * 3.3416 ≈ 3.158 rad.
        block.Mg8_Needle_Angle = float(small.Level) / float(small.Height) * NEEDLE_SWEEP;
        block.Mg8_Needle->RenderEx(block.Mg8_Needle_X, block.Mg8_Needle_Y, block.Mg8_Needle_Angle);
        if (block.Mg8_Drain) {
            // The pulse advances once per render, not once per update, and only while the drain
            // runs.
            Pulse_Glow(*block.Mg8_Warning_Glow, block.Mg8_Glow_Falling);
            block.Mg8_Warning_Glow->RenderEx(GLOW_X, GLOW_Y, 0, GLOW_SCALE);
        }
        for (const Cls_Mg8_Button& button : block.Mg8_Buttons) {
            // A disabled button shows only its disabled sprite and never the hover.
            if (button.Disabled) {
                button.Disabled_Sprite->RenderEx(button.X, button.Y, button.Angle);
                continue;
            }
            button.Idle->RenderEx(button.X, button.Y, button.Angle);
            // The hover shows only when a click would be taken, because Mg8_Click refuses while an
            // action runs or after the finish.
            if (button.Hit_Rect.TestPoint(mouse_x, mouse_y) && !block.Mg8_Busy && !block.Mg8_Finished)
                button.Hover->RenderEx(button.X, button.Y, button.Angle);
        }
    }
    if (frame.open && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    // The help pass is drawn only until the puzzle finishes.
    if (!block.Mg8_Finished) Render_Sub_Scene_Frame(8, FRAME_PASS_HELP);
}
