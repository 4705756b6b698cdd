// Mini-game 15 of chapter 3: the turning rings with their sparks, the pieces with their sparkles, the
// board's fade over the reward, and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29;
// The centre of a 1024 x 768 screen, where the 800 x 600 background is drawn.
const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;
const float BOARD_X = 510, BOARD_Y = 382;
const float BURST_X = 512, BURST_Y = 382;
const float SIDE_PICTURE_X = 810, SIDE_PICTURE_Y = 384;
const float REWARD_HALF_SIZE = 40;
// Checked only for placed pieces, which report MG15_PIECE_NONE on every update.
const float MISS_SPARKLE_SECONDS = 0.8f; // a placed piece's miss sparkle is stopped after this
// A waiting piece can brighten under the mouse only while frame.alpha equals this.
const uint32_t OPAQUE = 0xFF000000;
// These are added to a sprite's colour only for drawing under the mouse. A piece restores its
// colour at once. A ring's colour is reset by Set_Board_Colour on the next update, until the win.
const uint32_t RING_HOVER = 0x404040, PIECE_HOVER = 0x505050;
// The spark, sparkle and burst sprites all share this blend.
const int SPARK_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const char* const BURST_PRESET = "textures/mini15_par.psi";
const char* const SPARK_PRESET = "textures/mini15_kol.psi";
const char* const MISS_PRESET = "textures/lose_mg.psi";
const E_Sound_Effect PLACE_SOUND = 14, RING_SOUND = 42;
const int REWARD_RECORD = 2; // the first collection's third piece
const int TASK_LINE = 3;
const int HOTSPOT = 0;

// A spark of the particle texture, drawn adding its light.
std::unique_ptr<hgeSprite> Spark_Sprite(HTEXTURE particles)
{
    // Each particle system is given the raw pointer of its own sprite. The sprite fields are
    // declared before the system fields, so each system is destroyed before the sprite it draws.
    auto sprite = Make_Sprite(particles, 32, 64, 32, 32, 16, 16);
    sprite->SetBlendMode(SPARK_BLEND);
    return sprite;
}

// The spark of ring i starts at its point on its circle.
void Fire_Ring_Spark(Cls_Rings_And_Pieces& block, int i)
{
    float x, y;
    // The spark starts where Mg15_Spark_Point puts it, on the ring's circle at its current spark
    // angle.
    Mg15_Spark_Point(block, i, x, y);
    block.Mg15_Rings[i].Spark->FireAt(x, y);
}

// The board, the hub, the rings and the pieces share one colour.
void Set_Board_Colour(Cls_Rings_And_Pieces& block, uint32_t colour)
{
    // Update uses this twice: with the frame alpha before the win, and with the fading board
    // colour after it. The board's own colour therefore carries the fade from frame to frame.
    block.Mg15_Board->SetColor(colour);
    block.Mg15_Hub->SetColor(colour);
    for (Cls_Turn_Ring& ring : block.Mg15_Rings) ring.Sprite->SetColor(colour);
    for (Cls_Drop_Piece& piece : block.Mg15_Pieces) {
        piece.Piece_Sprite->SetColor(colour);
        piece.Tray_Sprite->SetColor(colour);
    }
}

// A piece where it lies, between its sparkles: placed, or waiting in the tray, brighter under the mouse
// when it can be taken.
void Render_Piece(Cls_Drop_Piece& piece, bool hover, float delta_time)
{
    // Particle systems are advanced here, in the render pass. Sparkles therefore progress only
    // while the sub-scene is drawn.
    piece.Miss_Sparkle->Update(delta_time);
    piece.Miss_Sparkle->Render();
    if (piece.Placed) piece.Piece_Sprite->Render(piece.X, piece.Y);
    if (piece.Waiting) {
        // The hover tint is added only for this draw and then undone, so the colour set by Update
        // is what persists.
        const uint32_t colour = piece.Tray_Sprite->GetColor();
        if (hover) piece.Tray_Sprite->SetColor(colour + PIECE_HOVER);
        piece.Tray_Sprite->Render(piece.X, piece.Y);
        if (hover) piece.Tray_Sprite->SetColor(colour);
    }
    // The place sparkle is drawn after the piece, so it shows over it.
    piece.Place_Sparkle->Update(delta_time);
    piece.Place_Sparkle->Render();
}

} // namespace

