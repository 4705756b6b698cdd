// Chapter 7 of the sample data set: a minimal chapter of four locations with objects and their items
// and a hotspot at every index that the close-up, hidden-object and mini-game tables name.
//
// The ruined gate opens with the dialogue the game shows there, then explores; the second part of the
// chapter begins there with its last page, and it explores again. Every other location explores in
// either part. The first
// part's pieces come from the sub-scenes that the objects 0 open when done; the second part's from the
// hotspots that the objects 1, armed once the part's stages start, make available or open when done.
// The workshop's hidden-object rounds hand out the last item of each of its objects.
#include "tools/sample_chapter_7.h"

#include "tools/sample_chapters_7_8.h"
#include "tools/sample_exits.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 6;
// The chapter's hidden-object scene.
const int HIDDEN_OBJECT_SCENE = 9;

// The cuts the program takes from the location atlases: overlays, meshes and the passage's frames.
// Those of the workshop and the tower top reach right of 1024 and below the usual row of hotspot
// pictures.
const int WIDE_ATLAS = 2048;
const int LOW_HOTSPOT_ART = MINIMAL_OBJECT_ART_Y;
const std::vector<Atlas_Cut> gate_cuts = {
    {"overlay 1", {130, 290, 180, 180}, 1}, {"overlay 2", {30, 20, 40, 30}, 1},  {"overlay 3", {30, 50, 40, 40}, 1},
    {"overlay 4", {780, 292, 20, 60}, 1},   {"overlay 5", {70, 0, 120, 90}, 1},  {"mesh 1", {140, 470, 170, 100}, 1},
    {"mesh 2", {628, 32, 200, 260}, 1},     {"mesh 3", {580, 292, 200, 230}, 1}, {"mesh 4", {310, 0, 320, 290}, 1},
    {"mesh 5", {310, 290, 270, 240}, 1},
};
const std::vector<Atlas_Cut> workshop_cuts = {
    {"overlay 1", {1264, 831, 330, 300}, 1}, {"overlay 2", {3, 660, 1001, 530}, 1},
    {"overlay 3", {1383, 430, 210, 180}, 1}, {"overlay 4", {1383, 280, 80, 150}, 1},
    {"overlay 5", {1383, 130, 80, 150}, 1},  {"mesh 1", {1274, 611, 300, 220}, 1},
    {"mesh 2", {304, 20, 200, 180}, 1},      {"mesh 3", {815, 260, 190, 250}, 1},
    {"mesh 4", {1005, 611, 270, 220}, 1},    {"mesh 5", {1024, 40, 331, 230}, 1},
    {"mesh 6", {1005, 831, 260, 330}, 1},    {"mesh 7", {894, 120, 130, 140}, 1},
    {"mesh 8", {414, 410, 90, 90}, 1},       {"mesh 9", {1174, 270, 210, 300}, 1},
    {"mesh 10", {224, 410, 190, 200}, 1},    {"mesh 11", {13, 98, 211, 108}, 1},
    {"mesh 12", {414, 500, 150, 158}, 1},    {"mesh 13", {4, 370, 220, 190}, 1},
    {"mesh 14", {0, 208, 224, 162}, 1},      {"mesh 15", {504, 0, 310, 200}, 1},
    {"mesh 16", {224, 200, 400, 210}, 1},
};
const std::vector<Atlas_Cut> observatory_cuts = {
    {"overlay 1", {463, 9, 305, 414}, 1},
    {"overlay 2", {110, 160, 200, 100}, 1},
    {"overlay 3", {270, 110, 120, 50}, 1},
    {"overlay 4", {110, 260, 140, 60}, 1},
};
const std::vector<Atlas_Cut> tower_top_cuts = {
    {"overlay 1", {0, 330, 120, 80}, 1},   {"overlay 2", {0, 410, 120, 80}, 1},
    {"overlay 3", {70, 490, 50, 90}, 1},   {"overlay 4", {120, 300, 200, 310}, 1},
    {"overlay 5", {30, 610, 290, 170}, 1}, {"overlay 6", {820, 168, 260, 340}, 1},
    {"overlay 7", {820, 0, 275, 168}, 1},  {"overlay 8", {320, 508, 1024, 279}, 1},
    {"mesh 1", {330, 0, 490, 490}, 1},     {"mesh 2", {1080, 280, 240, 222}, 1},
};
// The passage that ends the chapter, in the tower top's atlas.
const Box PASSAGE = {0, 787, 220, 360};
const int PASSAGE_FRAMES = 6;
// What its frames show: the whole frame, drawn centred in the square of half-size 180 that takes the click.
const Box PASSAGE_PANEL = {0, 0, PASSAGE.w, PASSAGE.h};

