// Sub-scene 55 of chapter 5: the turn points and the sixteen pieces of the board, their turns and their
// drawing in the shared frame, the result picture over the finished board.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 55;
const float PI = 3.14159274f;
const float POINT_SIZE = 170, POINT_HOT = 85;
const float PIECE_SIZE = 90;
// A piece of a corner block turns about the picture's bottom-right corner; lifted onto the middle
// point, about its top-left corner, drawn half a turn further.
const float CORNER_HOT = 86, MIDDLE_HOT = 4;
const float STRIP_X = 509, STRIP_Y = 134;
const E_Sound_Effect TURN_SOUND = 42;

void Set_Middle_Hot_Spots(Cls_Turning_Blocks& block, float hot)
{
    for (int member : block.Mg55_Points[MG55_MIDDLE_POINT].Members)
        block.Mg55_Pieces[member].Sprite->SetHotSpot(hot, hot);
}

// While no block turns a click on a turn point starts its turn; otherwise the turn runs on.
void Update_Puzzle(Cls_Game& game)
{
    Cls_Turning_Blocks& block = game.sub_scenes->turning_blocks;
    if (!block.Mg55_Turning) {
        if (game.hge->Input_GetKey() != HGEK_LBUTTON || !Mg55_Click(block, game.mouse_x, game.mouse_y)) return;
        game.Play_Sound_Effect(TURN_SOUND);
        if (block.Mg55_Active_Point == MG55_MIDDLE_POINT) Set_Middle_Hot_Spots(block, MIDDLE_HOT);
        return;
    }
    if (Mg55_Turn_Step(block, game_globals.frame_delta_time) && block.Mg55_Active_Point == MG55_MIDDLE_POINT)
        Set_Middle_Hot_Spots(block, CORNER_HOT);
}

bool Lifted_Onto_Middle(const Cls_Turning_Blocks& block, int piece)
{
    if (!block.Mg55_Turning || block.Mg55_Active_Point != MG55_MIDDLE_POINT) return false;
    for (int member : block.Mg55_Points[MG55_MIDDLE_POINT].Members)
        if (member == piece) return true;
    return false;
}

} // namespace

void Cls_Game::Init_Sub_Scene_55()
{
    Cls_Turning_Blocks& block = sub_scenes->turning_blocks;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg55_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg55_Reward = Make_Sprite(atlas, 0, 650, 110, 110, 55, 55);
    block.Mg55_Reward_Hover = Make_Sprite(atlas, 110, 650, 110, 110, 55, 55);
    block.Mg55_Result_Picture = Make_Sprite(atlas, 340, 0, 610, 480, 305, 240, 0);
    block.Mg55_Result_Strip = Make_Sprite(atlas, 290, 480, 660, 100, 330, 50, 0);
    Mg55_Preset(block);
    for (int k = 0; k < MG55_POINT_COUNT; ++k) {
        const Cls_Mg55_Point_Param& param = Mg55_Point_Params[k];
        block.Mg55_Points[k].Sprite =
            Make_Sprite(atlas, param.source_x, param.source_y, POINT_SIZE, POINT_SIZE, POINT_HOT, POINT_HOT, 0);
    }
    for (Cls_Mg55_Piece& piece : block.Mg55_Pieces) {
        const float* source = Mg55_Kind_Sources[piece.Kind];
        piece.Sprite = Make_Sprite(atlas, source[0], source[1], PIECE_SIZE, PIECE_SIZE, CORNER_HOT, CORNER_HOT, 0);
    }
}

void Cls_Game::Update_Sub_Scene_55()
{
    Cls_Turning_Blocks& block = sub_scenes->turning_blocks;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Offered whether or not the board is finished; it never changes the board.
    if (Update_Skip_Test_Of(NUMBER, block.Mg55_Finished)) Mg55_Skip_Action(block);
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite :
         {block.Mg55_Background.get(), block.Mg55_Result_Strip.get(), block.Mg55_Result_Picture.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg55_Piece& piece : block.Mg55_Pieces) piece.Sprite->SetColor(frame.alpha);
    for (Cls_Mg55_Point& point : block.Mg55_Points) point.Sprite->SetColor(frame.alpha);
    Mg55_Win_Test(block);
    Update_Solved_Transition_Of(NUMBER, block.Mg55_Finished, block.Mg55_Solve_Timer);
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg55_Reward_Box, block.Mg55_Reward_X, block.Mg55_Reward_Y);
    // The blocks still turn once the board is finished, also on the click that takes the reward.
    Update_Puzzle(*this);
}

void Cls_Game::Render_Sub_Scene_55()
{
    Cls_Turning_Blocks& block = sub_scenes->turning_blocks;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg55_Background->Render(512, 384);
        // The title goes with the finish, a second before the solved state.
        Render_Sub_Scene_Frame(block.Mg55_Finished ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (const Cls_Mg55_Point& point : block.Mg55_Points) point.Sprite->Render(point.X, point.Y);
        for (int i = 0; i < MG55_PIECE_COUNT; ++i) {
            const Cls_Mg55_Piece& piece = block.Mg55_Pieces[i];
            const float angle = piece.Angle + (Lifted_Onto_Middle(block, i) ? PI : 0);
            piece.Sprite->RenderEx(piece.X, piece.Y, angle, 1);
        }
        if (frame.solved && frame.open) {
            block.Mg55_Result_Picture->Render(block.Mg55_Reward_X, block.Mg55_Reward_Y);
            block.Mg55_Result_Strip->Render(STRIP_X, STRIP_Y);
            block.Mg55_Reward->Render(block.Mg55_Reward_X, block.Mg55_Reward_Y);
            if (block.Mg55_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg55_Reward_Hover->Render(block.Mg55_Reward_X, block.Mg55_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    if (!block.Mg55_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
