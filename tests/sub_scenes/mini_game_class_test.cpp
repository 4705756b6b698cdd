// The mini-game class pair: its grid helpers, and the grid puzzle built on a generated texture folder
// beside a running game, whose frame it uses.
#include "sub_scenes/mini_game_class.h"

#include "platform/files.h"
#include "tests/sub_scenes/sub_scene_seam.h"
#include "tools/data_writers/images.h"

namespace {

TEST(Mini_Game_Grid_Test, StatesCycleAndEmptyGridsAreSolved)
{
    // Next_State steps through the four states and wraps from STATE_3 back to STATE_0.
    EXPECT_EQ(Cls_Mini_Game_69::Next_State(STATE_0), STATE_1);
    EXPECT_EQ(Cls_Mini_Game_69::Next_State(STATE_1), STATE_2);
    EXPECT_EQ(Cls_Mini_Game_69::Next_State(STATE_2), STATE_3);
    EXPECT_EQ(Cls_Mini_Game_69::Next_State(STATE_3), STATE_0);

    // Two empty grids count as solved.
    EXPECT_TRUE(Cls_Mini_Game_69::Is_Solved({}, {}));
    const State_Grid grid = {{STATE_0, STATE_1}, {STATE_2, STATE_3}};
    EXPECT_TRUE(Cls_Mini_Game_69::Is_Solved(grid, grid));
    EXPECT_FALSE(Cls_Mini_Game_69::Is_Solved(grid, {{STATE_0, STATE_1}, {STATE_2, STATE_0}}));
    // A target with fewer rows is not solved, even though the rows it does have match.
    EXPECT_FALSE(Cls_Mini_Game_69::Is_Solved(grid, {{STATE_0, STATE_1}})) << "a smaller target";
}

TEST(Mini_Game_Grid_Test, TheFirstRectangleRowByRowHoldsThePoint)
{
    const Rect_Grid rows = {
        {hgeRect(0, 0, 10, 10), hgeRect(10, 0, 20, 10)},
        {hgeRect(0, 10, 10, 20), hgeRect(5, 5, 30, 30)}, // the last overlaps row 0's second
    };
    // Rows are the outer index and Grid_Cell takes (column, row): (12, 5) falls in rows[0][1] and
    // gives (1, 0).
    EXPECT_EQ(Find_Grid_Cell(rows, 12, 5), Grid_Cell(1, 0));
    EXPECT_EQ(Find_Grid_Cell(rows, 5, 15), Grid_Cell(0, 1));
    EXPECT_EQ(Find_Grid_Cell(rows, 25, 25), Grid_Cell(1, 1));
    // (10, 10) lies on the right or bottom edge of rows[0][0], rows[0][1] and rows[1][0], so the
    // scan in row order passes them and finds rows[1][1].
    EXPECT_EQ(Find_Grid_Cell(rows, 10, 10), Grid_Cell(1, 1))
        << "half-open: the point lies on the far edges of the first three";
    // A miss gives (-1, -1), and so does an empty grid.
    EXPECT_EQ(Find_Grid_Cell(rows, 40, 5), Grid_Cell(-1, -1));
    EXPECT_EQ(Find_Grid_Cell({}, 5, 5), Grid_Cell(-1, -1));
}

class Mini_Game_Class_Test : public Sub_Scene_Test
{
protected:
    // Builds the puzzle on a folder of its three generated pictures, with the game's data root put back
    // after.
    std::unique_ptr<Cls_Mini_Game_69> Build(bool with_pictures = true)
    {
        if (with_pictures) {
            // The three files are made at sizes the test reads back later: 800 wide, 256 wide and
            // 640 high.
            EXPECT_TRUE(Write_Jpeg(pictures.Path("textures/Mini_Game_69_Background.jpg"), 800, 600, 0xFF204060));
            EXPECT_TRUE(Write_Png(pictures.Path("textures/Mini_Game_69_Element.png"), 256, 256, 0xFF806040));
            EXPECT_TRUE(Write_Png(pictures.Path("textures/Mini_Game_69_Arrows.png"), 512, 640, 0xFFA0A0A0));
        }
        // The asset root points at the temporary folder only while the constructor loads, then
        // goes back to the game's root.
        const std::string data = Asset_Root();
        Set_Asset_Root(pictures.Path());
        auto puzzle = std::make_unique<Cls_Mini_Game_69>(engine, game());
        Set_Asset_Root(data);
        return puzzle;
    }

    Temp_Folder pictures;
};

TEST_F(Mini_Game_Class_Test, ItLoadsItsThreePicturesAndFreesThemWhenDestroyed)
{
    Start(1, 0);
    // A snapshot of the live engine objects; matching it after reset shows that the puzzle freed
    // all it made.
    const Engine_Counts before = headless::Live_Counts();
    std::unique_ptr<Cls_Mini_Game_69> puzzle = Build();
    EXPECT_EQ(headless::Live_Counts().textures, before.textures + 3);
    EXPECT_EQ(engine->Texture_GetWidth(puzzle->background_texture, true), 800);
    EXPECT_EQ(engine->Texture_GetWidth(puzzle->element_texture, true), 256);
    EXPECT_EQ(engine->Texture_GetHeight(puzzle->arrows_texture, true), 640);

    EXPECT_EQ(puzzle->columns, 10);
    EXPECT_EQ(puzzle->rows, 10);
    // The grids start empty, so the puzzle counts as solved in its first update.
    EXPECT_TRUE(puzzle->current_states.empty());
    EXPECT_TRUE(puzzle->target_states.empty());
    EXPECT_TRUE(puzzle->cell_rects.empty());
    EXPECT_FALSE(puzzle->solved);
    float x, y, w, h;
    puzzle->elements[9][9]->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 64);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(puzzle->elements[9][9]->GetColor(), 0u);
    EXPECT_TRUE(puzzle->arrows->IsPlaying());
    puzzle->arrows->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(y, 480);
    EXPECT_EQ(w, 56);

