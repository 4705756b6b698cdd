// Chapter 5's turning blocks, items in a fixed order, triangle tiling and mosaic in the sample data set: their
// backgrounds, showing the board, the turn points, the drop area, the items' homes, the tray where the
// sub-scenes put them and the mosaic's numbered places, and their atlases with a labelled picture at every cut the
// sub-scenes take; and the atlases of the chapter's other puzzles, with what a click takes drawn where the game
// takes it. Every prize names the quest piece it earns and says to take it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sub_scenes/combination_lock.h"
#include "sub_scenes/items_in_order.h"
#include "sub_scenes/mosaic.h"
#include "sub_scenes/pieces_decoys.h"
#include "sub_scenes/toggle_links.h"
#include "sub_scenes/triangle_tiling.h"
#include "sub_scenes/turning_blocks.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020, DECOY_GREY = 0xFF787878;
// A background is drawn with its centre at the screen's centre (512, 384).
const int FON_LEFT = 112, FON_TOP = 84;

Box Fon_Box(float x1, float y1, float x2, float y2)
{
    return {int(x1) - FON_LEFT, int(y1) - FON_TOP, int(x2 - x1), int(y2 - y1)};
}

void Region_At(const Text_Face& face, Canvas* canvas, const std::string& name, Box box, uint32_t colour,
               uint32_t alpha = 0xFF)
{
    Draw_Region(face, canvas, {name, box, LABEL_CENTRE}, colour, alpha);
}

// A prize drawn in its box, the cut the game takes round it its picture.
void Prize_In_Cut(const Text_Face& face, Canvas* atlas, const Box& cut, const Box& prize, int sub_scene, bool lit)
{
    atlas->Declare_Picture(cut);
    Draw_Prize(face, atlas, prize, sub_scene, lit);
}

// ---- Turning blocks: a 4 x 4 board of four kinds in 2 x 2 blocks, turned about five points.

const float PIECE_SIZE = 90, PIECE_HOT = 86, POINT_SIZE = 170;
const float MG55_REWARD_X = 510, MG55_REWARD_Y = 420;
// A turn point shows through the pieces round it: each piece is clear within this reach of the corner it turns
// about, and of its opposite corner, which lies on the middle block's point whenever the piece is one of its four.
const float TURN_POINT_REACH = 27, FAR_CORNER = 4;
// How far the pieces of the outer cells reach past the cells' 82 px.
const int OUTER_REACH = 6;

void Clear_Turn_Point_Corners(Canvas* atlas, const Box& cell)
{
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            if (std::hypot(px - PIECE_HOT, py - PIECE_HOT) < TURN_POINT_REACH ||
                std::hypot(px - FAR_CORNER, py - FAR_CORNER) < TURN_POINT_REACH)
                atlas->Fill({cell.x + x, cell.y + y, 1, 1}, 0);
        }
}

void Write_Turning_Blocks(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/5_3_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4A4036, "Turning blocks");
    // The board round the corner blocks' points; each block a quarter turn's reach about its point.
    const Cls_Mg55_Point_Param* points = Mg55_Point_Params;
    fon.Fill(Fon_Box(points[0].x - PIECE_HOT - 8, points[0].y - PIECE_HOT - 8, points[3].x + PIECE_HOT + 8,
                     points[3].y + PIECE_HOT + 8),
             0xFF2A2218);
    for (int k = 0; k < MG55_POINT_COUNT; ++k) {
        const Cls_Mg55_Point_Param& point = points[k];
        fon.Outline(Fon_Box(point.x - PIECE_HOT, point.y - PIECE_HOT, point.x + PIECE_HOT, point.y + PIECE_HOT), 2,
                    k == MG55_MIDDLE_POINT ? 0xFFB0A080 : 0xFF807060);
        Fill_Disc(&fon, point.x - FON_LEFT, point.y - FON_TOP, 25, 0xFF8A6A3A);
    }
    // Outside each corner of the board, the kind its corner block must hold in the end: points 0 to 3
    // turn the top left, top right, bottom left and bottom right blocks.
    for (int kind = 0; kind < MG55_KIND_COUNT; ++kind) {
        const Cls_Mg55_Point_Param& point = points[kind];
        const float out = PIECE_HOT + 30;
        const float x = point.x + (kind % 2 ? out : -out) - FON_LEFT, y = point.y + (kind / 2 ? out : -out) - FON_TOP;
        Fill_Disc(&fon, x, y, 17, 0xFF1A1612);
        Fill_Disc(&fon, x, y, 15, Turning_Block_Kind_Colours[kind]);
        Draw_Label(face, &fon, {int(x) - 10, int(y) - 10, 20, 20}, std::to_string(kind), 20, WHITE);
    }
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(950, 760);
    for (int k = 0; k < MG55_POINT_COUNT; ++k) {
        const Box cell = {int(points[k].source_x), int(points[k].source_y), int(POINT_SIZE), int(POINT_SIZE)};
        atlas.Declare_Picture(cell);
        // Inside the square of 50 x 50 where a click turns the block.
        Fill_Disc(&atlas, float(cell.x) + 85, float(cell.y) + 85, 24, 0xE0C09050);
        Fill_Disc(&atlas, float(cell.x) + 85, float(cell.y) + 85, 18, 0xE0806030);
        face.Draw_Centred(&atlas, {cell.x + 65, cell.y + 65, 40, 40}, std::to_string(k), 30, WHITE);
    }
    for (int kind = 0; kind < MG55_KIND_COUNT; ++kind) {
        const Box cell = {int(Mg55_Kind_Sources[kind][0]), int(Mg55_Kind_Sources[kind][1]), int(PIECE_SIZE),
                          int(PIECE_SIZE)};
        Region_At(face, &atlas, "kind " + std::to_string(kind), cell, Turning_Block_Kind_Colours[kind]);
        Clear_Turn_Point_Corners(&atlas, cell);
    }
    Prize_In_Cut(face, &atlas, {0, 650, 110, 110}, {15, 665, 80, 80}, 55, false);
    Prize_In_Cut(face, &atlas, {110, 650, 110, 110}, {125, 665, 80, 80}, 55, true);
    // The result strip lies under the celebration's words and the frame's title: only a gold rule along its
    // bottom edge, below them. The finished board, each corner block of its own kind, over the pieces where they
    // lie.
    const Box strip = {290, 480, 660, 100};
    atlas.Declare_Picture(strip);
    atlas.Fill({strip.x, strip.y + strip.h - 4, strip.w, 4}, 0xFFC0A050);
    const Box result = {340, 0, 610, 480};
    atlas.Declare_Picture(result);
    const float result_left = MG55_REWARD_X - float(result.w / 2), result_top = MG55_REWARD_Y - float(result.h / 2);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const int kind = row / 2 * 2 + column / 2;
            const Cls_Mg55_Point_Param& point = points[kind];
            // The cell's middle on the atlas. The cells meet, and the outer ones reach over the pieces' outer edges.
            const int x = int(point.x + (column % 2 ? 41.0f : -41.0f) - result_left) + result.x,
                      y = int(point.y + (row % 2 ? 41.0f : -41.0f) - result_top) + result.y;
            const int left = x - 41 - (column == 0 ? OUTER_REACH : 0), right = x + 42 + (column == 3 ? OUTER_REACH : 0);
            const int top = y - 41 - (row == 0 ? OUTER_REACH : 0), bottom = y + 41 + (row == 3 ? OUTER_REACH : 0);
            atlas.Fill({left, top, right - left, bottom - top}, Turning_Block_Kind_Colours[kind]);
            atlas.Outline({left, top, right - left, bottom - top}, 2, 0xFF1A1612);
            // Each digit in the middle of its cell's width, at the top in the top blocks and at the bottom in the
            // bottom ones: clear of the reward in the board's middle.
            const int digit_y = row < 2 ? y - 38 : y + 38 - 40;
            face.Draw_Centred(&atlas, {x - 20, digit_y, 40, 40}, std::to_string(kind), 34, WHITE);
        }
    folder.Write_Png("textures/5_3_mg_1_img.png", atlas);
}

