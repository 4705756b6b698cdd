// Chapter 8 of the sample data set, the last chapter: four locations whose objects, items, hotspots and
// hidden-object rounds play through both parts of the chapter.
//
// The boathouse greets the player with a dialogue, then sends them through its exits. The crypt's first
// dialogue moves the other three locations on to their first exploration. The boat and the millstone,
// once done, release the two pieces of the first collection that wait in the bar; the altar opens the
// slot pieces and the tomb the bolts; the first rounds of the mill's and the chapel's hidden-object
// scenes hand out the last items of the millstone and the altar. The first collection's item, used in
// the boathouse, starts the second part there with its second dialogue; then its exits again, until the
// crypt's second dialogue moves the others on once more. The net rack, the sack hoist, the font and the
// reliquary open the close-ups and the flags, the second rounds hand out the last items of the sack
// hoist and the font, and the second collection's item, used in the boathouse, ends the game.
#include <vector>

#include "tools/sample_chapters_7_8.h"
#include "tools/sample_exits.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 7;

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 110, ROW_2 = 190;

// The boathouse's direct hotspot, a loose board that frees the plank lying beside it once clicked: the
// plank's name says where it comes from.
const int BOARD_HOTSPOT = 1, PLANK_USE = 2;

// Each object's ring of items keeps clear of the hotspots, the exits, the other objects and the marked
// places; the hidden-object rounds' two hotspots lie side by side in the area where the program runs
// their sparkles. Both assembled items are used in the boathouse, between and below its exits.
Minimal_Location Boathouse()
{
    return {"052052",
            0xFF3A4A52,
            0,
            {Done_Object_Opens(0, "Locker (close look)", {580, 420, 140, 90}),
             {BOARD_HOTSPOT, "Loose board", {250, 560, 110, 70}, true, false, true, 0, PLANK_USE}},
            {},
            {{"Boat",
              180,
              450,
              {{"Oar", 60, ROW_1}, {"Rope", 140, ROW_1}, {"Plank (under the loose board)", 410, 595, BOARD_HOTSPOT}}},
             {"Net rack", 860, 520, {{"Net", 220, ROW_1}, {"Float", 300, ROW_1}}, 0},
             {"Lantern hook", 860, 180, {{"Lantern", 380, ROW_1}}}}};
}

Minimal_Location Mill()
{
    return {"5252",
            0xFF4A4636,
            0,
            {Done_Object_Opens(0, "Gear box (close look)", {660, 250, 140, 90}),
             Hidden_Object_Round(0, 1, "Flour bins", {450, 450, 80, 110}, 6),
             Hidden_Object_Round(1, 2, "Flour bins, lower", {530, 450, 80, 110}, 5)},
            {},
            {{"Millstone",
              200,
              450,
              {{"Wedge", 60, ROW_1},
               {"Peg", 140, ROW_1},
               {"Chisel", 220, ROW_1},
               {"Hammer", 300, ROW_1},
               {"Grease", 380, ROW_1},
               {"Brush", 460, ROW_1},
               Reward_Of_Round("Gear", 1)}},
             {"Sack hoist",
              860,
              450,
              {{"Hook", 540, ROW_1},
               {"Pulley", 620, ROW_1},
               {"Sack", 60, ROW_2},
               {"Chain", 140, ROW_2},
               {"Crank", 220, ROW_2},
               Reward_Of_Round("Brake", 2)},
              0}}};
}

Minimal_Location Chapel()
{
    return {"5252",
            0xFF46384A,
            0,
            {Done_Object_Opens(0, "Slots (puzzle)", {420, 380, 140, 90}),
             Done_Object_Opens(1, "Flags (puzzle)", {380, 490, 120, 80}),
             Hidden_Object_Round(0, 2, "Pews", {190, 350, 75, 110}, 2),
             Hidden_Object_Round(1, 3, "Pews, back", {275, 350, 75, 110}, 0)},
            {},
            {{"Altar", 640, 540, {{"Candle", 60, ROW_1}, {"Cloth", 140, ROW_1}, Reward_Of_Round("Chalice", 2)}, 0},
             {"Font", 130, 520, {Reward_Of_Round("Shell", 3), {"Jug", 220, ROW_1}}, 1}}};
}

Minimal_Location Crypt()
{
    return {"0202",
            0xFF363A46,
            0,
            {Done_Object_Opens(0, "Bolts (puzzle)", {200, 380, 140, 90}),
             Done_Object_Opens(1, "Casket (close look)", {640, 380, 140, 90})},
            {},
            {{"Tomb", 420, 560, {{"Torch", 60, ROW_1}, {"Key", 140, ROW_1}}, 0},
             {"Reliquary", 860, 560, {{"Bone", 220, ROW_1}, {"Ring", 300, ROW_1}}, 1}}};
}

