// Sub-scene 70 of chapter 6: the board of 64 drops with their arrows, the travelling drop of a chain,
// the edge strips, the finale and the reward behind its cover, in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Sub-scene number passed to the params lookup and to the shared skip, solved and frame helpers.
const int NUMBER = 70;
const E_Sound_Effect CLICK_SOUND = 72;
// Added to the frame colour of the drop under the mouse, raising its red and green bytes by 0x30.
const uint32_t HOVER_LIGHT = 0x00303000;
const float PI = 3.1415927f;
const float HALF_TURN = 180, FULL_TURN = 360;
const float DROP_SIZE = 40, DROP_HOT = 20;
// Atlas x of the cell images: drops lie side by side from 200, one per kind, so kind 2 starts at
// 200 + 40 × 2 = 280.
const float DROP_CELL_X = 200, ARROW_CELL_X = 440, TOKEN_DROP_CELL_X = 360;
const float STRIP_LONG = 320, STRIP_SHORT = 40;
const int FINALE_FRAMES = 4;
// Four frames at 5 per second make a finale of 0.8 s.
const float FINALE_FPS = 5, FINALE_SIZE = 100, FINALE_X = 819, FINALE_Y = 574;
const float COVER_X = 756, COVER_Y = 494;

// A member pointer per strip lets one table draw all four strips of the block.
struct Strip_Place
{
    std::unique_ptr<hgeSprite> Cls_Arrow_Chain::*sprite;
    float x, y;
};
const Strip_Place strip_places[] = {
    {&Cls_Arrow_Chain::Mg70_Strip_Top, 433, 188},
    {&Cls_Arrow_Chain::Mg70_Strip_Left, 253, 368},
    {&Cls_Arrow_Chain::Mg70_Strip_Right, 613, 368},
    {&Cls_Arrow_Chain::Mg70_Strip_Bottom, 433, 548},
};

// An arrow pointing at `direction` degrees, counter-clockwise from the right.
void Render_Arrow(hgeSprite& arrow, float x, float y, float direction)
{
    // The engine's angle turns the other way, so direction d is drawn at (360 − d)° in radians,
    // and up (90) becomes 3π/2; a vertical scale of 0 makes the engine reuse the horizontal one.
    arrow.RenderEx(x, y, (FULL_TURN - direction) / HALF_TURN * PI, 1.0f, 0.0f);
}

} // namespace

void Cls_Game::Init_Sub_Scene_70()
{
    Cls_Arrow_Chain& block = sub_scenes->arrow_chain;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    // 800×600 with its hot spot in the middle; Render draws it at (512, 384), the centre of a
    // 1024×768 picture.
    block.Mg70_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg70_Strip_Top = Make_Centred_Sprite(atlas, 80, 536, STRIP_LONG, STRIP_SHORT, 0);
    block.Mg70_Strip_Left = Make_Centred_Sprite(atlas, 0, 338, STRIP_SHORT, STRIP_LONG, 0);
    block.Mg70_Strip_Right = Make_Centred_Sprite(atlas, 40, 338, STRIP_SHORT, STRIP_LONG, 0);
    block.Mg70_Strip_Bottom = Make_Centred_Sprite(atlas, 80, 576, STRIP_LONG, STRIP_SHORT, 0);
    block.Mg70_Cover = Make_Centred_Sprite(atlas, 100, 338, 180, 160, 0);
    block.Mg70_Reward_Before = Make_Centred_Sprite(atlas, 280, 338, 280, 198, 0);
    block.Mg70_Reward = Make_Centred_Sprite(atlas, 280, 140, 280, 198);
    block.Mg70_Reward_Hover = Make_Centred_Sprite(atlas, 0, 140, 280, 198);
    block.Mg70_Token_Drop = Make_Centred_Sprite(atlas, TOKEN_DROP_CELL_X, 0, DROP_SIZE, DROP_SIZE, 0);
    block.Mg70_Token_Arrow = Make_Centred_Sprite(atlas, ARROW_CELL_X, 0, DROP_SIZE, DROP_SIZE, 0);
    block.Mg70_Finale =
        std::make_unique<hgeAnimation>(atlas, FINALE_FRAMES, FINALE_FPS, 160, 40, FINALE_SIZE, FINALE_SIZE);
    // Plays once and stops, so IsPlaying turns false at its end, which is what the rules wait for
    // before marking the sub-scene finished.
    block.Mg70_Finale->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    block.Mg70_Finale->SetHotSpot(FINALE_SIZE / 2, FINALE_SIZE / 2);
    block.Mg70_Finale->SetColor(SPRITE_OPAQUE);
    block.Mg70_Finale->SetBlendMode(BLEND_FADE);
    // Must come before the cell loop: it sets each cell's Kind, which picks the drop image.
    Mg70_Preset(block);
    for (auto& row : block.Mg70_Cells)
        for (Cls_Mg70_Cell& cell : row) {
            cell.Drop = Make_Sprite(atlas, DROP_CELL_X + DROP_SIZE * float(cell.Kind), 0, DROP_SIZE, DROP_SIZE,
                                    DROP_HOT, DROP_HOT, 0);
            cell.Arrow = Make_Sprite(atlas, ARROW_CELL_X, 0, DROP_SIZE, DROP_SIZE, DROP_HOT, DROP_HOT, 0);
        }
}

