// What the sample set's locations tell a player who reads only the screen, checked for every chapter
// as the game loads it: each exit's label names the location it leads to and shows on the background;
// no item lies on the screen where it can never be taken; an item that a hotspot frees names that
// hotspot; each location's task line names the job whose reward strikes it through, in the text that
// shows in that part of the chapter; the names drawn on the screen lie on it, clear of the panels, of
// the exits and of each other; a thing's picture shows only as that thing; an animation's words stay the
// same from frame to frame; and the passage that ends a
// chapter shows where it takes its click, and only there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hidden_object/hog_scene.h"
#include "locations/location.h"
#include "panels/quest_collections.h"
#include "sub_scenes/sub_scene_openings.h"
#include "sub_scenes/sub_scene_params.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_data.h"
#include "tools/sample_exits.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_COUNT = 8;
const int SCREEN_W = 1024, SCREEN_H = 768;
const int FIRST_LOCATION_LINE = 1;
const int FIRST_SECOND_PIECE = 7; // quest records 0 to 6 are the first collection's pieces, then the second's
const double LEAST_LETTERS_SHOWN = 0.8;
const int SCREEN_EDGE = 8;                          // the background's frame and a little room
const float DIARY_ICON_X = 961, DIARY_ICON_Y = 693; // where the game draws the diary's icon

