// Chapter 4's art for the pipe tiles, the tile pile, the clothes on the figure, the linked knobs, the lever pairs
// and the untangling lines: backgrounds that show where each puzzle plays, at the places the sub-scenes' own layout
// tables give, atlases with a picture at every rectangle the sub-scenes cut, and the particle preset of the nails'
// sparks; and the atlases of the token jumps and close-ups 24 to 26. Every prize names the quest piece it earns and
// says to take it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "sub_scenes/clothes_order.h"
#include "sub_scenes/knob_turns.h"
#include "sub_scenes/lever_pairs.h"
#include "sub_scenes/pipe_tiles.h"
#include "sub_scenes/tile_pairs.h"
#include "sub_scenes/untangle_lines.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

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

// The part of a reward's cut that lies in its reward box, the cut drawn with its hot spot at the reward point and
// the box reaching the given distances either side of it: the prize is drawn there, where a click takes it.
Box Prize_Box(const Box& cut, int hot_x, int hot_y, int half_w, int half_h)
{
    const int left = std::max(hot_x - half_w, 0), top = std::max(hot_y - half_h, 0);
    const int right = std::min(hot_x + half_w, cut.w), bottom = std::min(hot_y + half_h, cut.h);
    return {cut.x + left, cut.y + top, right - left, bottom - top};
}

// The prize and its hover picture, each in its cut's part that lies in the reward box; each cut is one picture.
void Draw_Prizes(const Text_Face& face, Canvas* atlas, int sub_scene, const Box& reward, const Box& hover, int hot_x,
                 int hot_y, int half_w, int half_h)
{
    atlas->Declare_Picture(reward);
    atlas->Declare_Picture(hover);
    Draw_Prize(face, atlas, Prize_Box(reward, hot_x, hot_y, half_w, half_h), sub_scene, false);
    Draw_Prize(face, atlas, Prize_Box(hover, hot_x, hot_y, half_w, half_h), sub_scene, true);
}

// A panel in the board's dark colours with its name small along its top rows, so that what shows of it between the
// tiles reads as the board, not as another tile.
void Panel(const Text_Face& face, Canvas* canvas, const std::string& name, const Box& box, uint32_t colour)
{
    Draw_Region(face, canvas, {"", box, LABEL_NONE}, colour, 0xFF);
    Draw_Label(face, canvas, {box.x + 4, box.y + 4, box.w - 8, 18}, name, 14, WHITE);
}

// A tile is drawn only in the square of 40 x 40 about its middle, where a click takes it.
const int TILE_FACE = 40;

// A tile's face by its layer, bottom to top green, blue, gold and white, so that which tile lies over which shows; the
// labels are black, which still reads on a tile the game lights up under the pointer.
const uint32_t LAYER_FACES[MG23_LAYERS] = {0xFF8FA07A, 0xFFA9BCD0, 0xFFE6C27A, 0xFFFFFBF0};
const uint32_t TILE_EDGE = 0xFF140E08, TILE_INK = 0xFF000000;

int Tile_Layer(int tile)
{
    for (const Cls_Mg23_Row_Param& row : Mg23_Row_Params)
        if (tile >= row.First_Tile && tile < row.First_Tile + row.Tile_Count) return row.Layer;
    return 1;
}

// The label of a tile: its pair, partners alike; the last pair, the key tile and the tile the key shows once
// pressed, say so.
std::string Tile_Label(int pair)
{
    return pair == MG23_PAIR_COUNT - 1 ? "KEY" : "p" + std::to_string(pair);
}

// The pile's ground and the reward's hollow under the slider. In the atlas every tile's
// face shows its pair's label large, partners framed in one colour; the slider, the fixed panel and the prize.
void Write_Tile_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4A4038, "Tile pairs");
    background.Fill(On_Background(280, 235, 760, 545), 0xFF2E2820);
    background.Fill(On_Background(382, 352, 522, 422), 0xFF181410); // the reward's hollow
    folder.Write_Jpeg("textures/4_5_mg_1_fon.jpg", background);

    Canvas atlas(540, 910);
    for (int pair = 0; pair < MG23_PAIR_COUNT; pair++)
        for (int tile : {Mg23_Pair_Params[pair].First, Mg23_Pair_Params[pair].Second}) {
            float x, y;
            Mg23_Tile_Cell(tile, x, y);
            const int inset = (int(MG23_CELL_SIZE) - TILE_FACE) / 2;
            atlas.Declare_Picture(Box_Of(x, y, MG23_CELL_SIZE, MG23_CELL_SIZE));
            const Box face_box = Box_Of(x + float(inset), y + float(inset), TILE_FACE, TILE_FACE);
            const bool pressed_key = pair == MG23_PAIR_COUNT - 1 && tile != MG23_KEY_TILE;
            atlas.Fill(face_box, pressed_key ? 0xFF9AD090 : LAYER_FACES[Tile_Layer(tile) - 1]);
            // A dark edge round the pair's coloured frame shows where a tile lies over the ones below it.
            atlas.Outline(face_box, 2, TILE_EDGE);
            atlas.Outline({face_box.x + 2, face_box.y + 2, TILE_FACE - 4, TILE_FACE - 4}, 3, Palette(pair));
            Draw_Label(face, &atlas, {face_box.x + 4, face_box.y + 4, TILE_FACE - 8, TILE_FACE - 8}, Tile_Label(pair),
                       22, TILE_INK);
        }
    Panel(face, &atlas, "sliding cover", {360, 0, 180, 140}, 0xFF3E342A);
    Panel(face, &atlas, "panel", {360, 140, 180, 140}, 0xFF362C24);
    Draw_Prizes(face, &atlas, 23, {0, 840, 140, 70}, {140, 840, 140, 70}, 70, 35, 40, 40);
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