void Cls_Game::Update_Sub_Scene_70()
{
    Cls_Arrow_Chain& block = sub_scenes->arrow_chain;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip is only flagged here; the next Mg70_Puzzle_Step starts the chain from the skip
    // cell.
    if (Update_Skip_Test_Of(NUMBER, block.Mg70_Finished)) block.Mg70_Skip = true;
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite :
         {block.Mg70_Background.get(), block.Mg70_Strip_Top.get(), block.Mg70_Strip_Left.get(),
          block.Mg70_Strip_Right.get(), block.Mg70_Strip_Bottom.get(), block.Mg70_Cover.get(),
          block.Mg70_Reward_Before.get(), block.Mg70_Token_Drop.get(), block.Mg70_Token_Arrow.get()})
        sprite->SetColor(frame.alpha);
    // Every drop returns to the frame colour on each update, so the hover light set below lasts
    // only while the mouse stays on the cell.
    for (auto& row : block.Mg70_Cells)
        for (Cls_Mg70_Cell& cell : row) {
            cell.Drop->SetColor(frame.alpha);
            cell.Arrow->SetColor(frame.alpha);
        }
    block.Mg70_Finale->Update(game_globals.frame_delta_time);
    float no_timer = 0; // solved on the next update
    Update_Solved_Transition_Of(NUMBER, block.Mg70_Finished, no_timer);
    // Once solved only the reward step runs: the board takes no clicks and shows no hover.
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg70_Reward_Box, block.Mg70_Reward_X, block.Mg70_Reward_Y);
        return;
    }
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Cls_Mg70_Step step =
        Mg70_Puzzle_Step(block, mouse_x, mouse_y, click, block.Mg70_Finale->IsPlaying(), Current_Motion_Frame());
    // Only a player's click plays the sound; a skip start or a new leg plays nothing.
    if (step.Event == MG70_CLICK_STARTED) Play_Sound_Effect(CLICK_SOUND);
    if (step.Event == MG70_WON) block.Mg70_Finale->Play();
    if (step.Hover_Row >= 0) block.Mg70_Cells[step.Hover_Row][step.Hover_Col].Drop->SetColor(frame.alpha + HOVER_LIGHT);
}

void Cls_Game::Render_Sub_Scene_70()
{
    Cls_Arrow_Chain& block = sub_scenes->arrow_chain;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float reward_x = block.Mg70_Reward_X, reward_y = block.Mg70_Reward_Y;
    // The scene is drawn only while the frame is open or still fading, and later draws lie above
    // earlier ones.
    if (frame.open || frame.alpha != 0) {
        block.Mg70_Background->Render(512, 384);
        if (frame.open) {
            if (block.Mg70_Finished) block.Mg70_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg70_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg70_Reward_Hover->Render(reward_x, reward_y);
            block.Mg70_Cover->Render(COVER_X, COVER_Y);
        }
        if (!block.Mg70_Finished) {
            block.Mg70_Reward_Before->Render(reward_x, reward_y);
            // While the finale plays, the board drops below are not drawn.
            if (block.Mg70_Finale_Playing) block.Mg70_Finale->Render(FINALE_X, FINALE_Y);
            block.Mg70_Cover->Render(COVER_X, COVER_Y);
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        if (!block.Mg70_Finale_Playing && !block.Mg70_Finished)
            for (const auto& row : block.Mg70_Cells)
                for (const Cls_Mg70_Cell& cell : row) {
                    if (!cell.Present) continue;
                    cell.Drop->Render(cell.Position.x, cell.Position.y);
                    Render_Arrow(*cell.Arrow, cell.Position.x, cell.Position.y, float(cell.Direction));
                }
        // The travelling drop is drawn above the board at its own angle, which changes only when
        // it takes a drop that is still present.
        if (block.Mg70_Moving) {
            block.Mg70_Token_Drop->Render(block.Mg70_Token_X, block.Mg70_Token_Y);
            Render_Arrow(*block.Mg70_Token_Arrow, block.Mg70_Token_X, block.Mg70_Token_Y, block.Mg70_Token_Angle);
        }
        if (!block.Mg70_Finished)
            for (const Strip_Place& strip : strip_places) (block.*strip.sprite)->Render(strip.x, strip.y);
        if (frame.open && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    }
    // Drawn even when the frame is closed and faded, as long as the sub-scene is not finished.
    if (!block.Mg70_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
