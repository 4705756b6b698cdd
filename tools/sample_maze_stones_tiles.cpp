// Chapter 3's magnet maze, stones and hundred tiles in the sample data set: backgrounds that show the
// maze, the magnet spots, the stones' places and the tile board where the mini-games put them, and
// atlases with a picture at every rectangle the mini-games cut, drawn from their own layout tables.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "sub_scenes/hundred_tiles.h"
#include "sub_scenes/magnet_maze.h"
#include "sub_scenes/stones.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_sub_scenes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;
const int BACKGROUND_W = 800, BACKGROUND_H = 600;
// A background is drawn centred on the screen: its pixel (x, y) lies at screen (x + 112, y + 84).
const float SCREEN_TO_BACKGROUND_X = -112, SCREEN_TO_BACKGROUND_Y = -84;

int Background_X(float screen_x)
{
    return int(std::lrintf(screen_x + SCREEN_TO_BACKGROUND_X));
}

int Background_Y(float screen_y)
{
    return int(std::lrintf(screen_y + SCREEN_TO_BACKGROUND_Y));
}

Box Box_Of(float x, float y, float w, float h)
{
    return {int(x), int(y), int(w), int(h)};
}

// A sub-scene backdrop with its title small in its top left corner, clear of the frame's title and of
// the skip bar.
Canvas Backdrop(const Text_Face& face, uint32_t top, uint32_t bottom, const std::string& title)
{
    Canvas canvas = Sub_Scene_Backdrop(face, top, bottom, "");
    Draw_Board_Title(face, &canvas, title);
    return canvas;
}

// Magnet maze: walls where a passage is closed, the goal cell lit, a ring at every magnet spot.
Canvas Maze_Background(const Text_Face& face)
{
    Canvas canvas = Backdrop(face, 0xFF4E4234, 0xFF2E261C, "Magnet maze (sample)");
    const int cell = 30, half = cell / 2, wall = 3;
    float x0, y0;
    Mg18_Cell_Centre(0, 0, x0, y0);
    const int left = Background_X(x0) - half, top = Background_Y(y0) - half;
    canvas.Fill({left, top, cell * MG18_COLUMN_COUNT, cell * MG18_ROW_COUNT}, 0xFFB8A47E);
    canvas.Fill({left + cell * MG18_GOAL_COLUMN, top + cell * MG18_GOAL_ROW, cell, cell}, 0xFFE8C040);
    for (int r = 0; r < MG18_ROW_COUNT; r++)
        for (int c = 0; c < MG18_COLUMN_COUNT; c++) {
            const int x = left + cell * c, y = top + cell * r;
            const char* open = Mg18_Passage_Rows[r][c];
            const uint32_t colour = 0xFF3A2A18;
            if (open[MG18_UP] != '1') canvas.Fill({x - 1, y - 1, cell + 2, wall}, colour);
            if (open[MG18_RIGHT] != '1') canvas.Fill({x + cell - 2, y - 1, wall, cell + 2}, colour);
            if (open[MG18_DOWN] != '1') canvas.Fill({x - 1, y + cell - 2, cell + 2, wall}, colour);
            if (open[MG18_LEFT] != '1') canvas.Fill({x - 1, y - 1, wall, cell + 2}, colour);
        }
    for (int spot = 0; spot < MG18_SPOT_COUNT; spot++) {
        float x, y;
        Mg18_Spot_Point(spot, x, y);
        Fill_Disc(&canvas, x + SCREEN_TO_BACKGROUND_X, y + SCREEN_TO_BACKGROUND_Y, 9, 0xFF1E1A14);
        Fill_Disc(&canvas, x + SCREEN_TO_BACKGROUND_X, y + SCREEN_TO_BACKGROUND_Y, 6, 0xFF8A7A5A);
    }
    return canvas;
}

