// Chapter 5's turning blocks, items in a fixed order and triangle tiling in the sample data set: their
// backgrounds, showing the board, the turn points, the drop area, the items' homes and the tray where
// the sub-scenes put them, and their atlases with a labelled picture at every cut the sub-scenes take; and the
// atlases of the chapter's other puzzles, with what a click takes drawn where the game takes it.
#include <algorithm>
#include <cmath>
#include <string>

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

// ---- Turning blocks: a 4 x 4 board of four kinds in 2 x 2 blocks, turned about five points.

const float PIECE_SIZE = 90, PIECE_HOT = 86, POINT_SIZE = 170;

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
        // Inside the square of 50 x 50 where a click turns the block.
        Fill_Disc(&atlas, float(cell.x) + 85, float(cell.y) + 85, 24, 0xE0C09050);
        Fill_Disc(&atlas, float(cell.x) + 85, float(cell.y) + 85, 18, 0xE0806030);
        face.Draw_Centred(&atlas, {cell.x + 65, cell.y + 65, 40, 40}, std::to_string(k), 30, WHITE);
    }
    for (int kind = 0; kind < MG55_KIND_COUNT; ++kind) {
        const Box cell = {int(Mg55_Kind_Sources[kind][0]), int(Mg55_Kind_Sources[kind][1]), int(PIECE_SIZE),
                          int(PIECE_SIZE)};
        Region_At(face, &atlas, "kind " + std::to_string(kind), cell, Turning_Block_Kind_Colours[kind]);
        // The corner the piece turns about.
        Fill_Disc(&atlas, float(cell.x) + PIECE_HOT, float(cell.y) + PIECE_HOT, 5, WHITE);
    }
    Draw_Reward_Piece(&atlas, {0, 650, 110, 110}, false);
    Draw_Reward_Piece(&atlas, {110, 650, 110, 110}, true);
    // The finished board: each corner block of its own kind.
    const Box result = {340, 0, 610, 480};
    atlas.Fill(result, 0xFF3A3026);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const int kind = row / 2 * 2 + column / 2;
            atlas.Fill({result.x + 125 + 90 * column, result.y + 60 + 90 * row, 88, 88},
                       Turning_Block_Kind_Colours[kind]);
        }
    Draw_Label(face, &atlas, {result.x, result.y + 430, result.w, 40}, "finished board", 30, WHITE);
    Region_At(face, &atlas, "result strip", {290, 480, 660, 100}, 0xFF6A5A2A, 0xD0);
    folder.Write_Png("textures/5_3_mg_1_img.png", atlas);
}

// ---- Items in a fixed order: seven items round a drop area, and a creature in three stages.

void Write_Items_In_Order(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/5_1_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF3A4A5A, "Items in a fixed order");
    for (const Box& area : {Fon_Box(169, 407, 349, 503), Fon_Box(131, 233, 472, 407)}) {
        fon.Fill(area, 0xFF2A3A2A);
        fon.Outline(area, 2, 0xFF80A080);
    }
    Draw_Label(face, &fon, Fon_Box(169, 470, 349, 500), "drop area", 20, 0xFFC0E0C0);
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        const Cls_Mg62_Element_Param& item = Mg62_Elements_Params[i];
        const Box home = Fon_Box(item.home_x1, item.home_y1, item.home_x2, item.home_y2);
        fon.Outline(home, 2, 0xFFA0A0B0);
        Draw_Label(face, &fon, {home.x + 4, home.y + 2, 60, 18}, "home " + std::to_string(i), 14, 0xFFE0E0F0);
    }
    folder.Write_Jpeg(fon_file, fon);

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
        Region_At(face, &atlas, name + "\nflying", flight, Palette(i), 0xC0);
        if (i == MG62_UNPLACED_ELEMENT) continue;
        Region_At(face, &atlas, name + "\nplaced",
                  {item.placed_x, item.placed_y, item.placed_width, item.placed_height}, Palette(i), 0xE0);
    }
    for (int stage = 0; stage < MG62_BEAST_STAGE_COUNT; ++stage) {
        const Cls_Mg62_Beast_Param& beast = Mg62_Beast_Params[stage];
        Region_At(face, &atlas, "creature " + std::to_string(stage),
                  {beast.source_x, beast.source_y, beast.source_width, beast.source_height}, 0xFF5AA05A);
    }
    Region_At(face, &atlas, "item 3\ngrown over", {480, 270, 180, 260}, Palette(3));
    Draw_Reward_Piece(&atlas, {300, 530, 120, 110}, false);
    Draw_Reward_Piece(&atlas, {540, 530, 120, 110}, true);
    folder.Write_Png("textures/5_1_mg_1_img.png", atlas);
}

