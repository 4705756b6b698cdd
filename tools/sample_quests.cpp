// The quest collections' share of the sample data set: every chapter's two quest pictures, at the names the chapter
// loader opens, drawn from the program's own layout table so that every panel, piece and item the collections cut
// shows what it is, each piece's empty place marked in its panel, and the sparkle of the task lines' sweeps.
#include "tools/sample_quests.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/chapter_files.h"
#include "panels/quest_collections.h"
#include "platform/text.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t PANEL_COLOUR = 0xFFD8C8A0;
const uint32_t PLACE_COLOUR = 0xFF6A5430;
const uint32_t WORDS_COLOUR = 0xFF3C2A14;
const uint32_t WHITE = 0xFFFFFFFF;

// The panel's words: lines of this size, each in rows of this height, kept this far from the panel's edge and from
// the places.
const float WORDS_SIZE = 16;
const int WORDS_LINE_ROWS = 20, WORDS_MARGIN = 6, WORDS_GAP = 4;
// Draw_Centred keeps this many columns free at either end of a line that high.
const int LINE_END_ROOM = 2;

// The names on the pieces and the item, as large as their boxes let them be.
const float NAME_SIZE = 48;
// A piece names itself in its upper half, above the pointer, which the game draws from the middle of the piece in hand
// down to the right; a piece narrower than this shows its number alone.
const int NAME_GAP = 2, NARROW_PIECE = 40;

// The 64 x 64 cells of a chapter's first picture that its collectible pieces show in the bar.
struct Sample_Collectible_Cell
{
    int chapter, x, y;
};

const Sample_Collectible_Cell collectible_cells[] = {{5, 520, 440}, {7, 640, 398}, {7, 640, 334}};
const int COLLECTIBLE_CELL = 64;

// Chapter 1's portrait can be solved before its collection begins: its piece says where it came from.
const int EARLY_PIECE_CHAPTER = 0, EARLY_PIECE_COLLECTION = 1, EARLY_PIECE = 0;

// Chapter 1's collection items are both used on the hall's window: their pictures say so, as their tooltips do.
const int WINDOW_ITEM_CHAPTER = 0;

// What a click does while an earned piece hangs on the pointer: the piece flies to its marked place, and the panel
// closes by itself a few seconds after it lands, so a further click would act on the location beneath.
const char* const PANEL_HINT = "Click anywhere: the piece flies to its place, and this panel closes by itself";

// A piece's name: its number, with where it comes from when that is not a close look or a mini-game of its part (the
// portrait, or the game's own hand); a narrow piece shows its number alone.
std::string Piece_Name(int chapter, int collection, int piece, int width)
{
    const std::string number = std::to_string(piece + 1);
    if (width < NARROW_PIECE) return number;
    const std::string name = "piece " + number;
    if (chapter == EARLY_PIECE_CHAPTER && collection == EARLY_PIECE_COLLECTION && piece == EARLY_PIECE)
        return name + ",\nfrom the\nportrait";
    if (chapter != HAND_OVER_CHAPTER || piece != HAND_OVER_PIECE) return name;
    return name + (collection == 0 ? ",\ngiven at the\nchapter's start" : ",\ngiven later");
}

// The assembled item's name: its collection's, or where chapter 1's items go.
std::string Item_Name(int chapter, int collection)
{
    if (chapter == WINDOW_ITEM_CHAPTER) return "to the\nwindow";
    return "item of\ncoll. " + std::to_string(collection + 1);
}

// The second collection's panel first shows when the first is handed in: it says so.
std::string Panel_Title(int chapter, int collection)
{
    return std::string(collection == 1 ? "Collection 1 done. " : "") + "Collection " + std::to_string(collection + 1) +
           " of chapter " + std::to_string(chapter + 1);
}

// Where a piece's place lies in its panel, measured from the panel's top left corner on the screen.
Box Place(const Quest_Collection_Layout& layout, const Quest_Piece_Layout& piece)
{
    const float panel_left = layout.panel_x - float(layout.panel_width) / 2;
    const float panel_top = layout.panel_y - float(layout.panel_height) / 2;
    return {int(piece.home_x - panel_left) - piece.width / 2, int(piece.home_y - panel_top) - piece.height / 2,
            piece.width, piece.height};
}

