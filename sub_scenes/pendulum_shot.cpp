// Sub-scene 49: the swinger and its rod, the rope shot, the charge bar and the falling target, the
// panel over the reward and the reward step, in the shared frame.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int NUMBER = 49;
const int BACKGROUND_TEXTURE = 63, ATLAS_TEXTURE = 64;
const float SWINGER_WIDTH = 130, SWINGER_HEIGHT = 108, SWINGER_FPS = 8;
// Frame 3, the last of four: the rope goes out when the shot's animation reaches it.
const int ROPE_OUT_FRAME = MG49_SWINGER_FRAMES - 1;
const float PANEL_X = 487, PANEL_Y = 545;
const float PIVOT_X = 444, PIVOT_Y = 165;
const float BAR_X = 445, BAR_Y = 259, SEGMENT_X = 359, SEGMENT_STEP = 2;
// Offsets from the swinger: the rope start sits at +32, links every 2 px from +42, and the tip
// after the last link; with length 10 the links lie at +42 to +60 and the tip at +62, all 10 px
// below the swinger's point.
const float ROPE_START_X = 32, ROPE_LINK_X = 42, ROPE_Y = 10, ROPE_UNIT = 2;
const float SWING_FACTOR = 1.5f;
const float SWING_ARRIVAL = 3; // px on each axis
const float FALL_ARRIVAL = 15; // px on each axis
// The fall speed starts at 2 and gains 1 per second, so it reaches the top speed of 5 after about
// 3 s.
const float FALL_ACCELERATION = 1, FALL_TOP_SPEED = 5;
const float FALL_SPIN = 20; // radians per second
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_GONE = 0x08000000; // a fading panel at or below it is cleared
const E_Sound_Effect SHOT_SOUND = 8;

// The target falls once the rope's tip touches it, to the lower left, spinning; its landing is the
// result state.
void Update_Target(Cls_Game& game)
{
    Cls_Pendulum_Shot& block = game.sub_scenes->pendulum_shot;
    const float dt = game_globals.frame_delta_time;
    if (!block.Mg49_Falling && !block.Mg49_Landed) {
        // The hit square follows the target point each update until the fall starts, then stays
        // where the target hung.
        block.Mg49_Target_Hit_Rect.SetRadius(block.Mg49_Target_X, block.Mg49_Target_Y, MG49_TARGET_HALF_SIZE);
        // The tip test uses the swinger and rope as the previous update left them, since the shot
        // and swing steps run after this one.
        if (Mg49_Tip_Hits(block, block.Mg49_Swinger_X, block.Mg49_Swinger_Y, block.Mg49_Rope_Length))
            block.Mg49_Falling = true;
    }
    if (block.Mg49_Falling) {
        if (block.Mg49_Fall_Speed < FALL_TOP_SPEED) block.Mg49_Fall_Speed += FALL_ACCELERATION * dt;
        block.Mg49_Spin += FALL_SPIN * dt;
        game.Move_Point_Towards(block.Mg49_Fall_Start_X, block.Mg49_Fall_End_X, block.Mg49_Fall_Start_Y,
                                block.Mg49_Fall_End_Y, block.Mg49_Fall_Ratio_X, block.Mg49_Fall_Ratio_Y,
                                block.Mg49_Fall_Speed, block.Mg49_Target_X, block.Mg49_Target_Y);
        if (Arrive_Or_Snap(block.Mg49_Fall_Start_X, block.Mg49_Fall_Start_Y, block.Mg49_Fall_End_X,
                           block.Mg49_Fall_End_Y, FALL_ARRIVAL, block.Mg49_Target_X, block.Mg49_Target_Y)) {
            block.Mg49_Falling = false;
            block.Mg49_Landed = true;
            // The landing is what solves the scene; the reward step in Update_Sub_Scene_49 runs
            // before this, so it starts in the next update.
            game.sub_scene_frame.solved = true;
        }
    }
    if (block.Mg49_Landed) {
        hgeSprite& panel = *block.Mg49_Panel;
        // The landed panel loses 7 from its alpha byte each update: from alpha 255 it gets down to
        // 3 in 36 updates and to 0 in the 37th.
        panel.SetColor(panel.GetColor() > FADE_GONE ? panel.GetColor() - FADE_STEP : 0);
    }
}

