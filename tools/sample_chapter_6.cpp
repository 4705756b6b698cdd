// Chapter 6 of the sample data set: a minimal chapter of five locations with a hotspot at every index
// that opens a close-up, a mini-game or a round of the study's hidden-object scene, and the location
// overlays and meshes at their cuts. The gallery opens with a dialogue of two pages, whose end moves
// every other location on to its next stage; then its click task, whose reward dropped on its spot
// starts the exploration; the first assembled item used there brings the video interlude, the second
// part and its dialogue. The chapel has a dialogue after each of those; the others explore in all three
// of their stages. Every location has an object. Then the art of its sub-scenes, a plain background and
// atlas of the right size for every sub-scene that has no art of its own yet, the help pictures and the
// chapter's texts.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 5;
const int TASK_LINES = 7;
const int GALLERY = 2;
// The study's hidden-object scene.
const int HIDDEN_OBJECT_SCENE = 8;

// The gallery's dialogues, the chapter's first of two pages and the second part's of one; the chapter's
// locations all read the one file of pages.
const char* const gallery_pages[] = {
    "Placeholder dialogue in the gallery, page 1 of 2. Someone tells what happened here.",
    "Placeholder dialogue in the gallery, page 2 of 2. Look around the house.",
    "Placeholder dialogue in the gallery after the film. Now find the rest of the second picture.",
};
const int GALLERY_PAGES = int(sizeof gallery_pages / sizeof gallery_pages[0]);
// The chapel's two dialogues, of one page and of three, each shown once another location's dialogue
// or the first assembled item has moved the chapel on to it.
const char* const chapel_pages[] = {
    "Placeholder dialogue in the chapel. Something is hidden under the cover.",
    "Placeholder dialogue in the chapel, second time, page 1 of 3. The film showed the rings.",
    "Placeholder dialogue in the chapel, page 2 of 3. They turn on the disc.",
    "Placeholder dialogue in the chapel, page 3 of 3. Match their edges.",
};
const int CHAPEL = 4, CHAPEL_PAGES = int(sizeof chapel_pages / sizeof chapel_pages[0]);

// The mini-games of the chapter's help pages, page 0 first.
const std::vector<int> help_pages = {33, 34, 36, 69, 70, 71};
// Every sub-scene of the chapter, for its title.
const int sub_scenes[] = {33, 34, 35, 36, 37, 38, 69, 70, 71};

// Available once the location's exploration starts; the title names what it opens.
Minimal_Hotspot Hotspot(int index, const std::string& name, Box zone)
{
    return {index, name, zone, true, false, false};
}

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 120, ROW_2 = 240;

// The desk's last item comes from round 1 of the hidden-object scene, the cabinet's from round 2.
std::vector<Minimal_Object> Study_Objects()
{
    return {{"Desk", 820, 200, {{"Inkwell", 80, ROW_1}, {"Pen", 180, ROW_1}, Reward_Of_Round("Seal", 1)}},
            {"Cabinet",
             820,
             560,
             {{"Key", 280, ROW_1},
              {"Hinge", 380, ROW_1},
              {"Latch", 480, ROW_1},
              {"Knob", 580, ROW_1},
              {"Plate", 80, ROW_2},
              {"Screw", 180, ROW_2},
              Reward_Of_Round("Lens", 2)}}};
}

// The easel, which opens only with a click; once complete it sends a piece of the first collection to
// the bar.
std::vector<Minimal_Object> Gallery_Objects()
{
    return {{"Easel", 820, 220, {{"Brush", 80, ROW_1}, {"Palette", 180, ROW_1}, {"Canvas", 280, ROW_1}}}};
}

// One object in each of the other locations, with its items lying about.
std::vector<Minimal_Object> Object_With(const std::string& name, const std::vector<std::string>& items)
{
    std::vector<Minimal_Use> uses;
    for (size_t k = 0; k < items.size(); ++k) uses.push_back({items[k], 80 + 100 * int(k), ROW_1});
    return {{name, 820, 220, uses}};
}

