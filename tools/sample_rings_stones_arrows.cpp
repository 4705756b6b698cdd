// Chapter 6's edge-matching rings, stones on a board and arrow chain in the sample data set: their
// backgrounds show the disc's rings and slots, the stone board with its turn and mirror zones and the
// arrow board where the game lays them; their atlases hold a labelled picture at every rectangle the
// game cuts.
#include <algorithm>
#include <cmath>
#include <string>

#include "sub_scenes/arrow_chain.h"
#include "sub_scenes/board_stones.h"
#include "sub_scenes/edge_rings.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020, CLEAR = 0;
const int FON_WIDTH = 800, FON_HEIGHT = 600;
// A background is drawn with its centre at the screen's centre (512, 384).
const int FON_LEFT = 112, FON_TOP = 84;
const float PI = 3.1415927f;

// A box given in screen pixels, in a background's pixels.
Box On_Fon(int x, int y, int w, int h)
{
    return {x - FON_LEFT, y - FON_TOP, w, h};
}

// Edge-matching rings.

const float DISC_X = 358, DISC_Y = 384;
const float RING_RADII[MG71_RING_COUNT + 1] = {148, 112, 75, 0}; // outer edge of each ring, then the centre
const uint32_t ring_colours[MG71_RING_COUNT] = {0xFFB07A3A, 0xFF4A8A9A, 0xFF8A5AA0};
// One colour per edge code.
const uint32_t code_colours[4] = {0xFFE04040, 0xFF40C040, 0xFF4060E0, 0xFFF0E040};

// The angle of a screen point about the disc's centre, counter-clockwise from the right, 0 to 360.
float Disc_Angle(float x, float y)
{
    float degrees = std::atan2(DISC_Y - y, x - DISC_X) * 180 / PI;
    if (degrees < 0) degrees += 360;
    return degrees;
}

// The point at a radius and angle about the disc's centre, in the coordinates of a picture whose
// origin lies at (origin_x, origin_y) on the screen.
void Disc_Point(float radius, float degrees, float origin_x, float origin_y, float& x, float& y)
{
    x = DISC_X + radius * std::cos(degrees * PI / 180) - origin_x;
    y = DISC_Y - radius * std::sin(degrees * PI / 180) - origin_y;
}

void Write_Rings_Background(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* file = "textures/6_5_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF3A4A5A, "Edge-matching rings");
    for (int y = 0; y < FON_HEIGHT; ++y)
        for (int x = 0; x < FON_WIDTH; ++x) {
            const float sx = float(x + FON_LEFT) + 0.5f, sy = float(y + FON_TOP) + 0.5f;
            const float r = std::hypot(sx - DISC_X, sy - DISC_Y);
            if (r >= RING_RADII[0] + 3) continue;
            int ring = 0;
            while (ring < MG71_RING_COUNT - 1 && r < RING_RADII[ring + 1]) ++ring;
            const float angle = Disc_Angle(sx, sy);
            // The border between two slots nearest to the point.
            const float border = std::nearbyint(angle / 45) * 45 * PI / 180;
            const float border_distance =
                std::fabs((sx - DISC_X) * std::sin(border) + (sy - DISC_Y) * std::cos(border));
            const bool line = std::fabs(r - RING_RADII[ring]) < 1.5f || border_distance < 1.2f;
            const uint32_t slot_shade = int(angle / 45) % 2 ? 0xFF2A3440 : 0xFF323E4C;
            fon.Fill({x, y, 1, 1}, line ? 0xFFC0C8D0 : slot_shade);
        }
    // Each slot's number at its place in the outer ring.
    for (int slot = 0; slot < MG71_SLOT_COUNT; ++slot) {
        const hgeVector& place = Places_Params[slot];
        Draw_Label(face, &fon, On_Fon(int(place.x) - 10, int(place.y) - 8, 20, 16), std::to_string(slot), 14,
                   0xFF8090A0);
    }
    // Each ring's number, which the first number of its pieces names, on the border between slots 2 and 3.
    for (int ring = 0; ring < MG71_RING_COUNT; ++ring) {
        float x, y;
        Disc_Point((RING_RADII[ring] + RING_RADII[ring + 1]) / 2, 135, float(FON_LEFT), float(FON_TOP), x, y);
        Draw_Label(face, &fon, {int(x) - 22, int(y) - 8, 44, 16}, "ring " + std::to_string(ring), 13, 0xFFE0E8F0);
    }
    Draw_Label(face, &fon, On_Fon(600, 190, 320, 24), "the tray", 20, 0xFFD0D8E0);
    folder.Write_Jpeg(file, fon);
}