// White dots on the stage pictures count the placements made: after each placement the figure shows as many dots
// as pieces have been put on. A dot is ringed dark and keeps its room clear of the dots shown with it.
const float DOT_RADIUS = 5, DOT_RIM = 1.5f, DOT_ROOM = DOT_RADIUS + DOT_RIM + 1;

// A cut of the stage pictures (some pieces show one cut at two places): the screen boxes where the figure shows
// it, the colour of the piece whose placement first brings it (as the order strip shows that placement), and its
// dots, given as points of the cut.
struct Stage_Cut
{
    Box cut;
    uint32_t colour;
    std::vector<Box> places;
    int dots = 0;
    std::vector<std::pair<float, float>> dot_points;
    std::vector<char> over_figure; // of each pixel, row by row: it lies well inside the figure at every place
};

// A cut the figure shows after a placement, and where.
struct Shown_Cut
{
    size_t cut;
    Box place;
};

// The stage pictures' cuts, and what the figure shows of them after each placement, in drawing order.
struct Figure_Cuts
{
    std::vector<Stage_Cut> cuts;
    std::vector<std::vector<Shown_Cut>> after;
};

// Gives each cut the dots that the placement which first shows it adds to those the figure shows already, so that
// the dots count the placements made; cuts that come with one placement share its dots, one each and the rest on
// the last.
void Count_Dots(Figure_Cuts& figure)
{
    for (size_t placement = 0; placement < figure.after.size(); placement++) {
        int shown = 0;
        std::vector<size_t> fresh;
        for (const Shown_Cut& s : figure.after[placement])
            if (figure.cuts[s.cut].dots > 0)
                shown += figure.cuts[s.cut].dots;
            else
                fresh.push_back(s.cut);
        int left = int(placement) + 1 - shown;
        for (size_t k = 0; k < fresh.size(); k++) {
            const int dots = k + 1 < fresh.size() ? 1 : left;
            figure.cuts[fresh[k]].dots = dots;
            left -= dots;
        }
    }
}

Figure_Cuts Cuts_Of_The_Figure()
{
    const std::vector<int> order = Clothes_Placement_Order();
    const std::vector<std::vector<Figure_Picture>> figures = Figure_After_Each_Placement();
    Figure_Cuts figure;
    for (size_t placement = 0; placement < figures.size(); placement++) {
        std::vector<Shown_Cut> shown;
        for (const Figure_Picture& picture : figures[placement]) {
            const Cls_Mg58_Stage_Param& stage = Stage_Of(picture);
            size_t c = 0;
            while (c < figure.cuts.size() && !(figure.cuts[c].cut.x == stage.X && figure.cuts[c].cut.y == stage.Y)) c++;
            if (c == figure.cuts.size())
                figure.cuts.push_back({{stage.X, stage.Y, stage.W, stage.H}, Palette(order[placement]), {}, 0, {}, {}});
            const Box place = Stage_On_Screen(stage);
            std::vector<Box>& places = figure.cuts[c].places;
            if (std::none_of(places.begin(), places.end(),
                             [&](const Box& b) { return b.x == place.x && b.y == place.y; }))
                places.push_back(place);
            shown.push_back({c, place});
        }
        figure.after.push_back(shown);
    }
    for (Stage_Cut& cut : figure.cuts)
        for (int y = 0; y < cut.cut.h; y++)
            for (int x = 0; x < cut.cut.w; x++)
                cut.over_figure.push_back(std::all_of(cut.places.begin(), cut.places.end(), [&](const Box& place) {
                    return Over_The_Figure(float(place.x + x) + 0.5f, float(place.y + y) + 0.5f);
                }));
    Count_Dots(figure);
    return figure;
}

// Whether the cut's pixel lies well inside the figure at every place the figure shows the cut.
bool Over_The_Figure_Everywhere(const Stage_Cut& cut, int x, int y)
{
    return x >= 0 && y >= 0 && x < cut.cut.w && y < cut.cut.h && cut.over_figure[size_t(y * cut.cut.w + x)];
}

// Whether the pixel's middle lies within a dot's room about the point.
bool In_Dot_Room(float x, float y, float point_x, float point_y)
{
    return std::hypot(x + 0.5f - point_x, y + 0.5f - point_y) <= DOT_ROOM;
}

