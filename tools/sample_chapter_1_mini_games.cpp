// Chapter 1's six mini-games in the sample data set: backgrounds that show the board, the slots, the
// flasks, the fireplace, the grid and the knob places where the mini-games put their pieces, atlases
// with art at every rectangle the mini-games cut, and their particle presets. The places come from the
// mini-games' own tables, so the pictures always match the code.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sub_scenes/fireplace.h"
#include "sub_scenes/flasks.h"
#include "sub_scenes/linked_knobs.h"
#include "sub_scenes/patches.h"
#include "sub_scenes/stepping_pieces.h"
#include "sub_scenes/token_swap.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_sub_scenes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020, GOLD = 0xFFD8B060;
const int BACKGROUND_WIDTH = 800, BACKGROUND_HEIGHT = 600;
// A background is drawn centred on the screen: screen point (x, y) is its pixel (x - 112, y - 84).
const float BACKGROUND_LEFT = 112, BACKGROUND_TOP = 84;
const float PI = 3.1415927f;

float Picture_X(float screen_x)
{
    return screen_x - BACKGROUND_LEFT;
}

float Picture_Y(float screen_y)
{
    return screen_y - BACKGROUND_TOP;
}

uint32_t Rgb(uint32_t colour)
{
    return 0xFF000000 | colour;
}

// The outline of a box, drawn with strokes.
void Frame_Box(Canvas* canvas, float x1, float y1, float x2, float y2, float width, uint32_t colour)
{
    canvas->Stroke(x1, y1, x2, y1, width, colour);
    canvas->Stroke(x2, y1, x2, y2, width, colour);
    canvas->Stroke(x2, y2, x1, y2, width, colour);
    canvas->Stroke(x1, y2, x1, y1, width, colour);
}

Canvas Background(const Text_Face& face, uint32_t top, uint32_t bottom, const std::string& title)
{
    Canvas canvas(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    canvas.Vertical_Gradient({0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT}, top, bottom);
    Draw_Sub_Scene_Title(face, &canvas, title, 0xC0FFFFFF);
    return canvas;
}

// ---- Mini-game 1: the board in perspective, from the cell centres.

// A cell centre; outside the board the step from the edge cell goes on outwards.
void Cell_Centre(int row, int column, float& x, float& y)
{
    const int r = std::clamp(row, 0, MG1_BOARD_SIZE - 1), c = std::clamp(column, 0, MG1_BOARD_SIZE - 1);
    const int inner_r = r + (r - row), inner_c = c + (c - column);
    x = 2 * Mg1_Cell_Centres[r][c][0] - Mg1_Cell_Centres[inner_r][inner_c][0];
    y = 2 * Mg1_Cell_Centres[r][c][1] - Mg1_Cell_Centres[inner_r][inner_c][1];
}

// The corner between cells (row, column) and (row + 1, column + 1).
void Board_Corner(int row, int column, float& x, float& y)
{
    x = y = 0;
    for (int dr = 0; dr < 2; ++dr)
        for (int dc = 0; dc < 2; ++dc) {
            float cx, cy;
            Cell_Centre(row + dr, column + dc, cx, cy);
            x += Picture_X(cx) / 4;
            y += Picture_Y(cy) / 4;
        }
}

Canvas Stepping_Board(const Text_Face& face, bool solved)
{
    Canvas canvas = Background(face, solved ? 0xFF3A5A3A : 0xFF4A3A2A, solved ? 0xFF1E2E1E : 0xFF251D15,
                               solved ? "Every target covered: click the prize to take it" : "Cover every target");
    for (int row = 0; row < MG1_BOARD_SIZE; ++row)
        for (int column = 0; column < MG1_BOARD_SIZE; ++column) {
            float x[4], y[4];
            Board_Corner(row - 1, column - 1, x[0], y[0]);
            Board_Corner(row - 1, column, x[1], y[1]);
            Board_Corner(row, column, x[2], y[2]);
            Board_Corner(row, column - 1, x[3], y[3]);
            const uint32_t colour = (row + column) % 2 ? 0xFF6E5A40 : 0xFFC8B490;
            canvas.Fill_Triangle(x[0], y[0], x[1], y[1], x[2], y[2], solved ? 0xFF5A8A5A : colour);
            canvas.Fill_Triangle(x[0], y[0], x[2], y[2], x[3], y[3], solved ? 0xFF5A8A5A : colour);
        }
    for (int line = 0; line <= MG1_BOARD_SIZE; ++line) {
        float x0, y0, x1, y1;
        Board_Corner(line - 1, -1, x0, y0);
        Board_Corner(line - 1, MG1_BOARD_SIZE - 1, x1, y1);
        canvas.Stroke(x0, y0, x1, y1, 2, INK);
        Board_Corner(-1, line - 1, x0, y0);
        Board_Corner(MG1_BOARD_SIZE - 1, line - 1, x1, y1);
        canvas.Stroke(x0, y0, x1, y1, 2, INK);
    }
    return canvas;
}

// A cell of the board lies in perspective: its half steps along a row and down a column, taken in the
// board's middle, span the flat pictures laid on it. Moving a column on goes left, a row on goes down.
struct Cell_Shape
{
    float column_x, column_y, row_x, row_y; // half the step to the next column, to the next row
};

Cell_Shape Middle_Cell_Shape()
{
    const float* cell = Mg1_Cell_Centres[3][3];
    return {(Mg1_Cell_Centres[3][4][0] - cell[0]) / 2, (Mg1_Cell_Centres[3][4][1] - cell[1]) / 2,
            (Mg1_Cell_Centres[4][3][0] - cell[0]) / 2, (Mg1_Cell_Centres[4][3][1] - cell[1]) / 2};
}

// The point at the given angle on the oval that lies flat in the cell centred at (x, y), at this share of
// the cell's size.
void Cell_Oval_Point(const Cell_Shape& cell, float x, float y, float share, float angle, float& px, float& py)
{
    px = x + share * (cell.column_x * std::cos(angle) + cell.row_x * std::sin(angle));
    py = y + share * (cell.column_y * std::cos(angle) + cell.row_y * std::sin(angle));
}

void Fill_Cell_Oval(Canvas* canvas, const Cell_Shape& cell, float x, float y, float share, uint32_t colour)
{
    const int steps = 32;
    for (int k = 0; k < steps; ++k) {
        float x0, y0, x1, y1;
        Cell_Oval_Point(cell, x, y, share, 2 * PI * float(k) / steps, x0, y0);
        Cell_Oval_Point(cell, x, y, share, 2 * PI * float(k + 1) / steps, x1, y1);
        canvas->Fill_Triangle(x, y, x0, y0, x1, y1, colour);
    }
}

// A ring lying flat in the cell: an oval with its inside cleared.
void Cell_Ring(Canvas* canvas, const Cell_Shape& cell, float x, float y, float outer, float inner, uint32_t colour)
{
    Fill_Cell_Oval(canvas, cell, x, y, outer, colour);
    Fill_Cell_Oval(canvas, cell, x, y, inner, 0);
}

// Shares of a cell's size: a target lies inside it, a step's disc fills the step's click area (42 x 30 round
// the cell's middle) and no more, and the ring round a step's disc stays out of the piece's way, so that the
// chosen piece's own cell shows only the ring round it.
const float PIECE_SHARE = 0.86f, STEP_DISC_SHARE = 0.68f, RING_OUTER_SHARE = 1.06f, RING_INNER_SHARE = 0.92f;

// A piece stands upright on its cell, a short block whose picture fills the rectangle where it takes clicks
// (40 x 80 round its stand point) to its corners: what shows of a piece picks it, and what shows of a step
// behind it takes the step. Its lighter top bears a dot towards each cell its moves reach, its front its name
// P0 to P4.
const int BLOCK_HALF_WIDTH = 20, BLOCK_HALF_HEIGHT = 40, BLOCK_TOP_HEIGHT = 18, BLOCK_RIM = 2;

uint32_t Lighter(uint32_t colour)
{
    uint32_t result = colour & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) result |= ((((colour >> shift) & 0xFF) + 0xFF) / 2) << shift;
    return result;
}

