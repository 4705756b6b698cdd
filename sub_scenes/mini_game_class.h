// A small class family for mini-games beside the sub-scene methods of the game: the base holds the
// engine, and the grid puzzle of sub-scene 69 is a self-contained mini-game object of cells that cycle
// through four states, working on the frame of the game it is given. Nothing in the game builds one:
// sub-scene 69 is played by the game's own methods.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

class Cls_Game;

class Cls_Mini_Game
{
public:
    explicit Cls_Mini_Game(HGE* engine) : engine(engine) {}
    virtual ~Cls_Mini_Game() = default;
    Cls_Mini_Game(const Cls_Mini_Game&) = delete;
    Cls_Mini_Game& operator=(const Cls_Mini_Game&) = delete;

protected:
    HGE* engine;
};

// The four states of a cell.
enum E_State
{
    STATE_0,
    STATE_1,
    STATE_2,
    STATE_3,
};

using State_Grid = std::vector<std::vector<E_State>>;
using Rect_Grid = std::vector<std::vector<hgeRect>>;
// A cell as (index within its row, row index); (-1, -1) for none.
using Grid_Cell = std::pair<int, int>;

// The first rectangle, row by row, that holds (x, y).
Grid_Cell Find_Grid_Cell(const Rect_Grid& rows, float x, float y);

class Cls_Mini_Game_69 : public Cls_Mini_Game
{
public:
    static const int GRID_SIZE = 10;

    // Loads its three textures from the texture directory and builds its sprites; the grids stay empty.
    Cls_Mini_Game_69(HGE* engine, Cls_Game& game);
    ~Cls_Mini_Game_69() override;

    // directory + separator + file, or the file alone when the directory is empty.
    std::string Make_Texture_Path(const std::string& file) const;
    // 0 -> 1 -> 2 -> 3 -> 0.
    static E_State Next_State(E_State state);
    void Set_Grid_Color(uint32_t colour);
    void Set_Grid_Blend_Mode(int mode);
    void Add_Grid_Color(uint32_t delta);
    void Add_Cell_Color(Grid_Cell cell, uint32_t delta);
    // Every cell equals the target's cell at the same place (true for empty grids).
    static bool Is_Solved(const State_Grid& current, const State_Grid& target);

    // The skip closes the sub-scene instead of solving it; a click on a cell advances its state.
    void Update();
    // The background and the help page; neither the cells nor the arrows are drawn.
    void Render();

    int columns = GRID_SIZE, rows = GRID_SIZE;
    std::string texture_directory = "textures";
    std::string path_separator = "/";
    std::string background_file = "Mini_Game_69_Background.jpg";
    HTEXTURE background_texture = 0;
    std::unique_ptr<hgeSprite> background;
    std::string element_file = "Mini_Game_69_Element.png";
    HTEXTURE element_texture = 0;
    std::unique_ptr<hgeSprite> elements[GRID_SIZE][GRID_SIZE];
    State_Grid current_states;
    State_Grid target_states;
    Rect_Grid cell_rects;
    std::string arrows_file = "Mini_Game_69_Arrows.png";
    HTEXTURE arrows_texture = 0;
    std::unique_ptr<hgeAnimation> arrows;
    bool solved = false;
    float mouse_x = 0, mouse_y = 0;

private:
    Cls_Game& game;
};