// Whether a dot's room about the point of the cut lies wholly on the cut's part over the figure.
bool Dot_Fits(const Stage_Cut& cut, float u, float v)
{
    const int reach = int(std::ceil(DOT_ROOM));
    for (int y = int(v) - reach; y <= int(v) + reach; y++)
        for (int x = int(u) - reach; x <= int(u) + reach; x++)
            if (In_Dot_Room(float(x), float(y), u, v) && !Over_The_Figure_Everywhere(cut, x, y)) return false;
    return true;
}

// Calls the action with the place of the cut, for every placement after which the figure shows it, and the cuts
// shown with it then, in drawing order, with the index of the cut among them.
void For_Each_Showing(const Figure_Cuts& figure, size_t c,
                      const std::function<void(const std::vector<Shown_Cut>& shown, size_t k)>& action)
{
    for (const std::vector<Shown_Cut>& shown : figure.after)
        for (size_t k = 0; k < shown.size(); k++)
            if (shown[k].cut == c) action(shown, k);
}

// Whether a dot at the point of the cut keeps its room clear of the frame's parts and of every dot placed on a cut
// the figure shows with it.
bool Dot_Free(const Figure_Cuts& figure, size_t c, float u, float v)
{
    bool free = true;
    For_Each_Showing(figure, c, [&](const std::vector<Shown_Cut>& shown, size_t k) {
        const float sx = float(shown[k].place.x) + u, sy = float(shown[k].place.y) + v;
        const Box room = Box_Of(sx - DOT_ROOM, sy - DOT_ROOM, 2 * DOT_ROOM + 1, 2 * DOT_ROOM + 1);
        for (const Box& part : Frame_Parts_Over_Boards()) free = free && !Overlap(room, part);
        for (const Shown_Cut& other : shown)
            for (const auto& [du, dv] : figure.cuts[other.cut].dot_points)
                free = free &&
                       std::hypot(sx - float(other.place.x) - du, sy - float(other.place.y) - dv) >= 2 * DOT_ROOM + 2;
    });
    return free;
}

// How often a cut drawn after this one lies over a dot at the point of the cut.
long Dot_Under_Later_Cuts(const Figure_Cuts& figure, size_t c, float u, float v)
{
    long under = 0;
    For_Each_Showing(figure, c, [&](const std::vector<Shown_Cut>& shown, size_t k) {
        const float sx = float(shown[k].place.x) + u, sy = float(shown[k].place.y) + v;
        for (size_t later = k + 1; later < shown.size(); later++) {
            const Box& over = shown[later].place;
            under += sx >= float(over.x) && sx < float(over.x + over.w) && sy >= float(over.y) &&
                     sy < float(over.y + over.h);
        }
    });
    return under;
}

// Places the dots of every cut, each on its cut's part over the figure, clear of the frame's parts and of the dots
// shown with it; where the fewest cuts drawn after it lie over it (they leave it clear), nearest its cut's middle.
void Place_Dots(Figure_Cuts& figure)
{
    for (size_t c = 0; c < figure.cuts.size(); c++) {
        Stage_Cut& cut = figure.cuts[c];
        for (int dot = 0; dot < cut.dots; dot++) {
            long best = -1;
            std::pair<float, float> chosen;
            for (int y = 0; y < cut.cut.h; y++)
                for (int x = 0; x < cut.cut.w; x++) {
                    const float u = float(x) + 0.5f, v = float(y) + 0.5f;
                    if (!Dot_Fits(cut, u, v) || !Dot_Free(figure, c, u, v)) continue;
                    const long dx = long(2 * x - cut.cut.w), dy = long(2 * y - cut.cut.h);
                    const long score = Dot_Under_Later_Cuts(figure, c, u, v) * 1000000 + dx * dx + dy * dy;
                    if (best < 0 || score < best) best = score, chosen = {u, v};
                }
            if (best >= 0) cut.dot_points.push_back(chosen);
        }
    }
}

// Whether the cut's pixel, where the figure shows the cut, lies in the room of a dot of a cut drawn before it.
bool Over_An_Earlier_Dot(const Figure_Cuts& figure, size_t c, int x, int y)
{
    bool over = false;
    For_Each_Showing(figure, c, [&](const std::vector<Shown_Cut>& shown, size_t k) {
        const float sx = float(shown[k].place.x + x), sy = float(shown[k].place.y + y);
        for (size_t earlier = 0; earlier < k; earlier++)
            for (const auto& [u, v] : figure.cuts[shown[earlier].cut].dot_points)
                over =
                    over || In_Dot_Room(sx, sy, float(shown[earlier].place.x) + u, float(shown[earlier].place.y) + v);
    });
    return over;
}

