// Sub-scene 71 of chapter 6: the disc of three rings, the pieces in the tray, on the cursor, flying back
// and in their slots, the result picture and the reward, in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 71;
const E_Sound_Effect DROP_SOUND = 123;
const uint32_t TRAY_HOVER_LIGHT = 0x303000;
const float PI = 3.1415927f;
const float HALF_TURN = 180, FULL_TURN = 360;

// A piece's ring picture turned so that, drawn for the slot angle of its index, it shows at `angle`.
void Render_Turned(const Cls_Mg71_Element& piece, float x, float y, float angle)
{
    // The ring picture already shows the piece at its own Angle, so only the difference is turned.
    // RenderEx takes radians, so the degrees are counted back from 360 and scaled by π/180. When
    // the wrapped difference is 0, the rotation is 2π and the picture shows as cut.
    const float shown = Cls_Game::Get_Wrapped_Angle(angle - float(piece.Angle));
    piece.Ring_Picture->RenderEx(x, y, (FULL_TURN - shown) * PI / HALF_TURN, 1.0f, 0.0f);
}

} // namespace

void Cls_Game::Init_Sub_Scene_71()
{
    Cls_Edge_Rings& block = sub_scenes->edge_rings;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    // All of these sprites render by their centre: the 800×600 background, and the 587×602 reward,
    // hover and result cells.
    block.Mg71_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg71_Reward = Make_Sprite(atlas, 1187, 0, 587, 602, 293, 301);
    block.Mg71_Reward_Hover = Make_Sprite(atlas, 600, 0, 587, 602, 293, 301);
    block.Mg71_Picture = Make_Sprite(atlas, 600, 602, 587, 602, 293, 301);
    for (int ring = 0; ring < MG71_RING_COUNT; ++ring)
        for (int index = 0; index < MG71_SLOT_COUNT; ++index) {
            // The parameter table is flat, with one entry per piece at ring * MG71_SLOT_COUNT +
            // index.
            const Cls_Mg71_Element_Param& param = Elements_Params[ring * MG71_SLOT_COUNT + index];
            Cls_Mg71_Element& piece = block.Mg71_Elements[ring][index];
            const float x = float(param.Cell_X), y = float(param.Cell_Y), w = float(param.Cell_W),
                        h = float(param.Cell_H);
            piece.Tray_Picture = Make_Sprite(atlas, x, y, w, h, param.Hot_Spot.x, param.Hot_Spot.y, 0);
            // The ring picture is the atlas cell one cell-width to the left of the tray picture,
            // with the same size and hot spot.
            piece.Ring_Picture = Make_Sprite(atlas, x - w, y, w, h, param.Hot_Spot.x, param.Hot_Spot.y, 0);
        }
    // The preset puts every piece back in the tray and empties every slot.
    Mg71_Preset(block);
}

void Cls_Game::Update_Sub_Scene_71()
{
    Cls_Edge_Rings& block = sub_scenes->edge_rings;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg71_Finished)) block.Mg71_Skip = true;
    Update_Sub_Scene_Frame();
    // Colours go back to the frame alpha on each frame, before the hover test below, so a
    // highlight lasts only while the cursor stays on a piece.
    block.Mg71_Background->SetColor(frame.alpha);
    for (auto& ring : block.Mg71_Elements)
        for (Cls_Mg71_Element& piece : ring) {
            piece.Tray_Picture->SetColor(frame.alpha);
            piece.Ring_Picture->SetColor(frame.alpha);
        }
    Update_Solved_Transition_Of(NUMBER, block.Mg71_Finished, block.Mg71_Solve_Timer);
    // Once solved, input no longer reaches the puzzle; only the reward box is updated.
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg71_Reward_Box, block.Mg71_Reward_X, block.Mg71_Reward_Y);
        return;
    }
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Cls_Mg71_Step step = Mg71_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame());
    if (step.Drop_Sound) Play_Sound_Effect(DROP_SOUND);
    // Tray_Hover has one bit per piece at the table's flat index. Each piece that is hit gets 0x30
    // added to its red and green bytes.
    for (int ring = 0; ring < MG71_RING_COUNT; ++ring)
        for (int index = 0; index < MG71_SLOT_COUNT; ++index)
            if (step.Tray_Hover >> (ring * MG71_SLOT_COUNT + index) & 1u)
                block.Mg71_Elements[ring][index].Tray_Picture->SetColor(frame.alpha + TRAY_HOVER_LIGHT);
}

void Cls_Game::Render_Sub_Scene_71()
{
    Cls_Edge_Rings& block = sub_scenes->edge_rings;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawing continues after the frame closes, for as long as its alpha is non-zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg71_Background->Render(512, 384);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (const auto& ring : block.Mg71_Elements)
            for (const Cls_Mg71_Element& piece : ring) {
                if (piece.In_Tray) piece.Tray_Picture->Render(piece.Tray_X, piece.Tray_Y);
                if (piece.Placed) Render_Turned(piece, piece.Ring_X, piece.Ring_Y, float(piece.Placed_Angle));
            }
        const Cls_Mg71_Element& held = block.Mg71_Elements[block.Mg71_Held_Ring][block.Mg71_Held_Index];
        if (block.Mg71_Holding) Render_Turned(held, mouse_x, mouse_y, block.Mg71_Shown_Angle);
        // The held piece uses Mg71_Shown_Angle both at the cursor and on its flight back, where
        // Step_Flight spins it.
        if (block.Mg71_Flying) Render_Turned(held, block.Mg71_Flight_X, block.Mg71_Flight_Y, block.Mg71_Shown_Angle);
        if (frame.open && frame.solved) {
            if (block.Mg71_Finished) {
                block.Mg71_Picture->Render(block.Mg71_Reward_X, block.Mg71_Reward_Y);
                block.Mg71_Reward->Render(block.Mg71_Reward_X, block.Mg71_Reward_Y);
            }
            if (block.Mg71_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg71_Reward_Hover->Render(block.Mg71_Reward_X, block.Mg71_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the puzzle is finished, even when the frame is closed.
    if (!block.Mg71_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
