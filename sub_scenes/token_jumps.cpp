// Sub-scene 21 of chapter 4: the tokens, holes, undo button and sparks, their update and drawing in
// the shared frame.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// This is the sub-scene number used for the parameter lookup, the skip test, the solved transition
// and the frame passes.
const int NUMBER = 21;
// The hot spot is half the 74-pixel cell, so token, ring and mark sprites are centred on a hole's
// point.
const float TOKEN_SIZE = 74, TOKEN_HOT = 37;
const float JUMP_SPEED = 3;
const float SKIP_SPARKS_X = 512, SKIP_SPARKS_Y = 384;
const float UNDO_MARK_X = 630, UNDO_MARK_Y = 527;
const float RESULT_X = 456, RESULT_Y = 439;
// This is added to the frame's alpha colour to light the token under the mouse.
// Update_Sub_Scene_21 resets every token colour to frame.alpha each frame, so the tint lasts only
// one frame.
const uint32_t HOVER_LIGHT = 0x808080;
const E_Sound_Effect TOKEN_SOUND = 14;

// A jump or an undo has started: the sparks fly from the token jumped over.
void Start_Sparks(Cls_Token_Jumps& block, int jumped)
{
    // A value of -1 means no jump or undo started, so no sparks fire.
    if (jumped < 0) return;
    const Cls_Mg21_Token& token = block.Mg21_Tokens[jumped];
    block.Mg21_Sparks->FireAt(token.Draw_X, token.Draw_Y);
}

// The jumping token lands once it is near its target or has passed it; until then it moves on, takes
// the token it jumps over off the board (or, in an undo, puts it back) as it passes it, and grows or
// shrinks.
void Move_Jumping_Token(Cls_Game& game)
{
    Cls_Token_Jumps& block = game.sub_scenes->token_jumps;
    Cls_Mg21_Token& token = block.Mg21_Tokens[block.Mg21_Selected_Token];
    if (Arrive_Or_Snap(token.X, token.Y, token.Target_X, token.Target_Y, ARRIVAL_TOLERANCE, token.Draw_X,
                       token.Draw_Y)) {
        // A landing always plays the token sound. When the landing also brought a jumped token
        // back, the sound plays once more. The early return keeps the token from moving again
        // after it has snapped.
        if (Mg21_Land_Jump(block)) game.Play_Sound_Effect(TOKEN_SOUND);
        game.Play_Sound_Effect(TOKEN_SOUND);
        return;
    }
    game.Move_Point_Towards(token.X, token.Target_X, token.Y, token.Target_Y, token.Ratio_X, token.Ratio_Y, JUMP_SPEED,
                            token.Draw_X, token.Draw_Y);
    // Both Mg21_Click_Undo and Mg21_Click_Hole set Jumped before the flight starts, so this index
    // is a real token while a jump runs.
    const Cls_Mg21_Token& jumped = block.Mg21_Tokens[token.Jumped];
    // Mg21_Pass_Jumped_Token is only reached once the drawn point is within the tolerance on both
    // axes. It returns true only when an undo puts a token back, so a forward jump plays no sound
    // here.
    if (std::fabs(token.Draw_X - jumped.Draw_X) < ARRIVAL_TOLERANCE &&
        std::fabs(token.Draw_Y - jumped.Draw_Y) < ARRIVAL_TOLERANCE && Mg21_Pass_Jumped_Token(block))
        game.Play_Sound_Effect(TOKEN_SOUND);
    // The rate is plus or minus 10 per second. At a frame time of 0.02 s the scale changes by 0.2.
    token.Scale += Mg21_Scale_Rate(block) * game_globals.frame_delta_time;
}