// ---- Items in a fixed order: seven items round a drop area, and a creature in three stages.

// The drop area: the two boxes where a click puts an item down, one above the other, drawn as one shape.
const Box DROP_UPPER = {131, 233, 341, 174}, DROP_LOWER = {169, 407, 180, 96};

// Where each placed item shows on the screen, by its index (item 6 is never shown placed): a tile of the drop
// area round the point the game draws it about, so that the items laid in read side by side. Item 3's grown form
// shows where item 3 does.
const Box PLACED_TILES[MG62_ELEMENT_COUNT - 1] = {
    {262, 409, 85, 92},  {135, 334, 205, 71}, {171, 409, 87, 92},
    {344, 237, 124, 63}, {135, 272, 205, 58}, {232, 237, 108, 31},
};
// Where each stage of the creature shows: the grown one in the drop area's right corner, the small ones to its
// right, clear of the items laid in.
const Box CREATURE_TILES[MG62_BEAST_STAGE_COUNT] = {{541, 277, 80, 70}, {474, 248, 130, 100}, {344, 304, 124, 101}};

// The picture of the cut, drawn centred on the screen point, shown on the tile alone.
Heap_Piece Centred_On(const Box& cut, const hgeVector& centre, const Box& tile, const std::string& name,
                      uint32_t colour)
{
    const Box on_screen = {int(centre.x) - cut.w / 2, int(centre.y) - cut.h / 2, cut.w, cut.h};
    return {cut, on_screen, {tile}, name, colour};
}

void Write_Items_Board(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF3A4A5A, "Items in a fixed order");
    const uint32_t drop_colour = 0xFF2A3A2A;
    for (const Box& area : {DROP_UPPER, DROP_LOWER}) {
        const Box on_fon = {area.x - FON_LEFT, area.y - FON_TOP, area.w, area.h};
        fon.Fill(on_fon, drop_colour);
        fon.Outline(on_fon, 2, 0xFF80A080);
    }
    // No edge between the two boxes.
    fon.Fill({DROP_LOWER.x + 2 - FON_LEFT, DROP_LOWER.y - 2 - FON_TOP, DROP_LOWER.w - 4, 4}, drop_colour);
    Draw_Label(face, &fon, Fon_Box(131, 300, 472, 340), "drop area", 26, 0xFFC0E0C0);
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        const Cls_Mg62_Element_Param& item = Mg62_Elements_Params[i];
        const Box home = Fon_Box(item.home_x1, item.home_y1, item.home_x2, item.home_y2);
        fon.Outline(home, 2, 0xFFA0A0B0);
        Draw_Label(face, &fon, {home.x + 4, home.y + 2, 60, 18}, "home " + std::to_string(i), 14, 0xFFE0E0F0);
    }
    folder.Write_Jpeg("textures/5_1_mg_1_fon.jpg", fon);
}