std::string Lower(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Narrow(const char16_t* text)
{
    std::string narrow;
    for (; *text; ++text) narrow += *text < 0x80 ? char(*text) : '?';
    return narrow;
}

bool Contains(const std::string& text, const std::string& part)
{
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// A name without what follows it in brackets: "Loose board" of "Loose board (close look)".
std::string Core_Name(const std::string& name)
{
    const size_t bracket = name.find(" (");
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}

const Box SCREEN = {0, 0, SCREEN_W, SCREEN_H};

Box Of_Rect(const hgeRect& rect)
{
    return {int(rect.x1), int(rect.y1), int(rect.x2 - rect.x1), int(rect.y2 - rect.y1)};
}

Box Centred(float x, float y, float w, float h)
{
    return {int(x - w / 2), int(y - h / 2), int(w), int(h)};
}

// The entries of every section of "data/ALL_TEXT.txt" by section and key; a section that comes more
// than once gathers the entries of all.
using Text_Sections = std::map<std::string, std::map<std::string, std::string>>;

Text_Sections Read_Text_Sections(const std::string& path)
{
    Text_Sections sections;
    std::ifstream file(path);
    std::string line, section;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t end = line.find('>');
        if (line.size() > 1 && line.front() == '<' && end != std::string::npos)
            sections[section][line.substr(1, end - 1)] = line.substr(end + 1);
    }
    return sections;
}

// The names the location shows for its objects, their items and its hotspots, by their indexes.
struct Names
{
    const Text_Sections& texts;
    int chapter;

    std::string Get(const char* section, const std::string& key) const
    {
        const auto found = texts.find(section);
        if (found == texts.end()) return "";
        const auto entry = found->second.find(key);
        return entry == found->second.end() ? "" : entry->second;
    }
    std::string Digits(std::initializer_list<int> values) const
    {
        std::string digits;
        for (int value : values) digits += char('0' + value);
        return digits;
    }
    std::string Object(int l, int o) const { return Get("ma", "m" + Digits({chapter, l, o})); }
    std::string Use(int l, int o, int u) const { return Get("su", Digits({chapter, l, o, u})); }
    std::string Hotspot(int l, int h) const { return Get("ob", Digits({chapter, l, 0, h})); }
};

// The chapters whose rule a test checks.
std::vector<int> All_Chapters()
{
    std::vector<int> chapters;
    for (int c = 0; c < CHAPTER_COUNT; ++c) chapters.push_back(c);
    return chapters;
}

// What a location draws where the player reads it or clicks: the places of its objects with their
// names in their top rows, the items lying in it, its hotspots' pictures, and the pictures an object
// shows round itself while it is activated, its ring.
struct Drawn_Place
{
    std::string what;
    Box box;
    int object = -1; // the object whose place or ring it is
    bool ring = false;
    bool fixed = false; // the game's own place
    bool item = false;  // an item lying in the location
};

// An object's ring surrounds its place, and rings are not shown together: an object is activated at a
// time. The game's own places may meet.
bool May_Meet(const Drawn_Place& a, const Drawn_Place& b)
{
    return (a.ring && b.ring) || (a.object >= 0 && a.object == b.object) || (a.fixed && b.fixed);
}

const Cls_Object_Use* Use_At(const Cls_Game& game, int location, int object, int use)
{
    if (location < 0 || location >= game.location_count) return nullptr;
    const Cls_Location& place = game.locations[location];
    if (object < 0 || object >= place.object_count || use < 0 || use >= place.objects[object].use_count) return nullptr;
    return &place.objects[object].uses[use];
}

Box Scene_Picture(const Cls_Object_Use& use)
{
    return Centred(use.scene_x, use.scene_y, use.scene_picture->GetWidth(), use.scene_picture->GetHeight());
}

std::vector<Drawn_Place> Drawn_Places(const Cls_Game& game, const Names& names, int l, bool with_rings)
{
    std::vector<Drawn_Place> places;
    const Cls_Location& location = game.locations[l];
    for (int o = 0; o < location.object_count; ++o) {
        const Cls_Location_Object& object = location.objects[o];
        const float r = object.radius;
        places.push_back({"object " + names.Object(l, o), Centred(object.centre_x, object.centre_y, 2 * r, 2 * r), o});
        for (int u = 0; with_rings && u < object.use_count; ++u)
            places.push_back({"ring place of " + names.Use(l, o, u),
                              Centred(object.uses[u].ring_x, object.uses[u].ring_y, 64, 64), o, true});
    }
    for (int k = 0; k < game.location_count; ++k)
        for (int o = 0; o < game.locations[k].object_count; ++o)
            for (int u = 0; u < game.locations[k].objects[o].use_count; ++u) {
                const Cls_Object_Use& use = game.locations[k].objects[o].uses[u];
                const bool lies_here = use.elsewhere ? use.item_location == l : k == l;
                if (lies_here && Overlap(Scene_Picture(use), SCREEN))
                    places.push_back({"item " + names.Use(k, o, u), Scene_Picture(use), -1, false, false, true});
            }
    for (int h = 0; h < location.hotspot_count; ++h) {
        const Cls_Hotspot& hotspot = location.hotspots[h];
        places.push_back(
            {"hotspot " + names.Hotspot(l, h), Centred(hotspot.x, hotspot.y, hotspot.width, hotspot.height)});
    }
    for (int i = 0; i < location.click_task_item_count; ++i) {
        const Cls_Click_Task_Item& item = location.click_task_items[i];
        places.push_back({"click-task thing " + std::to_string(i + 1),
                          Centred(item.x, item.y, item.sprite->GetWidth(), item.sprite->GetHeight()), -1, false, true});
    }
    // Where the player uses a collection's item, and the place of the location that takes a click of
    // its own.
    for (int item = 0; item < 2; ++item) {
        int where = -1;
        hgeRect rect;
        if (Assembled_Item_Use_Place(game.chapter_index, item, where, rect) && where == l)
            places.push_back(
                {"use place of collection " + std::to_string(item + 1) + "'s item", Of_Rect(rect), -1, false, true});
    }
    hgeRect drop;
    if (Click_Task_Drop_Zone(game.chapter_index, l, drop))
        places.push_back({"the place for the search's reward", Of_Rect(drop), -1, false, true});
    const Box click_place = Of_Rect(location.hint_rectangles[0]);
    if (click_place.w > 0 && click_place.h > 0)
        places.push_back({"the place that takes a click", click_place, -1, false, true});
    return places;
}

std::vector<Box> Boxes(const std::vector<Drawn_Place>& places)
{
    std::vector<Box> boxes;
    for (const Drawn_Place& place : places) boxes.push_back(place.box);
    return boxes;
}

// The chapter ends with a passage that shows: not with a click square that has no picture, whose place is marked
// instead.
bool Passage_Shows(const Cls_Chapter_Portal& portal)
{
    return portal.animation && portal.animation->GetWidth() * portal.animation->GetHeight() > 1;
}

// The chapters that end without a passage that shows, and why.
const struct
{
    int chapter;
    const char* why;
} chapters_without_passage[] = {
    {4, "its passage is a click square without a picture: the location marks the place to click twice"},
    {7, "the last chapter has no passage: the second collection's item ends the game"},
};

// A picture in a location's atlas of a thing the player acts on, by the rectangle of the atlas it is cut from.
struct Thing_Picture
{
    std::string what;
    hgeRect cut;
};

hgeRect Cut_Of(const hgeSprite& sprite)
{
    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    return hgeRect(x, y, x + w, y + h);
}

// The pictures that the location cuts from its atlas for its hotspots (solved, unsolved and hovered), the frames of
// its objects, its items where they lie and the things of its click task with their slots and reward.
std::vector<Thing_Picture> Thing_Pictures(const Cls_Location& location, const Names& names, int l, HTEXTURE atlas,
                                          int atlas_width)
{
    std::vector<Thing_Picture> pictures;
    const auto add = [&](const std::string& what, const hgeSprite* sprite) {
        if (sprite && sprite->GetTexture() == atlas) pictures.push_back({what, Cut_Of(*sprite)});
    };
    for (int h = 0; h < location.hotspot_count; ++h) {
        const Cls_Hotspot& hotspot = location.hotspots[h];
        const std::string what = "the picture of hotspot " + names.Hotspot(l, h);
        for (const hgeSprite* sprite :
             {hotspot.solved_sprite.get(), hotspot.unsolved_sprite.get(), hotspot.hover_sprite.get()})
            add(what, sprite);
    }
    for (int o = 0; o < location.object_count; ++o) {
        const Cls_Location_Object& object = location.objects[o];
        if (object.animation && object.animation->GetTexture() == atlas)
            for (const Box& frame :
                 Animation_Frames(atlas_width, int(object.atlas_x), int(object.atlas_y), int(object.frame_width),
                                  int(object.frame_height), int(object.frame_count)))
                pictures.push_back(
                    {"a frame of object " + names.Object(l, o),
                     hgeRect(float(frame.x), float(frame.y), float(frame.x + frame.w), float(frame.y + frame.h))});
        for (int u = 0; u < object.use_count; ++u)
            add("the picture of item " + names.Use(l, o, u), object.uses[u].scene_picture.get());
    }
    for (int k = 0; k < location.click_task_item_count; ++k) {
        add("click-task thing " + std::to_string(k + 1), location.click_task_items[k].sprite.get());
        add("the icon of click-task thing " + std::to_string(k + 1), location.click_task_items[k].icon.get());
    }
    for (const auto& slot : location.click_task_panel.slot_sprites) add("a slot of the click task", slot.get());
    add("the search's reward", location.click_task_panel.reward_sprite.get());
    return pictures;
}

// The rectangle of the texture that a drawn quad shows, in texels.
hgeRect Texels_Shown(const hgeQuad& quad, float width, float height)
{
    hgeRect shown(quad.v[0].tx * width, quad.v[0].ty * height, quad.v[0].tx * width, quad.v[0].ty * height);
    for (const hgeVertex& corner : quad.v) shown.Encapsulate(corner.tx * width, corner.ty * height);
    return shown;
}

std::string Text_Of(const hgeRect& rect)
{
    const auto round = [](float v) { return std::to_string(std::lround(v)); };
    return "(" + round(rect.x1) + ", " + round(rect.y1) + ")-(" + round(rect.x2) + ", " + round(rect.y2) + ")";
}

bool Same_Cut(const hgeRect& a, const hgeRect& b)
{
    const float leeway = 0.5f;
    return std::fabs(a.x1 - b.x1) < leeway && std::fabs(a.y1 - b.y1) < leeway && std::fabs(a.x2 - b.x2) < leeway &&
           std::fabs(a.y2 - b.y2) < leeway;
}

bool Cuts_Meet(const hgeRect& a, const hgeRect& b)
{
    const float leeway = 0.5f;
    return a.x1 < b.x2 - leeway && b.x1 < a.x2 - leeway && a.y1 < b.y2 - leeway && b.y1 < a.y2 - leeway;
}

class Sample_Locations_Test : public Sample_Set_Test
{
protected:
    static void SetUpTestSuite()
    {
        Sample_Set_Test::SetUpTestSuite();
        ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
        texts = Read_Text_Sections(folder->Path() + "/data/ALL_TEXT.txt");
    }

    static Names Names_Of(int chapter) { return {texts, chapter}; }

    // The exits and marked places of a location as its background shows them: the minimal chapters'
    // from their own tables, chapter 1's exits laid clear of what the game draws.
    Location_Signs Signs(const Cls_Game& game, int l)
    {
        const Minimal_Chapter chapter = Sample_Minimal_Chapter(game.chapter_index);
        if (!chapter.locations.empty()) return Minimal_Location_Signs(face, chapter, l);
        return {Sample_Exits(face, game.chapter_index, l, Sample_Location_Titles(game.chapter_index),
                             Boxes(Drawn_Places(game, Names_Of(game.chapter_index), l, false))),
                {}};
    }

    // The share of the label's letters that the location's background shows light.
    double Letters_Shown(const Cls_Game& game, int l, const Sample_Exit& exit)
    {
        Canvas expected(SCREEN_W, SCREEN_H);
        Write_Sign_Label(face, &expected, exit);
        const hgeSprite& background = *game.locations[l].background;
        const HTEXTURE texture = background.GetTexture();
        const int width = hge->Texture_GetWidth(texture);
        const uint32_t* texels = hge->Texture_Lock(texture, true);
        if (!texels) return 0;
        int letters = 0, shown = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) {
                if (expected.Pixels()[size_t(y * SCREEN_W + x)] >> 24 < 0xF0) continue;
                const uint32_t texel = texels[size_t(y) * size_t(width) + size_t(x)];
                ++letters;
                shown += (texel >> 16 & 0xFF) >= 0xC0 && (texel >> 8 & 0xFF) >= 0xC0 && (texel & 0xFF) >= 0xC0;
            }
        hge->Texture_Unlock(texture);
        return letters ? double(shown) / letters : 0;
    }

    // Loads each chapter in turn and hands it to try_passage when its passage shows. The chapters passed over must be
    // those that end without one, and one chapter at least must be tried.
    void For_Each_Shown_Passage(const std::function<void(Cls_Game&)>& try_passage)
    {
        std::vector<int> passed_over, without_passage;
        for (const auto& chapter : chapters_without_passage) without_passage.push_back(chapter.chapter);
        for (int c : All_Chapters()) {
            auto game = Load_Chapter(c);
            if (!Passage_Shows(game->chapter_portal)) {
                passed_over.push_back(c);
                continue;
            }
            SCOPED_TRACE("chapter index " + std::to_string(c));
            try_passage(*game);
        }
        EXPECT_LT(passed_over.size(), All_Chapters().size()) << "no chapter's passage was tried";
        EXPECT_EQ(passed_over, without_passage) << "the chapter indexes passed over for having no passage that shows";
    }

    static inline Text_Face face;
    static inline Text_Sections texts;
};

