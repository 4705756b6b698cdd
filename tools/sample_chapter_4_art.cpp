// Chapter 4's art for the tile pile, the clothes on the figure, the linked knobs, the lever pairs and
// the untangling lines: backgrounds that show where each puzzle plays, at the places the sub-scenes'
// own layout tables give, atlases with a picture at every rectangle the sub-scenes cut, and the
// particle preset of the nails' sparks.
#include <algorithm>
#include <cmath>
#include <iterator>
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

const int TILE_FACE = 38;

// The pile: the outline of every tile's place and the reward's hollow under the slider. In the atlas
// every tile's cell shows its number and its pair, partners in one colour, the key tile marked; the
// slider, the fixed panel and the reward.
void Write_Tile_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4A4038, "Tile pairs");
    background.Fill(On_Background(280, 235, 760, 545), 0xFF2E2820);
    for (int i = 0; i < MG23_TILE_COUNT; i++)
        background.Outline(Square_On_Background(Mg23_Tile_Centres[i][0], Mg23_Tile_Centres[i][1], 20), 1, 0xFF7A6A58);
    background.Fill(On_Background(382, 352, 522, 422), 0xFF181410); // the reward's hollow
    folder.Write_Jpeg("textures/4_5_mg_1_fon.jpg", background);

    Canvas atlas(540, 910);
    for (int pair = 0; pair < MG23_PAIR_COUNT; pair++)
        for (int tile : {Mg23_Pair_Params[pair].First, Mg23_Pair_Params[pair].Second}) {
            float x, y;
            Mg23_Tile_Cell(tile, x, y);
            // A tile takes clicks in the square of 40 x 40 about its middle: it is drawn there alone.
            const int inset = (int(MG23_CELL_SIZE) - TILE_FACE) / 2;
            const Box face_box = Box_Of(x + float(inset), y + float(inset), TILE_FACE, TILE_FACE);
            atlas.Fill(face_box, 0xFFE8E0C8);
            atlas.Outline(face_box, 3, Palette(pair));
            const std::string label = tile == MG23_KEY_TILE ? "key" : std::to_string(tile);
            Draw_Label(face, &atlas, {face_box.x + 3, face_box.y + 3, TILE_FACE - 6, 19}, label, 17, INK);
            Draw_Label(face, &atlas, {face_box.x + 3, face_box.y + 22, TILE_FACE - 6, 13}, "p" + std::to_string(pair),
                       12, Palette(pair));
        }
    Picture(face, &atlas, "slider", {360, 0, 180, 140}, 0xFF6A5A48);
    Picture(face, &atlas, "panel", {360, 140, 180, 140}, 0xFF5A4A3A);
    Draw_Reward_Piece(&atlas, {0, 840, 140, 70}, false);
    Draw_Reward_Piece(&atlas, {140, 840, 140, 70}, true);
    folder.Write_Png("textures/4_5_mg_1_img.png", atlas);
}

// A picture the figure shows once placements are made: the piece's stage picture.
struct Figure_Picture
{
    int piece, stage;
};

// What the figure shows after each placement, in the order the game draws it, as the game's own rules bring it:
// a piece that has its pictures on the figure draws its current one, piece 1 once done its fourth besides.
std::vector<std::vector<Figure_Picture>> Figure_After_Each_Placement()
{
    Cls_Clothes_Order block;
    Mg58_Preset(block);
    const hgeRect& body = Mg58_Target_Rects[MG58_TARGET_COUNT - 1];
    std::vector<std::vector<Figure_Picture>> figures;
    for (int piece : Clothes_Placement_Order()) {
        if (block.Mg58_Flying) Mg58_Land_Flight(block);
        block.Mg58_Pieces[piece].At_Home = false;
        block.Mg58_Carrying = true;
        block.Mg58_Carried_Index = piece;
        Mg58_Click(block, (body.x1 + body.x2) / 2, (body.y1 + body.y2) / 2);
        std::vector<Figure_Picture> figure;
        for (int p = 1; p <= MG58_PIECE_COUNT; p++) {
            const Cls_Mg58_Piece& shown = block.Mg58_Pieces[p];
            if (shown.Stage < 0) continue;
            figure.push_back({p, shown.Stage});
            if (p == 1 && shown.Done) figure.push_back({1, 3});
        }
        figures.push_back(figure);
    }
    return figures;
}