// The items laid in and the creature, in the order the game draws them: item 3 (or its grown form) with item 1,
// the creature last.
std::vector<Heap_Piece> Drop_Area_Heap()
{
    std::vector<Heap_Piece> heap;
    const auto placed = [&](int i, const Box& cut, const std::string& name) {
        heap.push_back(Centred_On(cut, Mg62_Elements_Params[i].placed_pos, PLACED_TILES[i], name, Palette(i)));
    };
    for (int i = 0; i < MG62_UNPLACED_ELEMENT; ++i) {
        if (i == 3) continue;
        const Cls_Mg62_Element_Param& item = Mg62_Elements_Params[i];
        if (i == 1) {
            const Cls_Mg62_Element_Param& item_3 = Mg62_Elements_Params[3];
            placed(3, {item_3.placed_x, item_3.placed_y, item_3.placed_width, item_3.placed_height}, "item 3");
            placed(3, {480, 270, 180, 260}, "item 3 grown");
        }
        placed(i, {item.placed_x, item.placed_y, item.placed_width, item.placed_height}, "item " + std::to_string(i));
    }
    for (int stage = 0; stage < MG62_BEAST_STAGE_COUNT; ++stage) {
        const Cls_Mg62_Beast_Param& beast = Mg62_Beast_Params[stage];
        heap.push_back(Centred_On({beast.source_x, beast.source_y, beast.source_width, beast.source_height}, beast.pos,
                                  CREATURE_TILES[stage], "creature " + std::to_string(stage), 0xFF5AA05A));
    }
    return heap;
}

void Write_Items_In_Order(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Write_Items_Board(folder);
    Canvas atlas(1220, 1250);
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        const Cls_Mg62_Element_Param& item = Mg62_Elements_Params[i];
        const std::string name = "item " + std::to_string(i);
        const int w = item.source_width, h = item.source_height;
        // At home an item shows only where a click takes it, so that the items lying about do not hide
        // one another.
        const float left = item.home_pos.x - float(w) / 2, top = item.home_pos.y - float(h) / 2;
        Region_At(face, &atlas, name,
                  {item.source_x + int(item.home_x1 - left), item.source_y + int(item.home_y1 - top),
                   int(item.home_x2 - item.home_x1), int(item.home_y2 - item.home_y1)},
                  Palette(i));
        const Box flight = i == MG62_UNPLACED_ELEMENT ? Box{item.source_x, item.source_y + h, w, h}
                                                      : Box{item.source_x + w, item.source_y, w, h};
        Region_At(face, &atlas, name, flight, Palette(i), 0xC0);
    }
    Draw_Heap(face, &atlas, Drop_Area_Heap(), 22);
    Prize_In_Cut(face, &atlas, {300, 530, 120, 110}, {310, 535, 100, 100}, 62, false);
    Prize_In_Cut(face, &atlas, {540, 530, 120, 110}, {550, 535, 100, 100}, 62, true);
    folder.Write_Png("textures/5_1_mg_1_img.png", atlas);
}

// ---- Triangle tiling: the board of 46 triangles in three zones and the tray of six kinds.

const uint32_t CARRIED_COLOUR = 0xFFC0C0C8;

// A triangle of the board drawn into a picture whose top left corner lies at (left, top) on the screen.
void Fill_Board_Triangle(Canvas* canvas, const Cls_Mg63_Triangle& triangle, float left, float top, float inset,
                         uint32_t colour)
{
    float c[6];
    Tiling_Triangle_Corners(triangle, c);
    const float cx = triangle.Centre.x, cy = triangle.Centre.y;
    // Pulled towards the centroid so that neighbours show an edge between them.
    for (int k = 0; k < 6; k += 2) {
        const float dx = c[k] - cx, dy = c[k + 1] - cy, d = std::hypot(dx, dy);
        c[k] = cx + dx * (d - inset) / d - left;
        c[k + 1] = cy + dy * (d - inset) / d - top;
    }
    canvas->Fill_Triangle(c[0], c[1], c[2], c[3], c[4], c[5], colour);
}

uint32_t Dim(uint32_t colour)
{
    return (colour & 0xFF000000) | (colour >> 1 & 0x007F7F7F);
}

// The placement of each kind that lies unturned on the board: its shape drawn about the kind's pivot.
const int UNTURNED_PLACEMENTS[MG63_KIND_COUNT] = {0, 1, 31, 39, 48, MG63_SHAPED_FIGURE_COUNT + 1};

void Draw_Piece(Canvas* canvas, const Cls_Triangle_Tiling& board, int kind, const Box& cell, uint32_t colour)
{
    const Cls_Mg63_Figure& figure = board.Mg63_Figures[UNTURNED_PLACEMENTS[kind]];
    const Cls_Mg63_Figure_Kind& shape = board.Mg63_Kinds[kind];
    canvas->Declare_Picture(cell);
    const float left = figure.Pos.x - shape.Hot_Spot.x - float(cell.x);
    const float top = figure.Pos.y - shape.Hot_Spot.y - float(cell.y);
    for (int k = 0; k < shape.Triangle_Count; ++k)
        Fill_Board_Triangle(canvas, board.Mg63_Triangles[figure.Triangles[k]], left, top, 1, colour);
}

// A carried piece is drawn with its pivot on the mouse, wherever over the placement the mouse lies when the
// placement lights up: it shows as the piece in small about its pivot, inside the triangle under the mouse,
// turning as the piece turns.
const float CARRIED_REACH = 9, CARRIED_SCALE = 0.18f;

