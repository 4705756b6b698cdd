// Chapter 7's numbered tiles, picture tiles, token network and twelve lights in the sample data set:
// backgrounds that show the boards, fields and places where the mini-games put them, atlases with a
// picture at every rectangle the mini-games cut, their slide and swap sparkle, and the chapter's help
// pictures.
#include <cmath>
#include <string>
#include <vector>

#include "sub_scenes/sliding_tiles_39.h"
#include "sub_scenes/sliding_tiles_72.h"
#include "sub_scenes/token_network.h"
#include "sub_scenes/twelve_piece_swap.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_chapter_7.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;
const int BACKGROUND_W = 800, BACKGROUND_H = 600;
// A background is drawn centred on the screen: its pixel (x, y) lies at screen (x + 112, y + 84).
const int SCREEN_TO_BACKGROUND_X = -112, SCREEN_TO_BACKGROUND_Y = -84;
const float PI = 3.1415927f;

// Help pages: one per mini-game of the chapter, page 0 first; the frame cuts eight.
const int HELP_PAGES = 8;
const std::vector<int> help_page_games = {39, 40, 41, 72, 75};

float Background_X(float screen_x)
{
    return screen_x + float(SCREEN_TO_BACKGROUND_X);
}

float Background_Y(float screen_y)
{
    return screen_y + float(SCREEN_TO_BACKGROUND_Y);
}

// The box of the given size centred on a screen point, in background pixels.
Box Background_Box(float screen_x, float screen_y, int w, int h)
{
    return {int(std::lrintf(Background_X(screen_x))) - w / 2, int(std::lrintf(Background_Y(screen_y))) - h / 2, w, h};
}

// A straight stroke of the given width between two points.
void Draw_Line(Canvas* canvas, float x0, float y0, float x1, float y1, float width, uint32_t colour)
{
    const float length = std::hypot(x1 - x0, y1 - y0);
    if (length == 0) return;
    const float nx = -(y1 - y0) / length * width / 2, ny = (x1 - x0) / length * width / 2;
    canvas->Fill_Triangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, colour);
    canvas->Fill_Triangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, colour);
}

// An arrow from the centre of the box pointing east: the way a token faces at angle 0.
// A token facing east about its point, hot_y down its cut: a disc inside the square of 40 x 40 where a click
// takes it whichever way it faces, its arrow along its east edge and its number.
void Draw_Token(const Text_Face& face, Canvas* canvas, const Box& cut, float hot_y, int number, uint32_t colour)
{
    const float x = float(cut.x) + float(cut.w) / 2, y = float(cut.y) + hot_y;
    Fill_Disc(canvas, x, y, 18, colour);
    canvas->Fill_Triangle(x + 17, y, x + 7, y - 8, x + 7, y + 8, 0xFF2A2010);
    Draw_Label(face, canvas, {int(x) - 15, int(y) - 9, 20, 18}, std::to_string(number), 16, WHITE);
}

// Numbered tiles: the 4x4 board with its places numbered, and the niche the reward slides out into.
Canvas Tiles_39_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF4A3E34, 0xFF2A221C, "");
    Draw_Board_Title(face, &canvas, "Numbered tiles (sample)");
    int home_order[MG39_TILE_COUNT];
    for (int i = 0; i < MG39_TILE_COUNT; i++) home_order[i] = i;
    Cls_Sliding_Tiles_39 board;
    Mg39_Preset(board, home_order);
    for (int place = 0; place < MG39_TILE_COUNT; place++) {
        const Cls_Slide_Tile& home = board.Mg39_Tiles[place];
        const Box box = Background_Box(float(home.Home_X), float(home.Home_Y), 86, 86);
        canvas.Fill(box, 0xFF1E1812);
        canvas.Outline(box, 2, 0xFF8A6A3A);
        Draw_Label(face, &canvas, box, std::to_string(place + 1), 22, 0xFF5A4A36);
    }
    const Box niche = Background_Box((MG39_REWARD_START_X + MG39_REWARD_END_X) / 2, MG39_REWARD_Y, 140, 130);
    canvas.Fill(niche, 0xFF141010);
    canvas.Outline(niche, 3, 0xFF8A6A3A);
    return canvas;
}

// Tiles i labelled i + 1 (the last one stands for the empty place), the cover, the reward and its lit twin.
Canvas Tiles_39_Atlas(const Text_Face& face)
{
    Canvas canvas(344, 474);
    for (int i = 0; i < MG39_TILE_COUNT; i++) {
        const Box box = {86 * (i % MG39_WIDTH), 86 * (i / MG39_WIDTH), 86, 86};
        Draw_Region(face, &canvas, {"", box, LABEL_NONE}, i == MG39_TILE_COUNT - 1 ? 0xFF3A3A3A : 0xFFC8A870, 0xFF);
        Draw_Label(face, &canvas, box, std::to_string(i + 1), 44, 0xFF2A1E10);
    }
    Draw_Region(face, &canvas, {"cover", {0, 344, 70, 130}, LABEL_CENTRE}, 0xFF6A5A44, 0xFF);
    for (const Box& reward : {Box{70, 344, 70, 130}, Box{140, 344, 70, 130}}) {
        canvas.Declare_Picture(reward);
        Draw_Prize(face, &canvas, {reward.x, reward.y + 25, reward.w, 80}, 39, reward.x == 140);
    }
    return canvas;
}