// The stage pictures: each cut filled in its piece's colour, framed dark, only where it lies over the figure at
// each of its places and not over the dots of the pictures drawn before it; then its dots.
void Draw_Stage_Pictures(Canvas* atlas)
{
    Figure_Cuts figure = Cuts_Of_The_Figure();
    Place_Dots(figure);
    const int rim = 2;
    for (size_t c = 0; c < figure.cuts.size(); c++) {
        const Stage_Cut& cut = figure.cuts[c];
        atlas->Declare_Picture(cut.cut);
        std::vector<char> filled;
        for (int y = 0; y < cut.cut.h; y++)
            for (int x = 0; x < cut.cut.w; x++)
                filled.push_back(Over_The_Figure_Everywhere(cut, x, y) && !Over_An_Earlier_Dot(figure, c, x, y));
        const auto kept = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < cut.cut.w && y < cut.cut.h && filled[size_t(y * cut.cut.w + x)];
        };
        for (int y = 0; y < cut.cut.h; y++)
            for (int x = 0; x < cut.cut.w; x++)
                if (kept(x, y))
                    atlas->Fill({cut.cut.x + x, cut.cut.y + y, 1, 1},
                                kept(x - rim, y) && kept(x + rim, y) && kept(x, y - rim) && kept(x, y + rim)
                                    ? cut.colour
                                    : INK);
        for (const auto& [u, v] : cut.dot_points) {
            Fill_Disc(atlas, float(cut.cut.x) + u, float(cut.cut.y) + v, DOT_RADIUS + DOT_RIM, INK);
            Fill_Disc(atlas, float(cut.cut.x) + u, float(cut.cut.y) + v, DOT_RADIUS, WHITE);
        }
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

// The prop stands over the reward area in every state: a frame round its foot, open where the prize is taken.
void Draw_Prop(Canvas* atlas, const Box& cut)
{
    const int bar = 14;
    atlas->Declare_Picture(cut);
    atlas->Fill({cut.x, cut.y, cut.w, bar}, 0xFF6A5A48);
    atlas->Fill({cut.x, cut.y + cut.h - bar, cut.w, bar}, 0xFF6A5A48);
    atlas->Fill({cut.x, cut.y, bar, cut.h}, 0xFF6A5A48);
    atlas->Fill({cut.x + cut.w - bar, cut.y, bar, cut.h}, 0xFF6A5A48);
    atlas->Outline(cut, 2, INK);
}

// The figure with its three drop rectangles, the order the pieces go on in, what the dots on the figure count and
// the pieces' places about it. In the atlas every piece at home and carried, every stage picture, the frames of the
// idle animation, the prop, the picture that leaves, the reward area and the prize.
void Write_Clothes_Order(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4E4458, "Clothes in order");
    for (const hgeRect& target : Mg58_Target_Rects) {
        const Box box = On_Background(target.x1, target.y1, target.x2, target.y2);
        background.Fill(box, 0xFF8A7A6A);
        background.Outline(box, 2, 0xFFF0E0A0);
    }
    Disc_On_Background(&background, 640, 165, 28, 0xFFB0A090); // the figure's head
    Goal_Picture goal;
    Goal_Painter painter(face, &background, &goal);
    Draw_Clothes_Goals(painter);
    Draw_Label(face, &background, On_Background(124, 270, 540, 298), "White dots on the figure: steps done", 20, WHITE);
    for (const Cls_Mg58_Piece_Param& piece : Clothes_Params)
        for (int r = 0; r < piece.Hit_Rect_Count; r++) {
            const hgeRect& rect = piece.Hit_Rects[r];
            background.Outline(On_Background(rect.x1, rect.y1, rect.x2, rect.y2), 1, 0xFF8A8098);
        }
    folder.Write_Jpeg("textures/4_2_mg_1_fon.jpg", background);

    Canvas atlas(1290, 980);
    Picture(face, &atlas, "leaves", {0, 0, 380, 200}, 0xFF7A6A9A);
    // The reward area and the idle animation lie one over the other round the figure's foot, the prop over them.
    Draw_Region(face, &atlas, {"", {380, 200, 460, 200}, LABEL_NONE}, 0xFF5A4A3A, 0xFF);
    Draw_Prizes(face, &atlas, 58, {380, 400, 460, 200}, {380, 0, 460, 200}, 230, 100, 50, 50);
    Draw_Prop(&atlas, {70, 200, 310, 260});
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
        // The parts make one piece: its whole cell is one picture.
        heap.push_back({{piece.X, piece.Y, piece.W, piece.H}, home, parts, std::to_string(i), Palette(i)});
        atlas.Declare_Picture(heap.back().cut);
        int x, y;
        Mg58_Carried_Cell(i, x, y);
        Picture(face, &atlas, name + "\ncarried", {x, y, piece.W, piece.H}, Palette(i));
    }
    Draw_Heap(face, &atlas, heap, 30);
    Draw_Stage_Pictures(&atlas);
    folder.Write_Png("textures/4_2_mg_1_img.png", atlas);
}

// A prize drawn over a piece of the solved board: a rim round its box, the quest piece small in the top right
// corner and the words along the lower part, the rest clear so that the piece under it shows through.
void Draw_Framed_Prize(const Text_Face& face, Canvas* canvas, const Box& box, int sub_scene, bool lit)
{
    canvas->Declare_Picture(box);
    canvas->Outline(box, 4, lit ? 0xFFFFF0B0 : 0xFFC09840);
    const int corner = box.w * 2 / 5 - 4;
    Draw_Reward_Piece(canvas, {box.x + box.w - corner - 4, box.y + 4, corner, corner}, lit);
    Draw_Prize_Words(face, canvas, box, sub_scene);
}