void Draw_Carried_Piece(Canvas* canvas, const Cls_Triangle_Tiling& board, int kind, const Box& cell)
{
    const Cls_Mg63_Figure& figure = board.Mg63_Figures[UNTURNED_PLACEMENTS[kind]];
    const Cls_Mg63_Figure_Kind& shape = board.Mg63_Kinds[kind];
    canvas->Declare_Picture(cell);
    const float pivot_x = float(cell.x) + shape.Hot_Spot.x, pivot_y = float(cell.y) + shape.Hot_Spot.y;
    Fill_Disc(canvas, pivot_x, pivot_y, CARRIED_REACH, 0xFF201A28);
    float middle_x = 0, middle_y = 0;
    for (int k = 0; k < shape.Triangle_Count; ++k) {
        middle_x += board.Mg63_Triangles[figure.Triangles[k]].Centre.x / float(shape.Triangle_Count);
        middle_y += board.Mg63_Triangles[figure.Triangles[k]].Centre.y / float(shape.Triangle_Count);
    }
    for (int k = 0; k < shape.Triangle_Count; ++k) {
        float c[6];
        Tiling_Triangle_Corners(board.Mg63_Triangles[figure.Triangles[k]], c);
        for (int i = 0; i < 6; i += 2) {
            c[i] = pivot_x + (c[i] - middle_x) * CARRIED_SCALE;
            c[i + 1] = pivot_y + (c[i + 1] - middle_y) * CARRIED_SCALE;
        }
        canvas->Fill_Triangle(c[0], c[1], c[2], c[3], c[4], c[5], CARRIED_COLOUR);
    }
}

// The tray with its slots, each with how many of its kind the tray gives out at a time under it, drawn into a
// picture whose top left corner lies at (left, top) on the screen.
void Draw_Tray(const Text_Face& face, Canvas* canvas, const Cls_Triangle_Tiling& board, int left, int top)
{
    const auto on_canvas = [&](float x1, float y1, float x2, float y2) {
        return Box{int(x1) - left, int(y1) - top, int(x2 - x1), int(y2 - y1)};
    };
    const hgeRect& tray = board.Mg63_Substratum_Area;
    canvas->Fill(on_canvas(tray.x1, tray.y1, tray.x2, tray.y2), 0xFF2A2430);
    canvas->Outline(on_canvas(tray.x1, tray.y1, tray.x2, tray.y2), 3, 0xFF8070A0);
    Draw_Label(face, canvas, on_canvas(tray.x1, tray.y2 - 40, tray.x2, tray.y2 - 10), "tray", 22, 0xFFD0C0F0);
    for (const Cls_Mg63_Substratum_Figure& slot : board.Mg63_Substratum) {
        const hgeRect& hit = slot.Hit_Rect;
        canvas->Outline(on_canvas(hit.x1, hit.y1, hit.x2, hit.y2), 2, 0xFF6A5A80);
        const int stock = board.Mg63_Kinds[slot.Kind].Limit;
        Draw_Label(face, canvas, on_canvas(slot.Pos.x - 40, hit.y2 + 2, slot.Pos.x + 40, hit.y2 + 20),
                   std::to_string(stock) + (stock == 1 ? " piece" : " pieces"), 16, 0xFFE0D8F0);
    }
}

void Write_Triangle_Tiling(Sample_Folder& folder)
{
    Cls_Triangle_Tiling board;
    Mg63_Preset(board);
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/5_3_mg_2_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF40384A, "Triangle tiling");
    Draw_Tray(face, &fon, board, FON_LEFT, FON_TOP);
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&fon, triangle, FON_LEFT, FON_TOP, 2, 0xFF1A1620);
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(1060, 1200);
    // The board picture (drawn with its top left corner at (312, 83)): every triangle in its zone's
    // colour, dimmed, and no name, which would stand by the skip bar; the finished picture (from (111,
    // 83)): the whole board tiled.
    const Box board_picture = {270, 600, 600, 600}, finished = {70, 0, 800, 600};
    atlas.Declare_Picture(board_picture);
    atlas.Fill(board_picture, 0x40302838);
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&atlas, triangle, 312 - 270, 83 - 600, 2, Dim(Tiling_Zone_Colours[triangle.Zone]));
    atlas.Declare_Picture(finished);
    atlas.Fill(finished, 0xFF302838);
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&atlas, triangle, 111 - 70, 83, 1, Tiling_Zone_Colours[triangle.Zone]);
    // The tray stays in the finished picture: the pieces left in it are drawn over it.
    Draw_Tray(face, &atlas, board, 111 - 70, 83);
    Draw_Label(face, &atlas, {finished.x, 540, finished.w, 50}, "finished board", 36, WHITE);
    Region_At(face, &atlas, "reward\nplace", {870, 380, 190, 380}, 0xFF5A4A3A, 0xA0);
    Prize_In_Cut(face, &atlas, {870, 760, 190, 380}, {900, 880, 150, 150}, 63, false);
    Prize_In_Cut(face, &atlas, {870, 0, 190, 380}, {900, 120, 150, 150}, 63, true);
    // Each kind: its variants in the zones' colours leftwards from the tray picture (variant 0), the
    // carried picture to its right.
    for (int kind = 0; kind < MG63_KIND_COUNT; ++kind) {
        const Cls_Mg63_Substratum_Param& slot = Mg63_Substratum_Figures_Params[kind];
        const int w = slot.source_width, h = slot.source_height;
        for (int j = 0; j < board.Mg63_Kinds[kind].Picture_Count; ++j)
            Draw_Piece(&atlas, board, kind, {slot.source_x - j * w, slot.source_y, w, h}, Tiling_Zone_Colours[j]);
        Draw_Carried_Piece(&atlas, board, kind, {slot.source_x + w, slot.source_y, w, h});
        // Variant 0 is the tray's picture too, drawn about its middle: it keeps inside the box where a click takes
        // it there.
        Keep_Over(&atlas, {slot.source_x, slot.source_y, w, h}, slot.pos.x - float(w / 2), slot.pos.y - float(h / 2),
                  {hgeRect(slot.hit_x1, slot.hit_y1, slot.hit_x2, slot.hit_y2)});
    }
    folder.Write_Png("textures/5_3_mg_2_img.png", atlas);
}

