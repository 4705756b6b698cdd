// Close-up 3 of chapter 1: the sliders, the glow, the reward and the zoom of its background.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// The background comes from texture slot 31; the front, glow, highlight and slider sprites come
// from the atlas in slot 32.
const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32;
const int GLOW_FRAMES = 9;
// The glow has nine 130 × 130 frames at 20 fps; its hotspot is at its centre, like the
// highlight's.
const float GLOW_FPS = 20, GLOW_SIZE = 130;
const float REWARD_HALF_SIZE = 70;
const E_Sound_Effect SLIDE_ON_SOUND = 27;
const int REWARD_RECORD = 2; // the first collection's third piece
// Scaled by the result fade, so the front sits on the zoom point at fade 0 and 145 right and 125
// up of it at full fade.
const float FRONT_OFFSET_X = 145, FRONT_OFFSET_Y = -125;

} // namespace

// Builds the sprites and starts the glow as a looping ping-pong with fade blending, then resets
// the script through Close_Up_3_Preset.
void Cls_Game::Init_Sub_Scene_3()
{
    Cls_Close_Up_3& block = sub_scenes->close_up_3;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.front = Make_Sprite(atlas, 0, 330, 510, 350, 255, 175);
    block.reward_glow = std::make_unique<hgeAnimation>(atlas, GLOW_FRAMES, GLOW_FPS, 0, 680, GLOW_SIZE, GLOW_SIZE);
    block.reward_glow->SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
    block.reward_glow->SetHotSpot(GLOW_SIZE / 2, GLOW_SIZE / 2);
    block.reward_glow->SetColor(SPRITE_OPAQUE);
    block.reward_glow->SetBlendMode(BLEND_FADE);
    block.reward_glow->Play();
    block.reward_highlight = Make_Sprite(atlas, 520, 810, GLOW_SIZE, GLOW_SIZE, GLOW_SIZE / 2, GLOW_SIZE / 2);
    block.slider_1_sprite = Make_Sprite(atlas, 0, 0, 330, 330, 165, 165);
    block.slider_2_sprite = Make_Sprite(atlas, 330, 100, 300, 230, 150, 115);
    Close_Up_3_Preset(block);
}

void Cls_Game::Update_Sub_Scene_3()
{
    Cls_Close_Up_3& block = sub_scenes->close_up_3;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Update_Sub_Scene_Frame();
    // Opaque from the zoom's first frame, each time it opens; it fades only as the close-up closes.
    block.background->SetColor(frame.open ? SPRITE_OPAQUE : frame.alpha);
    // The sliders and the front take the frame's alpha only once the zoom is over and the result
    // fade is full.
    if (frame.result_fade != 1.0f || frame.zooming) return;
    block.slider_1_sprite->SetColor(frame.alpha);
    block.slider_2_sprite->SetColor(frame.alpha);
    block.front->SetColor(frame.alpha);
    // Until the object is out, each frame steps the script and plays the slide sound in the frame
    // it reports redirected. After that, the reward step runs and earns the piece in the frame it
    // reports the take.
    if (!block.object_out) {
        if (Close_Up_3_Script_Step(block, Current_Motion_Frame()) == CLOSE_UP_3_REDIRECTED)
            Play_Sound_Effect(SLIDE_ON_SOUND);
        return;
    }
    if (Update_Reward_Step(block.reward_box, block.reward_x, block.reward_y, REWARD_HALF_SIZE, REWARD_HALF_SIZE,
                           CELEBRATION_UNDER_TEXT))
        Earn_Quest_Piece(REWARD_RECORD);
}

void Cls_Game::Render_Sub_Scene_3()
{
    Cls_Close_Up_3& block = sub_scenes->close_up_3;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Background(*block.background)) return;
    // Slider 1 is drawn under the frame, and slider 2 and the front over it.
    block.slider_1_sprite->Render(block.slider_1.x, block.slider_1.y);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.redirected) {
        if (frame.open) block.reward_glow->Render(block.reward_x, block.reward_y);
        // The glow is advanced here rather than in the update, so it runs only in frames whose
        // render gets this far.
        block.reward_glow->Update(game_globals.frame_delta_time);
    }
    block.slider_2_sprite->Render(block.slider_2.x, block.slider_2.y);
    const float fade = frame.result_fade;
    block.front->RenderEx(frame.zoom_x + FRONT_OFFSET_X * fade, frame.zoom_y + FRONT_OFFSET_Y * fade, 0, fade);
    // The highlight and the completion overlay appear only once the object is out.
    if (!block.object_out) return;
    if (frame.open && block.reward_box.TestPoint(mouse_x, mouse_y))
        block.reward_highlight->Render(block.reward_x, block.reward_y);
    Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
