// Sub-scene 58 of chapter 4: the pieces carried onto the figure, their flights home, the idle
// animation and the picture that leaves, their update and drawing in the shared frame.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 58;
const float CENTRE_X = 512, CENTRE_Y = 384; // the screen's centre
const int IDLE_FRAMES = 4;
const float IDLE_FPS = 0.5f;
const int IDLE_LOOP = 4;
const uint32_t PICK_UP_TINT = 0x303000;
const E_Sound_Effect PIECE_SOUND = 33;
const float PI = 3.14159265f;

std::unique_ptr<hgeSprite> Centred_Cell(HTEXTURE atlas, int x, int y, int w, int h)
{
    return Make_Centred_Sprite(atlas, float(x), float(y), float(w), float(h), 0);
}

// The stage picture the piece shows on the figure, if any.
void Render_Stage(Cls_Mg58_Piece& piece, int stage)
{
    if (stage < 0 || stage >= piece.Stage_Count) return;
    piece.Stage_Pictures[stage]->Render(piece.Stage_Pos[stage].x, piece.Stage_Pos[stage].y);
}

// The piece flying home: it lands once at or past its target, else it moves on and spins. A flight
// that starts on its target has no way to go and lands at once.
void Fly_Home(Cls_Game& game)
{
    Cls_Clothes_Order& block = game.sub_scenes->clothes_order;
    const Cls_Mg58_Directions& d = block.Mg58_Flight_Directions;
    if (d.X_Moves || d.Y_Moves)
        game.Move_Point_To_Target(block.Mg58_Flight_Start_X, block.Mg58_Flight_Start_Y, block.Mg58_Flight_Target_X,
                                  block.Mg58_Flight_Target_Y, block.Mg58_Flying, d.X_Moves, d.X_Increases, d.Y_Moves,
                                  d.Y_Decreases, block.Mg58_Flight_Ratio_X, block.Mg58_Flight_Ratio_Y,
                                  block.Mg58_Flight_Speed, block.Mg58_Flight_X, block.Mg58_Flight_Y);
    else
        block.Mg58_Flying = false;
    if (!block.Mg58_Flying) {
        Mg58_Land_Flight(block);
        return;
    }
    if (block.Mg58_Flight_Angle < 0) block.Mg58_Flight_Angle += 360;
    block.Mg58_Flight_Angle -= block.Mg58_Turn_Speed * game_globals.frame_delta_time;
}

// Pieces at home light up under the mouse while nothing is carried; a click picks one up, places the
// carried one or sends it home.
void Update_Pieces(Cls_Game& game)
{
    Cls_Clothes_Order& block = game.sub_scenes->clothes_order;
    if (game.hge->Input_GetKey() != HGEK_LBUTTON) {
        if (block.Mg58_Carrying) return;
        for (int i = 1; i <= MG58_PIECE_COUNT; ++i) {
            Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
            if (!piece.Done && piece.At_Home && Mg58_Mouse_On_Piece(piece, game.mouse_x, game.mouse_y))
                piece.Picture->SetColor(game.sub_scene_frame.alpha + PICK_UP_TINT);
        }
        return;
    }
    switch (Mg58_Click(block, game.mouse_x, game.mouse_y)) {
    case MG58_PICKED_UP:
    case MG58_PLACED: game.Play_Sound_Effect(PIECE_SOUND); break;
    case MG58_SENT_HOME:
    case MG58_NO_EFFECT: break;
    }
}

// The first of the puzzle's cases that applies: the leave effect, the finish, the end of placing, the
// skip, a flight home, or the pieces.
void Update_Puzzle(Cls_Game& game)
{
    Cls_Clothes_Order& block = game.sub_scenes->clothes_order;
    if (block.Mg58_Leave_Running) {
        Mg58_Step_Leave_Effect(block);
        if (block.Mg58_Leave_Running) block.Mg58_Leave_Picture->SetColor(block.Mg58_Leave_Colour);
        return;
    }
    if (block.Mg58_Finished) return;
    if (block.Mg58_Step == MG58_PLACEMENTS) {
        Mg58_End_Placing(block);
    } else if (block.Mg58_Skip) {
        Mg58_Complete_Figure(block);
    } else if (block.Mg58_Flying) {
        Fly_Home(game);
    } else {
        Update_Pieces(game);
    }
}