// The eleven knobs' sockets, each numbered below. In the atlas the three knob pictures, each with an arrow up its
// middle (a knob stands upright drawn as it is cut), and the prize, framed round the knob it lies over.
void Write_Knob_Turns(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3E4E58, "Linked knobs");
    for (int k = 0; k < MG59_KNOB_COUNT; k++) {
        const hgeVector& place = Knobs_Param[k].Pos;
        Disc_On_Background(&background, place.x, place.y, 44, SOCKET);
        Disc_On_Background(&background, place.x, place.y, 38, 0xFF3A3630);
        Draw_Label(face, &background, On_Background(place.x - 20, place.y + 46, place.x + 20, place.y + 70),
                   std::to_string(k), 20, WHITE);
    }
    folder.Write_Jpeg("textures/4_3_mg_2_fon.jpg", background);

    Canvas atlas(450, 190);
    for (const bool lit : {false, true})
        Draw_Framed_Prize(face, &atlas, Prize_Box({lit ? 190 : 0, 0, 190, 190}, 95, 95, 50, 50), 59, lit);
    // A knob turns by quarter turns in the square of 80 x 80 where a click takes it: it is drawn no longer
    // than 76 px about the middle of its cut.
    for (const Box& cut : {Box{380, 0, 50, 90}, Box{380, 90, 30, 80}, Box{410, 90, 40, 70}}) {
        const int h = std::min(cut.h, 76);
        const Box cell = {cut.x, cut.y + (cut.h - h) / 2, cut.w, h};
        atlas.Declare_Picture(cut);
        atlas.Fill({cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4}, BRASS);
        atlas.Outline(cell, 2, 0xFF5A4020);
        Up_Arrow(&atlas, cell, INK);
    }
    folder.Write_Png("textures/4_3_mg_2_img.png", atlas);
}

// The sixteen levers' slots and lamps' sockets in their two columns, and the niche of the reward
// behind the covers. In the atlas the levers on and off of each column, the lamp, the two covers and
// the prize.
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
    // The two covers are the doors of the prize's niche, which all the levers on open.
    Picture(face, &atlas, "niche door:\nall levers on\nopen it", {70, 0, 280, 370}, 0xFF6A5A48);
    Picture(face, &atlas, "niche door", {350, 0, 270, 370}, 0xFF5A4A3A);
    // A lamp keeps clear of its lever and of the lamps above and below it.
    atlas.Declare_Picture({0, 370, 80, 80});
    Fill_Disc(&atlas, 40, 410, 22, 0xC0FFD060);
    Fill_Disc(&atlas, 40, 410, 14, 0xFFFFF0B0);
    Draw_Prizes(face, &atlas, 60, {80, 370, 180, 150}, {440, 370, 180, 150}, 90, 75, 50, 50);
    for (int column = 0; column < 2; column++) {
        const int x = 40 * column;
        // On: the handle up and green; off: the handle down and grey.
        atlas.Declare_Picture({x, 450, 20, 40});
        atlas.Declare_Picture({x + 20, 450, 20, 40});
        atlas.Fill({x, 450, 20, 40}, 0xFF303030);
        atlas.Fill({x + 7, 452, 6, 22}, 0xFF60D060);
        Fill_Disc(&atlas, float(x) + 10, 455, 5, column ? COPPER : BRASS);
        atlas.Fill({x + 20, 450, 20, 40}, 0xFF303030);
        atlas.Fill({x + 27, 466, 6, 22}, 0xFF909090);
        Fill_Disc(&atlas, float(x) + 30, 485, 5, column ? COPPER : BRASS);
    }
    folder.Write_Png("textures/4_5_mg_2_img.png", atlas);
}

// Clears the pixels of a cut, drawn at the screen box given, that lie in the other screen box.
void Clear_Over(Canvas* canvas, const Box& cut, const Box& on_screen, const Box& cleared)
{
    for (int y = 0; y < cut.h; y++)
        for (int x = 0; x < cut.w; x++)
            if (Overlap({on_screen.x + x, on_screen.y + y, 1, 1}, cleared))
                canvas->Fill({cut.x + x, cut.y + y, 1, 1}, 0);
}

