// Mini-game 40 of chapter 7: five tokens move along the lines of a hexagon into its empty field and
// turn to face it; with every token on its mark at its angle the reward slides out from under its cover.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29;
const char* const MOVE_PRESET = "textures/mini39_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
// This is used for the degree-to-radian conversion in Token_Rotation.
const float PI = 3.1415927f;
const float TOKEN_W = 70, TOKEN_H = 60;
const float COVER_X = 509, COVER_Y = 550;
// This is added to the frame alpha to tint the token under the mouse that can move.
const uint32_t MOVABLE_TINT = 0x505050;
const uint32_t EMITTER_COLOUR = 0xFFFF00FF;
const E_Sound_Effect MOVE_SOUND = 42;
// These are passed to Earn_Quest_Piece, Mark_Task_Line_Done and Mark_Hotspot_Solved once the
// reward is taken.
const int REWARD_RECORD = 2;
const int REWARD_TASK_LINE = 3;
const int REWARD_HOTSPOT = 0;
const int NUMBER = 40;

hgeSprite& Current_Sprite(const Cls_Network_Token& token)
{
    // Only the sprite currently shown gets its colour reset each frame. The other keeps its last
    // colour until it is shown again.
    return token.Shows_On_Target ? *token.On_Target_Sprite : *token.Plain_Sprite;
}

// The angle counts anticlockwise from east; the sprite turns clockwise.
float Token_Rotation(float angle)
{
    // An angle of 90 gives (360 - 90) * PI / 180, which is about 4.712 radians.
    return (360 - angle) * PI / 180;
}

} // namespace

void Cls_Game::Init_Sub_Scene_40()
{
    Cls_Token_Network& block = sub_scenes->token_network;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg40_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg40_Cover = Make_Sprite(atlas, 0, 160, 170, 80, 85, 40, 0);
    block.Mg40_Reward = Make_Sprite(atlas, 170, 160, 170, 80, 85, 40);
    block.Mg40_Reward_Highlight = Make_Sprite(atlas, 170, 240, 170, 80, 85, 40);
    for (int t = 0; t < MG40_TOKEN_COUNT; t++) {
        Cls_Network_Token& token = block.Mg40_Tokens[t];
        // Token t takes column t of 70 pixels, so token 2 starts at x 140. The on-target picture
        // is the row below, with its hot spot at 25 instead of 30.
        token.Plain_Sprite = Make_Sprite(atlas, TOKEN_W * float(t), 0, TOKEN_W, TOKEN_H, 35, 30, 0);
        token.On_Target_Sprite = Make_Sprite(atlas, TOKEN_W * float(t), TOKEN_H, TOKEN_W, TOKEN_H, 35, 25, 0);
        token.Emitter_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16, EMITTER_COLOUR);
        token.Emitter_Sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
        // Each token has its own emitter, made from the same preset. The system receives the raw
        // pointer of the token's Emitter_Sprite, which the token keeps owning.
        token.Emitter = std::make_unique<hgeParticleSystem>(MOVE_PRESET, token.Emitter_Sprite.get());
    }
    Mg40_Preset(block);
}

void Cls_Game::Update_Sub_Scene_40()
{
    Cls_Token_Network& block = sub_scenes->token_network;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A skip only sets the flag here. It is acted on further down, and only when the frame is not
    // yet solved.
    if (Update_Skip_Test(block.Mg40_Puzzle_Solved)) block.Mg40_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg40_Background->SetColor(frame.alpha);
    block.Mg40_Cover->SetColor(frame.alpha);
    for (const Cls_Network_Token& token : block.Mg40_Tokens) Current_Sprite(token).SetColor(frame.alpha);

    // The reveal steps each frame after the puzzle is solved, until Mg40_Reveal_Step reports it
    // done and the frame becomes solved.
    if (block.Mg40_Puzzle_Solved && !frame.solved && Mg40_Reveal_Step(block, game_globals.frame_delta_time))
        frame.solved = true;
    if (frame.solved) {
        // The reward's y is rounded to a whole pixel, as it is when the reward is drawn, so the
        // hit box and the picture agree. A true result earns the quest piece, marks the task line
        // and marks the hotspot solved.
        if (Update_Reward_Step(block.Mg40_Reward_Box, block.Mg40_Reward_X, std::nearbyintf(block.Mg40_Reward_Y),
                               MG40_REWARD_HALF_SIZE, MG40_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT,
                               REWARD_BOX_AFTER_TEST)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        // Once solved, no token input or movement runs.
        return;
    }
    if (block.Mg40_Skip) {
        // The moving token's emitter is stopped before the skip places the tokens.
        if (block.Mg40_Moving) block.Mg40_Tokens[block.Mg40_Moving_Token].Emitter->Stop(false);
        Mg40_Skip_Action(block);
        return;
    }
    // Tokens still move while the solved puzzle's reward slides out.
    const int lit = Mg40_Lit_Token(block, mouse_x, mouse_y);
    // The tint is added after the colour reset above, so it lasts only this frame.
    if (lit >= 0) Current_Sprite(block.Mg40_Tokens[lit]).SetColor(frame.alpha + MOVABLE_TINT);
    // The index is read before the step because Mg40_Puzzle_Step can change it. MOVED and ARRIVED
    // use the token that was moving, while MOVE_STARTED uses the newly chosen one.
    const int moving = block.Mg40_Moving_Token;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    switch (Mg40_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame())) {
    case MG40_MOVE_STARTED:
        Play_Sound_Effect(MOVE_SOUND);
        block.Mg40_Tokens[block.Mg40_Moving_Token].Emitter->FireAt(float(block.Mg40_Move_Start_X),
                                                                   float(block.Mg40_Move_Start_Y));
        break;
    case MG40_MOVED: {
        Cls_Network_Token& token = block.Mg40_Tokens[moving];
        // The emitter follows the token's current point while it moves.
        token.Emitter->MoveTo(token.X, token.Y, false);
        break;
    }
    case MG40_ARRIVED: block.Mg40_Tokens[moving].Emitter->Stop(false); break;
    case MG40_NONE: break;
    }
}

void Cls_Game::Render_Sub_Scene_40()
{
    Cls_Token_Network& block = sub_scenes->token_network;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg40_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        // The reward is drawn before the cover, so the cover hides it until it slides out.
        if (frame.open && block.Mg40_Puzzle_Solved) {
            const float reward_y = std::nearbyintf(block.Mg40_Reward_Y);
            block.Mg40_Reward->Render(block.Mg40_Reward_X, reward_y);
            if (block.Mg40_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg40_Reward_Highlight->Render(block.Mg40_Reward_X, reward_y);
        }
        // The reward comes out from under the cover.
        block.Mg40_Cover->Render(COVER_X, COVER_Y);
        if (frame.open && block.Mg40_Puzzle_Solved && frame.solved)
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // Emitters advance by the frame time scaled by the block's factor, and they are updated
        // and drawn in the render pass.
        const float effect_time = game_globals.frame_delta_time * block.Mg40_Particle_Time_Factor;
        for (Cls_Network_Token& token : block.Mg40_Tokens) {
            Current_Sprite(token).RenderEx(token.X, token.Y, Token_Rotation(token.Angle), 1);
            token.Emitter->Update(effect_time);
            token.Emitter->Render();
        }
    }
    // The help pass is drawn outside the open test, until the puzzle is solved.
    if (!block.Mg40_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