// The undo button, the choice of a token and of its target, and the jump under way.
void Update_Puzzle(Cls_Game& game)
{
    Cls_Token_Jumps& block = game.sub_scenes->token_jumps;
    const float mouse_x = game.mouse_x, mouse_y = game.mouse_y;
    // One click can reach several handlers in the same frame, so their order matters. An undo sets
    // Selected and Moving, which blocks the two lines after it. A fresh selection sets Selected,
    // so the same click then reaches Mg21_Click_Hole, where it finds the token's own occupied hole
    // and only reselects that token.
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    if (click && !block.Mg21_Moving) Start_Sparks(block, Mg21_Click_Undo(block, mouse_x, mouse_y));
    if (click && !block.Mg21_Selected) Mg21_Select_Token_At(block, mouse_x, mouse_y);
    if (click && block.Mg21_Selected && !block.Mg21_Moving)
        Start_Sparks(block, Mg21_Click_Hole(block, mouse_x, mouse_y));
    // The jump advances on every frame it runs, whether or not there is a click.
    if (block.Mg21_Selected && block.Mg21_Moving) Move_Jumping_Token(game);
}

// The tokens at rest, the one under the mouse lighter while a token may be chosen; the selection ring
// with the mark of the free hole under the mouse; the undo button's highlight.
void Render_Board(Cls_Game& game)
{
    Cls_Token_Jumps& block = game.sub_scenes->token_jumps;
    const float mouse_x = game.mouse_x, mouse_y = game.mouse_y;
    const bool playing = !block.Mg21_Finished && !block.Mg21_Skip;
    const bool choosing = !block.Mg21_Selected && !block.Mg21_Moving && playing;
    for (Cls_Mg21_Token& token : block.Mg21_Tokens) {
        // Tokens in flight are skipped here. Render_Sub_Scene_21 draws them scaled after the
        // sparks.
        if (!token.On_Board || token.Moving) continue;
        if (choosing && token.Hit_Rect.TestPoint(mouse_x, mouse_y))
            token.Sprite->SetColor(game.sub_scene_frame.alpha + HOVER_LIGHT);
        token.Sprite->Render(token.Draw_X, token.Draw_Y);
    }
    if (block.Mg21_Selected && !block.Mg21_Moving) {
        const Cls_Mg21_Token& selected = block.Mg21_Tokens[block.Mg21_Selected_Token];
        block.Mg21_Ring->Render(selected.Draw_X, selected.Draw_Y);
        // The playing test sits in the loop condition, so no mark is drawn once the puzzle is
        // finished or skipped. The legal mark and the illegal mark are chosen by testing a jump
        // from the selected token's hole to the free hole.
        for (int h = 0; h < MG21_HOLE_COUNT && playing; ++h) {
            const Cls_Mg21_Hole& hole = block.Mg21_Holes[h];
            if (hole.Occupied || !hole.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
            hgeSprite& mark =
                Mg21_Jump_Legal(block, selected.Hole, h) ? *block.Mg21_Legal_Mark : *block.Mg21_Illegal_Mark;
            mark.Render(hole.X, hole.Y);
        }
    }
    // The undo highlight reuses the legal-mark sprite.
    if (Mg21_Undo_Offered(block) && block.Mg21_Undo_Rect.TestPoint(mouse_x, mouse_y))
        block.Mg21_Legal_Mark->Render(UNDO_MARK_X, UNDO_MARK_Y);
}

} // namespace