// A click fires the swinger's shot while it is ready; the shot plays the swinger's animation up to its
// last frame, sends the rope out and back, and runs the animation back to the start. The charge drains
// while the rope comes back and refills while no shot runs.
void Update_Shot(Cls_Game& game)
{
    Cls_Pendulum_Shot& block = game.sub_scenes->pendulum_shot;
    hgeAnimation& swinger = *block.Mg49_Swinger;
    const float dt = game_globals.frame_delta_time;
    // No new shot while one runs, or once the target falls or has landed.
    if (game.hge->Input_GetKey() == HGEK_LBUTTON && !block.Mg49_Shooting && !block.Mg49_Landed && !block.Mg49_Falling) {
        game.Play_Sound_Effect(SHOT_SOUND);
        block.Mg49_Shooting = true;
        swinger.Play();
    }
    if (block.Mg49_Shooting) {
        // The animation is held on its last frame while the rope is out.
        if (!block.Mg49_Rope_Out) swinger.Update(dt);
        // Retracting keeps the animation's pass back through frame 3 from sending the rope out
        // again.
        if (swinger.GetFrame() == ROPE_OUT_FRAME && !block.Mg49_Retracting) block.Mg49_Rope_Out = true;
        // A long frame may carry the animation past its last frame: the shot ends with it.
        if ((block.Mg49_Retracting && swinger.GetFrame() == 0) || !swinger.IsPlaying())
            block.Mg49_Retracting = block.Mg49_Shooting = false;
        // This runs after the frame test, so the rope starts growing in the update the frame is
        // reached.
        if (block.Mg49_Rope_Out) Mg49_Run_Rope(block, dt);
    }
    // The charge runs every update, whether a shot runs or not.
    Mg49_Run_Charge(block, dt);
}

// The swinger moves along its leg of the arc, the rod following; at the leg's end the next leg starts.
void Update_Swing(Cls_Game& game)
{
    Cls_Pendulum_Shot& block = game.sub_scenes->pendulum_shot;
    // The speed factor comes from the arc point being approached, times 1.5; the rod angle is
    // recomputed after the move.
    block.Mg49_Swing_Speed = Mg49_Swing_Speed(block.Mg49_Arc_Index);
    game.Move_Point_Towards(block.Mg49_Leg_Start_X, block.Mg49_Leg_Target_X, block.Mg49_Leg_Start_Y,
                            block.Mg49_Leg_Target_Y, block.Mg49_Swing_Ratio_X, block.Mg49_Swing_Ratio_Y,
                            SWING_FACTOR * block.Mg49_Swing_Speed, block.Mg49_Swinger_X, block.Mg49_Swinger_Y);
    block.Mg49_Rod_Angle = Mg49_Rod_Angle(block);
    if (Arrive_Or_Snap(block.Mg49_Leg_Start_X, block.Mg49_Leg_Start_Y, block.Mg49_Leg_Target_X, block.Mg49_Leg_Target_Y,
                       SWING_ARRIVAL, block.Mg49_Swinger_X, block.Mg49_Swinger_Y))
        Mg49_Next_Leg(block);
}

void Render_Rope(Cls_Pendulum_Shot& block)
{
    const float x = block.Mg49_Swinger_X, y = block.Mg49_Swinger_Y + ROPE_Y;
    block.Mg49_Rope_Start->Render(x + ROPE_START_X, y);
    for (int i = 0; i < block.Mg49_Rope_Length; ++i)
        block.Mg49_Rope_Link->Render(x + ROPE_LINK_X + ROPE_UNIT * float(i), y);
    block.Mg49_Rope_Tip->Render(x + ROPE_LINK_X + ROPE_UNIT * float(block.Mg49_Rope_Length), y);
}

} // namespace

