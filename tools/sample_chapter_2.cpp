// Chapter 2 of the sample data set: a minimal chapter of four locations, each an exploration stage for
// either part of the chapter, with objects and their items and the hotspots of the chapter's
// sub-scenes; the first two locations show the sky through a clear band of their backgrounds, with
// drifting clouds, the fog band and the storm's rain and splashes.
#include <cmath>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_exits.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 1;
const int HIDDEN_OBJECT_SCENE = 2;
const int SKY_BAND = 350; // the sky overlays of locations 1 and 2 are 350 rows high

// The cuts the program takes from the location atlases: animation frames, meshes and overlays.
const std::vector<Atlas_Cut> courtyard_cuts = {
    {"lantern", {0, 360, 70, 100}, 5},
    {"flame", {350, 380, 30, 56}, 5},
    {"water", {460, 360, 270, 20}, 1},
    {"archway", {0, 0, 580, 360}, 1},
};
const std::vector<Atlas_Cut> gate_cuts = {{"cart", {330, 90, 130, 90}, 1}, {"sign", {100, 140, 80, 50}, 1}};
// The passage that ends the chapter, drawn in the gate from the start at its first frame: that frame is
// clear, and the later ones, which it plays once it is shown, show it. Its frames reach below the usual
// row of hotspot pictures.
const Box PASSAGE = {0, 290, 304, 408};
const int PASSAGE_FRAMES = 6;
// What its frames show. The program draws them with their point (152, 204) at (562, 304) and takes the click in
// the square of half-size 180 round that point: the panel fills the part of a frame that lands in that square, the
// whole width and y 24 to 384, less a margin, and the rest stays clear.
const Box PASSAGE_PANEL = {5, 29, 294, 350};
const int GATE_HOTSPOT_ART_BOTTOM = MINIMAL_OBJECT_ART_Y;
const std::vector<Atlas_Cut> tower_cuts = {
    {"smoke", {0, 460, 110, 100}, 5}, {"walker", {0, 230, 50, 110}, 10},  {"ivy 1", {271, 340, 90, 80}, 1},
    {"ivy 2", {360, 340, 60, 80}, 1}, {"ivy 3", {420, 360, 140, 100}, 1}, {"ivy 4", {500, 210, 60, 150}, 1},
    {"bell", {260, 150, 60, 70}, 1},  {"rope", {410, 0, 120, 120}, 1},    {"banner", {270, 0, 140, 150}, 1},
    {"cart", {0, 340, 270, 120}, 1},
};
const std::vector<Atlas_Cut> chapel_cuts = {
    {"chain 1", {170, 290, 60, 260}, 1}, {"chain 2", {230, 250, 70, 300}, 1},     {"chain 3", {100, 290, 70, 300}, 1},
    {"chain 4", {110, 0, 90, 290}, 1},   {"chain 5", {0, 250, 100, 270}, 1},      {"chain 6", {0, 0, 110, 250}, 1},
    {"chain 7", {200, 0, 130, 190}, 1},  {"candle light", {0, 630, 240, 190}, 1},
};

// Items lie in rows along the top of the screen, over the sky in the first two locations; a
// hidden-object round's reward off the screen.
const int ROW_1 = 110, ROW_2 = 190;

