// Chapter 7 of the sample data set: a minimal chapter of four locations with objects and their items
// and a hotspot at every index that the close-up, hidden-object and mini-game tables name.
//
// The ruined gate opens with the dialogue the game shows there, then explores; every other location
// explores from its start. Each location explores again in the second part of the chapter. The first
// part's pieces come from the sub-scenes that the objects 0 open when done; the second part's from the
// hotspots that the objects 1, armed once the part's stages start, make available or open when done.
// The workshop's hidden-object rounds hand out the last item of each of its objects.
#include "tools/sample_chapter_7.h"

#include "tools/sample_chapters_7_8.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 6;
// The number of the chapter's hidden-object scene in the text sections, and its items in a round.
const int HIDDEN_OBJECT_SCENE = 10;
const int HIDDEN_OBJECT_ITEMS = 12;

// Hotspots that an object's first activation makes available, and those that only an object's
// completion makes available, opening them at once.
Minimal_Hotspot Opened_By(int object, int index, const std::string& name, Box zone, bool hidden_object = false,
                          int given_use = 0)
{
    return {index, name, zone, false, hidden_object, false, object, given_use};
}

Minimal_Hotspot Done_Object_Opens(int index, const std::string& name, Box zone)
{
    return {index, name, zone, false, false, true};
}

// Items lie in a row along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 120, ROW_2 = 240;
const int OFF_SCREEN = 2000;

Minimal_Use Reward_Of_Round(const std::string& name, int hotspot)
{
    return {name, OFF_SCREEN, OFF_SCREEN, hotspot};
}

// The first assembled item is used in the middle of the gate, between its two exits, where the items
// lie above it.
Minimal_Location Ruined_Gate()
{
    return {"Ruined gate",
            "022",
            0xFF4A4640,
            0,
            {Done_Object_Opens(0, "Chest (close-up 42)", {120, 560, 140, 90}),
             Opened_By(1, 1, "Niche (close-up 44)", {620, 500, 140, 90})},
            {},
            {{"Gate bar", 900, 200, {{"Hinge pin", 360, ROW_1}, {"Iron key", 460, ROW_1}}, 0},
             {"Wall lamp", 900, 580, {{"Wick", 560, ROW_1}, {"Oil flask", 460, ROW_2}}}}};
}

// Round 1 of the cupboard is opened by the workbench, round 2 once the easel has been opened.
Minimal_Location Workshop()
{
    return {"Workshop",
            "22",
            0xFF4E4A3A,
            0,
            {Done_Object_Opens(0, "Tiles (mini-game 39)", {180, 400, 140, 90}),
             Opened_By(0, 1, "Cupboard", {380, 560, 110, 80}, true, 1),
             Opened_By(1, 2, "Cupboard, lower", {540, 560, 110, 80}, true, 1),
             Done_Object_Opens(3, "Picture (mini-game 72)", {620, 380, 140, 90})},
            {},
            {{"Workbench", 860, 200, {{"Chisel", 80, ROW_1}, Reward_Of_Round("Plane", 1)}, 0},
             {"Easel", 860, 560, {{"Brush", 280, ROW_1}, Reward_Of_Round("Frame", 2)}, 3}}};
}

// Its exit to the tower top lies in the middle: the hotspots keep left of it.
Minimal_Location Observatory()
{
    return {"Observatory",
            "22",
            0xFF3A465A,
            0,
            {Done_Object_Opens(0, "Tokens (mini-game 40)", {200, 400, 140, 90}),
             Done_Object_Opens(1, "Shelf", {420, 580, 110, 80}), // no object's completion names it
             Done_Object_Opens(2, "Board (mini-game 75)", {240, 560, 140, 90})},
            {},
            {{"Telescope", 900, 200, {{"Lens", 80, ROW_1}, {"Eyepiece", 180, ROW_1}}, 0},
             {"Star chart", 900, 560, {{"Compass", 280, ROW_1}, {"Ruler", 380, ROW_1}}, 2}}};
}

