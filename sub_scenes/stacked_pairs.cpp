// Sub-scene 46: the stacked pieces, their blinking and their particles, and the reward under them, in
// the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int NUMBER = 46;
const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29; // the entries sub-scene 73 draws from too
const char* const UPRIGHT_PRESET = "textures/mini_46_clk.psi";
const char* const LYING_PRESET = "textures/mini_46_clk1.psi";
const float RESULT_DELAY = 1.0f; // seconds from the last removal to the result state
// Subtracted from a removed piece's whole colour each frame, which takes 7 off its top byte. From
// 255 this reaches 10 after 35 frames, 3 on the next frame, and the frame after that the colour is
// set to 0.
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_GONE = 0x08; // an alpha byte at or below it clears a fading piece
const uint32_t BLINK_TINT = 0x4F0000;
// The tints are added to the sprite's colour value, not combined with it.
const uint32_t HOVER_TINT = 0x2F2F2F, SELECTED_TINT = 0x4F4F4F;
const E_Sound_Effect CLICK_SOUND = 8, MISS_SOUND = 0;

// Removed pieces fade; the others take the frame's fade, red while they blink.
void Colour_Pieces(Cls_Game& game)
{
    // Every piece that is not removed gets its colour reset here each frame. The hover and
    // selection tints that Render adds therefore never build up from frame to frame.
    const uint32_t alpha = game.sub_scene_frame.alpha;
    const float dt = game_globals.frame_delta_time;
    for (Cls_Mg46_Piece& piece : game.sub_scenes->stacked_pairs.Mg46_Pieces) {
        // Particles advance here and are only drawn in Render.
        piece.Particles->Update(dt);
        hgeSprite& sprite = *piece.Sprite;
        if (piece.Removed)
            sprite.SetColor(sprite.GetColor() >> 24 > FADE_GONE ? sprite.GetColor() - FADE_STEP : 0);
        else
            sprite.SetColor(piece.Blinking ? alpha + BLINK_TINT : alpha);
        // The blink advances after the colour is chosen, so a blink that ends this frame still
        // shows its tint this frame.
        Mg46_Run_Blink(piece, dt);
    }
}

void Take_Click(Cls_Game& game)
{
    Cls_Stacked_Pairs& block = game.sub_scenes->stacked_pairs;
    // Uses the hit boxes that Update_Sub_Scene_46 rebuilds just before calling this function.
    const Mg46_Click_Result result = Mg46_Click(block, game.mouse_x, game.mouse_y);
    switch (result.kind) {
    case MG46_SELECTED: game.Play_Sound_Effect(CLICK_SOUND); break;
    case MG46_PAIR_TAKEN:
        game.Play_Sound_Effect(CLICK_SOUND);
        for (int i : {result.first, result.second}) {
            Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
            piece.Particles->FireAt(piece.X, piece.Y);
            piece.Particles->Update(game_globals.frame_delta_time);
        }
        break;
    case MG46_WRONG_PAIR: game.Play_Sound_Effect(MISS_SOUND); break;
    case MG46_DESELECTED:
    case MG46_MISSED: break;
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_46()
{
    Cls_Stacked_Pairs& block = sub_scenes->stacked_pairs;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg46_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg46_Reward = Make_Centred_Sprite(atlas, 800, 0, 150, 150, 0);
    block.Mg46_Reward_Hover = Make_Centred_Sprite(atlas, 800, 150, 150, 150);
    for (int i = 0; i < MG46_PIECE_COUNT; ++i) {
        const Mg46_Piece_Param& param = Mg46_Piece_Params[i];
        Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
        piece.Sprite = Make_Centred_Sprite(atlas, param.Atlas_X, param.Atlas_Y, param.Width, param.Height, 0);
        piece.Particle_Sprite = Make_Sprite(atlas, 800, 300, 50, 50, 16, 16);
        // param.Lying chooses which of the two presets this piece's particles use.
        piece.Particles = std::make_unique<hgeParticleSystem>(param.Lying ? LYING_PRESET : UPRIGHT_PRESET,
                                                              piece.Particle_Sprite.get());
    }
    Mg46_Preset(block);
}

void Cls_Game::Update_Sub_Scene_46()
{
    Cls_Stacked_Pairs& block = sub_scenes->stacked_pairs;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg46_Puzzle_Solved)) Mg46_Skip_Action(block);
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite : {block.Mg46_Background.get(), block.Mg46_Reward.get(), block.Mg46_Reward_Hover.get()})
        sprite->SetColor(frame.alpha);
    Colour_Pieces(*this);
    // frame.solved is set further down, after the delay, so the reward only becomes takeable from
    // the following frame.
    if (frame.solved && Update_Reward_Step(block.Mg46_Reward_Box, block.Mg46_Reward_X, block.Mg46_Reward_Y,
                                           MG46_REWARD_HALF_SIZE, MG46_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
        Earn_Quest_Piece(MG46_QUEST_PIECE);
        Mark_Hotspot_Solved(location_index, MG46_HOTSPOT);
    }
    if (!block.Mg46_Puzzle_Solved) block.Mg46_Puzzle_Solved = Mg46_All_Removed(block);
    if (block.Mg46_Puzzle_Solved) {
        // Counts from the frame all pieces are gone. Once it passes RESULT_DELAY, frame.solved is
        // set; the delay keeps running after that.
        block.Mg46_Result_Delay += game_globals.frame_delta_time;
        if (block.Mg46_Result_Delay > RESULT_DELAY) frame.solved = true;
    }
    // The boxes are rebuilt from each piece's X, Y before any click is tested.
    Mg46_Set_Hit_Rects(block);
    if (hge->Input_GetKey() == HGEK_LBUTTON) Take_Click(*this);
}

void Cls_Game::Render_Sub_Scene_46()
{
    Cls_Stacked_Pairs& block = sub_scenes->stacked_pairs;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg46_Background->Render(512, 384);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        if (frame.open) {
            // The reward is drawn before the pieces, so it stays hidden under the stack until the
            // pieces are removed.
            block.Mg46_Reward->Render(block.Mg46_Reward_X, block.Mg46_Reward_Y);
            if (frame.solved && block.Mg46_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg46_Reward_Hover->Render(block.Mg46_Reward_X, block.Mg46_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // The hover tint stops at the highest piece under the mouse, blinking or not.
        for (int i = MG46_PIECE_COUNT - 1; i >= 0; --i) {
            Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
            if (piece.Removed || !piece.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
            // Mg46_Piece_At skips blinking pieces, so while a top piece blinks, a click can land
            // on a piece beneath it.
            if (!piece.Blinking) piece.Sprite->SetColor(piece.Sprite->GetColor() + HOVER_TINT);
            break;
        }
        // Drawn in index order, so higher indices cover lower ones. Each piece's particles are
        // drawn right after it and can be covered by later pieces.
        for (int i = 0; i < MG46_PIECE_COUNT; ++i) {
            Cls_Mg46_Piece& piece = block.Mg46_Pieces[i];
            if (block.Mg46_Selected && i == block.Mg46_First_Piece)
                piece.Sprite->SetColor(piece.Sprite->GetColor() + SELECTED_TINT);
            piece.Sprite->Render(piece.X, piece.Y);
            piece.Particles->Render();
        }
    }
    // Drawn outside the alpha check, so the help pass shows until the puzzle is solved.
    if (!block.Mg46_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