// ---- Triangle tiling: the board of 46 triangles in three zones and the tray of six kinds.

const uint32_t ZONE_COLOURS[3] = {0xFFE0B040, 0xFF4080D0, 0xFF40A060};
const uint32_t CARRIED_COLOUR = 0xFFC0C0C8;

// The corners of a triangle of the board from its centroid: an upward one has its apex 23 px above the
// centroid and its base 11 px below, 40 px wide; a downward one the other way round.
void Triangle_Corners(const Cls_Mg63_Triangle& triangle, float corners[6])
{
    const float x = triangle.Centre.x, y = triangle.Centre.y;
    if (triangle.Points_Up) {
        const float c[6] = {x, y - 23, x - 20, y + 11, x + 20, y + 11};
        std::copy(c, c + 6, corners);
    } else {
        const float c[6] = {x - 20, y - 12, x + 20, y - 12, x, y + 22};
        std::copy(c, c + 6, corners);
    }
}

// A triangle of the board drawn into a picture whose top left corner lies at (left, top) on the screen.
void Fill_Board_Triangle(Canvas* canvas, const Cls_Mg63_Triangle& triangle, float left, float top, float inset,
                         uint32_t colour)
{
    float c[6];
    Triangle_Corners(triangle, c);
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
    const float left = figure.Pos.x - shape.Hot_Spot.x - float(cell.x);
    const float top = figure.Pos.y - shape.Hot_Spot.y - float(cell.y);
    for (int k = 0; k < shape.Triangle_Count; ++k)
        Fill_Board_Triangle(canvas, board.Mg63_Triangles[figure.Triangles[k]], left, top, 1, colour);
}