void Cls_Game::Init_Sub_Scene_49()
{
    Cls_Pendulum_Shot& block = sub_scenes->pendulum_shot;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg49_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg49_Panel = Make_Centred_Sprite(atlas, 0, 110, 410, 220, 0);
    block.Mg49_Swinger =
        std::make_unique<hgeAnimation>(atlas, MG49_SWINGER_FRAMES, SWINGER_FPS, 0, 1, SWINGER_WIDTH, SWINGER_HEIGHT);
    // Ping-pong without looping: forward to frame 3, back, then stopped.
    block.Mg49_Swinger->SetMode(HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_NOLOOP);
    block.Mg49_Swinger->SetHotSpot(SWINGER_WIDTH / 2, SWINGER_HEIGHT / 2);
    // Starts invisible; each update then gives it the frame's colour.
    block.Mg49_Swinger->SetColor(0);
    block.Mg49_Swinger->SetBlendMode(BLEND_FADE);
    // The rod's hot spot (10, 5) sits at its top middle, so RenderEx turns it round the pivot.
    block.Mg49_Rod = Make_Sprite(atlas, 770, 0, 20, 190, 10, 5, 0);
    // The rope pieces have their hot spot at the left middle, so the offsets in Render_Rope place
    // their left edges.
    block.Mg49_Rope_Start = Make_Sprite(atlas, 520, 80, 10, 8, 0, 4, 0);
    block.Mg49_Rope_Tip = Make_Sprite(atlas, 532, 80, 10, 8, 0, 4, 0);
    block.Mg49_Rope_Link = Make_Sprite(atlas, 530, 80, 2, 8, 0, 4, 0);
    block.Mg49_Charge_Bar = Make_Centred_Sprite(atlas, 410, 272, 200, 30, 0);
    for (int i = 0; i < MG49_FULL_CHARGE; ++i)
        block.Mg49_Charge_Segments[i] =
            Make_Sprite(atlas, 424 + SEGMENT_STEP * float(i), 302, SEGMENT_STEP, 28, 0, 14, 0);
    block.Mg49_Target = Make_Sprite(atlas, 520, 0, 40, 80, 20, 30, 0);
    block.Mg49_Reward = Make_Centred_Sprite(atlas, 410, 110, 180, 162, 0);
    block.Mg49_Reward_Hover = Make_Centred_Sprite(atlas, 590, 110, 180, 162);
    Mg49_Preset(block);
}

void Cls_Game::Update_Sub_Scene_49()
{
    Cls_Pendulum_Shot& block = sub_scenes->pendulum_shot;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip is offered whatever the target does.
    if (Update_Skip_Test(false)) block.Mg49_Falling = true;
    Update_Sub_Scene_Frame();
    // Once the target has landed, the panel is left out of this colour reset, and it is never in
    // the list below, so its fade is not undone.
    if (!block.Mg49_Landed) block.Mg49_Panel->SetColor(frame.alpha);
    // The animation goes through the list as its sprite base.
    for (hgeSprite* sprite :
         {block.Mg49_Background.get(), static_cast<hgeSprite*>(block.Mg49_Swinger.get()), block.Mg49_Rod.get(),
          block.Mg49_Rope_Start.get(), block.Mg49_Rope_Tip.get(), block.Mg49_Rope_Link.get(),
          block.Mg49_Charge_Bar.get(), block.Mg49_Target.get(), block.Mg49_Reward.get(), block.Mg49_Reward_Hover.get()})
        sprite->SetColor(frame.alpha);
    for (auto& segment : block.Mg49_Charge_Segments) segment->SetColor(frame.alpha);
    if (frame.solved && Update_Reward_Step(block.Mg49_Reward_Box, block.Mg49_Reward_X, block.Mg49_Reward_Y,
                                           MG49_REWARD_HALF_WIDTH, MG49_REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT)) {
        Earn_Quest_Piece(MG49_QUEST_PIECE);
        Mark_Hotspot_Solved(location_index, MG49_HOTSPOT);
    }
    Update_Target(*this);
    Update_Shot(*this);
    Update_Swing(*this);
}

void Cls_Game::Render_Sub_Scene_49()
{
    Cls_Pendulum_Shot& block = sub_scenes->pendulum_shot;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg49_Background->Render(512, 384);
        if (frame.open) {
            // The reward is drawn before the panel, so the panel hides it until the panel fades.
            block.Mg49_Reward->Render(block.Mg49_Reward_X, block.Mg49_Reward_Y);
            if (frame.solved && block.Mg49_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg49_Reward_Hover->Render(block.Mg49_Reward_X, block.Mg49_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        block.Mg49_Panel->Render(PANEL_X, PANEL_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        block.Mg49_Swinger->Render(block.Mg49_Swinger_X, block.Mg49_Swinger_Y);
        block.Mg49_Rod->RenderEx(PIVOT_X, PIVOT_Y, block.Mg49_Rod_Angle, 1.0f);
        if (block.Mg49_Rope_Out) Render_Rope(block);
        // The target disappears on landing.
        if (!block.Mg49_Landed)
            block.Mg49_Target->RenderEx(block.Mg49_Target_X, block.Mg49_Target_Y, block.Mg49_Spin, 1.0f);
        block.Mg49_Charge_Bar->Render(BAR_X, BAR_Y);
        // At most 87 segments are drawn; a charge of -1 draws none.
        for (int i = 0; i < std::min(block.Mg49_Charge, MG49_FULL_CHARGE); ++i)
            block.Mg49_Charge_Segments[i]->Render(SEGMENT_X + SEGMENT_STEP * float(i), BAR_Y);
    }
    Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