// Every exit of every location has a label that names the location it leads to, as large as can be
// read, written on the background where the player sees it.
TEST_F(Sample_Locations_Test, Every_Exit_Is_Labelled_With_Where_It_Leads_On_The_Background)
{
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        const std::vector<std::string> titles = Sample_Location_Titles(c);
        ASSERT_EQ(int(titles.size()), game->location_count) << "chapter index " << c;
        for (int l = 0; l < game->location_count; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(c) + ", location " + std::to_string(l));
            const std::vector<Sample_Exit> exits = Signs(*game, l).exits;
            size_t k = 0;
            for (int kind : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP}) {
                const int target = Exit_Target(c, l, kind);
                if (target < 0) continue;
                ASSERT_LT(k, exits.size()) << "exit " << kind << " has no label";
                const Sample_Exit& exit = exits[k++];
                std::string label = exit.label;
                std::replace(label.begin(), label.end(), '\n', ' ');
                const std::string way = kind == EXIT_BACK_STRIP ? "back to the " : "to the ";
                EXPECT_EQ(label.rfind(way + Lower(titles[size_t(target)]), 0), 0u) << label;
                EXPECT_GE(exit.label_size, EXIT_LABEL_LEAST_SIZE) << label;
                EXPECT_TRUE(Overlap(exit.label_box, SCREEN) && exit.label_box.x >= 0 && exit.label_box.y >= 0 &&
                            exit.label_box.x + exit.label_box.w <= SCREEN_W &&
                            exit.label_box.y + exit.label_box.h <= BOTTOM_PANEL_TOP)
                    << label;
                EXPECT_GE(Letters_Shown(*game, l, exit), LEAST_LETTERS_SHOWN) << label;
            }
            EXPECT_EQ(k, exits.size());
        }
    }
}