const Cls_Mg58_Stage_Param& Stage_Of(const Figure_Picture& picture)
{
    return Clothes_Params[picture.piece - 1].Stages[picture.stage];
}

// The screen box where a stage picture is drawn, centred on its point.
Box Stage_On_Screen(const Cls_Mg58_Stage_Param& stage)
{
    return Box_Of(stage.Pos.x - float(stage.W / 2), stage.Pos.y - float(stage.H / 2), float(stage.W), float(stage.H));
}

bool Over_The_Figure(float x, float y)
{
    static const std::vector<hgeRect> targets(std::begin(Mg58_Target_Rects), std::end(Mg58_Target_Rects));
    return Well_Inside(targets, x, y);
}

// A placement that brings a cut onto the figure: where the cut shows then, and what is drawn over it.
struct Cut_Shown
{
    int placement;
    Box on_screen;
    std::vector<Box> over;
};

// One cut of the stage pictures, which some pieces show at two places, filled only where it lies over the figure
// at each of them, and marked with the placements that bring it ("#1 #5") where nothing drawn over it then covers
// the mark.
void Draw_Stage_Cut(const Text_Face& face, Canvas* atlas, const Box& cut, uint32_t colour,
                    const std::vector<Cut_Shown>& uses)
{
    const auto kept = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= cut.w || y >= cut.h) return false;
        for (const Cut_Shown& use : uses)
            if (!Over_The_Figure(float(use.on_screen.x + x) + 0.5f, float(use.on_screen.y + y) + 0.5f)) return false;
        return true;
    };
    const int rim = 2;
    for (int y = 0; y < cut.h; y++)
        for (int x = 0; x < cut.w; x++)
            if (kept(x, y))
                atlas->Fill({cut.x + x, cut.y + y, 1, 1},
                            kept(x - rim, y) && kept(x + rim, y) && kept(x, y - rim) && kept(x, y + rim) ? colour
                                                                                                         : INK);
    std::string mark;
    for (const Cut_Shown& use : uses) mark += (mark.empty() ? "#" : " #") + std::to_string(use.placement);
    const float height = 15;
    const int w = int(face.Text_Width(std::u16string(mark.begin(), mark.end()), height)) + 4, h = int(height) + 4;
    const auto free_at = [&](int x, int y) {
        for (int yy = y; yy < y + h; yy++)
            for (int xx = x; xx < x + w; xx++)
                if (!kept(xx, yy)) return false;
        for (const Cut_Shown& use : uses)
            for (const Box& over : use.over)
                if (Overlap({use.on_screen.x + x, use.on_screen.y + y, w, h}, over)) return false;
        return true;
    };
    long best = -1;
    Box label = {0, 0, 0, 0};
    for (int y = 0; y + h <= cut.h; y++)
        for (int x = 0; x + w <= cut.w; x++) {
            const long dx = 2 * x + w - cut.w, dy = 2 * y + h - cut.h, distance = dx * dx + dy * dy;
            if ((best < 0 || distance < best) && free_at(x, y)) best = distance, label = {cut.x + x, cut.y + y, w, h};
        }
    if (label.w > 0) Draw_Label(face, atlas, label, mark, height, WHITE);
}