// Builds every sprite and particle system from the atlas and particle textures. Mg15_Preset then
// sets the positions, angles and flags, so the sprites exist before any state refers to them.
void Cls_Game::Init_Sub_Scene_15()
{
    Cls_Rings_And_Pieces& block = sub_scenes->rings_and_pieces;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    const HTEXTURE particles = textures[TEXTURE_PARTICLES];
    // The background is 800 x 600 with its hot spot at its centre (400, 300), matching CENTRE_X
    // and CENTRE_Y in Render.
    block.Mg15_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg15_Reward = Make_Sprite(atlas, 470, 0, 400, 380, 200, 190);
    block.Mg15_Reward_Hover = Make_Sprite(atlas, 470, 380, 400, 380, 200, 190);
    block.Mg15_Board = Make_Sprite(atlas, 0, 0, 470, 460, 235, 230, 0);
    block.Mg15_Side_Picture = Make_Sprite(atlas, 870, 0, 140, 510, 70, 255);
    block.Mg15_Hub = Make_Sprite(atlas, 870, 510, 90, 90, 45, 45, 0);
    block.Mg15_Burst_Sprite = Spark_Sprite(particles);
    block.Mg15_Burst = std::make_unique<hgeParticleSystem>(BURST_PRESET, block.Mg15_Burst_Sprite.get());
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        const Cls_Mg15_Piece_Param& param = Mg15_Piece_Params[i];
        Cls_Drop_Piece& piece = block.Mg15_Pieces[i];
        piece.Piece_Sprite =
            Make_Sprite(atlas, param.Source_X, param.Source_Y, param.Source_W, param.Source_H, param.R, param.R, 0);
        piece.Tray_Sprite =
            Make_Centred_Sprite(atlas, param.Source_X, param.Source_Y, param.Source_W, param.Source_H, 0);
        piece.Miss_Sparkle_Sprite = Spark_Sprite(particles);
        piece.Place_Sparkle_Sprite = Spark_Sprite(particles);
        piece.Miss_Sparkle = std::make_unique<hgeParticleSystem>(MISS_PRESET, piece.Miss_Sparkle_Sprite.get());
        piece.Place_Sparkle = std::make_unique<hgeParticleSystem>(BURST_PRESET, piece.Place_Sparkle_Sprite.get());
    }
    for (int i = 0; i < MG15_RING_COUNT; i++) {
        const Cls_Mg15_Ring_Param& param = Mg15_Ring_Params[i];
        Cls_Turn_Ring& ring = block.Mg15_Rings[i];
        ring.Sprite = Make_Sprite(atlas, param.Source_X, param.Source_Y, param.Source_W, param.Source_H, param.Hot_X,
                                  param.Hot_Y, 0);
        ring.Spark_Sprite = Spark_Sprite(particles);
        ring.Spark = std::make_unique<hgeParticleSystem>(SPARK_PRESET, ring.Spark_Sprite.get());
    }
    // Preset must come last, after all sprites exist.
    Mg15_Preset(block);
}