// Picture tiles: the 3x3 board's places at their centres.
Canvas Tiles_72_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF34404A, 0xFF1C242A, "");
    Draw_Board_Title(face, &canvas, "Picture tiles (sample)");
    for (int place = 0; place < MG72_TILE_COUNT; place++) {
        const Cls_Mg72_Splash_Param& param = Mg72_Splashes_Params[place];
        const Box box = Background_Box(float(param.x), float(param.y), 140, 140);
        canvas.Fill(box, 0xFF12181E);
        canvas.Outline(box, 2, 0xFF6A8AA0);
        Draw_Label(face, &canvas, box, std::to_string(place + 1), 26, 0xFF3A4A56);
    }
    return canvas;
}

// One picture cut into nine tiles, each with its number (the ninth is the piece that slides aside), what
// it uncovers, the reward and its lit twin.
Canvas Tiles_72_Atlas(const Text_Face& face)
{
    const int tile = 140, side = 3 * tile;
    Canvas canvas(side, 540);
    for (int i = 0; i < MG72_TILE_COUNT; i++)
        canvas.Declare_Picture({tile * (i % MG72_WIDTH), tile * (i / MG72_WIDTH), tile, tile});
    canvas.Vertical_Gradient({0, 0, side, side}, 0xFF6AA0D0, 0xFF4A7A3A);
    Fill_Disc(&canvas, 150, 140, 80, 0xFFF0D060);
    Draw_Line(&canvas, 0, 330, float(side), 260, 30, 0xFF3A5A2A);
    for (int i = 0; i < MG72_TILE_COUNT; i++) {
        const Box box = {tile * (i % MG72_WIDTH), tile * (i / MG72_WIDTH), tile, tile};
        canvas.Outline(box, 2, 0xC0202020);
        Draw_Label(face, &canvas, {box.x + 40, box.y + 40, 60, 60}, std::to_string(i + 1), 48, WHITE);
    }
    Draw_Region(face, &canvas, {"uncovered", {0, 420, 120, 120}, LABEL_CENTRE}, 0xFF2A2A34, 0xFF);
    for (const Box& reward : {Box{120, 420, 120, 120}, Box{240, 420, 120, 120}}) {
        canvas.Declare_Picture(reward);
        Draw_Prize(face, &canvas, {reward.x + 10, reward.y + 10, 100, 100}, 72, reward.x == 240);
    }
    return canvas;
}

// Token network: the niche the reward slides into, the hexagon's lines, and each field with the token
// that belongs there and a tick for the angle it must face.
Canvas Network_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF3E4A3A, 0xFF222A20, "");
    Draw_Board_Title(face, &canvas, "Token network (sample)");
    // The niche lies under the lower fields, as the tokens stand over the cover.
    const Box niche = Background_Box(MG40_REWARD_X, (MG40_REWARD_START_Y + MG40_REWARD_END_Y) / 2, 170, 124);
    canvas.Fill(niche, 0xFF141810);
    canvas.Outline(niche, 3, 0xFF8A9A6A);
    for (const Cls_Mg40_Field_Param& field : Mg40_Field_Params)
        for (int link : field.links) {
            const Cls_Mg40_Field_Param& other = Mg40_Field_Params[link];
            Draw_Line(&canvas, Background_X(float(field.x)), Background_Y(float(field.y)), Background_X(float(other.x)),
                      Background_Y(float(other.y)), 4, 0xFFA89A70);
        }
    for (int f = 0; f < MG40_FIELD_COUNT; f++) {
        const float x = Background_X(float(Mg40_Field_Params[f].x)), y = Background_Y(float(Mg40_Field_Params[f].y));
        Fill_Disc(&canvas, x, y, 30, 0xFF2A3024);
        Fill_Disc(&canvas, x, y, 26, 0xFF5A6A4A);
    }
    const int angles[MG40_DIRECTION_COUNT] = {0, 60, 120, 180, 240, 300};
    for (int t = 0; t < MG40_TOKEN_COUNT; t++) {
        const Cls_Mg40_Field_Param& target = Mg40_Field_Params[Mg40_Finish_Fields_Init[t]];
        const float x = Background_X(float(target.x)), y = Background_Y(float(target.y));
        const float angle = float(angles[Mg40_Finish_Rot_Angle_Init[t]]) * PI / 180;
        Draw_Line(&canvas, x + 26 * std::cos(angle), y - 26 * std::sin(angle), x + 40 * std::cos(angle),
                  y - 40 * std::sin(angle), 5, 0xFFF0D890);
        Draw_Label(face, &canvas, {int(x) - 20, int(y) - 20, 40, 40}, std::to_string(t), 26, 0xFFF0D890);
    }
    return canvas;
}