// The stage pictures, each cut drawn only over the figure and marked with the placements that bring it: the
// newest mark tells how many pieces are on.
void Draw_Stage_Pictures(const Text_Face& face, Canvas* atlas)
{
    const std::vector<std::vector<Figure_Picture>> figures = Figure_After_Each_Placement();
    std::vector<std::pair<const Cls_Mg58_Stage_Param*, int>> cuts; // a stage of each cut, with its piece
    std::vector<std::vector<Cut_Shown>> uses;
    for (size_t placement = 0; placement < figures.size(); placement++) {
        const std::vector<Figure_Picture>& figure = figures[placement];
        for (size_t k = 0; k < figure.size(); k++) {
            const bool shown_before =
                placement > 0 &&
                std::any_of(figures[placement - 1].begin(), figures[placement - 1].end(), [&](const auto& old) {
                    return old.piece == figure[k].piece && old.stage == figure[k].stage;
                });
            if (shown_before) continue;
            const Cls_Mg58_Stage_Param& stage = Stage_Of(figure[k]);
            std::vector<Box> over = Frame_Parts_Over_Boards();
            for (size_t later = k + 1; later < figure.size(); later++)
                over.push_back(Stage_On_Screen(Stage_Of(figure[later])));
            size_t c = 0;
            while (c < cuts.size() && !(cuts[c].first->X == stage.X && cuts[c].first->Y == stage.Y)) c++;
            if (c == cuts.size()) {
                cuts.push_back({&stage, figure[k].piece});
                uses.emplace_back();
            }
            uses[c].push_back({int(placement) + 1, Stage_On_Screen(stage), over});
        }
    }
    for (size_t c = 0; c < cuts.size(); c++) {
        const Cls_Mg58_Stage_Param& stage = *cuts[c].first;
        Draw_Stage_Cut(face, atlas, {stage.X, stage.Y, stage.W, stage.H}, Palette(cuts[c].second), uses[c]);
    }
}

// The order the pieces go on in, in a strip left of the figure, above what stands at its foot: each placement's
// number over its piece's, in two rows read as lines of text, as the help page shows them.
void Draw_Clothes_Goals(Goal_Painter& painter)
{
    const std::vector<int> order = Clothes_Placement_Order();
    const int per_row = (int(order.size()) + 1) / 2, column_w = 44, side = 28, number_h = 20, row_h = 54;
    const int left = 186, top = 156; // on the screen
    painter.Label(On_Background(124, top, left - 4, top + number_h + side), "order:", GOAL_LETTERS_LEAST_SIZE, WHITE);
    for (int k = 0; k < int(order.size()); k++) {
        const int x = left + column_w * (k % per_row), y = top + row_h * (k / per_row);
        painter.Label(On_Background(x, y, x + column_w, y + number_h), "#" + std::to_string(k + 1),
                      GOAL_LETTERS_LEAST_SIZE, 0xFFD0C8E0);
        const int box_x = x + (column_w - side) / 2;
        const Box box = On_Background(box_x, y + number_h, box_x + side, y + number_h + side);
        painter.Mark_Box(box, Palette(order[size_t(k)]));
        painter.Picture()->Outline(box, 1, INK);
        painter.Label(box, std::to_string(order[size_t(k)]), 20, WHITE);
    }
}

