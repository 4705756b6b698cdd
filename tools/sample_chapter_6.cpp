// Chapter 6 of the sample data set: a minimal chapter of five locations with a hotspot at every index
// that opens a close-up, a mini-game or a round of the study's hidden-object scene, and the location
// overlays and meshes at their cuts. The gallery opens with a dialogue of two pages, whose end moves
// every other location on to its next stage; then its click task, whose reward dropped on its spot
// starts the exploration; the first assembled item used there brings the video interlude, the second
// part and its dialogue. The other locations wait with the exits' hint until the gallery's first
// dialogue; the chapel then has a dialogue before each of its explorations, the others explore in
// either part. Every location has two objects. Then the art of its sub-scenes, a plain background and
// atlas of the right size for every sub-scene that has no art of its own yet, the help pictures and the
// chapter's texts.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/sample_exits.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 5;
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

// The mini-games of the chapter's help pages, page 0 first, with the titles the frame writes over their
// boards (a close-up shows the close-ups' common title).
const std::vector<Sub_Scene_Title> mini_games = {
    {33, "Shard pairs"},       {34, "The mechanism"}, {36, "Coin pile"},
    {69, "Stones on a board"}, {70, "Arrow chain"},   {71, "Edge-matching rings"},
};
const std::vector<int> help_pages = Sub_Scene_Numbers(mini_games);

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 110, ROW_2 = 190;

// Each location's object 0 belongs to the first part of the chapter and its object 1, armed once the
// second part's exploration starts, to the second: the first activation of each makes available the
// hotspot of the sub-scene whose reward is a piece of its part's collection; the gallery's easel, once
// complete, sends a piece of the first collection to the bar instead. The other locations wait with
// the exits' hint until the gallery's first dialogue moves them on to their first exploration, so that
// the objects 1 are armed only by the exploration of the second part. Each object's ring of items keeps
// clear of the hotspots, the exits, the other objects and the marked places.
//
// The study: its desk's last item comes from round 1 of the hidden-object scene, its cabinet's from
// round 2; their two hotspots lie side by side about the middle of the area where the program runs
// their sparkles, the objects along the top.
std::vector<Minimal_Object> Study_Objects()
{
    return {{"Desk", 820, 150, {{"Inkwell", 60, 80}, {"Pen", 140, 80}, Reward_Of_Round("Seal", 1)}},
            {"Cabinet",
             500,
             150,
             {{"Key", 220, 80},
              {"Hinge", 300, 80},
              {"Latch", 60, 160},
              {"Knob", 140, 160},
              {"Plate", 220, 160},
              {"Screw", 300, 160},
              Reward_Of_Round("Lens", 2)}}};
}

// An object 0 on the right of the screen's top and an object 1 below it, each with its items lying in
// a row along the top.
std::vector<Minimal_Object> Objects(const std::string& first, const std::vector<std::string>& first_items,
                                    const std::string& second, const std::vector<std::string>& second_items)
{
    std::vector<Minimal_Use> first_uses, second_uses;
    int x = 60;
    for (const std::string& item : first_items) first_uses.push_back({item, x, ROW_1}), x += 80;
    for (const std::string& item : second_items) second_uses.push_back({item, x, ROW_1}), x += 80;
    return {{first, 820, 220, first_uses}, {second, 820, 540, second_uses}};
}

