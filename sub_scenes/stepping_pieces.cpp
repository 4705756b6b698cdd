// Mini-game 1 of chapter 1: five pieces stepped across the board until they cover the nine targets,
// the background of the result state and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int ATLAS_TEXTURE = 25, BACKGROUND_TEXTURE = 26, SOLVED_BACKGROUND_TEXTURE = 27;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_WIDTH = 70, REWARD_HALF_HEIGHT = 40;
const int REWARD_RECORD = 0; // the first collection's first piece
const int OWN_HOTSPOT = 0;
const E_Sound_Effect ARRIVAL_SOUND = 14;
const uint32_t OPAQUE = 0xFF000000;
const uint32_t LIT_PIECE = 0xFF5F5F5F;
const uint32_t CHOSEN_MOVE = 0xFFFFFFFF;
// The depth pass draws what stands above each of these lines before what stands lower.
const int DEPTH_FIRST_LINE = 100, DEPTH_LAST_LINE = 599;

// The atlas cuts of the pieces, in piece order.
const float piece_cuts[MG1_PIECE_COUNT][2] = {{70, 0}, {130, 0}, {190, 0}, {250, 0}, {70, 100}};
const float PIECE_WIDTH = 60, PIECE_HEIGHT = 100;
const float MARKER_SIZE = 70;

// The selected piece's cell and the end cells of its moves on the board: free ones with the cell
// marker (the one under the mouse lit once the frame is fully shown), occupied ones with the blocked
// marker.
void Render_Offered_Moves(Cls_Stepping_Pieces& block, uint32_t alpha)
{
    hgeSprite& marker = *block.Mg1_Cell_Marker;
    for (const Cls_Mg1_Piece& piece : block.Mg1_Pieces) {
        if (!piece.Selected) continue;
        const Cls_Mg1_Cell& own = block.Mg1_Cells[piece.Row][piece.Column];
        marker.Render(own.X, own.Y);
        for (int move = 0; move < piece.Move_Count; move++) {
            if (!Mg1_Move_On_Board(piece, move)) continue;
            int row, column;
            Mg1_Move_End(piece, move, row, column);
            const Cls_Mg1_Cell& end = block.Mg1_Cells[row][column];
            if (end.Occupied) {
                block.Mg1_Blocked_Marker->Render(end.X, end.Y);
                continue;
            }
            const bool chosen = move == block.Mg1_Hovered_Move && alpha == OPAQUE;
            if (chosen) marker.SetColor(CHOSEN_MOVE);
            marker.Render(end.X, end.Y);
            if (chosen) marker.SetColor(alpha);
        }
    }
}

// Pieces and targets from the back of the board to the front, so that what stands lower covers what
// stands behind it.
void Render_Board_By_Depth(Cls_Stepping_Pieces& block)
{
    for (int line = DEPTH_FIRST_LINE; line <= DEPTH_LAST_LINE; line++) {
        for (Cls_Mg1_Piece& piece : block.Mg1_Pieces) {
            if (piece.Drawn || !(piece.Y < float(line))) continue;
            piece.Sprite->Render(piece.X, piece.Y);
            piece.Drawn = true;
        }
        for (Cls_Mg1_Target& target : block.Mg1_Targets) {
            if (target.Drawn) continue;
            float x, y;
            Mg1_Stand_Point(block, target.Row, target.Column, x, y);
            if (!(y < float(line))) continue;
            (target.Covered ? target.Covered_Sprite : target.Plain_Sprite)->Render(x, y);
            target.Drawn = true;
        }
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_1()
{
    Cls_Stepping_Pieces& block = sub_scenes->stepping_pieces;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg1_Unsolved_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg1_Solved_Background = Make_Sprite(textures[SOLVED_BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg1_Cell_Marker = Make_Centred_Sprite(atlas, 0, 0, MARKER_SIZE, MARKER_SIZE, 0);
    block.Mg1_Blocked_Marker = Make_Centred_Sprite(atlas, 0, MARKER_SIZE, MARKER_SIZE, MARKER_SIZE, 0);
    block.Mg1_Reward = Make_Centred_Sprite(atlas, 0, 200, 200, 130);
    block.Mg1_Reward_Hover = Make_Centred_Sprite(atlas, 0, 330, 200, 130);
    for (int i = 0; i < MG1_PIECE_COUNT; i++)
        block.Mg1_Pieces[i].Sprite =
            Make_Centred_Sprite(atlas, piece_cuts[i][0], piece_cuts[i][1], PIECE_WIDTH, PIECE_HEIGHT, 0);
    for (Cls_Mg1_Target& target : block.Mg1_Targets) {
        target.Plain_Sprite = Make_Centred_Sprite(atlas, 130, 100, PIECE_WIDTH, PIECE_HEIGHT, 0);
        target.Covered_Sprite = Make_Centred_Sprite(atlas, 190, 100, PIECE_WIDTH, PIECE_HEIGHT, 0);
    }
    Mg1_Preset(block);
}

void Cls_Game::Update_Sub_Scene_1()
{
    Cls_Stepping_Pieces& block = sub_scenes->stepping_pieces;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg1_Won)) Mg1_Skip(block);
    Update_Sub_Scene_Frame();

    for (hgeSprite* sprite : {block.Mg1_Unsolved_Background.get(), block.Mg1_Solved_Background.get(),
                              block.Mg1_Cell_Marker.get(), block.Mg1_Blocked_Marker.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg1_Piece& piece : block.Mg1_Pieces) piece.Sprite->SetColor(frame.alpha);
    for (Cls_Mg1_Target& target : block.Mg1_Targets) {
        target.Plain_Sprite->SetColor(frame.alpha);
        target.Covered_Sprite->SetColor(frame.alpha);
        target.Drawn = target.Covered = false;
    }

    if (frame.solved &&
        Update_Reward_Step(block.Mg1_Reward_Box, block.Mg1_Reward_X, block.Mg1_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
    }

    // The board plays on after the win and in the result state; only its drawing stops.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Cls_Mg1_Step step =
        Mg1_Puzzle_Step(block, mouse_x, mouse_y, click, frame.alpha == OPAQUE, Current_Motion_Frame());
    for (int n = 0; n < step.Arrivals; n++) Play_Sound_Effect(ARRIVAL_SOUND);
    for (int i = 0; i < MG1_PIECE_COUNT; i++)
        if (step.Lit[i]) block.Mg1_Pieces[i].Sprite->SetColor(LIT_PIECE);
    if (step.Won) {
        frame.skip_button_rect.Set(0, 0, 0, 0);
        Choose_Hint_Target();
    }
    if (Mg1_Win_Delay_Step(block, game_globals.frame_delta_time)) frame.solved = true;
}

void Cls_Game::Render_Sub_Scene_1()
{
    Cls_Stepping_Pieces& block = sub_scenes->stepping_pieces;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        (frame.solved ? block.Mg1_Solved_Background : block.Mg1_Unsolved_Background)->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : 1, FRAME_PASS_BORDER);
        if (frame.open && frame.solved) {
            block.Mg1_Reward->Render(block.Mg1_Reward_X, block.Mg1_Reward_Y);
            if (block.Mg1_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg1_Reward_Hover->Render(block.Mg1_Reward_X, block.Mg1_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        if (!frame.solved) {
            Render_Offered_Moves(block, frame.alpha);
            Render_Board_By_Depth(block);
        }
    }
    if (!block.Mg1_Won) Render_Sub_Scene_Frame(1, FRAME_PASS_HELP);
}