// A small dot on the block's top, about its middle (x, y), towards each cell one of its moves reaches, in the
// steps' yellow.
void Move_Dot(Canvas* canvas, const Cell_Shape& cell, float x, float y, int rows, int columns)
{
    const float dx = cell.row_x * float(rows) + cell.column_x * float(columns),
                dy = cell.row_y * float(rows) + cell.column_y * float(columns);
    const float length = std::hypot(dx, dy), reach = 0.7f;
    Fill_Disc(canvas, x + reach * float(BLOCK_HALF_WIDTH - BLOCK_RIM) * dx / length,
              y + reach * float(BLOCK_TOP_HEIGHT / 2) * dy / length, 2.5f, 0xFFF0E060);
}

// The piece about its stand point (x, y).
void Draw_Standing_Piece(const Text_Face& face, Canvas* canvas, const Cell_Shape& cell, float x, float y, int piece)
{
    const uint32_t colour = Stepping_Piece_Colours[piece];
    const int left = int(x) - BLOCK_HALF_WIDTH, top = int(y) - BLOCK_HALF_HEIGHT, inner = 2 * BLOCK_RIM;
    canvas->Fill({left, top, 2 * BLOCK_HALF_WIDTH, 2 * BLOCK_HALF_HEIGHT}, 0xFF101010);
    canvas->Fill({left + BLOCK_RIM, top + BLOCK_RIM, 2 * BLOCK_HALF_WIDTH - inner, 2 * BLOCK_HALF_HEIGHT - inner},
                 colour);
    canvas->Fill({left + BLOCK_RIM, top + BLOCK_RIM, 2 * BLOCK_HALF_WIDTH - inner, BLOCK_TOP_HEIGHT}, Lighter(colour));
    canvas->Fill({left + BLOCK_RIM, top + BLOCK_RIM + BLOCK_TOP_HEIGHT, 2 * BLOCK_HALF_WIDTH - inner, 1}, 0xFF101010);
    const float top_middle = float(top + BLOCK_RIM) + float(BLOCK_TOP_HEIGHT) / 2;
    const Cls_Mg1_Piece_Param& param = Mg1_Piece_Params[piece];
    for (int move = 0; move < param.Move_Count; ++move)
        Move_Dot(canvas, cell, x, top_middle, param.Moves[move][0], param.Moves[move][1]);
    Draw_Label(face, canvas, {int(x) - 14, int(y) - 6, 28, 20}, "P" + std::to_string(piece), 18, WHITE);
}