// Each token facing east with its number, plain and on its mark; the cover, the reward and its lit twin.
Canvas Network_Atlas(const Text_Face& face)
{
    Canvas canvas(350, 320);
    for (int t = 0; t < MG40_TOKEN_COUNT; t++) {
        canvas.Declare_Picture({70 * t, 0, 70, 60});
        canvas.Declare_Picture({70 * t, 60, 70, 60});
        Draw_Token(face, &canvas, {70 * t, 0, 70, 60}, 30, t, 0xFF8A7A5A);
        Draw_Token(face, &canvas, {70 * t, 60, 70, 60}, 25, t, 0xFFD8B850);
    }
    // The cover's rows above where the prize comes to rest, 44 px below where it starts under the cover.
    const Box cover = {0, 160, 170, 80};
    canvas.Declare_Picture(cover);
    Draw_Region(face, &canvas,
                {"cover", {cover.x, cover.y, cover.w, int(MG40_REWARD_END_Y - MG40_REWARD_START_Y)}, LABEL_CENTRE},
                0xFF5A6A4A, 0xFF);
    for (const Box& reward : {Box{170, 160, 170, 80}, Box{170, 240, 170, 80}}) {
        canvas.Declare_Picture(reward);
        Draw_Prize(face, &canvas, {reward.x + 41, reward.y, 88, 80}, 40, reward.y == 240);
    }
    return canvas;
}

// Twelve lights: the figure their lines draw when every piece is home, faint, and a ring at every place.
Canvas Swap_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF2E2A44, 0xFF18162A, "");
    Draw_Board_Title(face, &canvas, "Twelve lights (sample)");
    for (int piece = 0; piece < MG41_PIECE_COUNT; piece++)
        for (int ray : Mg41_Rays_Init[piece]) {
            if (ray < 0) continue;
            const int* from = Mg41_Place_Centres[Mg41_Finish_Fields_1_Init[piece]];
            const int* to = Mg41_Place_Centres[Mg41_Finish_Fields_1_Init[ray]];
            Draw_Line(&canvas, Background_X(float(from[0])), Background_Y(float(from[1])), Background_X(float(to[0])),
                      Background_Y(float(to[1])), 2, 0xFF4A4270);
        }
    for (const int* centre : Mg41_Place_Centres) {
        Fill_Disc(&canvas, Background_X(float(centre[0])), Background_Y(float(centre[1])), 16, 0xFF5A5080);
        Fill_Disc(&canvas, Background_X(float(centre[0])), Background_Y(float(centre[1])), 12, 0xFF221E36);
    }
    return canvas;
}

// The reward's lit twin, the reward, and the glow every piece shows.
Canvas Swap_Atlas(const Text_Face& face)
{
    Canvas canvas(320, 340);
    for (const Box& reward : {Box{0, 0, 140, 340}, Box{140, 0, 140, 340}}) {
        canvas.Declare_Picture(reward);
        Draw_Prize(face, &canvas, {reward.x + 26, reward.y + 130, 88, 80}, 41, reward.x == 0);
    }
    canvas.Declare_Picture({280, 0, 40, 40});
    for (int r = 20; r > 0; r -= 4) Fill_Disc(&canvas, 300, 20, float(r), (0xFFu - 8u * uint32_t(r)) << 24 | 0xFFFFFF);
    return canvas;
}

// The slide and swap sparkle: a short trail of sparks.
std::string Sparkle_Preset()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = 0.3f;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.6f;
    info.spread = 6.28f;
    info.speed_min = 20;
    info.speed_max = 60;
    info.size_start = 0.5f;
    info.size_end = 0.1f;
    info.color_start = hgeColorRGB(1.0f, 0.9f, 1.0f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.5f, 1.0f, 0.0f);
    return Particle_Preset_Bytes(info);
}

} // namespace

const std::vector<std::string> chapter_7_puzzle_pictures = {
    "textures/7_mg_help.png",    "textures/7_2_mg_1_fon.jpg", "textures/7_2_mg_1_img.png",
    "textures/7_2_mg_2_fon.jpg", "textures/7_2_mg_2_img.png", "textures/7_3_mg_1_fon.jpg",
    "textures/7_3_mg_1_img.png", "textures/7_4_mg_1_fon.jpg", "textures/7_4_mg_1_img.png",
};

void Write_Chapter_7_Puzzle_Art(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Png("textures/7_mg_help.png", Help_Pages(face, help_page_games, HELP_PAGES));
    folder.Write_Jpeg("textures/7_2_mg_1_fon.jpg", Tiles_39_Background(face));
    folder.Write_Png("textures/7_2_mg_1_img.png", Tiles_39_Atlas(face));
    folder.Write_Jpeg("textures/7_2_mg_2_fon.jpg", Tiles_72_Background(face));
    folder.Write_Png("textures/7_2_mg_2_img.png", Tiles_72_Atlas(face));
    folder.Write_Jpeg("textures/7_3_mg_1_fon.jpg", Network_Background(face));
    folder.Write_Png("textures/7_3_mg_1_img.png", Network_Atlas(face));
    folder.Write_Jpeg("textures/7_4_mg_1_fon.jpg", Swap_Background(face));
    folder.Write_Png("textures/7_4_mg_1_img.png", Swap_Atlas(face));
    folder.Write_Bytes("textures/mini39_par.psi", Sparkle_Preset());
}