// ---- The atlases of the toggles, the combination lock, the mosaic, the pieces and decoys and close-up 31, each
// thing a click takes drawn where the game takes it; the chapter's own writer writes their backgrounds.

// A cut of an atlas as a labelled region.
void Cut(const Text_Face& face, Canvas* atlas, const std::string& name, const Box& box, int colour)
{
    Draw_Region(face, atlas, {name, box, LABEL_CENTRE}, Palette(colour), 0xE0);
}

// Toggles: the reward and its highlight, the cover, the four rails, a toggle's face and back, inside the square
// of 60 x 60 where a click turns it, and its marker.
void Write_Toggles_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(770, 410);
    Prize_In_Cut(face, &atlas, {310, 0, 230, 300}, {385, 110, 80, 80}, 27, false);
    Prize_In_Cut(face, &atlas, {540, 0, 230, 300}, {615, 110, 80, 80}, 27, true);
    const Box rails[] = {{0, 80, 220, 20}, {0, 100, 220, 20}, {270, 0, 20, 220}, {290, 0, 20, 220}};
    for (size_t k = 0; k < 4; ++k) Cut(face, &atlas, "rail", rails[k], int(k) + 2);
    Cut(face, &atlas, "marker", {160, 0, 40, 24}, 6);
    // The cover hides the reward under it until the toggles are set.
    Draw_Region(face, &atlas, {"cover", {0, 120, 270, 290}, LABEL_CENTRE}, Palette(2), 0xFF);
    // The face shows its turn by a bar across it; the back is a plain darker disc.
    atlas.Declare_Picture({0, 0, 80, 80});
    atlas.Declare_Picture({80, 0, 80, 80});
    Fill_Disc(&atlas, 40, 40, 28, 0xFFD0B060);
    atlas.Fill({16, 34, 48, 12}, 0xFF5A3A10);
    Fill_Disc(&atlas, 120, 40, 28, 0xFF4A4030);
    folder.Write_Png("textures/5_5_mg_2_img.png", atlas);
}

// Combination lock: the lock shut and open, the reward and its highlight, the hands and their lit forms, the
// roll frames and the ten digits, each digit inside the square of 30 x 30 about its wheel's middle where a
// click turns the wheel. The long hand reaches from its pivot as far as its line of click boxes.
void Write_Lock_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(360, 390);
    Prize_In_Cut(face, &atlas, {0, 160, 90, 130}, {5, 185, 80, 80}, 28, false);
    Prize_In_Cut(face, &atlas, {90, 160, 90, 130}, {95, 185, 80, 80}, 28, true);
    for (const Box& frame : Animation_Frames(atlas.Width(), 0, 290, 30, 50, 5))
        Draw_Region(face, &atlas, {"", {frame.x + 2, frame.y + 12, 26, 26}, LABEL_NONE}, 0xFFC0B8A8, 0xE0);
    // The lock hides the reward under its left half until it opens; the open lock is drawn over the
    // reward too, as a frame round it named in its right half.
    Draw_Region(face, &atlas, {"lock", {0, 0, 180, 160}, LABEL_CENTRE}, Palette(0), 0xFF);
    atlas.Declare_Picture({180, 0, 180, 160});
    Draw_Label(face, &atlas, {180 + 100, 60, 76, 40}, "open", 30, WHITE);
    // The hands point up from their pivots (the short one's at 110, the long one's at 130 down their cuts).
    const struct
    {
        int x, pivot, reach;
        uint32_t colour;
    } hands[] = {{180, 110, 100, 0xFF303030},
                 {220, 110, 100, 0xFFC0A040},
                 {260, 130, 116, 0xFF303030},
                 {300, 130, 116, 0xFFC0A040}};
    for (const auto& hand : hands) {
        atlas.Declare_Picture({hand.x, 160, 40, hand.pivot + 20});
        atlas.Fill({hand.x + 16, 160 + hand.pivot - hand.reach, 8, hand.reach + 8}, hand.colour);
        Fill_Disc(&atlas, float(hand.x) + 20, 160 + float(hand.pivot), 8, hand.colour);
    }
    for (int d = 0; d < MG28_DIGIT_COUNT; ++d) {
        atlas.Declare_Picture({30 * d, 340, 30, 50});
        const Box cell = {30 * d + 2, 340 + 12, 26, 26};
        atlas.Fill(cell, 0xFFF0E8D8);
        atlas.Outline(cell, 1, INK);
        face.Draw_Centred(&atlas, cell, std::to_string(d), 24, INK);
    }
    folder.Write_Png("textures/5_2_mg_1_img.png", atlas);
}

// ---- Mosaic: the 38 places on the board, the pieces lying in a heap round it and the reward under its cover.

