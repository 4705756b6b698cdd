// Mini-game 18 of chapter 3: the magnet sent round the border pulls the ball through the maze; once the
// ball reaches the goal the reward slides out from under its cover.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 43, ATLAS_TEXTURE = 51;
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const float COVER_X = 527, COVER_Y = 543;
const float SLIDE_OFFSET_Y = 5; // the slide lies this far below the reward
const float REWARD_HALF_SIZE = 40;
const E_Sound_Effect ROLL_SOUND = 75, MAGNET_SOUND = 76;
const int REWARD_RECORD = 9; // the second collection's third piece
const int REWARD_TASK_LINE = 3;
const int REWARD_HOTSPOT = 1;
const int NUMBER = 18;

} // namespace

void Cls_Game::Init_Sub_Scene_18()
{
    // Init builds the sprites and then presets every other field, so calling it again also
    // restarts the puzzle.
    Cls_Magnet_Maze& block = sub_scenes->magnet_maze;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg18_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg18_Reward = Make_Sprite(atlas, 120, 0, 70, 60, 35, 30);
    block.Mg18_Reward_Hover = Make_Sprite(atlas, 120, 60, 70, 60, 35, 30);
    block.Mg18_Cover = Make_Sprite(atlas, 0, 0, 120, 70, 60, 35, 0);
    block.Mg18_Slide = Make_Sprite(atlas, 0, 70, 120, 70, 60, 35, 0);
    block.Mg18_Magnet = Make_Sprite(atlas, 190, 0, 48, 48, 24, 24);
    block.Mg18_Spot_Marker = Make_Sprite(atlas, 190, 82, 30, 30, 15, 15);
    block.Mg18_Ball = Make_Sprite(atlas, 190, 48, 34, 34, 17, 17);
    Mg18_Preset(block);
}

void Cls_Game::Update_Sub_Scene_18()
{
    Cls_Magnet_Maze& block = sub_scenes->magnet_maze;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float delta_time = game_globals.frame_delta_time;
    // Only a left-button press read in this frame counts as a click; it reaches the spot step at
    // the end.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // A skip marks the puzzle won, so the reward slide below starts in the same frame.
    if (Update_Skip_Test(block.Mg18_Won)) Mg18_Skip_Action(block);
    Update_Sub_Scene_Frame();
    // Each frame re-tints these sprites with the frame's fade value; the reward sprites are not in
    // the list.
    for (hgeSprite* sprite : {block.Mg18_Background.get(), block.Mg18_Magnet.get(), block.Mg18_Spot_Marker.get(),
                              block.Mg18_Ball.get(), block.Mg18_Cover.get(), block.Mg18_Slide.get()})
        sprite->SetColor(frame.alpha);
    // Once won, the reward slides 70 px at 100 px/s, about 0.7 s, and only then is the frame
    // marked solved, which opens the reward click below.
    if (block.Mg18_Won && !frame.solved && Mg18_Reward_Slide_Step(block, delta_time)) frame.solved = true;
    // The click is tested against the box of the previous frame, which the slide no longer moves.
    if (frame.solved &&
        Update_Reward_Step(block.Mg18_Reward_Box, block.Mg18_Reward_X, block.Mg18_Reward_Y, REWARD_HALF_SIZE,
                           REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(REWARD_TASK_LINE);
        Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
    }
    // The roll step lands the ball on a cell before the pull runs, so in the same frame the pull
    // can send it on, and the ball keeps going cell by cell while the magnet stays in line.
    Mg18_Roll_Step(block, delta_time);
    if (Mg18_Pull(block)) Play_Sound_Effect(ROLL_SOUND);
    if (Mg18_Spots_Step(block, mouse_x, mouse_y, click, delta_time)) Play_Sound_Effect(MAGNET_SOUND);
}

void Cls_Game::Render_Sub_Scene_18()
{
    const Cls_Magnet_Maze& block = sub_scenes->magnet_maze;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawing goes on while the frame fades out after closing, until alpha reaches 0.
    if (frame.open || frame.alpha != 0) {
        block.Mg18_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        // Markers appear only while a click could send the magnet.
        if (!block.Mg18_Magnet_Moving && !block.Mg18_Won) {
            for (const Cls_Magnet_Spot& spot : block.Mg18_Spots)
                if (spot.Hit_Rect.TestPoint(mouse_x, mouse_y)) block.Mg18_Spot_Marker->Render(spot.X, spot.Y);
        }
        block.Mg18_Magnet->RenderEx(
            block.Mg18_Magnet_X, block.Mg18_Magnet_Y,
            Mg18_Magnet_Rotation(block.Mg18_Magnet_X, block.Mg18_Magnet_Y, block.Mg18_Ball_X, block.Mg18_Ball_Y));
        // The slide follows the reward's sliding y, 5 px lower. The cover is drawn afterwards at a
        // fixed point, so it lies over the reward.
        block.Mg18_Slide->Render(block.Mg18_Reward_X, block.Mg18_Reward_Y + SLIDE_OFFSET_Y);
        if (frame.open && block.Mg18_Won) {
            block.Mg18_Reward->Render(block.Mg18_Reward_X, block.Mg18_Reward_Y);
            if (frame.solved && block.Mg18_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg18_Reward_Hover->Render(block.Mg18_Reward_X, block.Mg18_Reward_Y);
        }
        block.Mg18_Cover->Render(COVER_X, COVER_Y);
        block.Mg18_Ball->Render(block.Mg18_Ball_X, block.Mg18_Ball_Y);
        if (frame.open && block.Mg18_Won && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    // This sits outside the open test, so the help pass is drawn until the puzzle is won, even
    // with the frame closed.
    if (!block.Mg18_Won) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
