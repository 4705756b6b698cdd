// Mini-game 14 of chapter 3: the swinging chandelier, its candles' flames, the slingshot and its stone,
// the fall with its dust, and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int ATLAS_TEXTURE = 25, BACKGROUND_TEXTURE = 26;
// The middle of a 1024 x 768 screen: (512, 384).
const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;
const float REWARD_HALF_SIZE = 40;
const int SLINGSHOT_FRAMES = 3;
const float SLINGSHOT_FPS = 10;
const float STONE_SHRINK = 0.5f; // of its scale per second in flight
const float DUST_SPEED = 5;      // the dust runs five times as fast as the frame
const char* const FLAME_PRESET = "textures/mini5_fire.psi";
const char* const DUST_PRESET = "textures/mini14_par.psi";
const E_Sound_Effect SHOT_SOUND = 64, CANDLE_OUT_SOUND = 65, FALL_SOUND = 66;
const int REWARD_RECORD = 1; // the first collection's second piece
const int TASK_LINE = 2;
const int HOTSPOT = 0;

} // namespace

void Cls_Game::Init_Sub_Scene_14()
{
    Cls_Chandelier& block = sub_scenes->chandelier;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    const HTEXTURE particles = textures[TEXTURE_PARTICLES];
    block.Mg14_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg14_Reward = Make_Sprite(atlas, 420, 0, 260, 130, 130, 65);
    block.Mg14_Reward_Hover = Make_Sprite(atlas, 420, 130, 260, 130, 130, 65);
    block.Mg14_Lit_Chandelier = Make_Sprite(atlas, 0, 0, 250, 230, 125, 0, 0);
    block.Mg14_Dark_Chandelier = Make_Sprite(atlas, 0, 230, 250, 230, 125, 0, 0);
    block.Mg14_Lower_Part = Make_Sprite(atlas, 250, 0, 170, 250, 88, -213, 0);
    // Three frames at 10 fps from the atlas at (320, 260), each 120 x 190. The hotspot (60, 190)
    // is the bottom middle, and ping-pong without looping plays forward and back once per Play.
    block.Mg14_Slingshot = std::make_unique<hgeAnimation>(atlas, SLINGSHOT_FRAMES, SLINGSHOT_FPS, 320, 260, 120, 190);
    block.Mg14_Slingshot->SetMode(HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_NOLOOP);
    block.Mg14_Slingshot->SetHotSpot(60, 190);
    // Transparent until the first update sets the frame alpha.
    block.Mg14_Slingshot->SetColor(0);
    block.Mg14_Slingshot->SetBlendMode(BLEND_FADE);
    block.Mg14_Stone = Make_Sprite(atlas, 250, 250, 18, 18, 9, 9, 0);
    block.Mg14_Aiming_Cross = Make_Sprite(atlas, 275, 250, 44, 44, 22, 22, 0);
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        Cls_Candle& candle = block.Mg14_Candles[i];
        // Each candle owns its flame sprite, and the particle system keeps a pointer to it, so the
        // sprite must live as long as the flame.
        candle.Flame_Sprite = Make_Sprite(particles, 0, 96, 32, 32, 16, 16);
        candle.Flame_Sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
        candle.Flame = std::make_unique<hgeParticleSystem>(FLAME_PRESET, candle.Flame_Sprite.get());
        candle.Flame->FireAt(Mg14_Candle_Params[i].Base_X, Mg14_Candle_Params[i].Base_Y);
    }
    // A single sprite feeds all the dust systems.
    block.Mg14_Dust_Sprite = std::make_unique<hgeSprite>(particles, 0, 64, 32, 32);
    block.Mg14_Dust_Sprite->SetHotSpot(16, 16);
    for (auto& dust : block.Mg14_Dust)
        dust = std::make_unique<hgeParticleSystem>(DUST_PRESET, block.Mg14_Dust_Sprite.get());
    // The slingshot starts under the mouse, so a shot in the very first update starts from there.
    float mouse_at_x = 0, mouse_at_y = 0;
    hge->Input_GetMousePos(&mouse_at_x, &mouse_at_y);
    Mg14_Preset(block, mouse_at_x);
}

