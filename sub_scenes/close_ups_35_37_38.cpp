// Close-ups 35, 37 and 38 of chapter 6: the fading cover, the three layers rubbed away and the eight
// launched pieces, and their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/close_up_steps.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Only the half sizes are used, to put close-up 38's result picture at (512, 384).
const float W = 1024, H = 768;
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
const float PARTICLE_CELL_X = 32;
const float CU38_PIECE_SIZE = 60;
// COVER_SOUND plays on close-up 35's first step, RUB_SOUND when close-up 37's step reports a sound
// colour, PIECE_SOUND when a close-up 38 piece lands.
const E_Sound_Effect COVER_SOUND = 154, RUB_SOUND = 67, PIECE_SOUND = 14;

} // namespace

void Cls_Game::Init_Sub_Scene_35()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 35);
    block.Cu35_Background = Close_Up_Background(*this, 35);
    block.Cu35_Reward = Make_Sprite(atlas, 310, 110, 200, 110, 100, 55);
    block.Cu35_Reward_Hover = Make_Sprite(atlas, 310, 0, 200, 110, 100, 55);
    block.Cu35_Cover = Make_Sprite(atlas, 0, 0, 310, 260, 180, 130);
    // Neither this nor Cu35_Preset sets the cover's colour, so the fade starts from whatever
    // colour Make_Sprite gives the new sprite.
    Cu35_Preset(block);
}

// A second after the zoom the cover fades away.
void Cls_Game::Update_Sub_Scene_35()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    // The callback gives the background the frame's alpha; while Close_Up_Ready returns false the
    // rules are not stepped.
    if (!Close_Up_Ready(*this, [&](uint32_t alpha) { block.Cu35_Background->SetColor(alpha); })) return;
    if (block.Cu35_Finished) {
        // Once finished only the reward step runs, and the cover stays at colour 0.
        Update_Reward_Step_Of(35, block.Cu35_Reward_Box, block.Cu35_Reward_X, block.Cu35_Reward_Y);
        return;
    }
    // The sprite itself holds the fade between frames: its colour is read out, stepped and written
    // back. The step returns true while its timer is still zero, so the sound plays at the start.
    uint32_t cover = block.Cu35_Cover->GetColor();
    if (Cu35_Script_Step(block, game_globals.frame_delta_time, cover)) Play_Sound_Effect(COVER_SOUND);
    block.Cu35_Cover->SetColor(cover);
}

void Cls_Game::Render_Sub_Scene_35()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Nothing is drawn once the frame is closed and fully faded.
    if (!frame.open && frame.alpha == 0) return;
    const hgeVector point = Close_Up_Picture_Point(frame);
    // Reward, border and celebration depend on the background call returning true; the cover below
    // is drawn either way.
    if (Render_Close_Up_Background(*block.Cu35_Background)) {
        Render_Close_Up_Reward(*this, *block.Cu35_Reward, *block.Cu35_Reward_Hover, block.Cu35_Reward_Box,
                               block.Cu35_Reward_X, block.Cu35_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        if (block.Cu35_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
    // Over everything, also while it zooms in.
    block.Cu35_Cover->RenderEx(point.x, point.y, 0, frame.result_fade);
}

void Cls_Game::Init_Sub_Scene_37()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 37);
    block.Cu37_Background = Close_Up_Background(*this, 37);
    block.Cu37_Reward = Make_Sprite(atlas, 330, 400, 200, 250, 100, 125);
    block.Cu37_Reward_Hover = Make_Sprite(atlas, 530, 400, 200, 250, 100, 125);
    // Atlas corners by layer index; the last index is drawn last, on top, and is the one the rules
    // rub first.
    const float layer_cells[CU37_LAYER_COUNT][2] = {{330, 0}, {0, 400}, {0, 0}};
    for (int k = 0; k < CU37_LAYER_COUNT; ++k)
        block.Cu37_Layers[k] = Make_Sprite(atlas, layer_cells[k][0], layer_cells[k][1], 330, 400, 250, 270);
    block.Cu37_Rub_Picture = Make_Sprite(atlas, 330, 650, 150, 170, 75, 85);
    Cu37_Preset(block);
}

// The layers are rubbed away, top first, while the mouse is held over the spot.
void Cls_Game::Update_Sub_Scene_37()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    if (!Close_Up_Ready(*this, [&](uint32_t alpha) { block.Cu37_Background->SetColor(alpha); })) return;
    if (block.Cu37_Finished) {
        Update_Reward_Step_Of(37, block.Cu37_Reward_Box, block.Cu37_Reward_X, block.Cu37_Reward_Y);
        return;
    }
    // Same round trip as the cover of close-up 35: the rules change only the current layer's
    // colour, and every sprite gets its colour back.
    uint32_t colours[CU37_LAYER_COUNT];
    for (int k = 0; k < CU37_LAYER_COUNT; ++k) colours[k] = block.Cu37_Layers[k]->GetColor();
    if (Cu37_Script_Step(block, mouse_x, mouse_y, colours)) Play_Sound_Effect(RUB_SOUND);
    for (int k = 0; k < CU37_LAYER_COUNT; ++k) block.Cu37_Layers[k]->SetColor(colours[k]);
}

