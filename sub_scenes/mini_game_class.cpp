/*
 * Implements the grid puzzle object for sub-scene 69, along with a helper that maps a point to a
 * grid cell. The constructor loads three textures and builds the background, one sprite per
 * element slot and a looping arrow animation; the destructor frees the textures. Each Update
 * re-tints the grid with the frame's fade value, tests the current states against the target and,
 * on a left click, advances the state of the cell under the mouse. Render draws the background,
 * tints the hovered cell and draws the help pass while unsolved. Nothing here fills the state or
 * rectangle grids; while they are empty no click finds a cell and Is_Solved reports true.
 */
#include "sub_scenes/mini_game_class.h"

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const int NUMBER = 69;
const uint32_t CELL_HOVER_TINT = 0x00FFFFFF;
const int ARROW_FRAMES = 6;
const float ARROW_FPS = 10, ARROW_SIZE = 56;

bool Cell_In(const State_Grid& grid, Grid_Cell cell)
{
    const int column = cell.first, row = cell.second;
    // The test uses the state grid's own shape, which may differ from the rectangle grid's, so a
    // rectangle with no state behind it is ignored.
    return row >= 0 && row < int(grid.size()) && column >= 0 && column < int(grid[size_t(row)].size());
}

} // namespace

Grid_Cell Find_Grid_Cell(const Rect_Grid& rows, float x, float y)
{
    for (size_t row = 0; row < rows.size(); row++)
        for (size_t column = 0; column < rows[row].size(); column++)
            if (rows[row][column].TestPoint(x, y)) return {int(column), int(row)};
    // An empty grid or a miss gives (-1, -1), which Cell_In and Add_Cell_Color reject.
    return {-1, -1};
}

Cls_Mini_Game_69::Cls_Mini_Game_69(HGE* engine, Cls_Game& game) : Cls_Mini_Game(engine), game(game)
{
    background_texture = engine->Texture_Load(Make_Texture_Path(background_file).c_str());
    background = Make_Sprite(background_texture, 0, 0, 800, 600, 400, 300, 0);
    element_texture = engine->Texture_Load(Make_Texture_Path(element_file).c_str());
    for (auto& row : elements)
        for (std::unique_ptr<hgeSprite>& element : row)
            element = Make_Sprite(element_texture, 64, 64, 64, 64, 400, 300, 0);
    arrows_texture = engine->Texture_Load(Make_Texture_Path(arrows_file).c_str());
    // Six 56 px frames at 10 fps are cut from the arrow texture starting at y 480; the hotspot is
    // set to the frame centre just below.
    arrows = std::make_unique<hgeAnimation>(arrows_texture, ARROW_FRAMES, ARROW_FPS, 0, 480, ARROW_SIZE, ARROW_SIZE);
    arrows->SetMode(HGEANIM_LOOP);
    arrows->SetColor(SPRITE_OPAQUE);
    arrows->SetBlendMode(BLEND_FADE);
    arrows->SetHotSpot(ARROW_SIZE / 2, ARROW_SIZE / 2);
    arrows->Play();
}

Cls_Mini_Game_69::~Cls_Mini_Game_69()
{
    engine->Texture_Free(background_texture);
    engine->Texture_Free(element_texture);
    engine->Texture_Free(arrows_texture);
}

std::string Cls_Mini_Game_69::Make_Texture_Path(const std::string& file) const
{
    return texture_directory.empty() ? file : texture_directory + path_separator + file;
}

E_State Cls_Mini_Game_69::Next_State(E_State state)
{
    return E_State((int(state) + 1) % 4);
}

void Cls_Mini_Game_69::Set_Grid_Color(uint32_t colour)
{
    for (auto& row : elements)
        for (std::unique_ptr<hgeSprite>& element : row) element->SetColor(colour);
}

void Cls_Mini_Game_69::Set_Grid_Blend_Mode(int mode)
{
    for (auto& row : elements)
        for (std::unique_ptr<hgeSprite>& element : row) element->SetBlendMode(mode);
}

void Cls_Mini_Game_69::Add_Grid_Color(uint32_t delta)
{
    for (auto& row : elements)
        for (std::unique_ptr<hgeSprite>& element : row) element->SetColor(element->GetColor() + delta);
}

void Cls_Mini_Game_69::Add_Cell_Color(Grid_Cell cell, uint32_t delta)
{
    const int column = cell.first, row = cell.second;
    // The bounds are those of the fixed 10 x 10 sprite array, not the state grid; the (-1, -1)
    // miss returns here.
    if (column < 0 || column >= GRID_SIZE || row < 0 || row >= GRID_SIZE) return;
    hgeSprite& element = *elements[row][column];
    element.SetColor(element.GetColor() + delta);
}

bool Cls_Mini_Game_69::Is_Solved(const State_Grid& current, const State_Grid& target)
{
    for (size_t row = 0; row < current.size(); row++)
        for (size_t column = 0; column < current[row].size(); column++) {
            // A target row or column shorter than the current one fails the test; target cells
            // beyond the current grid are never looked at.
            const bool in_target = row < target.size() && column < target[row].size();
            if (!in_target || current[row][column] != target[row][column]) return false;
        }
    return true;
}

void Cls_Mini_Game_69::Update()
{
    Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (game.Update_Skip_Test(solved)) frame.open = false;
    game.Update_Sub_Scene_Frame();
    background->SetColor(frame.alpha);
    // Colour and blend mode are reset every frame, which also removes the hover tint that Render
    // added.
    Set_Grid_Color(frame.alpha);
    Set_Grid_Blend_Mode(BLEND_FADE);
    // The solved flag latches and is tested before the click is applied, so a winning click is
    // only seen on the next frame.
    if (!solved) solved = Is_Solved(current_states, target_states);
    // Clicks stop on the shared frame's solved flag, which is separate from this object's own
    // solved flag.
    if (frame.solved || engine->Input_GetKey() != HGEK_LBUTTON) return;
    // The mouse is read only on a click, so Render's hover test uses the point of the last click.
    engine->Input_GetMousePos(&mouse_x, &mouse_y);
    const Grid_Cell cell = Find_Grid_Cell(cell_rects, mouse_x, mouse_y);
    if (!Cell_In(current_states, cell)) return;
    E_State& state = current_states[size_t(cell.second)][size_t(cell.first)];
    state = Next_State(state);
}

void Cls_Mini_Game_69::Render()
{
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    if (!frame.solved) {
        const Grid_Cell cell = Find_Grid_Cell(cell_rects, mouse_x, mouse_y);
        // The tint is added on top of the colour Update set, so it lasts only until the next
        // Update.
        if (cell.first >= 0) Add_Cell_Color(cell, CELL_HOVER_TINT);
    }
    if (!solved) game.Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
