// Chapter 3 of the sample data set: a minimal chapter of five locations with objects and their items
// and a hotspot at every index that the close-up, hidden-object and mini-game tables name (a plain one
// that opens nothing where a table names only a later index).
//
// The gatehouse and the crypt open with the dialogue the chapter shows from its start. The gatehouse
// then has its click task and explores; in the second part another dialogue, then exploration again.
// The crypt, reached in the second part, has its click task between its two dialogues. The other
// locations explore in either part.
#include "tools/sample_exits.h"
#include "tools/sample_minimal_chapter.h"
#include "tools/sample_sub_scenes.h"

namespace {

const int CHAPTER_INDEX = 2;
const int GATEHOUSE = 0, CRYPT = 4;
const int HIDDEN_OBJECT_SCENES[] = {3, 4};
// The one dialogue file of the chapter's locations.
const char* const DIALOGUE_FILE = "data/txt_dialog5.txt";

// The great hall's chandelier, which hangs until it falls in its mini-game, its candles, and the picture
// of its object.
const std::vector<Atlas_Cut> great_hall_cuts = {
    {"chandelier", {0, 190, 150, 140}, 1}, {"candles", {150, 190, 110, 130}, 1}, {"table", {0, 330, 290, 190}, 1}};
// The passage that ends the chapter, in the crypt's atlas: its frames reach below the usual row of
// hotspot pictures.
const Box PASSAGE = {660, 330, 330, 370};
const int PASSAGE_FRAMES = 4;
// What its frames show. The program draws them with their point (165, 185) at (415, 268) and takes the click in
// the square of half-size 180 round that point: the panel fills the part of a frame that lands in that square, the
// whole width and y 5 to 365, less a margin, and the rest stays clear.
const Box PASSAGE_PANEL = {5, 10, 320, 350};

// The things of the gatehouse's and the crypt's click tasks and the gatehouse's reward, at the cuts the
// program takes from their atlases and where it draws them; the reward reaches right of 1024.
const std::vector<Search_Thing> gatehouse_things = {{{470, 350, 80, 60}, 887, 578}, {{230, 250, 40, 70}, 239, 372},
                                                    {{120, 40, 40, 60}, 655, 335},  {{160, 40, 100, 40}, 785, 446},
                                                    {{260, 40, 60, 40}, 44, 284},   {{0, 40, 120, 60}, 290, 601},
                                                    {{120, 100, 40, 90}, 746, 340}, {{160, 80, 70, 30}, 786, 111},
                                                    {{320, 70, 50, 60}, 74, 514},   {{120, 190, 60, 40}, 818, 496}};
const Box GATEHOUSE_REWARD = {990, 0, 58, 58};
const int GATEHOUSE_ATLAS_WIDTH = 2048;
// The crypt's door, which the gatehouse plays once collection 1's item is used: its last frame wraps onto the next
// row, so the hotspot pictures lie lower, below it.
const std::vector<Atlas_Cut> gatehouse_cuts = {{"crypt door", {0, 410, 220, 330}, 10}};
const int GATEHOUSE_HOTSPOT_ART_BOTTOM = 1260;
const std::vector<Search_Thing> crypt_things = {{{330, 150, 70, 40}, 958, 450}, {{330, 40, 60, 40}, 969, 585},
                                                {{390, 40, 40, 50}, 900, 55},   {{290, 110, 40, 80}, 142, 474},
                                                {{250, 40, 80, 40}, 305, 596},  {{200, 100, 50, 70}, 44, 122},
                                                {{250, 80, 80, 30}, 696, 431},  {{200, 40, 50, 60}, 414, 551},
                                                {{400, 90, 30, 60}, 813, 317},  {{330, 90, 70, 60}, 740, 621}};

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 110, ROW_2 = 190;

// The first part's pieces come from the sub-scenes that the objects 0 open when done; the second
// part's from the hotspots that the objects 1 (armed once the part's stages start) and the crypt's
// object make available. The items that the program's table lays in other locations lie there; the
// hidden-object rounds hand out the last items of the gatehouse and the library, and their two
// hotspots lie side by side about the middle of the area where the program runs their sparkles. Each
// object's ring of items keeps clear of the hotspots, the exits and the other objects.
Minimal_Location Gatehouse()
{
    return {"03202",
            0xFF4A4E5A,
            0,
            {Plain_Hotspot(0, "Loose stone", {110, 440, 100, 70}),
             Done_Object_Opens(1, "Blade (close look)", {240, 440, 110, 90}),
             Opened_By(1, 2, "Watering can (close look)", {110, 530, 110, 80}),
             Opened_By(0, 3, "Shelves", {280, 310, 110, 80}, true, 7),
             Opened_By(1, 4, "Shelves, lower", {390, 310, 110, 80}, true)},
            Atlas_Regions(GATEHOUSE_ATLAS_WIDTH, gatehouse_cuts),
            {{"Winch",
              560,
              540,
              {Lying_In(3, "Laboratory gear", 620, ROW_1),
               {"Chain", 60, ROW_1},
               {"Handle", 140, ROW_1},
               {"Pawl", 220, ROW_1},
               {"Drum", 300, ROW_1},
               {"Spring", 380, ROW_1},
               {"Peg", 460, ROW_1},
               Reward_Of_Round("Crank", 3)},
              1},
             {"Bench", 600, 240, {Reward_Of_Round("Cushion", 4)}}},
            GATEHOUSE_ATLAS_WIDTH,
            GATEHOUSE_HOTSPOT_ART_BOTTOM,
            {},
            {},
            gatehouse_things,
            GATEHOUSE_REWARD};
}

Minimal_Location Great_Hall()
{
    return {"22",
            0xFF5A4A46,
            0,
            {Done_Object_Opens(0, "Chandelier (puzzle)", {300, 400, 140, 90}),
             Opened_By(1, 1, "Tripod (close look)", {560, 560, 140, 80})},
            Atlas_Regions(MINIMAL_ATLAS_SIZE, great_hall_cuts),
            {{"Table", 860, 180, {{"Plate", 60, ROW_1}, {"Goblet", 140, ROW_1}}, 0},
             {"Stand", 250, 560, {{"Leg", 220, ROW_1}, {"Bowl", 300, ROW_1}}}}};
}

Minimal_Location Library()
{
    return {"22",
            0xFF46564A,
            0,
            {Done_Object_Opens(0, "Rings (puzzle)", {150, 290, 140, 90}),
             Opened_By(1, 1, "Maze (puzzle)", {360, 380, 140, 90}),
             Opened_By(0, 2, "Book stacks", {710, 330, 110, 80}, true, 6),
             Opened_By(1, 3, "Book stacks, lower", {820, 330, 110, 80}, true)},
            {},
            {{"Lectern",
              600,
              530,
              {{"Quill", 60, ROW_1},
               Lying_In(3, "Laboratory seal", 60, ROW_2),
               {"Ink", 140, ROW_1},
               {"Page", 220, ROW_1},
               {"Ribbon", 300, ROW_1},
               {"Clasp", 380, ROW_1},
               Reward_Of_Round("Bookmark", 2)},
              0},
             {"Book cart",
              250,
              540,
              {{"Tome", 460, ROW_1},
               {"Scroll", 540, ROW_1},
               {"Map", 620, ROW_1},
               {"Atlas", 60, ROW_2},
               Reward_Of_Round("Index", 3)}}}};
}

Minimal_Location Laboratory()
{
    return {"22",
            0xFF56465A,
            0,
            {Opened_By(1, 0, "Levers (puzzle)", {300, 400, 140, 90}),
             Done_Object_Opens(1, "Stones (puzzle)", {560, 400, 140, 90})},
            {},
            {{"Workbench", 860, 180, {{"Tongs", 60, ROW_1}, {"Mortar", 140, ROW_1}}, 1},
             {"Cabinet",
              860,
              520,
              {{"Flask", 220, ROW_1},
               {"Funnel", 300, ROW_1},
               {"Retort", 380, ROW_1},
               {"Burner", 460, ROW_1},
               Lying_In(2, "Library lens", 140, ROW_2)}}}};
}

Minimal_Location Crypt()
{
    return {"0302",      0xFF3E3E46,
            0,           {Opened_By(0, 0, "Tiles (puzzle)", {440, 420, 140, 90})},
            {},          {{"Sarcophagus", 700, 250, {{"Lid stone", 460, ROW_1}, {"Urn", 540, ROW_1}}}},
            0,           MINIMAL_OBJECT_ART_Y,
            {},          Passage_Frames(MINIMAL_ATLAS_SIZE, PASSAGE, PASSAGE_FRAMES, PASSAGE_PANEL),
            crypt_things};
}

// The chapter line, which names where each collection's item is used once the collection is whole, and
// each location's line by the sub-scene whose reward strikes it, opened by the location's object 0 in the
// first part and object 1 in the second; the crypt opens in the second part. Each ends on the task panel's
// left half, the chapter line with its count.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    const std::string crypt_job = "click the sarcophagus, solve the tiles";
    return {
        {"Collection 1, its item to the gatehouse:", "Collection 2, its item to the crypt:"},
        Location_Line(titles[0], "mend the winch, look at the blade", "click bench, see the watering can"),
        Location_Line(titles[1], "lay the table, solve the chandelier", "click the stand, look at the tripod"),
        Location_Line(titles[2], "mend the lectern, solve the rings", "click the book cart, solve the maze"),
        Location_Line(titles[3], "fit the workbench, solve the stones", "click the cabinet, solve the levers"),
        Location_Line(titles[4], crypt_job, crypt_job),
    };
}