// The pieces at home and the pictures on the figure; a piece done keeps its last stage, piece 1 its
// stage 3 besides.
void Render_Pieces(Cls_Clothes_Order& block)
{
    for (int i = 1; i <= MG58_PIECE_COUNT; ++i) {
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        if (piece.Done) {
            if (i == 3 || i == 4) continue;
            Render_Stage(piece, piece.Stage);
            if (i == 1) Render_Stage(piece, 3);
            continue;
        }
        if (piece.At_Home) piece.Picture->Render(piece.Home_X, piece.Home_Y);
        Render_Stage(piece, piece.Stage);
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_58()
{
    Cls_Clothes_Order& block = sub_scenes->clothes_order;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg58_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg58_Prop = Make_Sprite(atlas, 70, 200, 310, 260, 155, 130, 0);
    block.Mg58_Leave_Picture = Make_Sprite(atlas, 0, 0, 380, 200, 190, 100, 0);
    block.Mg58_Idle = std::make_unique<hgeAnimation>(atlas, IDLE_FRAMES, IDLE_FPS, 10, 800, 170, 180);
    block.Mg58_Idle->SetHotSpot(85, 90);
    block.Mg58_Idle->SetMode(IDLE_LOOP);
    block.Mg58_Idle->SetBlendMode(BLEND_FADE);
    block.Mg58_Idle->SetColor(0);
    block.Mg58_Idle->Play();
    block.Mg58_Reward_Area = Make_Sprite(atlas, 380, 200, 460, 200, 230, 100, 0);
    block.Mg58_Reward = Make_Sprite(atlas, 380, 400, 460, 200, 230, 100);
    block.Mg58_Reward_Hover = Make_Sprite(atlas, 380, 0, 460, 200, 230, 100);
    for (int i = 1; i <= MG58_PIECE_COUNT; ++i) {
        const Cls_Mg58_Piece_Param& param = Clothes_Params[i - 1];
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        piece.Picture = Centred_Cell(atlas, param.X, param.Y, param.W, param.H);
        int x, y;
        Mg58_Carried_Cell(i, x, y);
        piece.Carried_Picture = Centred_Cell(atlas, x, y, param.W, param.H);
        for (int s = 0; s < param.Stage_Count; ++s) {
            const Cls_Mg58_Stage_Param& stage = param.Stages[s];
            piece.Stage_Pictures[s] = Centred_Cell(atlas, stage.X, stage.Y, stage.W, stage.H);
        }
    }
    Mg58_Preset(block);
}

void Cls_Game::Update_Sub_Scene_58()
{
    Cls_Clothes_Order& block = sub_scenes->clothes_order;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg58_Finished)) block.Mg58_Skip = true;
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite : {block.Mg58_Background.get(), block.Mg58_Prop.get(), block.Mg58_Leave_Picture.get(),
                              block.Mg58_Reward_Area.get(), static_cast<hgeSprite*>(block.Mg58_Idle.get())})
        sprite->SetColor(frame.alpha);
    block.Mg58_Idle->Update(game_globals.frame_delta_time);
    for (int i = 1; i <= MG58_PIECE_COUNT; ++i) {
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[i];
        piece.Picture->SetColor(frame.alpha);
        piece.Carried_Picture->SetColor(frame.alpha);
        for (int s = 0; s < piece.Stage_Count; ++s) piece.Stage_Pictures[s]->SetColor(frame.alpha);
    }
    float no_timer = 0;
    Update_Solved_Transition_Of(NUMBER, block.Mg58_Finished, no_timer);
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg58_Reward_Box, float(block.Mg58_Reward_X), float(block.Mg58_Reward_Y));
        return;
    }
    Update_Puzzle(*this);
}

void Cls_Game::Render_Sub_Scene_58()
{
    Cls_Clothes_Order& block = sub_scenes->clothes_order;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float reward_x = float(block.Mg58_Reward_X), reward_y = float(block.Mg58_Reward_Y);
    const float prop_x = float(block.Mg58_Prop_X), prop_y = float(block.Mg58_Prop_Y);
    if (frame.open || frame.alpha != 0) {
        block.Mg58_Background->Render(CENTRE_X, CENTRE_Y);
        if (!block.Mg58_Finished) {
            block.Mg58_Reward_Area->Render(reward_x, reward_y);
            block.Mg58_Prop->Render(prop_x, prop_y);
            if (block.Mg58_Idle_Shown) block.Mg58_Idle->Render(float(block.Mg58_Idle_X), float(block.Mg58_Idle_Y));
            if (block.Mg58_Leave_Running) block.Mg58_Leave_Picture->Render(block.Mg58_Leave_X, block.Mg58_Leave_Y);
        }
        // From the finish on the reward shows under the pieces, the prop over it.
        if (frame.open) {
            if (block.Mg58_Finished) block.Mg58_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg58_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg58_Reward_Hover->Render(reward_x, reward_y);
            if (block.Mg58_Finished) block.Mg58_Prop->Render(prop_x, prop_y);
        }
        Render_Pieces(block);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        if (frame.open && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
    if (block.Mg58_Carrying) block.Mg58_Pieces[block.Mg58_Carried_Index].Carried_Picture->Render(mouse_x, mouse_y);
    if (block.Mg58_Flying)
        block.Mg58_Pieces[block.Mg58_Flying_Index].Carried_Picture->RenderEx(
            block.Mg58_Flight_X, block.Mg58_Flight_Y, (360 - block.Mg58_Flight_Angle) / 180 * PI, 1);
    if (!block.Mg58_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
