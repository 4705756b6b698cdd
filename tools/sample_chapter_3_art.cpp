// Chapter 3's art for the slingshot and chandelier, the five rings and seven pieces, the twelve levers
// and close-ups 16, 19 and 20: backgrounds that show where each sub-scene plays, atlases with a
// picture at every rectangle the sub-scenes cut, drawn from the sub-scenes' own layout tables, and the
// particle presets of their flames, dust and sparks. The minimal chapter writer has written these files
// as plain pictures before; this part writes them over.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/text.h"

#include "sub_scenes/chandelier.h"
#include "sub_scenes/levers.h"
#include "sub_scenes/rings_and_pieces.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"
#include "tools/sample_sub_scenes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t IRON = 0xFF4A4640, BRASS = 0xFFC8A050, WAX = 0xFFF0E6C8, SOOT = 0xFF5A5650;
const int BACKGROUND_W = 800, BACKGROUND_H = 600;
// A background of 800 x 600 is drawn centred on the screen: screen point minus this offset.
const int SCREEN_TO_BACKGROUND_X = 112, SCREEN_TO_BACKGROUND_Y = 84;
const float PI = 3.1415927f;
// The reward box of the mini-games: 40 px to every side of the reward point; of the close-ups 90 x 70.
const int PRIZE_SIDE = 2 * 40, CLOSE_UP_PRIZE_W = 2 * 90, CLOSE_UP_PRIZE_H = 2 * 70;

void Declare_Pictures(Canvas* canvas, const std::vector<Box>& cuts)
{
    for (const Box& cut : cuts) canvas->Declare_Picture(cut);
}

// A straight stroke of the given width.
void Line(Canvas* canvas, float x0, float y0, float x1, float y1, float width, uint32_t colour)
{
    const float length = std::hypot(x1 - x0, y1 - y0);
    if (length <= 0) return;
    const float nx = -(y1 - y0) / length * width / 2, ny = (x1 - x0) / length * width / 2;
    canvas->Fill_Triangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, colour);
    canvas->Fill_Triangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, colour);
}

// The ring between the two radii round (x, y), with its coverage at both edges.
void Fill_Annulus(Canvas* canvas, float x, float y, float inner, float outer, uint32_t colour)
{
    for (int row = int(y - outer) - 1; row <= int(y + outer) + 1; row++)
        for (int column = int(x - outer) - 1; column <= int(x + outer) + 1; column++) {
            const float distance = std::hypot(float(column) + 0.5f - x, float(row) + 0.5f - y);
            const float coverage = std::clamp(std::min(outer - distance, distance - inner) + 0.5f, 0.0f, 1.0f);
            if (coverage > 0 && column >= 0 && row >= 0 && column < canvas->Width() && row < canvas->Height())
                canvas->Blend(column, row, colour, int(std::lrintf(coverage * 255)));
        }
}

Box Box_Of(float x, float y, float w, float h)
{
    return {int(x), int(y), int(w), int(h)};
}

// Lays the colour, with its alpha, over every pixel of the box.
void Shade(Canvas* canvas, const Box& box, uint32_t colour)
{
    for (int y = box.y; y < box.y + box.h; y++)
        for (int x = box.x; x < box.x + box.w; x++) canvas->Blend(x, y, colour, 255);
}

// A background with the outline of the area where the sub-scene plays, given on the screen, and its
// title small in its top left corner, clear of the frame's title and skip bar.
Canvas Background(const Text_Face& face, uint32_t colour, const std::string& title, const Box& screen_area)
{
    Canvas canvas(BACKGROUND_W, BACKGROUND_H);
    canvas.Vertical_Gradient({0, 0, BACKGROUND_W, BACKGROUND_H}, colour, 0xFF181818);
    const Box area = {screen_area.x - SCREEN_TO_BACKGROUND_X, screen_area.y - SCREEN_TO_BACKGROUND_Y, screen_area.w,
                      screen_area.h};
    Shade(&canvas, area, 0x30FFFFFF);
    canvas.Outline(area, 2, 0xFF8A8A8A);
    Draw_Board_Title(face, &canvas, title);
    return canvas;
}