// The reward under its cover and the slide it rides on, the magnet with its poles at the bottom (it
// turns them to the ball), the ball and the spot marker. The cover and the slide stand over the maze's
// bottom rows about the goal cell, which must show: their pictures are clear above the maze's edge.
Canvas Maze_Atlas(const Text_Face& face)
{
    Canvas canvas(240, 140);
    for (const Box& cut :
         {Box{0, 0, 120, 70}, Box{0, 70, 120, 70}, Box{190, 0, 48, 48}, Box{190, 48, 34, 34}, Box{190, 82, 30, 30}})
        canvas.Declare_Picture(cut);
    float x0, y0;
    Mg18_Cell_Centre(0, 0, x0, y0);
    const int maze_bottom = int(y0) - 15 + 30 * MG18_ROW_COUNT, cover_top = 543 - 35;
    const int clear = maze_bottom - cover_top;
    Draw_Region(face, &canvas, {"cover", {0, clear, 120, 70 - clear}, LABEL_CENTRE}, 0xFF6A5A44, 0xFF);
    // The slide goes unnamed: the prize it carries lies over its middle, and its words are the ones to read there.
    Draw_Region(face, &canvas, {"", {0, 70 + clear, 120, 70 - clear}, LABEL_NONE}, 0xFF4A4038, 0xFF);
    const int prize_side = 2 * 40; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &canvas, {120, 0, 70, 60}, prize_side, prize_side, 18, false);
    Draw_Sub_Scene_Prize(face, &canvas, {120, 60, 70, 60}, prize_side, prize_side, 18, true);
    canvas.Fill({198, 4, 32, 26}, 0xFF8A2A2A);
    canvas.Fill({198, 30, 10, 16}, 0xFFC0C0C8);
    canvas.Fill({220, 30, 10, 16}, 0xFFC0C0C8);
    Fill_Disc(&canvas, 207, 65, 16, 0xFF303848);
    Fill_Disc(&canvas, 202, 60, 5, 0xFFB0B8C8);
    Fill_Disc(&canvas, 205, 97, 14, 0xFFF0E0A0);
    Fill_Disc(&canvas, 205, 97, 9, 0xFF6A5A3A);
    return canvas;
}

// Stones: a spot at every stone's place and the tray of the tools, each tool's number written on the tray
// beside its place, where it shows while the tool is in the hand.
Canvas Stones_Background(const Text_Face& face)
{
    Canvas canvas = Backdrop(face, 0xFF5A5048, 0xFF3A3430, "Stones and tools (sample)");
    for (const Cls_Mg56_Stone_Param& row : Stones_Param)
        Fill_Disc(&canvas, row.X + SCREEN_TO_BACKGROUND_X, row.Y + SCREEN_TO_BACKGROUND_Y, 4, 0xFF2A2420);
    canvas.Fill({Background_X(360), Background_Y(585), 400, 60}, 0xFF4A3A2A);
    canvas.Outline({Background_X(360), Background_Y(585), 400, 60}, 3, 0xFF2A1E14);
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        const Cls_Mg56_Tool_Param& tool = Tools_Params[t];
        Draw_Label(face, &canvas, {Background_X(tool.Home_X + 32), Background_Y(tool.Home_Y - 12), 16, 24},
                   std::to_string(t), 22, WHITE);
    }
    return canvas;
}

uint32_t Stone_Colour(int tool)
{
    const uint32_t colours[MG56_TOOL_COUNT] = {0xFFA05A3A, 0xFF6A7A4A, 0xFF4A6A9A, 0xFF8A8478};
    return colours[std::clamp(tool, 0, MG56_TOOL_COUNT - 1)];
}

// A tool's icon is drawn turned by its angle and shrunk to 0.37 about its home, where a click takes it in a
// square of 60 x 60: a picture in the middle 116 x 116 of its cut stays inside that square however it is turned
// (within 20 degrees of upright or flat, as the tools lie).
const int TOOL_ICON_SIDE = 116;

// A tool lying upright in the middle of its icon picture, its head at the top, with its number.
void Draw_Tool_Icon(const Text_Face& face, Canvas* canvas, const Box& cut, int tool)
{
    const int w = std::min(cut.w, TOOL_ICON_SIDE), h = TOOL_ICON_SIDE;
    const Box box = {cut.x + (cut.w - w) / 2, cut.y + (cut.h - h) / 2, w, h};
    const int handle = std::max(8, box.w / 5);
    canvas->Fill({box.x + (box.w - handle) / 2, box.y + box.h / 3, handle, box.h * 2 / 3}, 0xFF7A5030);
    canvas->Fill({box.x, box.y, box.w, box.h / 3}, 0xFFA8A8B0);
    canvas->Outline({box.x, box.y, box.w, box.h / 3}, 2, 0xFF505058);
    Draw_Label(face, canvas, {box.x, box.y + box.h / 3, box.w, box.h / 3}, std::to_string(tool), 50, WHITE);
}

// A tool in the hand: its working tip at the in-hand hot spot, its handle towards the lower left.
void Draw_Tool_In_Hand(Canvas* canvas, const Cls_Mg56_Tool_Param& tool)
{
    const float x = tool.Hand_X, y = tool.Hand_Y;
    const float tip_x = x + float(tool.Hot_X), tip_y = y + float(tool.Hot_Y);
    canvas->Fill_Triangle(x + 4, y + tool.Hand_H - 4, x + 12, y + tool.Hand_H - 4, tip_x, tip_y, 0xFF7A5030);
    canvas->Fill_Triangle(x + 4, y + tool.Hand_H - 4, x + 4, y + tool.Hand_H - 12, tip_x, tip_y, 0xFF7A5030);
    // Its tip lies at the top of the cut: the disc keeps out of the stones cut above it.
    Fill_Disc(canvas, tip_x - 2, tip_y + 3, 3, 0xFFC8C8D0);
}