void Cls_Game::Update_Sub_Scene_15()
{
    Cls_Rings_And_Pieces& block = sub_scenes->rings_and_pieces;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;

    // Mg15_Skip_Action runs only when the skip test passes. It returns true only when the rings
    // were not yet aligned, and only then do the sparks fire for the last step.
    if (Update_Skip_Test(block.Mg15_Won) && Mg15_Skip_Action(block, dt)) {
        for (int i = 0; i < MG15_RING_COUNT; i++) Fire_Ring_Spark(block, i);
    }
    // The reward can be taken only once the fade has marked the frame solved. The box is set after
    // the click test (REWARD_BOX_AFTER_TEST).
    if (frame.solved &&
        Update_Reward_Step(block.Mg15_Reward_Box, block.Mg15_Reward_X, block.Mg15_Reward_Y, REWARD_HALF_SIZE,
                           REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        // Record 2 is within the first collection's seven slots, so Earn_Quest_Piece marks
        // first_pieces[2].
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    // The result is unused here. Mg15_Won stays set once the last piece is placed, and the fade
    // below starts in the same update.
    Mg15_Won_Test(block);
    if (block.Mg15_Won) {
        uint32_t colour = block.Mg15_Board->GetColor();
        // The board's current colour is faded by one step and written back to every board part.
        // The frame becomes solved on the update where the fade reaches 0.
        if (Mg15_Fade_Step(colour)) frame.solved = true;
        Set_Board_Colour(block, colour);
    }
    Update_Sub_Scene_Frame();
    block.Mg15_Background->SetColor(frame.alpha);
    block.Mg15_Side_Picture->SetColor(frame.alpha);
    // Before the win, the board parts follow the frame alpha. After it, the fade alone owns their
    // colour, so this line must stay conditional.
    if (!block.Mg15_Won) Set_Board_Colour(block, frame.alpha);

    const Motion_Frame motion = Current_Motion_Frame();
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        Cls_Drop_Piece& piece = block.Mg15_Pieces[i];
        // Each result starts the matching sparkle or sound at the piece's position, as the update
        // has just set it.
        switch (Mg15_Update_Piece(block, i, mouse_x, mouse_y, click, motion)) {
        case MG15_PIECE_NONE:
            if (piece.Placed && piece.Miss_Sparkle->GetAge() > MISS_SPARKLE_SECONDS) piece.Miss_Sparkle->Stop();
            break;
        case MG15_PICKED_UP: break;
        case MG15_PLACED:
            Play_Sound_Effect(PLACE_SOUND);
            piece.Place_Sparkle->FireAt(piece.X, piece.Y);
            break;
        case MG15_SENT_HOME: piece.Miss_Sparkle->FireAt(piece.X, piece.Y); break;
        // The miss sparkle's emitter follows the flying piece.
        case MG15_FLEW: piece.Miss_Sparkle->MoveTo(piece.X, piece.Y); break;
        case MG15_BACK_HOME: piece.Miss_Sparkle->Stop(); break;
        case MG15_FLEW_PLACE:
            piece.Place_Sparkle->FireAt(piece.Target_X, piece.Target_Y);
            Play_Sound_Effect(PLACE_SOUND);
            piece.Miss_Sparkle->Stop();
            break;
        }
    }

    // Fires once, because Mg15_Alignment_Test returns false after the rings are aligned. Stopping
    // the sparks ends the ring effects as the pieces become usable.
    if (Mg15_Alignment_Test(block)) {
        block.Mg15_Burst->FireAt(BURST_X, BURST_Y);
        for (Cls_Turn_Ring& ring : block.Mg15_Rings) ring.Spark->Stop();
    }
    // After alignment the rings take no clicks and make no turns.
    if (block.Mg15_Rings_Aligned) return;
    for (int i = 0; i < MG15_RING_COUNT; i++) {
        // The click test comes before the turn step, so a ring nudged by a click also takes its
        // first step in the same update.
        if (click && Mg15_Click_Ring(block, i, mouse_x, mouse_y, dt)) {
            Fire_Ring_Spark(block, i);
            Play_Sound_Effect(RING_SOUND);
        }
        const E_Mg15_Turn turn = Mg15_Turn_Ring(block, i, dt);
        // A resting ring leaves its spark where it is.
        if (turn == MG15_RING_AT_REST) continue;
        float x, y;
        Mg15_Spark_Point(block, i, x, y);
        block.Mg15_Rings[i].Spark->MoveTo(x, y);
        // The spark is moved to the step's end point before it stops.
        if (turn == MG15_RING_STEP_ENDED) block.Mg15_Rings[i].Spark->Stop();
    }
}

void Cls_Game::Render_Sub_Scene_15()
{
    Cls_Rings_And_Pieces& block = sub_scenes->rings_and_pieces;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // Draws only while the frame is open or still fading, so a closed frame at alpha 0 draws
    // nothing but the help pass.
    if (frame.open || frame.alpha != 0) {
        block.Mg15_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(block.Mg15_Won ? 0 : 15, FRAME_PASS_BORDER);
        if (frame.solved) block.Mg15_Side_Picture->Render(SIDE_PICTURE_X, SIDE_PICTURE_Y);
        // The reward is drawn before the board. As the board's colour fades to 0, the reward shows
        // through it.
        if (frame.open && block.Mg15_Won) {
            block.Mg15_Reward->Render(block.Mg15_Reward_X, block.Mg15_Reward_Y);
            if (frame.solved && block.Mg15_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg15_Reward_Hover->Render(block.Mg15_Reward_X, block.Mg15_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        block.Mg15_Board->Render(BOARD_X, BOARD_Y);
        for (Cls_Turn_Ring& ring : block.Mg15_Rings) {
            // The hover tint is applied only before alignment. The first hit box that contains the
            // mouse sets it, and further hits set the same colour again.
            for (int r = 0; r < ring.Hit_Rect_Count && !block.Mg15_Rings_Aligned; r++)
                if (ring.Hit_Rects[r].TestPoint(mouse_x, mouse_y)) ring.Sprite->SetColor(frame.alpha + RING_HOVER);
            ring.Sprite->RenderEx(MG15_CENTRE_X, MG15_CENTRE_Y, ring.Angle, 1.0f, 0);
        }
        // Sparks are drawn after all rings, so a spark is never hidden by an outer ring.
        for (Cls_Turn_Ring& ring : block.Mg15_Rings) {
            ring.Spark->Update(dt);
            ring.Spark->Render();
        }
        // The hub is drawn last over the rings and their sparks.
        block.Mg15_Hub->Render(MG15_CENTRE_X, MG15_CENTRE_Y);
        // A waiting piece brightens under the mouse once it can be taken.
        const bool can_take = !block.Mg15_Piece_Held && frame.alpha == OPAQUE && block.Mg15_Rings_Aligned;
        for (Cls_Drop_Piece& piece : block.Mg15_Pieces)
            Render_Piece(piece, can_take && piece.Pick_Up_Rect.TestPoint(mouse_x, mouse_y), dt);
        // Flying pieces and then the held piece are drawn after every tray and placed piece, so
        // the moving piece is on top.
        for (Cls_Drop_Piece& piece : block.Mg15_Pieces)
            if (piece.Flying) piece.Piece_Sprite->Render(piece.X, piece.Y);
        for (Cls_Drop_Piece& piece : block.Mg15_Pieces)
            if (piece.Held) piece.Piece_Sprite->Render(piece.X, piece.Y);
        // The alignment burst is drawn over everything else on the board.
        block.Mg15_Burst->Update(dt);
        block.Mg15_Burst->Render();
    }
    // The help pass is drawn outside the open check, for as long as the game is not won.
    if (!block.Mg15_Won) Render_Sub_Scene_Frame(15, FRAME_PASS_HELP);
}
