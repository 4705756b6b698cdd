/*
 * Builds the help material for the mini-games: the "[mini_help]" text section, a tall atlas of
 * help pages stacked top to bottom, and a record of what each page draws. Help_Pages and
 * Help_Page_Goal both go through Draw_Page, which looks a game up in help_entries and either runs
 * its picture drawer or writes its caption. Drawers paint through a Goal_Painter, which draws each
 * label and mark and also appends its pixel box and size to a Goal_Picture. Board titles passed
 * through Board_Title or Draw_Board_Title are appended to one file-wide list that
 * Painted_Board_Titles returns; nothing here ever clears it.
 */
#include "tools/sample_mini_game_help.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/text.h"
#include "sub_scenes/clothes_order.h"
#include "sub_scenes/combination_lock.h"
#include "sub_scenes/fireplace.h"
#include "sub_scenes/flasks.h"
#include "sub_scenes/levers.h"
#include "sub_scenes/linked_knobs.h"
#include "sub_scenes/stepping_pieces.h"
#include "sub_scenes/token_jumps.h"
#include "sub_scenes/token_swap.h"
#include "sub_scenes/triangle_tiling.h"
#include "tools/sample_folder.h"

// Indexed by block kind, 0 to 3; Block_Kinds picks the colour of each quadrant from here.
const uint32_t Turning_Block_Kind_Colours[4] = {0xFFD04040, 0xFF40A0E0, 0xFF50C050, 0xFFE0C040};
// Indexed by a triangle's Zone in Tiling_Goal, so every Zone must be 0, 1 or 2.
const uint32_t Tiling_Zone_Colours[3] = {0xFFE0B040, 0xFF4080D0, 0xFF40A060};
// Indexed by piece number in Piece_Steps, one colour per stepping piece.
const uint32_t Stepping_Piece_Colours[5] = {0xFF2A5AA8, 0xFF2A8A4A, 0xFF8A3A9A, 0xFFB0601A, 0xFF1A8A8A};

namespace {

// The reward step takes its click in a box of at least 80 x 80 about the reward point: the piece, its lit rim
// included, keeps 2 px inside it.
const int REWARD_PIECE_SIDE = 66;

// Grows by one entry per non-empty title drawn, duplicates included, and is never emptied here;
// Painted_Board_Titles hands out a reference to it.
std::vector<std::string> painted_board_titles;

// The length of a note such as "Mini-game 5" or "close-up 24" that starts at pos, or 0.
size_t Number_Note_Length(const std::string& text, size_t pos)
{
    // Each word is lowercase and the text is lowercased letter by letter before comparing, so
    // "Mini-Game" and "CLOSE-UP" match too.
    for (const std::string word : {"mini-game", "close-up", "sub-scene"}) {
        // A word that would run past the end of the text cannot match at pos.
        if (text.size() < pos + word.size()) continue;
        bool same = true;
        for (size_t k = 0; k < word.size(); ++k)
            same = same && std::tolower(static_cast<unsigned char>(text[pos + k])) == word[k];
        // On a mismatch the next word is tried at the same pos; the first word that matches and is
        // followed by a number decides the length.
        if (!same) continue;
        // Any number of spaces, none included, may stand between the word and its digits, so
        // "close-up24" counts as well.
        size_t end = pos + word.size();
        while (end < text.size() && text[end] == ' ') ++end;
        const size_t digits = end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // The length covers word, spaces and digits: for "see Mini-game 5." at pos 4, end runs 13,
        // 14, 15 and 11 is returned. A word followed by no digit, such as "mini-games 5", gives 0.
        if (end > digits) return end - pos;
    }
    return 0;
}

} // namespace

// True as soon as any position starts a numbered note; an empty text is false.
bool Names_Sub_Scene_By_Number(const std::string& text)
{
    for (size_t pos = 0; pos < text.size(); ++pos)
        if (Number_Note_Length(text, pos) > 0) return true;
    return false;
}

// Returns the same reference it was given, so a caller can wrap it round the title it draws; an
// empty title is passed on but not recorded.
const std::string& Board_Title(const std::string& title)
{
    if (!title.empty()) painted_board_titles.push_back(title);
    return title;
}

// The reference stays live: titles drawn after this call show up in it too.
const std::vector<std::string>& Painted_Board_Titles()
{
    return painted_board_titles;
}

// The title is recorded through Board_Title as it is drawn, in a fixed 330 x 17 strip at (18, 3)
// at size 15.
void Draw_Board_Title(const Text_Face& face, Canvas* canvas, const std::string& title)
{
    Draw_Label(face, canvas, {18, 3, 330, 17}, Board_Title(title), 15, 0xFFE0E0E0);
}

// Used for boards of every size class via one fixed 800 x 600 canvas.
Canvas Board_Background(const Text_Face& face, uint32_t colour, const std::string& role)
{
    const int width = 800, height = 600;
    Canvas canvas(width, height);
    // The bottom colour is the top colour at half brightness: shifting right halves each channel,
    // the 0x7F masks stop a channel's low bit from spilling into its neighbour's top bit and drop
    // the alpha, which is then forced opaque. 0xFF80C040 becomes 0xFF406020.
    canvas.Vertical_Gradient({0, 0, width, height}, colour, (colour >> 1 & 0x007F7F7F) | 0xFF000000);
    canvas.Outline({0, 0, width, height}, 8, 0xFF101010);
    Draw_Board_Title(face, &canvas, role);
    return canvas;
}