// The board with its eight nail places. In the atlas the result pictures, each clear under the frame's title, the
// later ones clear over the first, each named where it shows; the prize (in the third result picture's cell), its
// highlight, and the nail.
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
    const Box reward = {420, 182, 180, 360};
    const int title_bottom = Frame_Parts_Over_Boards().front().y + Frame_Parts_Over_Boards().front().h;
    const Cls_Mg61_Picture_Param& first = Mg61_Picture_Params[0];
    const Box first_on_screen = {first.Draw_X - first.Hot_X, first.Draw_Y - first.Hot_Y, first.W, first.H};
    for (int p = 0; p < MG61_PICTURE_COUNT; p++) {
        const Cls_Mg61_Picture_Param& picture = Mg61_Picture_Params[p];
        const Box cut = {picture.X, picture.Y, picture.W, picture.H};
        if (cut.x == reward.x && cut.y == reward.y) continue;
        const Box on_screen = {picture.Draw_X - picture.Hot_X, picture.Draw_Y - picture.Hot_Y, cut.w, cut.h};
        Draw_Region(face, &atlas, {"", cut, LABEL_NONE}, Palette(p + 2), 0xFF);
        Clear_Under_Title(&atlas, cut, float(on_screen.x), float(on_screen.y));
        // The name starts below the title, and below the first picture where a later one would hide that.
        int below = std::max(title_bottom - on_screen.y, 0);
        if (p > 0 && Overlap(on_screen, first_on_screen)) {
            Clear_Over(&atlas, cut, on_screen, first_on_screen);
            below = std::max(below, first_on_screen.y + first_on_screen.h - on_screen.y);
        }
        Draw_Label(face, &atlas, {cut.x, cut.y + below, cut.w, std::min(cut.h - below, 60)},
                   "result " + std::to_string(p + 1), 30, WHITE);
    }
    Draw_Prizes(face, &atlas, 61, reward, {240, 182, 180, 360}, 90, 180, 50, 50);
    atlas.Declare_Picture({780, 182, 40, 40}); // the nail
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

// ---- The token jumps' and close-ups 24 and 25's atlases (the chapter's own writer writes their backgrounds), and
// the pipe tiles.

// A ring: a disc with a smaller clear one inside, drawn into an atlas cell.
void Ring(Canvas* canvas, const Box& cell, float thickness, uint32_t colour)
{
    const float cx = float(cell.x) + float(cell.w) / 2, cy = float(cell.y) + float(cell.h) / 2;
    const float outer = float(cell.w) / 2 - 2;
    canvas->Declare_Picture(cell);
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d <= outer && d >= outer - thickness) canvas->Fill({x, y, 1, 1}, colour);
        }
}

// Token jumps: the result picture, the prize and its highlight, nine numbered tokens, the selection ring and the
// two hole marks.
void Write_Token_Jumps_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(1024, 448);
    // The result shows over the board once it is solved: a rim round the board, clear over the holes so that the
    // two tokens left show where they stand, and its words below the holes and the undo button.
    const Box result = {0, 0, 450, 420};
    atlas.Declare_Picture(result);
    atlas.Outline(result, 4, 0xFFE0C060);
    const Box words = {result.x + 10, result.y + 335, result.w - 20, 60};
    atlas.Fill(words, 0xE0302410);
    Draw_Label(face, &atlas, words, "solved: tokens 1 and 4 left", 30, WHITE);
    Draw_Prizes(face, &atlas, 21, {450, 0, 280, 290}, {730, 0, 280, 290}, 140, 145, 40, 40);
    for (int token = 0; token < 9; ++token) {
        const Box cell = token < 5 ? Box{450 + 74 * token, 290, 74, 74} : Box{80 + 74 * token, 364, 74, 74};
        const float cx = float(cell.x) + 37, cy = float(cell.y) + 37;
        atlas.Declare_Picture(cell);
        Fill_Disc(&atlas, cx, cy, 31, 0xFFE8C040);
        Fill_Disc(&atlas, cx, cy, 25, 0xFFF8DC70);
        face.Draw_Centred(&atlas, {cell.x + 17, cell.y + 17, 40, 40}, std::to_string(token), 30, INK);
    }
    Ring(&atlas, {820, 364, 74, 74}, 6, 0xFF60E0FF);
    Ring(&atlas, {746, 364, 74, 74}, 10, 0xC040E040);
    Ring(&atlas, {820, 290, 74, 74}, 10, 0xC0E04040);
    folder.Write_Png("textures/4_4_mg_1_img.png", atlas);
}

// The sides of a pipe tile, clockwise from the top, and the step from a tile towards its neighbour on each.
const int SIDE_STEPS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// The two sides where each kind of pipe picture opens as the atlas holds it: a bend from the top edge to the right
// edge, and a straight pipe across. The game turns a tile a quarter clockwise on the screen for each step of its
// orientation, so that the orientations the course accepts join each tile to its neighbours.
const int PIPE_SIDES[2][2] = {{0, 1}, {3, 1}};
const uint32_t PIPE = 0xFFB0B8C0, WATER = 0xFF3A6AA8;
const int PIPE_WIDTH = 20;
// The basin on the screen: its near end over the prize's start, its far end under the outlet where the water
// falls, clear of the frame's skip bar below it.
const int MG22_REWARD_X = 514, MG22_REWARD_START_Y = 634;
const int BASIN_LEFT = 406, BASIN_TOP = 594, BASIN_RIGHT = 820, BASIN_BOTTOM = 658, BASIN_RIM = 2;
const uint32_t BASIN = 0xFF5A6A70, BASIN_EDGE = 0xFF20282C;

// The side where the pipe of the course's end tile, turned as the course accepts it, leaves the course: the one
// of its two open sides that does not face its neighbour along the course.
int Open_End(const Cls_Mg22_Path_Param& end, const Cls_Mg22_Path_Param& neighbour)
{
    for (const int side : PIPE_SIDES[end.Kind]) {
        const int turned = (side + end.Accept_A) % 4;
        if (end.Col + SIDE_STEPS[turned][0] != neighbour.Col || end.Row + SIDE_STEPS[turned][1] != neighbour.Row)
            return turned;
    }
    return PIPE_SIDES[end.Kind][0];
}

