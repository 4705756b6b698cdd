// Chapter 3 of the sample data set: a minimal chapter of five locations with objects and their items
// and a hotspot at every index that the close-up, hidden-object and mini-game tables name (a plain one
// that opens nothing where a table names only a later index).
//
// The gatehouse and the crypt open with the dialogue the chapter shows from its start. The gatehouse
// then has its click task and explores; in the second part another dialogue, then exploration again.
// The crypt, reached in the second part, has its click task between its two dialogues. The other
// locations explore in either part.
#include "tools/sample_minimal_chapter.h"
#include "tools/sample_sub_scenes.h"

namespace {

const int CHAPTER_INDEX = 2;
const int GATEHOUSE = 0, CRYPT = 4;
const int HIDDEN_OBJECT_SCENES[] = {3, 4};
const int TASK_LINES = 6;
// The one dialogue file of the chapter's locations.
const char* const DIALOGUE_FILE = "data/txt_dialog5.txt";

// The great hall's chandelier, which hangs until it falls in its mini-game, its candles, and the picture
// of its object.
const std::vector<Atlas_Cut> great_hall_cuts = {
    {"chandelier", {0, 190, 150, 140}, 1}, {"candles", {150, 190, 110, 130}, 1}, {"table", {0, 330, 290, 190}, 1}};

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 120, ROW_2 = 240;

// The first part's pieces come from the sub-scenes that the objects 0 open when done; the second
// part's from the hotspots that the objects 1 (armed once the part's stages start) and the crypt's
// object make available. The items that the program's table lays in other locations lie there; the
// hidden-object rounds hand out the last items of the gatehouse and the library.
Minimal_Location Gatehouse()
{
    return {"Gatehouse",
            "03202",
            0xFF4A4E5A,
            0,
            {Plain_Hotspot(0, "Loose stone", {40, 560, 100, 80}),
             Done_Object_Opens(1, "Blade (close-up 16)", {200, 420, 110, 90}),
             Opened_By(1, 2, "Watering can (close-up 19)", {500, 560, 110, 80}),
             Opened_By(0, 3, "Shelves", {330, 300, 110, 50}, true, 7),
             Opened_By(1, 4, "Shelves, lower", {330, 350, 110, 50}, true)},
            {},
            {{"Winch",
              760,
              560,
              {{"Laboratory gear", 680, ROW_1}, // lies in the laboratory
               {"Chain", 80, ROW_1},
               {"Handle", 180, ROW_1},
               {"Pawl", 280, ROW_1},
               {"Drum", 380, ROW_1},
               {"Spring", 480, ROW_1},
               {"Peg", 580, ROW_1},
               Reward_Of_Round("Crank", 3)},
              1},
             {"Bench", 560, 450, {Reward_Of_Round("Cushion", 4)}}}};
}

Minimal_Location Great_Hall()
{
    return {"Great hall",
            "22",
            0xFF5A4A46,
            0,
            {Done_Object_Opens(0, "Chandelier (mini-game 14)", {300, 400, 140, 90}),
             Opened_By(1, 1, "Tripod (close-up 20)", {560, 560, 140, 80})},
            Atlas_Regions(MINIMAL_ATLAS_SIZE, great_hall_cuts),
            {{"Table", 860, 180, {{"Plate", 180, ROW_1}, {"Goblet", 280, ROW_1}}, 0},
             {"Stand", 250, 580, {{"Leg", 380, ROW_1}, {"Bowl", 480, ROW_1}}}}};
}

Minimal_Location Library()
{
    return {"Library",
            "22",
            0xFF46564A,
            0,
            {Done_Object_Opens(0, "Rings (mini-game 15)", {160, 400, 140, 90}),
             Opened_By(1, 1, "Maze (mini-game 18)", {360, 400, 140, 90}),
             Opened_By(0, 2, "Book stacks", {780, 300, 110, 80}, true, 6),
             Opened_By(1, 3, "Book stacks, lower", {780, 400, 110, 80}, true)},
            {},
            {{"Lectern",
              600,
              560,
              {{"Quill", 80, ROW_1},
               {"Laboratory seal", 80, ROW_2}, // lies in the laboratory
               {"Ink", 180, ROW_1},
               {"Page", 280, ROW_1},
               {"Ribbon", 380, ROW_1},
               {"Clasp", 480, ROW_1},
               Reward_Of_Round("Bookmark", 2)},
              0},
             {"Book cart",
              250,
              580,
              {{"Tome", 580, ROW_1},
               {"Scroll", 680, ROW_1},
               {"Map", 80, ROW_2},
               {"Atlas", 180, ROW_2},
               Reward_Of_Round("Index", 3)}}}};
}

Minimal_Location Laboratory()
{
    return {"Laboratory",
            "22",
            0xFF56465A,
            0,
            {Opened_By(1, 0, "Levers (mini-game 17)", {300, 400, 140, 90}),
             Done_Object_Opens(1, "Stones (mini-game 56)", {600, 400, 140, 90})},
            {},
            {{"Workbench", 860, 180, {{"Tongs", 80, ROW_1}, {"Mortar", 180, ROW_1}}, 1},
             {"Cabinet",
              860,
              520,
              {{"Flask", 280, ROW_1},
               {"Funnel", 380, ROW_1},
               {"Retort", 480, ROW_1},
               {"Burner", 580, ROW_1},
               {"Library lens", 680, ROW_2}}}}}; // lies in the library
}

Minimal_Location Crypt()
{
    return {"Crypt",
            "0302",
            0xFF3E3E46,
            0,
            {Opened_By(0, 0, "Tiles (mini-game 57)", {440, 400, 140, 90})},
            {},
            {{"Sarcophagus", 700, 250, {{"Lid stone", 80, 560}, {"Urn", 180, 560}}}}};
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

// One placeholder per record of the chapter's tooltip table, in index order.
const char* const tooltips[] = {
    "The things found for the click task",
    "Crank: for the gatehouse winch",
    "Laboratory gear: for the gatehouse winch",
    "Laboratory seal: for the library's lectern",
    "Bookmark: for the library's lectern",
    "The first collectible piece",
    "The first quest collection's item",
    "Cushion: for the gatehouse bench",
    "Index: for the library's book cart",
    "Library lens: for the laboratory's cabinet",
    "The second collectible piece",
    "The second quest collection's item",
};

Minimal_Chapter Chapter_3()
{
    return {CHAPTER_INDEX,
            {Gatehouse(), Great_Hall(), Library(), Laboratory(), Crypt()},
            // Chapter 2 draws the clouds; the sub-scene writer draws the help pictures; the maze, stones and
            // tiles have art of their own; the hidden-object writer draws the scenes' pictures and item atlases.
            {"textures/clouds.png", "textures/3_mg_help.png", "textures/3_3_mg_2_fon.jpg", "textures/3_3_mg_2_img.png",
             "textures/3_4_mg_2_fon.jpg", "textures/3_4_mg_2_img.png", "textures/3_5_mg_1_fon.jpg",
             "textures/3_5_mg_1_img.png", "textures/3_3_hog_img_1.png", "textures/3_3_hog_img_2.png",
             "textures/3_1_hog_img_1.png", "textures/3_1_hog_img_2.png", "textures/3_3_hog_fon.jpg",
             "textures/3_1_hog_fon.jpg"}};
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
    texts += "[taskscl]\n<" + std::to_string(CHAPTER_INDEX) + ">Find the marked things in the gatehouse\n";
    texts += "<" + std::to_string(CHAPTER_INDEX) + std::to_string(CRYPT) + ">Find the marked things in the crypt\n";
    texts += "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + Two_Digits(int(k)) + ">" + tooltips[k] + "\n";
    texts += Minimal_Chapter_Name_Texts(Chapter_3()) + Minimal_Chapter_Task_Texts(CHAPTER_INDEX, TASK_LINES);
    for (int scene : HIDDEN_OBJECT_SCENES) texts += Hidden_Object_Texts(scene);
    return texts;
}