// The overlays and meshes the program cuts from a location's atlas.
std::vector<Region> Location_Art(const std::vector<Box>& overlays, const std::vector<Box>& meshes = {})
{
    std::vector<Region> regions;
    for (size_t k = 0; k < overlays.size(); ++k)
        regions.push_back({"overlay " + std::to_string(k), overlays[k], LABEL_CENTRE});
    for (size_t k = 0; k < meshes.size(); ++k)
        regions.push_back({"mesh " + std::to_string(k), meshes[k], LABEL_CENTRE});
    return regions;
}

// The gallery's overlays, then the cuts of its click task: its ten items in a row and its reward.
std::vector<Region> Gallery_Art()
{
    std::vector<Region> regions = Location_Art(
        {{0, 40, 400, 310}, {570, 160, 120, 60}, {400, 0, 100, 210}, {590, 0, 70, 60}, {609, 370, 70, 90}});
    const Box items[] = {{0, 350, 60, 60},   {60, 350, 50, 50},  {110, 350, 60, 60}, {170, 350, 50, 70},
                         {220, 350, 60, 60}, {280, 350, 60, 60}, {340, 350, 50, 40}, {390, 350, 50, 50},
                         {440, 350, 60, 40}, {500, 350, 50, 40}};
    for (size_t k = 0; k < sizeof items / sizeof items[0]; ++k)
        regions.push_back({"find " + std::to_string(k + 1), items[k], LABEL_CENTRE});
    regions.push_back({"reward", {550, 362, 58, 58}, LABEL_CENTRE});
    return regions;
}

Minimal_Chapter Chapter_6()
{
    return {CHAPTER_INDEX,
            {
                {"Study",
                 "222",
                 0xFF4A4436,
                 0,
                 {Hotspot(0, "Shards (mini-game 33)", {220, 420, 140, 90}),
                  Hidden_Object_Round(0, 1, "Shelves", {420, 300, 120, 70}, 2),
                  Hidden_Object_Round(1, 2, "Shelves, lower", {420, 380, 120, 70}, 6),
                  Hotspot(3, "Coins (mini-game 36)", {620, 420, 140, 90})},
                 Location_Art({{330, 0, 140, 200}, {370, 200, 130, 90}, {470, 100, 40, 100}}, {{10, 330, 50, 130},
                                                                                               {60, 330, 60, 110},
                                                                                               {120, 330, 50, 100},
                                                                                               {170, 320, 230, 160},
                                                                                               {400, 291, 70, 90},
                                                                                               {470, 291, 40, 80}}),
                 Study_Objects()},
                {"Cellar",
                 "222",
                 0xFF3A4A52,
                 0,
                 {Hotspot(0, "Layers (close-up 37)", {220, 420, 140, 90}),
                  Hotspot(1, "Stones (mini-game 69)", {620, 420, 140, 90})},
                 Location_Art({{170, 0, 330, 160}, {40, 220, 120, 120}}),
                 Object_With("Barrel", {"Hoop", "Tap"})},
                {"Gallery",
                 "032602",
                 0xFF52405A,
                 0,
                 {Hotspot(0, "Arrows (mini-game 70)", {420, 420, 140, 90})},
                 Gallery_Art(),
                 Gallery_Objects()},
                {"Workshop",
                 "222",
                 0xFF4E5A3E,
                 0,
                 {Hotspot(0, "Parts (mini-game 34)", {220, 420, 140, 90}),
                  Hotspot(1, "Pieces (close-up 38)", {620, 420, 140, 90})},
                 Location_Art({{0, 0, 110, 200},
                               {110, 0, 100, 120},
                               {210, 0, 70, 150},
                               {280, 0, 80, 160},
                               {360, 0, 190, 200},
                               {110, 160, 50, 90},
                               {240, 160, 120, 120},
                               {550, 0, 270, 160}}),
                 Object_With("Lathe", {"Belt", "Chisel", "Wheel"})},
                {"Chapel",
                 "20202",
                 0xFF5A3E3A,
                 0,
                 {Hotspot(0, "Cover (close-up 35)", {220, 420, 140, 90}),
                  Hotspot(1, "Rings (mini-game 71)", {620, 420, 140, 90})},
                 Location_Art({{270, 0, 90, 330}, {200, 0, 70, 280}, {360, 150, 90, 100}}, {{450, 0, 150, 300}}),
                 Object_With("Altar", {"Candle", "Cloth"})},
            },
            {"textures/6_mg_help.png",         "textures/6_quest.png",           "textures/6_quest_2.png",
             "textures/6_1_mg_1_fon.jpg",      "textures/6_1_mg_1_img.png",      "textures/6_4_mg_1_fon.jpg",
             "textures/6_4_mg_1_img.png",      "textures/6_5_closeup_1_fon.jpg", "textures/6_5_closeup_1_img.png",
             "textures/6_1_mg_2_fon.jpg",      "textures/6_1_mg_2_img.png",      "textures/6_2_closeup_1_fon.jpg",
             "textures/6_2_closeup_1_img.png", "textures/6_4_closeup_1_fon.jpg", "textures/6_4_closeup_1_img.png",
             "textures/6_2_mg_1_fon.jpg",      "textures/6_2_mg_1_img.png",      "textures/6_3_mg_2_fon.jpg",
             "textures/6_3_mg_2_img.png",      "textures/6_5_mg_1_fon.jpg",      "textures/6_5_mg_1_img.png",
             "textures/6_1_hog_img_1.png",     "textures/6_1_hog_img_2.png",     "textures/6_1_hog_fon.jpg"}};
}