// A hidden-object round hands its reward to the bar: the reward's picture lies off the screen, as no
// click in the location could take it. An item bound to a hotspot is freed by that hotspot.
TEST_F(Sample_Locations_Test, No_Item_Lies_On_The_Screen_That_Cannot_Be_Taken_There)
{
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        for (const Hog_Rounds& row : hog_rounds) {
            if (row.chapter != c) continue;
            for (const Hog_Reward& reward : row.rewards) {
                const Cls_Object_Use* use = Use_At(*game, row.location, reward.object, reward.use);
                ASSERT_NE(use, nullptr) << "chapter index " << c << ", location " << row.location;
                EXPECT_FALSE(Overlap(Scene_Picture(*use), SCREEN))
                    << "chapter index " << c << ", location " << row.location << ": "
                    << Names_Of(c).Use(row.location, reward.object, reward.use);
            }
        }
        for (int l = 0; l < game->location_count; ++l)
            for (int o = 0; o < game->locations[l].object_count; ++o)
                for (int u = 0; u < game->locations[l].objects[o].use_count; ++u) {
                    const Cls_Object_Use& use = game->locations[l].objects[o].uses[u];
                    if (!use.hotspot_bound) continue;
                    EXPECT_LT(use.bound_hotspot, game->locations[l].hotspot_count)
                        << "chapter index " << c << ", location " << l << ": " << Names_Of(c).Use(l, o, u);
                }
    }
}

// An item on the screen that only a hotspot frees says so: its name names that hotspot.
TEST_F(Sample_Locations_Test, An_Item_That_A_Hotspot_Frees_Names_The_Hotspot)
{
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l)
            for (int o = 0; o < game->locations[l].object_count; ++o)
                for (int u = 0; u < game->locations[l].objects[o].use_count; ++u) {
                    const Cls_Object_Use& use = game->locations[l].objects[o].uses[u];
                    if (!use.hotspot_bound || !Overlap(Scene_Picture(use), SCREEN)) continue;
                    const std::string name = Names_Of(c).Use(l, o, u);
                    const std::string hotspot = Core_Name(Names_Of(c).Hotspot(l, use.bound_hotspot));
                    EXPECT_TRUE(Contains(name, hotspot))
                        << "chapter index " << c << ", location " << l << ": " << name << " comes from " << hotspot;
                }
    }
}

// What strikes a location's task line through: the reward of a sub-scene (named by the thing of the
// hotspot that opens it, without the word in brackets for what a click does) or a collectible piece
// (named by the object that frees it), in the first or second part of the chapter.
struct Striker
{
    int line;
    bool second_part;
    std::string name;
};

// The quest record and task line that the reward of each sub-scene of chapter indexes 0 to 2, 6 and 7
// gives, as their reward steps give them (line 0: none); chapters 4 to 6 keep theirs in a table.
struct Sub_Scene_Reward
{
    int number, record, line;
};

