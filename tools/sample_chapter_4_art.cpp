// Chapter 4's art for the tile pile, the clothes on the figure, the linked knobs, the lever pairs and
// the untangling lines: backgrounds that show where each puzzle plays, at the places the sub-scenes'
// own layout tables give, atlases with a picture at every rectangle the sub-scenes cut, and the
// particle preset of the nails' sparks.
#include <string>
#include <vector>

#include "sub_scenes/clothes_order.h"
#include "sub_scenes/knob_turns.h"
#include "sub_scenes/lever_pairs.h"
#include "sub_scenes/tile_pairs.h"
#include "sub_scenes/untangle_lines.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020;
const uint32_t SOCKET = 0xFF1E1A14, BRASS = 0xFFC8A050, COPPER = 0xFFB06A40;
const int BACKGROUND_W = 800, BACKGROUND_H = 600;
// A background of 800 x 600 is drawn centred on the screen: screen point minus this offset.
const int SCREEN_TO_BACKGROUND_X = 112, SCREEN_TO_BACKGROUND_Y = 84;

Box Box_Of(float x, float y, float w, float h)
{
    return {int(x), int(y), int(w), int(h)};
}

// A box given on the screen, as it lies in a background.
Box On_Background(float x1, float y1, float x2, float y2)
{
    return Box_Of(x1 - SCREEN_TO_BACKGROUND_X, y1 - SCREEN_TO_BACKGROUND_Y, x2 - x1, y2 - y1);
}

// A square of the given half-size about a screen point, as it lies in a background.
Box Square_On_Background(float x, float y, float half)
{
    return On_Background(x - half, y - half, x + half, y + half);
}

void Disc_On_Background(Canvas* canvas, float x, float y, float radius, uint32_t colour)
{
    Fill_Disc(canvas, x - SCREEN_TO_BACKGROUND_X, y - SCREEN_TO_BACKGROUND_Y, radius, colour);
}

// A background with its title small in its top left corner, clear of the frame's title and skip bar.
Canvas Background(const Text_Face& face, uint32_t colour, const std::string& title)
{
    Canvas canvas(BACKGROUND_W, BACKGROUND_H);
    canvas.Vertical_Gradient({0, 0, BACKGROUND_W, BACKGROUND_H}, colour, 0xFF181818);
    Draw_Board_Title(face, &canvas, title);
    return canvas;
}

// A picture cut with its name, opaque.
void Picture(const Text_Face& face, Canvas* canvas, const std::string& name, const Box& box, uint32_t colour)
{
    Draw_Region(face, canvas, {name, box, box.w >= 60 && box.h >= 30 ? LABEL_CENTRE : LABEL_NONE}, colour, 0xFF);
}

// An arrow up the middle of the box: a shaft and a head.
void Up_Arrow(Canvas* canvas, const Box& box, uint32_t colour)
{
    const float middle = float(box.x) + float(box.w) / 2, top = float(box.y) + 3;
    const float head = float(box.w) / 3;
    canvas->Fill(Box_Of(middle - 2, top + head, 4, float(box.h) * 0.55f), colour);
    canvas->Fill_Triangle(middle, top, middle - head, top + head + 1, middle + head, top + head + 1, colour);
}