// The two dialogues of the gatehouse and of the crypt: a page each.
struct Location_Dialogue
{
    int location;
    const char* pages[2];
};

const Location_Dialogue dialogues[] = {
    {GATEHOUSE,
     {"Placeholder dialogue at the gatehouse. The castle gate stands open and nobody keeps it.",
      "Placeholder dialogue at the gatehouse, later. Something has moved in the crypt below."}},
    {CRYPT,
     {"Placeholder dialogue in the crypt. It is cold and dark down here; look for what was lost.",
      "Placeholder dialogue in the crypt, later. The last of the marked things has been found."}},
};

// One text per record of the chapter's tooltip table, in index order: each says where its thing goes,
// short enough to lie on the screen wherever the thing rests in the bar.
const char* const tooltips[] = {
    "Reward of the search: put it in its box",     // the gatehouse search's reward
    "For the gatehouse winch",                     // crank
    "For the gatehouse winch",                     // laboratory gear
    "For the library's lectern",                   // laboratory seal
    "For the library's lectern",                   // bookmark
    "The first collectible piece",                 // never released
    "Use it on the marked place in the gatehouse", // collection 1's item
    "For the gatehouse bench",                     // cushion
    "For the library's book cart",                 // index
    "For the laboratory cabinet",                  // library lens
    "The second collectible piece",                // never released
    "Use it on the marked place in the crypt",     // collection 2's item
};