// The first part's pieces come from the sub-scenes that the objects 0 open when done; the second
// part's from the hotspots that the objects 1, armed once the part's stages start, make available.
// The items that the program's table lays in other locations lie there; the hidden-object rounds of
// the gate hand out the gate's last items. The tutorial pointers teach the first objects of the gate
// and of the tower and the items they need from the chapel and the courtyard: those objects lie right
// of their pointers, and each item lies where its pointer in the other location points (the tower's
// up and right of the courtyard's cart, the gate's right of the chapel's bench). Each object's ring of
// items keeps clear of the hotspots, the exits and the other objects.
const std::vector<Minimal_Hotspot> courtyard_hotspots = {
    Plain_Hotspot(0, "Loose stone", {140, 430, 110, 80}),
    Plain_Hotspot(1, "Old crate", {270, 430, 110, 80}),
    Done_Object_Opens(2, "Pieces (puzzle)", {400, 420, 140, 90}),
    Opened_By(1, 3, "Basin (close look)", {560, 420, 140, 90}),
};
const std::vector<Minimal_Object> courtyard_objects = {
    {"Fountain",
     860,
     300,
     {{"Jug", 60, ROW_1},
      {"Cup", 140, ROW_1},
      {"Coin", 220, ROW_1},
      {"Ribbon", 300, ROW_1},
      {"Shell", 380, ROW_1},
      {"Pebble", 460, ROW_1},
      Lying_In(1, "Gate token", 380, ROW_1)},
     2},
    {"Cart",
     860,
     540,
     {{"Wheel", 60, ROW_2},
      {"Axle", 140, ROW_2},
      {"Shaft", 220, ROW_2},
      {"Harness", 300, ROW_2},
      {"Whip", 380, ROW_2},
      Lying_In(2, "Tower spoke", 540, ROW_2)}},
};
// The two rounds of the hidden objects lie side by side about the middle of the area where the
// program runs their sparkles; the place the program hands over the second collection's last piece
// (in the chapter's second part) is marked below the place where the second collection's item is used.
const std::vector<Minimal_Hotspot> gate_hotspots = {
    Plain_Hotspot(0, "Gate post", {140, 440, 100, 80}),
    Opened_By(1, 1, "Statue (close look)", {260, 450, 110, 80}),
    Opened_By(0, 2, "Cart load", {290, 355, 110, 80}, true, 5),
    Opened_By(1, 3, "Cart side", {400, 355, 100, 80}, true),
    Done_Object_Opens(4, "Swing (puzzle)", {150, 540, 140, 90}),
};
const char* const HAND_OVER_PLACE = "Stone seat";
const std::vector<Region> gate_marks = {{HAND_OVER_PLACE, {506, 475, 120, 80}, LABEL_CENTRE}};
const std::vector<Minimal_Object> gate_objects = {
    {"Lantern post",
     900,
     310,
     {{"Wick", 60, ROW_1},
      {"Glass", 140, ROW_1},
      {"Hook", 220, ROW_1},
      {"Oil can", 300, ROW_1},
      Lying_In(3, "Chapel flint", 650, 560),
      Reward_Of_Round("Lantern cap", 2)},
     4},
    {"Statue base", 860, 540, {Reward_Of_Round("Plaque", 3)}},
};
const std::vector<Minimal_Hotspot> tower_hotspots = {
    Plain_Hotspot(0, "Window ledge", {140, 420, 110, 80}),
    Done_Object_Opens(1, "Gears (puzzle)", {290, 420, 140, 90}),
    Opened_By(1, 2, "Vessels (puzzle)", {450, 420, 140, 90}),
};
const std::vector<Minimal_Object> tower_objects = {
    {"Ledge", 760, 550, {{"Latch", 60, ROW_1}, {"Hinge", 140, ROW_1}, Lying_In(0, "Courtyard pin", 960, 470)}, 1},
    {"Bell",
     860,
     250,
     {{"Clapper", 220, ROW_1},
      {"Rope", 300, ROW_1},
      {"Yoke", 380, ROW_1},
      {"Bolt", 460, ROW_1},
      {"Wedge", 540, ROW_1},
      {"Collar", 60, ROW_2},
      {"Pin", 140, ROW_2},
      Lying_In(3, "Chapel strap", 380, ROW_1)}},
};
const std::vector<Minimal_Hotspot> chapel_hotspots = {
    Done_Object_Opens(0, "Niche (close look)", {160, 420, 140, 90}),
    Plain_Hotspot(1, "Bench", {200, 540, 110, 80}),
    Opened_By(1, 2, "Tiles (puzzle)", {340, 420, 140, 90}),
};
const std::vector<Minimal_Object> chapel_objects = {
    {"Font", 860, 200, {{"Ladle", 60, ROW_1}, {"Lid", 140, ROW_1}}, 0},
    {"Altar", 860, 520, {{"Candle", 220, ROW_1}, {"Cloth", 300, ROW_1}}},
};