hgeParticleSystemInfo Burst(int emission, float lifetime, float speed, hgeColorRGB start, hgeColorRGB end)
{
    hgeParticleSystemInfo info{};
    info.emission = emission;
    info.lifetime = lifetime;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.8f;
    info.spread = 2 * PI;
    info.speed_min = speed / 2;
    info.speed_max = speed;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.color_start = start;
    info.color_end = end;
    return info;
}

// The candle flames burn upwards for ever; the dust bursts once; the sparks of the rings trail for ever,
// the place and alignment sparkles burst, and the miss sparkle glows for a second.
void Write_Presets(Sample_Folder& folder)
{
    hgeParticleSystemInfo flame{};
    flame.emission = 40;
    flame.lifetime = -1;
    flame.particle_life_min = 0.2f;
    flame.particle_life_max = 0.4f;
    flame.spread = 0.4f;
    flame.speed_min = 20;
    flame.speed_max = 40;
    flame.size_start = 0.5f;
    flame.size_end = 0.1f;
    flame.color_start = hgeColorRGB(1.0f, 0.85f, 0.4f, 1.0f);
    flame.color_end = hgeColorRGB(1.0f, 0.3f, 0.1f, 0.0f);
    folder.Write_Bytes("textures/mini5_fire.psi", Particle_Preset_Bytes(flame));
    hgeParticleSystemInfo dust =
        Burst(300, 0.2f, 120, hgeColorRGB(0.75f, 0.7f, 0.6f, 0.8f), hgeColorRGB(0.6f, 0.55f, 0.5f, 0.0f));
    dust.gravity_min = dust.gravity_max = -20;
    dust.size_start = 1.2f;
    dust.size_end = 2.0f;
    folder.Write_Bytes("textures/mini14_par.psi", Particle_Preset_Bytes(dust));
    folder.Write_Bytes("textures/mini15_par.psi",
                       Particle_Preset_Bytes(Burst(400, 0.2f, 160, hgeColorRGB(1.0f, 0.95f, 0.6f, 1.0f),
                                                   hgeColorRGB(1.0f, 0.6f, 0.2f, 0.0f))));
    folder.Write_Bytes("textures/mini15_kol.psi",
                       Particle_Preset_Bytes(Burst(80, -1, 30, hgeColorRGB(0.6f, 0.9f, 1.0f, 1.0f),
                                                   hgeColorRGB(0.3f, 0.5f, 1.0f, 0.0f))));
    folder.Write_Bytes("textures/lose_mg.psi",
                       Particle_Preset_Bytes(Burst(60, 1.0f, 40, hgeColorRGB(1.0f, 0.4f, 0.3f, 1.0f),
                                                   hgeColorRGB(0.6f, 0.1f, 0.1f, 0.0f))));
}

// The chandelier hanging from the middle of its top edge, arms out to its candles. What a stone puts out is
// drawn strong, each candle in the 20 x 20 square about its base point where the game tests the stone's landing;
// the rod, the hub and the arms, which take no stone, faint.
void Draw_Chandelier(Canvas* canvas, int top, bool lit)
{
    const float hang_x = 125, hub_y = float(top) + 60;
    const uint32_t faint = 0x30000000, metal = (lit ? BRASS : SOOT) & 0x00FFFFFF;
    Line(canvas, hang_x, float(top), hang_x, hub_y, 4, faint | (IRON & 0x00FFFFFF));
    canvas->Fill(Box_Of(hang_x - 12, hub_y - 12, 24, 24), faint | metal);
    for (const Cls_Mg14_Candle_Param& candle : Mg14_Candle_Params) {
        // The candle's base point, as the chandelier hangs from (511, 130).
        const float x = candle.Base_X - 511 + hang_x, y = candle.Base_Y - MG14_HANGING_Y + float(top);
        Line(canvas, hang_x, hub_y, x, y + 8, 5, faint | metal);
        canvas->Fill(Box_Of(x - 8, y + 6, 16, 3), 0xFF000000 | metal);
        canvas->Fill(Box_Of(x - 3, y - 2, 6, 8), lit ? WAX : 0xFF9A968C);
        if (lit) Fill_Disc(canvas, x, y - 5, 4, 0xFFFFD070);
    }
}

