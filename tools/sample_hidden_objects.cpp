// The hidden-object share of the sample data set: the pictures and item atlases of every scene, drawn from
// the program's own layout table so that each item shows where a click finds it, the name files of
// chapters 1 and 2's rounds, the names of every scene's items, and the sparkle presets of the exits and of
// found items.
//
// An item's picture is a plain box with its number in the list, inside one of its own hit rectangles: clear of every
// rectangle that finds another item of its round, of the bottom panels that the scene draws over its
// picture, and of the boxes of the other round's items, which lie in the picture too. The rest of the
// item's image is clear, so a click on the middle of what the player sees always finds that item. The
// scene's picture says what to do where no item and no panel lies over it.
#include <algorithm>
#include <string>
#include <vector>

#include "hidden_object/hog_scene.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t LIT = 0xFFFFF0B0; // the highlight copies, labelled in a dark brown
const uint32_t LIT_LABEL = 0xFF5A4020;
const int BOX_MARGIN = 2; // kept clear inside the hit rectangle, so neighbouring boxes stand apart

// The scenes with their pictures and the atlas files of their rounds, and the name files of those that
// have them.
struct Sample_Scene
{
    int scene;
    const char* picture;
    const char* atlases[HOG_ROUND_COUNT];
    const char* names[HOG_ROUND_COUNT];
};

const Sample_Scene sample_scenes[] = {
    {0,
     "textures/1_2_hog_fon.jpg",
     {"textures/1_2_hog_img_1.png", "textures/1_2_hog_img_2.png"},
     {"data/hog_01.txt", "data/hog_01a.txt"}},
    {1,
     "textures/1_3_hog_fon.jpg",
     {"textures/1_3_hog_img_1.png", "textures/1_3_hog_img_2.png"},
     {"data/hog_02.txt", "data/hog_02a.txt"}},
    {2,
     "textures/2_2_hog_fon.jpg",
     {"textures/2_2_hog_img_1.png", "textures/2_2_hog_img_2.png"},
     {"data/hog_03a.txt", "data/hog_03.txt"}},
    // From here on the scenes read their names from the text table alone.
    {3, "textures/3_3_hog_fon.jpg", {"textures/3_3_hog_img_1.png", "textures/3_3_hog_img_2.png"}, {}},
    {4, "textures/3_1_hog_fon.jpg", {"textures/3_1_hog_img_1.png", "textures/3_1_hog_img_2.png"}, {}},
    {5, "textures/4_1_hog_fon.jpg", {"textures/4_1_hog_img_1.png", "textures/4_1_hog_img_2.png"}, {}},
    {6, "textures/4_3_hog_fon.jpg", {"textures/4_3_hog_img_1.png", "textures/4_3_hog_img_2.png"}, {}},
    {7, "textures/5_1_hog_fon.jpg", {"textures/5_1_hog_img_1.png", "textures/5_1_hog_img_2.png"}, {}},
    {8, "textures/6_1_hog_fon.jpg", {"textures/6_1_hog_img_1.png", "textures/6_1_hog_img_2.png"}, {}},
    {9, "textures/7_2_hog_fon.jpg", {"textures/7_2_hog_img_1.png", "textures/7_2_hog_img_2.png"}, {}},
    {10, "textures/8_2_hog_fon.jpg", {"textures/8_2_hog_img1.png", "textures/8_2_hog_img2.png"}, {}},
    {11, "textures/8_3_hog_fon.jpg", {"textures/8_3_hog_img1.png", "textures/8_3_hog_img2.png"}, {}},
};

// The names the list shows and the pictures carry: the second round's go on from the first's, so that
// an item lying in the picture for the other round never carries a listed name.
std::string Item_Name(int round, int item)
{
    return "Thing " + std::to_string(round * HOG_ROUND_ITEM_COUNT + item + 1);
}

// Screen rectangles from the left and top edges to the right and bottom ones.
struct Span
{
    int x1, y1, x2, y2;
};

bool Empty(const Span& a)
{
    return a.x2 <= a.x1 || a.y2 <= a.y1;
}

bool Overlap(const Span& a, const Span& b)
{
    return std::max(a.x1, b.x1) < std::min(a.x2, b.x2) && std::max(a.y1, b.y1) < std::min(a.y2, b.y2);
}

int Area(const Span& a)
{
    return Empty(a) ? 0 : (a.x2 - a.x1) * (a.y2 - a.y1);
}

bool Under_Bottom_Panels(const Span& a)
{
    return a.y2 > BOTTOM_PANEL_TOP || (a.x1 < BOTTOM_PANEL_CORNER_RIGHT && a.y2 > BOTTOM_PANEL_CORNER_TOP);
}

// An item or the extra part of one: its layout and where it shows.
struct Piece
{
    int round;
    const Hog_Piece_Layout* layout;
    std::string name;
    Span shown = {};
};