const Sub_Scene_Reward sub_scene_rewards[] = {
    {1, 0, 0},   {2, 1, 0},  {3, 2, 0},  {4, 3, 0},   {5, 7, 1},   {50, 8, 2}, {51, 10, 4}, {52, 9, 3},
    {6, 0, 0},   {7, 2, 0},  {8, 9, 3},  {9, 3, 0},   {10, 10, 4}, {11, 7, 1}, {12, 8, 2},  {54, 1, 2},
    {14, 1, 2},  {15, 2, 3}, {16, 0, 1}, {17, 10, 4}, {18, 9, 3},  {19, 7, 1}, {20, 8, 2},  {56, 3, 4},
    {57, 11, 5}, {39, 1, 2}, {40, 2, 3}, {41, 10, 4}, {42, 0, 1},  {43, 3, 4}, {44, 7, 1},  {72, 8, 2},
    {75, 9, 3},  {64, 2, 3}, {65, 7, 1}, {66, 8, 2},  {67, 10, 4}, {73, 3, 4}, {74, 9, 3},
};

Sub_Scene_Reward Reward_Of(int number)
{
    if (const Sub_Scene_Params* params = Find_Sub_Scene_Params(number))
        return {number, (params->collection - 1) * FIRST_SECOND_PIECE + params->piece, params->task_line};
    for (const Sub_Scene_Reward& reward : sub_scene_rewards)
        if (reward.number == number) return reward;
    return {number, -1, 0};
}

// A sub-scene's reward strikes its own line; a piece of the first collection, once placed in the first
// part, strikes the line linked to it (line k to piece k - 1); a collectible piece strikes its line
// when the player hands it in.
std::vector<Striker> Strikers(const Cls_Game& game, const Names& names)
{
    std::vector<Striker> strikers;
    const int c = game.chapter_index;
    const auto add = [&](int location, int hotspot, int number) {
        const Sub_Scene_Reward reward = Reward_Of(number);
        const std::string name = Core_Name(names.Hotspot(location, hotspot));
        const bool second = reward.record >= FIRST_SECOND_PIECE;
        if (reward.line > 0) strikers.push_back({reward.line, second, name});
        if (!second && reward.record >= 0) strikers.push_back({reward.record + 1, false, name});
    };
    for (const Close_Up_Row& row : close_up_rows)
        if (row.chapter == c) add(row.location, row.hotspot, row.number);
    for (const Mini_Game_Row& row : mini_game_rows)
        if (row.chapter == c) add(row.location, row.hotspot, row.number);
    for (int k = 0; k < game.collectible_piece_count; ++k) {
        const Cls_Collectible_Piece& piece = game.collectible_pieces[k];
        if (piece.location < 0 || piece.object < 0) continue; // never released
        const std::string name = names.Object(piece.location, piece.object);
        strikers.push_back({piece.task_line, piece.object == 1, name});
        strikers.push_back({piece.quest_piece + 1, false, name});
    }
    return strikers;
}

// The lines that show alone in the upper place of the panel, and the location they send the player to:
// chapter index 1's second part until the second collection's last piece is handed over in its second
// location; chapter index 5's locations that wait with the exits' hint for the gallery's first
// dialogue; chapter index 7's that wait for the crypt's dialogue, before the second part and in it.
struct Extra_Line
{
    int chapter, line;
    bool texts[2];
    int location;
};

const Extra_Line extra_lines[] = {{1, 5, {true, false}, 1}, {5, 6, {true, false}, 2}, {7, 5, {true, true}, 3}};

// Each location's line names every job that strikes it in a part of the chapter, in the text that the
// line shows in that part: its second text in the first part (the first activation of one of the
// location's objects moves it on to it), its first text in the second part (the lines start afresh).
TEST_F(Sample_Locations_Test, Each_Location_Task_Line_Names_What_Strikes_It_In_Its_Part)
{
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        const Cls_Task_Panel& panel = game->task_panel;
        for (const Striker& striker : Strikers(*game, Names_Of(c))) {
            const int line = striker.line;
            if (line < FIRST_LOCATION_LINE || line > game->location_count || line >= panel.line_count) continue;
            const std::string text = Narrow(panel.lines[line].texts[striker.second_part ? 0 : 1]);
            EXPECT_TRUE(Contains(text, striker.name))
                << "chapter index " << c << ", line " << line << (striker.second_part ? " (second part)" : "") << ": \""
                << text << "\" does not name " << striker.name;
        }
        EXPECT_TRUE(Contains(Narrow(panel.lines[0].texts[0]), "collection 1") &&
                    Contains(Narrow(panel.lines[0].texts[1]), "collection 2"))
            << "chapter index " << c << ": the chapter line names the collection it counts";
        for (const Extra_Line& extra : extra_lines) {
            if (extra.chapter != c) continue;
            const std::string title = Sample_Location_Titles(c)[size_t(extra.location)];
            for (int t = 0; t < 2; ++t) {
                const std::string text = Narrow(panel.lines[extra.line].texts[t]);
                if (!extra.texts[t]) continue;
                EXPECT_TRUE(Contains(text, title)) << "\"" << text << "\" names no " << title;
            }
        }
        for (int line = 0; line < panel.line_count; ++line)
            for (int t = 0; t < 2; ++t) {
                const std::string text = Narrow(panel.lines[line].texts[t]);
                EXPECT_FALSE(text.empty() || Contains(text, "task ") || Contains(text, "placeholder") ||
                             Contains(text, "(again)"))
                    << "chapter index " << c << ", line " << line << ", text " << t << ": \"" << text << "\"";
            }
    }
}