void Cls_Game::Init_Sub_Scene_21()
{
    Cls_Token_Jumps& block = sub_scenes->token_jumps;
    // The result is dereferenced, so parameters for sub-scene 21 must exist.
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg21_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg21_Reward = Make_Sprite(atlas, 450, 0, 280, 290, 140, 145);
    block.Mg21_Reward_Hover = Make_Sprite(atlas, 730, 0, 280, 290, 140, 145);
    block.Mg21_Result = Make_Sprite(atlas, 0, 0, 450, 420, 225, 210, 0);
    block.Mg21_Ring = Make_Sprite(atlas, 820, 364, TOKEN_SIZE, TOKEN_SIZE, TOKEN_HOT, TOKEN_HOT, 0);
    block.Mg21_Legal_Mark = Make_Sprite(atlas, 746, 364, TOKEN_SIZE, TOKEN_SIZE, TOKEN_HOT, TOKEN_HOT, 0);
    block.Mg21_Illegal_Mark = Make_Sprite(atlas, 820, 290, TOKEN_SIZE, TOKEN_SIZE, TOKEN_HOT, TOKEN_HOT, 0);
    for (int i = 0; i < MG21_TOKEN_COUNT; ++i) {
        float x, y;
        Mg21_Token_Cell(i, x, y);
        block.Mg21_Tokens[i].Sprite = Make_Sprite(atlas, x, y, TOKEN_SIZE, TOKEN_SIZE, TOKEN_HOT, TOKEN_HOT, 0);
    }
    // The particle system receives the raw pointer of Mg21_Spark_Sprite, which the block keeps
    // owning. The sprite must therefore outlive the system.
    block.Mg21_Spark_Sprite = Make_Sub_Scene_Particle_Sprite(32);
    block.Mg21_Sparks = std::make_unique<hgeParticleSystem>("textures/mini21_par.psi", block.Mg21_Spark_Sprite.get());
    // Mg21_Preset leaves the sprites alone, so it runs only after they are made.
    Mg21_Preset(block);
}

void Cls_Game::Update_Sub_Scene_21()
{
    Cls_Token_Jumps& block = sub_scenes->token_jumps;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A skip forces the finished arrangement and fires the sparks once at the screen point.
    if (Update_Skip_Test_Of(NUMBER, block.Mg21_Finished)) {
        Mg21_Skip_To_Finish(block);
        block.Mg21_Sparks->FireAt(SKIP_SPARKS_X, SKIP_SPARKS_Y);
    }
    Update_Sub_Scene_Frame();
    // Resetting every sprite to the frame alpha follows the frame's fade and also clears the hover
    // tint Render_Board set last frame.
    for (hgeSprite* sprite : {block.Mg21_Background.get(), block.Mg21_Ring.get(), block.Mg21_Legal_Mark.get(),
                              block.Mg21_Illegal_Mark.get(), block.Mg21_Result.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg21_Token& token : block.Mg21_Tokens) token.Sprite->SetColor(frame.alpha);
    Update_Solved_Transition_Of(NUMBER, block.Mg21_Finished, block.Mg21_Solve_Timer);
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg21_Reward_Box, block.Mg21_Reward_X, block.Mg21_Reward_Y);
    // Mg21_Finish_Test returns false while a jump or undo is under way, so a board is judged
    // finished only once it is at rest.
    if (!block.Mg21_Finished) block.Mg21_Finished = Mg21_Finish_Test(block);
    // This runs even after the puzzle is finished. The handlers in Update_Puzzle test the flags
    // themselves.
    Update_Puzzle(*this);
}

void Cls_Game::Render_Sub_Scene_21()
{
    Cls_Token_Jumps& block = sub_scenes->token_jumps;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawing continues while the frame fades out after closing.
    if (frame.open || frame.alpha != 0) {
        block.Mg21_Background->Render(512, 384);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        Render_Board(*this);
        block.Mg21_Sparks->Update(game_globals.frame_delta_time);
        block.Mg21_Sparks->Render();
        // Only the selected token is put in flight, so its scale serves every token drawn as
        // moving.
        const float scale = block.Mg21_Tokens[block.Mg21_Selected_Token].Scale;
        for (Cls_Mg21_Token& token : block.Mg21_Tokens)
            if (token.Moving) token.Sprite->RenderEx(token.Draw_X, token.Draw_Y, 0, scale);
        if (frame.solved) block.Mg21_Result->Render(RESULT_X, RESULT_Y);
        if (frame.solved && frame.open) {
            block.Mg21_Reward->Render(block.Mg21_Reward_X, block.Mg21_Reward_Y);
            if (block.Mg21_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg21_Reward_Hover->Render(block.Mg21_Reward_X, block.Mg21_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn outside the open test, for as long as the puzzle is unfinished.
    if (!block.Mg21_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
