// Chapter 3 of the sample data set: a minimal chapter of five locations, each a single exploration
// stage, with a hotspot at every index that the close-up, hidden-object and mini-game tables name (a plain
// one that opens nothing where a table names only a later index).
#include "tools/sample_minimal_chapter.h"
#include "tools/sample_sub_scenes.h"

namespace {

const int CHAPTER_INDEX = 2;

// The great hall's chandelier, which hangs until it falls in its mini-game, its candles, and the picture
// of its object.
const std::vector<Atlas_Cut> great_hall_cuts = {
    {"chandelier", {0, 190, 150, 140}, 1}, {"candles", {150, 190, 110, 130}, 1}, {"table", {0, 330, 290, 190}, 1}};

// Available once the location's exploration starts; the hidden-object ones open the chapter's scene.
Minimal_Hotspot Hotspot(int index, const std::string& name, Box zone, bool hidden_object = false)
{
    return {index, name, zone, true, hidden_object, false};
}

Minimal_Chapter Chapter_3()
{
    return {CHAPTER_INDEX,
            {
                {"Gatehouse",
                 "2",
                 0xFF4A4E5A,
                 0,
                 {Hotspot(0, "Loose stone", {80, 560, 110, 80}), Hotspot(1, "Blade (close-up 16)", {240, 400, 140, 90}),
                  Hotspot(2, "Watering can (close-up 19)", {420, 400, 140, 90}),
                  Hotspot(3, "Shelves", {600, 420, 140, 90}, true),
                  Hotspot(4, "Shelves, lower", {780, 420, 140, 90}, true)},
                 {}},
                {"Great hall",
                 "2",
                 0xFF5A4A46,
                 0,
                 {Hotspot(0, "Chandelier (mini-game 14)", {300, 400, 140, 90}),
                  Hotspot(1, "Tripod (close-up 20)", {600, 400, 140, 90})},
                 Atlas_Regions(MINIMAL_ATLAS_SIZE, great_hall_cuts)},
                {"Library",
                 "2",
                 0xFF46564A,
                 0,
                 {Hotspot(0, "Rings (mini-game 15)", {160, 400, 140, 90}),
                  Hotspot(1, "Maze (mini-game 18)", {360, 400, 140, 90}),
                  Hotspot(2, "Book stacks", {560, 420, 140, 90}, true),
                  Hotspot(3, "Book stacks, lower", {760, 420, 140, 90}, true)},
                 {}},
                {"Laboratory",
                 "2",
                 0xFF56465A,
                 0,
                 {Hotspot(0, "Levers (mini-game 17)", {300, 400, 140, 90}),
                  Hotspot(1, "Stones (mini-game 56)", {600, 400, 140, 90})},
                 {}},
                {"Crypt", "2", 0xFF3E3E46, 0, {Hotspot(0, "Tiles (mini-game 57)", {440, 400, 140, 90})}, {}},
            },
            // Chapter 2 draws the clouds; the sub-scene writer draws the help pictures; the maze, stones and
            // tiles have art of their own.
            {"textures/clouds.png", "textures/3_mg_help.png", "textures/3_3_mg_2_fon.jpg", "textures/3_3_mg_2_img.png",
             "textures/3_4_mg_2_fon.jpg", "textures/3_4_mg_2_img.png", "textures/3_5_mg_1_fon.jpg",
             "textures/3_5_mg_1_img.png"}};
}

} // namespace

void Write_Sample_Chapter_3(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_3());
}
