// Mini-game 41 of chapter 7: twelve glowing pieces joined by lines; two chosen pieces fly to each
// other's places until the lines draw the figure, and the reward fades in.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32;
const char* const SWAP_PRESET = "textures/mini39_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const int GLOW_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const uint32_t WHITE = 0xFFFFFF, CHOSEN_TINT = 0xFF00FF, LINE_TINT = 0x900090;
const float LINE_Z = 0.5f;
const uint32_t EMITTER_COLOUR = 0xFFFF00FF;
const E_Sound_Effect SWAP_SOUND = 3;
const int REWARD_RECORD = 10; // the second collection's fourth piece
const int REWARD_TASK_LINE = 4;
const int REWARD_HOTSPOT = 1;
const int NUMBER = 41;

// A slot holding -1 means no piece is chosen, and it is skipped.
void Stop_Emitters(Cls_Twelve_Piece_Swap& block, int first, int second)
{
    for (int piece : {first, second})
        if (piece >= 0) block.Mg41_Pieces[piece].Emitter->Stop(false);
}

} // namespace

void Cls_Game::Init_Sub_Scene_41()
{
    Cls_Twelve_Piece_Swap& block = sub_scenes->twelve_piece_swap;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg41_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (Cls_Swap_Piece& piece : block.Mg41_Pieces) {
        piece.Sprite = Make_Sprite(atlas, 280, 0, 40, 40, 20, 20, 0);
        piece.Sprite->SetBlendMode(GLOW_BLEND);
        piece.Emitter_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16, EMITTER_COLOUR);
        piece.Emitter_Sprite->SetBlendMode(GLOW_BLEND);
        piece.Emitter = std::make_unique<hgeParticleSystem>(SWAP_PRESET, piece.Emitter_Sprite.get());
    }
    block.Mg41_Reward = Make_Sprite(atlas, 140, 0, 140, 340, 70, 170, 0);
    block.Mg41_Reward_Highlight = Make_Sprite(atlas, 0, 0, 140, 340, 70, 170);
    Mg41_Preset(block);
}

void Cls_Game::Update_Sub_Scene_41()
{
    Cls_Twelve_Piece_Swap& block = sub_scenes->twelve_piece_swap;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A skip only raises Mg41_Skip here; it is acted on further down, once the solved and reward
    // branches have passed.
    if (Update_Skip_Test(block.Mg41_Puzzle_Solved)) block.Mg41_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg41_Background->SetColor(frame.alpha);
    // Every piece is reset to white under the frame's alpha each update, and then the chosen
    // pieces and the lit one are tinted again, so a tint lasts only while its cause does.
    for (Cls_Swap_Piece& piece : block.Mg41_Pieces) piece.Sprite->SetColor(frame.alpha + WHITE);
    for (int chosen : {block.Mg41_First_Chosen, block.Mg41_Second_Chosen})
        if (chosen >= 0) block.Mg41_Pieces[chosen].Sprite->SetColor(frame.alpha + CHOSEN_TINT);

    // After the puzzle is solved, Mg41_Reveal_Step fades the reward in once per update.
    // frame.solved is set in the update where the fade completes, and from then on only the reward
    // branch runs.
    if (block.Mg41_Puzzle_Solved && !frame.solved && Mg41_Reveal_Step(block)) frame.solved = true;
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg41_Reward_Box, float(block.Mg41_Reward_X), float(block.Mg41_Reward_Y),
                               MG41_REWARD_HALF_SIZE, MG41_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT,
                               REWARD_BOX_AFTER_TEST)) {
            // These run in the update where the reward step returns true.
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    // The puzzle is solved but the reward is still fading, so no input is taken.
    if (block.Mg41_Puzzle_Solved) return;
    if (block.Mg41_Skip) {
        // The emitters must be stopped before Mg41_Skip_Action clears both choices to -1, which
        // would leave no pieces to stop.
        Stop_Emitters(block, block.Mg41_First_Chosen, block.Mg41_Second_Chosen);
        Mg41_Skip_Action(block);
        return;
    }
    const int lit = Mg41_Lit_Piece(block, mouse_x, mouse_y);
    if (lit >= 0) block.Mg41_Pieces[lit].Sprite->SetColor(frame.alpha + CHOSEN_TINT);
    // These are copied before the puzzle step because Swap_Step resets both choices to -1 in the
    // update a swap ends, and the moved and ended cases use these copies. The started case reads
    // the block instead, since the second choice is set only inside the step.
    const int first = block.Mg41_First_Chosen, second = block.Mg41_Second_Chosen;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    switch (Mg41_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame())) {
    case MG41_SWAP_STARTED:
        Play_Sound_Effect(SWAP_SOUND);
        for (int chosen : {block.Mg41_First_Chosen, block.Mg41_Second_Chosen}) {
            Cls_Swap_Piece& piece = block.Mg41_Pieces[chosen];
            // Each emitter fires at its piece's start point and is then moved along with the piece
            // on every flight step.
            piece.Emitter->FireAt(float(piece.Move_Start_X), float(piece.Move_Start_Y));
        }
        break;
    case MG41_SWAP_MOVED:
        for (int chosen : {first, second}) {
            Cls_Swap_Piece& piece = block.Mg41_Pieces[chosen];
            piece.Emitter->MoveTo(piece.X, piece.Y, false);
        }
        break;
    case MG41_SWAP_ENDED: Stop_Emitters(block, first, second); break;
    case MG41_NONE:
    case MG41_CHOSEN:
    case MG41_SOLVED: break;
    }
}

void Cls_Game::Render_Sub_Scene_41()
{
    Cls_Twelve_Piece_Swap& block = sub_scenes->twelve_piece_swap;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawing continues while the frame fades out, as long as its alpha is not zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg41_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // Emitters advance by the frame time scaled by Mg41_Particle_Time_Factor (1.15 after the
        // preset), and they are updated here in the render pass.
        const float effect_time = game_globals.frame_delta_time * block.Mg41_Particle_Time_Factor;
        // A pair of pieces that list each other is joined by two lines, one over the other.
        for (Cls_Swap_Piece& piece : block.Mg41_Pieces) {
            for (int r = 0; r < piece.Ray_Count; r++) {
                const Cls_Swap_Piece& end = block.Mg41_Pieces[piece.Rays[r]];
                hge->Gfx_RenderLine(piece.X, piece.Y, end.X, end.Y, frame.alpha + LINE_TINT, LINE_Z);
            }
            piece.Sprite->Render(piece.X, piece.Y);
            piece.Emitter->Update(effect_time);
            piece.Emitter->Render();
        }
        // The reward shows with its fading colour as soon as the puzzle is solved; the highlight
        // and the completion overlay wait for frame.solved.
        if (frame.open && block.Mg41_Puzzle_Solved) {
            const float reward_x = float(block.Mg41_Reward_X), reward_y = float(block.Mg41_Reward_Y);
            block.Mg41_Reward->SetColor(block.Mg41_Reward_Colour);
            block.Mg41_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg41_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg41_Reward_Highlight->Render(reward_x, reward_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is outside the open test and runs until the puzzle is solved.
    if (!block.Mg41_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