std::vector<Span> Hit_Rects(const Hog_Piece_Layout& piece)
{
    std::vector<Span> rects;
    for (int k = 0; k < piece.hit_rect_count && k < HOG_LAYOUT_RECT_COUNT; ++k) {
        const Hog_Rect_Layout& r = piece.hit_rects[k];
        rects.push_back({int(r.x1), int(r.y1), int(r.x2), int(r.y2)});
    }
    return rects;
}

// The largest rectangle inside one of the piece's hit rectangles that overlaps none of the others
// given and keeps clear of the bottom panels. Its edges lie on edges of those rectangles or the
// panels, so trying every such pair of columns and of rows finds it.
Span Largest_Clear_Span(const Hog_Piece_Layout& piece, const std::vector<Span>& others)
{
    Span best = {};
    for (const Span& own : Hit_Rects(piece)) {
        if (Empty(own)) continue;
        std::vector<int> xs = {own.x1, own.x2, BOTTOM_PANEL_CORNER_RIGHT};
        std::vector<int> ys = {own.y1, own.y2, BOTTOM_PANEL_TOP, BOTTOM_PANEL_CORNER_TOP};
        for (const Span& other : others)
            xs.insert(xs.end(), {other.x1, other.x2}), ys.insert(ys.end(), {other.y1, other.y2});
        const auto inside = [](std::vector<int>& edges, int low, int high) {
            edges.erase(std::remove_if(edges.begin(), edges.end(), [&](int e) { return e < low || e > high; }),
                        edges.end());
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        };
        inside(xs, own.x1, own.x2);
        inside(ys, own.y1, own.y2);
        for (size_t left = 0; left < xs.size(); ++left)
            for (size_t right = left + 1; right < xs.size(); ++right)
                for (size_t top = 0; top < ys.size(); ++top)
                    for (size_t bottom = top + 1; bottom < ys.size(); ++bottom) {
                        const Span span = {xs[left], ys[top], xs[right], ys[bottom]};
                        if (Area(span) <= Area(best) || Under_Bottom_Panels(span)) continue;
                        if (std::none_of(others.begin(), others.end(),
                                         [&](const Span& other) { return !Empty(other) && Overlap(span, other); }))
                            best = span;
                    }
    }
    return best;
}

std::vector<Piece> Scene_Pieces(int scene)
{
    std::vector<Piece> pieces;
    for (int round = 0; round < HOG_ROUND_COUNT; ++round)
        for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
            const Hog_Item_Layout& item = Hog_Layout(scene, round)->items[i];
            pieces.push_back({round, &item.item, Item_Name(round, i)});
            if (item.has_part) pieces.push_back({round, &item.part, Item_Name(round, i) + ", part"});
        }
    return pieces;
}

// The hit rectangles of the other pieces: of the piece's own round only, or of both.
std::vector<Span> Rects_Of_Others(const std::vector<Piece>& pieces, const Piece& piece, bool both_rounds)
{
    std::vector<Span> rects;
    for (const Piece& other : pieces)
        if (&other != &piece && (both_rounds || other.round == piece.round)) {
            const std::vector<Span> its = Hit_Rects(*other.layout);
            rects.insert(rects.end(), its.begin(), its.end());
        }
    return rects;
}

// Where a piece shows clear of its round's other rectangles and of the boxes given to the other round.
Span Clear_Of_Other_Boxes(const std::vector<Piece>& pieces, const Piece& piece)
{
    std::vector<Span> others = Rects_Of_Others(pieces, piece, false);
    for (const Piece& other : pieces)
        if (other.round != piece.round) others.push_back(other.shown);
    return Largest_Clear_Span(*piece.layout, others);
}

// The shorter side of the box drawn in the span, inside its margins.
int Drawn_Side(const Span& a)
{
    return std::min(a.x2 - a.x1, a.y2 - a.y1) - 2 * BOX_MARGIN;
}

// The box cut at the edges and the middle of where it overlaps the rectangle, keeping either side.
std::vector<Span> Cuts(const Span& box, const Span& rect)
{
    const int x1 = std::max(box.x1, rect.x1), x2 = std::min(box.x2, rect.x2);
    const int y1 = std::max(box.y1, rect.y1), y2 = std::min(box.y2, rect.y2);
    std::vector<Span> cuts;
    for (int x : {x1, (x1 + x2) / 2, x2})
        cuts.insert(cuts.end(), {{box.x1, box.y1, x, box.y2}, {x, box.y1, box.x2, box.y2}});
    for (int y : {y1, (y1 + y2) / 2, y2})
        cuts.insert(cuts.end(), {{box.x1, box.y1, box.x2, y}, {box.x1, y, box.x2, box.y2}});
    return cuts;
}