Minimal_Chapter Chapter_8()
{
    return {CHAPTER_INDEX, {Boathouse(), Mill(), Chapel(), Crypt()}, chapter_8_sub_scene_pictures};
}

// The pictures the quest collections' and the hidden-object scenes' writers draw.
const std::vector<std::string> drawn_elsewhere = {
    "textures/8_quest.png",      "textures/8_quest_2.png",    "textures/8_2_hog_img1.png", "textures/8_2_hog_img2.png",
    "textures/8_3_hog_img1.png", "textures/8_3_hog_img2.png", "textures/8_2_hog_fon.jpg",  "textures/8_3_hog_fon.jpg"};

std::vector<std::string> Own_Pictures()
{
    std::vector<std::string> pictures = chapter_8_sub_scene_pictures;
    pictures.insert(pictures.end(), drawn_elsewhere.begin(), drawn_elsewhere.end());
    return pictures;
}

// The two dialogues of the boathouse and of the crypt, one page each. The crypt reads the file of the
// chapel, which has none of its own.
const char* const boathouse_pages[] = {
    "Placeholder dialogue at the boathouse. The way on lies through the chapel to the crypt.",
    "Placeholder dialogue, the boathouse again. Half of it is done; the crypt holds the rest.",
};
const char* const crypt_pages[] = {
    "Placeholder dialogue in the crypt. Now the boathouse, the mill and the chapel can be searched.",
    "Placeholder dialogue in the crypt, once more. Search every place again for the last pieces.",
};
const int BOATHOUSE = 0, CRYPT = 3;
const int HOG_SCENES[] = {10, 11};

std::string Dialogue_File(const char* const (&pages)[2])
{
    std::string line;
    for (int page = 0; page < 2; ++page) line += "<t" + Digit(page) + ">" + pages[page];
    return line + "<end>\n";
}

std::string Dialogue_Section(int location, const char* const (&pages)[2])
{
    std::string texts = "[chapdialog" + Digit(CHAPTER_INDEX) + Digit(location) + "]\n";
    for (int page = 0; page < 2; ++page) texts += "<0" + Digit(page) + ">" + pages[page] + "<\n";
    return texts;
}

// The chapter line; each location's line by the piece its object 0 sends to the bar in the first part,
// or the sub-scene whose reward strikes it, which the location's object opens when done; and the line
// shown while the locations wait for the crypt's dialogue, before and in the second part.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    return {
        Chapter_Line(),
        Location_Line(titles[0], "mend the boat, click its piece", "fill the net rack, open the locker"),
        Location_Line(titles[1], "mend the millstone, click its piece", "mend the sack hoist, open the gear box"),
        Location_Line(titles[2], "dress the altar, solve the slots", "fill the font, solve the flags"),
        Location_Line(titles[3], "light the tomb, solve the bolts", "fill the reliquary, open the casket"),
        {"Go through the chapel to the crypt", "Go through the chapel to the crypt once more"},
    };
}

// The names of the objects, items and hotspots, and of the hidden-object items.
std::string Name_Texts()
{
    std::string hidden_objects;
    for (int scene : HOG_SCENES) hidden_objects += Hidden_Object_Texts(scene);
    return Minimal_Chapter_Name_Texts(Chapter_8()) + hidden_objects;
}

} // namespace

void Write_Sample_Chapter_8(Sample_Folder& folder)
{
    Minimal_Chapter chapter = Chapter_8();
    chapter.own_pictures = Own_Pictures();
    Write_Minimal_Chapter(folder, chapter);
    Write_Chapter_8_Sub_Scene_Art(folder);
    folder.Write_Bytes("data/txt_dialog16.txt", Dialogue_File(boathouse_pages));
    folder.Write_Bytes("data/txt_dialog18.txt", Dialogue_File(crypt_pages));
}

std::string Chapters_7_8_Texts()
{
    const std::vector<Sub_Scene_Title> games = {
        {75, "Knight's board"}, {64, "Slot pieces"}, {74, "Flags to their places"}, {73, "Sliding bolts"}};
    const std::string titles = Sub_Scene_Title_Texts(games);
    const std::string help = Mini_Game_Help_Section(Sub_Scene_Numbers(games));
    const std::string tasks = Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    return titles + help + tasks + Dialogue_Section(BOATHOUSE, boathouse_pages) + Dialogue_Section(CRYPT, crypt_pages) +
           Name_Texts();
}

Minimal_Chapter Sample_Minimal_Chapter_8()
{
    return Chapter_8();
}