// The gallery's objects keep clear of the things its click task has the player find and of the place
// where their reward is put.
std::vector<Minimal_Object> Gallery_Objects()
{
    return {{"Easel", 870, 180, {{"Brush", 460, ROW_1}, {"Palette", 540, ROW_1}, {"Canvas", 620, ROW_1}}},
            {"Picture frame", 820, 540, {{"Nail", 700, ROW_1}, {"Cord", 460, ROW_2}}}};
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

// The passage that ends the chapter, its frames in a row of an atlas twice as wide, above a row of
// hotspot pictures moved down below them; the things of the gallery's click task in a row above it,
// at the cuts the program takes and drawn where it draws them, and their reward.
const int GALLERY_ATLAS_WIDTH = 2048;
const Box PASSAGE = {0, 460, 470, 570};
const int PASSAGE_FRAMES = 4;
// What its frames show. The program draws them with their point (235, 285) at (470, 322) and takes the click in
// the square of half-size 180 round that point: the panel fills the part of a frame that lands in that square, x 55
// to 415 and y 105 to 465, less a margin, and the rest stays clear.
const Box PASSAGE_PANEL = {60, 110, 350, 350};

std::vector<Region> Gallery_Passage()
{
    return Passage_Frames(GALLERY_ATLAS_WIDTH, PASSAGE, PASSAGE_FRAMES, PASSAGE_PANEL);
}

const std::vector<Search_Thing> gallery_things = {{{0, 350, 60, 60}, 262, 455},   {{60, 350, 50, 50}, 622, 600},
                                                  {{110, 350, 60, 60}, 55, 113},  {{170, 350, 50, 70}, 93, 576},
                                                  {{220, 350, 60, 60}, 742, 317}, {{280, 350, 60, 60}, 971, 304},
                                                  {{340, 350, 50, 40}, 968, 385}, {{390, 350, 50, 50}, 285, 61},
                                                  {{440, 350, 60, 40}, 666, 20},  {{500, 350, 50, 40}, 367, 628}};
const Box GALLERY_REWARD = {550, 362, 58, 58};

Minimal_Chapter Chapter_6()
{
    return {
        CHAPTER_INDEX,
        {
            {"522",
             0xFF4A4436,
             0,
             {Opened_By(0, 0, "Shards (puzzle)", {150, 530, 140, 90}),
              Hidden_Object_Round(0, 1, "Shelves", {730, 410, 110, 80}, 2),
              Hidden_Object_Round(1, 2, "Shelves, lower", {840, 410, 110, 80}, 6),
              Opened_By(1, 3, "Coins (puzzle)", {400, 530, 140, 90})},
             Location_Art({{330, 0, 140, 200}, {370, 200, 130, 90}, {470, 100, 40, 100}}, {{10, 330, 50, 130},
                                                                                           {60, 330, 60, 110},
                                                                                           {120, 330, 50, 100},
                                                                                           {170, 320, 230, 160},
                                                                                           {400, 291, 70, 90},
                                                                                           {470, 291, 40, 80}}),
             Study_Objects()},
            {"522",
             0xFF3A4A52,
             0,
             {Opened_By(1, 0, "Layers (close look)", {140, 520, 140, 90}),
              Opened_By(0, 1, "Stones (puzzle)", {140, 400, 140, 90})},
             Location_Art({{170, 0, 330, 160}, {40, 220, 120, 120}}),
             Objects("Barrel", {"Hoop", "Tap"}, "Rack", {"Peg", "Board"})},
            {"032602",
             0xFF52405A,
             0,
             {Opened_By(1, 0, "Arrows (puzzle)", {150, 300, 140, 90})},
             Location_Art(
                 {{0, 40, 400, 310}, {570, 160, 120, 60}, {400, 0, 100, 210}, {590, 0, 70, 60}, {609, 370, 70, 90}}),
             Gallery_Objects(),
             GALLERY_ATLAS_WIDTH,
             MINIMAL_OBJECT_ART_Y,
             {},
             Gallery_Passage(),
             gallery_things,
             GALLERY_REWARD},
            {"522",
             0xFF4E5A3E,
             0,
             {Opened_By(0, 0, "Parts (puzzle)", {140, 400, 140, 90}),
              Opened_By(1, 1, "Pieces (close look)", {140, 520, 140, 90})},
             Location_Art({{0, 0, 110, 200},
                           {110, 0, 100, 120},
                           {210, 0, 70, 150},
                           {280, 0, 80, 160},
                           {360, 0, 190, 200},
                           {110, 160, 50, 90},
                           {240, 160, 120, 120},
                           {550, 0, 270, 160}}),
             Objects("Lathe", {"Belt", "Chisel", "Wheel"}, "Vice", {"Jaw", "Screw"})},
            {"50202",
             0xFF5A3E3A,
             0,
             {Opened_By(0, 0, "Cover (close look)", {200, 420, 140, 90}),
              Opened_By(1, 1, "Rings (puzzle)", {420, 420, 140, 90})},
             Location_Art({{270, 0, 90, 330}, {200, 0, 70, 280}, {360, 150, 90, 100}}, {{450, 0, 150, 300}}),
             Objects("Altar", {"Candle", "Cloth"}, "Bell rope", {"Rope end", "Pull"})},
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

// The chapter line; each location's line by the sub-scene whose reward strikes it, or the piece the
// easel sends to the bar; and the line shown while the other locations wait for the gallery's dialogue.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    const std::string to_the_gallery = "Go through the cellar to the gallery";
    return {
        Chapter_Line(),
        Location_Line(titles[0], "click the desk, solve the shards", "click the cabinet, solve the coins"),
        Location_Line(titles[1], "click the barrel, solve the stones", "click the rack, look at the layers"),
        Location_Line(titles[2], "fit out the easel, click its piece", "click the picture frame, solve the arrows"),
        Location_Line(titles[3], "click the lathe, solve the parts", "click the vice, look at the pieces"),
        Location_Line(titles[4], "click the altar, look under the cover", "click the bell rope, solve the rings"),
        {to_the_gallery, to_the_gallery},
    };
}

// One text per record of the chapter's tooltip table, in index order: the click task's reward, the
// items the hidden-object rounds hand out, the collectible pieces and the first collection's item.
// Each says where its thing goes, short enough to lie on the screen wherever the thing rests in the bar.
const char* const tooltips[] = {
    "Reward of the search: put it in its box",   // the gallery search's reward
    "Seal: for the study's desk",                // seal
    "A collectible piece",                       // never released
    "The easel's piece: click it to place it",   // released by the easel
    "Use it on the marked place in the gallery", // collection 1's item
    "Lens: for the study's cabinet",             // lens
    "A collectible piece",                       // never released
    "A collectible piece",                       // never released
};

// The names of the objects, their items and the hotspots, the click task's line and the names of the
// hidden-object scene's items; the keys start with the chapter's digit.
std::string Chapter_6_Names()
{
    const Minimal_Chapter chapter = Chapter_6();
    const std::string c = Digit(CHAPTER_INDEX);
    std::string texts = Minimal_Chapter_Name_Texts(chapter);
    texts += "[taskscl]\n<" + c + Digit(GALLERY) + ">Find the marked things 1 to 10 in the gallery\n";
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
    texts += Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    // The section is known by "to" at places 1 and 2 and the chapter digit at place 10.
    texts += "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + Two_Digits(int(k)) + ">" + tooltips[k] + "\n";
    texts += Sub_Scene_Title_Texts(mini_games);
    texts += Mini_Game_Help_Section(help_pages);
    return texts;
}

Minimal_Chapter Sample_Minimal_Chapter_6()
{
    return Chapter_6();
}
