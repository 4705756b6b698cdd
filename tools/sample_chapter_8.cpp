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
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 7;

// Items lie in rows along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 120, ROW_2 = 240;

// The boathouse's direct hotspot, a loose board that frees the plank lying under it once clicked.
const int BOARD_HOTSPOT = 1, PLANK_USE = 2;

Minimal_Location Boathouse()
{
    return {"Boathouse",
            "052052",
            0xFF3A4A52,
            0,
            {Done_Object_Opens(0, "Locker (close-up 65)", {560, 420, 140, 90}),
             {BOARD_HOTSPOT, "Loose board", {60, 560, 110, 70}, true, false, true, 0, PLANK_USE}},
            {},
            {{"Boat", 180, 450, {{"Oar", 80, ROW_1}, {"Rope", 180, ROW_1}, {"Plank", 280, ROW_1, BOARD_HOTSPOT}}},
             {"Net rack", 860, 520, {{"Net", 680, ROW_1}, {"Float", 780, ROW_1}}, 0},
             {"Lantern hook", 860, 180, {{"Lantern", 380, ROW_1}}}}};
}

Minimal_Location Mill()
{
    return {"Mill",
            "5252",
            0xFF4A4636,
            0,
            {Done_Object_Opens(0, "Gear box (close-up 66)", {660, 250, 140, 90}),
             Hidden_Object_Round(0, 1, "Flour bins", {440, 450, 80, 110}, 6),
             Hidden_Object_Round(1, 2, "Flour bins, lower", {540, 450, 80, 110}, 5)},
            {},
            {{"Millstone",
              200,
              450,
              {{"Wedge", 80, ROW_1},
               {"Peg", 180, ROW_1},
               {"Chisel", 280, ROW_1},
               {"Hammer", 380, ROW_1},
               {"Grease", 480, ROW_1},
               {"Brush", 580, ROW_1},
               Reward_Of_Round("Gear", 1)}},
             {"Sack hoist",
              860,
              450,
              {{"Hook", 80, ROW_2},
               {"Pulley", 180, ROW_2},
               {"Sack", 280, ROW_2},
               {"Chain", 380, ROW_2},
               {"Crank", 480, ROW_2},
               Reward_Of_Round("Brake", 2)},
              0}}};
}

Minimal_Location Chapel()
{
    return {"Chapel",
            "5252",
            0xFF46384A,
            0,
            {Done_Object_Opens(0, "Slots (mini-game 64)", {420, 380, 140, 90}),
             Done_Object_Opens(1, "Flags (mini-game 74)", {420, 500, 140, 90}),
             Hidden_Object_Round(0, 2, "Pews", {190, 350, 75, 110}, 2),
             Hidden_Object_Round(1, 3, "Pews, back", {275, 350, 75, 110}, 0)},
            {},
            {{"Altar", 640, 560, {{"Candle", 80, ROW_1}, {"Cloth", 180, ROW_1}, Reward_Of_Round("Chalice", 2)}, 0},
             {"Font", 130, 520, {Reward_Of_Round("Shell", 3), {"Jug", 280, ROW_1}}, 1}}};
}

Minimal_Location Crypt()
{
    return {"Crypt",
            "0202",
            0xFF363A46,
            0,
            {Done_Object_Opens(0, "Bolts (mini-game 73)", {200, 380, 140, 90}),
             Done_Object_Opens(1, "Casket (close-up 67)", {640, 380, 140, 90})},
            {},
            {{"Tomb", 420, 560, {{"Torch", 80, ROW_1}, {"Key", 180, ROW_1}}, 0},
             {"Reliquary", 860, 560, {{"Bone", 280, ROW_1}, {"Ring", 380, ROW_1}}, 1}}};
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
    const struct
    {
        int number;
        const char* title;
    } games[] = {{75, "Knight's board"}, {64, "Slot pieces"}, {74, "Flags to their places"}, {73, "Sliding bolts"}};
    std::string titles = "[titlemi]\n";
    std::vector<int> numbers;
    for (const auto& game : games) {
        titles += "<" + Two_Digits(game.number) + ">" + game.title + "\n";
        numbers.push_back(game.number);
    }
    const std::string help = Mini_Game_Help_Section(numbers);
    // Two texts per task line: before and after it is revealed anew.
    std::string tasks = "[task_s07]\n";
    for (int line = 0; line < 6; line++)
        for (int text = 0; text < 2; text++)
            tasks += "<" + std::to_string(line) + std::to_string(text) + ">Chapter 8, task " +
                     std::to_string(line + 1) + (text == 0 ? " (placeholder)" : " (again)") + "\n";
    return titles + help + tasks + Dialogue_Section(BOATHOUSE, boathouse_pages) + Dialogue_Section(CRYPT, crypt_pages) +
           Name_Texts();
}