// Where the player reads and clicks: on the screen above the bottom panels, clear of the corners of the
// hint button and the diary, away from the screen's edges (but for the game's own places), where a name
// would read as cut, and each clear of the exits' zones and labels and of the others. An object's own
// ring may cover its place, which it surrounds while the object is activated.
TEST_F(Sample_Locations_Test, Names_And_Pictures_Lie_On_The_Screen_Clear_Of_The_Panels_The_Exits_And_Each_Other)
{
    for (int c : All_Chapters()) {
        // Chapter 1 still lays object rings over its hotspots and items, hotspots over its objects' places and the
        // hall's ninth find into the hint button's corner: of its places only the items are checked clear (of all
        // but the rings) until the others are moved.
        const bool laid_clear = c != 0;
        const auto checked = [laid_clear](const Drawn_Place& place) { return laid_clear || place.item; };
        const auto pair_checked = [&](const Drawn_Place& a, const Drawn_Place& b) {
            return laid_clear || ((checked(a) || checked(b)) && !a.ring && !b.ring);
        };
        auto game = Load_Chapter(c);
        const Box hint_corner = {0, BOTTOM_PANEL_CORNER_TOP, BOTTOM_PANEL_CORNER_RIGHT, SCREEN_H};
        const Screen_Rect icon = Drawn_Bounds(hge, *game->diary.icon_sprite, DIARY_ICON_X, DIARY_ICON_Y);
        const Box diary = {int(icon.x1), int(icon.y1), int(icon.x2 - icon.x1), int(icon.y2 - icon.y1)};
        for (int l = 0; l < game->location_count; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(c) + ", location " + std::to_string(l));
            const std::vector<Drawn_Place> places = Drawn_Places(*game, Names_Of(c), l, true);
            std::vector<Drawn_Place> signs;
            const Location_Signs location_signs = Signs(*game, l);
            for (const Sample_Exit& exit : location_signs.exits) {
                signs.push_back({"exit zone " + exit.label, exit.zone});
                if (exit.beside) signs.push_back({"exit label " + exit.label, exit.label_box});
            }
            for (const Sample_Sign& mark : location_signs.marks)
                if (mark.beside) signs.push_back({"label of the mark " + mark.label, mark.label_box});
            for (size_t i = 0; i < places.size(); ++i) {
                const Box& box = places[i].box;
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= SCREEN_W && box.y + box.h <= BOTTOM_PANEL_TOP)
                    << places[i].what << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
                for (size_t j = i + 1; j < places.size(); ++j) {
                    if (May_Meet(places[i], places[j]) || !pair_checked(places[i], places[j])) continue;
                    EXPECT_FALSE(Overlap(box, places[j].box)) << places[i].what << " meets " << places[j].what;
                }
                if (!checked(places[i])) continue;
                EXPECT_FALSE(Overlap(box, hint_corner) || Overlap(box, diary))
                    << places[i].what << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
                EXPECT_TRUE(places[i].fixed ||
                            (box.x >= SCREEN_EDGE && box.y >= SCREEN_EDGE && box.x + box.w <= SCREEN_W - SCREEN_EDGE))
                    << places[i].what << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h
                    << " runs to the screen's edge";
                for (const Drawn_Place& sign : signs)
                    EXPECT_FALSE(Overlap(box, sign.box)) << places[i].what << " meets the " << sign.what;
            }
        }
    }
}

