// Sub-scene 63 of chapter 5: the tray, the board of triangles, the pieces placed, carried and flying
// back, the white preview of a fitting placement, and their drawing in the shared frame.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 63;
// Added to the frame's colour value by Show_Lit_Pieces to brighten a hovered tray slot or placed
// piece.
const uint32_t HOVER_LIGHT = 0x303030;
const uint32_t PREVIEW_WHITE = 0xFFFFFFFF;
const uint32_t CARRIED_ALPHA_CAP = 0xCF000000; // a carried piece always lets the board show through
const E_Sound_Effect PIECE_SOUND = 123;
const float DEGREES_TO_RADIANS = 3.14159274f / 180;

// A stored angle in degrees grows anticlockwise on the screen.
float Rotation_Of(float degrees)
{
    // Turns the stored degrees into the clockwise radians the sprite takes: 60 becomes 300
    // degrees, about 5.24 radians, and 0 becomes a full turn.
    return (360 - degrees) * DEGREES_TO_RADIANS;
}

// What is lit under the mouse before the puzzle's step: the tray slots that could be taken and the
// placed pieces that could be lifted.
struct Lit_Pieces
{
    bool slots[MG63_KIND_COUNT] = {};
    bool placements[MG63_FIGURE_COUNT] = {};
};

// Read before Mg63_Puzzle_Step changes the state. Both helpers light nothing unless a piece can be
// taken, so while a piece is carried or flying nothing is lit.
Lit_Pieces Find_Lit_Pieces(const Cls_Triangle_Tiling& block, float mouse_x, float mouse_y)
{
    Lit_Pieces lit;
    for (int k = 0; k < MG63_KIND_COUNT; ++k) lit.slots[k] = Mg63_Slot_Lit(block, k, mouse_x, mouse_y);
    for (int t = 0; t < MG63_TRIANGLE_COUNT; ++t) {
        const int p = Mg63_Lit_Placement(block, t, mouse_x, mouse_y);
        if (p >= 0) lit.placements[p] = true;
    }
    return lit;
}

// Must run after Update has reset every picture to the frame's value, since it overwrites that
// colour only for the lit ones. A placed piece is lit through the picture of its current variant.
void Show_Lit_Pieces(Cls_Triangle_Tiling& block, const Lit_Pieces& lit, uint32_t alpha)
{
    for (int k = 0; k < MG63_KIND_COUNT; ++k)
        if (lit.slots[k]) block.Mg63_Substratum[k].Picture->SetColor(alpha + HOVER_LIGHT);
    for (int p = 0; p < MG63_FIGURE_COUNT; ++p) {
        Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
        if (lit.placements[p]) figure.Pictures[figure.Variant]->SetColor(alpha + HOVER_LIGHT);
    }
}

// Paints in full white, ignoring the fade, each single-triangle placement that Work_Carried_Piece
// listed for the triangles the carried piece would cover.
void Show_Preview(Cls_Triangle_Tiling& block)
{
    for (int k = 0; k < block.Mg63_Preview_Count; ++k) {
        Cls_Mg63_Figure& single = block.Mg63_Figures[block.Mg63_Preview[k]];
        single.Pictures[single.Variant]->SetColor(PREVIEW_WHITE);
    }
}

// Draws in a fixed order, each layer over the earlier ones: available tray slots, placed pieces,
// the white preview singles, the carried piece at the mouse, then a piece flying back. The carried
// piece uses its hot-spotted picture and the flying one the centred tray picture, both at
// Mg63_Shown_Angle.
void Render_Pieces(Cls_Game& game)
{
    Cls_Triangle_Tiling& block = game.sub_scenes->triangle_tiling;
    for (const Cls_Mg63_Substratum_Figure& slot : block.Mg63_Substratum)
        if (slot.Available) slot.Picture->Render(slot.Pos.x, slot.Pos.y);
    for (const Cls_Mg63_Figure& figure : block.Mg63_Figures)
        if (figure.Placed)
            figure.Pictures[figure.Variant]->RenderEx(figure.Pos.x, figure.Pos.y,
                                                      Rotation_Of(float(Mg63_Drawn_Turn(figure))), 1);
    for (int k = 0; k < block.Mg63_Preview_Count; ++k) {
        const Cls_Mg63_Figure& single = block.Mg63_Figures[block.Mg63_Preview[k]];
        single.Pictures[single.Variant]->RenderEx(single.Pos.x, single.Pos.y, Rotation_Of(float(single.Angle)), 1);
    }
    if (block.Mg63_Carrying)
        block.Mg63_Carried_Pictures[block.Mg63_Carried_Kind]->RenderEx(game.mouse_x, game.mouse_y,
                                                                       Rotation_Of(block.Mg63_Shown_Angle), 1);
    if (block.Mg63_Flying)
        block.Mg63_Substratum[block.Mg63_Flying_Kind].Picture->RenderEx(block.Mg63_Flight_X, block.Mg63_Flight_Y,
                                                                        Rotation_Of(block.Mg63_Shown_Angle), 1);
}

} // namespace