// The box and a little room round it.
Box With_Room(const Box& box)
{
    return {box.x - WORDS_GAP, box.y - WORDS_GAP, box.w + 2 * WORDS_GAP, box.h + 2 * WORDS_GAP};
}

bool Fits(const Text_Face& face, const std::string& line, int width)
{
    return face.Text_Width(Utf8_To_Utf16(line), WORDS_SIZE) <= float(width - 2 * LINE_END_ROOM);
}

// The text's words in as few lines as fit the width at the panel's size; none when a word alone is too wide.
std::vector<std::string> Wrapped(const Text_Face& face, const std::string& text, int width)
{
    const auto fits = [&](const std::string& line) { return Fits(face, line, width); };
    const std::vector<std::string> lines = Wrapped_Words(text, fits);
    if (!std::all_of(lines.begin(), lines.end(), fits)) return {};
    return lines;
}

// The boxes of the panel clear of everything taken: for every band between two rows where something taken or the
// panel's margin begins or ends, each run of columns that nothing taken covers in the band.
std::vector<Box> Free_Boxes(const Quest_Collection_Layout& layout, const std::vector<Box>& taken)
{
    const int left = WORDS_MARGIN, right = layout.panel_width - WORDS_MARGIN;
    const int top_row = WORDS_MARGIN, bottom_row = layout.panel_height - WORDS_MARGIN;
    std::vector<int> rows = {top_row, bottom_row};
    for (const Box& box : taken) {
        rows.push_back(box.y);
        rows.push_back(box.y + box.h);
    }
    std::vector<Box> boxes;
    for (const int top : rows)
        for (const int bottom : rows) {
            if (top < top_row || bottom > bottom_row || bottom <= top) continue;
            std::vector<std::pair<int, int>> covered;
            for (const Box& box : taken)
                if (box.y < bottom && top < box.y + box.h) covered.push_back({box.x, box.x + box.w});
            std::sort(covered.begin(), covered.end());
            int from = left;
            for (const auto& [x1, x2] : covered) {
                if (std::min(x1, right) > from) boxes.push_back({from, top, std::min(x1, right) - from, bottom - top});
                from = std::max(from, x2);
            }
            if (right > from) boxes.push_back({from, top, right - from, bottom - top});
        }
    return boxes;
}

// The panel's words laid in a free box that takes them at the panel's size: the title in the highest such box, in the
// fewest lines, at the box's top; the hint in the box that takes it in the fewest lines, the highest first, about the
// box's middle.
Quest_Label Laid_Out(const Text_Face& face, const std::string& text, const std::vector<Box>& boxes, bool title)
{
    Quest_Label best = {text, {0, 0, 0, 0}, WORDS_SIZE, WORDS_COLOUR};
    std::tuple<int, int, int> best_order = {0, 0, 0};
    for (const Box& box : boxes) {
        const std::vector<std::string> lines = Wrapped(face, text, box.w);
        const int count = int(lines.size()), rows = count * WORDS_LINE_ROWS;
        if (lines.empty() || rows > box.h) continue;
        const std::tuple<int, int, int> order =
            title ? std::make_tuple(box.y, count, -box.w) : std::make_tuple(count, box.y, -box.w);
        if (best.box.w > 0 && !(order < best_order)) continue;
        best_order = order;
        best.text = Joined_Lines(lines);
        best.box = {box.x, title ? box.y : box.y + (box.h - rows) / 2, box.w, rows};
    }
    return best;
}

void Draw(const Text_Face& face, Canvas* canvas, const Quest_Label& label)
{
    Draw_Label(face, canvas, label.box, label.text, label.max_height, label.colour);
}