// A stone, or a half of a big stone, as the game draws it centred on the stone's point: its cut is filled only
// where its picture lies over one of the screen boxes where a click takes it, with a rim along the edge (green
// on the stones to start with), and the tool it needs written in the largest of its own boxes.
void Draw_Stone(const Text_Face& face, Canvas* canvas, const Cls_Mg56_Stone_Param& row,
                const std::vector<hgeRect>& boxes, uint32_t rim)
{
    // The screen point of the cut's top left corner.
    const float left = row.X - float(int(row.Source_W) / 2) - row.Source_X;
    const float top = row.Y - float(int(row.Source_H) / 2) - row.Source_Y;
    const auto inside = [&](int x, int y) { return Well_Inside(boxes, float(x) + 0.5f + left, float(y) + 0.5f + top); };
    const Box cut = Box_Of(row.Source_X, row.Source_Y, row.Source_W, row.Source_H);
    canvas->Declare_Picture(cut);
    const int edge = 3;
    for (int y = cut.y; y < cut.y + cut.h; y++)
        for (int x = cut.x; x < cut.x + cut.w; x++) {
            if (!inside(x, y)) continue;
            const bool on_edge =
                !inside(x - edge, y) || !inside(x + edge, y) || !inside(x, y - edge) || !inside(x, y + edge);
            canvas->Fill({x, y, 1, 1}, on_edge ? rim : Stone_Colour(row.Tool_Kind));
        }
    // Its own largest box: a big stone's split zone carries the disc of the tool that splits it.
    const hgeRect* largest = &row.Hit_Rects[0];
    for (int r = 1; r < row.Hit_Count; r++) {
        const hgeRect& box = row.Hit_Rects[r];
        if ((box.x2 - box.x1) * (box.y2 - box.y1) > (largest->x2 - largest->x1) * (largest->y2 - largest->y1))
            largest = &box;
    }
    Draw_Label(face, canvas,
               Box_Of(largest->x1 - left + 2, largest->y1 - top + 2, largest->x2 - largest->x1 - 4,
                      largest->y2 - largest->y1 - 4),
               std::to_string(row.Tool_Kind), 16, WHITE);
}

std::vector<hgeRect> Hit_Boxes(const Cls_Mg56_Stone_Param& row)
{
    return std::vector<hgeRect>(row.Hit_Rects, row.Hit_Rects + row.Hit_Count);
}

// The reward and its lit twin; every stone and half, coloured by the tool it needs, where a click takes it; and
// the four tools at rest and in the hand. A big stone shows the tool that splits it in a disc on its split zone,
// on both halves, which the split zone takes too.
Canvas Stones_Atlas(const Text_Face& face)
{
    Canvas canvas(1870, 540);
    const int prize_side = 2 * 100; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &canvas, {0, 20, 410, 380}, prize_side, prize_side, 56, true);
    Draw_Sub_Scene_Prize(face, &canvas, {410, 20, 410, 380}, prize_side, prize_side, 56, false);
    const uint32_t rim = 0xFF2A2420, start_rim = 0xFF60E060;
    for (int stone = 0; stone < MG56_STONE_COUNT; stone++) {
        const bool start =
            std::find(std::begin(Mg56_Start_Stones), std::end(Mg56_Start_Stones), stone) != std::end(Mg56_Start_Stones);
        const Cls_Mg56_Stone_Param& row = Stones_Param[Mg56_Row_Of_Stone(stone)];
        std::vector<hgeRect> boxes = Hit_Boxes(row);
        const int big = int(std::find(n_sprite_lu, n_sprite_lu + MG56_BIG_STONE_COUNT, stone) - n_sprite_lu);
        if (big == MG56_BIG_STONE_COUNT) {
            Draw_Stone(face, &canvas, row, boxes, start ? start_rim : rim);
            continue;
        }
        const hgeRect& zone = big_stones_rects[big];
        const Cls_Mg56_Stone_Param& half = Stones_Param[n_sprite_rd[big]];
        std::vector<hgeRect> half_boxes = Hit_Boxes(half);
        boxes.push_back(zone);
        half_boxes.push_back(zone);
        Draw_Stone(face, &canvas, row, boxes, rim);
        Draw_Stone(face, &canvas, half, half_boxes, rim);
        for (const Cls_Mg56_Stone_Param* part : {&row, &half}) {
            const float x = part->Source_X + part->Source_W / 2 + (zone.x1 + zone.x2) / 2 - row.X;
            const float y = part->Source_Y + part->Source_H / 2 + (zone.y1 + zone.y2) / 2 - row.Y;
            Fill_Disc(&canvas, x, y, 13, 0xFF202020);
            Fill_Disc(&canvas, x, y, 11, Stone_Colour(big_stones_kind[big]));
            Draw_Label(face, &canvas, Box_Of(x - 9, y - 9, 18, 18), std::to_string(big_stones_kind[big]), 16, WHITE);
        }
    }
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        const Cls_Mg56_Tool_Param& tool = Tools_Params[t];
        canvas.Declare_Picture(Box_Of(tool.Icon_X, tool.Icon_Y, tool.Icon_W, tool.Icon_H));
        canvas.Declare_Picture(Box_Of(tool.Hand_X, tool.Hand_Y, tool.Hand_W, tool.Hand_H));
        Draw_Tool_Icon(face, &canvas, Box_Of(tool.Icon_X, tool.Icon_Y, tool.Icon_W, tool.Icon_H), t);
        Draw_Tool_In_Hand(&canvas, tool);
    }
    return canvas;
}