// The pile: the outline of every tile's place and the reward's hollow under the slider. In the atlas
// every tile's cell shows its number and its pair, partners in one colour, the key tile marked; the
// slider, the fixed panel and the reward.
void Write_Tile_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4A4038, "Tile pairs");
    background.Fill(On_Background(280, 235, 760, 545), 0xFF2E2820);
    for (int i = 0; i < MG23_TILE_COUNT; i++)
        background.Outline(Square_On_Background(Mg23_Tile_Centres[i][0], Mg23_Tile_Centres[i][1], 31), 1, 0xFF7A6A58);
    background.Fill(On_Background(382, 352, 522, 422), 0xFF181410); // the reward's hollow
    folder.Write_Jpeg("textures/4_5_mg_1_fon.jpg", background);

    Canvas atlas(540, 910);
    for (int pair = 0; pair < MG23_PAIR_COUNT; pair++)
        for (int tile : {Mg23_Pair_Params[pair].First, Mg23_Pair_Params[pair].Second}) {
            float x, y;
            Mg23_Tile_Cell(tile, x, y);
            const Box cell = Box_Of(x, y, MG23_CELL_SIZE, MG23_CELL_SIZE);
            atlas.Fill(cell, 0xFFE8E0C8);
            atlas.Outline(cell, 3, Palette(pair));
            const std::string label = tile == MG23_KEY_TILE ? "key" : std::to_string(tile);
            Draw_Label(face, &atlas, {cell.x + 4, cell.y + 6, 52, 30}, label, 26, INK);
            Draw_Label(face, &atlas, {cell.x + 4, cell.y + 36, 52, 18}, "p" + std::to_string(pair), 15, Palette(pair));
        }
    Picture(face, &atlas, "slider", {360, 0, 180, 140}, 0xFF6A5A48);
    Picture(face, &atlas, "panel", {360, 140, 180, 140}, 0xFF5A4A3A);
    Picture(face, &atlas, "reward", {0, 840, 140, 70}, 0xFF8E5A3E);
    Picture(face, &atlas, "reward, lit", {140, 840, 140, 70}, 0xFFC08A5E);
    folder.Write_Png("textures/4_5_mg_1_img.png", atlas);
}

// The figure with its three drop rectangles and the pieces' places about it. In the atlas every
// piece at home and carried, every stage picture, the frames of the idle animation, the prop, the
// picture that leaves and the three reward pictures.
void Write_Clothes_Order(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4E4458, "Clothes in order");
    for (int t = 0; t < MG58_TARGET_COUNT; t++) {
        const hgeRect& target = Mg58_Target_Rects[t];
        const Box box = On_Background(target.x1, target.y1, target.x2, target.y2);
        background.Fill(box, 0xFF8A7A6A);
        background.Outline(box, 2, 0xFFF0E0A0);
        Draw_Label(face, &background, {box.x + 2, box.y + 2, 60, 14}, "drop " + std::to_string(t + 1), 12, INK);
    }
    Disc_On_Background(&background, 640, 165, 28, 0xFFB0A090); // the figure's head
    // The order the pieces go on in, left of the figure.
    const std::vector<int> order = Clothes_Placement_Order();
    const int side = 24, top = 150;
    Draw_Label(face, &background, On_Background(130, top, 200, top + side), "order:", 18, WHITE);
    for (size_t k = 0; k < order.size(); k++) {
        const Box box = On_Background(200 + float(side * int(k)), top, 200 + float(side * int(k + 1)), top + side);
        background.Fill(box, Palette(order[k]));
        background.Outline(box, 1, INK);
        Draw_Label(face, &background, box, std::to_string(order[k]), 18, WHITE);
    }
    for (const Cls_Mg58_Piece_Param& piece : Clothes_Params)
        for (int r = 0; r < piece.Hit_Rect_Count; r++) {
            const hgeRect& rect = piece.Hit_Rects[r];
            background.Outline(On_Background(rect.x1, rect.y1, rect.x2, rect.y2), 1, 0xFF8A8098);
        }
    folder.Write_Jpeg("textures/4_2_mg_1_fon.jpg", background);

    Canvas atlas(1290, 980);
    Picture(face, &atlas, "leaves", {0, 0, 380, 200}, 0xFF7A6A9A);
    Picture(face, &atlas, "reward, lit", {380, 0, 460, 200}, 0xFFC08A5E);
    // The reward area, the prop and the idle animation lie one over the other round the figure's foot:
    // only the reward shows its name.
    Draw_Region(face, &atlas, {"", {380, 200, 460, 200}, LABEL_NONE}, 0xFF5A4A3A, 0xFF);
    Picture(face, &atlas, "reward", {380, 400, 460, 200}, 0xFF8E5A3E);
    Draw_Region(face, &atlas, {"", {70, 200, 310, 260}, LABEL_NONE}, 0xFF6A5A48, 0xFF);
    for (const Box& frame : Animation_Frames(atlas.Width(), 10, 800, 170, 180, 4))
        Draw_Region(face, &atlas, {"", frame, LABEL_NONE}, Palette(7), 0xFF);
    // At home a piece shows only where a click takes it, so that the pieces lying about hide one another
    // little, numbered as the order shows it where the pieces drawn over it leave room.
    std::vector<Heap_Piece> heap;
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) {
        const Cls_Mg58_Piece_Param& piece = Clothes_Params[i - 1];
        const std::string name = "piece " + std::to_string(i);
        std::vector<Box> parts;
        for (int r = 0; r < piece.Hit_Rect_Count; r++) {
            const hgeRect& hit = piece.Hit_Rects[r];
            parts.push_back(Box_Of(hit.x1, hit.y1, hit.x2 - hit.x1, hit.y2 - hit.y1));
        }
        const Box home = Box_Of(piece.Home.x - float(piece.W) / 2, piece.Home.y - float(piece.H) / 2, float(piece.W),
                                float(piece.H));
        heap.push_back({{piece.X, piece.Y, piece.W, piece.H}, home, parts, std::to_string(i), Palette(i)});
        int x, y;
        Mg58_Carried_Cell(i, x, y);
        Picture(face, &atlas, name + "\ncarried", {x, y, piece.W, piece.H}, Palette(i));
        for (int s = 0; s < piece.Stage_Count; s++) {
            const Cls_Mg58_Stage_Param& stage = piece.Stages[s];
            Picture(face, &atlas, std::to_string(i) + "." + std::to_string(s), {stage.X, stage.Y, stage.W, stage.H},
                    Palette(i));
        }
    }
    Draw_Heap(face, &atlas, heap, 30);
    folder.Write_Png("textures/4_2_mg_1_img.png", atlas);
}