// A piece left too thin to be seen takes a share of each box of the other round that covers its
// rectangles: that box is cut where the two overlap, at the cut that leaves the thinner of the two
// the widest.
void Share_With_The_Other_Round(std::vector<Piece>& pieces, Piece& thin)
{
    const int THINNEST = 12;
    for (Piece& other : pieces) {
        if (other.round == thin.round || Drawn_Side(thin.shown) >= THINNEST) continue;
        const Span kept = other.shown;
        Span best_other = kept, best_thin = thin.shown;
        for (const Span& rect : Hit_Rects(*thin.layout)) {
            if (!Overlap(rect, kept)) continue;
            for (const Span& cut : Cuts(kept, rect)) {
                other.shown = cut;
                const Span placed = Clear_Of_Other_Boxes(pieces, thin);
                if (std::min(Drawn_Side(cut), Drawn_Side(placed)) >
                    std::min(Drawn_Side(best_other), Drawn_Side(best_thin)))
                    best_other = cut, best_thin = placed;
            }
        }
        other.shown = best_other;
        thin.shown = best_thin;
    }
}

// Where every piece of a scene shows. A piece keeps clear of all other pieces' rectangles when that
// leaves it at least half the room it has in its round; the others, where both rounds' rectangles
// crowd each other, keep clear of the boxes already given to the other round, and share them where
// that leaves them too thin.
void Place_Pieces(std::vector<Piece>& pieces)
{
    std::vector<Piece*> crowded;
    for (Piece& piece : pieces) {
        const Span own_round = Largest_Clear_Span(*piece.layout, Rects_Of_Others(pieces, piece, false));
        const Span alone = Largest_Clear_Span(*piece.layout, Rects_Of_Others(pieces, piece, true));
        if (2 * Area(alone) >= Area(own_round))
            piece.shown = alone;
        else
            crowded.push_back(&piece);
    }
    for (Piece* piece : crowded) piece->shown = Clear_Of_Other_Boxes(pieces, *piece);
    for (Piece* piece : crowded) Share_With_The_Other_Round(pieces, *piece);
}

// The box in the piece's image, whose centre lies at the layout's centre on the screen.
Box Image_Box(const Piece& piece)
{
    const Hog_Piece_Layout& layout = *piece.layout;
    const int left = int(layout.centre_x - float(layout.width) / 2 + 0.5f);
    const int top = int(layout.centre_y - float(layout.height) / 2 + 0.5f);
    const int x1 = std::max(piece.shown.x1 + BOX_MARGIN - left, 0);
    const int y1 = std::max(piece.shown.y1 + BOX_MARGIN - top, 0);
    const int x2 = std::min(piece.shown.x2 - BOX_MARGIN - left, layout.width);
    const int y2 = std::min(piece.shown.y2 - BOX_MARGIN - top, layout.height);
    return {x1, y1, std::max(x2 - x1, 0), std::max(y2 - y1, 0)};
}

// The piece's number in the list ("Thing 7" and its part "Thing 7, part" show "7"), the same in every box
// whatever its size, so that a part too reads as the thing the list names.
std::string Label(const Piece& piece)
{
    const std::string number = piece.name.substr(piece.name.find(' ') + 1);
    return number.substr(0, number.find(','));
}

// The image at row y of the atlas and its highlight copy beside it.
void Draw_Piece(const Text_Face& face, Canvas* canvas, const Piece& piece, int y, uint32_t colour)
{
    Box box = Image_Box(piece);
    box.y += y;
    const std::string label = Label(piece);
    Draw_Region(face, canvas, {"", box, LABEL_NONE}, colour, 0xE0);
    Draw_Label(face, canvas, box, label, 48, 0xFFFFFFFF);
    box.x += piece.layout->width;
    Draw_Region(face, canvas, {"", box, LABEL_NONE}, LIT, 0xFF);
    Draw_Label(face, canvas, box, label, 48, LIT_LABEL);
}

// The first place from the top left, on a grid, where a title of that size lies clear of every item
// and of the bottom panels; an empty box where there is none.
Box Title_Place(const std::vector<Piece>& pieces, int width, int height)
{
    const int step = 8, gap = 6;
    for (int y = step; y + height <= BOTTOM_PANEL_CORNER_TOP; y += step)
        for (int x = step; x + width <= 1024 - step; x += step) {
            const Span title = {x - gap, y - gap, x + width + gap, y + height + gap};
            if (std::none_of(pieces.begin(), pieces.end(),
                             [&](const Piece& piece) { return Overlap(title, piece.shown); }))
                return {x, y, width, height};
        }
    return {};
}

// Whether an item of either round comes in two pieces, which the list marks "*2".
bool Has_Two_Piece_Items(int scene)
{
    for (int round = 0; round < HOG_ROUND_COUNT; ++round)
        for (const Hog_Item_Layout& item : Hog_Layout(scene, round)->items)
            if (item.has_part) return true;
    return false;
}