// The slingshot: a fork on a handle, its band pulled back further in each frame.
void Draw_Slingshot(Canvas* canvas, const Box& frame, int pull)
{
    const float x = float(frame.x), y = float(frame.y);
    Line(canvas, x + 60, y + 190, x + 60, y + 110, 14, 0xFF6A4A2A);
    Line(canvas, x + 60, y + 112, x + 20, y + 30, 10, 0xFF6A4A2A);
    Line(canvas, x + 60, y + 112, x + 100, y + 30, 10, 0xFF6A4A2A);
    const float pouch_y = y + 36 + 30 * float(pull);
    Line(canvas, x + 20, y + 32, x + 60, pouch_y, 3, 0xFFB04030);
    Line(canvas, x + 100, y + 32, x + 60, pouch_y, 3, 0xFFB04030);
    Fill_Disc(canvas, x + 60, pouch_y, 6, 0xFF8A8070);
}

void Write_Mini_Game_14(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // The aiming area, and the slingshot's foot line below it.
    folder.Write_Jpeg("textures/3_2_mg_1_fon.jpg",
                      Background(face, 0xFF3A3040, "Shoot out the candles", {172, 90, 680, 480}));
    Canvas atlas(1024, 512);
    Declare_Pictures(
        &atlas, {{0, 0, 250, 230}, {0, 230, 250, 230}, {250, 0, 170, 250}, {250, 250, 18, 18}, {275, 250, 44, 44}});
    Draw_Chandelier(&atlas, 0, true);
    Draw_Chandelier(&atlas, 230, false);
    // The lower part hangs 213 px below the suspension point, 88 px left of its middle.
    Line(&atlas, 338, 0, 338, 200, 4, IRON);
    atlas.Fill_Triangle(308, 200, 368, 200, 338, 249, BRASS);
    Fill_Disc(&atlas, 338, 200, 30, BRASS);
    Draw_Sub_Scene_Prize(face, &atlas, {420, 0, 260, 130}, PRIZE_SIDE, PRIZE_SIDE, 14, false);
    Draw_Sub_Scene_Prize(face, &atlas, {420, 130, 260, 130}, PRIZE_SIDE, PRIZE_SIDE, 14, true);
    Fill_Disc(&atlas, 259, 259, 8.5f, 0xFF8A8070);
    // The aiming cross: a ring and its hairs.
    Fill_Annulus(&atlas, 297, 272, 14, 18, 0xFFE04030);
    atlas.Fill({296, 252, 2, 40}, 0xFFE04030);
    atlas.Fill({277, 271, 40, 2}, 0xFFE04030);
    for (int frame = 0; frame < 3; frame++) {
        atlas.Declare_Picture({320 + 120 * frame, 260, 120, 190});
        Draw_Slingshot(&atlas, {320 + 120 * frame, 260, 120, 190}, frame);
    }
    folder.Write_Png("textures/3_2_mg_1_img.png", atlas);
}

// The board's middle, about which the rings turn, on the screen and in the board's picture (drawn
// centred on (510, 382)).
const float RING_CENTRE_X = 512, RING_CENTRE_Y = 381;
const float BOARD_LEFT = 510 - 235, BOARD_TOP = 382 - 230;
// The radius of the hole in the middle of the innermost ring.
const float INNER_RING_HOLE = 20;