// The eleven knobs' sockets. In the atlas the three knob pictures, each with an "up" mark at the top
// of its cell (a knob stands upright drawn as it is cut), and the reward.
void Write_Knob_Turns(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3E4E58, "Linked knobs");
    for (int k = 0; k < MG59_KNOB_COUNT; k++) {
        const hgeVector& place = Knobs_Param[k].Pos;
        Disc_On_Background(&background, place.x, place.y, 44, SOCKET);
        Disc_On_Background(&background, place.x, place.y, 38, 0xFF3A3630);
        Draw_Label(face, &background, Square_On_Background(place.x + 40, place.y + 40, 10), std::to_string(k), 14,
                   WHITE);
    }
    folder.Write_Jpeg("textures/4_3_mg_2_fon.jpg", background);

    Canvas atlas(450, 190);
    Picture(face, &atlas, "reward", {0, 0, 190, 190}, 0xFF8E5A3E);
    Picture(face, &atlas, "reward, lit", {190, 0, 190, 190}, 0xFFC08A5E);
    for (const Box& cell : {Box{380, 0, 50, 90}, Box{380, 90, 30, 80}, Box{410, 90, 40, 70}}) {
        atlas.Fill({cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4}, BRASS);
        atlas.Outline(cell, 2, 0xFF5A4020);
        Up_Arrow(&atlas, cell, INK);
        Draw_Label(face, &atlas, {cell.x, cell.y + cell.h - 16, cell.w, 14}, "up", 12, INK);
    }
    folder.Write_Png("textures/4_3_mg_2_img.png", atlas);
}

