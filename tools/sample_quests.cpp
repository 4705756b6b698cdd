// The quest collections' share of the sample data set: chapters 1, 2, 4, 5, 6, 7 and 8's quest pictures, drawn
// from the program's own layout table so that every panel, piece and item the collections cut shows
// what it is, each piece's empty place marked in its panel, and the sparkle of the task lines' sweeps.
#include <algorithm>
#include <string>
#include <vector>

#include "panels/quest_collections.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t PANEL_COLOUR = 0xFFD8C8A0;
const uint32_t PLACE_COLOUR = 0xFF6A5430;

struct Sample_Quest_Picture
{
    int chapter, collection;
    const char* file;
};

// Chapter 2 loads its first picture under its own name.
const Sample_Quest_Picture quest_pictures[] = {
    {0, 0, "textures/1_quest.png"},   {0, 1, "textures/1_quest_2.png"}, {1, 0, "textures/2_quest_1.png"},
    {1, 1, "textures/2_quest_2.png"}, {4, 0, "textures/5_quest.png"},   {4, 1, "textures/5_quest_2.png"},
    {5, 0, "textures/6_quest.png"},   {5, 1, "textures/6_quest_2.png"}, {7, 0, "textures/8_quest.png"},
    {7, 1, "textures/8_quest_2.png"}, {3, 0, "textures/4_quest.png"},   {3, 1, "textures/4_quest_2.png"},
    {6, 0, "textures/7_quest.png"},   {6, 1, "textures/7_quest_2.png"},
};

// The 64 x 64 cells of a chapter's first picture that its collectible pieces show in the bar.
struct Sample_Collectible_Cell
{
    int chapter, x, y;
};

const Sample_Collectible_Cell collectible_cells[] = {{7, 640, 398}, {7, 640, 334}};
const int COLLECTIBLE_CELL = 64;

// Chapter 1's portrait can be solved before its collection begins: its piece says where it came from.
const int EARLY_PIECE_CHAPTER = 0, EARLY_PIECE_COLLECTION = 1, EARLY_PIECE = 0;

// Chapter 1's collection items are both used on the hall's window: their pictures say so, as their tooltips do.
const int WINDOW_ITEM_CHAPTER = 0;

// The pieces the game hands over by itself say when they are given.
std::string Piece_Name(int chapter, int collection, int piece)
{
    const std::string name = "piece " + std::to_string(piece + 1);
    if (chapter == EARLY_PIECE_CHAPTER && collection == EARLY_PIECE_COLLECTION && piece == EARLY_PIECE)
        return name + ",\nfrom the\nportrait";
    if (chapter != HAND_OVER_CHAPTER || piece != HAND_OVER_PIECE) return name;
    return name + (collection == 0 ? ",\ngiven at the\nchapter's start" : ",\ngiven in the\nsecond part");
}

// What a click does while an earned piece hangs on the pointer, written across the panel in the widest band of
// rows that no place reaches (below the title): the piece flies to its marked place, and the panel closes by
// itself a few seconds after it lands, so a further click would act on the location beneath.
const char* const PANEL_HINT = "Click anywhere: the piece flies to its place, and this panel closes by itself";
const int PANEL_HINT_ROWS = 26, PANEL_HINT_MARGIN = 6, PANEL_TITLE_ROWS = 24;

Box Panel_Hint_Box(const Quest_Collection_Layout& layout, std::vector<Box> places)
{
    std::sort(places.begin(), places.end(), [](const Box& a, const Box& b) { return a.y < b.y; });
    int free_from = PANEL_TITLE_ROWS, best_top = free_from, best_rows = 0;
    const auto consider = [&](int until) {
        if (until - free_from > best_rows) best_top = free_from, best_rows = until - free_from;
    };
    for (const Box& place : places) {
        consider(place.y);
        free_from = std::max(free_from, place.y + place.h);
    }
    consider(layout.panel_height);
    const int rows = std::min(PANEL_HINT_ROWS, best_rows - 2 * PANEL_HINT_MARGIN);
    return {PANEL_HINT_MARGIN, best_top + (best_rows - rows) / 2, layout.panel_width - 2 * PANEL_HINT_MARGIN, rows};
}

// The title's rows at the panel's top, ending above the highest place.
Box Title_Box(const Quest_Collection_Layout& layout, const std::vector<Box>& places)
{
    const int top = 3;
    int rows = PANEL_TITLE_ROWS - 4;
    for (const Box& place : places) rows = std::min(rows, place.y - top - 2);
    return {PANEL_HINT_MARGIN, top, layout.panel_width - 2 * PANEL_HINT_MARGIN, std::max(rows, 10)};
}

void Write_Quest_Picture(Sample_Folder& folder, const Sample_Quest_Picture& picture)
{
    const Text_Face& face = folder.Face();
    const Quest_Collection_Layout layout = Quest_Layout(picture.chapter, picture.collection);
    Canvas canvas(layout.picture_width, layout.picture_height);
    // The second collection's panel first shows when the first is handed in: it says so.
    const std::string title = std::string(picture.collection == 1 ? "Collection 1 done. " : "") + "Collection " +
                              std::to_string(picture.collection + 1) + " of chapter " +
                              std::to_string(picture.chapter + 1);
    Draw_Region(face, &canvas, {"", {0, 0, layout.panel_width, layout.panel_height}, LABEL_NONE}, PANEL_COLOUR, 0xFF);
    // The panel's top left corner on the screen, from which each home is measured.
    const float panel_left = layout.panel_x - float(layout.panel_width) / 2;
    const float panel_top = layout.panel_y - float(layout.panel_height) / 2;
    std::vector<Box> places;
    for (int i = 0; i < layout.piece_count; ++i) {
        const Quest_Piece_Layout& piece = layout.pieces[i];
        places.push_back({int(piece.home_x - panel_left) - piece.width / 2,
                          int(piece.home_y - panel_top) - piece.height / 2, piece.width, piece.height});
        canvas.Outline(places.back(), 2, PLACE_COLOUR);
        Draw_Region(face, &canvas,
                    {Piece_Name(picture.chapter, picture.collection, i),
                     {piece.x, piece.y, piece.width, piece.height},
                     LABEL_CENTRE},
                    Palette(i), 0xE0);
    }
    Draw_Label(face, &canvas, Panel_Hint_Box(layout, places), PANEL_HINT, 20, PLACE_COLOUR);
    Draw_Label(face, &canvas, Title_Box(layout, places), title, 20, PLACE_COLOUR);
    if (layout.has_item)
        Draw_Region(face, &canvas,
                    {picture.chapter == WINDOW_ITEM_CHAPTER ? "to the\nwindow" : "item",
                     {layout.item_x, layout.item_y, int(ASSEMBLED_ITEM_SIZE), int(ASSEMBLED_ITEM_SIZE)},
                     LABEL_CENTRE},
                    Palette(5), 0xFF);
    for (const Sample_Collectible_Cell& cell : collectible_cells)
        if (cell.chapter == picture.chapter && picture.collection == 0)
            Draw_Region(face, &canvas,
                        {"found\npiece", {cell.x, cell.y, COLLECTIBLE_CELL, COLLECTIBLE_CELL}, LABEL_CENTRE},
                        Palette(6), 0xFF);
    folder.Write_Png(picture.file, canvas);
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

void Write_Sample_Quests(Sample_Folder& folder)
{
    for (const Sample_Quest_Picture& picture : quest_pictures) Write_Quest_Picture(folder, picture);
    folder.Write_Bytes("textures/mess_par.psi", Particle_Preset_Bytes(Sweep_Sparkle()));
}