void Write_Triangle_Tiling(Sample_Folder& folder)
{
    Cls_Triangle_Tiling board;
    Mg63_Preset(board);
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/5_3_mg_2_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF40384A, "Triangle tiling");
    const hgeRect& tray = board.Mg63_Substratum_Area;
    fon.Fill(Fon_Box(tray.x1, tray.y1, tray.x2, tray.y2), 0xFF2A2430);
    fon.Outline(Fon_Box(tray.x1, tray.y1, tray.x2, tray.y2), 3, 0xFF8070A0);
    Draw_Label(face, &fon, Fon_Box(tray.x1, tray.y2 - 40, tray.x2, tray.y2 - 10), "tray", 22, 0xFFD0C0F0);
    for (const Cls_Mg63_Substratum_Figure& slot : board.Mg63_Substratum) {
        const hgeRect& hit = slot.Hit_Rect;
        fon.Outline(Fon_Box(hit.x1, hit.y1, hit.x2, hit.y2), 2, 0xFF6A5A80);
    }
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&fon, triangle, FON_LEFT, FON_TOP, 2, 0xFF1A1620);
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(1060, 1200);
    // The board picture (drawn with its top left corner at (312, 83)): every triangle in its zone's
    // colour, dimmed, and no name, which would stand by the skip bar; the finished picture (from (111,
    // 83)): the whole board tiled.
    atlas.Fill({270, 600, 600, 600}, 0x40302838);
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&atlas, triangle, 312 - 270, 83 - 600, 2, Dim(ZONE_COLOURS[triangle.Zone]));
    atlas.Fill({70, 0, 800, 600}, 0xFF302838);
    for (const Cls_Mg63_Triangle& triangle : board.Mg63_Triangles)
        Fill_Board_Triangle(&atlas, triangle, 111 - 70, 83, 1, ZONE_COLOURS[triangle.Zone]);
    Draw_Label(face, &atlas, {70, 540, 800, 50}, "finished board", 36, WHITE);
    Region_At(face, &atlas, "reward\nplace", {870, 380, 190, 380}, 0xFF5A4A3A, 0xA0);
    Draw_Reward_Piece(&atlas, {870, 760, 190, 380}, false);
    Draw_Reward_Piece(&atlas, {870, 0, 190, 380}, true);
    // Each kind: its variants in the zones' colours leftwards from the tray picture (variant 0), the
    // carried picture to its right.
    for (int kind = 0; kind < MG63_KIND_COUNT; ++kind) {
        const Cls_Mg63_Substratum_Param& slot = Mg63_Substratum_Figures_Params[kind];
        const int w = slot.source_width, h = slot.source_height;
        for (int j = 0; j < board.Mg63_Kinds[kind].Picture_Count; ++j)
            Draw_Piece(&atlas, board, kind, {slot.source_x - j * w, slot.source_y, w, h}, ZONE_COLOURS[j]);
        Draw_Piece(&atlas, board, kind, {slot.source_x + w, slot.source_y, w, h}, CARRIED_COLOUR);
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
    Draw_Reward_Piece(&atlas, {310, 0, 230, 300}, false);
    Draw_Reward_Piece(&atlas, {540, 0, 230, 300}, true);
    const Box rails[] = {{0, 80, 220, 20}, {0, 100, 220, 20}, {270, 0, 20, 220}, {290, 0, 20, 220}};
    for (size_t k = 0; k < 4; ++k) Cut(face, &atlas, "rail", rails[k], int(k) + 2);
    Cut(face, &atlas, "marker", {160, 0, 40, 24}, 6);
    // The cover hides the reward under it until the toggles are set.
    Draw_Region(face, &atlas, {"cover", {0, 120, 270, 290}, LABEL_CENTRE}, Palette(2), 0xFF);
    // The face shows its turn by a bar across it; the back is a plain darker disc.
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
    Draw_Reward_Piece(&atlas, {0, 160, 90, 130}, false);
    Draw_Reward_Piece(&atlas, {90, 160, 90, 130}, true);
    for (const Box& frame : Animation_Frames(atlas.Width(), 0, 290, 30, 50, 5))
        Draw_Region(face, &atlas, {"", {frame.x + 2, frame.y + 12, 26, 26}, LABEL_NONE}, 0xFFC0B8A8, 0xE0);
    // The lock hides the reward under its left half until it opens; the open lock is drawn over the
    // reward too, as a frame round it named in its right half.
    Draw_Region(face, &atlas, {"lock", {0, 0, 180, 160}, LABEL_CENTRE}, Palette(0), 0xFF);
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
        atlas.Fill({hand.x + 16, 160 + hand.pivot - hand.reach, 8, hand.reach + 8}, hand.colour);
        Fill_Disc(&atlas, float(hand.x) + 20, 160 + float(hand.pivot), 8, hand.colour);
    }
    for (int d = 0; d < MG28_DIGIT_COUNT; ++d) {
        const Box cell = {30 * d + 2, 340 + 12, 26, 26};
        atlas.Fill(cell, 0xFFF0E8D8);
        atlas.Outline(cell, 1, INK);
        face.Draw_Centred(&atlas, cell, std::to_string(d), 24, INK);
    }
    folder.Write_Png("textures/5_2_mg_1_img.png", atlas);
}

