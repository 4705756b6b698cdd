// Close-ups 30, 31 and 32 of chapter 5: the struck part that slides down, the cross-fade, the target
// struck three times, the striking tool, and their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/close_up_steps.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Screen size; 31 draws its background and front at the centre.
const float W = 1024, H = 768;
// Sound ids; 30 plays its strike sound again when the part comes to rest.
const E_Sound_Effect CU30_STRIKE_SOUND = 14, CU31_SOUND = 78, CU32_STRIKE_SOUND = 57;
// Close-up 30: the part and the loop below it, placed on the background by their zoom-time hot
// spots while the picture grows, and by their own once it is drawn at rest.
const float CU30_PART_ZOOM_HOT_X = 120, CU30_PART_ZOOM_HOT_Y = 291;
// At rest the part is drawn 50 px above Cu30_Part_Y and the loop 61 px below it, so both follow
// the slide.
const float CU30_PART_HOT_X = 70, CU30_PART_HOT_Y = 30, CU30_PART_ABOVE = 50;
const float CU30_LOOP_ZOOM_HOT_X = 159, CU30_LOOP_ZOOM_HOT_Y = 240;
const float CU30_LOOP_HOT_X = 110, CU30_LOOP_HOT_Y = 90, CU30_LOOP_BELOW = 61;
const int CU30_LOOP_FRAMES = 5;
const float CU30_LOOP_FPS = 10;
const float CU30_FALLEN_X = 468, CU30_FALLEN_Y = 544;
// Close-up 31: the cross-fade after a second's wait, one step per update.
const float CU31_WAIT = 1.0f;
// HGE colours are ARGB, so each step adds 4 to the alpha byte; starting from alpha 0, the fade-in
// reaches 0xF8 after 62 updates.
const uint32_t CU31_FADE_STEP = 0x04000000, CU31_FADE_END = 0xF8000000;
const float CU31_FADE_IN_X = 382, CU31_FADE_IN_Y = 399;

// At rest a click swings the tool, a click in the strike area counting with its sound; while it
// swings the game's mouse stays on the click point.
void Update_Swing(Cls_Game& game, Cls_Cu30_32_Tool& swing, E_Sound_Effect strike_sound)
{
    // Input_GetKey reports a key pressed this frame, so holding the button down does not start new
    // swings.
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    // The mouse point is passed by reference so the tool update can hold it on the click point.
    if (Cu30_32_Tool_Update(swing, click, game.mouse_x, game.mouse_y, game_globals.frame_delta_time))
        game.Play_Sound_Effect(strike_sound);
}

// The tool in the hand, swung by its angle, until the striking is over.
void Render_Tool(Cls_Game& game, hgeSprite& tool, const Cls_Cu30_32_Tool& swing)
{
    // Drawn last by both renders, so the tool lies over the frame and celebration; it is hidden
    // once Hits reaches CU30_32_STRIKES_DONE.
    if (swing.Hits < CU30_32_STRIKES_DONE) tool.RenderEx(game.mouse_x, game.mouse_y, swing.Swing_Angle, 1);
}

} // namespace

void Cls_Game::Init_Sub_Scene_30()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 30);
    block.Cu30_Background = Close_Up_Background(*this, 30);
    block.Cu30_Reward = Make_Centred_Sprite(atlas, 140, 40, 70, 80);
    block.Cu30_Reward_Hover = Make_Centred_Sprite(atlas, 140, 120, 70, 80);
    block.Cu30_Tool = Make_Sprite(atlas, 210, 0, 230, 200, 180, 40);
    block.Cu30_Part = Make_Sprite(atlas, 0, 40, 140, 160, CU30_PART_ZOOM_HOT_X, CU30_PART_ZOOM_HOT_Y);
    block.Cu30_Fallen_Part = Make_Centred_Sprite(atlas, 220, 560, 210, 120);
    // Five frames of 220 by 180 from atlas row 200, looped ping-pong at 10 a second. Play must be
    // called before Update advances the animation.
    block.Cu30_Loop = std::make_unique<hgeAnimation>(atlas, CU30_LOOP_FRAMES, CU30_LOOP_FPS, 0, 200, 220, 180);
    // This is the zoom hot spot; Render sets the resting one before each resting draw.
    block.Cu30_Loop->SetHotSpot(CU30_LOOP_ZOOM_HOT_X, CU30_LOOP_ZOOM_HOT_Y);
    block.Cu30_Loop->SetBlendMode(BLEND_FADE);
    block.Cu30_Loop->SetColor(SPRITE_OPAQUE);
    block.Cu30_Loop->SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
    block.Cu30_Loop->Play();
    Cu30_Preset(block);
}

