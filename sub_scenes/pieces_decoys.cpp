// Sub-scene 53 of chapter 5: the sixteen pieces with their set pictures, trails and bursts, their
// update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 53;
const uint32_t HOVER_LIGHT = 0x00808080;
const E_Sound_Effect PIECE_SOUND = 33;

// One update of every piece in index order, with the sounds and particles of what happened to it.
void Update_Pieces(Cls_Game& game)
{
    Cls_Pieces_Decoys& block = game.sub_scenes->pieces_decoys;
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame motion = game.Current_Motion_Frame();
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        Cls_Mg53_Piece& piece = block.Mg53_Pieces[i];
        const E_Mg53_Event event = Mg53_Update_Piece(block, i, game.mouse_x, game.mouse_y, click, motion);
        if (event == MG53_PICKED_UP || event == MG53_SET || event == MG53_SENT_BACK)
            game.Play_Sound_Effect(PIECE_SOUND);
        switch (event) {
        case MG53_SET: piece.Burst->FireAt(piece.Home_X, piece.Home_Y); break;
        case MG53_SENT_BACK: piece.Trail->FireAt(piece.X, piece.Y); break;
        case MG53_MOVED: piece.Trail->MoveTo(piece.X, piece.Y, false); break;
        case MG53_LANDED: piece.Trail->Stop(false); break;
        case MG53_NONE:
        case MG53_PICKED_UP: break;
        }
    }
}

// The trails, the resting pieces (one under the mouse lit up while pieces may be picked up) and the
// set ones, then the flying pieces, the piece on the cursor and the bursts.
void Render_Pieces(Cls_Game& game)
{
    Cls_Pieces_Decoys& block = game.sub_scenes->pieces_decoys;
    const float dt = game_globals.frame_delta_time;
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        piece.Trail->Update(dt);
        piece.Trail->Render();
    }
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        if (piece.Resting && !block.Mg53_Finished && Mg53_Under_Mouse(piece, game.mouse_x, game.mouse_y))
            piece.Sprite->SetColor(piece.Sprite->GetColor() + HOVER_LIGHT);
        if (piece.Resting) piece.Sprite->Render(piece.X, piece.Y);
        if (piece.Set) piece.Set_Picture->Render(piece.X, piece.Y);
    }
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces)
        if (piece.Flying) piece.Sprite->Render(piece.X, piece.Y);
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces)
        if (piece.Dragged) piece.Sprite->Render(piece.X, piece.Y);
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        piece.Burst->Update(dt);
        piece.Burst->Render();
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_53()
{
    Cls_Pieces_Decoys& block = sub_scenes->pieces_decoys;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg53_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg53_Reward = Make_Centred_Sprite(atlas, 0, 340, 340, 340);
    block.Mg53_Reward_Hover = Make_Centred_Sprite(atlas, 0, 0, 340, 340);
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        const Cls_Mg53_Piece_Param& param = Mg53_Piece_Params[i];
        Cls_Mg53_Piece& piece = block.Mg53_Pieces[i];
        piece.Sprite =
            Make_Centred_Sprite(atlas, param.source_x, param.source_y, param.source_width, param.source_height, 0);
        if (i < MG53_PLACED_PIECE_COUNT) {
            // The set picture is the atlas cell right of the piece's own.
            float x, y, w, h;
            piece.Sprite->GetTextureRect(&x, &y, &w, &h);
            piece.Set_Picture = Make_Centred_Sprite(atlas, x + w, y, w, h, 0);
        }
        piece.Burst = Make_Sub_Scene_Particles("textures/mini21_par.psi", 32, piece.Burst_Sprite);
        piece.Trail = Make_Sub_Scene_Particles("textures/lose_mg.psi", 32, piece.Trail_Sprite);
    }
    Mg53_Preset(block);
}

void Cls_Game::Update_Sub_Scene_53()
{
    Cls_Pieces_Decoys& block = sub_scenes->pieces_decoys;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg53_Finished)) Mg53_Skip_Action(block);
    // Solved the update after the tenth piece is set, or in the skip's own update.
    if (block.Mg53_Finished)
        frame.solved = true;
    else if (Mg53_Places_Set(block))
        block.Mg53_Finished = true;
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg53_Reward_Box, block.Mg53_Reward_X, block.Mg53_Reward_Y);
    Update_Sub_Scene_Frame();
    block.Mg53_Background->SetColor(frame.alpha);
    for (Cls_Mg53_Piece& piece : block.Mg53_Pieces) {
        piece.Sprite->SetColor(frame.alpha);
        if (piece.Set_Picture) piece.Set_Picture->SetColor(frame.alpha);
    }
    Update_Pieces(*this);
}

void Cls_Game::Render_Sub_Scene_53()
{
    Cls_Pieces_Decoys& block = sub_scenes->pieces_decoys;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg53_Background->Render(512, 384);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        Render_Pieces(*this);
        if (frame.solved && frame.open) {
            block.Mg53_Reward->Render(block.Mg53_Reward_X, block.Mg53_Reward_Y);
            if (block.Mg53_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg53_Reward_Hover->Render(block.Mg53_Reward_X, block.Mg53_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    if (!block.Mg53_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