void Cls_Game::Init_Sub_Scene_63()
{
    Cls_Triangle_Tiling& block = sub_scenes->triangle_tiling;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg63_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg63_Board_Picture = Make_Sprite(atlas, 270, 600, 600, 600, 300, 300);
    block.Mg63_Finished_Picture = Make_Sprite(atlas, 70, 0, 800, 600, 400, 300);
    block.Mg63_Reward_Area = Make_Sprite(atlas, 870, 380, 190, 380, 95, 190, 0);
    block.Mg63_Reward = Make_Sprite(atlas, 870, 760, 190, 380, 95, 190);
    block.Mg63_Reward_Hover = Make_Sprite(atlas, 870, 0, 190, 380, 95, 190);
    // Must come before the loops, which read the kinds' hot spots and picture counts and each
    // placement's kind set here.
    Mg63_Preset(block);
    for (int k = 0; k < MG63_KIND_COUNT; ++k) {
        const Cls_Mg63_Substratum_Param& param = Mg63_Substratum_Figures_Params[k];
        const float x = float(param.source_x), y = float(param.source_y);
        const float w = float(param.source_width), h = float(param.source_height);
        const hgeVector& hot = block.Mg63_Kinds[k].Hot_Spot;
        // The tray picture is centred. The carried picture is the cell just right of it in the
        // atlas and turns about the kind's hot spot.
        block.Mg63_Substratum[k].Picture = Make_Centred_Sprite(atlas, x, y, w, h, 0);
        block.Mg63_Carried_Pictures[k] = Make_Sprite(atlas, x + w, y, w, h, hot.x, hot.y, 0);
    }
    // Each placement has its own pictures, one per variant: variant j lies j cells left of the tray's.
    for (Cls_Mg63_Figure& figure : block.Mg63_Figures) {
        const Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[figure.Kind];
        const Cls_Mg63_Substratum_Param& param = Mg63_Substratum_Figures_Params[figure.Kind];
        const float w = float(param.source_width), h = float(param.source_height);
        // Only Picture_Count pictures are made and the others stay empty, which Update checks
        // before colouring. For example, a source_x of 500 and a width of 60 put variant 2 at x
        // 380.
        for (int j = 0; j < kind.Picture_Count; ++j)
            figure.Pictures[j] = Make_Sprite(atlas, float(param.source_x) - float(j) * w, float(param.source_y), w, h,
                                             kind.Hot_Spot.x, kind.Hot_Spot.y, 0);
    }
}

void Cls_Game::Update_Sub_Scene_63()
{
    Cls_Triangle_Tiling& block = sub_scenes->triangle_tiling;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Only raises the flag; the fill happens in the next puzzle step.
    if (Update_Skip_Test_Of(NUMBER, block.Mg63_Finished)) block.Mg63_Skip = true;
    Update_Sub_Scene_Frame();
    // Every frame, each picture is first reset to the frame's value; the hover and preview colours
    // below overwrite it afterwards.
    for (hgeSprite* sprite : {block.Mg63_Background.get(), block.Mg63_Board_Picture.get(),
                              block.Mg63_Finished_Picture.get(), block.Mg63_Reward_Area.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg63_Substratum_Figure& slot : block.Mg63_Substratum) slot.Picture->SetColor(frame.alpha);
    for (Cls_Mg63_Figure& figure : block.Mg63_Figures)
        for (auto& picture : figure.Pictures)
            if (picture) picture->SetColor(frame.alpha);
    // A whole-value minimum: below the cap the frame's value passes unchanged, and above it the
    // colour is exactly 0xCF000000.
    for (auto& picture : block.Mg63_Carried_Pictures) picture->SetColor(std::min(frame.alpha, CARRIED_ALPHA_CAP));
    float no_delay = 0;
    Update_Solved_Transition_Of(NUMBER, block.Mg63_Finished, no_delay);
    // Once solved, only the reward runs; the puzzle step and its lights stop.
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg63_Reward_Box, block.Mg63_Reward_X, block.Mg63_Reward_Y);
        return;
    }
    // Found before the step, since the step may take or drop a piece.
    const Lit_Pieces lit = Find_Lit_Pieces(block, mouse_x, mouse_y);
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // On a frame when a piece is taken, lifted or put down, the sound plays and the lights and
    // preview stay unshown, so the pictures keep the plain frame colour for that frame.
    if (Mg63_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame())) {
        Play_Sound_Effect(PIECE_SOUND);
        return;
    }
    Show_Lit_Pieces(block, lit, frame.alpha);
    Show_Preview(block);
}

void Cls_Game::Render_Sub_Scene_63()
{
    Cls_Triangle_Tiling& block = sub_scenes->triangle_tiling;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while open or still fading out, that is, while alpha is not zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg63_Background->Render(512, 384);
        // The board's pictures lie under the frame.
        if (block.Mg63_Finished) {
            block.Mg63_Finished_Picture->Render(block.Mg63_Finished_Picture_Pos.x, block.Mg63_Finished_Picture_Pos.y);
        } else {
            // Until the board is finished, the plain board and the empty reward area show; the
            // finished picture replaces both.
            block.Mg63_Board_Picture->Render(block.Mg63_Board_Picture_Pos.x, block.Mg63_Board_Picture_Pos.y);
            block.Mg63_Reward_Area->Render(block.Mg63_Reward_Area_Pos.x, block.Mg63_Reward_Area_Pos.y);
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        Render_Pieces(*this);
        if (frame.open) {
            // The reward picture shows from the finish, before the solved state, while its hover
            // shows only once solved.
            if (block.Mg63_Finished) block.Mg63_Reward->Render(block.Mg63_Reward_X, block.Mg63_Reward_Y);
            if (frame.solved && block.Mg63_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg63_Reward_Hover->Render(block.Mg63_Reward_X, block.Mg63_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass runs even when the scene is closed and faded out, until the board is finished.
    if (!block.Mg63_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