    // Make_Texture_Path adds the directory and a slash only when the directory is not empty.
    puzzle->texture_directory.clear();
    EXPECT_EQ(puzzle->Make_Texture_Path("a.png"), "a.png");
    puzzle->texture_directory = "textures";
    EXPECT_EQ(puzzle->Make_Texture_Path("a.png"), "textures/a.png");

    puzzle.reset();
    EXPECT_EQ(headless::Live_Counts(), before);
}

TEST_F(Mini_Game_Class_Test, WithoutItsPicturesItIsStillBuiltAndDestroyed)
{
    Start(1, 0);
    const Engine_Counts before = headless::Live_Counts();
    std::unique_ptr<Cls_Mini_Game_69> puzzle = Build(false);
    // A missing file leaves texture handle 0, and building and destroying still work.
    EXPECT_EQ(puzzle->background_texture, 0u);
    EXPECT_EQ(puzzle->arrows_texture, 0u);
    puzzle.reset();
    EXPECT_EQ(headless::Live_Counts(), before);
}

TEST_F(Mini_Game_Class_Test, ColoursAddUpPerCellAndOverTheGrid)
{
    Start(1, 0);
    std::unique_ptr<Cls_Mini_Game_69> puzzle = Build();
    // Set_Grid_Color replaces every cell's colour and the Add calls add to it: 0x80000000 +
    // 0x01000000 = 0x81000000, and the cell at column 3, row 2 adds 0x00FFFFFF to reach
    // 0x81FFFFFF.
    puzzle->Set_Grid_Color(0x80000000);
    puzzle->Add_Grid_Color(0x01000000);
    puzzle->Add_Cell_Color({3, 2}, 0x00FFFFFF);
    // A cell outside the 10 by 10 grid, or (-1, -1), is ignored.
    puzzle->Add_Cell_Color({10, 0}, 0x00FFFFFF); // no such cell
    puzzle->Add_Cell_Color({-1, -1}, 0x00FFFFFF);
    // Elements are indexed [row][column], so Add_Cell_Color({3, 2}) changes elements[2][3].
    for (int r = 0; r < 10; r++)
        for (int c = 0; c < 10; c++)
            EXPECT_EQ(puzzle->elements[r][c]->GetColor(), r == 2 && c == 3 ? 0x81FFFFFFu : 0x81000000u) << r << c;
    puzzle->Set_Grid_Blend_Mode(0);
    EXPECT_EQ(puzzle->elements[5][5]->GetBlendMode(), 0);
}

// Played in place of sub-scene 69's own methods: solved at once with its empty grids, the frame's
// alpha on its sprites, a cell click advancing the cell, only the background and the help page drawn,
// and its skip closing the frame.
TEST_F(Mini_Game_Class_Test, ItPlaysOnTheGamesFrameAndItsSkipClosesTheSubScene)
{
    Start(1, 0);
    std::unique_ptr<Cls_Mini_Game_69> puzzle = Build();
    frame().open = true;
    frame().help_page = false;
    Step_With([&] { puzzle->Update(); });
    EXPECT_TRUE(puzzle->solved) << "empty grids";
    EXPECT_EQ(puzzle->background->GetColor(), frame().alpha);
    EXPECT_EQ(puzzle->elements[0][0]->GetColor(), frame().alpha);
    EXPECT_EQ(puzzle->elements[0][0]->GetBlendMode(), BLEND_COLORADD | BLEND_ALPHABLEND);

    // A one-row grid whose second cell is in STATE_3; a click on it wraps that cell to STATE_0.
    puzzle->current_states = {{STATE_0, STATE_3}};
    puzzle->cell_rects = {{hgeRect(100, 100, 150, 150), hgeRect(150, 100, 200, 150)}};
    Click(160, 120);
    Step_With([&] { puzzle->Update(); });
    EXPECT_EQ(puzzle->current_states[0][1], STATE_0);
    EXPECT_EQ(puzzle->mouse_x, 160);
    // A click outside every rectangle leaves the states unchanged.
    Click(10, 10); // no cell
    Step_With([&] { puzzle->Update(); });
    EXPECT_EQ(puzzle->current_states, State_Grid({{STATE_0, STATE_0}}));

    puzzle->solved = false;
    // With a full charge, the click at (512, 684) goes to the skip button.
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click(512, 684);
    Step_With([&] { puzzle->Update(); });
    EXPECT_FALSE(frame().open) << "the skip closes the sub-scene";
    EXPECT_EQ(frame().skip_button_rect.x2, 0);

    frame().open = true;
    puzzle->solved = false;
    // (120, 120) lies in cell_rects[0][0], so Render adds 0x00FFFFFF to that cell's colour on top
    // of the frame's alpha.
    puzzle->mouse_x = puzzle->mouse_y = 120; // the last click's place
    const std::vector<Drawn> drawn = Drawn_By([&] { puzzle->Render(); });
    int background = 0;
    for (const Drawn& d : drawn) {
        EXPECT_NE(d.quad.tex, puzzle->element_texture) << "no cell is drawn";
        EXPECT_NE(d.quad.tex, puzzle->arrows_texture) << "no arrow is drawn";
        // Counts the quads drawn with the background texture; exactly one is expected.
        background += d.quad.tex == puzzle->background_texture;
    }
    EXPECT_EQ(background, 1);
    EXPECT_EQ(puzzle->elements[0][0]->GetColor(), frame().alpha + 0x00FFFFFFu) << "the cell under the mouse";
}

} // namespace