// The figure with its three drop rectangles, the order the pieces go on in and the pieces' places about it.
// In the atlas every piece at home and carried, every stage picture, the frames of the idle animation, the prop,
// the picture that leaves and the three reward pictures.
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
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Clothes_Goals(painter);
    for (const Cls_Mg58_Piece_Param& piece : Clothes_Params)
        for (int r = 0; r < piece.Hit_Rect_Count; r++) {
            const hgeRect& rect = piece.Hit_Rects[r];
            background.Outline(On_Background(rect.x1, rect.y1, rect.x2, rect.y2), 1, 0xFF8A8098);
        }
    folder.Write_Jpeg("textures/4_2_mg_1_fon.jpg", background);

    Canvas atlas(1290, 980);
    Picture(face, &atlas, "leaves", {0, 0, 380, 200}, 0xFF7A6A9A);
    Draw_Reward_Piece(&atlas, {380, 0, 460, 200}, true);
    // The reward area, the prop and the idle animation lie one over the other round the figure's foot:
    // only the reward shows its name.
    Draw_Region(face, &atlas, {"", {380, 200, 460, 200}, LABEL_NONE}, 0xFF5A4A3A, 0xFF);
    Draw_Reward_Piece(&atlas, {380, 400, 460, 200}, false);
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
    }
    Draw_Heap(face, &atlas, heap, 30);
    Draw_Stage_Pictures(face, &atlas);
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
    Draw_Reward_Piece(&atlas, {0, 0, 190, 190}, false);
    Draw_Reward_Piece(&atlas, {190, 0, 190, 190}, true);
    // A knob turns by quarter turns in the square of 80 x 80 where a click takes it: it is drawn no longer
    // than 76 px about the middle of its cut.
    for (const Box& cut : {Box{380, 0, 50, 90}, Box{380, 90, 30, 80}, Box{410, 90, 40, 70}}) {
        const int h = std::min(cut.h, 76);
        const Box cell = {cut.x, cut.y + (cut.h - h) / 2, cut.w, h};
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
    Draw_Reward_Piece(&atlas, {80, 370, 180, 150}, false);
    Draw_Reward_Piece(&atlas, {440, 370, 180, 150}, true);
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

// The board with its eight nail places. In the atlas the result pictures, the reward (the third result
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
    // The third result picture is the reward's cut: the reward shows there.
    const Box reward = {420, 182, 180, 360};
    for (int p = 0; p < MG61_PICTURE_COUNT; p++) {
        const Cls_Mg61_Picture_Param& picture = Mg61_Picture_Params[p];
        if (picture.X == reward.x && picture.Y == reward.y) continue;
        Picture(face, &atlas, "result " + std::to_string(p + 1), {picture.X, picture.Y, picture.W, picture.H},
                Palette(p + 2));
    }
    Draw_Reward_Piece(&atlas, {240, 182, 180, 360}, true);
    Draw_Reward_Piece(&atlas, reward, false);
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

// ---- The atlases of the token jumps, the pipe tiles and close-ups 24 and 25, with the reward drawn where the
// game takes it; the chapter's own writer writes their backgrounds.

// A ring: a disc with a smaller clear one inside, drawn into an atlas cell.
void Ring(Canvas* canvas, const Box& cell, float thickness, uint32_t colour)
{
    const float cx = float(cell.x) + float(cell.w) / 2, cy = float(cell.y) + float(cell.h) / 2;
    const float outer = float(cell.w) / 2 - 2;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d <= outer && d >= outer - thickness) canvas->Fill({x, y, 1, 1}, colour);
        }
}

// Token jumps: the result picture, the reward and its highlight, nine numbered tokens, the selection ring and
// the two hole marks.
void Write_Token_Jumps_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(1024, 448);
    // The result shows over the board once it is solved, the reward over its middle: its name lies in its
    // bottom rows, below the reward.
    const Box result = {0, 0, 450, 420};
    Draw_Region(face, &atlas, {"", result, LABEL_NONE}, 0xFF6A5A2A, 0xC0);
    Draw_Label(face, &atlas, {result.x + 10, result.y + 330, result.w - 20, 70}, "solved: tokens 1 and 4 left", 30,
               WHITE);
    Draw_Reward_Piece(&atlas, {450, 0, 280, 290}, false);
    Draw_Reward_Piece(&atlas, {730, 0, 280, 290}, true);
    for (int token = 0; token < 9; ++token) {
        const Box cell = token < 5 ? Box{450 + 74 * token, 290, 74, 74} : Box{80 + 74 * token, 364, 74, 74};
        const float cx = float(cell.x) + 37, cy = float(cell.y) + 37;
        Fill_Disc(&atlas, cx, cy, 31, 0xFFE8C040);
        Fill_Disc(&atlas, cx, cy, 25, 0xFFF8DC70);
        face.Draw_Centred(&atlas, {cell.x + 17, cell.y + 17, 40, 40}, std::to_string(token), 30, INK);
    }
    Ring(&atlas, {820, 364, 74, 74}, 6, 0xFF60E0FF);
    Ring(&atlas, {746, 364, 74, 74}, 10, 0xC040E040);
    Ring(&atlas, {820, 290, 74, 74}, 10, 0xC0E04040);
    folder.Write_Png("textures/4_4_mg_1_img.png", atlas);
}