// The gate's dialogue: the first two pages at the chapter's start, the third when its second part
// begins.
const char* const gate_pages[] = {
    "Placeholder dialogue at the ruined gate, page 1 of 3. Someone tells what happened here.",
    "Placeholder dialogue at the ruined gate, page 2 of 3. Look around the tower.",
    "Placeholder dialogue at the ruined gate, page 3 of 3. The way up is open now.",
};

// Items lie in a row along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 110;

// Each object's ring of items keeps clear of the hotspots, the exits, the other objects and the marked
// places. The first assembled item is used in the middle of the gate, between its two exits, where the
// items lie above it.
Minimal_Location Ruined_Gate()
{
    return {"0202",
            0xFF4A4640,
            0,
            {Done_Object_Opens(0, "Chest (close look)", {150, 540, 140, 90}),
             Opened_By(1, 1, "Niche (close look)", {320, 540, 140, 90})},
            Atlas_Regions(MINIMAL_ATLAS_SIZE, gate_cuts),
            {{"Gate bar", 880, 560, {{"Hinge pin", 320, ROW_1}, {"Iron key", 400, ROW_1}}, 0},
             {"Wall lamp", 560, 560, {{"Wick", 480, ROW_1}, {"Oil flask", 560, ROW_1}}}}};
}

// Round 1 of the cupboard is opened by the workbench, round 2 once the easel has been opened; their
// two hotspots lie side by side about the middle of the area where the program runs their sparkles.
Minimal_Location Workshop()
{
    return {"22",
            0xFF4E4A3A,
            0,
            {Done_Object_Opens(0, "Tiles (puzzle)", {500, 400, 140, 90}),
             Opened_By(0, 1, "Cupboard", {220, 270, 110, 80}, true, 1),
             Opened_By(1, 2, "Cupboard, lower", {330, 270, 110, 80}, true, 1),
             Done_Object_Opens(3, "Picture (puzzle)", {500, 520, 140, 90})},
            Atlas_Regions(WIDE_ATLAS, workshop_cuts),
            {{"Workbench", 860, 200, {{"Chisel", 60, ROW_1}, Reward_Of_Round("Plane", 1)}, 0},
             {"Easel", 860, 540, {{"Brush", 140, ROW_1}, Reward_Of_Round("Frame", 2)}, 3}},
            WIDE_ATLAS,
            LOW_HOTSPOT_ART};
}

// Its exit to the tower top lies in the middle: the hotspots keep left of it.
Minimal_Location Observatory()
{
    return {"22",
            0xFF3A465A,
            0,
            {Done_Object_Opens(0, "Tokens (puzzle)", {150, 400, 140, 90}),
             Done_Object_Opens(1, "Shelf", {150, 520, 110, 80}), // no object's completion names it
             Done_Object_Opens(2, "Board (puzzle)", {300, 520, 140, 90})},
            Atlas_Regions(MINIMAL_ATLAS_SIZE, observatory_cuts),
            {{"Telescope", 900, 200, {{"Lens", 60, ROW_1}, {"Eyepiece", 140, ROW_1}}, 0},
             {"Star chart", 900, 560, {{"Compass", 220, ROW_1}, {"Ruler", 300, ROW_1}}, 2}}};
}