// Mosaic: the reward, its highlight, the cover over it and the 38 pieces, which lie in a heap round the board,
// each shown in the square of 50 x 50 about its start where a click takes it, numbered where the pieces drawn
// over it leave room.
void Write_Mosaic_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(610, 560);
    Draw_Reward_Piece(&atlas, {350, 430, 130, 130}, false);
    Draw_Reward_Piece(&atlas, {480, 430, 130, 130}, true);
    const float cover_x = 353, cover_y = 389; // where the game draws the cover
    std::vector<Heap_Piece> heap = {
        {{480, 300, 130, 130}, {int(cover_x) - 65, int(cover_y) - 65, 130, 130}, {}, "cover", Palette(2)}};
    for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
        const Cls_Mg29_Piece_Param& piece = Mg29_Piece_Params[i];
        const int w = int(piece.source_width), h = int(piece.source_height);
        const Box taken = {int(piece.start_x) - 24, int(piece.start_y) - 24, 48, 48};
        heap.push_back({{int(piece.source_x), int(piece.source_y), w, h},
                        {int(piece.start_x) - w / 2, int(piece.start_y) - h / 2, w, h},
                        {taken},
                        std::to_string(i),
                        Palette(i + 3)});
    }
    Draw_Heap(face, &atlas, heap, 30);
    // Lying about and set on its place, a piece is drawn over the frame.
    for (const Cls_Mg29_Piece_Param& piece : Mg29_Piece_Params) {
        const Box cut = {int(piece.source_x), int(piece.source_y), int(piece.source_width), int(piece.source_height)};
        for (const auto& [x, y] : {std::pair(piece.start_x, piece.start_y), std::pair(piece.home_x, piece.home_y)})
            Clear_Under_Title(&atlas, cut, x - float(cut.w / 2), y - float(cut.h / 2));
    }
    folder.Write_Png("textures/5_5_mg_1_img.png", atlas);
}

// Pieces and decoys: the reward and its highlight, each piece beside its set picture, and the six decoys. The
// pieces and decoys lie in a heap at the board's left: each shows only where it takes clicks, named where the
// ones drawn over it leave room; a piece is numbered, in its colour on the heap and once set; a decoy is grey and
// unnamed.
void Write_Pieces_Decoys_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(560, 1010);
    Draw_Reward_Piece(&atlas, {0, 0, 340, 340}, true);
    Draw_Reward_Piece(&atlas, {0, 340, 340, 340}, false);
    std::vector<Heap_Piece> heap;
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        const Cls_Mg53_Piece_Param& piece = Mg53_Piece_Params[i];
        const int w = int(piece.source_width), h = int(piece.source_height);
        const Box source = {int(piece.source_x), int(piece.source_y), w, h};
        const bool has_place = i < MG53_PLACED_PIECE_COUNT;
        const uint32_t colour = has_place ? Palette(i) : DECOY_GREY;
        if (has_place)
            Draw_Region(face, &atlas, {std::to_string(i) + " set", {source.x + w, source.y, w, h}, LABEL_CENTRE},
                        colour, 0xF0);
        std::vector<Box> parts;
        for (const float* area : piece.hit_rects)
            if (area[0] >= 0)
                parts.push_back({int(area[0]), int(area[1]), int(area[2] - area[0]), int(area[3] - area[1])});
        heap.push_back({source,
                        {int(piece.start_x) - w / 2, int(piece.start_y) - h / 2, w, h},
                        parts,
                        has_place ? std::to_string(i) : "",
                        colour});
    }
    Draw_Heap(face, &atlas, heap, 24);
    folder.Write_Png("textures/5_1_mg_2_img.png", atlas);
}

// Close-up 31: the picture that fades in, the reward and its highlight, and the front picture.
void Write_Close_Up_31_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(1070, 570);
    Cut(face, &atlas, "fading in", {0, 0, 400, 570}, 0);
    Draw_Reward_Piece(&atlas, {400, 30, 100, 80}, false);
    Draw_Reward_Piece(&atlas, {500, 30, 100, 80}, true);
    Cut(face, &atlas, "front, fading out", {400, 110, 670, 460}, 3);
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
    Write_Mosaic_Atlas(folder);
    Write_Pieces_Decoys_Atlas(folder);
    Write_Close_Up_31_Atlas(folder);
}