// Each place is a dark square round the point where its piece is set, its number in it. The places lie at least
// 33 px apart, so the squares and the set pieces never hide one another.
const int PLACE_HALF = 11;
// Where the game draws the reward at the start and the cover over it: both leave every place uncovered.
const float MOSAIC_REWARD_X = 355, MOSAIC_REWARD_Y = 389, MOSAIC_COVER_X = 353;
const int MOSAIC_REWARD_SIDE = 130;
// A piece shows the square round its middle, where it takes clicks at its start and covers its place once set.
const int PIECE_SHOWN_HALF = 20;

Box Place_Mark(const Cls_Mg29_Piece_Param& piece)
{
    return {int(piece.home_x) - PLACE_HALF, int(piece.home_y) - PLACE_HALF, 2 * PLACE_HALF, 2 * PLACE_HALF};
}

// Writes the board and gives it back.
Canvas Write_Mosaic_Board(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF3E4A56, "Mosaic");
    for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
        const Box mark = Place_Mark(Mg29_Piece_Params[i]);
        const Box on_fon = {mark.x - FON_LEFT, mark.y - FON_TOP, mark.w, mark.h};
        fon.Fill(on_fon, 0xFF141A20);
        fon.Outline(on_fon, 1, 0xFFD0D8E0);
        face.Draw_Centred(&fon, on_fon, std::to_string(i), 16, WHITE);
    }
    folder.Write_Jpeg("textures/5_5_mg_1_fon.jpg", fon);
    return fon;
}

// The reward and the cover over it leave a window round each place: the place's number shows through, and the
// reward's words fit between the windows.
const int PLACE_WINDOW_HALF = 10;

// Clears the pixels of a cut, drawn with its top left corner at the screen point, that lie in a place's window.
void Clear_Places(Canvas* canvas, const Box& cut, float screen_x, float screen_y)
{
    for (const Cls_Mg29_Piece_Param& piece : Mg29_Piece_Params)
        canvas->Fill({cut.x + int(piece.home_x) - PLACE_WINDOW_HALF - int(screen_x),
                      cut.y + int(piece.home_y) - PLACE_WINDOW_HALF - int(screen_y), 2 * PLACE_WINDOW_HALF,
                      2 * PLACE_WINDOW_HALF},
                     0);
}

// Writes the line with its letters' foot on the baseline, centred on x or ending at it.
void Write_Prize_Line(const Text_Face& face, Canvas* atlas, const std::string& line, float x, float baseline,
                      bool centred)
{
    const float size = 17; // letters 10 px high and more
    const std::u16string text(line.begin(), line.end());
    const float width = face.Text_Width(text, size);
    face.Draw(atlas, centred ? x - width / 2 : x - width, baseline - face.Ascent(size), text, size, WHITE,
              {0, 0, atlas->Width(), atlas->Height()});
}

// The reward: a picture piece in the 80 x 80 where it takes its click once it has slid out, its words on dark plates
// round the windows of the places that lie over it where it starts (at the top middle, the bottom left and the
// right edge): the piece's name and "Click to" across the middle, "take" at the bottom right.
void Draw_Mosaic_Prize(const Text_Face& face, Canvas* atlas, const Box& cut, bool lit)
{
    const int margin = 25; // the click box's margin in the cut
    const Box box = {cut.x + margin, cut.y + margin, cut.w - 2 * margin, cut.h - 2 * margin};
    Draw_Reward_Piece(atlas, box, lit);
    const std::string words = Prize_Words(29);
    const size_t line_end = words.find('\n'), last_space = words.rfind(' ');
    const uint32_t plate = 0xD0201810;
    atlas->Fill({box.x + 2, box.y + 27, box.w - 4, 30}, plate);
    atlas->Fill({box.x + 40, box.y + 57, 38, 21}, plate);
    const float middle = float(box.x) + float(box.w) / 2;
    Write_Prize_Line(face, atlas, words.substr(0, line_end), middle, float(box.y) + 41, true);
    Write_Prize_Line(face, atlas, words.substr(line_end + 1, last_space - line_end - 1), middle, float(box.y) + 55,
                     true);
    Write_Prize_Line(face, atlas, words.substr(last_space + 1), float(box.x) + 76, float(box.y) + 73, false);
}

// The cover hides exactly what the reward shows at its start, and leaves the places round it clear: it shows the
// board under it, so that the reward slides out from under the board and leaves nothing behind.
void Draw_Mosaic_Cover(Canvas* atlas, const Canvas& board, const Box& reward, const Box& cover)
{
    const int left = int(MOSAIC_COVER_X) - cover.w / 2 - FON_LEFT, top = int(MOSAIC_REWARD_Y) - cover.h / 2 - FON_TOP;
    const int dx = int(MOSAIC_REWARD_X - MOSAIC_COVER_X);
    const auto shown = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < reward.w && y < reward.h &&
               atlas->Pixels()[size_t(reward.y + y) * size_t(atlas->Width()) + size_t(reward.x + x)] >> 24 != 0;
    };
    for (int y = 0; y < cover.h; ++y)
        for (int x = 0; x < cover.w; ++x) {
            bool under = false;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) under = under || shown(x - dx + ox, y + oy);
            if (under)
                atlas->Fill({cover.x + x, cover.y + y, 1, 1},
                            board.Pixels()[size_t(top + y) * size_t(board.Width()) + size_t(left + x)]);
        }
}

