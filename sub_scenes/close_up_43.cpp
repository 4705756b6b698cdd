// Close-up 43 of chapter 7: the four pieces launched one by one, their flights with trails, their fades
// where they land, then the whole picture and the object.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

const float Cu43_Piece_Targets[CU43_PIECE_COUNT][2] = {{312, 352}, {389, 329}, {551, 281}, {647, 330}};

namespace {

const int BACKGROUND_TEXTURE = 43, ATLAS_TEXTURE = 51;
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
const float REWARD_X = 491, REWARD_Y = 319;
const float WHOLE_PICTURE_X = 482, WHOLE_PICTURE_Y = 374;
const float FLIGHT_SPEED = 3; // 900 px/s on the longer axis
const uint32_t OPAQUE = 0xFF000000, FADE_STEP = 0x07000000, FADE_GONE = 0x08000000;
const Close_Up_Reward REWARD = {3, 4, 0};

void Launch(Cls_Game& game, Cls_Cu43_Piece& piece)
{
    piece.Flying = true;
    piece.Start_X = piece.X;
    piece.Start_Y = piece.Y;
    game.Compute_Axis_Ratios(piece.Start_X, piece.Target_X, piece.Start_Y, piece.Target_Y, piece.Ratio_X,
                             piece.Ratio_Y);
    piece.Trail->FireAt(piece.X, piece.Y);
}

// A landed piece fades by 0x07000000 a step; its first step stops the trail, whose live particles run
// out. The step that finds it faded hands on to the next piece, and after the fourth the script is done.
void Fade(Cls_Close_Up_43& block, Cls_Cu43_Piece& piece)
{
    const uint32_t colour = piece.Sprite->GetColor();
    if (colour > FADE_GONE) {
        if (colour == OPAQUE) piece.Trail->Stop(false);
        piece.Sprite->SetColor(colour - FADE_STEP);
        return;
    }
    piece.Sprite->SetColor(0);
    if (++block.Cu43_Current == block.Cu43_Piece_Count) block.Script_Done = true;
}

} // namespace

void Cls_Game::Init_Sub_Scene_43()
{
    Cls_Close_Up_43& block = sub_scenes->close_up_43;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300);
    block.Object = Make_Sprite(atlas, 540, 40, 110, 110, 55, 55);
    block.Object_Highlight = Make_Sprite(atlas, 540, 150, 110, 110, 55, 55);
    block.Cu43_Whole_Picture = Make_Sprite(atlas, 0, 0, 540, 360, 270, 180);
    block.Cu43_Piece_Count = CU43_PIECE_COUNT;
    for (int i = 0; i < CU43_PIECE_COUNT; i++) {
        Cls_Cu43_Piece& piece = block.Cu43_Pieces[i];
        piece.Sprite = Make_Sprite(atlas, 540, 0, 60, 40, 30, 20);
        piece.Target_X = Cu43_Piece_Targets[i][0];
        piece.Target_Y = Cu43_Piece_Targets[i][1];
        piece.Flying = false;
        piece.Trail_Sprite = Make_Particle_Sprite(textures[TEXTURE_PARTICLES], 32, 64);
        piece.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, piece.Trail_Sprite.get());
    }
    block.Cu43_Current = 0;
    block.Reward_X = REWARD_X;
    block.Reward_Y = REWARD_Y;
    block.Script_Done = false;
}

void Cls_Game::Update_Sub_Scene_43()
{
    Cls_Close_Up_43& block = sub_scenes->close_up_43;
    if (!Close_Up_Frame_Step(*this, block, {block.Cu43_Whole_Picture.get()})) return;
    if (block.Script_Done) {
        Close_Up_Reward_Step(*this, block, REWARD);
        return;
    }
    // The current piece follows the cursor until a click launches it; from that frame on it flies, and
    // once it has landed (or a long step has carried it past its place, which lands it there) it fades.
    Cls_Cu43_Piece& piece = block.Cu43_Pieces[block.Cu43_Current];
    if (!piece.Flying) {
        piece.X = mouse_x;
        piece.Y = mouse_y;
        if (hge->Input_GetKey() != HGEK_LBUTTON) return;
        Launch(*this, piece);
    }
    if (Arrive_Or_Snap(piece.Start_X, piece.Start_Y, piece.Target_X, piece.Target_Y, ARRIVAL_TOLERANCE, piece.X,
                       piece.Y)) {
        Fade(block, piece);
        return;
    }
    Move_Point_Towards(piece.Start_X, piece.Target_X, piece.Start_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y,
                       FLIGHT_SPEED, piece.X, piece.Y);
    piece.Trail->MoveTo(piece.X, piece.Y, false);
}

void Cls_Game::Render_Sub_Scene_43()
{
    Cls_Close_Up_43& block = sub_scenes->close_up_43;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Background(*block.Background)) return;
    if (block.Script_Done) block.Cu43_Whole_Picture->Render(WHOLE_PICTURE_X, WHOLE_PICTURE_Y);
    for (Cls_Cu43_Piece& piece : block.Cu43_Pieces) {
        piece.Trail->Update(game_globals.frame_delta_time);
        piece.Trail->Render();
    }
    if (block.Script_Done) Render_Close_Up_Object(*this, block);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (!block.Script_Done) {
        const Cls_Cu43_Piece& piece = block.Cu43_Pieces[block.Cu43_Current];
        piece.Sprite->Render(piece.X, piece.Y);
    } else {
        Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
}