// A dark ground, lighter towards the top, with the scene's title where nothing lies over it; the title explains
// the list's "*2" where the scene has such items.
void Write_Picture(Sample_Folder& folder, const Sample_Scene& sample, const std::vector<Piece>& pieces)
{
    Canvas canvas(1024, 768);
    canvas.Vertical_Gradient({0, 0, 1024, 768}, 0xFF3E6A6E, 0xFF1C3234);
    const std::string title =
        std::string("Find the things the list names") + (Has_Two_Piece_Items(sample.scene) ? " (*2: find two)" : "");
    for (const int width : {520, 400, 300}) {
        const Box place = Title_Place(pieces, width, 28);
        if (place.w == 0) continue;
        Draw_Label(folder.Face(), &canvas, place, title, 22, 0xFFFFFFFF);
        break;
    }
    folder.Write_Jpeg(sample.picture, canvas);
}

void Write_Scene(Sample_Folder& folder, const Sample_Scene& sample)
{
    std::vector<Piece> pieces = Scene_Pieces(sample.scene);
    Place_Pieces(pieces);
    Write_Picture(folder, sample, pieces);
    for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
        const Hog_Round_Layout& layout = *Hog_Layout(sample.scene, round);
        const Hog_Atlas_Rows rows = Stack_Hog_Atlas(layout);
        Canvas canvas(layout.atlas_width, layout.atlas_height);
        const Piece* piece = &pieces[0];
        while (piece->round != round) ++piece;
        for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
            Draw_Piece(folder.Face(), &canvas, *piece++, rows.item_y[i], Palette(i));
            if (layout.items[i].has_part) Draw_Piece(folder.Face(), &canvas, *piece++, rows.part_y[i], Palette(i));
        }
        folder.Write_Png(sample.atlases[round], canvas);
    }
}

// One line of "<n>name" pairs, written on Windows: its line ends in a carriage return and a line feed.
std::string Name_File(int round)
{
    std::string line;
    for (int item = 0; item < HOG_ROUND_ITEM_COUNT; item++) line += "<" + Digit(item) + ">" + Item_Name(round, item);
    return line + "<end>\r\n";
}

// Small sparks that rise and fade within a few pixels of where they are fired.
hgeParticleSystemInfo Exit_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 40;
    info.lifetime = 0.3f;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 1.0f;
    info.direction = 0.0f;
    info.spread = 6.2831855f;
    info.speed_min = 5.0f;
    info.speed_max = 20.0f;
    info.gravity_min = -15.0f;
    info.gravity_max = -5.0f;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.size_var = 0.3f;
    info.spin_start = 2.0f;
    info.spin_end = 4.0f;
    info.color_start = hgeColorRGB(1.0f, 1.0f, 0.85f, 1.0f);
    info.color_end = hgeColorRGB(0.8f, 0.9f, 1.0f, 0.0f);
    info.color_var = 0.2f;
    info.alpha_var = 0.2f;
    return info;
}

// A steady trail of glitter for as long as the emitter runs: found items leave it as they fly.
hgeParticleSystemInfo Found_Item_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = -1.0f;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.7f;
    info.direction = 0.0f;
    info.spread = 6.2831855f;
    info.speed_min = 10.0f;
    info.speed_max = 40.0f;
    info.size_start = 0.7f;
    info.size_end = 0.2f;
    info.size_var = 0.2f;
    info.spin_start = 1.0f;
    info.spin_end = 3.0f;
    info.color_start = hgeColorRGB(1.0f, 0.95f, 0.6f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.7f, 0.3f, 0.0f);
    info.color_var = 0.1f;
    info.alpha_var = 0.1f;
    return info;
}

} // namespace

void Write_Sample_Hidden_Objects(Sample_Folder& folder)
{
    for (const Sample_Scene& sample : sample_scenes) {
        Write_Scene(folder, sample);
        for (int round = 0; round < HOG_ROUND_COUNT; ++round)
            if (sample.names[round]) folder.Write_Bytes(sample.names[round], Name_File(round));
    }
    folder.Write_Bytes("textures/exit_par.psi", Particle_Preset_Bytes(Exit_Sparkle()));
    folder.Write_Bytes("textures/mini68_sub.psi", Particle_Preset_Bytes(Found_Item_Sparkle()));
}

std::string Hidden_Object_Texts(int scene)
{
    // The section is known by the scene's number, counted from 1, and the round's, 1 or 2.
    std::string texts;
    for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
        texts += "[hog" + Two_Digits(scene + 1) + "_" + Digit(round + 1) + "]\n";
        for (int item = 0; item < HOG_ROUND_ITEM_COUNT; ++item)
            texts += "<" + Digit(item) + ">" + Item_Name(round, item) + "\n";
    }
    return texts;
}