void Write_Mosaic_Atlas(Sample_Folder& folder, const Canvas& board)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(610, 560);
    const Box reward = {350, 430, MOSAIC_REWARD_SIDE, MOSAIC_REWARD_SIDE},
              hover = {480, 430, MOSAIC_REWARD_SIDE, MOSAIC_REWARD_SIDE},
              cover = {480, 300, MOSAIC_REWARD_SIDE, MOSAIC_REWARD_SIDE};
    for (const Box& picture : {reward, hover, cover}) atlas.Declare_Picture(picture);
    const float half = float(MOSAIC_REWARD_SIDE / 2);
    Draw_Mosaic_Prize(face, &atlas, reward, false);
    Clear_Places(&atlas, reward, MOSAIC_REWARD_X - half, MOSAIC_REWARD_Y - half);
    Draw_Mosaic_Prize(face, &atlas, hover, true);
    Draw_Mosaic_Cover(&atlas, board, reward, cover);
    Clear_Places(&atlas, cover, MOSAIC_COVER_X - half, MOSAIC_REWARD_Y - half);
    std::vector<Heap_Piece> heap;
    for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
        const Cls_Mg29_Piece_Param& piece = Mg29_Piece_Params[i];
        const int w = int(piece.source_width), h = int(piece.source_height);
        const Box shown = {int(piece.start_x) - PIECE_SHOWN_HALF, int(piece.start_y) - PIECE_SHOWN_HALF,
                           2 * PIECE_SHOWN_HALF, 2 * PIECE_SHOWN_HALF};
        heap.push_back({{int(piece.source_x), int(piece.source_y), w, h},
                        {int(piece.start_x) - w / 2, int(piece.start_y) - h / 2, w, h},
                        {shown},
                        std::to_string(i),
                        Palette(i + 3)});
    }
    // Lying about and set on its place, a piece is drawn under the frame, whose title stays over a piece that rests
    // under it: each piece shows whole.
    Draw_Heap(face, &atlas, heap, 30);
    folder.Write_Png("textures/5_5_mg_1_img.png", atlas);
}

// Set, a piece lies inside the frame of its own place, clear of the numbers of the places round it.
const int SET_PIECE_HALF = 12;
const float PIECE_NAME_HEIGHT = 24, DECOY_NAME_HEIGHT = 10;

bool Boxes_Touch(const Box& a, const Box& b)
{
    const int reach = 2; // the game's pictures are cut to whole pixels
    return a.x <= b.x + b.w + reach && b.x <= a.x + a.w + reach && a.y <= b.y + b.h + reach && b.y <= a.y + a.h + reach;
}

// Where the game draws the piece's cut: centred on its start point.
Box Piece_On_Screen(const Cls_Mg53_Piece_Param& piece)
{
    const int w = int(piece.source_width), h = int(piece.source_height);
    return {int(piece.start_x) - w / 2, int(piece.start_y) - h / 2, w, h};
}

// The click areas of a piece on the screen, within its cut, that join its largest one: a click area lying apart
// from them is left undrawn, so that it does not read as a thing of its own.
std::vector<Box> Joined_Parts(const Cls_Mg53_Piece_Param& piece)
{
    const Box shown = Piece_On_Screen(piece);
    std::vector<Box> areas;
    for (const float* area : piece.hit_rects) {
        const int x1 = std::max(int(area[0]), shown.x), y1 = std::max(int(area[1]), shown.y);
        const int x2 = std::min(int(area[2]), shown.x + shown.w), y2 = std::min(int(area[3]), shown.y + shown.h);
        if (x2 > x1 && y2 > y1) areas.push_back({x1, y1, x2 - x1, y2 - y1});
    }
    std::sort(areas.begin(), areas.end(), [](const Box& a, const Box& b) { return a.w * a.h > b.w * b.h; });
    std::vector<Box> joined = {areas.front()};
    for (size_t added = 1; added != 0;) {
        added = 0;
        for (const Box& area : areas) {
            const bool in = std::any_of(joined.begin(), joined.end(), [&](const Box& b) {
                return b.x == area.x && b.y == area.y && b.w == area.w && b.h == area.h;
            });
            if (!in && std::any_of(joined.begin(), joined.end(), [&](const Box& b) { return Boxes_Touch(b, area); })) {
                joined.push_back(area);
                ++added;
            }
        }
    }
    // Parts that nearly touch are joined across the gap between them.
    for (size_t a = 0, count = joined.size(); a < count; ++a)
        for (size_t b = 0; b < count; ++b) {
            const Box left = joined[a], right = joined[b];
            const int gap_x = right.x - (left.x + left.w), gap_y = right.y - (left.y + left.h);
            const int top = std::max(left.y, right.y), bottom = std::min(left.y + left.h, right.y + right.h);
            const int first = std::max(left.x, right.x), last = std::min(left.x + left.w, right.x + right.w);
            if (gap_x > 0 && bottom > top) joined.push_back({left.x + left.w, top, gap_x, bottom - top});
            if (gap_y > 0 && last > first) joined.push_back({first, left.y + left.h, last - first, gap_y});
        }
    return joined;
}

// A piece as one shape: its parts filled in its colour, edged only round their outline, so that the seams between
// them do not show.
void Draw_Joined_Parts(Canvas* atlas, const std::vector<Box>& parts, int dx, int dy, uint32_t colour)
{
    const int edge = 2;
    const auto inside = [&](int x, int y) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](const Box& b) { return x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h; });
    };
    for (const Box& part : parts)
        for (int y = part.y; y < part.y + part.h; ++y)
            for (int x = part.x; x < part.x + part.w; ++x) {
                bool on_edge = false;
                for (int oy = -edge; oy <= edge; ++oy)
                    for (int ox = -edge; ox <= edge; ++ox) on_edge = on_edge || !inside(x + ox, y + oy);
                atlas->Fill({x + dx, y + dy, 1, 1}, on_edge ? Dim(colour) : colour);
            }
}

