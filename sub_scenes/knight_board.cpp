// Mini-game 75 of chapter 7: the figure's knight jumps over the isometric board to its goal, then the
// panel slides aside and uncovers the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Fixed texture slots for the background and the atlas.
const int BACKGROUND_TEXTURE = 53, ATLAS_TEXTURE = 54;
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
// The board cell whose walkable flag shows the link tile.
const int LINK_ROW = 2, LINK_COLUMN = 2;
const int REWARD_PIECE = 9; // the second collection's third piece
// The task line and the current location's hotspot that are marked done when the reward is taken.
const int REWARD_TASK_LINE = 3;
const int REWARD_HOTSPOT = 2;
// Used as the frame title and the help pass number.
const int NUMBER = 75;

} // namespace

void Cls_Game::Init_Sub_Scene_75()
{
    Cls_Knight_Board& block = sub_scenes->knight_board;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg75_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg75_Foreground = Make_Sprite(atlas, 200, 0, 456, 309, 228, 154, 0);
    block.Mg75_Panel = Make_Sprite(atlas, 200, 309, 450, 300, 225, 150, 0);
    block.Mg75_Figure = Make_Sprite(atlas, 80, 400, 60, 100, 30, 50, 0);
    block.Mg75_Link_Tile = Make_Sprite(atlas, 110, 500, 90, 60, 45, 30, 0);
    // Every cell gets its own marker sprite, all cut from the same atlas rectangle; Render draws
    // each one at its cell's marker point.
    for (auto& row : block.Mg75_Board)
        for (Cls_Knight_Cell& cell : row) cell.Marker = Make_Sprite(atlas, 20, 500, 90, 60, 45, 30);
    block.Mg75_Reward = Make_Sprite(atlas, 0, 200, 200, 200, 100, 100, 0);
    block.Mg75_Reward_Highlight = Make_Sprite(atlas, 0, 0, 200, 200, 100, 100);
    // Mg75_Preset runs last, once every sprite exists.
    Mg75_Preset(block);
}

void Cls_Game::Update_Sub_Scene_75()
{
    Cls_Knight_Board& block = sub_scenes->knight_board;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Only the skip request flag is set here.
    if (Update_Skip_Test(block.Mg75_Board_Done)) block.Mg75_Skip_Request = true;
    Update_Sub_Scene_Frame();
    // These six sprites follow the frame's alpha; the markers and the reward highlight keep their
    // own colour.
    for (hgeSprite* sprite : {block.Mg75_Background.get(), block.Mg75_Panel.get(), block.Mg75_Reward.get(),
                              block.Mg75_Foreground.get(), block.Mg75_Link_Tile.get(), block.Mg75_Figure.get()})
        sprite->SetColor(frame.alpha);
    // The result state begins one update after the slide has ended.
    if (block.Mg75_Board_Done && !frame.solved) frame.solved = true;
    if (frame.solved) {
        // The box stands where the reward rests, whatever the reward point.
        const hgeRect& box = block.Mg75_Reward_Box;
        // Example: a box from x 400 to 600 gives a half width of 100 and a centre x of 500.
        const float half_width = (box.x2 - box.x1) / 2, half_height = (box.y2 - box.y1) / 2;
        // When the reward step reports true, the piece is granted and the task line and hotspot
        // are marked.
        if (Update_Reward_Step(block.Mg75_Reward_Box, box.x1 + half_width, box.y1 + half_height, half_width,
                               half_height, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_PIECE);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        // In the solved state the puzzle is never stepped.
        return;
    }
    // A click is the left button reported in this update.
    Mg75_Puzzle_Step(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON, Current_Motion_Frame());
}

void Cls_Game::Render_Sub_Scene_75()
{
    Cls_Knight_Board& block = sub_scenes->knight_board;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg75_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // The panel is drawn under the reward and the foreground, at its current point.
        block.Mg75_Panel->Render(block.Mg75_Panel_X, block.Mg75_Panel_Y);
        // The reward slides out from under the foreground.
        if (!block.Mg75_Board_Done) block.Mg75_Reward->Render(block.Mg75_Reward_X, block.Mg75_Reward_Y);
        block.Mg75_Foreground->Render(block.Mg75_Foreground_X, block.Mg75_Foreground_Y);
        // The link tile shows only while cell (2, 2) is walkable.
        if (block.Mg75_Board[LINK_ROW][LINK_COLUMN].Walkable)
            block.Mg75_Link_Tile->Render(block.Mg75_Link_X, block.Mg75_Link_Y);
        // Accessible_Places holds Accessible_Count row and column pairs; each names a cell whose
        // marker is drawn.
        for (int i = 0; i < block.Mg75_Accessible_Count; i++) {
            const Cls_Knight_Cell& cell =
                block.Mg75_Board[block.Mg75_Accessible_Places[i][0]][block.Mg75_Accessible_Places[i][1]];
            cell.Marker->Render(cell.Marker_X, cell.Marker_Y);
        }
        // The figure is drawn over the markers.
        block.Mg75_Figure->Render(block.Mg75_Figure_X, block.Mg75_Figure_Y);
        if (frame.open) {
            const float rest_x = block.Mg75_Reward_Rest_X, rest_y = block.Mg75_Reward_Rest_Y;
            // Once the board is done, the reward is drawn over everything at its rest point
            // instead.
            if (block.Mg75_Board_Done) block.Mg75_Reward->Render(rest_x, rest_y);
            if (frame.solved && block.Mg75_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg75_Reward_Highlight->Render(rest_x, rest_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the board is done, even while the frame is closed.
    if (!block.Mg75_Board_Done) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