Minimal_Chapter Chapter_2()
{
    return {CHAPTER_INDEX,
            {
                {"22", 0xFF4E5A46, SKY_BAND, courtyard_hotspots, Atlas_Regions(MINIMAL_ATLAS_SIZE, courtyard_cuts),
                 courtyard_objects},
                {"22", 0xFF5A5046, SKY_BAND, gate_hotspots, Atlas_Regions(MINIMAL_ATLAS_SIZE, gate_cuts), gate_objects,
                 0, GATE_HOTSPOT_ART_BOTTOM, gate_marks,
                 Passage_Frames(MINIMAL_ATLAS_SIZE, PASSAGE, PASSAGE_FRAMES, PASSAGE_PANEL, true)},
                {"22", 0xFF464E5A, 0, tower_hotspots, Atlas_Regions(MINIMAL_ATLAS_SIZE, tower_cuts), tower_objects},
                {"22", 0xFF54465A, 0, chapel_hotspots, Atlas_Regions(MINIMAL_ATLAS_SIZE, chapel_cuts), chapel_objects},
            },
            // The sub-scene writer draws the help pictures, the quest writer the quest pictures, the
            // hidden-object writer the scene's picture and item atlases.
            {"textures/2_1_sky.jpg", "textures/2_1_tuman.png", "textures/clouds.png", "textures/2_mg_help.png",
             "textures/2_quest_1.png", "textures/2_quest_2.png", "textures/2_2_hog_img_1.png",
             "textures/2_2_hog_img_2.png", "textures/2_2_hog_fon.jpg"}};
}

// The chapter line; each location's line by the sub-scene whose reward or piece strikes it, opened by
// the location's object 0 in the first part and object 1 in the second; and the line the chapter shows
// in its second part until the second collection's last piece is handed over at the gate.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    const std::string hand_over = "Go to the gate and click the " + std::string(HAND_OVER_PLACE) + " there";
    return {
        Chapter_Line(),
        Location_Line(titles[0], "mend the fountain, solve the pieces", "click the cart, look into the basin"),
        Location_Line(titles[1], "light the lantern post, solve the swing",
                      "click the statue base, look at the statue"),
        Location_Line(titles[2], "mend the ledge, solve the gears", "click the bell, solve the vessels"),
        Location_Line(titles[3], "fill the font, look into the niche", "click the altar, solve the tiles"),
        {hand_over, hand_over},
    };
}

// One text per record of the chapter's tooltip table, in index order: the items that lie in another
// location than their object's, the collectible piece and the collection's item. Each says where its
// thing goes, short enough to lie on the screen wherever the thing rests in the bar.
const char* const tooltips[] = {
    "For the courtyard fountain",             // gate token
    "For the gate's lantern post",            // lantern cap
    "For the gate's lantern post",            // chapel flint
    "A collectible piece",                    // never released
    "For the tower's ledge",                  // courtyard pin
    "For the courtyard's cart",               // tower spoke
    "For the gate's statue base",             // plaque
    "For the tower's bell",                   // chapel strap
    "Use it on the marked place at the gate", // collection 2's item
};

// A sky from deep blue at the top to pale at the horizon, with a few light streaks.
void Write_Sky(Sample_Folder& folder)
{
    Canvas canvas(1024, 512);
    canvas.Vertical_Gradient({0, 0, 1024, 512}, 0xFF2A5A9A, 0xFFB8D4EC);
    for (int k = 0; k < 5; ++k) canvas.Fill({90 + 190 * k, 60 + 50 * k, 140, 6}, 0x50FFFFFF);
    folder.Write_Jpeg("textures/2_1_sky.jpg", canvas);
}