// Each piece's place as a ring of the piece's size with the piece's number, on a clear picture the
// size of the board.
Canvas Piece_Places(const Text_Face& face)
{
    Canvas places(470, 460);
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        const Cls_Mg15_Piece_Param& piece = Mg15_Piece_Params[i];
        const float x = piece.Place_X - BOARD_LEFT, y = piece.Place_Y - BOARD_TOP;
        Fill_Annulus(&places, x, y, piece.R - 3, piece.R, 0xFFF0E0A0);
        Draw_Label(face, &places, Box_Of(x - piece.R, y - piece.R, 2 * piece.R, 2 * piece.R), std::to_string(i + 1),
                   piece.R, 0xFFF0E0A0);
    }
    return places;
}

// A ring of the board: its band, a notch at angle 0 so that the player sees when it lines up, and the
// part of the pieces' places that lies on the band while the rings stand at angle 0.
void Draw_Ring(Canvas* canvas, const Cls_Mg15_Ring_Param& ring, float inner, uint32_t colour, const Canvas& places)
{
    const float x = ring.Source_X + ring.Hot_X, y = ring.Source_Y + ring.Hot_Y, outer = ring.Source_W / 2;
    Fill_Annulus(canvas, x, y, inner + 1, outer - 1, colour);
    Fill_Annulus(canvas, x, y, outer - 4, outer - 1, 0xFF2A2420);
    canvas->Fill(Box_Of(x - 5, y - outer + 2, 10, outer - inner - 4), 0xFFF0E0A0);
    for (int row = int(y - outer); row < int(y + outer); row++)
        for (int column = int(x - outer); column < int(x + outer); column++) {
            const float distance = std::hypot(float(column) + 0.5f - x, float(row) + 0.5f - y);
            if (distance <= inner + 1 || distance >= outer - 4) continue;
            const int px = column - int(x) + int(RING_CENTRE_X - BOARD_LEFT);
            const int py = row - int(y) + int(RING_CENTRE_Y - BOARD_TOP);
            if (px < 0 || py < 0 || px >= places.Width() || py >= places.Height()) continue;
            const uint32_t mark = places.Pixels()[size_t(py * places.Width() + px)];
            if (mark >> 24) canvas->Blend(column, row, mark | 0xFF000000, int(mark >> 24));
        }
}

// Clears every pixel of the ring's picture that some resting turn of the ring carries off its click boxes: the
// ring shows only where a click takes it, however it stands.
void Keep_Where_The_Ring_Takes_Clicks(Canvas* canvas, const Cls_Mg15_Ring_Param& ring, const hgeRect* ring_boxes)
{
    const float x = ring.Source_X + ring.Hot_X, y = ring.Source_Y + ring.Hot_Y;
    const std::vector<hgeRect> boxes(ring_boxes, ring_boxes + ring.Hit_Rect_Count);
    for (int row = int(ring.Source_Y); row < int(ring.Source_Y + ring.Source_H); row++)
        for (int column = int(ring.Source_X); column < int(ring.Source_X + ring.Source_W); column++) {
            const float dx = float(column) + 0.5f - x, dy = float(row) + 0.5f - y;
            bool kept = true;
            for (int k = 0; k < ring.Positions && kept; k++) {
                const float a = ring.Ring_Step * float(k), c = std::cos(a), s = std::sin(a);
                kept = Well_Inside(boxes, MG15_CENTRE_X + dx * c - dy * s, MG15_CENTRE_Y + dx * s + dy * c);
            }
            if (!kept) canvas->Fill({column, row, 1, 1}, 0);
        }
}