void Draw_Flat_Target(Canvas* canvas, const Cell_Shape& cell, float x, float y, bool covered)
{
    if (covered) {
        Fill_Cell_Oval(canvas, cell, x, y, PIECE_SHARE, 0xFF701828);
        Fill_Cell_Oval(canvas, cell, x, y, 0.3f, WHITE);
        return;
    }
    Cell_Ring(canvas, cell, x, y, PIECE_SHARE, PIECE_SHARE - 0.12f, 0xFFD02828);
    Cell_Ring(canvas, cell, x, y, 0.42f, 0.3f, 0xFFD02828);
    Fill_Cell_Oval(canvas, cell, x, y, 0.12f, 0xFFD02828);
}

// The pieces' and targets' cuts, the point of each cut that lies on the cell centre (the stand point is
// 2 px left of and 27 px above it, the cut's hot spot its middle), and the markers' cuts with theirs.
const float STAND_CUT_X = 32, STAND_CUT_Y = 77, MARKER_CENTRE = 35;
const float HOT_CUT_X = 30, HOT_CUT_Y = 50;
const float STAND_TO_HOT_X = STAND_CUT_X - HOT_CUT_X, STAND_TO_HOT_Y = STAND_CUT_Y - HOT_CUT_Y;
const Box piece_cuts[MG1_PIECE_COUNT] = {
    {70, 0, 60, 100}, {130, 0, 60, 100}, {190, 0, 60, 100}, {250, 0, 60, 100}, {70, 100, 60, 100}};
const Box target_cut = {130, 100, 60, 100}, covered_target_cut = {190, 100, 60, 100};
const Box step_marker_cut = {0, 0, 70, 70}, blocked_marker_cut = {0, 70, 70, 70};

// A step: a yellow disc in a gold ring. Under the chosen piece only the ring shows.
void Draw_Step_Marker(Canvas* canvas, const Cell_Shape& cell, const Box& cut)
{
    const float x = float(cut.x) + MARKER_CENTRE, y = float(cut.y) + MARKER_CENTRE;
    Cell_Ring(canvas, cell, x, y, RING_OUTER_SHARE, RING_INNER_SHARE, GOLD);
    Fill_Cell_Oval(canvas, cell, x, y, STEP_DISC_SHARE, 0xE0F0E060);
}

// A taken cell among the steps: a red ring round the piece or target on it and a red cross from corner to
// corner of the cell, whose ends stay clear of it.
void Draw_Blocked_Marker(Canvas* canvas, const Cell_Shape& cell, const Box& cut)
{
    const float x = float(cut.x) + MARKER_CENTRE, y = float(cut.y) + MARKER_CENTRE;
    const uint32_t red = 0xFFE02020;
    Cell_Ring(canvas, cell, x, y, RING_OUTER_SHARE, RING_INNER_SHARE, red);
    const float corner = 0.88f; // keeps the stroke inside the cut
    for (const float side : {1.0f, -1.0f}) {
        const float dx = corner * (cell.column_x + side * cell.row_x),
                    dy = corner * (cell.column_y + side * cell.row_y);
        canvas->Stroke(x - dx, y - dy, x + dx, y + dy, 5, red);
    }
}

// The board once won, where the game draws no pieces: every target covered, and the pieces where the skip leaves
// them, each on a cell from which a step of its own reaches targets.
Canvas Won_Stepping_Board(const Text_Face& face)
{
    Canvas canvas = Stepping_Board(face, true);
    const Cell_Shape cell = Middle_Cell_Shape();
    for (const auto& target : Mg1_Target_Cells) {
        const float* centre = Mg1_Cell_Centres[target[0]][target[1]];
        Draw_Flat_Target(&canvas, cell, Picture_X(centre[0]), Picture_Y(centre[1]), true);
    }
    // Farther pieces first, so that the nearer ones stand in front of them.
    std::vector<int> pieces(MG1_PIECE_COUNT);
    for (int i = 0; i < MG1_PIECE_COUNT; ++i) pieces[size_t(i)] = i;
    const auto centre_y = [](int piece) {
        return Mg1_Cell_Centres[Mg1_Piece_Params[piece].Skip_Row][Mg1_Piece_Params[piece].Skip_Column][1];
    };
    std::sort(pieces.begin(), pieces.end(), [&](int a, int b) { return centre_y(a) < centre_y(b); });
    for (const int piece : pieces) {
        const float* centre = Mg1_Cell_Centres[Mg1_Piece_Params[piece].Skip_Row][Mg1_Piece_Params[piece].Skip_Column];
        Draw_Standing_Piece(face, &canvas, cell, Picture_X(centre[0]) - STAND_TO_HOT_X,
                            Picture_Y(centre[1]) - STAND_TO_HOT_Y, piece);
    }
    return canvas;
}

void Write_Stepping_Pieces(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/1_1_mg1_fon1.jpg", Stepping_Board(face, false));
    folder.Write_Jpeg("textures/1_1_mg1_fon2.jpg", Won_Stepping_Board(face));

    // Targets and markers lie flat inside their cells; the pieces stand.
    const Cell_Shape cell = Middle_Cell_Shape();
    Canvas atlas(512, 512);
    for (const Box& cut : {step_marker_cut, blocked_marker_cut, target_cut, covered_target_cut})
        atlas.Declare_Picture(cut);
    for (const Box& cut : piece_cuts) atlas.Declare_Picture(cut);
    Draw_Step_Marker(&atlas, cell, step_marker_cut);
    Draw_Blocked_Marker(&atlas, cell, blocked_marker_cut);
    for (int i = 0; i < MG1_PIECE_COUNT; ++i)
        Draw_Standing_Piece(face, &atlas, cell, float(piece_cuts[i].x) + HOT_CUT_X, float(piece_cuts[i].y) + HOT_CUT_Y,
                            i);
    Draw_Flat_Target(&atlas, cell, float(target_cut.x) + STAND_CUT_X, float(target_cut.y) + STAND_CUT_Y, false);
    Draw_Flat_Target(&atlas, cell, float(covered_target_cut.x) + STAND_CUT_X, float(covered_target_cut.y) + STAND_CUT_Y,
                     true);
    const int prize_w = 2 * 70, prize_h = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {0, 200, 200, 130}, prize_w, prize_h, 1, false);
    Draw_Sub_Scene_Prize(face, &atlas, {0, 330, 200, 130}, prize_w, prize_h, 1, true);
    folder.Write_Png("textures/1_1_mg1_sub1.png", atlas);
}