Minimal_Chapter Chapter_3()
{
    return {CHAPTER_INDEX,
            {Gatehouse(), Great_Hall(), Library(), Laboratory(), Crypt()},
            // Chapter 2 draws the clouds; the sub-scene writer draws the help pictures; the maze, stones and
            // tiles have art of their own; the hidden-object writer draws the scenes' pictures and item atlases, and
            // the quest writer the collections' pictures.
            {"textures/clouds.png", "textures/3_mg_help.png", "textures/3_3_mg_2_fon.jpg", "textures/3_3_mg_2_img.png",
             "textures/3_4_mg_2_fon.jpg", "textures/3_4_mg_2_img.png", "textures/3_5_mg_1_fon.jpg",
             "textures/3_5_mg_1_img.png", "textures/3_3_hog_img_1.png", "textures/3_3_hog_img_2.png",
             "textures/3_1_hog_img_1.png", "textures/3_1_hog_img_2.png", "textures/3_3_hog_fon.jpg",
             "textures/3_1_hog_fon.jpg", "textures/3_quest.png", "textures/3_quest_2.png"}};
}

} // namespace

void Write_Sample_Chapter_3(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_3());
    // The 8-bit pages, which set how far each page reveals at a time; the shown pages are in the texts.
    std::string pages;
    for (int page = 0; page < 2; ++page)
        pages += "<t" + std::to_string(page) + ">Placeholder dialogue, page " + std::to_string(page + 1) + ".";
    folder.Write_Bytes(DIALOGUE_FILE, pages + "<end>\n");
}

std::string Chapter_3_Texts()
{
    std::string texts;
    // Dialogue sections are known by the chapter and location digits at places 11 and 12.
    for (const Location_Dialogue& dialogue : dialogues) {
        texts += "[chapdialog" + std::to_string(CHAPTER_INDEX) + std::to_string(dialogue.location) + "]\n";
        for (int page = 0; page < 2; ++page) texts += "<0" + std::to_string(page) + ">" + dialogue.pages[page] + "<\n";
    }
    // A click task's key is the chapter digit, then the location's unless it is the first.
    texts += "[taskscl]\n<" + std::to_string(CHAPTER_INDEX) + ">Find marks 1 to 10; put their reward in its box\n";
    texts +=
        "<" + std::to_string(CHAPTER_INDEX) + std::to_string(CRYPT) + ">Find the marked things 1 to 10 in the crypt\n";
    texts += "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + Two_Digits(int(k)) + ">" + tooltips[k] + "\n";
    texts += Minimal_Chapter_Name_Texts(Chapter_3()) + Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    for (int scene : HIDDEN_OBJECT_SCENES) texts += Hidden_Object_Texts(scene);
    return texts;
}

Minimal_Chapter Sample_Minimal_Chapter_3()
{
    return Chapter_3();
}