// Pipe tiles: the reward, its highlight, the basin over it and the two pipe pieces, a bend and a straight one.
void Write_Pipe_Tiles_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(290, 300);
    Draw_Reward_Piece(&atlas, {0, 0, 220, 100}, false);
    Draw_Reward_Piece(&atlas, {0, 100, 220, 100}, true);
    // The basin is drawn over the reward, which it hides until the water lifts it out: its name lies in its
    // top rows, above the frame's skip bar.
    const Box basin = {0, 200, 220, 100};
    Draw_Region(face, &atlas, {"", basin, LABEL_NONE}, 0xFF5A6A70, 0xFF);
    Draw_Label(face, &atlas, {basin.x, basin.y + 6, basin.w, 34}, "basin", 30, WHITE);
    const uint32_t pipe = 0xFFB0B8C0;
    for (int kind = 0; kind < 2; ++kind) {
        const Box tile = {220, 70 * kind, 70, 70};
        atlas.Fill(tile, 0xFF2E3E3A);
        atlas.Outline(tile, 2, 0xFF101810);
        atlas.Fill({220 + 25, 70 * kind + 25, 20, 20}, pipe);
        if (kind == 0) {
            atlas.Fill({220, 70 * kind + 25, 45, 20}, pipe);      // a bend from the left
            atlas.Fill({220 + 25, 70 * kind + 25, 20, 45}, pipe); // down to the bottom
        } else {
            atlas.Fill({220, 70 * kind + 25, 70, 20}, pipe); // straight across
        }
    }
    folder.Write_Png("textures/4_3_mg_1_img.png", atlas);
}

// Close-up 24: the object, its highlight, the water and the jug's back and front.
void Write_Close_Up_24_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(770, 540);
    Draw_Reward_Piece(&atlas, {0, 0, 350, 410}, false);
    Draw_Reward_Piece(&atlas, {350, 0, 350, 410}, true);
    atlas.Vertical_Gradient({700, 0, 70, 190}, 0xE080B0F0, 0x6080B0F0);
    // The jug pours at the board's top edge, under the frame's title: each half is named in its bottom rows.
    const Box jug_back = {0, 410, 210, 130}, jug_front = {210, 410, 210, 130};
    Draw_Region(face, &atlas, {"", jug_back, LABEL_NONE}, 0xFF7A5A3A, 0xFF);
    Draw_Region(face, &atlas, {"", jug_front, LABEL_NONE}, 0xFF9A7A5A, 0xFF);
    Draw_Label(face, &atlas, {jug_back.x, jug_back.y + 80, jug_back.w, 44}, "jug, back", 34, WHITE);
    Draw_Label(face, &atlas, {jug_front.x, jug_front.y + 80, jug_front.w, 44}, "jug, front", 34, WHITE);
    folder.Write_Png("textures/4_1_closeup_1_img.png", atlas);
}

// Close-up 25: the object and its highlight.
void Write_Close_Up_25_Atlas(Sample_Folder& folder)
{
    Canvas atlas(560, 320);
    Draw_Reward_Piece(&atlas, {0, 0, 280, 320}, false);
    Draw_Reward_Piece(&atlas, {280, 0, 280, 320}, true);
    folder.Write_Png("textures/4_1_closeup_2_img.png", atlas);
}

} // namespace

Goal_Picture Clothes_Board_Goal(const Text_Face& face)
{
    Canvas background(BACKGROUND_W, BACKGROUND_H);
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Clothes_Goals(painter);
    return goal;
}

void Write_Sample_Chapter_4_Art(Sample_Folder& folder)
{
    Write_Token_Jumps_Atlas(folder);
    Write_Pipe_Tiles_Atlas(folder);
    Write_Close_Up_24_Atlas(folder);
    Write_Close_Up_25_Atlas(folder);
    Write_Tile_Pairs(folder);
    Write_Clothes_Order(folder);
    Write_Knob_Turns(folder);
    Write_Lever_Pairs(folder);
    Write_Untangle_Lines(folder);
    Write_Presets(folder);
}