// The names of the objects, their items and the hotspots, the click task's line and the names of the
// hidden-object scene's items; the keys start with the chapter's digit.
std::string Chapter_6_Names()
{
    const Minimal_Chapter chapter = Chapter_6();
    const std::string c = Digit(CHAPTER_INDEX);
    std::string texts = Minimal_Chapter_Name_Texts(chapter);
    texts += "[taskscl]\n<" + c + Digit(GALLERY) + ">Find the ten marked things in the gallery\n";
    return texts + Hidden_Object_Texts(HIDDEN_OBJECT_SCENE);
}

} // namespace

void Write_Sample_Chapter_6(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_6());
    Write_Sample_Chapter_6_Art(folder);
    folder.Write_Png("textures/6_mg_help.png", Help_Pages(folder.Face(), help_pages, int(help_pages.size())));
    // The narrow lines of every location's blocks come from this one file.
    std::string dialogue;
    for (int page = 0; page < std::max(GALLERY_PAGES, CHAPEL_PAGES); ++page)
        dialogue += "<t" + std::to_string(page) + ">" + (page < GALLERY_PAGES ? gallery_pages : chapel_pages)[page];
    folder.Write_Bytes("data/txt_dialog12.txt", dialogue + "<end>\n");
}

std::string Chapter_6_Texts()
{
    std::string texts = "[chapdialog5" + std::to_string(GALLERY) + "]\n";
    for (int page = 0; page < GALLERY_PAGES; ++page)
        texts += "<0" + std::to_string(page) + ">" + gallery_pages[page] + "<\n";
    texts += "[chapdialog5" + std::to_string(CHAPEL) + "]\n";
    for (int page = 0; page < CHAPEL_PAGES; ++page)
        texts += "<0" + std::to_string(page) + ">" + chapel_pages[page] + "<\n";
    texts += Chapter_6_Names();
    texts += "[task_s05]\n";
    for (int line = 0; line < TASK_LINES; ++line)
        for (int text = 0; text < 2; ++text)
            texts += "<" + std::to_string(line) + std::to_string(text) + ">Chapter 6, task " +
                     std::to_string(line + 1) + (text ? " (again)" : "") + "\n";
    texts += "[titlemi]\n";
    for (int number : sub_scenes) texts += "<" + Two_Digits(number) + ">Sub-scene " + std::to_string(number) + "\n";
    texts += Mini_Game_Help_Section(help_pages);
    return texts;
}