void Write_Mini_Game_15(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // The board, and the trays beside it where the pieces wait.
    Canvas background = Background(face, 0xFF2E4036, "Turn the rings, then place the pieces", {275, 152, 470, 460});
    for (const Cls_Mg15_Piece_Param& piece : Mg15_Piece_Params)
        Fill_Disc(&background, piece.Home_X - SCREEN_TO_BACKGROUND_X, piece.Home_Y - SCREEN_TO_BACKGROUND_Y,
                  piece.R + 6, 0x60000000);
    folder.Write_Jpeg("textures/3_3_mg_1_fon.jpg", background);

    // The rings reach x 1062 and y 1114.
    Canvas atlas(1062, 1114);
    Declare_Pictures(&atlas, {{0, 0, 470, 460}, {870, 0, 140, 510}, {870, 510, 90, 90}});
    atlas.Fill({0, 0, 470, 460}, 0xFF5A4A3A);
    atlas.Outline({0, 0, 470, 460}, 6, 0xFF3A2A1A);
    // The gold mark above the rings' middle, where their notches line up.
    const float mark_x = RING_CENTRE_X - BOARD_LEFT;
    atlas.Fill_Triangle(mark_x - 12, 1, mark_x + 12, 1, mark_x, 15, BRASS);
    // The places, where the board shows each piece's outline and number.
    const Canvas places = Piece_Places(face);
    for (int row = 0; row < places.Height(); row++)
        for (int column = 0; column < places.Width(); column++) {
            const uint32_t mark = places.Pixels()[size_t(row * places.Width() + column)];
            if (mark >> 24) atlas.Blend(column, row, mark | 0xFF000000, int(mark >> 24));
        }
    Draw_Sub_Scene_Prize(face, &atlas, {470, 0, 400, 380}, PRIZE_SIDE, PRIZE_SIDE, 15, false);
    Draw_Sub_Scene_Prize(face, &atlas, {470, 380, 400, 380}, PRIZE_SIDE, PRIZE_SIDE, 15, true);
    Draw_Region(face, &atlas, {"side picture", {870, 0, 140, 510}, LABEL_CENTRE}, 0xFF4E7E6A, 0xFF);
    // The hub, drawn over the rings, covers no more than the hole in the innermost ring.
    Fill_Disc(&atlas, 915, 555, INNER_RING_HOLE - 2, BRASS);
    Fill_Disc(&atlas, 915, 555, INNER_RING_HOLE / 2, 0xFF8A6A30);
    const uint32_t ring_colours[MG15_RING_COUNT] = {0xFF8A5A3A, 0xFF6A7A4A, 0xFF4A6A8A, 0xFF7A4A7A, 0xFF8A7A4A};
    float inner = 0;
    for (int i = 0; i < MG15_RING_COUNT; i++) {
        const Cls_Mg15_Ring_Param& ring = Mg15_Ring_Params[i];
        atlas.Declare_Picture(Box_Of(ring.Source_X, ring.Source_Y, ring.Source_W, ring.Source_H));
        Draw_Ring(&atlas, Mg15_Ring_Params[i], i == 0 ? INNER_RING_HOLE : inner, ring_colours[i], places);
        Keep_Where_The_Ring_Takes_Clicks(&atlas, Mg15_Ring_Params[i], Mg15_Ring_Hit_Rects[i]);
        inner = Mg15_Ring_Params[i].Source_W / 2;
    }
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        const Cls_Mg15_Piece_Param& piece = Mg15_Piece_Params[i];
        atlas.Declare_Picture(Box_Of(piece.Source_X, piece.Source_Y, piece.Source_W, piece.Source_H));
        // Inside the square where a click picks it up from its tray, 5 px smaller than the piece on every side.
        Fill_Disc(&atlas, piece.Source_X + piece.R, piece.Source_Y + piece.R, piece.R - 6, Palette(i));
        Draw_Label(face, &atlas, Box_Of(piece.Source_X, piece.Source_Y, piece.Source_W, piece.Source_H),
                   std::to_string(i + 1), piece.R, WHITE);
    }
    folder.Write_Png("textures/3_3_mg_1_img.png", atlas);
}

