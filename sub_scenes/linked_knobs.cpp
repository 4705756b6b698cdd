// Mini-game 52 of chapter 1: five linked knobs turned by their halves, the arrow circling the half
// under the mouse, and the cover that fades away from the reward after the win.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 53, ATLAS_TEXTURE = 54;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_SIZE = 40;
const int REWARD_RECORD = 9; // the second collection's third piece
const int TASK_LINE = 3;
const int OWN_HOTSPOT = 4;
const E_Sound_Effect TURN_SOUND = 42;

const float KNOB_SIZE = 90;
const uint32_t ARROW_TINT = 0x300030;
const uint32_t ARROW_RIGHT_HALF = 0x500050;
const uint32_t ARROW_LEFT_HALF = 0x000070;

// The cover fades by 7 in the top byte per update while that byte is at least 8, so the
// subtraction never goes below zero. From 255 it takes 36 updates to fall under 8, ending at 3.
const uint32_t OPAQUE = 0xFF000000;
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_GONE = 0x08000000;
const float FULL_TURN = 360, PI = 3.1415927f;

// The drawing rotation of a knob or arrow angle in degrees, counter-clockwise positive from upright.
float Rotation(float degrees)
{
    // Angle 90 gives (270 / 180) π + π / 2 = 2π, the unrotated picture; angle 0 gives 2π + π / 2.
    return (FULL_TURN - degrees) / (FULL_TURN / 2) * PI + PI / 2;
}

} // namespace

void Cls_Game::Init_Sub_Scene_52()
{
    Cls_Linked_Knobs& block = sub_scenes->linked_knobs;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg52_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg52_Cover = Make_Centred_Sprite(atlas, 450, 140, 160, 90, 0);
    block.Mg52_Reward = Make_Centred_Sprite(atlas, 450, 70, 230, 70, 0);
    block.Mg52_Reward_Hover = Make_Centred_Sprite(atlas, 450, 0, 230, 70);
    for (int i = 0; i < MG52_KNOB_COUNT; i++)
        block.Mg52_Knobs[i].Sprite = Make_Centred_Sprite(atlas, KNOB_SIZE * float(i), 0, KNOB_SIZE, KNOB_SIZE, 0);
    block.Mg52_Arrow = Make_Centred_Sprite(atlas, 360, 90, KNOB_SIZE, KNOB_SIZE, 0);
    Mg52_Preset(block);
}

void Cls_Game::Update_Sub_Scene_52()
{
    Cls_Linked_Knobs& block = sub_scenes->linked_knobs;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // The skip only raises a flag here; it is carried out further down, after the win and fade
    // checks.
    if (Update_Skip_Test(block.Mg52_Won)) block.Mg52_Skip = true;
    Update_Sub_Scene_Frame();

    block.Mg52_Background->SetColor(frame.alpha);
    for (Cls_Mg52_Knob& knob : block.Mg52_Knobs) knob.Sprite->SetColor(frame.alpha);
    // After the win the cover's colour belongs to the fade below, so the frame alpha no longer
    // overwrites it.
    if (!block.Mg52_Won) block.Mg52_Cover->SetColor(frame.alpha);
    // This is the base arrow tint; the hover result below may replace it for the half under the
    // mouse.
    block.Mg52_Arrow->SetColor(frame.alpha + ARROW_TINT);

    // Once solved, the update only runs the reward step, and the knobs no longer react.
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg52_Reward_Box, float(block.Mg52_Reward_X), float(block.Mg52_Reward_Y),
                               REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(TASK_LINE);
            Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
        }
        return;
    }
    // In the update that latches the win, nothing after this runs.
    if (Mg52_Win_Test(block)) {
        // The skip button goes with the win, so that no dead button stays lit under the mouse.
        frame.skip_button_rect.Set(0, 0, 0, 0);
        return;
    }
    // The knobs can still be turned while the cover fades.
    if (block.Mg52_Won) {
        const uint32_t cover = block.Mg52_Cover->GetColor();
        if (cover < FADE_GONE) {
            block.Mg52_Cover->SetColor(0);
            block.Mg52_Reward->SetColor(OPAQUE);
            // The end of the fade, not the win itself, marks the frame solved and so opens the
            // reward step.
            frame.solved = true;
        } else {
            block.Mg52_Cover->SetColor(cover - FADE_STEP);
            block.Mg52_Reward->SetColor(block.Mg52_Reward->GetColor() + FADE_STEP);
        }
    }
    // A pending skip puts every knob at its goal; the win test catches this in the next update.
    if (block.Mg52_Skip) {
        Mg52_Complete_Skip(block);
        return;
    }
    // While any knob turns, hover and clicks are not checked.
    if (block.Mg52_Any_Turning) {
        Mg52_Turn_Step(block, dt);
        return;
    }
    const Cls_Mg52_Hover hover = Mg52_Hover_Step(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON, dt);
    if (hover.Half == MG52_RIGHT_HALF) block.Mg52_Arrow->SetColor(frame.alpha + ARROW_RIGHT_HALF);
    if (hover.Half == MG52_LEFT_HALF) block.Mg52_Arrow->SetColor(frame.alpha + ARROW_LEFT_HALF);
    block.Mg52_Arrow->SetFlip(false, block.Mg52_Arrow_Flipped, false);
    if (hover.Turn_Started) Play_Sound_Effect(TURN_SOUND);
}

void Cls_Game::Render_Sub_Scene_52()
{
    Cls_Linked_Knobs& block = sub_scenes->linked_knobs;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg52_Background->Render(CENTRE_X, CENTRE_Y);
        block.Mg52_Cover->Render(float(block.Mg52_Cover_X), float(block.Mg52_Cover_Y));
        // The reward is drawn after the cover, while its own colour rises as the cover's falls.
        if (frame.open) {
            const float x = float(block.Mg52_Reward_X), y = float(block.Mg52_Reward_Y);
            block.Mg52_Reward->Render(x, y);
            if (frame.solved && block.Mg52_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg52_Reward_Hover->Render(x, y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : 52, FRAME_PASS_BORDER);
        // The knobs and arrow come after the border pass, so they are drawn over the frame.
        for (Cls_Mg52_Knob& knob : block.Mg52_Knobs)
            knob.Sprite->RenderEx(float(knob.X), float(knob.Y), Rotation(knob.Angle), 1);
        if (block.Mg52_Arrow_Shown)
            block.Mg52_Arrow->RenderEx(float(block.Mg52_Arrow_X), float(block.Mg52_Arrow_Y),
                                       Rotation(block.Mg52_Arrow_Angle), 1);
    }
    if (!block.Mg52_Won) Render_Sub_Scene_Frame(52, FRAME_PASS_HELP);
}
