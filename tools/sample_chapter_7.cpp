// Chapter 7 of the sample data set: a minimal chapter of four locations, each a single exploration
// stage; the first starts with the dialogue the game shows there. The hotspots of its mini-games and
// close-ups are available; the other indexes that the tables name are records that nothing makes
// available.
#include "tools/sample_chapter_7.h"

#include "tools/sample_chapters_7_8.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 6;

// Available once the location's exploration starts.
Minimal_Hotspot Hotspot(int index, const std::string& name, Box zone)
{
    return {index, name, zone, true, false, false};
}

// Holds its index; nothing makes it available.
Minimal_Hotspot Unavailable_Hotspot(int index, const std::string& name, Box zone)
{
    return {index, name, zone, false, false, false};
}

Minimal_Chapter Chapter_7()
{
    return {CHAPTER_INDEX,
            {
                {"Ruined gate",
                 "02",
                 0xFF4A4640,
                 0,
                 {Hotspot(0, "Chest (close-up 42)", {120, 560, 140, 90}),
                  Hotspot(1, "Niche (close-up 44)", {420, 500, 140, 90})},
                 {}},
                {"Workshop",
                 "2",
                 0xFF4E4A3A,
                 0,
                 {Hotspot(0, "Tiles (mini-game 39)", {180, 400, 140, 90}),
                  Unavailable_Hotspot(1, "Cupboard", {380, 560, 110, 80}),
                  Unavailable_Hotspot(2, "Cupboard, lower", {540, 560, 110, 80}),
                  Hotspot(3, "Picture (mini-game 72)", {700, 400, 140, 90})},
                 {}},
                {"Observatory",
                 "2",
                 0xFF3A465A,
                 0,
                 {Hotspot(0, "Tokens (mini-game 40)", {440, 400, 140, 90}),
                  Hotspot(2, "Board (mini-game 75)", {700, 400, 140, 90})},
                 {}},
                {"Tower top",
                 "2",
                 0xFF4A3A52,
                 0,
                 {Hotspot(0, "Picture (close-up 43)", {240, 560, 110, 80}),
                  Hotspot(1, "Lights (mini-game 41)", {600, 400, 140, 90})},
                 {}},
            },
            // Chapter 2 draws the clouds; the mini-games and the help pictures have art of their own.
            [] {
                std::vector<std::string> own = chapter_7_puzzle_pictures;
                own.insert(own.end(), chapter_7_board_pictures.begin(), chapter_7_board_pictures.end());
                own.push_back("textures/clouds.png");
                return own;
            }()};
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
    // Two texts per task line: before and after it is revealed anew.
    texts += "[task_s06]\n";
    for (int line = 0; line < 5; line++)
        for (int text = 0; text < 2; text++)
            texts += "<" + std::to_string(line) + std::to_string(text) + ">Chapter 7, task " +
                     std::to_string(line + 1) + (text == 0 ? " (placeholder)" : " (placeholder, second text)") + "\n";
    return texts;
}