// A lever in one of its states, drawn only inside the box where a click takes it in that state: a handle along
// the box's longer side and, at its end away from the pivot, a knob showing the state's number.
void Draw_Lever(const Text_Face& face, Canvas* canvas, const Box& cell, const Cls_Mg17_Lever_Param& lever, int state)
{
    const hgeRect& area = lever.State_Rects[state];
    // The cell is drawn with its middle, the pivot, at the lever's draw point.
    const float pivot_x = float(cell.x) + float(cell.w) / 2, pivot_y = float(cell.y) + float(cell.h) / 2;
    const float x1 = std::max(area.x1 - lever.X + pivot_x, float(cell.x)) + 2;
    const float x2 = std::min(area.x2 - lever.X + pivot_x, float(cell.x + cell.w)) - 2;
    const float y1 = std::max(area.y1 - lever.Y + pivot_y, float(cell.y)) + 2;
    const float y2 = std::min(area.y2 - lever.Y + pivot_y, float(cell.y + cell.h)) - 2;
    const float knob = std::min(x2 - x1, y2 - y1) / 2;
    float near_x = (x1 + x2) / 2, near_y = (y1 + y2) / 2, far_x = near_x, far_y = near_y;
    if (x2 - x1 >= y2 - y1) {
        near_x = x1 + knob, far_x = x2 - knob;
        if (std::fabs(near_x - pivot_x) > std::fabs(far_x - pivot_x)) std::swap(near_x, far_x);
    } else {
        near_y = y1 + knob, far_y = y2 - knob;
        if (std::fabs(near_y - pivot_y) > std::fabs(far_y - pivot_y)) std::swap(near_y, far_y);
    }
    Line(canvas, near_x, near_y, far_x, far_y, knob, IRON);
    Fill_Disc(canvas, near_x, near_y, knob * 0.6f, BRASS);
    Fill_Disc(canvas, far_x, far_y, knob, 0xFFB03A2A);
    Draw_Label(face, canvas, Box_Of(far_x - knob, far_y - knob, 2 * knob, 2 * knob), std::to_string(state), knob * 1.5f,
               WHITE);
}

// The goal: the number each lever must show, in a box above the lever, the upper levers' in a row over the
// lower levers', in a strip over the groups.
void Draw_Lever_Goals(Goal_Painter& painter)
{
    const int side = 28, upper_y = 158, lower_y = 192; // on the screen
    painter.Label({130 - SCREEN_TO_BACKGROUND_X, upper_y - SCREEN_TO_BACKGROUND_Y, 56, 2 * side + 6}, "goal", 24,
                  WHITE);
    for (int g = 0; g < MG17_GROUP_COUNT; g++)
        for (int l = 0; l < MG17_LEVER_COUNT; l++) {
            const Cls_Mg17_Lever_Param& lever = Mg17_Group_Params[g].Levers[l];
            const Box box = {int(lever.X) - side / 2 - SCREEN_TO_BACKGROUND_X,
                             (l < 2 ? upper_y : lower_y) - SCREEN_TO_BACKGROUND_Y, side, side};
            painter.Mark_Box(box, 0xFF2A2420);
            painter.Picture()->Outline(box, 2, BRASS);
            painter.Label(box, std::to_string(Mg17_Target_States[g][l]), 24, WHITE);
        }
}

// A mini-game's prize in a cut too low for the words' plate over the lower part of the piece: the piece at the left
// of the reward box (80 px wide, about the cut's middle) and its words beside it, one word a line but for the piece's
// number, as many words a line as fit, at the least size whose letters stand 10 px high.
void Draw_Low_Prize(const Text_Face& face, Canvas* canvas, const Box& cut, int sub_scene, bool lit)
{
    const float size = 15, pitch = 16;
    const int words_w = 56;
    canvas->Declare_Picture(cut);
    const int box_x = cut.x + (cut.w - PRIZE_SIDE) / 2;
    Draw_Reward_Piece(canvas, {box_x, cut.y, PRIZE_SIDE - words_w, cut.h}, lit);
    const Box plate = {box_x + PRIZE_SIDE - words_w, cut.y, words_w, cut.h};
    canvas->Fill(plate, 0xFF201810);
    const std::string words = Prize_Words(sub_scene);
    const size_t name_end = words.find('\n');
    std::vector<std::string> lines = Wrapped_Words(words.substr(name_end + 1), [&](const std::string& line) {
        return face.Text_Width(Utf8_To_Utf16(line), size) <= float(words_w - 4);
    });
    lines.insert(lines.begin(), words.substr(0, name_end));
    const float top = float(plate.y) + (float(plate.h) - float(lines.size()) * pitch) / 2;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::u16string letters = Utf8_To_Utf16(lines[k]);
        const float x = float(plate.x) + (float(plate.w) - face.Text_Width(letters, size)) / 2;
        face.Draw(canvas, x, top + float(k) * pitch, letters, size, WHITE, plate);
    }
}

