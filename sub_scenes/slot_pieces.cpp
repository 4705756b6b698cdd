// Mini-game 64 of chapter 8: six valued pieces carried into three pairs of slots that must add up to
// 12, 13 and 14; pieces dropped elsewhere or pushed out fly home.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 36, ATLAS_TEXTURE = 37;
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
const char* const BURST_PRESET = "textures/mini21_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const float PIECE_W = 52, PIECE_H = 70;
const int PIECES_PER_ROW = 4;
const float UNSOLVED_X = 197, UNSOLVED_Y = 349;
const float SOLVED_X = 152, SOLVED_Y = 359;
const E_Sound_Effect CLICK_SOUND = 41;
const int REWARD_PIECE = 2; // the first collection's third piece
const int REWARD_TASK_LINE = 3;
const int REWARD_HOTSPOT = 0;
// The sub-scene number that Render_Sub_Scene_Frame draws; it is replaced by 0 in the border pass
// once the puzzle is solved.
const int NUMBER = 64;

// The piece's trail and burst, and its sound, for what its update did.
void Piece_Effects(Cls_Game& game, const Cls_Mg64_Piece& piece, E_Mg64_Event event)
{
    // Each event comes from Mg64_Update_Piece after it has moved the piece, so Current_X,
    // Current_Y are already the new point.
    switch (event) {
    case MG64_PICKED_UP: game.Play_Sound_Effect(CLICK_SOUND); break;
    case MG64_SET:
        game.Play_Sound_Effect(CLICK_SOUND);
        // Set_Into_Slot has just put the piece at the slot's centre, so the burst goes off there.
        piece.Burst->FireAt(piece.Current_X, piece.Current_Y);
        break;
    // Fired at the point where the flight home begins; MG64_MOVED then drags the trail along with
    // the piece, and MG64_ARRIVED stops it.
    case MG64_SENT_HOME: piece.Trail->FireAt(piece.Current_X, piece.Current_Y); break;
    case MG64_MOVED: piece.Trail->MoveTo(piece.Current_X, piece.Current_Y, false); break;
    case MG64_ARRIVED: piece.Trail->Stop(false); break;
    case MG64_NONE: break;
    }
}

} // namespace

// Must run before the first update or render, because those dereference every sprite and particle
// system created here.
void Cls_Game::Init_Sub_Scene_64()
{
    Cls_Slot_Pieces& block = sub_scenes->slot_pieces;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg64_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg64_Reward = Make_Sprite(atlas, 250, 0, 100, 230, 50, 115);
    block.Mg64_Reward_Hover = Make_Sprite(atlas, 350, 0, 100, 230, 50, 115);
    block.Mg64_Unsolved_Picture = Make_Sprite(atlas, 80, 0, 170, 530, 85, 265, 0);
    block.Mg64_Solved_Picture = Make_Sprite(atlas, 0, 0, 80, 550, 40, 275, 0);
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        Cls_Mg64_Piece& piece = block.Mg64_Pieces[i];
        // Pieces are cut from the atlas in rows of four. For example, i = 5 gives column 1 and row
        // 1, so x = 250 + 52 = 302 and y = 230 + 70 = 300.
        const float x = 250 + PIECE_W * float(i % PIECES_PER_ROW), y = 230 + PIECE_H * float(i / PIECES_PER_ROW);
        piece.Sprite = Make_Centred_Sprite(atlas, x, y, PIECE_W, PIECE_H, 0);
        piece.Trail_Sprite = Make_Particle_Sprite(textures[TEXTURE_PARTICLES], 32, 64);
        // Each piece owns its own trail and burst, each with its own particle sprite, so one
        // piece's effects never restart another's.
        piece.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, piece.Trail_Sprite.get());
        piece.Burst_Sprite = Make_Particle_Sprite(textures[TEXTURE_PARTICLES], 32, 64);
        piece.Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, piece.Burst_Sprite.get());
    }
    // Runs after the sprites exist; it sets the positions, values and flags that update and render
    // read.
    Mg64_Preset(block);
}