// The piece's side is the box's shorter side less 12, kept between 20 and REWARD_PIECE_SIDE: a 70
// x 60 box gives 48, a 100 x 100 box gives 66. The piece is centred in the box.
void Draw_Reward_Piece(Canvas* canvas, const Box& box, bool lit)
{
    const int side = std::clamp(std::min(box.w, box.h) - 12, 20, REWARD_PIECE_SIDE);
    const Box tile = {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
    // The lit rim is 5 px wide just outside the tile, so a lit piece of side 66 covers 76 x 76,
    // which is what keeps it 2 px inside an 80 x 80 click box.
    if (lit) canvas->Outline({tile.x - 5, tile.y - 5, side + 10, side + 10}, 5, 0xC0FFF8D0);
    canvas->Vertical_Gradient(tile, lit ? 0xFF9AD0F8 : 0xFF6A9AC8, lit ? 0xFF6A9A5A : 0xFF3A6A2A);
    const float x = float(tile.x), y = float(tile.y), s = float(side);
    // A sun disc at the upper right and a dark hill triangle across the bottom, both scaled to the
    // side, with brighter colours when lit.
    Fill_Disc(canvas, x + s * 0.7f, y + s * 0.3f, s * 0.14f, lit ? 0xFFFFF090 : 0xFFF0D060);
    canvas->Fill_Triangle(x, y + s, x + s * 0.4f, y + s * 0.45f, x + s * 0.8f, y + s, lit ? 0xFF7A7A8A : 0xFF4A4A5A);
    // The frame grows with the piece: side / 14, at least 2 px.
    canvas->Outline(tile, std::max(2, side / 14), lit ? 0xFFF0D080 : 0xFFC09840);
}

// Every triangle has the same size about its centre: pointing up, the apex is 23 px above and the
// 40 px base 11 px below; pointing down, the 40 px top edge is 12 px above and the apex 22 px
// below. Corners come out as x, y pairs.
void Tiling_Triangle_Corners(const Cls_Mg63_Triangle& triangle, float corners[6])
{
    const float x = triangle.Centre.x, y = triangle.Centre.y;
    const float up[6] = {x, y - 23, x - 20, y + 11, x + 20, y + 11};
    const float down[6] = {x - 20, y - 12, x + 20, y - 12, x, y + 22};
    std::copy(triangle.Points_Up ? up : down, (triangle.Points_Up ? up : down) + 6, corners);
}

// Turns each piece's list of use steps into one list by step: entry k holds the piece used at step
// k + 1. Pieces are numbered from 1 and steps from 1.
std::vector<int> Clothes_Placement_Order()
{
    std::vector<int> order(MG58_PLACEMENTS);
    for (int piece = 1; piece <= MG58_PIECE_COUNT; ++piece) {
        const Cls_Mg58_Piece_Param& param = Clothes_Params[piece - 1];
        // at() throws std::out_of_range for a step outside 1 to MG58_PLACEMENTS. A step no piece
        // names stays 0, and where two pieces name one step the later piece wins.
        for (int use = 0; use < param.Use_Count; ++use) order.at(size_t(param.Use_Steps[use] - 1)) = piece;
    }
    return order;
}

namespace {

// The whole pixels that the area from (left, top) to (right, bottom) touches.
Box Pixels_Under(float left, float top, float right, float bottom)
{
    // Rounding the left and top down and the right and bottom up covers every partly touched
    // pixel: (2.5, 3.2) to (7.1, 4.0) gives the box at (2, 3), 6 x 1.
    const int x = int(std::floor(left)), y = int(std::floor(top));
    return {x, y, int(std::ceil(right)) - x, int(std::ceil(bottom)) - y};
}

} // namespace

// Only keeps the face by reference and the canvas and picture by pointer: all three must outlive
// the painter.
Goal_Painter::Goal_Painter(const Text_Face& face, Canvas* canvas, Goal_Picture* picture)
    : face(face), canvas(canvas), picture(picture)
{
}

void Goal_Painter::Label(const Box& box, const std::string& text, float size, uint32_t colour)
{
    const std::u16string letters = Utf8_To_Utf16(text);
    const float width = face.Text_Width(letters, size);
    // Centred horizontally by the measured width and vertically by taking the size as the line
    // height; a text wider than the box runs out of it on both sides.
    const float x = float(box.x) + (float(box.w) - width) / 2, top = float(box.y) + (float(box.h) - size) / 2;
    // Clipped to the whole canvas, not to the box, so a wide label can draw over a neighbour.
    face.Draw(canvas, x, top, letters, size, colour, {0, 0, canvas->Width(), canvas->Height()});
    // The recorded box is where the letters actually lie, not the box asked for.
    picture->labels.push_back({text, Pixels_Under(x, top, x + width, top + size), size});
}

void Goal_Painter::Fitted_Label(const Box& box, const std::string& text, float largest, uint32_t colour)
{
    const float width = face.Text_Width(Utf8_To_Utf16(text), largest);
    // Shrinks the size in proportion to how far the text overshoots the box width and never
    // enlarges it: a text 400 wide at size 40 in a 200 wide box is drawn at 20.
    Label(box, text, std::min(largest, largest * float(box.w) / width), colour);
}

void Goal_Painter::Mark_Box(const Box& box, uint32_t colour)
{
    canvas->Fill(box, colour);
    // A box mark's size is its shorter side.
    picture->marks.push_back({box, float(std::min(box.w, box.h))});
}

void Goal_Painter::Mark_Disc(float x, float y, float radius, uint32_t colour)
{
    Fill_Disc(canvas, x, y, radius, colour);
    // A disc mark is recorded by the pixels under its bounding square and its diameter.
    picture->marks.push_back({Pixels_Under(x - radius, y - radius, x + radius, y + radius), 2 * radius});
}

void Goal_Painter::Mark_Stroke(float x0, float y0, float x1, float y1, float width, uint32_t colour)
{
    canvas->Stroke(x0, y0, x1, y1, width, colour);
    const float reach = width / 2;
    // The recorded box is the segment's bounding box widened by half the stroke width on every
    // side, so it may cover more than the stroke itself; the size is the stroke width.
    picture->marks.push_back({Pixels_Under(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach,
                                           std::max(y0, y1) + reach),
                              width});
}

namespace {

// PLATE is the page ground that Draw_Page fills before any picture.
const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF2A2218, PLATE = 0xFF3A4650;
const float PI = 3.1415927f;
// The token colours of mini-game 2 by colour group (its board draws its tokens in them) and their names.
const uint32_t TOKEN_COLOURS[3] = {0xFF4E9A3A, 0xFF3A6ABA, 0xFF8A3AAA};

// A numbered square.
void Number_Box(Goal_Painter& painter, const Box& box, int number, uint32_t colour)
{
    // Only the filled square is recorded as a mark; its 1 px outline is painted directly and left
    // out of the record.
    painter.Mark_Box(box, colour);
    painter.Picture()->Outline(box, 1, INK);
    // The number is sized to 70 percent of the box height: 18.2 for a 26 px box.
    painter.Label(box, std::to_string(number), float(box.h) * 0.7f, WHITE);
}

// ---- Pictures of the targets, each drawn into its page.

// Mini-game 1: each piece on a patch of the board as the board lies, a yellow disc on every cell its moves
// reach.
void Piece_Steps(Goal_Painter& painter, const Box& page)
{
    // Everything but the move discs, the piece disc and the label is painted directly, so the
    // board patch is not recorded.
    Canvas* canvas = painter.Picture();
    const float* middle = Mg1_Cell_Centres[3][3];
    const float scale = 0.4f;
    // The step to the next column and to the next row are read off the board's own cell centres
    // about cell (3, 3) and scaled to 0.4, so each patch keeps the slant of the board as it lies.
    const float column_x = (Mg1_Cell_Centres[3][4][0] - middle[0]) * scale,
                column_y = (Mg1_Cell_Centres[3][4][1] - middle[1]) * scale;
    const float row_x = (Mg1_Cell_Centres[4][3][0] - middle[0]) * scale,
                row_y = (Mg1_Cell_Centres[4][3][1] - middle[1]) * scale;
    // Each piece gets an equal slice of the page width, its centre 70 px below the page top.
    const float step = float(page.w) / MG1_PIECE_COUNT;
    for (int piece = 0; piece < MG1_PIECE_COUNT; ++piece) {
        const float x = float(page.x) + step * (float(piece) + 0.5f), y = float(page.y) + 70;
        const auto centre = [&](int rows, int columns, float& cx, float& cy) {
            cx = x + row_x * float(rows) + column_x * float(columns);
            cy = y + row_y * float(rows) + column_y * float(columns);
        };
        // A 3 x 3 patch of cells about the piece, each cell a parallelogram of two triangles whose
        // corners lie at half the sum and half the difference of the row and column steps from its
        // centre.
        for (int rows = -1; rows <= 1; ++rows)
            for (int columns = -1; columns <= 1; ++columns) {
                float cx, cy;
                centre(rows, columns, cx, cy);
                const float hx = (row_x + column_x) / 2, hy = (row_y + column_y) / 2;
                const float kx = (row_x - column_x) / 2, ky = (row_y - column_y) / 2;
                // A checkerboard: with negative offsets (rows + columns) % 2 is -1, still true, so
                // (-1, 0) is dark and (-1, -1) light as expected.
                const uint32_t colour = (rows + columns) % 2 ? 0xFF6E5A40 : 0xFFC8B490;
                canvas->Fill_Triangle(cx - hx, cy - hy, cx + kx, cy + ky, cx + hx, cy + hy, colour);
                canvas->Fill_Triangle(cx - hx, cy - hy, cx - kx, cy - ky, cx + hx, cy + hy, colour);
            }
        const Cls_Mg1_Piece_Param& param = Mg1_Piece_Params[piece];
        for (int move = 0; move < param.Move_Count; ++move) {
            float cx, cy;
            // A move is a pair of row and column offsets from the piece's cell, drawn on the same
            // patch.
            centre(param.Moves[move][0], param.Moves[move][1], cx, cy);
            painter.Mark_Disc(cx, cy, 6, 0xFFF0E060);
        }
        painter.Mark_Disc(x, y, 8, Stepping_Piece_Colours[piece]);
        painter.Label({int(x) - 30, page.y + 6, 60, 22}, "P" + std::to_string(piece), 20, WHITE);
    }
}

// Mini-game 2: the colour groups each slot wants.
void Token_Pattern(Goal_Painter& painter, const Box& page)
{
    // Cells of 40 x 30 centred on the page, one per slot of the target pattern; each pattern value
    // indexes TOKEN_COLOURS and so must be 0 to 2.
    const int w = 40, h = 30, left = page.x + (page.w - w * MG2_COLUMNS) / 2,
              top = page.y + (page.h - h * MG2_ROWS) / 2;
    for (int row = 0; row < MG2_ROWS; ++row)
        for (int column = 0; column < MG2_COLUMNS; ++column) {
            const Box cell = {left + w * column, top + h * row, w, h};
            painter.Mark_Box(cell, TOKEN_COLOURS[Mg2_Target_Pattern[row][column]]);
            painter.Picture()->Outline(cell, 2, INK);
        }
}

// Mini-game 5: the flasks from left to right as the board shows them, each with its colours from the
// bottom layer up.
void Flask_Orders(Goal_Painter& painter, const Box& page)
{
    // Flask indices are sorted by the first value of each flask's bottom layer, smallest first,
    // and drawn in that order.
    int flasks[MG5_FLASK_COUNT];
    for (int f = 0; f < MG5_FLASK_COUNT; ++f) flasks[f] = f;
    std::sort(flasks, flasks + MG5_FLASK_COUNT,
              [](int a, int b) { return Mg5_Flask_Params[a].Layers[0][0] < Mg5_Flask_Params[b].Layers[0][0]; });
    const int w = 50, layer_h = 28, gap = 40, top = page.y + 12;
    const int left = page.x + (page.w - MG5_FLASK_COUNT * w - (MG5_FLASK_COUNT - 1) * gap) / 2;
    for (int k = 0; k < MG5_FLASK_COUNT; ++k) {
        const int x = left + k * (w + gap);
        for (int layer = 0; layer < MG5_LAYER_COUNT; ++layer)
            painter.Mark_Box({x, top + (MG5_LAYER_COUNT - 1 - layer) * layer_h, w, layer_h},
                             0xFF000000 | Mg5_Target_Colours[flasks[k]][layer]);
        // A pale glass frame 3 px wider than the layers at each side and 6 px above them.
        painter.Picture()->Outline({x - 3, top - 6, w + 6, MG5_LAYER_COUNT * layer_h + 9}, 3, 0xFFD0E0F0);
    }
}

// Mini-game 21: the two tokens left at the end in their holes, the other holes empty.
void Token_Jump_Goal(Goal_Painter& painter, const Box& page)
{
    // Hole positions are moved from board coordinates so that the board's middle, (506, 412),
    // lands at the page centre, scaled to 0.4.
    const float scale = 0.4f, centre_x = 506, centre_y = 412; // the board's middle
    for (int hole = 0; hole < MG21_HOLE_COUNT; ++hole) {
        const float x = float(page.x) + float(page.w) / 2 + (Mg21_Hole_Params[hole].X - centre_x) * scale;
        const float y = float(page.y) + float(page.h) / 2 + (Mg21_Hole_Params[hole].Y - centre_y) * scale;
        painter.Mark_Disc(x, y, 14, 0xFF1A1612);
        // Only holes 3 and 4 get tokens, numbered 1 and 4; every other hole stays an empty dark
        // disc.
        const int token = hole == 3 ? 1 : hole == 4 ? 4 : -1;
        if (token < 0) continue;
        painter.Mark_Disc(x, y, 13, 0xFFF0C850);
        painter.Label({int(x) - 13, int(y) - 13, 26, 26}, std::to_string(token), 20, INK);
    }
}

// Mini-game 28: the clock at 6:40 and the wheels' digits.
void Lock_Combination(Goal_Painter& painter, const Box& page)
{
    Canvas* canvas = painter.Picture();
    // The dial sits 90 px in from the page's left edge, centred vertically, radius 50.
    const float x = float(page.x) + 90, y = float(page.y) + float(page.h) / 2, r = 50;
    Fill_Disc(canvas, x, y, r, 0xFFE8DCC0);
    for (int hour = 1; hour <= 12; ++hour) {
        // Hour marks 30 degrees apart, 7 px inside the rim; x by sine and y by minus cosine puts 0
        // at the top and runs clockwise.
        const float a = float(hour) * PI / 6;
        painter.Mark_Disc(x + (r - 7) * std::sin(a), y - (r - 7) * std::cos(a), 3, INK);
    }
    // The long hand at 240 degrees points at the 8, 40 minutes; the short hand at 6 x 30 + 20 =
    // 200 degrees is past the 6 by two thirds of an hour's 30 degrees.
    const float long_hand = 240 * PI / 180, short_hand = (6 * 30 + 20) * PI / 180;
    painter.Mark_Stroke(x, y, x + 42 * std::sin(long_hand), y - 42 * std::cos(long_hand), 6, 0xFFC0A040);
    painter.Mark_Stroke(x, y, x + 28 * std::sin(short_hand), y - 28 * std::cos(short_hand), 8, INK);
    for (int wheel = 0; wheel < MG28_WHEEL_COUNT; ++wheel) {
        // The wheels stand in a row of 40 x 60 boxes, 50 px apart, from 200 px into the page.
        const Box box = {page.x + 200 + 50 * wheel, page.y + 30, 40, 60};
        painter.Mark_Box(box, 0xFFF0E8D8);
        canvas->Outline(box, 2, INK);
        painter.Label(box, std::to_string(Mg28_Combination[wheel]), 44, INK);
    }
}

// Mini-game 51: the patches' places, numbered in reading order.
void Patch_Order(Goal_Painter& painter, const Box& page)
{
    // A 4 x 4 grid of 26 px squares centred on the page; square i lies at row i / 4 and column i %
    // 4, so the numbers read in lines from the top left.
    const int side = 26, left = page.x + (page.w - 4 * side) / 2, top = page.y + (page.h - 4 * side) / 2;
    for (int i = 0; i < 16; ++i)
        Number_Box(painter, {left + side * (i % 4), top + side * (i / 4), side, side}, i, 0xFF4A6A8A);
}

// Mini-game 52: each knob with its pointer at its goal angle and the red mark it points at.
void Knob_Goals(Goal_Painter& painter, const Box& page)
{
    // Knobs share the page width evenly along its middle line.
    const float step = float(page.w) / MG52_KNOB_COUNT, y = float(page.y) + float(page.h) / 2;
    for (int i = 0; i < MG52_KNOB_COUNT; ++i) {
        // Goal angles are stored in degrees and turned to radians here.
        const float x = float(page.x) + step * (float(i) + 0.5f), goal = n_knobs_finish_angle_init[i] / 180 * PI;
        // The grey plate under the knob is painted directly and not recorded as a mark.
        Fill_Disc(painter.Picture(), x, y, 34, 0xFF8A8A8A);
        painter.Mark_Disc(x, y, 28, Palette(i));
        // Cosine for x and minus sine for y measure the angle from the right, anticlockwise on
        // screen; the red mark lies 10 px beyond the pointer's 30 px tip.
        painter.Mark_Stroke(x, y, x + 30 * std::cos(goal), y - 30 * std::sin(goal), 6, WHITE);
        painter.Mark_Disc(x + 40 * std::cos(goal), y - 40 * std::sin(goal), 5, 0xFFE04040);
    }
}

// Mini-game 55: the kind each block of the board holds at the end.
void Block_Kinds(Goal_Painter& painter, const Box& page)
{
    const int side = 26, left = page.x + (page.w - 4 * side) / 2, top = page.y + (page.h - 4 * side) / 2;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Each 2 x 2 quadrant holds one kind: top left 0, top right 1, bottom left 2, bottom
            // right 3; row 3, column 1 gives 1 * 2 + 0 = 2.
            const int kind = row / 2 * 2 + column / 2;
            Number_Box(painter, {left + side * column, top + side * row, side, side}, kind,
                       Turning_Block_Kind_Colours[kind]);
        }
}

// Lays placements of the triangle tiling over the first free triangle and on, each within its kind's stock,
// shaped pieces before single triangles, until the board is covered: false where it cannot be.
bool Cover_Board(const Cls_Triangle_Tiling& board, bool covered[], int laid_of_kind[], std::vector<int>& laid)
{
    // Every cover must include the first uncovered triangle, so only placements that contain it
    // are tried; this avoids trying the same cover in many orders.
    const int free = int(std::find(covered, covered + MG63_TRIANGLE_COUNT, false) - covered);
    // All triangles covered: the placements in laid form the cover.
    if (free == MG63_TRIANGLE_COUNT) return true;
    for (int p = 0; p < MG63_FIGURE_COUNT; ++p) {
        const Cls_Mg63_Figure& figure = board.Mg63_Figures[p];
        const Cls_Mg63_Figure_Kind& kind = board.Mg63_Kinds[figure.Kind];
        const int* const triangles = figure.Triangles;
        const int* const end = triangles + kind.Triangle_Count;
        // A placement is skipped once its kind has reached its Limit, when it does not contain the
        // free triangle, or when any of its triangles is already covered.
        if (laid_of_kind[figure.Kind] >= kind.Limit || std::find(triangles, end, free) == end ||
            std::any_of(triangles, end, [&](int t) { return covered[t]; }))
            continue;
        for (const int* t = triangles; t != end; ++t) covered[*t] = true;
        ++laid_of_kind[figure.Kind];
        laid.push_back(p);
        // Success is passed straight up, leaving covered, laid_of_kind and laid as the full cover.
        if (Cover_Board(board, covered, laid_of_kind, laid)) return true;
        laid.pop_back();
        --laid_of_kind[figure.Kind];
        // Undoing in reverse restores the state as it was before this placement, so after a false
        // result all three arrays are as they were on entry.
        for (const int* t = triangles; t != end; ++t) covered[*t] = false;
    }
    // No placement covers the free triangle: the caller tries its next placement.
    return false;
}

// Mini-game 63: the board covered, each piece in its zone's colour with a dark edge round it, the board laid on
// its side, its top row at the left.
void Tiling_Goal(Goal_Painter& painter, const Box& page)
{
    // Works on its own copy of the board, preset by Mg63_Preset, so the game's board is not
    // touched.
    Cls_Triangle_Tiling board;
    Mg63_Preset(board);
    bool covered[MG63_TRIANGLE_COUNT] = {};
    int laid_of_kind[MG63_KIND_COUNT] = {};
    std::vector<int> laid;
    // The result is not checked; if no cover is found laid comes back empty, every triangle counts
    // as piece 0 and no dark edges are drawn.
    Cover_Board(board, covered, laid_of_kind, laid);
    // Maps each triangle to the position of its placement in laid, which is the piece identity the
    // edges compare.
    int piece_of[MG63_TRIANGLE_COUNT] = {};
    for (size_t k = 0; k < laid.size(); ++k) {
        const Cls_Mg63_Figure& figure = board.Mg63_Figures[laid[k]];
        for (int t = 0; t < board.Mg63_Kinds[figure.Kind].Triangle_Count; ++t) piece_of[figure.Triangles[t]] = int(k);
    }
    // The board's screen box is (444, 213) to (564, 563): its rows run left to right on the page.
    const float scale = 0.9f, left = float(page.x) + 62, bottom = float(page.y + page.h) - 6;
    float corners[MG63_TRIANGLE_COUNT][6];
    for (int t = 0; t < MG63_TRIANGLE_COUNT; ++t) {
        float c[6];
        Tiling_Triangle_Corners(board.Mg63_Triangles[t], c);
        for (int k = 0; k < 6; k += 2) {
            // The board is turned on its side: screen y becomes page x and screen x runs up the
            // page, so screen (444, 213) lands at (left, bottom) and (564, 563) at (left + 315,
            // bottom - 108).
            corners[t][k] = left + (c[k + 1] - 213) * scale;
            corners[t][k + 1] = bottom - (c[k] - 444) * scale;
        }
        // Triangles are filled in their zone's colour; the pieces show only through the dark edges
        // drawn next.
        painter.Picture()->Fill_Triangle(corners[t][0], corners[t][1], corners[t][2], corners[t][3], corners[t][4],
                                         corners[t][5], Tiling_Zone_Colours[board.Mg63_Triangles[t].Zone]);
    }
    // An edge that two triangles of different pieces share.
    for (int a = 0; a < MG63_TRIANGLE_COUNT; ++a)
        for (int b = a + 1; b < MG63_TRIANGLE_COUNT; ++b) {
            // Triangles of one piece get no edge between them.
            if (piece_of[a] == piece_of[b]) continue;
            std::vector<std::pair<float, float>> shared;
            for (int i = 0; i < 6; i += 2)
                for (int j = 0; j < 6; j += 2)
                    if (std::hypot(corners[a][i] - corners[b][j], corners[a][i + 1] - corners[b][j + 1]) < 1)
                        shared.emplace_back(corners[a][i], corners[a][i + 1]);
            // Exactly two shared corners means a shared side, which is stroked 3 px wide; a single
            // shared corner draws nothing.
            if (shared.size() == 2)
                painter.Picture()->Stroke(shared[0].first, shared[0].second, shared[1].first, shared[1].second, 3, INK);
        }
    // Marks the side where the board's top row now lies.
    painter.Label({page.x + 6, page.y + page.h / 2 - 15, 50, 30}, "top", GOAL_LETTERS_LEAST_SIZE, WHITE);
}

// Mini-game 58: the pieces in the order they go onto the figure, each under its placement's number, in two rows
// read as lines of text.
void Clothes_Order(Goal_Painter& painter, const Box& page)
{
    const std::vector<int> order = Clothes_Placement_Order();
    // Half the placements per row, rounded up: 15 placements give 8 in the top row and 7 below.
    const int per_row = (int(order.size()) + 1) / 2, column_w = 52, side = 30, number_h = 20, row_h = 58;
    const int left = page.x + (page.w - column_w * per_row) / 2, top = page.y + 6;
    for (int k = 0; k < int(order.size()); ++k) {
        // Placement k goes in column k % per_row of row k / per_row, so the rows read as lines.
        const int x = left + column_w * (k % per_row), y = top + row_h * (k / per_row);
        // Each column has its "#" step number above a 30 px numbered square coloured by the piece.
        painter.Label({x, y, column_w, number_h}, "#" + std::to_string(k + 1), GOAL_LETTERS_LEAST_SIZE, WHITE);
        Number_Box(painter, {x + (column_w - side) / 2, y + number_h, side, side}, order[size_t(k)],
                   Palette(order[size_t(k)]));
    }
}

// Mini-game 17: the number each lever needs, the levers of each group as they stand, the upper two over the
// lower two.
void Lever_Goals(Goal_Painter& painter, const Box& page)
{
    // The page width is split evenly between groups; each group's levers take a 96 px wide block
    // centred in its share.
    const int side = 32, group_w = page.w / MG17_GROUP_COUNT;
    for (int g = 0; g < MG17_GROUP_COUNT; ++g) {
        const int x = page.x + group_w * g + (group_w - 3 * side) / 2;
        for (int l = 0; l < MG17_LEVER_COUNT; ++l) {
            // Levers 0 and 1 sit at x and x + 64 in the upper row; levers 2 and 3 at x + 16 and x
            // + 64 in the lower row, 48 px further down.
            const Box box = l < 2 ? Box{x + 2 * side * l, page.y + 18, side, side}
                                  : Box{x + side / 2 + side * (l - 2) + side / 2 * (l - 2), page.y + 66, side, side};
            Number_Box(painter, box, Mg17_Target_States[g][l], 0xFF5A4A3A);
        }
    }
}

const uint32_t KNOT = 0xFF7A5A30;

// Mini-game 50: the order in which the branches come out of the fireplace, the top one first, and the order
// in which they go back on the stack.
void Branch_Orders(Goal_Painter& painter, const Box& page)
{
    // Branch boxes are centred on the page; the two labels stand in a 90 px column to their left.
    const int side = 26, left = page.x + (page.w - side * MG50_BRANCH_COUNT) / 2;
    const int label_width = 90, out_top = page.y + 22, back_top = page.y + 64;
    painter.Label({left - label_width - 6, out_top, label_width, side}, "take out", 18, WHITE);
    painter.Label({left - label_width - 6, back_top, label_width, side}, "then stack", 18, WHITE);
    for (int k = 0; k < MG50_BRANCH_COUNT; ++k) {
        // The top row shows the order in which the branches come out; the bottom row is simply 0
        // to MG50_BRANCH_COUNT - 1, the stacking order.
        Number_Box(painter, {left + side * k, out_top, side, side}, n_disassembly_branches_init[k], KNOT);
        Number_Box(painter, {left + side * k, back_top, side, side}, k, KNOT);
    }
}

using Picture_Drawer = void (*)(Goal_Painter&, const Box&);

// One mini-game's help: the number it is looked up by, its picture or caption, and its help text.
struct Help_Entry
{
    int mini_game;
    const char* caption;    // what the help picture says when it draws no target
    Picture_Drawer picture; // draws the target; null: the caption alone
    const char* text;       // the help lines, each ended by '<'
};

// Looked up by mini_game, not by position, so the order here does not matter; an entry with a
// picture has an empty caption.
const Help_Entry help_entries[] = {
    {1, "", Piece_Steps,
     "Click a piece, then a yellow disc to step it there; wait till it stops. A click on a piece picks it, even over "
     "a disc behind: click what shows of the disc, or move that piece. Steps go one cell, never onto a target or a "
     "piece, as shown above.<Goal: cover all nine red targets at once: a piece at rest covers each cell its steps "
     "point at.<"},
    {2, "", Token_Pattern,
     "Click the gap between two neighbouring tokens to swap them.<Goal: sort the colours as the picture above shows, "
     "left to right: top row 4 purple, 2 blue, 2 green; middle row 2 purple, 4 blue, 2 green; bottom row 2 purple, 2 "
     "blue, 4 green.<"},
    {5, "", Flask_Orders,
     "Click a colour to pick it up (it follows the pointer), then a flask: it pours one layer (wait till it ends) and "
     "the colour stays in hand. For another colour, first click beside the flasks to put it back. A flask clicked with "
     "empty hands empties.<Goal: fill each flask as the picture above shows, from the bottom layer up.<"},
    {50, "", Branch_Orders,
     "First take the branches out in the order the picture above shows, the top one first: click a branch's round "
     "knot and it flies out. Then click a branch's knot to pick it up and click inside the gold square in the "
     "fireplace to lay it there. Wait till each branch lands; one out of turn flies back.<Goal: stack all nine again "
     "in number order, branch 0 first.<"},
    {51, "", Patch_Order,
     "Click a patch (it stays lit), then another: the two change places. Wait till they land.<Goal: put the picture "
     "together: patch 0 at the top left, then in reading order up to patch 15 at the bottom right.<"},
    {52, "", Knob_Goals,
     "Click the right half of a knob to turn it clockwise, the left half to turn it back; wait till the knobs stop. "
     "Each knob turns one or two others along, some by several steps: try each once.<Goal: every pointer on its red "
     "mark at the same time, from left to right at about 2:40, 8:00, 1:20, 10:40 and 5:20 o'clock.<"},
    {6, "Clear all thirty pieces", nullptr,
     "When the game opens, every piece shows its face for five seconds. Click two pieces to turn them over: two of a "
     "kind burst and vanish, two different ones turn back after a second. Wait till a pair bursts or turns back before "
     "the next click.<Goal: clear all thirty pieces.<"},
    {7, "Every gear on its ring", nullptr,
     "Click a gear in the tray to pick it up and click a peg to set it there; a click elsewhere sends it back. Click a "
     "set gear to lift it.<Goal: set each gear on the peg whose ring has its colour and size, so that all six turn and "
     "drive the wheel at the top right.<"},
    {8, "4 units in the left vessel", nullptr,
     "Click a valve to run it and wait till the liquid stops: fill the right vessel, pour the way its arrow shows, or "
     "empty the vessel above it. The vessels hold 5, 3 and 4 units; pouring more into the left one than it holds "
     "spills all.<Goal: exactly 4 units in the left vessel, where the reward floats.<"},
    {10, "Every tile coloured side up", nullptr,
     "Click a small square beside a row or under a column: the four tiles of that line turn over one after another; "
     "wait till the last has turned.<Goal: every tile with its coloured side up, so that the picture is whole (the "
     "grey sides show numbers).<"},
    {54, "Find the hidden angle", nullptr,
     "Move the mouse to aim the golden pointer and click to swing the disc; wait till it is back. The nearer the "
     "pointer is to a hidden angle, the farther the disc swings. After three swings without a win the pointer breaks "
     "(wait till it has fallen) and a new hidden angle is drawn.<Goal: aim within 10 degrees of the hidden angle and "
     "swing.<"},
    {14, "Put out all six candles", nullptr,
     "Click to shoot a stone at the pointer. It flies about a second and hits what is there as it lands: aim a little "
     "ahead of a candle the way the chandelier swings, or right at it as the swing nears its end and turns back. A "
     "hit puts a candle out, a miss lights one again. Wait till the stone lands.<Goal: put out all six candles.<"},
    {15, "Notches in line, then pieces", nullptr,
     "First click the rings: each click turns a ring a step clockwise (wait till it stops to click it again). Then "
     "click a piece beside the board, carry it and click its numbered place on the board; anywhere else it goes "
     "back.<Goal: line up all five light notches under the gold mark at the top, then put all seven pieces on their "
     "places.<"},
    {17, "", Lever_Goals,
     "Each lever shows its number, 0, 1 or 2; a click moves it on (2 to 0). The goal above shows the number each "
     "lever needs. You have 16 clicks, counted on the panel, just what the goal takes: after a wrong click the "
     "levers run back once all are used (wait till they stop), and you start again.<Goal: every lever on its goal "
     "number.<"},
    {18, "Ball to the gold cell", nullptr,
     "Click a spot round the maze: the magnet travels there. A magnet in line with the ball pulls it towards itself "
     "for as long as the passage is open. Wait till the magnet and the ball stop before the next click.<Goal: bring "
     "the ball to the gold cell at the bottom of the maze.<"},
    {56, "Clear every stone", nullptr,
     "Click a tool to take it; a stone it can clear now lights up under the pointer: click it. A stone's number is "
     "its tool; it is free once a neighbour is cleared (first the five ringed in green). A big stone is split first "
     "by the tool in its disc. A click where nothing lights up sends the tool home: wait till it lands.<Goal: clear "
     "every stone.<"},
    {57, "Every arrow up", nullptr,
     "Click a tile to give it a quarter turn; wait till it stops before the next click.<Goal: turn every tile so that "
     "its arrow points up and the picture is whole.<"},
    {21, "", Token_Jump_Goal,
     "Click a token, then a free hole: it jumps over a neighbour in a straight line (wait till it lands), and the "
     "token jumped over leaves the board. The round button takes moves back one by one.<Goal: only two tokens left, "
     "token 1 in the top right hole and token 4 at the left of the second row.<"},
    {22, "One pipe, spring to outlet", nullptr,
     "Click a tile to give it a quarter turn (wait till it stops to turn it again).<Goal: join all the tiles into one "
     "pipe without a gap from the spring on the left to the outlet; then the water flows.<"},
    {23, "Clear the pairs, then the key", nullptr,
     "Click a free tile, then its partner, which has the same number: the pair leaves. A tile is free when no tile "
     "of a higher layer lies on it; layers from the top: white, gold, blue, green. A free tile lights up under the "
     "pointer; a click on any other tile only drops the one chosen.<Goal: clear every pair, then click the key tile, "
     "which lies in the bottom layer.<"},
    {58, "", Clothes_Order,
     "Click a piece to pick it up and click the figure (head, arms or body) to put it on; a piece out of turn "
     "flies back (wait till it lands). The strip shows the order, #1 to #15; each piece put on adds white dots "
     "to the figure: the dots count the steps done.<Goal: dress the figure in all fifteen steps.<"},
    {59, "Every arrow up or down", nullptr,
     "Click a knob to give it a quarter turn; the knobs linked to it turn along: try each once. Wait till they stop "
     "before the next click.<Goal: every knob's arrow points straight up or straight down.<"},
    {60, "All sixteen levers on", nullptr,
     "Click a lever to turn it on, then click levers of the other column: its partner keeps both on; any other turns "
     "the first off and waits for its own partner.<Goal: all sixteen levers on, handles up and lamps lit.<"},
    {61, "No two lines cross", nullptr,
     "Click a nail, then another: the two change places. Wait till they land.<Goal: no two lines cross; lines that "
     "cross are drawn red.<"},
    {27, "All twelve toggles on", nullptr,
     "Click a toggle to turn it; the toggles linked to it turn along: try each once. A toggle is on when its bar lies "
     "flat.<Goal: all "
     "twelve toggles on.<"},
    {28, "", Lock_Combination,
     "Click the long hand to take it, move the mouse round the dial to turn it and click to let go. Click a wheel to "
     "turn its digit on.<Goal: wind the long hand six full turns clockwise and on to the 8, so that the clock reads "
     "6:40, let go, and set the wheels to 1 6 9 2.<"},
    {29, "Every piece on its place", nullptr,
     "Click a piece to pick it up and click its numbered place on the board to set it; anywhere else it flies "
     "back.<Goal: set all 38 pieces on their places.<"},
    {62, "Items in, 0 to 6", nullptr,
     "Click an item to pick it up and click the drop area to put it in. They go in by number, item 0 first; an item "
     "out of turn or dropped elsewhere flies back (wait till it lands).<Goal: put all seven items into the drop area, "
     "0 to 6.<"},
    {53, "Ten pieces on their places", nullptr,
     "Click a piece to pick it up and click the small numbered square of its place to set it; anywhere else it flies "
     "back. Six pieces are decoys that have no place.<Goal: set the ten pieces that have a place.<"},
    {55, "", Block_Kinds,
     "Click a turn point to turn the four pieces round it a quarter turn clockwise; wait till they stop.<Goal: the top "
     "left block all kind 0, top right kind 1, bottom left kind 2 and bottom right kind 3, as the picture above "
     "shows.<"},
    {63, "", Tiling_Goal,
     "Click a tray piece to take it. Where it fits, the triangles it would cover light up: click to lay it there; "
     "elsewhere a click turns it. A piece lies in one colour. A kind's tray place empties once as many as the number "
     "under it are out. Click a laid piece to lift it, the tray to put it back (wait till it is there).<Goal: cover "
     "every triangle, as above (the board on its side).<"},
    {33, "Clear all 31 pairs", nullptr,
     "Click a shard, then its partner with the same number (a and b): both vanish. A wrong second shard blinks red and "
     "you choose again.<Goal: clear all 31 pairs off the object.<"},
    {34, "Fit all seven parts", nullptr,
     "Click a part to pick it up and click its numbered square on the mechanism to fit it; anywhere else it flies "
     "back. Parts 1, 4 and 5 fit at once; part 6 only after part 1, parts 2 and 3 after part 4 and part 0 after part "
     "5.<Goal: fit all seven parts.<"},
    {36, "Every coin on its slot", nullptr,
     "Click the pile to draw a coin at random; it hangs on the mouse. Click the slot with its number to lay it there; "
     "anywhere else it goes back into the pile.<Goal: lay all twenty coins on their slots.<"},
    {69, "Free the reward's two squares", nullptr,
     "Click a stone to lift it. While you hold it, click the left strip to turn it and the right strip to mirror it "
     "(wait till it is done); click the board to set it down where all its squares are free.<Goal: free the two middle "
     "squares of the bottom row, over the reward.<"},
    {70, "Take all four coloured drops", nullptr,
     "Click a drop: it travels along its arrow, takes along each drop it meets and turns to that drop's arrow. If the "
     "chain misses a coloured drop, every drop goes back. Wait till the chain ends before the next click.<Goal: start "
     "the chain that takes all four coloured drops along.<"},
    {71, "Fill every slot of the disc", nullptr,
     "Click a piece to pick it up; it turns to the slot under the mouse. A piece goes only into its own ring (its "
     "first number: 0 outer, 1 middle, 2 inner) where its coloured dots match every neighbour set already, else it "
     "flies back: wait till it lands. Click a set piece to lift it.<Goal: fill all 24 slots of the disc.<"},
    {39, "Tiles in order, 1 to 15", nullptr,
     "Click a tile beside the empty place to slide it there; wait till it stops.<Goal: put the tiles in order, 1 to "
     "15, row by row from the top left.<"},
    {40, "Every token on its mark", nullptr,
     "Click a token joined to the empty field to move it along the line; the tokens that could move next turn to face "
     "the empty field. Wait till they stop before the next click.<Goal: every token on the field with its number, "
     "facing the way the field's mark shows.<"},
    {41, "Lines as the faint figure", nullptr,
     "Click a light, then another: the two change places. Wait till they land.<Goal: move the lights until their lines "
     "draw the faint figure.<"},
    {72, "Tiles in order, 1 to 8", nullptr,
     "Click a tile beside the empty place to slide it there; wait till it stops.<Goal: put the picture together, tiles "
     "1 to 8 in order from the top left; the last piece then slides aside.<"},
    {75, "Figure to the goal cell", nullptr,
     "Click a marked cell to jump there as a knight moves in chess: two cells one way and one to the side; wait till "
     "it lands. The top rows can be reached only once the figure has stood on the key cell (4,0).<Goal: bring the "
     "figure to the goal cell (0,1).<"},
    {64, "Pairs adding up to their sums", nullptr,
     "Click a piece to pick it up and click a slot to put it there; a piece already there goes home. Click a piece in "
     "a slot to send it home.<Goal: each pair of slots of one colour adds up to the number written in it.<"},
    {74, "Every flag on its place", nullptr,
     "Click a flag to pick it up and click its numbered place; anywhere else it flies back (wait till it lands).<Goal: "
     "put all eight flags in their places.<"},
    {73, "Clear the four red slots", nullptr,
     "Click a brick to slide it along its track as far as it goes; a brick that cannot go on turns back. Wait till it "
     "stops before the next click. A brick on a crossing blocks the other track.<Goal: clear the four slots framed in "
     "red.<"},
};

// A linear search returning the first entry with this number, or null for a game without help.
const Help_Entry* Entry_Of(int mini_game)
{
    for (const Help_Entry& entry : help_entries)
        if (entry.mini_game == mini_game) return &entry;
    return nullptr;
}

// The plate and its border are painted directly and never recorded in the goal picture.
void Draw_Page(Goal_Painter& painter, const Box& page, const Help_Entry* entry)
{
    painter.Picture()->Fill(page, PLATE);
    painter.Picture()->Outline(page, 3, 0xFF1E262C);
    // A game without an entry gets a grey "(not shown)" note, drawn without the painter and so not
    // recorded either.
    if (!entry)
        Draw_Label(painter.Face(), painter.Picture(), page, "(not shown)", 30, 0xFF9AA4AC);
    else if (entry->picture)
        entry->picture(painter, page);
    else
        painter.Fitted_Label({page.x + 18, page.y, page.w - 36, page.h}, entry->caption, 40, WHITE);
}

} // namespace