// A piece as it lies in its own slot, in the cell of the atlas: the slot's part of its ring, with
// dots of its edge codes along the side that faces the next slot (codes 0 and 2) and the previous one
// (codes 1 and 3), the outer dots above the inner ones, and its ring and index in the middle.
void Draw_Piece(const Text_Face& face, Canvas* atlas, const Box& cell, const Cls_Mg71_Element_Param& piece, int ring,
                int index, bool in_tray)
{
    const float slot_x = Places_Params[ring * MG71_SLOT_COUNT + index].x;
    const float slot_y = Places_Params[ring * MG71_SLOT_COUNT + index].y;
    // The screen point of the cell's top left corner when the piece lies in its slot.
    const float origin_x = slot_x - piece.Hot_Spot.x - float(cell.x),
                origin_y = slot_y - piece.Hot_Spot.y - float(cell.y);
    const float outer = RING_RADII[ring], inner = RING_RADII[ring + 1];
    const float first = float(piece.Angle), last = first + 45;
    const uint32_t fill = ring_colours[ring], rim = in_tray ? 0xFFF0F0F0 : 0xFF202020;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            const float sx = float(x) + 0.5f + origin_x, sy = float(y) + 0.5f + origin_y;
            const float r = std::hypot(sx - DISC_X, sy - DISC_Y);
            const float angle = Disc_Angle(sx, sy);
            if (r <= inner + 1 || r >= outer - 1 || angle < first + 0.5f || angle > last - 0.5f) continue;
            const bool edge = r < inner + 3 || r > outer - 3 || angle < first + 2.5f || angle > last - 2.5f;
            atlas->Fill({x, y, 1, 1}, edge ? rim : fill);
        }
    const float middle_radius = (outer + inner) / 2, spread = (outer - inner) / 4;
    const float dot = std::min(6.0f, std::max(3.0f, spread / 2));
    const struct
    {
        int code;
        float radius, angle;
    } dots[] = {{0, middle_radius + spread, last - 8},
                {2, middle_radius - spread, last - 8},
                {1, middle_radius + spread, first + 8},
                {3, middle_radius - spread, first + 8}};
    for (const auto& d : dots) {
        float x, y;
        Disc_Point(d.radius, d.angle, origin_x, origin_y, x, y);
        Fill_Disc(atlas, x, y, dot, code_colours[piece.Edge[d.code]]);
    }
    float label_x, label_y;
    Disc_Point(middle_radius, first + 22.5f, origin_x, origin_y, label_x, label_y);
    Draw_Label(face, atlas, {int(label_x) - 14, int(label_y) - 8, 28, 16},
               std::to_string(ring) + "." + std::to_string(index), 14, in_tray ? WHITE : INK);
}

// Clears every pixel of a piece's tray picture that lies off the boxes where a click in the tray takes it.
void Keep_Where_The_Tray_Takes_Clicks(Canvas* atlas, const Box& cut, const Cls_Mg71_Element_Param& piece)
{
    Keep_Over(atlas, cut, piece.Tray.x - piece.Hot_Spot.x, piece.Tray.y - piece.Hot_Spot.y,
              std::vector<hgeRect>(piece.Hit_Rects, piece.Hit_Rects + piece.Hit_Count));
}

void Write_Rings_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(1774, 1204, CLEAR);
    for (int ring = 0; ring < MG71_RING_COUNT; ++ring)
        for (int index = 0; index < MG71_SLOT_COUNT; ++index) {
            const Cls_Mg71_Element_Param& piece = Elements_Params[ring * MG71_SLOT_COUNT + index];
            const Box tray = {piece.Cell_X, piece.Cell_Y, piece.Cell_W, piece.Cell_H};
            atlas.Declare_Picture(tray);
            atlas.Declare_Picture({tray.x - tray.w, tray.y, tray.w, tray.h});
            Draw_Piece(face, &atlas, tray, piece, ring, index, true);
            Keep_Where_The_Tray_Takes_Clicks(&atlas, tray, piece);
            Draw_Piece(face, &atlas, {tray.x - tray.w, tray.y, tray.w, tray.h}, piece, ring, index, false);
        }
    // The prize in the middle of each, where a click takes it.
    for (const Box& reward : {Box{1187, 0, 587, 602}, Box{600, 0, 587, 602}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 249, reward.y + 261, 88, 80}, 71, reward.x == 600);
    }
    // The result lies over the finished disc and the prize: faint, so that the disc shows through, and named below
    // them.
    Draw_Region(face, &atlas, {"", {600, 602, 587, 602}, LABEL_NONE}, 0xFF4A7A5A, 0x30);
    Draw_Label(face, &atlas, {600, 602 + 490, 587, 50}, "result: the disc complete", 40, WHITE);
    folder.Write_Png("textures/6_5_mg_1_img.png", atlas);
}