// ---- Mini-game 2: 8 x 3 slots with the panel under the two middle ones of row 1.

const uint32_t group_colours[3] = {0xFF4E9A3A, 0xFF3A6ABA, 0xFF8A3AAA};

// The tokens cover their slots, so the pattern they must make is shown small in the top strip, between the
// frame's title and its help and close buttons: a cell per slot in the colour that belongs there.
void Draw_Goal_Pattern(Goal_Painter& painter)
{
    const int label_x = 466, grid_x = 524, grid_y = 5, cell_w = 22, cell_h = 12;
    painter.Label({label_x, grid_y, grid_x - label_x - 4, 20}, "Goal:", GOAL_LETTERS_LEAST_SIZE, WHITE);
    for (int row = 0; row < MG2_ROWS; ++row)
        for (int column = 0; column < MG2_COLUMNS; ++column) {
            const Box cell = {grid_x + cell_w * column, grid_y + cell_h * row, cell_w, cell_h};
            painter.Mark_Box(cell, group_colours[Mg2_Target_Pattern[row][column]]);
            painter.Picture()->Outline(cell, 1, INK);
        }
}

// A part of one picture copied into another at (x, y).
void Copy_Box(const Canvas& from, const Box& box, Canvas* to, int x, int y)
{
    for (int row = 0; row < box.h; ++row)
        for (int column = 0; column < box.w; ++column)
            to->Fill({x + column, y + row, 1, 1},
                     from.Pixels()[size_t(box.y + row) * size_t(from.Width()) + size_t(box.x + column)]);
}

// An open compartment in the board: a dark recess with a lit rim at the top, where the reward lies, which says
// what to do with it once the celebration's text is gone.
void Draw_Compartment(const Text_Face& face, Canvas* canvas, const Box& box)
{
    canvas->Vertical_Gradient(box, 0xFF0E0A06, 0xFF2A2016);
    canvas->Fill({box.x, box.y, box.w, 6}, 0xFF5A4630);
    canvas->Outline(box, 3, GOLD);
    Draw_Label(face, canvas, {box.x + 6, box.y + 14, box.w - 12, 40}, "Click the\nprize", 20, WHITE);
}

// The two panels: where each lies on the board picture (its point on the screen less the board's corner and half
// its size) and where the atlas holds it.
struct Panel
{
    Box board;
    int atlas_x, atlas_y;
};
const Panel token_panels[2] = {{{406, 232, 170, 146}, 448, 0}, {{406, 378, 170, 146}, 448, 246}};

void Write_Token_Swap(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // The bottom row of tokens and the frame's texts take the top and bottom edges: the title lies in the
    // top left corner, beside the frame's title and above the tokens.
    Canvas background = Background(face, 0xFF2E3E4E, 0xFF151D25, "");
    Draw_Board_Title(face, &background, "Three colours in their places");
    for (int column = 0; column < MG2_COLUMNS; ++column)
        for (int row = 0; row < MG2_ROWS; ++row) {
            const int x = int(Picture_X(194.0f + 91.0f * float(column))),
                      y = int(Picture_Y(215.0f + 181.0f * float(row)));
            const uint32_t wanted = group_colours[Mg2_Target_Pattern[row][column]];
            background.Fill({x - 32, y - 84, 64, 168}, 0xFF000000 | (wanted >> 1 & 0x7F7F7F));
            background.Outline({x - 32, y - 84, 64, 168}, 2, GOLD);
        }
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Goal_Pattern(painter);

    Canvas atlas(640, 544);
    for (int k = 0; k < MG2_TOKEN_COUNT; ++k) {
        const Box box = {56 * (k % MG2_COLUMNS), 160 * (k / MG2_COLUMNS), 56, 160};
        Draw_Region(face, &atlas, {std::to_string(k), box, LABEL_CENTRE}, group_colours[Mg2_Token_Groups[k]], 0xFF);
    }
    std::vector<Region> parts = Atlas_Regions(640, {{"zone", {0, 480, 56, 56}, 6}});
    for (size_t n = 0; n < parts.size(); ++n) {
        const Box& box = parts[n].box;
        atlas.Declare_Picture(box);
        atlas.Outline(box, 2, GOLD);
        const float turn = 2 * PI * float(n) / float(parts.size());
        Fill_Disc(&atlas, float(box.x) + 28 + 16 * std::cos(turn), float(box.y) + 28 + 16 * std::sin(turn), 6, WHITE);
        atlas.Stroke(float(box.x) + 14, float(box.y) + 28, float(box.x) + 42, float(box.y) + 28, 3, GOLD);
    }
    const int prize_w = 2 * 70, prize_h = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {448, 146, 110, 50}, prize_w, prize_h, 2, false);
    Draw_Sub_Scene_Prize(face, &atlas, {448, 196, 110, 50}, prize_w, prize_h, 2, true);
    // The panels are cut from the board where they lie, so that they are part of it: the upper one, under the
    // two middle tokens, slides down over the lower one after the win and opens the compartment behind it.
    for (const Panel& panel : token_panels) {
        Copy_Box(background, panel.board, &atlas, panel.atlas_x, panel.atlas_y);
        atlas.Declare_Picture({panel.atlas_x, panel.atlas_y, panel.board.w, panel.board.h});
    }
    Draw_Compartment(face, &background, token_panels[0].board);
    folder.Write_Jpeg("textures/1_2_mg_fon.jpg", background);
    folder.Write_Png("textures/1_2_mg_sub.png", atlas);
}