// A straight run of pipe from the screen point out towards the side, drawn into a background.
Box Pipe_Run(float x, float y, int side, float length)
{
    const float half = float(PIPE_WIDTH) / 2;
    const float dx = float(SIDE_STEPS[side][0]), dy = float(SIDE_STEPS[side][1]);
    const float x1 = dx != 0 ? std::min(x, x + dx * length) : x - half;
    const float y1 = dy != 0 ? std::min(y, y + dy * length) : y - half;
    return On_Background(x1, y1, dx != 0 ? x1 + length : x1 + float(PIPE_WIDTH),
                         dy != 0 ? y1 + length : y1 + float(PIPE_WIDTH));
}

// The point where the pipe leaves the end tile of the course, on the screen, and the side it leaves by.
struct Course_End
{
    float x, y;
    int side;
};

Course_End End_Of_Course(const Cls_Pipe_Tiles& board, const Cls_Mg22_Path_Param& end,
                         const Cls_Mg22_Path_Param& neighbour)
{
    const Cls_Mg22_Tile& tile = board.Mg22_Tiles[end.Col][end.Row];
    const int side = Open_End(end, neighbour);
    const float half = MG22_TILE_SIZE / 2;
    return {tile.X + half * float(SIDE_STEPS[side][0]), tile.Y + half * float(SIDE_STEPS[side][1]), side};
}

// The board's places, the spring where the course begins and the outlet where it ends, each joined to the course's
// end by a run of pipe, and the board's name small in its corner.
void Write_Pipe_Board(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Board_Background(face, 0xFF36504A, "Pipe tiles");
    Cls_Pipe_Tiles board;
    Mg22_Preset(board);
    for (const auto& column : board.Mg22_Tiles)
        for (const Cls_Mg22_Tile& tile : column) {
            if (!tile.Present) continue;
            const Box cell = Square_On_Background(tile.X, tile.Y, MG22_TILE_SIZE / 2);
            background.Fill(cell, 0xFF243630);
            background.Outline(cell, 2, 0xFF8AA89A);
        }
    // The spring: a pool a short run from the course's first tile.
    const Course_End spring = End_Of_Course(board, Mg22_Path_Params[0], Mg22_Path_Params[1]);
    const float to_pool = 40;
    const float pool_x = spring.x + to_pool * float(SIDE_STEPS[spring.side][0]);
    const float pool_y = spring.y + to_pool * float(SIDE_STEPS[spring.side][1]);
    background.Fill(Pipe_Run(spring.x, spring.y, spring.side, to_pool), PIPE);
    Disc_On_Background(&background, pool_x, pool_y, 22, PIPE);
    Disc_On_Background(&background, pool_x, pool_y, 16, WATER);
    Draw_Label(face, &background, On_Background(pool_x - 150, pool_y - 12, pool_x - 26, pool_y + 14), "spring", 20,
               WHITE);
    // The outlet: a run on from the course's last tile, turning down into the basin's far end, where the water
    // falls; the basin's near end is the picture drawn over the prize.
    const Course_End outlet =
        End_Of_Course(board, Mg22_Path_Params[MG22_PATH_LENGTH - 1], Mg22_Path_Params[MG22_PATH_LENGTH - 2]);
    const float run = 60;
    const float corner_x = outlet.x + run * float(SIDE_STEPS[outlet.side][0]);
    const float corner_y = outlet.y + run * float(SIDE_STEPS[outlet.side][1]);
    background.Fill(Pipe_Run(outlet.x, outlet.y, outlet.side, run + float(PIPE_WIDTH) / 2), PIPE);
    const Box basin = On_Background(BASIN_LEFT, BASIN_TOP, BASIN_RIGHT, BASIN_BOTTOM);
    background.Fill(basin, BASIN);
    background.Outline(basin, BASIN_RIM, BASIN_EDGE);
    background.Fill(Pipe_Run(corner_x, corner_y, 2, float(BASIN_TOP) + 2 * BASIN_RIM - corner_y), PIPE);
    // Named above the run, out of the water's reach.
    Draw_Label(face, &background, On_Background(outlet.x, outlet.y - 40, outlet.x + 110, outlet.y - 12), "outlet", 20,
               WHITE);
    folder.Write_Jpeg("textures/4_3_mg_1_fon.jpg", background);
}

// The pipe picture of the kind: the pipe runs from the tile's middle out to each of its two open sides.
void Draw_Pipe_Tile(Canvas* atlas, const Box& tile, int kind)
{
    atlas->Declare_Picture(tile);
    atlas->Fill(tile, 0xFF2E3E3A);
    atlas->Outline(tile, 2, 0xFF101810);
    const int inner = (tile.w - PIPE_WIDTH) / 2, reach = inner + PIPE_WIDTH;
    for (const int side : PIPE_SIDES[kind]) {
        const int dx = SIDE_STEPS[side][0], dy = SIDE_STEPS[side][1];
        atlas->Fill({tile.x + (dx < 0 ? 0 : inner), tile.y + (dy < 0 ? 0 : inner), dx != 0 ? reach : PIPE_WIDTH,
                     dy != 0 ? reach : PIPE_WIDTH},
                    PIPE);
    }
}