// Stones on a board.

void Write_Stones_Background(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* file = "textures/6_2_mg_1_fon.jpg";
    const std::string title = "Stones on a board";
    Canvas fon = Board_Background(face, 0xFF4A4438, title);
    fon.Fill({0, 0, 300 - FON_LEFT, FON_HEIGHT}, 0xFF3A5A3A);
    Draw_Label(face, &fon, {0, 280, 300 - FON_LEFT, 40}, "turn", 30, WHITE);
    fon.Fill({715 - FON_LEFT, 0, FON_WIDTH - (715 - FON_LEFT), FON_HEIGHT}, 0xFF3A3A5A);
    Draw_Label(face, &fon, {715 - FON_LEFT, 280, FON_WIDTH - (715 - FON_LEFT), 40}, "mirror", 30, WHITE);
    Draw_Board_Title(face, &fon, title); // again, over the turn strip
    for (int place = 0; place < MG69_PLACE_COUNT; ++place) {
        const int column = place % MG69_BOARD_SIDE, row = place / MG69_BOARD_SIDE;
        const Box box = On_Fon(int(MG69_BOARD_X) + 90 * column, int(MG69_BOARD_Y) + 90 * row, 90, 90);
        fon.Fill(box, (column + row) % 2 ? 0xFF5A5448 : 0xFF665E50);
        fon.Outline(box, 2, 0xFF2A2620);
        Draw_Label(face, &fon, {box.x + 4, box.y + 4, 24, 16}, std::to_string(place), 14, 0xFFB0A890);
    }
    folder.Write_Jpeg(file, fon);
}

// Each stone as its mask at angle 0, unflipped: one 90 x 90 square per covered place of its cell.
void Write_Stones_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(450, 440, CLEAR);
    const uint32_t stone_colours[MG69_STONE_COUNT] = {0xFF8A8278, 0xFF7A8A96, 0xFF96867A};
    for (int stone = 0; stone < MG69_STONE_COUNT; ++stone) {
        const Cls_Mg69_Stone_Param& param = Stone_Params[stone];
        atlas.Declare_Picture({param.Cell_X, param.Cell_Y, param.Cell_W, param.Cell_H});
        for (int r = 0; r < param.Rows; ++r)
            for (int c = 0; c < param.Cols; ++c) {
                if (!param.Mask[r][c]) continue;
                const Box square = {param.Cell_X + 90 * c, param.Cell_Y + 90 * r, 90, 90};
                atlas.Fill(square, stone_colours[stone]);
                atlas.Outline(square, 3, 0xFF383430);
                Draw_Label(face, &atlas, {square.x + 10, square.y + 30, 70, 30}, "stone " + std::to_string(stone), 20,
                           WHITE);
            }
    }
    for (const Box& reward : {Box{0, 360, 180, 80}, Box{180, 360, 180, 80}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 40, reward.y, 100, reward.h}, 69, reward.x == 180);
    }
    folder.Write_Png("textures/6_2_mg_1_img.png", atlas);
}

// Arrow chain.

void Write_Arrows_Background(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* file = "textures/6_3_mg_2_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF304A50, "Arrow chain");
    const int half = int(MG70_CELL_SIZE) / 2;
    for (int row = 0; row < MG70_BOARD_SIDE; ++row)
        for (int col = 0; col < MG70_BOARD_SIDE; ++col) {
            const int x = int(MG70_BOARD_X + MG70_CELL_SIZE * float(col)) - half;
            const int y = int(MG70_BOARD_Y + MG70_CELL_SIZE * float(row)) - half;
            const Box box = On_Fon(x, y, int(MG70_CELL_SIZE), int(MG70_CELL_SIZE));
            fon.Fill(box, (row + col) % 2 ? 0xFF20343A : 0xFF284046);
            fon.Outline(box, 1, 0xFF607880);
        }
    folder.Write_Jpeg(file, fon);
}