// ---- Mini-game 5: four flasks over the table, three colour sources in front.

void Write_Flasks(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3E3A4E, 0xFF1D1A25, "Fill each layer with the colour it shows");
    // Each empty layer shows, dimmed, the colour it must be filled with; the liquid poured covers it.
    for (int f = 0; f < MG5_FLASK_COUNT; ++f)
        for (int k = 0; k < MG5_LAYER_COUNT; ++k) {
            const float* layer = Mg5_Flask_Params[f].Layers[k];
            const Box box = {int(Picture_X(layer[0])), int(Picture_Y(layer[3])), int(layer[1] - layer[0]),
                             int(layer[2] - layer[3])};
            background.Fill(box, Rgb(Mg5_Target_Colours[f][k] >> 1 & 0x7F7F7F));
            background.Outline(box, 1, 0xFF8890A0);
        }
    for (int c = 0; c < MG5_SOURCE_COUNT; ++c)
        Fill_Disc(&background, Picture_X(Mg5_Source_Homes[c][0]), Picture_Y(Mg5_Source_Homes[c][1]) + 30, 36,
                  0x80000000);
    Fill_Disc(&background, Picture_X(566), Picture_Y(482), 30, 0xFF402010);
    folder.Write_Jpeg("textures/1_1_mg2_fon.jpg", background);

    Canvas atlas(820, 640);
    const char* const states[MG5_SOURCE_SPRITES] = {"", "lit", "pours"};
    for (int c = 0; c < MG5_SOURCE_COUNT; ++c)
        for (int s = 0; s < MG5_SOURCE_SPRITES; ++s) {
            const float x = 90.0f * float(c) + 45, y = 90.0f * float(s) + 45;
            atlas.Declare_Picture({90 * c, 90 * s, 90, 90});
            // Inside the square of 60 x 60 where a click takes the colour.
            Fill_Disc(&atlas, x, y, 29, s == 1 ? 0xC0FFFFFF : 0xFF404040);
            Fill_Disc(&atlas, x, y, 24, Rgb(Mg5_Source_Colours[c]));
            Draw_Label(face, &atlas, {int(x) - 30, int(y) - 10, 60, 20}, states[s], 14, WHITE);
        }
    // The glass of the flasks, drawn over the liquid: clear inside, the walls round it.
    const Box front = {0, 270, 640, 370};
    atlas.Declare_Picture(front);
    const float front_left = 445 - 320, front_top = 362 - 185;
    for (const Cls_Mg5_Flask_Param& flask : Mg5_Flask_Params) {
        const float x1 = std::min({flask.Layers[0][0], flask.Layers[2][0]}) - front_left;
        const float x2 = std::max({flask.Layers[0][1], flask.Layers[2][1]}) - front_left;
        const float y1 = flask.Layers[2][3] - front_top - 20, y2 = flask.Layers[0][2] - front_top;
        Frame_Box(&atlas, x1, float(front.y) + y1, x2, float(front.y) + y2, 4, 0xC0E0F0FF);
    }
    // A flask's light under the mouse: no name, which would hide the colours its layers show.
    const std::vector<Region> pieces = {
        {"drain", {280, 170, 60, 60}, LABEL_CENTRE},       {"flask 0 lit", {470, 0, 180, 250}, LABEL_NONE},
        {"flask 1 lit", {650, 210, 130, 170}, LABEL_NONE}, {"flask 2 lit", {710, 0, 100, 210}, LABEL_NONE},
        {"flask 3 lit", {650, 0, 60, 210}, LABEL_NONE},
    };
    for (size_t i = 0; i < pieces.size(); ++i)
        Draw_Region(face, &atlas, pieces[i], Palette(int(i)), i >= 1 ? 0x60 : 0xF0);
    // The reward stands on the table from the start, waiting for the flasks to be filled.
    const int prize_w = 2 * 70, prize_h = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {270, 0, 100, 170}, prize_w, prize_h, 5, false);
    Draw_Sub_Scene_Prize(face, &atlas, {370, 0, 100, 170}, prize_w, prize_h, 5, true);
    folder.Write_Png("textures/1_1_mg2_img.png", atlas);
}

// ---- Mini-game 50: the fireplace with its stack zone, and the floor places of the branches.

