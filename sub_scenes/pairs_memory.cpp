// Mini-game 6 of chapter 2: the pieces with their faces and bursts, the reward sliding out from under its
// cover, and the board drawn under the frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Texture indices for the atlas and the background. Unlike the numbered sub-scenes, these come
// from constants here rather than from a layout record.
const int ATLAS_TEXTURE = 25, BACKGROUND_TEXTURE = 26;
const char* const BURST_PRESET = "textures/mini6_mag.psi";
// The burst sprites use this blend; LIT_BLEND is the same without the no-z-write flag and is used
// for a lit closed face.
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const int LIT_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float PARTICLE_SIZE = 32;
const float REWARD_HALF_SIZE = 40;
const float COVER_X = 511, COVER_Y = 533;
const E_Sound_Effect PIECE_SOUND = 33;
// Passed to Earn_Quest_Piece when the reward step reports that the reward was taken.
const int REWARD_RECORD = 0; // the first collection's first piece
const int HOTSPOT = 2;
// The whole ARGB value is compared and changed, with alpha in the top byte. For example, starting
// from 0xFFFFFFFF, after 50 steps the value is 0x05FFFFFF. One more step gives 0x00FFFFFF, which
// is not above FADE_GONE, so the next update sets the colour to 0.
const uint32_t FADE_STEP = 0x05000000; // a cleared piece fades by this much per update
const uint32_t FADE_GONE = 0x04000000;
// Added to a closed face's colour, this lifts its red, green and blue bytes while it is lit.
const uint32_t LIT = 0x00FFFFFF;

} // namespace

void Cls_Game::Init_Sub_Scene_6()
{
    Cls_Pairs_Memory& block = sub_scenes->pairs_memory;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg6_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg6_Reward = Make_Sprite(atlas, 570, 60, 150, 80, 75, 40);
    block.Mg6_Reward_Hover = Make_Sprite(atlas, 570, 140, 150, 80, 75, 40);
    block.Mg6_Cover = Make_Sprite(atlas, 420, 20, 150, 80, 75, 40);
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        const Cls_Mg6_Piece_Param& param = Mg6_Piece_Params[i];
        Cls_Mg6_Piece& piece = block.Mg6_Pieces[i];
        piece.Open_Face = Make_Centred_Sprite(atlas, param.Source_X, param.Source_Y, param.Source_W, param.Source_H, 0);
        // The closed face is the atlas rectangle of the same size directly below the open face.
        piece.Closed_Face = Make_Centred_Sprite(atlas, param.Source_X, param.Source_Y + param.Source_H, param.Source_W,
                                                param.Source_H, 0);
        piece.Burst_Sprite = Make_Centred_Sprite(textures[TEXTURE_PARTICLES], 0, 96, PARTICLE_SIZE, PARTICLE_SIZE);
        piece.Burst_Sprite->SetBlendMode(PARTICLE_BLEND);
        // Each piece owns its burst system and the sprite it draws with.
        piece.Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, piece.Burst_Sprite.get());
    }
    Mg6_Preset(block);
}