void Cls_Game::Update_Sub_Scene_30()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const bool ready = Close_Up_Ready(*this, *block.Cu30_Background);
    // This alpha copy runs whether or not the close-up is ready, so the fallen part and loop fade
    // with the closing frame.
    if (!frame.open) {
        block.Cu30_Fallen_Part->SetColor(frame.alpha);
        block.Cu30_Loop->SetColor(frame.alpha);
    }
    if (!ready) return;
    // The order matters: once finished, only the reward is taken; a count of CU30_32_STRIKES_DONE
    // runs the slide; otherwise the tool swings. Preset starts at 2 hits, so one counted strike
    // plus the end of its swing reaches 4.
    if (block.Cu30_Finished) {
        Update_Reward_Step_Of(30, block.Cu30_Reward_Box, block.Cu30_Reward_X, block.Cu30_Reward_Y);
    } else if (block.Cu30_Swing.Hits == CU30_32_STRIKES_DONE) {
        if (Cu30_Slide_Step(block.Cu30_Part_Y, game_globals.frame_delta_time)) {
            block.Cu30_Finished = true;
            // The strike sound plays again as the part lands and the close-up finishes.
            Play_Sound_Effect(CU30_STRIKE_SOUND);
        }
    } else {
        Update_Swing(*this, block.Cu30_Swing, CU30_STRIKE_SOUND);
    }
}

void Cls_Game::Render_Sub_Scene_30()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    hgeAnimation& loop = *block.Cu30_Loop;
    // The loop keeps moving while the zoom or result fade is on, when the lines below may be
    // skipped.
    if (frame.zooming || frame.result_fade != 1.0f) loop.Update(game_globals.frame_delta_time);
    if (!Render_Close_Up_Zoom(*this, *block.Cu30_Background, {block.Cu30_Part.get(), &loop})) return;
    const Cls_Cu30_32_Tool& swing = block.Cu30_Swing;
    if (!block.Cu30_Finished) {
        // The struck part shakes with the blow.
        const bool struck = swing.Swinging && swing.Strike_Box.TestPoint(swing.Click_X, swing.Click_Y);
        block.Cu30_Part->SetHotSpot(CU30_PART_HOT_X, CU30_PART_HOT_Y);
        block.Cu30_Part->RenderEx(block.Cu30_Part_X, block.Cu30_Part_Y - CU30_PART_ABOVE,
                                  struck ? swing.Swing_Angle : 0, 1);
    } else {
        block.Cu30_Fallen_Part->Render(CU30_FALLEN_X, CU30_FALLEN_Y);
        Render_Close_Up_Reward(*this, *block.Cu30_Reward, *block.Cu30_Reward_Hover, block.Cu30_Reward_Box,
                               block.Cu30_Reward_X, block.Cu30_Reward_Y);
    }
    loop.Update(game_globals.frame_delta_time);
    // The resting hot spot is set each frame, since the zoom drew the loop with its own.
    loop.SetHotSpot(CU30_LOOP_HOT_X, CU30_LOOP_HOT_Y);
    loop.Render(block.Cu30_Part_X, block.Cu30_Part_Y + CU30_LOOP_BELOW);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu30_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    Render_Tool(*this, *block.Cu30_Tool, swing);
}

void Cls_Game::Init_Sub_Scene_31()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 31);
    block.Cu31_Background = Close_Up_Background(*this, 31);
    block.Cu31_Reward = Make_Centred_Sprite(atlas, 400, 30, 100, 80, 0);
    block.Cu31_Reward_Hover = Make_Centred_Sprite(atlas, 500, 30, 100, 80);
    block.Cu31_Front = Make_Sprite(atlas, 400, 110, 670, 460, 290, 160);
    block.Cu31_Fade_In = Make_Centred_Sprite(atlas, 0, 0, 400, 570, 0);
    Cu31_Preset(block);
}