// A branch lying loose: a thin bar of wood with a round knot in its middle, which carries its number in the
// stacking order (from 0, as the help page says). Only the knot takes clicks and lights up under the mouse, so
// the knot is drawn strong and the bar, its twig and a dark halo round them faint, as the scenery is; the top
// branch's knot lies over the rest. The number is underlined, so that a 6 and a 9 can be told apart however the
// branch lies.
const float BRANCH_KNOT_RADIUS = 20; // the branches' hit squares reach 20 px round their middles
// The middles of the stack's layers in its 300 x 300 picture, the lowest first; the gold square spans 75 to 225.
const int STACK_BOTTOM_LAYER_Y = 205, STACK_LAYER_STEP = 14;
const uint32_t FAINT = 0x38000000;

void Draw_Loose_Branch(const Text_Face& face, Canvas* canvas, const Box& box, int number)
{
    const float cx = float(box.x) + float(box.w) / 2, cy = float(box.y) + float(box.h) / 2;
    const float half = float(box.w) * 0.42f;
    canvas->Stroke(cx - half - 4, cy, cx + half + 4, cy, 24, FAINT);
    canvas->Stroke(cx + half * 0.5f, cy, cx + half * 0.75f, cy - 18, 4, FAINT | 0x4A3018);
    canvas->Stroke(cx - half, cy, cx + half, cy, 12, FAINT | 0x3A2414);
    canvas->Stroke(cx - half + 2, cy, cx + half - 2, cy, 8, FAINT | 0x9A6A3A);
    Fill_Disc(canvas, cx, cy, BRANCH_KNOT_RADIUS, GOLD);
    Fill_Disc(canvas, cx, cy, BRANCH_KNOT_RADIUS - 3, 0xFF7A5A30);
    Draw_Label(face, canvas, {int(cx) - 16, int(cy) - 19, 32, 32}, std::to_string(number), 32, WHITE);
    canvas->Stroke(cx - 7, cy + 12, cx + 7, cy + 12, 2, WHITE);
}

void Draw_Branch(Canvas* canvas, const Box& box, float angle, uint32_t colour)
{
    const float cx = float(box.x) + float(box.w) / 2, cy = float(box.y) + float(box.h) / 2;
    const float dx = std::cos(angle) * float(box.w) * 0.42f, dy = std::sin(angle) * float(box.w) * 0.42f;
    canvas->Stroke(cx - dx, cy - dy, cx + dx, cy + dy, 16, colour);
    canvas->Stroke(cx + dx * 0.3f, cy + dy * 0.3f, cx + dx * 0.6f, cy + dy * 0.6f - 18, 6, colour);
}

// A layer of a stack lies a little aslant, every other one the other way.
float Layer_Angle(int layer)
{
    return layer % 2 ? 0.12f : -0.12f;
}

// The box a stack picture draws its layer in.
Box Layer_Box(const Box& stack, int layer)
{
    return {stack.x + 30, stack.y + STACK_BOTTOM_LAYER_Y - STACK_LAYER_STEP * layer - 30, 240, 60};
}

// The number of the branch a layer holds, on a small knot near the layer's end (the even layers' left, the odd
// layers' right), so that the stack shows its order.
void Draw_Layer_Number(const Text_Face& face, Canvas* canvas, const Box& stack, int layer)
{
    const Box box = Layer_Box(stack, layer);
    const float reach = (layer % 2 ? 1.0f : -1.0f) * float(box.w) * 0.35f;
    const float x = float(box.x) + float(box.w) / 2 + reach * std::cos(Layer_Angle(layer));
    const float y = float(box.y) + float(box.h) / 2 + reach * std::sin(Layer_Angle(layer));
    const float radius = 10;
    Fill_Disc(canvas, x, y, radius, GOLD);
    Fill_Disc(canvas, x, y, radius - 2, 0xFF7A5A30);
    Draw_Label(face, canvas, {int(x - radius), int(y - radius), int(2 * radius), int(2 * radius)},
               std::to_string(layer), 2 * radius, WHITE);
}

void Write_Fireplace(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4E3A2E, 0xFF251A12, "Clear the fireplace, stack again");
    const float stack_x = Picture_X(514), stack_y = Picture_Y(374);
    background.Fill({int(stack_x) - 150, int(stack_y) - 140, 300, 230}, 0xFF2A1E16);
    background.Outline({int(stack_x) - 150, int(stack_y) - 140, 300, 230}, 10, 0xFF8A6A4A);
    background.Outline({int(stack_x) - 75, int(stack_y) - 75, 150, 150}, 2, 0x80D8B060);
    for (int i = 0; i < MG50_BRANCH_COUNT; ++i)
        Fill_Disc(&background, Picture_X(float(on_floor_coords_init[i][0])),
                  Picture_Y(float(on_floor_coords_init[i][1])), 22, 0x60000000);
    folder.Write_Jpeg("textures/1_2_mg2_fon.jpg", background);

    Canvas atlas(900, 1200);
    for (int i = 0; i < MG50_BRANCH_COUNT; ++i) {
        const Box box = {150 * (i % 3), 100 * (i / 3), 150, 100};
        atlas.Declare_Picture(box);
        Draw_Loose_Branch(face, &atlas, box, i);
        // The stack as it stands once branches 0 to i are on it, its layers inside the gold square that the
        // picture's middle covers.
        const Box stack = {300 * (i % 3), 300 * (i / 3) + 300, 300, 300};
        atlas.Declare_Picture(stack);
        for (int b = 0; b <= i; ++b)
            Draw_Branch(&atlas, Layer_Box(stack, b), Layer_Angle(b), b % 2 ? 0xFF8A5A34 : 0xFF6A4428);
        for (int b = 0; b <= i; ++b) Draw_Layer_Number(face, &atlas, stack, b);
        Draw_Label(face, &atlas, {stack.x, stack.y + 10, stack.w, 30}, "stack of " + std::to_string(i + 1), 22, WHITE);
    }
    const int prize_side = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {450, 80, 220, 220}, prize_side, prize_side, 50, false);
    Draw_Sub_Scene_Prize(face, &atlas, {670, 80, 220, 220}, prize_side, prize_side, 50, true);
    folder.Write_Png("textures/1_2_mg2_img.png", atlas);
}

