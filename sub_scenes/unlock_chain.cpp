// Sub-scene 48: the scattered pieces, their drops and flights back with their stars, and the reward's
// flight into the inventory bar, in the shared frame.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int NUMBER = 48;
const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37; // the entries sub-scene 64 draws from too
const float PIECE_STAR_SPEED = 0.5f, REWARD_STAR_SPEED = 1.5f;
// Bounds of the random hidden_time each star gets from Restart_Stars when a flight ends.
const float STAR_MIN_HIDDEN = 0.02f, STAR_MAX_HIDDEN = 0.5f; // a piece's stars after a flight
const uint32_t HOVER_COLOUR = 0xFF1F1F1F;
const E_Sound_Effect CLICK_SOUND = 8, MISS_SOUND = 0;

// Random countdowns keep the trail's stars from restarting in step.
void Restart_Stars(HGE& hge, Cls_Mg48_Piece& piece)
{
    for (Cls_Twinkle_Star& star : piece.Stars) star.hidden_time = hge.Random_Float(STAR_MIN_HIDDEN, STAR_MAX_HIDDEN);
}

// This count is used as the number of Stars entries to touch, so it is clamped: 60 becomes 50 and
// -3 becomes 0, which keeps it within the fixed array.
int Star_Count(const Cls_Mg48_Piece& piece)
{
    return std::clamp(piece.Star_Count, 0, MG48_STAR_COUNT);
}

// Every piece by its state, in index order, with the sounds, the hover tint and the stars.
void Update_Pieces(Cls_Game& game)
{
    Cls_Unlock_Chain& block = game.sub_scenes->unlock_chain;
    // The click is read once, so every piece sees the same click. A pickup sets Mg48_Holding, so
    // later lying pieces in the same pass are not taken up too.
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame frame = game.Current_Motion_Frame();
    for (int i = 0; i < MG48_PIECE_COUNT; ++i) {
        Cls_Mg48_Piece& piece = block.Mg48_Pieces[i];
        // Stars step at the place left by the previous update, before this update moves the piece.
        if (piece.Flying_Back)
            game.Update_Twinkle_Stars(piece.Stars, Star_Count(piece), piece.Current_X, piece.Current_Y);
        switch (Mg48_Update_Piece(block, i, game.mouse_x, game.mouse_y, click, frame)) {
        // The tint lasts one frame, because Update_Sub_Scene_48 resets each piece to the frame's
        // alpha before calling here.
        case MG48_HOVERED: piece.Sprite->SetColor(HOVER_COLOUR); break;
        case MG48_PICKED_UP:
        case MG48_SET: game.Play_Sound_Effect(CLICK_SOUND); break;
        case MG48_SENT_BACK: game.Play_Sound_Effect(MISS_SOUND); break;
        // Any finished flight restarts the stars, whether the piece then lies or, after the skip,
        // is set.
        case MG48_ARRIVED: Restart_Stars(*game.hge, piece); break;
        case MG48_NONE: break;
        }
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_48()
{
    Cls_Unlock_Chain& block = sub_scenes->unlock_chain;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg48_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (int i = 0; i < MG48_PIECE_COUNT; ++i) {
        const Mg48_Piece_Param& param = Mg48_Piece_Params[i];
        Cls_Mg48_Piece& piece = block.Mg48_Pieces[i];
        piece.Sprite =
            Make_Sprite(atlas, param.Atlas_X, param.Atlas_Y, param.Width, param.Height, param.Hot_X, param.Hot_Y, 0);
        Init_Twinkle_Stars(piece.Stars, MG48_STAR_COUNT, PIECE_STAR_SPEED);
    }
    Init_Twinkle_Stars(block.Mg48_Reward.Stars, BAR_REWARD_STAR_COUNT, REWARD_STAR_SPEED);
    Mg48_Preset(block);
}

void Cls_Game::Update_Sub_Scene_48()
{
    Cls_Unlock_Chain& block = sub_scenes->unlock_chain;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip only starts flights; Mg48_All_Set turns true when the last of them arrives, some
    // frames later.
    if (Update_Skip_Test(block.Mg48_Puzzle_Solved)) Mg48_Skip_Action(block);
    Update_Sub_Scene_Frame();
    block.Mg48_Background->SetColor(frame.alpha);
    // After the solve, the reward piece's colour is no longer reset here; its sprite goes to
    // Update_Bar_Reward below instead.
    for (int i = 0; i < MG48_PIECE_COUNT; ++i)
        if (i != MG48_REWARD_PIECE || !block.Mg48_Puzzle_Solved) block.Mg48_Pieces[i].Sprite->SetColor(frame.alpha);
    // Guarded so Aim_Bar_Reward runs once, on the update where the puzzle first counts as solved.
    if (!block.Mg48_Puzzle_Solved && Mg48_All_Set(block)) {
        block.Mg48_Puzzle_Solved = true;
        Aim_Bar_Reward(block.Mg48_Reward, MG48_REWARD_OBJECT, MG48_REWARD_USE);
    }
    if (block.Mg48_Puzzle_Solved)
        Update_Bar_Reward(block.Mg48_Reward, {block.Mg48_Pieces[MG48_REWARD_PIECE].Sprite.get()}, MG48_REWARD_OBJECT,
                          MG48_REWARD_USE, MG48_HOTSPOT);
    // Pieces are updated last so a hover tint overrides the alpha set above.
    Update_Pieces(*this);
}

void Cls_Game::Render_Sub_Scene_48()
{
    Cls_Unlock_Chain& block = sub_scenes->unlock_chain;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while the frame is open or while its alpha has not yet reached 0.
    if (frame.open || frame.alpha != 0) {
        block.Mg48_Background->Render(512, 384);
        Render_Sub_Scene_Frame(block.Mg48_Puzzle_Solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // Layer order: lying and set pieces first, then the carried piece, then flying pieces with
        // every trail on top.
        for (const Cls_Mg48_Piece& piece : block.Mg48_Pieces)
            if (piece.Set || piece.Lying) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
        for (const Cls_Mg48_Piece& piece : block.Mg48_Pieces)
            if (piece.Carried) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
        for (Cls_Mg48_Piece& piece : block.Mg48_Pieces) {
            if (piece.Flying_Back) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
            Render_Twinkle_Stars(piece.Stars, Star_Count(piece));
        }
        // The reward is drawn only once the reward piece's colour reads exactly 0.
        if (block.Mg48_Puzzle_Solved && block.Mg48_Pieces[MG48_REWARD_PIECE].Sprite->GetColor() == 0)
            Render_Bar_Reward(block.Mg48_Reward, MG48_REWARD_OBJECT, MG48_REWARD_USE);
        if (block.Mg48_Puzzle_Solved) Render_Completion_Overlay(CELEBRATION_WITHOUT_FIREWORK);
    }
    // The help pass sits outside the alpha check and is drawn until the puzzle is solved.
    if (!block.Mg48_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