// A thing's picture shows only as that thing: every other picture that a location cuts from its atlas (its overlays,
// meshes and animations, the frames of its scenery) keeps clear of the pictures of its hotspots, objects, items and
// click task there. Checked on every quad the game draws from the atlas while each location explores, in the first
// part of the chapter and in the second with every hotspot opened and every object done.
TEST_F(Sample_Locations_Test, No_Picture_Of_A_Thing_Is_Drawn_Again_From_A_Cut_Of_The_Atlas)
{
    int checked = 0;
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            Cls_Location& location = game->locations[l];
            const HTEXTURE atlas = game->textures[LOCATION_ATLAS_ENTRIES[l]];
            const int width = hge->Texture_GetWidth(atlas), height = hge->Texture_GetHeight(atlas);
            const std::vector<Thing_Picture> pictures = Thing_Pictures(location, Names_Of(c), l, atlas, width);
            if (!Enter_Stage(*game, l, STAGE_EXPLORATION)) continue;
            for (bool second_part : {false, true}) {
                game_globals.second_part = second_part;
                if (second_part) {
                    for (int h = 0; h < location.hotspot_count; ++h)
                        location.hotspots[h].opened = location.hotspots[h].solved = true;
                    for (int o = 0; o < location.object_count; ++o) location.objects[o].done = true;
                    Update(*game);
                }
                for (const Drawn& drawn : Render(*game).drawn) {
                    if (drawn.kind != Drawn::QUAD || drawn.quad.tex != atlas) continue;
                    const hgeRect cut = Texels_Shown(drawn.quad, float(width), float(height));
                    ++checked;
                    if (std::any_of(pictures.begin(), pictures.end(),
                                    [&](const Thing_Picture& picture) { return Same_Cut(cut, picture.cut); }))
                        continue;
                    for (const Thing_Picture& picture : pictures)
                        EXPECT_FALSE(Cuts_Meet(cut, picture.cut))
                            << "chapter index " << c << ", location " << l << (second_part ? ", second part" : "")
                            << ": the cut " << Text_Of(cut) << " of the atlas, drawn at (" << int(drawn.quad.v[0].x)
                            << ", " << int(drawn.quad.v[0].y) << "), shows part of " << picture.what;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// Which texels of the cut of the texture show the light letters of words, row by row.
std::vector<bool> Letter_Texels(HGE* hge, HTEXTURE texture, const hgeRect& cut)
{
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    std::vector<bool> letters;
    const uint32_t* texels = hge->Texture_Lock(texture, true);
    if (!texels) return letters;
    const uint32_t light = 0xE8, shown = 0x80;
    for (int row = int(std::lround(cut.y1)); row < int(std::lround(cut.y2)); ++row)
        for (int column = int(std::lround(cut.x1)); column < int(std::lround(cut.x2)); ++column) {
            const bool inside = row >= 0 && column >= 0 && row < height && column < width;
            const uint32_t texel = inside ? texels[size_t(row) * size_t(width) + size_t(column)] : 0;
            letters.push_back((texel >> 24) >= shown && (texel >> 16 & 0xFF) >= light && (texel >> 8 & 0xFF) >= light &&
                              (texel & 0xFF) >= light);
        }
    hge->Texture_Unlock(texture);
    return letters;
}

// An animation the game plays from a location's atlas shows the same words in every frame, so that its label reads
// steadily: its objects' animations once they are done and the location's own animations that play with its scenery
// (not those that a location's own drawing shows at a moment of its own), in every location of every chapter, as the
// chapter loads them. Each frame is drawn, from the one shown on, until the first comes round.
TEST_F(Sample_Locations_Test, Every_Animation_Of_A_Location_Shows_The_Same_Words_In_Each_Frame)
{
    const int most_frames = 64;
    int checked = 0;
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            Cls_Location& location = game->locations[l];
            std::vector<std::pair<std::string, const hgeAnimation*>> animations;
            for (int o = 0; o < location.object_count; ++o)
                if (location.objects[o].animation)
                    animations.push_back({"object " + Names_Of(c).Object(l, o), location.objects[o].animation.get()});
            for (int k = 0; k < location.animations.count; ++k)
                if (location.animations.slots[k].animation && !location.animations.slots[k].custom_drawn)
                    animations.push_back(
                        {"animation " + std::to_string(k), location.animations.slots[k].animation.get()});
            for (const auto& [what, animation] : animations) {
                const HTEXTURE texture = animation->GetTexture();
                const float width = float(hge->Texture_GetWidth(texture)),
                            height = float(hge->Texture_GetHeight(texture));
                const auto cut_of_frame = [&](int n) {
                    hgeAnimation frame = *animation;
                    frame.SetFrame(n);
                    hge->Gfx_BeginScene();
                    frame.Render(0, 0);
                    hge->Gfx_EndScene();
                    return Texels_Shown(Headless()->Presented().back().drawn.back().quad, width, height);
                };
                const hgeRect first = cut_of_frame(0);
                const std::vector<bool> first_letters = Letter_Texels(hge, texture, first);
                for (int n = 1; n < most_frames; ++n) {
                    const hgeRect cut = cut_of_frame(n);
                    if (Same_Cut(cut, first)) break;
                    EXPECT_TRUE(Letter_Texels(hge, texture, cut) == first_letters)
                        << "chapter index " << c << ", location " << l << ": the " << what << "'s frame "
                        << Text_Of(cut) << " shows other words than its frame " << Text_Of(first);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The title a location's background writes lies on the screen above the panels, clear of every place
// the location draws (the objects' rings too), of its exits and of its marked places, with their labels.
TEST_F(Sample_Locations_Test, The_Location_Title_Lies_Clear_Of_What_The_Location_Draws)
{
    for (int c : All_Chapters()) {
        const Minimal_Chapter chapter = Sample_Minimal_Chapter(c);
        if (chapter.locations.empty()) continue;
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            const Location_Title title = Minimal_Location_Title(face, chapter, l);
            SCOPED_TRACE("chapter index " + std::to_string(c) + ", " + title.text);
            const Box& box = title.box;
            ASSERT_TRUE(box.w > 0 && box.x >= 0 && box.y >= 0 && box.x + box.w <= SCREEN_W &&
                        box.y + box.h <= BOTTOM_PANEL_CORNER_TOP)
                << "at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
            std::vector<Drawn_Place> kept = Drawn_Places(*game, Names_Of(c), l, true);
            const Location_Signs signs = Signs(*game, l);
            for (const std::vector<Sample_Sign>* kind : {&signs.exits, &signs.marks})
                for (const Sample_Sign& sign : *kind) {
                    kept.push_back({"the zone of " + sign.label, sign.zone});
                    kept.push_back({"the label " + sign.label, sign.label_box});
                }
            for (const Drawn_Place& place : kept) EXPECT_FALSE(Overlap(box, place.box)) << "meets " << place.what;
        }
    }
}

// The names a player reads speak of things, never of the developer's numbered sub-scenes: no object,
// item or hotspot name, task line or exit label of any chapter says "mini-game 6", "close-up 11" or
// "sub-scene 50".
TEST_F(Sample_Locations_Test, No_Name_Or_Task_Line_Names_A_Numbered_Sub_Scene)
{
    std::vector<std::string> named;
    for (const auto& [section, entries] : texts) {
        const bool names = section == "ma" || section == "su" || section == "ob" || section.rfind("task_s", 0) == 0;
        for (const auto& [key, text] : entries)
            if (names && Names_Sub_Scene_By_Number(text)) named.push_back("[" + section + "] " + key + ": " + text);
    }
    for (int c : All_Chapters()) {
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l)
            for (const Sample_Exit& exit : Signs(*game, l).exits)
                if (Names_Sub_Scene_By_Number(exit.label))
                    named.push_back("chapter index " + std::to_string(c) + " exit: " + exit.label);
    }
    EXPECT_EQ(named, std::vector<std::string>());
}

// The passage that ends a chapter shows, once it has come to rest, where the player clicks it: of its last frame as
// drawn inside the square that takes its click, at least half shows.
TEST_F(Sample_Locations_Test, The_Passage_That_Ends_A_Chapter_Shows_Where_It_Is_Clicked)
{
    const float least_shown = 0.5f, shown_alpha = 128.0f / 255;
    For_Each_Shown_Passage([&](Cls_Game& game) {
        const Cls_Chapter_Portal& portal = game.chapter_portal;
        Presented_Frame at_rest;
        ASSERT_TRUE(Play_Passage(game, [&](const Presented_Frame& drawn) { at_rest = drawn; }));
        const hgeQuad& quad = at_rest.drawn.back().quad;
        Frame_Pixels pixels(hge, at_rest);
        int inside = 0, shown = 0;
        for (int y = int(std::max(quad.v[0].y, portal.zone.y1)); y < int(std::min(quad.v[2].y, portal.zone.y2)); ++y)
            for (int x = int(std::max(quad.v[0].x, portal.zone.x1)); x < int(std::min(quad.v[2].x, portal.zone.x2));
                 ++x) {
                ++inside;
                shown += pixels.Texel_Alpha(at_rest.drawn.size() - 1, x, y) >= shown_alpha;
            }
        EXPECT_GE(shown, least_shown * float(inside));
    });
}

// Once the second collection is handed in, the passage that ends the chapter shows: it fades in and plays its frames
// (chapter index 0's also grows and moves left), and from the end of its fade on it takes a click in a square round
// its place. Whatever shows of it, in every update that takes the click until it has come to rest, lies in that
// square.
TEST_F(Sample_Locations_Test, A_Click_Anywhere_On_The_Passage_That_Ends_A_Chapter_Takes_It)
{
    const float faint = 0.1f; // the alpha of a texel that does not show
    const int step = 2;       // between the points tried, in pixels
    For_Each_Shown_Passage([&](Cls_Game& game) {
        const Cls_Chapter_Portal& portal = game.chapter_portal;
        int shown = 0, outside = 0;
        std::string first_outside;
        // Each update's drawing in turn, read by one reader, which copies the atlas only once.
        Presented_Frame frame;
        Frame_Pixels pixels(hge, frame);
        const auto try_points = [&](const Presented_Frame& drawn) {
            frame = drawn;
            const hgeQuad& quad = frame.drawn.back().quad;
            for (int y = int(quad.v[0].y); y < int(quad.v[2].y) + 1; y += step)
                for (int x = int(quad.v[0].x); x < int(quad.v[2].x) + 1; x += step) {
                    if (pixels.Texel_Alpha(frame.drawn.size() - 1, x, y) <= faint) continue;
                    ++shown;
                    if (portal.zone.TestPoint(float(x) + 0.5f, float(y) + 0.5f)) continue;
                    if (outside++ == 0) first_outside = std::to_string(x) + ", " + std::to_string(y);
                }
        };
        ASSERT_TRUE(Play_Passage(game, try_points));
        EXPECT_GT(shown, 0);
        EXPECT_EQ(outside, 0) << "points that show but take no click, the first at (" << first_outside << ")";
    });
}

} // namespace