// ---- Mini-game 51: the 4 x 4 grid, and a picture cut into its patches.

// The picture the patches are cut from, 400 x 400 with its top left corner at (x, y): a mountain under the sun, in
// dark colours, so that the light the game adds to a chosen patch shows clearly.
void Draw_Patch_Picture(Canvas* canvas, float x, float y)
{
    canvas->Vertical_Gradient({int(x), int(y), 400, 400}, 0xFF304C68, 0xFF1C2C14);
    Fill_Disc(canvas, x + 290, y + 110, 60, 0xFFA08030);
    canvas->Fill_Triangle(x, y + 400, x + 160, y + 170, x + 320, y + 400, 0xFF26262E);
    canvas->Fill_Triangle(x + 180, y + 400, x + 300, y + 230, x + 400, y + 400, 0xFF34343E);
}

// A patch's rim, a light band along its edges that sets it off from the picture under it, even where it lies in its
// own place; the whole picture shows again once the patches fade after the win.
void Light_Rim(Canvas* canvas, const Box& patch)
{
    const int width = 5;
    const Box bands[] = {{patch.x, patch.y, patch.w, width},
                         {patch.x, patch.y + patch.h - width, patch.w, width},
                         {patch.x, patch.y + width, width, patch.h - 2 * width},
                         {patch.x + patch.w - width, patch.y + width, width, patch.h - 2 * width}};
    for (const Box& band : bands)
        for (int y = band.y; y < band.y + band.h; ++y)
            for (int x = band.x; x < band.x + band.w; ++x) canvas->Blend(x, y, 0x90F0E8D0, 255);
}

void Write_Patches(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF2E4E3E, 0xFF15251D, "Put the picture together");
    float x0, y0;
    Mg51_Home_Point(0, x0, y0);
    // The whole picture lies under the patches, so that it stays when they fade after the win.
    Draw_Patch_Picture(&background, Picture_X(x0) - 50, Picture_Y(y0) - 50);
    background.Outline({int(Picture_X(x0)) - 56, int(Picture_Y(y0)) - 56, 412, 412}, 6, GOLD);
    folder.Write_Jpeg("textures/1_4_mg_1_fon.jpg", background);

    Canvas atlas(580, 400);
    Draw_Patch_Picture(&atlas, 0, 0);
    for (int i = 0; i < MG51_PATCH_COUNT; ++i) {
        const Box box = {100 * (i % 4), 100 * (i / 4), 100, 100};
        atlas.Declare_Picture(box);
        Light_Rim(&atlas, box);
        atlas.Outline(box, 1, 0x80000000);
        Draw_Label(face, &atlas, {box.x + 4, box.y + 4, 30, 20}, std::to_string(i), 16, WHITE);
    }
    const int prize_side = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {400, 0, 180, 120}, prize_side, prize_side, 51, true);
    Draw_Sub_Scene_Prize(face, &atlas, {400, 120, 180, 120}, prize_side, prize_side, 51, false);
    folder.Write_Png("textures/1_4_mg_1_img.png", atlas);
}

// ---- Mini-game 52: five knob places with the marks of their goal angles, and the cover's place.

// The lid over the reward, which fades once every knob is on its mark: an iron plate with rivets and a handle.
void Draw_Lid(Canvas* canvas, const Box& box)
{
    canvas->Vertical_Gradient(box, 0xFF6A6E74, 0xFF3A3E44);
    canvas->Outline(box, 4, 0xFF24272B);
    for (const int dx : {10, box.w - 10})
        for (const int dy : {10, box.h - 10}) Fill_Disc(canvas, float(box.x + dx), float(box.y + dy), 4, 0xFFA0A4AA);
    const float cx = float(box.x) + float(box.w) / 2, cy = float(box.y) + float(box.h) / 2;
    canvas->Stroke(cx - 30, cy, cx + 30, cy, 8, 0xFF24272B);
    canvas->Stroke(cx - 28, cy - 1, cx + 28, cy - 1, 4, 0xFFB0B4BA);
}