void Cls_Game::Update_Sub_Scene_14()
{
    Cls_Chandelier& block = sub_scenes->chandelier;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;

    if (Update_Skip_Test(block.Mg14_All_Out)) {
        // The returned value is a bit mask of the candles to put out: bit i stands for candle i,
        // so 5 stops candles 0 and 2.
        const int put_out = Mg14_Skip_Action(block);
        for (int i = 0; i < MG14_CANDLE_COUNT; i++)
            if (put_out & (1 << i)) block.Mg14_Candles[i].Flame->Stop();
    }
    if (frame.solved &&
        Update_Reward_Step(block.Mg14_Reward_Box, block.Mg14_Reward_X, block.Mg14_Reward_Y, REWARD_HALF_SIZE,
                           REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        // These three records run only in the update where the reward step returns true.
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    Update_Sub_Scene_Frame();
    // The animation is cast to its hgeSprite base so it can share the loop.
    for (hgeSprite* sprite : {block.Mg14_Background.get(), block.Mg14_Lit_Chandelier.get(),
                              block.Mg14_Dark_Chandelier.get(), static_cast<hgeSprite*>(block.Mg14_Slingshot.get()),
                              block.Mg14_Stone.get(), block.Mg14_Lower_Part.get(), block.Mg14_Aiming_Cross.get()})
        sprite->SetColor(frame.alpha);

    // The all-out test runs before the fall step, so the fall can begin in the same update.
    Mg14_All_Out_Test(block);
    const Cls_Mg14_Fall fall = Mg14_Fall_Step(block, dt);
    if (fall.Dust)
        for (int k = 0; k < MG14_DUST_COUNT; k++)
            block.Mg14_Dust[k]->FireAt(Mg14_Dust_Points[k][0], Mg14_Dust_Points[k][1]);
    if (fall.Landed) {
        // The fall sound plays only when the landing comes before the sub-scene is marked solved.
        if (!frame.solved) Play_Sound_Effect(FALL_SOUND);
        frame.solved = true;
    }

    // Swing first, then candle points from the new swing, then the flames follow those points.
    Mg14_Swing_Step(block, dt);
    Mg14_Place_Candles(block);
    for (Cls_Candle& candle : block.Mg14_Candles) candle.Flame->MoveTo(candle.X, candle.Y);

    const Cls_Mg14_Stone_Step stone = Mg14_Stone_Step(block, Current_Motion_Frame());
    // Indices of -1 mean that no candle was put out or relit.
    if (stone.Landing.Put_Out >= 0) {
        block.Mg14_Candles[stone.Landing.Put_Out].Flame->Stop();
        Play_Sound_Effect(CANDLE_OUT_SOUND);
    }
    if (stone.Landing.Relit >= 0) block.Mg14_Candles[stone.Landing.Relit].Flame->Fire();

    Mg14_Update_Aiming(block, mouse_x, mouse_y, frame.open);
    if (click && Mg14_Shoot(block, mouse_x, mouse_y)) {
        block.Mg14_Slingshot->Play();
        Play_Sound_Effect(SHOT_SOUND);
    }
    // The slingshot follows the mouse only after the shot test, so a shot fires from the previous
    // x; Init seeds that x from the mouse.
    block.Mg14_Slingshot_X = Mg14_Slingshot_X_For(mouse_x);
}

void Cls_Game::Render_Sub_Scene_14()
{
    Cls_Chandelier& block = sub_scenes->chandelier;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    const float hanging_y = block.Mg14_Suspension_Y;
    if (frame.open || frame.alpha != 0) {
        block.Mg14_Background->Render(CENTRE_X, CENTRE_Y);
        for (Cls_Candle& candle : block.Mg14_Candles) {
            // Flames advance in Render, so they only move while this sub-scene is being drawn.
            candle.Flame->Update(dt);
            candle.Flame->Render();
        }
        // The lit chandelier shows while any candle burns; the dark one shows until it reaches
        // MG14_FALLEN_Y.
        if (!block.Mg14_All_Out)
            block.Mg14_Lit_Chandelier->RenderEx(block.Mg14_Suspension_X, hanging_y, block.Mg14_Swing_Angle, 1);
        else if (hanging_y < MG14_FALLEN_Y)
            block.Mg14_Dark_Chandelier->RenderEx(block.Mg14_Suspension_X, hanging_y, block.Mg14_Swing_Angle, 1);
        if (hanging_y < MG14_FALLEN_Y) block.Mg14_Lower_Part->Render(block.Mg14_Suspension_X, hanging_y);
        if (frame.open && frame.solved) {
            block.Mg14_Reward->Render(block.Mg14_Reward_X, block.Mg14_Reward_Y);
            if (block.Mg14_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg14_Reward_Hover->Render(block.Mg14_Reward_X, block.Mg14_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // After all candles are out, the dust plays at five times the frame time and the slingshot
        // and stone are no longer drawn.
        if (block.Mg14_All_Out) {
            for (auto& dust : block.Mg14_Dust) {
                dust->Update(DUST_SPEED * dt);
                dust->Render();
            }
        } else {
            block.Mg14_Slingshot->Update(dt);
            block.Mg14_Slingshot->Render(block.Mg14_Slingshot_X, block.Mg14_Slingshot_Y);
            if (block.Mg14_Stone_Flying) {
                // The stone shrinks by 0.5 of scale per second of drawing while it flies.
                block.Mg14_Stone_Scale -= STONE_SHRINK * dt;
                block.Mg14_Stone->RenderEx(block.Mg14_Stone_X, block.Mg14_Stone_Y, 0, block.Mg14_Stone_Scale);
            }
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : 14, FRAME_PASS_BORDER);
    }
    if (!block.Mg14_All_Out) Render_Sub_Scene_Frame(14, FRAME_PASS_HELP);
    // The aiming cross is drawn last, outside the open-or-fading check, so it shows whenever
    // Mg14_Aiming is set.
    if (block.Mg14_Aiming) block.Mg14_Aiming_Cross->Render(mouse_x, mouse_y);
}