// The second assembled item is used and the passage opens left of the middle, clear of the hotspots.
Minimal_Location Tower_Top()
{
    return {"Tower top",
            "22",
            0xFF4A3A52,
            0,
            {Done_Object_Opens(0, "Picture (close-up 43)", {560, 560, 110, 80}),
             Done_Object_Opens(1, "Lights (mini-game 41)", {620, 400, 140, 90})},
            {},
            {{"Brazier", 860, 200, {{"Coal", 580, ROW_1}, {"Bellows", 680, ROW_1}}, 0},
             {"Beacon", 860, 560, {{"Mirror", 580, ROW_2}, {"Lamp oil", 680, ROW_2}}, 1}}};
}

Minimal_Chapter Chapter_7()
{
    return {CHAPTER_INDEX,
            {Ruined_Gate(), Workshop(), Observatory(), Tower_Top()},
            // Chapter 2 draws the clouds, the quest writer the quest pictures; the mini-games and the help
            // pictures have art of their own.
            [] {
                std::vector<std::string> own = chapter_7_puzzle_pictures;
                own.insert(own.end(), chapter_7_board_pictures.begin(), chapter_7_board_pictures.end());
                own.insert(own.end(), {"textures/clouds.png", "textures/7_quest.png", "textures/7_quest_2.png"});
                return own;
            }()};
}

std::string Digit(int value)
{
    return std::string(1, char('0' + value));
}

// The names of the objects, their items and the hotspots, keyed by chapter, location and index digits,
// and of the hidden-object items of both rounds.
std::string Name_Texts(const Minimal_Chapter& chapter)
{
    const std::string c = Digit(chapter.chapter_index);
    std::string objects = "[ma]\n", uses = "[su]\n", hotspots = "[ob]\n";
    for (size_t l = 0; l < chapter.locations.size(); ++l) {
        const Minimal_Location& location = chapter.locations[l];
        const std::string place = c + Digit(int(l));
        for (size_t o = 0; o < location.objects.size(); ++o) {
            const Minimal_Object& object = location.objects[o];
            objects += "<m" + place + Digit(int(o)) + ">" + object.name + "\n";
            for (size_t u = 0; u < object.uses.size(); ++u)
                uses += "<" + place + Digit(int(o)) + Digit(int(u)) + ">" + object.uses[u].name + "\n";
        }
        for (const Minimal_Hotspot& hotspot : location.hotspots)
            hotspots += "<" + place + "0" + Digit(hotspot.index) + ">" + hotspot.name + "\n";
    }
    std::string items;
    for (int round = 1; round <= 2; ++round) {
        items += "[hog" + std::to_string(HIDDEN_OBJECT_SCENE) + "_" + Digit(round) + "]\n";
        for (int item = 0; item < HIDDEN_OBJECT_ITEMS; ++item)
            items += "<" + Digit(item) + ">Find " + std::to_string(item + 1) + "\n";
    }
    return objects + uses + hotspots + items;
}

} // namespace

void Write_Sample_Chapter_7(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_7());
    Write_Chapter_7_Puzzle_Art(folder);
    Write_Chapter_7_Board_Art(folder);
}

std::string Chapter_7_Texts()
{
    std::string texts = "[titlemi]\n<39>Numbered tiles\n<40>Token network\n<41>Twelve lights\n<72>Picture tiles\n";
    texts += "[mini_help]\n"
             "<39>Click a tile beside the empty place to slide it there.<Put the tiles in order from 1 to 15.<\n"
             "<40>Click a token joined to the empty field to move it along the line.<Bring each token to its "
             "mark, facing the way the mark shows.<\n"
             "<41>Click two lights to make them change places.<Move the lights until their lines draw the "
             "figure.<\n"
             "<72>Click a tile beside the empty place to slide it there.<Make the picture whole.<\n";
    texts += Name_Texts(Chapter_7());
    // Two texts per task line: before and after it is revealed anew.
    texts += "[task_s06]\n";
    for (int line = 0; line < 5; line++)
        for (int text = 0; text < 2; text++)
            texts += "<" + std::to_string(line) + std::to_string(text) + ">Chapter 7, task " +
                     std::to_string(line + 1) + (text == 0 ? " (placeholder)" : " (placeholder, second text)") + "\n";
    return texts;
}