// Pipe tiles: the board, and in the atlas the prize, its highlight, the basin's near end over the prize's start and
// the two pipe pictures.
void Write_Pipe_Tiles(Sample_Folder& folder)
{
    Write_Pipe_Board(folder);
    const Text_Face& face = folder.Face();
    Canvas atlas(290, 300);
    // The prize shows only down to the basin's foot at its start, so that the basin hides it whole until the water
    // lifts it out; each cut is one picture.
    const int hot_x = 110, hot_y = 50, half = 40;
    const int foot = BASIN_BOTTOM - MG22_REWARD_START_Y + hot_y;
    for (const bool lit : {false, true}) {
        const Box cut = {0, lit ? 100 : 0, 220, 100};
        atlas.Declare_Picture(cut);
        Draw_Prize(face, &atlas, {hot_x - half, cut.y + hot_y - half, 2 * half, foot - hot_y + half}, 22, lit);
    }
    // The basin's near end, drawn over the prize's start at the reward point, below the frame's title and above its
    // skip bar, open on its far side where the background's basin goes on under the outlet.
    const Box front = {0, 200, 220, 100};
    const int left = MG22_REWARD_X - hot_x, top = MG22_REWARD_START_Y - hot_y;
    const Box body = {front.x + BASIN_LEFT - left, front.y + BASIN_TOP - top, front.w - (BASIN_LEFT - left),
                      BASIN_BOTTOM - BASIN_TOP};
    atlas.Declare_Picture(front);
    atlas.Fill(body, BASIN);
    atlas.Fill({body.x, body.y, body.w, BASIN_RIM}, BASIN_EDGE);
    atlas.Fill({body.x, body.y + body.h - BASIN_RIM, body.w, BASIN_RIM}, BASIN_EDGE);
    atlas.Fill({body.x, body.y, BASIN_RIM, body.h}, BASIN_EDGE);
    Draw_Label(face, &atlas, {body.x, body.y + 20, body.w, 34}, "basin", 30, WHITE);
    for (int kind = 0; kind < 2; ++kind) Draw_Pipe_Tile(&atlas, {220, 70 * kind, 70, 70}, kind);
    folder.Write_Png("textures/4_3_mg_1_img.png", atlas);
}

// Close-up 24: the prize, its highlight, the water and the jug's back and front.
void Write_Close_Up_24_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas atlas(770, 540);
    Draw_Prizes(face, &atlas, 24, {0, 0, 350, 410}, {350, 0, 350, 410}, 175, 205, 90, 70);
    // The jug pours under the frame's title: its body, the water running from it over the body, and the jug's lip
    // over the water where it leaves; nothing of them lies under the title.
    const Box water = {700, 0, 70, 190};
    atlas.Declare_Picture(water);
    atlas.Vertical_Gradient(water, 0xE080B0F0, 0x6080B0F0);
    Clear_Under_Title(&atlas, water, 553 - 63, 195 - 95); // drawn at (553, 195) about its point (63, 95)
    const Box jug_back = {0, 410, 210, 130}, jug_front = {210, 410, 210, 130};
    const int title_bottom = Frame_Parts_Over_Boards().front().y + Frame_Parts_Over_Boards().front().h;
    const int jug_top = title_bottom - (149 - 65) + 2; // drawn at (530, 149) about its point (105, 65)
    atlas.Declare_Picture(jug_back);
    atlas.Declare_Picture(jug_front);
    const Box body = {jug_back.x + 15, jug_back.y + jug_top, 180, 58};
    atlas.Fill(body, 0xFF8A6A4A);
    atlas.Outline(body, 2, INK);
    Draw_Label(face, &atlas, {body.x + 4, body.y + 4, 56, body.h - 8}, "jug", 24, WHITE);
    const Box lip = {jug_front.x + 40, body.y + body.h - 12, 130, 16};
    atlas.Fill(lip, 0xFF6A4A2A);
    atlas.Outline(lip, 2, INK);
    folder.Write_Png("textures/4_1_closeup_1_img.png", atlas);
}

// Close-up 25: the prize and its highlight.
void Write_Close_Up_25_Atlas(Sample_Folder& folder)
{
    Canvas atlas(560, 320);
    Draw_Prizes(folder.Face(), &atlas, 25, {0, 0, 280, 320}, {280, 0, 280, 320}, 140, 160, 90, 70);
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
    Write_Pipe_Tiles(folder);
    Write_Close_Up_24_Atlas(folder);
    Write_Close_Up_25_Atlas(folder);
    Write_Tile_Pairs(folder);
    Write_Clothes_Order(folder);
    Write_Knob_Turns(folder);
    Write_Lever_Pairs(folder);
    Write_Untangle_Lines(folder);
    Write_Presets(folder);
}