// The sixteen levers' slots and lamps' sockets in their two columns, and the niche of the reward
// behind the covers. In the atlas the levers on and off of each column, the lamp, the two covers and
// the reward.
void Write_Lever_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF584638, "Lever pairs");
    background.Fill(Square_On_Background(741, 386, 95), 0xFF201812);
    for (const Cls_Mg60_Lever_Param& lever : Lever_Params) {
        background.Fill(On_Background(lever.Pos.x - 12, lever.Pos.y - 22, lever.Pos.x + 12, lever.Pos.y + 22), SOCKET);
        Disc_On_Background(&background, lever.Lamp.x, lever.Lamp.y, 24, SOCKET);
        Disc_On_Background(&background, lever.Lamp.x, lever.Lamp.y, 18, 0xFF4A4038);
    }
    folder.Write_Jpeg("textures/4_5_mg_2_fon.jpg", background);

    Canvas atlas(620, 520);
    Picture(face, &atlas, "cover 1", {70, 0, 280, 370}, 0xFF6A5A48);
    Picture(face, &atlas, "cover 2", {350, 0, 270, 370}, 0xFF5A4A3A);
    Fill_Disc(&atlas, 40, 410, 36, 0xC0FFD060);
    Fill_Disc(&atlas, 40, 410, 20, 0xFFFFF0B0);
    Picture(face, &atlas, "reward", {80, 370, 180, 150}, 0xFF8E5A3E);
    Picture(face, &atlas, "reward, lit", {440, 370, 180, 150}, 0xFFC08A5E);
    for (int column = 0; column < 2; column++) {
        const int x = 40 * column;
        // On: the handle up and green; off: the handle down and grey.
        atlas.Fill({x, 450, 20, 40}, 0xFF303030);
        atlas.Fill({x + 7, 452, 6, 22}, 0xFF60D060);
        Fill_Disc(&atlas, float(x) + 10, 455, 5, column ? COPPER : BRASS);
        atlas.Fill({x + 20, 450, 20, 40}, 0xFF303030);
        atlas.Fill({x + 27, 466, 6, 22}, 0xFF909090);
        Fill_Disc(&atlas, float(x) + 30, 485, 5, column ? COPPER : BRASS);
    }
    folder.Write_Png("textures/4_5_mg_2_img.png", atlas);
}

// The board with its eight nail places. In the atlas the four result pictures, the reward (the third
// picture's cell) and its highlight, and the nail.
void Write_Untangle_Lines(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3A4A3A, "Untangling lines");
    background.Fill(On_Background(270, 210, 740, 590), 0xFF5A4A30);
    for (const Cls_Mg61_Nail_Param& nail : Nail_Params) {
        Disc_On_Background(&background, nail.Home.x, nail.Home.y, 24, 0xFFD0C0A0);
        Disc_On_Background(&background, nail.Home.x, nail.Home.y, 18, 0xFF3A2E1E);
    }
    folder.Write_Jpeg("textures/4_2_mg_2_fon.jpg", background);

    Canvas atlas(820, 542);
    for (int p = 0; p < MG61_PICTURE_COUNT; p++) {
        const Cls_Mg61_Picture_Param& picture = Mg61_Picture_Params[p];
        Picture(face, &atlas, "result " + std::to_string(p + 1), {picture.X, picture.Y, picture.W, picture.H},
                Palette(p + 2));
    }
    Picture(face, &atlas, "reward, lit", {240, 182, 180, 360}, 0xFFC08A5E);
    Picture(face, &atlas, "reward\n(result 3)", {420, 182, 180, 360}, 0xFF8E5A3E);
    Fill_Disc(&atlas, 800, 202, 18, 0xFF6A6A70);
    Fill_Disc(&atlas, 800, 202, 11, 0xFFC0C0C8);
    folder.Write_Png("textures/4_2_mg_2_img.png", atlas);
}

// The nails' sparks trail for as long as they glide.
void Write_Presets(Sample_Folder& folder)
{
    hgeParticleSystemInfo sparks{};
    sparks.emission = 60;
    sparks.lifetime = -1;
    sparks.particle_life_min = 0.2f;
    sparks.particle_life_max = 0.5f;
    sparks.spread = 6.28f;
    sparks.speed_min = 10;
    sparks.speed_max = 40;
    sparks.size_start = 0.5f;
    sparks.size_end = 0.1f;
    sparks.color_start = hgeColorRGB(1.0f, 0.9f, 0.6f, 1.0f);
    sparks.color_end = hgeColorRGB(1.0f, 0.5f, 0.2f, 0.0f);
    folder.Write_Bytes("textures/mini39_par.psi", Particle_Preset_Bytes(sparks));
}

} // namespace

void Write_Sample_Chapter_4_Art(Sample_Folder& folder)
{
    Write_Tile_Pairs(folder);
    Write_Clothes_Order(folder);
    Write_Knob_Turns(folder);
    Write_Lever_Pairs(folder);
    Write_Untangle_Lines(folder);
    Write_Presets(folder);
}