void Write_Mini_Game_17(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF40362E, "Set the twelve levers", {192, 232, 640, 372});
    Shade(&background, {192 - SCREEN_TO_BACKGROUND_X, 152 - SCREEN_TO_BACKGROUND_Y, 640, 76}, 0x30FFFFFF);
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Lever_Goals(painter);
    folder.Write_Jpeg("textures/3_4_mg_1_fon.jpg", background);
    Canvas atlas(512, 640);
    const int lever_x[MG17_LEVER_COUNT] = {0, 110, 220, 290};
    const int lever_w[MG17_LEVER_COUNT] = {110, 110, 70, 70};
    for (int l = 0; l < MG17_LEVER_COUNT; l++)
        for (int s = 0; s < MG17_STATE_COUNT; s++) {
            atlas.Declare_Picture({lever_x[l], 140 * s, lever_w[l], 140});
            Draw_Lever(face, &atlas, {lever_x[l], 140 * s, lever_w[l], 140}, Mg17_Group_Params[0].Levers[l], s);
        }
    for (int g = 0; g < MG17_GROUP_COUNT; g++) {
        atlas.Declare_Picture({360, 140 * g, 60, 140});
        atlas.Fill({372, 140 * g + 10, 36, 120}, 0xFF6A5A4A);
        atlas.Outline({372, 140 * g + 10, 36, 120}, 3, 0xFF3A2A1A);
    }
    // The counter panels stand under the lower levers of the middle group, drawn over them: their top rows stay
    // clear down to the lowest a lever reaches (y 536 on the screen, with its group dropped).
    Declare_Pictures(&atlas, {{0, 420, 210, 140}, {210, 420, 210, 140}});
    Draw_Region(face, &atlas, {"counter, solved", {0, 490, 210, 70}, LABEL_CORNER}, 0xFF4E7E4A, 0xFF);
    Draw_Region(face, &atlas, {"counter", {210, 490, 210, 70}, LABEL_CORNER}, 0xFF6A6A6A, 0xFF);
    Draw_Low_Prize(face, &atlas, {0, 560, 110, 50}, 17, false);
    Draw_Low_Prize(face, &atlas, {110, 560, 110, 50}, 17, true);
    folder.Write_Png("textures/3_4_mg_1_img.png", atlas);
}

// Close-up 16: a wooden cover in front of the object and a blade on its pivot.
void Write_Close_Up_16(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/3_1_closeup_1_fon.jpg", Close_Up_Background(face, 0xFF4A3A2E));
    Canvas atlas(900, 600);
    Declare_Pictures(&atlas, {{0, 0, 540, 580}, {540, 0, 350, 380}});
    for (int board = 0; board < 6; board++) {
        const Box plank = {0, 580 * board / 6, 540, 580 / 6};
        atlas.Vertical_Gradient(plank, 0xFF8A6A4A, 0xFF6A4A2A);
        atlas.Outline(plank, 2, 0xFF3A2A1A);
    }
    // The cover is drawn over the frame, its point (300, 290) at the screen's centre.
    Clear_Under_Title(&atlas, {0, 0, 540, 580}, 512 - 300, 384 - 290);
    // The blade turns about (175, 190) of its picture, at (715, 190) of the atlas: a rod down to a wide
    // blade.
    Line(&atlas, 715, 190, 715, 290, 12, 0xFF5A3A20);
    atlas.Fill({590, 280, 250, 90}, 0xFFB8C0C8);
    atlas.Fill({590, 360, 250, 10}, 0xFFE8F0F8);
    Fill_Disc(&atlas, 715, 190, 14, IRON);
    Draw_Sub_Scene_Prize(face, &atlas, {540, 380, 160, 220}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 16, false);
    Draw_Sub_Scene_Prize(face, &atlas, {700, 380, 160, 220}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 16, true);
    folder.Write_Png("textures/3_1_closeup_1_img.png", atlas);
}