// The cover (160 rows) is drawn with its middle at y 494, the prize with its point at y 586: the cover's rows above
// the square of half-size 50 about that point where a click takes the prize.
const int COVER_ROWS_ABOVE_PRIZE = (586 - 50) - (494 - 160 / 2);

// An arrow pointing right in a cell.
void Draw_Arrow(Canvas* atlas, const Box& cell, uint32_t colour)
{
    const float cx = float(cell.x) + float(cell.w) / 2, cy = float(cell.y) + float(cell.h) / 2;
    atlas->Fill({cell.x + 8, int(cy) - 3, cell.w / 2 - 4, 6}, colour);
    atlas->Fill_Triangle(cx, cy - 10, cx, cy + 10, float(cell.x + cell.w - 6), cy, colour);
}

void Write_Arrows_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // Tall enough for the side strips, which reach below the bottom strip.
    Canvas atlas(560, 658, CLEAR);
    // The drops by kind: the four special ones, each its own colour and number, and the ordinary one,
    // which the travelling drop shows too.
    const uint32_t drop_colours[MG70_ORDINARY_KIND + 1] = {0xFFE04848, 0xFF48C048, 0xFFE0C040, 0xFFB048D0, 0xFF6090C0};
    for (int kind = 0; kind <= MG70_ORDINARY_KIND; ++kind) {
        const Box cell = {200 + 40 * kind, 0, 40, 40};
        atlas.Declare_Picture(cell);
        Fill_Disc(&atlas, float(cell.x) + 20, 20, 17, drop_colours[kind]);
        if (kind != MG70_ORDINARY_KIND)
            Draw_Label(face, &atlas, {cell.x + 8, 24, 24, 14}, "s" + std::to_string(kind), 12, WHITE);
    }
    atlas.Declare_Picture({440, 0, 40, 40});
    Draw_Arrow(&atlas, {440, 0, 40, 40}, 0xFFF8F8F8);
    for (const Box& frame : Animation_Frames(560, 160, 40, 100, 100, 4)) {
        const int number = (frame.x - 160) / 100 + 1;
        Draw_Region(face, &atlas, {"finale " + std::to_string(number), frame, LABEL_CENTRE}, Palette(number), 0xFF);
    }
    // The prize waits below the cover, in the square about its middle where a click takes it.
    for (const Box& reward : {Box{0, 140, 280, 198}, Box{280, 140, 280, 198}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 96, reward.y + 59, 88, 80}, 70, reward.x == 0);
    }
    // The cover stands over the upper middle of the picture it hides: the picture's name lies below it. It reaches
    // down to the square where the prize waits, and leaves that clear.
    Draw_Region(face, &atlas, {"", {280, 338, 280, 198}, LABEL_NONE}, 0xFF5A4A3A, 0xFF);
    Draw_Label(face, &atlas, {290, 338 + 198 - 40, 260, 34}, "reward before", 26, WHITE);
    const Box cover = {100, 338, 180, 160};
    atlas.Declare_Picture(cover);
    Draw_Region(face, &atlas, {"cover", {cover.x, cover.y, cover.w, COVER_ROWS_ABOVE_PRIZE}, LABEL_CENTRE}, 0xFF40484E,
                0xFF);
    for (const Region& strip : {Region{"edge, top", {80, 536, 320, 40}, LABEL_CENTRE},
                                Region{"edge, bottom", {80, 576, 320, 40}, LABEL_CENTRE},
                                Region{"", {0, 338, 40, 320}, LABEL_NONE}, Region{"", {40, 338, 40, 320}, LABEL_NONE}})
        Draw_Region(face, &atlas, strip, 0xFF7A6A50, 0xFF);
    Draw_Label(face, &atlas, {0, 470, 40, 20}, "left", 12, WHITE);
    Draw_Label(face, &atlas, {40, 470, 40, 20}, "right", 12, WHITE);
    folder.Write_Png("textures/6_3_mg_2_img.png", atlas);
}

} // namespace

void Write_Sample_Rings_Stones_Arrows(Sample_Folder& folder)
{
    Write_Rings_Background(folder);
    Write_Rings_Atlas(folder);
    Write_Stones_Background(folder);
    Write_Stones_Atlas(folder);
    Write_Arrows_Background(folder);
    Write_Arrows_Atlas(folder);
}