void Cls_Game::Update_Sub_Scene_6()
{
    Cls_Pairs_Memory& block = sub_scenes->pairs_memory;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // The skip is offered until the reward starts sliding.
    if (Update_Skip_Test(block.Mg6_Reward_Sliding)) Mg6_Skip(block);
    Update_Sub_Scene_Frame();
    block.Mg6_Background->SetColor(frame.alpha);
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        // Cleared pieces are skipped so that their fade colour below is not overwritten by
        // frame.alpha.
        if (block.Mg6_Cleared[i]) continue;
        block.Mg6_Pieces[i].Open_Face->SetColor(frame.alpha);
        block.Mg6_Pieces[i].Closed_Face->SetColor(frame.alpha);
    }
    // The slide step runs before the cleared test, and frame.solved is set on the update the step
    // returns true.
    if (Mg6_Reward_Slide_Step(block, dt)) frame.solved = true;
    Mg6_All_Cleared_Test(block);
    // A true result from the reward step earns quest record 0 and marks hotspot 2 of the current
    // location solved.
    if (frame.solved && Update_Reward_Step(block.Mg6_Reward_Box, block.Mg6_Reward_X, block.Mg6_Reward_Y,
                                           REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }

    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        Cls_Mg6_Piece& piece = block.Mg6_Pieces[i];
        // The result is a bit set of events. One sound plays for any of closed, opened or paired,
        // so several events in one update give a single sound.
        const int events = Mg6_Piece_Step(block, i, mouse_x, mouse_y, click, dt, frame.help_page);
        if (events & (MG6_CLOSED | MG6_OPENED | MG6_PAIRED)) Play_Sound_Effect(PIECE_SOUND);
        if (events & MG6_BURST) piece.Burst->FireAt(piece.X, piece.Y);
        // Only pieces that are fading have their burst advanced and their faces dimmed; the open
        // and closed faces fade together.
        if (!Mg6_Fading(block, i)) continue;
        piece.Burst->Update(dt);
        if (piece.Open_Face->GetColor() > FADE_GONE) {
            piece.Open_Face->SetColor(piece.Open_Face->GetColor() - FADE_STEP);
            piece.Closed_Face->SetColor(piece.Closed_Face->GetColor() - FADE_STEP);
        } else {
            piece.Open_Face->SetColor(0);
            piece.Closed_Face->SetColor(0);
        }
    }
}

void Cls_Game::Render_Sub_Scene_6()
{
    Cls_Pairs_Memory& block = sub_scenes->pairs_memory;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    block.Mg6_Background->Render(CENTRE_X, CENTRE_Y);
    // The border is drawn under the reward and the pieces. Number 0 is passed once the reward is
    // sliding.
    Render_Sub_Scene_Frame(block.Mg6_Reward_Sliding ? 0 : 6, FRAME_PASS_BORDER);
    // The reward shows while it slides, but its hover picture only shows once the puzzle is
    // solved. The cover is drawn after the reward so the reward is hidden until it slides out.
    if (frame.open && block.Mg6_Reward_Sliding) {
        block.Mg6_Reward->Render(block.Mg6_Reward_X, block.Mg6_Reward_Y);
        if (frame.solved && block.Mg6_Reward_Box.TestPoint(mouse_x, mouse_y))
            block.Mg6_Reward_Hover->Render(block.Mg6_Reward_X, block.Mg6_Reward_Y);
        block.Mg6_Cover->Render(COVER_X, COVER_Y);
    }
    for (int i = 0; i < MG6_PIECE_COUNT; i++) {
        Cls_Mg6_Piece& piece = block.Mg6_Pieces[i];
        // The blend is reset on every draw, so a face lit in one draw is back to BLEND_FADE on the
        // next.
        piece.Closed_Face->SetBlendMode(BLEND_FADE);
        // A closed piece under the mouse that can be opened is drawn lit.
        if (!piece.Open && !block.Mg6_Cleared[i] && !block.Mg6_Pair_Lock &&
            piece.Hit_Rect.TestPoint(mouse_x, mouse_y)) {
            piece.Closed_Face->SetBlendMode(LIT_BLEND);
            piece.Closed_Face->SetColor(piece.Closed_Face->GetColor() + LIT);
        }
        // A fading piece's burst is drawn beneath its face.
        if (Mg6_Fading(block, i)) piece.Burst->Render();
        (Mg6_Open_Face_Shown(block, i) ? piece.Open_Face : piece.Closed_Face)->Render(piece.X, piece.Y);
    }
    // The completion overlay is drawn over the pieces, and the help pass after it is drawn on
    // every render.
    if (frame.open && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    Render_Sub_Scene_Frame(6, FRAME_PASS_HELP);
}