// The second assembled item is used and the passage opens left of the middle, clear of the hotspots.
Minimal_Location Tower_Top()
{
    return {"22",
            0xFF4A3A52,
            0,
            {Done_Object_Opens(0, "Picture (close look)", {150, 520, 110, 80}),
             Done_Object_Opens(1, "Lights (puzzle)", {150, 400, 140, 90})},
            Atlas_Regions(WIDE_ATLAS, tower_top_cuts),
            {{"Brazier", 860, 200, {{"Coal", 60, ROW_1}, {"Bellows", 140, ROW_1}}, 0},
             {"Beacon", 860, 560, {{"Mirror", 220, ROW_1}, {"Lamp oil", 300, ROW_1}}, 1}},
            WIDE_ATLAS,
            LOW_HOTSPOT_ART,
            {},
            Passage_Frames(WIDE_ATLAS, PASSAGE, PASSAGE_FRAMES, PASSAGE_PANEL)};
}

// The chapter line, and each location's line by the sub-scene whose reward strikes it, which the
// location's object 0 opens in the first part and its object 1 in the second.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    return {
        Chapter_Line(),
        Location_Line(titles[0], "mend the gate bar, open the chest", "click the wall lamp, see the niche"),
        Location_Line(titles[1], "fit out the workbench, solve the tiles", "fit out the easel, solve the picture"),
        Location_Line(titles[2], "fix the telescope, solve the tokens", "fix the star chart, solve the board"),
        Location_Line(titles[3], "light the brazier, look at the picture", "light the beacon, solve the lights"),
    };
}

Minimal_Chapter Chapter_7()
{
    return {CHAPTER_INDEX,
            {Ruined_Gate(), Workshop(), Observatory(), Tower_Top()},
            // Chapter 4 draws the clouds, the quest writer the quest pictures, the hidden-object writer the
            // scene's picture and atlases; the mini-games and the help pictures have art of their own.
            [] {
                std::vector<std::string> own = chapter_7_puzzle_pictures;
                own.insert(own.end(), chapter_7_board_pictures.begin(), chapter_7_board_pictures.end());
                own.insert(own.end(),
                           {"textures/clouds_4.png", "textures/7_quest.png", "textures/7_quest_2.png",
                            "textures/7_2_hog_img_1.png", "textures/7_2_hog_img_2.png", "textures/7_2_hog_fon.jpg"});
                return own;
            }()};
}

// The names of the objects, their items and the hotspots, keyed by chapter, location and index digits,
// and of the hidden-object items of both rounds.
std::string Name_Texts(const Minimal_Chapter& chapter)
{
    return Minimal_Chapter_Name_Texts(chapter) + Hidden_Object_Texts(HIDDEN_OBJECT_SCENE);
}

} // namespace

void Write_Sample_Chapter_7(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_7());
    Write_Chapter_7_Puzzle_Art(folder);
    Write_Chapter_7_Board_Art(folder);
    std::string dialogue;
    for (int page = 0; page < 3; ++page) dialogue += "<t" + Digit(page) + ">" + gate_pages[page];
    folder.Write_Bytes("data/txt_dialog13.txt", dialogue + "<end>\n");
}

std::string Chapter_7_Texts()
{
    const std::vector<Sub_Scene_Title> games = {
        {39, "Numbered tiles"}, {40, "Token network"}, {41, "Twelve lights"}, {72, "Picture tiles"}};
    std::string texts = Sub_Scene_Title_Texts(games) + Mini_Game_Help_Section(Sub_Scene_Numbers(games));
    texts += "[chapdialog60]\n";
    for (int page = 0; page < 3; ++page) texts += "<0" + Digit(page) + ">" + gate_pages[page] + "<\n";
    texts += Name_Texts(Chapter_7());
    texts += Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    return texts;
}

Minimal_Chapter Sample_Minimal_Chapter_7()
{
    return Chapter_7();
}