// Pieces and decoys: the reward and its highlight, each piece beside its set picture, and the six decoys. The
// pieces and decoys lie in a heap at the board's left, drawn in this order: each shows as one shape where it takes
// clicks, named where the ones drawn over it leave room; a piece is numbered, in its colour on the heap and once
// set; a decoy is grey and named so.
void Write_Pieces_Decoys_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(560, 1010);
    Prize_In_Cut(face, &atlas, {0, 0, 340, 340}, {130, 130, 80, 80}, 53, true);
    Prize_In_Cut(face, &atlas, {0, 340, 340, 340}, {130, 470, 80, 80}, 53, false);
    const auto name = [](int i) { return i < MG53_PLACED_PIECE_COUNT ? std::to_string(i) : std::string("decoy"); };
    const auto name_height = [](int i) { return i < MG53_PLACED_PIECE_COUNT ? PIECE_NAME_HEIGHT : DECOY_NAME_HEIGHT; };
    std::vector<Heaped_Picture> heap;
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        const std::string words = name(i);
        const std::u16string text(words.begin(), words.end());
        heap.push_back({Joined_Parts(Mg53_Piece_Params[i]), int(std::ceil(face.Text_Width(text, name_height(i)))) + 4,
                        int(std::ceil(name_height(i))) + 4});
    }
    const std::vector<Box> labels = Clear_Label_Boxes(heap, Frame_Parts_Over_Boards());
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        const Cls_Mg53_Piece_Param& piece = Mg53_Piece_Params[i];
        const int w = int(piece.source_width), h = int(piece.source_height);
        const Box source = {int(piece.source_x), int(piece.source_y), w, h};
        atlas.Declare_Picture(source);
        const bool has_place = i < MG53_PLACED_PIECE_COUNT;
        const uint32_t colour = has_place ? Palette(i) : DECOY_GREY;
        if (has_place)
            Draw_Region(face, &atlas,
                        {std::to_string(i),
                         {source.x + w + w / 2 - SET_PIECE_HALF, source.y + h / 2 - SET_PIECE_HALF, 2 * SET_PIECE_HALF,
                          2 * SET_PIECE_HALF},
                         LABEL_CENTRE},
                        colour, 0xF0);
        const Box on_screen = Piece_On_Screen(piece);
        const int dx = source.x - on_screen.x, dy = source.y - on_screen.y;
        Draw_Joined_Parts(&atlas, heap[size_t(i)].parts, dx, dy, colour);
        const Box& label = labels[size_t(i)];
        if (label.w > 0)
            Draw_Label(face, &atlas, {label.x + dx, label.y + dy, label.w, label.h}, name(i), name_height(i), WHITE);
    }
    folder.Write_Png("textures/5_1_mg_2_img.png", atlas);
}

// Close-up 31: the shut cupboard in front, which fades out by itself, and the open one fading in, with the reward on
// its shelf and its highlight. The open cupboard is drawn about (382, 399) on the screen, the shut one about the
// screen's centre: their words lie below the frame's title.
void Write_Close_Up_31_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(1070, 570);
    const Box open = {0, 0, 400, 570}, shut = {400, 110, 670, 460};
    atlas.Declare_Picture(open);
    atlas.Fill({open.x + 20, open.y + 40, open.w - 40, open.h - 50}, 0xFF4A3420);
    atlas.Fill({open.x + 40, open.y + 150, open.w - 80, open.h - 170}, 0xFF1E140C);
    atlas.Fill({open.x + 40, open.y + 505, open.w - 80, 10}, 0xFF8A6A40);
    Draw_Label(face, &atlas, {open.x + 40, open.y + 60, open.w - 80, 80},
               "The cupboard is open:\ntake what lies inside", 26, WHITE);
    atlas.Declare_Picture(shut);
    const Box doors = {shut.x + 110, shut.y + 20, 360, shut.h - 30};
    atlas.Fill(doors, 0xFF6A4A2A);
    atlas.Outline({doors.x, doors.y, doors.w / 2, doors.h}, 3, 0xFF2A1A0A);
    atlas.Outline({doors.x + doors.w / 2, doors.y, doors.w / 2, doors.h}, 3, 0xFF2A1A0A);
    Draw_Label(face, &atlas, {doors.x + 20, doors.y + 60, doors.w - 40, 80}, "A shut cupboard:\nwait, it opens", 30,
               WHITE);
    Prize_In_Cut(face, &atlas, {400, 30, 100, 80}, {410, 30, 80, 80}, 31, false);
    Prize_In_Cut(face, &atlas, {500, 30, 100, 80}, {510, 30, 80, 80}, 31, true);
    folder.Write_Png("textures/5_3_closeup_1_img.png", atlas);
}

} // namespace

void Write_Sample_Chapter_5_Art_2(Sample_Folder& folder)
{
    Write_Turning_Blocks(folder);
    Write_Items_In_Order(folder);
    Write_Triangle_Tiling(folder);
    Write_Toggles_Atlas(folder);
    Write_Lock_Atlas(folder);
    Write_Mosaic_Atlas(folder, Write_Mosaic_Board(folder));
    Write_Pieces_Decoys_Atlas(folder);
    Write_Close_Up_31_Atlas(folder);
}