void Cls_Game::Update_Sub_Scene_64()
{
    Cls_Slot_Pieces& block = sub_scenes->slot_pieces;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip puts every piece in its slot at once; the solved test below finds it in this frame.
    if (Update_Skip_Test(block.Mg64_Puzzle_Solved)) Mg64_Skip_Action(block);
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite :
         {block.Mg64_Background.get(), block.Mg64_Unsolved_Picture.get(), block.Mg64_Solved_Picture.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg64_Piece& piece : block.Mg64_Pieces) piece.Sprite->SetColor(frame.alpha);

    // Both flags are set together and only once. From the next frame, the reward branch below is
    // all that runs.
    if (!block.Mg64_Puzzle_Solved && !frame.solved && Mg64_Sums_Solve(block))
        block.Mg64_Puzzle_Solved = frame.solved = true;
    if (frame.solved) {
        // The rewards below are granted only on the frame Update_Reward_Step reports true.
        if (Update_Reward_Step(block.Mg64_Reward_Box, float(block.Mg64_Reward_X), float(block.Mg64_Reward_Y),
                               MG64_REWARD_HALF_SIZE, MG64_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_PIECE);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    if (block.Mg64_Puzzle_Solved) return;
    // The same click goes to every piece in index order. A slot emptied, or Mg64_Holding cleared,
    // by an earlier piece's update is therefore already seen by later pieces in the same frame.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame motion = Current_Motion_Frame();
    for (int i = 0; i < MG64_PIECE_COUNT; i++)
        Piece_Effects(*this, block.Mg64_Pieces[i], Mg64_Update_Piece(block, i, mouse_x, mouse_y, click, motion));
}

void Cls_Game::Render_Sub_Scene_64()
{
    Cls_Slot_Pieces& block = sub_scenes->slot_pieces;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const bool solved = block.Mg64_Puzzle_Solved;
    // The scene draws while it is open and also while it fades out, until alpha reaches 0.
    if (frame.open || frame.alpha != 0) {
        block.Mg64_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        if (!solved) block.Mg64_Unsolved_Picture->Render(UNSOLVED_X, UNSOLVED_Y);
        if (frame.open) {
            const float reward_x = float(block.Mg64_Reward_X), reward_y = float(block.Mg64_Reward_Y);
            if (solved) {
                block.Mg64_Solved_Picture->Render(SOLVED_X, SOLVED_Y);
                block.Mg64_Reward->Render(reward_x, reward_y);
            }
            // The hover picture needs frame.solved, which is set in the same update as
            // Mg64_Puzzle_Solved, so it only ever overlays the reward drawn above.
            if (frame.solved && block.Mg64_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg64_Reward_Hover->Render(reward_x, reward_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        Render_Sub_Scene_Frame(solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        const float dt = game_globals.frame_delta_time;
        // Draw order from bottom to top: bursts, pieces resting at home or in slots, trails,
        // pieces flying home, then the held piece. This keeps the dragged piece above everything
        // else.
        for (Cls_Mg64_Piece& piece : block.Mg64_Pieces) {
            piece.Burst->Update(dt);
            piece.Burst->Render();
        }
        for (const Cls_Mg64_Piece& piece : block.Mg64_Pieces)
            if (piece.At_Home || piece.In_Slot) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
        for (Cls_Mg64_Piece& piece : block.Mg64_Pieces) {
            piece.Trail->Update(dt);
            piece.Trail->Render();
        }
        for (const Cls_Mg64_Piece& piece : block.Mg64_Pieces)
            if (piece.Flying_Home) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
        for (const Cls_Mg64_Piece& piece : block.Mg64_Pieces)
            if (piece.Held) piece.Sprite->Render(piece.Current_X, piece.Current_Y);
        if (solved) Render_Completion_Overlay(CELEBRATION_WITHOUT_FIREWORK);
    }
    // Drawn outside the alpha check, so the help pass appears until the puzzle is solved even
    // after the scene has faded.
    if (!solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