// After a second the front picture fades out while the other fades in; then the object lies ready.
void Cls_Game::Update_Sub_Scene_31()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const bool ready = Close_Up_Ready(*this, *block.Cu31_Background);
    // The fade-in picture follows the closing frame's alpha only after the cross-fade has
    // finished; before that, its colour is still being stepped.
    if (!frame.open && block.Cu31_Finished) block.Cu31_Fade_In->SetColor(frame.alpha);
    if (!ready) return;
    if (block.Cu31_Finished) {
        Update_Reward_Step_Of(31, block.Cu31_Reward_Box, block.Cu31_Reward_X, block.Cu31_Reward_Y);
        return;
    }
    // The timer is exactly 0 only in the first update after Preset, so the sound plays once.
    if (block.Cu31_Timer == 0) Play_Sound_Effect(CU31_SOUND);
    block.Cu31_Timer += game_globals.frame_delta_time;
    // Nothing changes during the first CU31_WAIT second.
    if (block.Cu31_Timer <= CU31_WAIT) return;
    const uint32_t fade_in = block.Cu31_Fade_In->GetColor();
    // The whole colour is compared unsigned, so the alpha byte decides; each update moves both
    // pictures one step until the fade-in reaches 0xF8.
    if (fade_in < CU31_FADE_END) {
        block.Cu31_Fade_In->SetColor(fade_in + CU31_FADE_STEP);
        block.Cu31_Front->SetColor(block.Cu31_Front->GetColor() - CU31_FADE_STEP);
        return;
    }
    // Both pictures then get their end colours, and the reward is made opaque so it shows once
    // drawn as finished.
    block.Cu31_Fade_In->SetColor(SPRITE_OPAQUE);
    block.Cu31_Reward->SetColor(SPRITE_OPAQUE);
    block.Cu31_Front->SetColor(0);
    block.Cu31_Finished = true;
}

void Cls_Game::Render_Sub_Scene_31()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // While zooming, only the zoom draws, with the front picture.
    if (frame.zooming) {
        Render_Close_Up_Zoom(*this, *block.Cu31_Background, {block.Cu31_Front.get()});
        return;
    }
    // The background and front grow with result_fade around the screen centre; the fade-in picture
    // is drawn at its own point, unscaled.
    block.Cu31_Background->RenderEx(W / 2, H / 2, 0, frame.result_fade);
    block.Cu31_Front->RenderEx(W / 2, H / 2, 0, frame.result_fade);
    block.Cu31_Fade_In->Render(CU31_FADE_IN_X, CU31_FADE_IN_Y);
    // The reward, frame and celebration wait until result_fade is 1.
    if (frame.result_fade != 1.0f) return;
    if (block.Cu31_Finished)
        Render_Close_Up_Reward(*this, *block.Cu31_Reward, *block.Cu31_Reward_Hover, block.Cu31_Reward_Box,
                               block.Cu31_Reward_X, block.Cu31_Reward_Y);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu31_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}

void Cls_Game::Init_Sub_Scene_32()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 32);
    block.Cu32_Background = Close_Up_Background(*this, 32);
    block.Cu32_Reward = Make_Centred_Sprite(atlas, 300, 140, 50, 100);
    block.Cu32_Reward_Hover = Make_Centred_Sprite(atlas, 350, 140, 50, 100);
    block.Cu32_Tool = Make_Sprite(atlas, 300, 240, 120, 180, 90, 140);
    // These are the three pictures the strikes step through; Cu32_Stage maps the hit count to one
    // of these indices.
    block.Cu32_Stages[0] = Make_Centred_Sprite(atlas, 0, 420, 300, 420);
    block.Cu32_Stages[1] = Make_Centred_Sprite(atlas, 300, 420, 300, 420);
    block.Cu32_Stages[2] = Make_Centred_Sprite(atlas, 0, 0, 300, 420);
    Cu32_Preset(block);
}

// Three counted strikes; the object can be taken as soon as the third swing is over.
void Cls_Game::Update_Sub_Scene_32()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    if (!Close_Up_Ready(*this, *block.Cu32_Background)) return;
    if (block.Cu32_Finished) {
        Update_Reward_Step_Of(32, block.Cu32_Reward_Box, block.Cu32_Reward_X, block.Cu32_Reward_Y);
        return;
    }
    // Finished is set in the same update that the fourth hit is counted, so the reward step starts
    // in the next update.
    if (block.Cu32_Swing.Hits != CU30_32_STRIKES_DONE) Update_Swing(*this, block.Cu32_Swing, CU32_STRIKE_SOUND);
    if (block.Cu32_Swing.Hits == CU30_32_STRIKES_DONE) block.Cu32_Finished = true;
}

void Cls_Game::Render_Sub_Scene_32()
{
    Cls_Close_Ups_30_32& block = sub_scenes->close_ups_30_32;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // There is no zoom here; when the background call returns false, nothing else is drawn.
    if (!Render_Close_Up_Background(*block.Cu32_Background)) return;
    // A stage of -1 draws no target picture.
    const int stage = Cu32_Stage(block.Cu32_Swing.Hits);
    if (stage >= 0) block.Cu32_Stages[stage]->Render(block.Cu32_Stage_X, block.Cu32_Stage_Y);
    if (block.Cu32_Finished)
        Render_Close_Up_Reward(*this, *block.Cu32_Reward, *block.Cu32_Reward_Hover, block.Cu32_Reward_Box,
                               block.Cu32_Reward_X, block.Cu32_Reward_Y);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu32_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    Render_Tool(*this, *block.Cu32_Tool, block.Cu32_Swing);
}
