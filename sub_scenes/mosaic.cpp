// Sub-scene 29 of chapter 5: the 38 pieces with their trails and bursts, the reward sliding out from
// under its cover, their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Number of this sub-scene. It selects the layout record from Find_Sub_Scene_Params and is passed
// to the shared skip, reward and frame-drawing helpers.
const int NUMBER = 29;
// Drawn 2 px left of the reward's start point (355, 389). The cover is drawn after the reward, so
// it hides the reward until the reward slides left to 255.
const float COVER_X = 353, COVER_Y = 389;
// Added to a sprite's ARGB colour, this raises red, green and blue by 0x50 each and leaves the
// alpha byte untouched.
const uint32_t HOVER_LIGHT = 0x00505050;
// Played both when a dropped piece is set and when a flight lands.
const E_Sound_Effect SET_SOUND = 123;

// One update of every piece in index order, with the sounds and particles of what happened to it.
void Update_Pieces(Cls_Game& game)
{
    Cls_Mosaic& block = game.sub_scenes->mosaic;
    // The key is read once per update, so every piece in the loop sees the same click.
    // Mg29_Update_Piece and the shared holding flag decide which piece acts on it.
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame motion = game.Current_Motion_Frame();
    for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
        Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
        switch (Mg29_Update_Piece(block, i, game.mouse_x, game.mouse_y, click, motion)) {
        case MG29_SET:
            game.Play_Sound_Effect(SET_SOUND);
            piece.Burst->FireAt(piece.X, piece.Y);
            break;
        // The piece was dropped at the mouse, so the trail starts there and follows the piece as
        // it flies back.
        case MG29_SENT_BACK: piece.Trail->FireAt(game.mouse_x, game.mouse_y); break;
        // Keeps the trail's emitter on the flying piece at each step of the flight.
        case MG29_MOVED: piece.Trail->MoveTo(piece.X, piece.Y, false); break;
        case MG29_LANDED:
            // Only a piece that flew home after the skip is set when it lands; a piece sent back
            // by the player only returns to rest, so it gets no burst.
            if (piece.Set) piece.Burst->FireAt(piece.X, piece.Y);
            piece.Trail->Stop(false);
            game.Play_Sound_Effect(SET_SOUND);
            break;
        case MG29_NONE:
        case MG29_PICKED_UP: break;
        }
    }
}

// The resting and set pieces, a resting one under the mouse lit up; their trails.
void Render_Board(Cls_Game& game)
{
    Cls_Mosaic& block = game.sub_scenes->mosaic;
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
        // Update_Sub_Scene_29 resets every piece colour to frame.alpha on each update, so this
        // lighting lasts one draw and does not build up.
        if (piece.Resting && piece.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y))
            piece.Sprite->SetColor(piece.Sprite->GetColor() + HOVER_LIGHT);
        // Dragged and flying pieces are skipped here. Render_Moving_Pieces draws them after the
        // frame border, so they appear over it.
        if (piece.Resting || piece.Set) piece.Sprite->Render(piece.X, piece.Y);
    }
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
        // The particle systems are advanced here in the drawing pass, by the frame's delta time,
        // rather than in the update.
        piece.Trail->Update(game_globals.frame_delta_time);
        piece.Trail->Render();
    }
}

// Over the frame: the flying pieces, the piece on the cursor, and the bursts.
void Render_Moving_Pieces(Cls_Game& game)
{
    Cls_Mosaic& block = game.sub_scenes->mosaic;
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces)
        if (piece.Flying) piece.Sprite->Render(piece.X, piece.Y);
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces)
        if (piece.Dragged) piece.Sprite->Render(piece.X, piece.Y);
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) {
        piece.Burst->Update(game_globals.frame_delta_time);
        piece.Burst->Render();
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_29()
{
    Cls_Mosaic& block = sub_scenes->mosaic;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    // The 800x600 background has its hot spot at its centre, so Render(512, 384) centres it on
    // that point.
    block.Mg29_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg29_Reward = Make_Centred_Sprite(atlas, 350, 430, 130, 130, 0);
    block.Mg29_Reward_Hover = Make_Centred_Sprite(atlas, 480, 430, 130, 130);
    block.Mg29_Cover = Make_Centred_Sprite(atlas, 480, 300, 130, 130, 0);
    for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
        const Cls_Mg29_Piece_Param& param = Mg29_Piece_Params[i];
        Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
        piece.Sprite =
            Make_Centred_Sprite(atlas, param.source_x, param.source_y, param.source_width, param.source_height, 0);
        // Each piece owns its trail and burst systems and the sprites they draw with; the sprites
        // are stored back into the piece through the out parameter.
        piece.Trail = Make_Sub_Scene_Particles("textures/lose_mg.psi", 32, piece.Trail_Sprite);
        piece.Burst = Make_Sub_Scene_Particles("textures/mini21_par.psi", 32, piece.Burst_Sprite);
    }
    // Runs after every sprite and particle system exists, and puts all pieces into their resting
    // start state.
    Mg29_Preset(block);
}

void Cls_Game::Update_Sub_Scene_29()
{
    Cls_Mosaic& block = sub_scenes->mosaic;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // After the skip action, every piece that was not yet set is flying home. Its trail is fired
    // where it is now, so the trail starts at the piece.
    if (Update_Skip_Test_Of(NUMBER, block.Mg29_Finished)) {
        Mg29_Skip_Action(block);
        for (Cls_Mg29_Piece& piece : block.Mg29_Pieces)
            if (piece.Flying) piece.Trail->FireAt(piece.X, piece.Y);
    }
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite :
         {block.Mg29_Background.get(), block.Mg29_Reward.get(), block.Mg29_Reward_Hover.get(), block.Mg29_Cover.get()})
        sprite->SetColor(frame.alpha);
    // These colours are written on every update, which also undoes the hover lighting that
    // Render_Board adds.
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) piece.Sprite->SetColor(frame.alpha);
    // Finished is latched here, before Update_Pieces runs. A piece set during this update's
    // Update_Pieces is therefore only counted on the next update.
    if (!block.Mg29_Finished && Mg29_All_Set(block)) block.Mg29_Finished = true;
    // The reward slides out from under its cover; its arrival is the step that solves the puzzle.
    if (block.Mg29_Finished && !frame.solved &&
        Mg29_Reward_Slide_Step(block.Mg29_Reward_X, game_globals.frame_delta_time))
        frame.solved = true;
    // Runs each update once the reward has arrived, using the reward's current point and its box.
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg29_Reward_Box, block.Mg29_Reward_X, block.Mg29_Reward_Y);
    Update_Pieces(*this);
}

void Cls_Game::Render_Sub_Scene_29()
{
    Cls_Mosaic& block = sub_scenes->mosaic;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The scene is drawn while it is open and also while it fades out, until alpha reaches 0.
    if (frame.open || frame.alpha != 0) {
        block.Mg29_Background->Render(512, 384);
        if (frame.open) {
            block.Mg29_Reward->Render(block.Mg29_Reward_X, block.Mg29_Reward_Y);
            if (frame.solved && block.Mg29_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg29_Reward_Hover->Render(block.Mg29_Reward_X, block.Mg29_Reward_Y);
            block.Mg29_Cover->Render(COVER_X, COVER_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        Render_Board(*this);
        // Drawn after the board but before the moving pieces, so dragged and flying pieces and
        // bursts appear over the border. Number 0 is passed once the puzzle is solved.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        Render_Moving_Pieces(*this);
    }
    // The help pass is drawn until the puzzle is finished, whether or not the frame is open.
    if (!block.Mg29_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