void Write_Linked_Knobs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3E3E3E, 0xFF1D1D1D, "Turn every knob to its mark");
    for (int i = 0; i < MG52_KNOB_COUNT; ++i) {
        const float x = Picture_X(float(x_coord_init[i])), y = Picture_Y(470);
        Fill_Disc(&background, x, y, 52, 0xFF2A2A2A);
        // A small tick at each angle a step can leave the pointer at, so that its place reads at a glance.
        for (float angle = n_knobs_finish_angle_init[i]; angle < n_knobs_finish_angle_init[i] + 360;
             angle += MG52_STEP) {
            const float turn = angle / 180 * PI;
            Fill_Disc(&background, x + 50 * std::cos(turn), y - 50 * std::sin(turn), 2, 0xFFA0A0A0);
        }
        const float goal = n_knobs_finish_angle_init[i] / 180 * PI;
        Fill_Disc(&background, x + 50 * std::cos(goal), y - 50 * std::sin(goal), 5, 0xFFE04040);
    }
    background.Fill({int(Picture_X(510)) - 90, int(Picture_Y(159)) - 50, 180, 100}, 0xFF2A2A2A);
    folder.Write_Jpeg("textures/1_3_mg_1_fon.jpg", background);

    Canvas atlas(680, 230);
    for (int i = 0; i < MG52_KNOB_COUNT; ++i) {
        const float x = 90.0f * float(i) + 45, y = 45;
        atlas.Declare_Picture({90 * i, 0, 90, 90});
        Fill_Disc(&atlas, x, y, 42, 0xFF8A8A8A);
        Fill_Disc(&atlas, x, y, 34, Palette(i));
        // The pointer shows the knob's angle: up at 90 degrees.
        atlas.Stroke(x, y, x, y - 38, 6, WHITE);
        Draw_Label(face, &atlas, {int(x) - 20, int(y) + 4, 40, 20}, std::to_string(i), 16, WHITE);
    }
    // The arrow circles the knob: a ring with its head at the top.
    atlas.Declare_Picture({360, 90, 90, 90});
    for (int step = 0; step < 24; ++step) {
        const float turn = PI * 2 * float(step) / 24;
        Fill_Disc(&atlas, 405 + 40 * std::cos(turn), 135 + 40 * std::sin(turn), 3, GOLD);
    }
    atlas.Fill_Triangle(405, 88, 425, 96, 405, 104, GOLD);
    atlas.Declare_Picture({450, 140, 160, 90});
    Draw_Lid(&atlas, {450, 140, 160, 90});
    const int prize_side = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {450, 70, 230, 70}, prize_side, prize_side, 52, false);
    Draw_Sub_Scene_Prize(face, &atlas, {450, 0, 230, 70}, prize_side, prize_side, 52, true);
    folder.Write_Png("textures/1_3_mg_1_img.png", atlas);
}

// ---- Particle presets.

hgeParticleSystemInfo Sparks(float emission, float lifetime, hgeColorRGB start, hgeColorRGB end)
{
    hgeParticleSystemInfo info{};
    info.emission = int(emission);
    info.lifetime = lifetime;
    info.particle_life_min = 0.4f;
    info.particle_life_max = 0.9f;
    info.spread = 2 * PI;
    info.speed_min = 10;
    info.speed_max = 40;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.color_start = start;
    info.color_end = end;
    return info;
}

// A stream that pours down in the colour of its source.
hgeParticleSystemInfo Pour(uint32_t colour)
{
    const hgeColorRGB rgb(float(colour >> 16 & 0xFF) / 255, float(colour >> 8 & 0xFF) / 255, float(colour & 0xFF) / 255,
                          1.0f);
    hgeParticleSystemInfo info = Sparks(60, -1, rgb, hgeColorRGB(rgb.r, rgb.g, rgb.b, 0));
    info.direction = PI; // straight down
    info.spread = 0.3f;
    info.gravity_min = info.gravity_max = 200;
    return info;
}

void Write_Presets(Sample_Folder& folder)
{
    const hgeColorRGB flame(1.0f, 0.7f, 0.2f, 1.0f), ember(1.0f, 0.2f, 0.0f, 0.0f);
    hgeParticleSystemInfo fire = Sparks(40, -1, flame, ember);
    fire.direction = 0;
    fire.spread = 0.5f;
    fire.speed_min = 30;
    fire.speed_max = 60;
    folder.Write_Bytes("textures/mini5_fire.psi", Particle_Preset_Bytes(fire));
    folder.Write_Bytes("textures/mini24_fire.psi", Particle_Preset_Bytes(fire));
    const hgeColorRGB gold(1.0f, 0.9f, 0.5f, 1.0f), gold_gone(1.0f, 0.8f, 0.3f, 0.0f);
    folder.Write_Bytes("textures/mini5_parr.psi", Particle_Preset_Bytes(Sparks(120, 0.5f, gold, gold_gone)));
    folder.Write_Bytes("textures/lose_mg.psi", Particle_Preset_Bytes(Sparks(50, -1, gold, gold_gone)));
    folder.Write_Bytes("textures/mini39_par.psi", Particle_Preset_Bytes(Sparks(50, -1, gold, gold_gone)));
    folder.Write_Bytes("textures/mini5_kol.psi", Particle_Preset_Bytes(Pour(Mg5_Source_Colours[0])));
    folder.Write_Bytes("textures/mini5_kol2.psi", Particle_Preset_Bytes(Pour(Mg5_Source_Colours[1])));
    folder.Write_Bytes("textures/mini5_kol1.psi", Particle_Preset_Bytes(Pour(Mg5_Source_Colours[2])));
    hgeParticleSystemInfo drain = Pour(0x808080);
    drain.lifetime = 0.6f;
    folder.Write_Bytes("textures/mini5_kol3.psi", Particle_Preset_Bytes(drain));
}

} // namespace

Goal_Picture Token_Swap_Board_Goal(const Text_Face& face)
{
    Canvas background(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Goal_Pattern(painter);
    return goal;
}

void Write_Sample_Chapter_1_Mini_Games(Sample_Folder& folder)
{
    Write_Stepping_Pieces(folder);
    Write_Token_Swap(folder);
    Write_Flasks(folder);
    Write_Fireplace(folder);
    Write_Patches(folder);
    Write_Linked_Knobs(folder);
    Write_Presets(folder);
}