std::string Mini_Game_Help_Section(const std::vector<int>& mini_games)
{
    // One line per listed game, in the order given and repeated for duplicates: its Two_Digits key
    // in angle brackets, then its help text, or nothing for a game without an entry.
    std::string section = "[mini_help]\n";
    for (int game : mini_games) {
        const Help_Entry* entry = Entry_Of(game);
        section += "<" + Two_Digits(game) + ">" + (entry ? entry->text : "") + "\n";
    }
    return section;
}

Canvas Help_Pages(const Text_Face& face, const std::vector<int>& mini_games, int pages)
{
    // Pages are stacked top to bottom, each HELP_PAGE_HEIGHT high; page k starts at y = k *
    // HELP_PAGE_HEIGHT.
    Canvas canvas(HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT * pages);
    // What the painter records here is thrown away when the function returns; only the canvas is
    // kept.
    Goal_Picture drawn;
    Goal_Painter painter(face, &canvas, &drawn);
    for (int page = 0; page < pages; ++page) {
        const Box box = {0, HELP_PAGE_HEIGHT * page, HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT};
        canvas.Declare_Picture(box);
        // Pages beyond the list of games show "(not shown)"; games beyond the page count are not
        // drawn at all.
        Draw_Page(painter, box, page < int(mini_games.size()) ? Entry_Of(mini_games[size_t(page)]) : nullptr);
    }
    return canvas;
}

// Draws a single page at the origin of its own canvas and keeps only the record, so every recorded
// box is relative to the page's top left, unlike page k of Help_Pages, which is offset by k *
// HELP_PAGE_HEIGHT.
Goal_Picture Help_Page_Goal(const Text_Face& face, int mini_game)
{
    Canvas canvas(HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT);
    Goal_Picture goal;
    Goal_Painter painter(face, &canvas, &goal);
    Draw_Page(painter, {0, 0, HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT}, Entry_Of(mini_game));
    return goal;
}