void Write_Quest_Picture(Sample_Folder& folder, int chapter, int collection, const std::string& file)
{
    const Text_Face& face = folder.Face();
    const Quest_Collection_Layout layout = Quest_Layout(chapter, collection);
    const Quest_Words words = Sample_Quest_Words(face, chapter, collection);
    Canvas canvas(layout.picture_width, layout.picture_height);
    Draw_Region(face, &canvas, {"", {0, 0, layout.panel_width, layout.panel_height}, LABEL_NONE}, PANEL_COLOUR, 0xFF);
    for (int i = 0; i < layout.piece_count; ++i) {
        const Quest_Piece_Layout& piece = layout.pieces[i];
        canvas.Outline(Place(layout, piece), 2, PLACE_COLOUR);
        Draw_Region(face, &canvas, {"", {piece.x, piece.y, piece.width, piece.height}, LABEL_NONE}, Palette(i), 0xE0);
    }
    if (layout.has_item)
        Draw_Region(
            face, &canvas,
            {"", {layout.item_x, layout.item_y, int(ASSEMBLED_ITEM_SIZE), int(ASSEMBLED_ITEM_SIZE)}, LABEL_NONE},
            Palette(5), 0xFF);
    for (const Quest_Label& label : words.found)
        Draw_Region(face, &canvas, {"", label.box, LABEL_NONE}, Palette(6), 0xFF);
    Draw(face, &canvas, words.title);
    Draw(face, &canvas, words.hint);
    for (const std::vector<Quest_Label>* labels : {&words.pieces, &words.item, &words.found})
        for (const Quest_Label& label : *labels) Draw(face, &canvas, label);
    folder.Write_Png(file, canvas);
}

// The file of the chapter's quest picture of the collection, as the chapter loader opens it.
std::string Quest_Picture_File(int chapter, int collection)
{
    for (const Chapter_Texture& texture : chapter_textures)
        if (texture.entry == QUEST_TEXTURE_ENTRIES[collection] && texture.files[chapter])
            return std::string("textures/") + texture.files[chapter];
    return "";
}

// A small golden trail that burns until the sweep stops it.
hgeParticleSystemInfo Sweep_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 40;
    info.lifetime = -1;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.6f;
    info.direction = 0;
    info.spread = 6.2831855f;
    info.speed_min = 10;
    info.speed_max = 30;
    info.size_start = 0.5f;
    info.size_end = 0.1f;
    info.color_start = hgeColorRGB(1.0f, 0.9f, 0.5f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.7f, 0.3f, 0.0f);
    return info;
}

} // namespace

Quest_Words Sample_Quest_Words(const Text_Face& face, int chapter, int collection)
{
    const Quest_Collection_Layout layout = Quest_Layout(chapter, collection);
    Quest_Words words;
    std::vector<Box> taken;
    for (int i = 0; i < layout.piece_count; ++i) {
        const Quest_Piece_Layout& piece = layout.pieces[i];
        taken.push_back(With_Room(Place(layout, piece)));
        words.pieces.push_back({Piece_Name(chapter, collection, i, piece.width),
                                {piece.x, piece.y, piece.width, piece.height / 2 - NAME_GAP},
                                NAME_SIZE,
                                WHITE});
    }
    words.title = Laid_Out(face, Panel_Title(chapter, collection), Free_Boxes(layout, taken), true);
    taken.push_back(With_Room(words.title.box));
    words.hint = Laid_Out(face, PANEL_HINT, Free_Boxes(layout, taken), false);
    if (layout.has_item)
        words.item.push_back({Item_Name(chapter, collection),
                              {layout.item_x, layout.item_y, int(ASSEMBLED_ITEM_SIZE), int(ASSEMBLED_ITEM_SIZE)},
                              NAME_SIZE,
                              WHITE});
    for (const Sample_Collectible_Cell& cell : collectible_cells)
        if (cell.chapter == chapter && collection == 0)
            words.found.push_back(
                {"found\npiece", {cell.x, cell.y, COLLECTIBLE_CELL, COLLECTIBLE_CELL}, NAME_SIZE, WHITE});
    return words;
}

void Write_Sample_Quests(Sample_Folder& folder)
{
    for (int chapter = 0; chapter < CHAPTER_COUNT; ++chapter)
        for (int collection = 0; collection < 2; ++collection)
            Write_Quest_Picture(folder, chapter, collection, Quest_Picture_File(chapter, collection));
    folder.Write_Bytes("textures/mess_par.psi", Particle_Preset_Bytes(Sweep_Sparkle()));
}