// Hundred tiles: the board's frame and the reward's niche behind it.
Canvas Tiles_Background(const Text_Face& face)
{
    Canvas canvas = Backdrop(face, 0xFF3E4A56, 0xFF222A32, "Hundred tiles (sample)");
    canvas.Fill({Background_X(454), Background_Y(266), 99, 259}, 0xFF141A20);
    canvas.Outline({Background_X(290), Background_Y(170), 432, 432}, 6, 0xFF8A6A3A);
    return canvas;
}

// The picture of the board, 420 x 420 from (0, 1), each tile with an arrow pointing up (upright) and
// its number, and the reward with its lit twin beside it.
Canvas Tiles_Atlas(const Text_Face& face)
{
    const int tile = 42, columns = MG57_COLUMN_COUNT;
    Canvas canvas(620, 424);
    // The tiles are cut from one picture of the whole board.
    canvas.Declare_Picture({0, 1, tile * columns, tile * columns});
    canvas.Vertical_Gradient({0, 1, tile * columns, tile * columns}, 0xFF5A8AC0, 0xFF406A30);
    Fill_Disc(&canvas, 210, 150, 70, 0xFFF0D060);
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        const int x = tile * (t % columns), y = tile * (t / columns) + 1;
        canvas.Outline({x, y, tile, tile}, 1, 0x80202020);
        canvas.Fill_Triangle(float(x) + 21, float(y) + 4, float(x) + 13, float(y) + 14, float(x) + 29, float(y) + 14,
                             WHITE);
        Draw_Label(face, &canvas, {x + 4, y + 18, tile - 8, 20}, std::to_string(t), 16, 0xFF101010);
    }
    // The reward box, (454, 266)-(553, 525), reaches a pixel less far right than the reward drawn about (505, 396).
    const int prize_w = 96, prize_h = 258;
    Draw_Sub_Scene_Prize(face, &canvas, {420, 0, 100, 260}, prize_w, prize_h, 57, false);
    Draw_Sub_Scene_Prize(face, &canvas, {520, 0, 100, 260}, prize_w, prize_h, 57, true);
    return canvas;
}

// The sparkle of a cleared stone and of a turning tile: one short burst.
std::string Sparkle_Preset()
{
    hgeParticleSystemInfo info{};
    info.emission = 80;
    info.lifetime = 0.3f;
    info.particle_life_min = 0.4f;
    info.particle_life_max = 0.8f;
    info.spread = 6.28f;
    info.speed_min = 30;
    info.speed_max = 90;
    info.gravity_min = 10;
    info.gravity_max = 30;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.color_start = hgeColorRGB(1.0f, 1.0f, 0.8f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.8f, 0.4f, 0.0f);
    return Particle_Preset_Bytes(info);
}

} // namespace

void Write_Sample_Maze_Stones_Tiles(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/3_3_mg_2_fon.jpg", Maze_Background(face));
    folder.Write_Png("textures/3_3_mg_2_img.png", Maze_Atlas(face));
    folder.Write_Jpeg("textures/3_4_mg_2_fon.jpg", Stones_Background(face));
    folder.Write_Png("textures/3_4_mg_2_img.png", Stones_Atlas(face));
    folder.Write_Jpeg("textures/3_5_mg_1_fon.jpg", Tiles_Background(face));
    folder.Write_Png("textures/3_5_mg_1_img.png", Tiles_Atlas(face));
    folder.Write_Bytes("textures/mini6_mag.psi", Sparkle_Preset());
}