// A band of fog, thickest in its middle rows.
void Write_Fog(Sample_Folder& folder)
{
    Canvas canvas(1024, 130);
    canvas.Declare_Whole();
    for (int y = 0; y < 130; ++y) {
        const double middle = 1.0 - std::fabs(y - 65) / 65.0;
        for (int x = 0; x < 1024; ++x) {
            const double wave = 0.75 + 0.25 * std::sin(x / 40.0 + y / 15.0);
            canvas.Fill({x, y, 1, 1}, uint32_t(std::lrint(0x70 * middle * wave)) << 24 | 0xE8ECF0);
        }
    }
    folder.Write_Png("textures/2_1_tuman.png", canvas);
}

// Eight clouds of soft discs at their cuts, the rain drop and the six splash frames.
void Write_Clouds(Sample_Folder& folder)
{
    const Box clouds[] = {{0, 0, 512, 216},     {0, 216, 292, 122}, {292, 216, 220, 122}, {0, 338, 284, 100},
                          {284, 338, 228, 100}, {0, 438, 242, 74},  {242, 438, 116, 74},  {358, 438, 154, 74}};
    Canvas canvas(512, 576);
    for (const Box& cloud : clouds) {
        canvas.Declare_Picture(cloud);
        const float r = float(cloud.h) * 0.3f;
        for (int k = 0; k < 5; ++k) {
            const float x = float(cloud.x) + float(cloud.w) * (0.2f + 0.15f * float(k));
            const float y = float(cloud.y) + float(cloud.h) * (k % 2 ? 0.45f : 0.58f);
            Fill_Disc(&canvas, x, y, r * (k == 2 ? 1.4f : 1.0f), 0xA0FFFFFF);
        }
    }
    canvas.Declare_Picture({272, 538, 10, 16});
    canvas.Fill({276, 538, 2, 16}, 0xFFD8E8FF); // the drop: a thin streak
    canvas.Fill({275, 542, 4, 8}, 0x80D8E8FF);
    for (int n = 0; n < 6; ++n) {
        canvas.Declare_Picture({286 + 18 * n, 541, 18, 13});
        const float x = 286.0f + 18.0f * float(n) + 9, y = 541.0f + 12;
        Fill_Disc(&canvas, x, y, 1.5f + 1.2f * float(n), uint32_t(0xA0 - 0x18 * n) << 24 | 0xD8E8FF);
    }
    folder.Write_Png("textures/clouds.png", canvas);
}

// The timed sparks of the chapter's third location: a short burst.
std::string Spark_Preset()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = 0.4f;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 1.0f;
    info.direction = 0;
    info.spread = 6.28f;
    info.speed_min = 20;
    info.speed_max = 60;
    info.gravity_min = 20;
    info.gravity_max = 40;
    info.size_start = 0.6f;
    info.size_end = 0.2f;
    info.color_start = hgeColorRGB(1.0f, 0.9f, 0.6f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.6f, 0.2f, 0.0f);
    return Particle_Preset_Bytes(info);
}

} // namespace

void Write_Sample_Chapter_2(Sample_Folder& folder)
{
    Minimal_Chapter chapter = Chapter_2();
    for (const std::string& picture : Chapter_2_Sub_Scene_Pictures()) chapter.own_pictures.push_back(picture);
    Write_Minimal_Chapter(folder, chapter);
    Write_Sky(folder);
    Write_Fog(folder);
    Write_Clouds(folder);
    folder.Write_Bytes("textures/2_3_par.psi", Spark_Preset());
    Write_Sample_Chapter_2_Art(folder);
}

std::string Chapter_2_Texts()
{
    // The section is known by "to" at places 1 and 2 and the chapter digit at place 10.
    std::string texts = "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + std::string(1, char('0' + k / 10)) + char('0' + k % 10) + ">" + tooltips[k] + "\n";
    return Minimal_Chapter_Name_Texts(Chapter_2()) + texts + Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines()) +
           Hidden_Object_Texts(HIDDEN_OBJECT_SCENE);
}

Minimal_Chapter Sample_Minimal_Chapter_2()
{
    return Chapter_2();
}