void Cls_Game::Render_Sub_Scene_37()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    const hgeVector point = Close_Up_Picture_Point(frame);
    if (Render_Close_Up_Background(*block.Cu37_Background)) {
        Render_Close_Up_Reward(*this, *block.Cu37_Reward, *block.Cu37_Reward_Hover, block.Cu37_Reward_Box,
                               block.Cu37_Reward_X, block.Cu37_Reward_Y);
        Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
        if (block.Cu37_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
    // Index order puts the layer being rubbed over the ones beneath it.
    for (const auto& layer : block.Cu37_Layers) layer->RenderEx(point.x, point.y, 0, frame.result_fade);
    // The rub picture follows the cursor only while the frame is still and the layers are not all
    // gone.
    if (!frame.zooming && !block.Cu37_Finished) block.Cu37_Rub_Picture->Render(mouse_x, mouse_y);
}

void Cls_Game::Init_Sub_Scene_38()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 38);
    block.Cu38_Background = Close_Up_Background(*this, 38);
    block.Cu38_Reward = Make_Sprite(atlas, 800, 0, 140, 140, 70, 70);
    block.Cu38_Reward_Hover = Make_Sprite(atlas, 800, 140, 140, 140, 70, 70);
    block.Cu38_Result = Make_Sprite(atlas, 0, 0, 800, 600, 400, 300);
    // HGE's particle system draws with the sprite pointer it is given, so each Trail_Picture must
    // stay alive as long as its Trail.
    for (int i = 0; i < CU38_PIECE_COUNT; ++i) {
        Cls_Cu38_Piece& piece = block.Cu38_Pieces[i];
        piece.Picture = Make_Centred_Sprite(atlas, float(Cu38_Piece_Params[i].Cell_X),
                                            float(Cu38_Piece_Params[i].Cell_Y), CU38_PIECE_SIZE, CU38_PIECE_SIZE);
        piece.Trail_Picture = Make_Sub_Scene_Particle_Sprite(PARTICLE_CELL_X);
        piece.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, piece.Trail_Picture.get());
    }
    Cu38_Preset(block);
}

// Each click sends the next piece from the mouse to its place.
void Cls_Game::Update_Sub_Scene_38()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    // Pieces and the result picture fade with the frame; trails and reward sprites are not touched
    // here.
    const auto fade = [&](uint32_t alpha) {
        block.Cu38_Background->SetColor(alpha);
        block.Cu38_Result->SetColor(alpha);
        for (Cls_Cu38_Piece& piece : block.Cu38_Pieces) piece.Picture->SetColor(alpha);
    };
    if (!Close_Up_Ready(*this, fade)) return;
    if (block.Cu38_Finished) {
        Update_Reward_Step_Of(38, block.Cu38_Reward_Box, block.Cu38_Reward_X, block.Cu38_Reward_Y);
        return;
    }
    // HGE's Input_GetKey reports a key only on the frame it is pressed, so holding the button
    // launches one piece.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Cls_Cu38_Step step = Cu38_Script_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame());
    // A negative piece index means the rules handled no piece, so no trail call is made.
    if (step.Piece < 0) return;
    Cls_Cu38_Piece& piece = block.Cu38_Pieces[step.Piece];
    // The trail fires where the flight starts. MoveTo with false leaves particles already emitted
    // in place, so they stay behind as a trail.
    if (step.Launched) piece.Trail->FireAt(mouse_x, mouse_y);
    if (step.Moved) piece.Trail->MoveTo(piece.Pos_X, piece.Pos_Y, false);
    if (step.Landed) {
        // Stop with false lets the live particles die out instead of removing them.
        piece.Trail->Stop(false);
        Play_Sound_Effect(PIECE_SOUND);
    }
}

void Cls_Game::Render_Sub_Scene_38()
{
    Cls_Close_Ups_35_37_38& block = sub_scenes->close_ups_35_37_38;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // Unlike 35 and 37, a false result here also skips the frame border and overlay.
    if (!Render_Close_Up_Background(*block.Cu38_Background)) return;
    if (block.Cu38_Finished) {
        block.Cu38_Result->Render(W / 2, H / 2);
        Render_Close_Up_Reward(*this, *block.Cu38_Reward, *block.Cu38_Reward_Hover, block.Cu38_Reward_Box,
                               block.Cu38_Reward_X, block.Cu38_Reward_Y);
    } else {
        // Placed pieces go in this pass and flying ones in the next, so a piece in flight is drawn
        // over every trail and placed piece.
        for (Cls_Cu38_Piece& piece : block.Cu38_Pieces) {
            // Trails advance by the frame time here rather than in Update, and only while the
            // puzzle is unfinished.
            piece.Trail->Update(game_globals.frame_delta_time);
            piece.Trail->Render();
            if (piece.Placed) piece.Picture->Render(piece.Pos_X, piece.Pos_Y);
        }
        for (Cls_Cu38_Piece& piece : block.Cu38_Pieces)
            if (piece.Flying) piece.Picture->Render(piece.Pos_X, piece.Pos_Y);
        // The next piece rides on the cursor until a click launches it.
        const int waiting = Cu38_Piece_At_Cursor(block);
        if (waiting >= 0) block.Cu38_Pieces[waiting].Picture->Render(mouse_x, mouse_y);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu38_Finished) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}
