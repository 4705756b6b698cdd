// Mini-game 54 of chapter 2: the pointer that follows the mouse, the disc and its rider swinging, the
// halves of a broken pointer falling, and the cover over the reward until the win.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

// Init hands this to Mg54_Preset, and every update hands it to Mg54_Swing_Step, so a replacement
// set before Init decides the first target and every later one.
Mg54_Seed_Source mg54_seed_source = Mg54_Clock_Seconds;

namespace {

const int BACKGROUND_TEXTURE = 53, ATLAS_TEXTURE = 54;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float PI = 3.14159265f;
const float POINTER_TIP = 38.5f; // degrees between the pointer sprite's axis and its tip
const float REWARD_HALF_SIZE = 40;
// Update swaps the frame alpha's top byte for the halves' own: frame 0xFFFFFFFF with fall alpha
// 0x80000000 gives 0x00FFFFFF + 0x80000000 = 0x80FFFFFF.
const uint32_t ALPHA_BYTE = 0xFF000000;
const E_Sound_Effect SWING_SOUND = 42;
const int REWARD_RECORD = 1; // the first collection's second piece
const int TASK_LINE = 2;
const int HOTSPOT = 4;

// A sprite drawn at an angle in degrees, counter-clockwise from +x, turns by this many radians.
float Rotation(float angle)
{
    // Screen y grows downwards, so 360 - angle turns the counter-clockwise angle into a clockwise
    // rotation, and the quarter turn makes 90 the upright pose. Angle 90 gives 270/180·π + π/2 =
    // 2π, a full turn; angle 0 gives 2.5π, a quarter turn clockwise.
    return (360 - angle) / 180 * PI + PI / 2;
}

} // namespace

// Builds the sprites from the two textures, then resets the state and draws the first target
// through Mg54_Preset. The pointer's hot spot (8, 110) and the disc's (89, 90) are the points
// RenderEx turns them about at the pivot.
void Cls_Game::Init_Sub_Scene_54()
{
    Cls_Swing& block = sub_scenes->swing;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg54_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg54_Cover = Make_Sprite(atlas, 0, 0, 800, 264, 400, 132, 0);
    block.Mg54_Pointer = Make_Sprite(atlas, 801, 180, 99, 120, 8, 110, 0);
    block.Mg54_First_Half = Make_Sprite(atlas, 849, 338, 63, 68, 8, 58, 0);
    block.Mg54_Second_Half = Make_Sprite(atlas, 912, 338, 63, 68, -30, 58, 0);
    block.Mg54_Second_Half->SetFlip(false, true, false);
    block.Mg54_Rider = Make_Sprite(atlas, 440, 265, 350, 148, 0, 0, 0);
    block.Mg54_Disc = Make_Sprite(atlas, 801, 0, 178, 180, 89, 90, 0);
    block.Mg54_Reward = Make_Sprite(atlas, 0, 264, 220, 150, 110, 75);
    block.Mg54_Reward_Hover = Make_Sprite(atlas, 220, 264, 220, 150, 110, 75);
    Mg54_Preset(block, mg54_seed_source);
}

void Cls_Game::Update_Sub_Scene_54()
{
    Cls_Swing& block = sub_scenes->swing;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // A skip is only recorded here; it is carried out further down, once the solved branch has
    // been passed.
    if (Update_Skip_Test(block.Mg54_Won)) block.Mg54_Skip = true;
    Update_Sub_Scene_Frame();
    // Every play sprite fades with the frame. The falling halves are recoloured below with their
    // own alpha, and the reward sprites keep their colour.
    for (hgeSprite* sprite :
         {block.Mg54_Background.get(), block.Mg54_Cover.get(), block.Mg54_Pointer.get(), block.Mg54_First_Half.get(),
          block.Mg54_Second_Half.get(), block.Mg54_Rider.get(), block.Mg54_Disc.get()})
        sprite->SetColor(frame.alpha);
    // Once solved, only the reward runs; when Update_Reward_Step returns true, the quest piece,
    // task line and hotspot are recorded.
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg54_Reward_Box, float(block.Mg54_Reward_X), float(block.Mg54_Reward_Y),
                               REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(TASK_LINE);
            Mark_Hotspot_Solved(location_index, HOTSPOT);
        }
        return;
    }
    // Setting solved does not end this update; the branch above takes over from the next one. A
    // skip's win is seen one update after Mg54_Complete_Skip.
    if (block.Mg54_Won) frame.solved = true;
    if (block.Mg54_Skip) {
        Mg54_Complete_Skip(block);
        return;
    }
    if (!block.Mg54_Swing) {
        if (block.Mg54_Falling) {
            Mg54_Fall_Step(block);
            const uint32_t colour = (frame.alpha & ~ALPHA_BYTE) + block.Mg54_Fall_Alpha;
            block.Mg54_First_Half->SetColor(colour);
            block.Mg54_Second_Half->SetColor(colour);
        } else if (!block.Mg54_Won && Mg54_Aim_Step(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON)) {
            // Once won, the pointer stays where the hit or the skip left it.
            Play_Sound_Effect(SWING_SOUND);
        }
    }
    // Does nothing unless a swing is running; the frame alpha passed here is what a breaking
    // pointer's halves start from.
    Mg54_Swing_Step(block, game_globals.frame_delta_time, frame.alpha, mg54_seed_source);
}

void Cls_Game::Render_Sub_Scene_54()
{
    Cls_Swing& block = sub_scenes->swing;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while the frame is open or still fading out; the help pass at the end lies outside
    // this test and stops only with the win.
    if (frame.open || frame.alpha != 0) {
        block.Mg54_Background->Render(CENTRE_X, CENTRE_Y);
        if (!block.Mg54_Won) block.Mg54_Cover->Render(float(block.Mg54_Cover_X), float(block.Mg54_Cover_Y));
        if (frame.open && frame.solved) {
            const float x = float(block.Mg54_Reward_X), y = float(block.Mg54_Reward_Y);
            block.Mg54_Reward->Render(x, y);
            if (block.Mg54_Reward_Box.TestPoint(mouse_x, mouse_y)) block.Mg54_Reward_Hover->Render(x, y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : 54, FRAME_PASS_BORDER);
        const float pivot_x = float(block.Mg54_Pivot_X), pivot_y = float(block.Mg54_Pivot_Y);
        block.Mg54_Disc->RenderEx(pivot_x, pivot_y, Rotation(block.Mg54_Disc_Angle));
        block.Mg54_Rider->Render(pivot_x + block.Mg54_Rider_DX, pivot_y + block.Mg54_Rider_DY);
        // The tip, not the sprite's axis, lies along the pointer angle. The falling halves take
        // the same rotation, but about the fall point, which drops below the pivot.
        const float pointer = Rotation(block.Mg54_Pointer_Angle + POINTER_TIP);
        if (block.Mg54_Falling) {
            const float fall_x = float(block.Mg54_Fall_X), fall_y = float(block.Mg54_Fall_Y);
            block.Mg54_First_Half->RenderEx(fall_x, fall_y, pointer);
            block.Mg54_Second_Half->RenderEx(fall_x, fall_y, pointer);
        } else {
            block.Mg54_Pointer->RenderEx(pivot_x, pivot_y, pointer);
        }
    }
    if (!block.Mg54_Won) Render_Sub_Scene_Frame(54, FRAME_PASS_HELP);
}