// Close-up 19: an earth mound over the object, the watering can and a drop. The can passes over the frame's title
// at the top of the picture: it is drawn in the top rows of its cut, above the title, its spout where the drops
// start falling.
void Write_Close_Up_19(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/3_1_closeup_2_fon.jpg", Close_Up_Background(face, 0xFF3A4A32));
    Canvas atlas(512, 512);
    Declare_Pictures(&atlas, {{0, 0, 380, 380}, {180, 380, 140, 70}, {320, 380, 20, 30}});
    Fill_Disc(&atlas, 190, 200, 180, 0xFF6A4A2E);
    Fill_Disc(&atlas, 150, 160, 60, 0xFF7A5A3A);
    Draw_Sub_Scene_Prize(face, &atlas, {0, 380, 90, 90}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 19, false);
    Draw_Sub_Scene_Prize(face, &atlas, {90, 380, 90, 90}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 19, true);
    atlas.Fill({222, 382, 76, 22}, 0xFF5A7A8A);
    atlas.Fill_Triangle(222, 388, 222, 398, 184, 382, 0xFF5A7A8A);
    Line(&atlas, 292, 384, 312, 384, 4, 0xFF3A5A6A);
    Fill_Disc(&atlas, 330, 402, 7, 0xFF70A0F0);
    atlas.Fill_Triangle(323, 400, 337, 400, 330, 382, 0xFF70A0F0);
    folder.Write_Png("textures/3_1_closeup_2_img.png", atlas);
}

// Close-up 20: a layer of dust over the whole picture and the broom that sweeps it.
void Write_Close_Up_20(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/3_2_closeup_1_fon.jpg", Close_Up_Background(face, 0xFF3A3A4A));
    Canvas atlas(960, 600);
    Declare_Pictures(&atlas, {{0, 0, 800, 600}, {800, 0, 140, 160}});
    atlas.Fill({0, 0, 800, 600}, 0xE07A7066);
    for (int k = 0; k < 400; k++) Fill_Disc(&atlas, float((k * 197) % 800), float((k * 131) % 600), 3, 0x60504840);
    // The dust is drawn over the frame, across the whole picture.
    Clear_Under_Title(&atlas, {0, 0, 800, 600}, 112, 84);
    Line(&atlas, 900, 4, 860, 110, 6, 0xFF6A4A2A);
    atlas.Fill_Triangle(860, 100, 810, 156, 900, 156, 0xFFC8A860);
    Draw_Sub_Scene_Prize(face, &atlas, {800, 160, 150, 90}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 20, false);
    Draw_Sub_Scene_Prize(face, &atlas, {800, 250, 150, 90}, CLOSE_UP_PRIZE_W, CLOSE_UP_PRIZE_H, 20, true);
    folder.Write_Png("textures/3_2_closeup_1_img.png", atlas);
}

} // namespace

Goal_Picture Lever_Board_Goal(const Text_Face& face)
{
    Canvas background(BACKGROUND_W, BACKGROUND_H);
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Lever_Goals(painter);
    return goal;
}

void Write_Sample_Chapter_3_Art(Sample_Folder& folder)
{
    Write_Presets(folder);
    Write_Mini_Game_14(folder);
    Write_Mini_Game_15(folder);
    Write_Mini_Game_17(folder);
    Write_Close_Up_16(folder);
    Write_Close_Up_19(folder);
    Write_Close_Up_20(folder);
}
