// Chapter 1 of the sample data set: every picture the chapter loader opens, the chapter music, the
// four location data files with their stage scripts, objects, items and hotspots, the dialogue and
// name files and the chapter's sections of "data/ALL_TEXT.txt". The object atlases are drawn from the
// same tables the data files are written from, so every rectangle a data file names shows its thing.
//
// The first location's script: a dialogue of two pages, a click on the marked zone, an automatic
// leave, a second dialogue, the click task, then exploration with the exit to the second location,
// and in the chapter's second part exploration again. The other locations explore (the attic after a
// dialogue), and explore again in the second part.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tools/data_writers/particle_presets.h"
#include "tools/data_writers/sounds.h"
#include "tools/sample_exits.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 0;
const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t BAR_PANEL = 0xFF8C7A5C;
const double MUSIC_SECONDS = 4.0;

// The atlas of a location ("textures/1_L_img.png"): the art at the fixed cuts the program takes
// (location animations, meshes and overlays), and clear of them the pictures the data file names:
// object o's animation frames in row o, its items' scene pictures to the right of them in two rows of
// three, and the hotspots' pictures in cells right of those, each with its picture before it is solved
// right below it.
const int ATLAS_WIDTH = 2048, ATLAS_HEIGHT = 2048;
const int DATA_ART_X = 1000, DATA_ART_Y = 1650;
const int FRAME_SIZE = 128, FRAME_COUNT = 4, FRAME_RATE = 8;
const int ITEMS_X = DATA_ART_X + FRAME_SIZE * FRAME_COUNT;
const int ITEM_SIZE = 64, ITEM_COLUMNS = 3;
const int HOTSPOT_X = ITEMS_X + ITEM_COLUMNS * ITEM_SIZE, HOTSPOT_Y = DATA_ART_Y;
const int HOTSPOT_CELL_WIDTH = 114, HOTSPOT_CELL_HEIGHT = 180, HOTSPOT_COLUMNS = 3; // pictures up to 110 x 90
const int HOTSPOT_INSET = 10;
const int OBJECT_RADIUS = 60;
// The rows of an object's animation frame (drawn about its point) that lie over its name on the background.
const int FRAME_NAME_ROWS = FRAME_SIZE / 2 - OBJECT_RADIUS + OBJECT_NAME_ROWS;
// The rows of the frame drawn below those: down to 36 px under the object's point.
const int DONE_FRAME_ROWS = FRAME_SIZE / 2 + 36 - FRAME_NAME_ROWS;
// The icon atlases: per item a row of two 64 x 64 cells, the missing item and the item; at least four.
const int ICON_SIZE = 64, MIN_ICON_ROWS = 4;

const int MAX_ITEMS = 6;
const int MAX_HOTSPOTS = 5;
// A hidden-object round's reward does not lie in the scene: its picture is off the screen.
const int OFF_SCREEN = 2000;

struct Sample_Item
{
    const char* name;
    int x, y;                    // where it lies in the scene
    int bound_hotspot = -1;      // taken only once this hotspot is done (clicked, or its hidden-object round over)
    const char* scene_word = ""; // under its name where it lies: what frees it, where a player may click it first
};

struct Sample_Object
{
    const char* name;
    int x, y;
    int item_count;
    Sample_Item items[MAX_ITEMS];
    const char* done_word = "done"; // on the animation that shows once its items are all in place
};

// What it opens is the program's choice by its index: see the comment of each location.
struct Sample_Hotspot
{
    const char* name;
    int x, y, w, h;
    bool hidden_object;
    // Available once the location explores, and then never again by its object's first opening (which
    // would offer it once more after it was clicked); else available once its object first opens.
    bool next_exploration;
    int object, use;       // the object that arms it and the item it releases
    bool close_up = false; // opens a close-up, which hands over its reward without marking the hotspot solved
    // Available once its object is done rather than at its object's first opening.
    bool armed_by_completion = false;
    // The words under its name on its pictures before and once it is solved; a hotspot with no word before
    // has no picture then, and shows the one drawn under it at the same place.
    const char* unsolved_word = "(unsolved)";
    const char* solved_word = "(solved)";
};

struct Sample_Location
{
    const char* title;
    const char* script; // one stage type per digit
    int object_count;
    Sample_Object objects[2];
    int hotspot_count;
    Sample_Hotspot hotspots[MAX_HOTSPOTS];
    uint32_t colour;
};

// Objects, items and hotspots keep clear of the exits, the back strip (y 670 and below), the click
// zone, the hall's click-task items and drop zone, and the animations and overlays the program draws
// over them (the attic's ghost, glow and cloths, the cellar's cobwebs). The hall's tutorial pointers
// teach its first object: one left of it points at it and, once it is done, at its hotspot, which lies
// at the object's foot; one below its first item points up at it, and one above the place of that
// item by the object points down at it. The hidden-object hotspots lie in the areas
// where the program runs their sparkles. Each round of a hidden-object scene hands out a use of an object of its
// location (the program's table names which): the garden's round 1 (hotspot 1) the well's bucket, round 2 (hotspot
// 2) the bench's reward; the cellar's rounds (hotspots 2 and 3) the barrel's and the rack's. Such a reward reaches the
// bar from the round, so its picture in the scene lies off the screen; every item drawn in a scene can be taken once
// its object has opened, except the cellar's tap, which lies at the shelves and is freed by searching them (the hint
// points there). The hotspots of the sub-scenes of the first part wait for their object's first opening, like those
// of the second part: the location's task line then names their job before it can be struck. The garden's shed and
// the cellar's crate wait for their object to be done, which needs the first round's reward: so the first round is
// played before the second part, whose second object opens the second round (or the first would never be played).
// The second round's hotspot lies over the first's and has no picture of its own until it is solved.
const Sample_Location locations[] = {
    // Mini-games 1 and 5.
    {"Hall",
     "0140322",
     2,
     {{"Cupboard",
       230,
       530,
       2,
       {{"Key", 615, 440, -1, "(cupboard\nfirst)"}, {"Lamp", 560, 620, -1, "(cupboard\nfirst)"}},
       "done: now the\ntrapdoor below"},
      {"Clock", 880, 560, 1, {{"Clock hand", 450, 280, -1, "(open the\nclock first)"}}}},
     2,
     {{"Trapdoor", 230, 592, 110, 50, false, false, 0, 0, false, false, "(after cupboard)", "(solved: now the garden)"},
      {"Portrait", 580, 170, 110, 90, false, false, 1, 0, false, false, "(after the clock)",
       "(piece for collection 2)"}},
     0xFF5A4A3A},
    // Mini-game 2, the hidden objects (first and second round) and mini-game 50.
    {"Garden",
     "22",
     2,
     {{"Well", 520, 420, 2, {{"Rope", 590, 600}, {"Bucket", OFF_SCREEN, OFF_SCREEN, 1}}},
      {"Bench",
       260,
       560,
       6,
       {{"Cushion", 700, 600},
        {"Bench slat 1", 160, 150},
        {"Bench slat 2", 300, 160},
        {"Bench slat 3", 560, 210},
        {"Bench slat 4", 900, 160},
        {"Flower bed find", OFF_SCREEN, OFF_SCREEN, 2}}}},
     4,
     {{"Shed", 700, 200, 110, 90, false, false, 0, 0, false, true, "(after the well)"},
      {"Flower bed", 255, 295, 80, 60, true, false, 0, 1, false, false, "(search it)", "(more later)"},
      {"Flower bed", 255, 295, 80, 60, true, false, 0, 1, false, false, "", "(all found)"},
      {"Fireplace", 440, 560, 110, 90, false, false, 1, 0, false, false, "(after the bench)"}},
     0xFF3E5A3A},
    // A hotspot that opens nothing, close-up 3, the hidden objects and mini-game 52.
    {"Cellar",
     "22",
     2,
     {{"Barrel",
       600,
       400,
       5,
       {{"Tap from the shelves", 215, 320, 0, "(search first)"},
        {"Hoop", 640, 510},
        {"Stave 1", 960, 200},
        {"Stave 2", 960, 320},
        {"Wine rack find 1", OFF_SCREEN, OFF_SCREEN, 2}}},
      {"Rack",
       860,
       470,
       5,
       {{"Bottle 1", 700, 600},
        {"Bottle 2", 700, 140},
        {"Bottle 3", 840, 140},
        {"Bottle 4", 960, 600},
        {"Wine rack find 2", OFF_SCREEN, OFF_SCREEN, 3}}}},
     5,
     {{"Shelves", 250, 400, 110, 90, false, true, 0, 0, false, false, "(search them)", "(tap found)"},
      {"Crate", 450, 570, 110, 90, false, false, 0, 1, true, true, "(opens with barrel)"},
      {"Wine rack", 830, 240, 100, 90, true, false, 0, 0, false, false, "(search it)", "(more later)"},
      {"Wine rack", 830, 240, 100, 90, true, false, 0, 1, false, false, "", "(all found)"},
      {"Sack", 150, 520, 110, 90, false, false, 1, 0, false, false, "(after the rack)"}},
     0xFF3A3A52},
    // Close-up 4 and mini-game 51. The second collection's sub-scenes open in the second part, once the
    // locations' objects 1 (armed by its stages) have been opened.
    {"Attic",
     "022",
     2,
     {{"Chest", 700, 580, 2, {{"Lock", 220, 560}, {"Hinge", 560, 610}}},
      {"Wardrobe", 150, 420, 2, {{"Key ring", 900, 610}, {"Hanger", 380, 600}}}},
     2,
     {{"Skylight", 800, 200, 110, 90, false, false, 0, 0, true, false, "(close look)"},
      {"Rocking horse", 140, 170, 110, 90, false, false, 1, 0, false, false, "(after wardrobe)"}},
     0xFF52463A},
};
const int LOCATION_COUNT = sizeof locations / sizeof locations[0];

// The hall's way on to chapter 2, the one animation that asks for a click.
const char* const PORTAL_CUT = "on to chapter 2\n(click it)";
// What its 440 x 340 frames show. The program draws them grown to 1.4 times their size with their point (220, 170)
// at (715, 247), and takes the click in the square of half-size 180 round (775, 247): the panel fills the part of
// a frame that lands in that square, x 134 to 391 and y 41 to 298, less a margin, and the rest stays clear.
const Box PORTAL_PANEL = {139, 46, 248, 248};

// The fixed cuts of each location's atlas: its animations (first frame and count), meshes and overlays.
const std::vector<Atlas_Cut> fixed_cuts[LOCATION_COUNT] = {
    {{"figure", {40, 900, 250, 126}, 8},
     {"figure returning", {40, 1152, 250, 126}, 4},
     {"curtain", {390, 180, 120, 350}, 1},
     {"portrait", {710, 170, 120, 170}, 1},
     {"portrait, later", {710, 340, 120, 170}, 1},
     {"portrait, last", {840, 630, 120, 170}, 1},
     {"lamp", {400, 0, 150, 110}, 1},
     {"candle", {340, 40, 60, 80}, 1},
     {"lamp glow", {400, 110, 150, 70}, 1},
     {"open door", {0, 40, 160, 490}, 1},
     {"hanging 1", {550, 0, 110, 120}, 1},
     {"hanging 2", {510, 378, 50, 110}, 1},
     {"hanging 3", {590, 120, 120, 160}, 1},
     {"hanging 4", {510, 238, 40, 140}, 1},
     {"hanging 5", {550, 238, 40, 120}, 1},
     {"hanging 6", {590, 280, 110, 150}, 1},
     {"window", {710, 0, 120, 170}, 1},
     {"shadow", {830, 140, 210, 140}, 1},
     {"rug", {840, 410, 170, 110}, 1},
     {"rug, later", {840, 520, 170, 110}, 1},
     {"flash", {0, 530, 840, 370}, 1},
     {PORTAL_CUT, {160, 1278, 440, 340}, 4},
     {"reward", {510, 180, 58, 58}, 1}},
    {{"crow", {0, 330, 210, 210}, 8}, {"chandelier", {360, 0, 187, 137}, 1}, {"light", {460, 137, 80, 80}, 1}},
    {{"cobweb", {360, 0, 300, 300}, 1}, {"cobweb 2", {0, 0, 360, 250}, 1}, {"drip", {790, 160, 60, 110}, 1}},
    {{"ghost", {0, 220, 250, 350}, 9},
     {"curtain", {200, 0, 230, 160}, 1},
     {"sheet", {510, 0, 210, 150}, 1},
     {"cloth 1", {0, 1270, 50, 130}, 1},
     {"cloth 2", {50, 1270, 60, 110}, 1},
     {"cloth 3", {110, 1270, 80, 160}, 1},
     {"cloth 4", {190, 1270, 70, 90}, 1},
     {"cloth 5", {260, 1270, 80, 170}, 1},
     {"lantern", {0, 0, 200, 180}, 1},
     {"glow", {340, 1270, 190, 200}, 1},
     {"glow 2", {530, 1270, 140, 120}, 1},
     {"wheel", {0, 1440, 280, 280}, 1}},
};

// The cuts that carry their name: those the player acts on. The others are scenery and go unnamed, so
// that no word of theirs lies over a name the player needs.
const std::string named_cuts[] = {"window", PORTAL_CUT, "reward", "open door"};

// Named cuts whose picture says what to do with them rather than their name, however small: the click task's
// reward, which the player carries to the window.
const struct
{
    const char* cut;
    const char* label;
} cut_labels[] = {{"reward", "to the\nwindow"}, {"window", "Window:\nhand in\nhere"}};
// Named cuts drawn as the places a location marks for the player to put something in: the window.
const std::string marked_cuts[] = {"window"};

std::string Cut_Label(const std::string& cut)
{
    for (const auto& entry : cut_labels)
        if (cut == entry.cut) return entry.label;
    return "";
}

// Cuts the program draws over an exit's zone or a hotspot's name (the hall's open door, the garden's blinking
// lights), or round the window's marked box (the hall's portraits, whose edge stays well clear of the box as their
// wave moves it): only their frame, with a small name if they carry one, so that what lies within shows alone.
const std::string frame_only_cuts[] = {"open door", "light", "portrait", "portrait, later", "portrait, last"};
// The cuts that hang from their top edge like a web, narrowing to a point at their bottom's middle, so that the
// corners below them stay clear: the cellar's cobwebs, under which the tap lies.
const std::string hanging_cuts[] = {"cobweb", "cobweb 2"};

template <size_t N> bool Listed(const std::string (&names)[N], const std::string& name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The hall's window, where both collections' items and the click task's reward are put. The program draws its
// 120 x 170 cut with its point (60, 85) at (949, 233), takes the items in (910, 170)-(980, 300) and the reward in
// (900, 160)-(990, 310): the window's picture is a marked box that fills the part of the cut landing in the first,
// so that a drop anywhere on it is taken, and the rest stays clear. The shadow below it, drawn from (814, 250) until
// the clock is done, keeps clear of that box.
const Box WINDOW_BOX = {21, 22, 70, 130};
const Box SHADOW_PART = {0, 56, 210, 84};

// The part of a cut's frame that its picture fills: the whole frame but for the passage, the window and its shadow.
Box Drawn_Part(const std::string& cut, const Box& frame)
{
    if (cut == PORTAL_CUT) return Part_Of_Frame(frame, PORTAL_PANEL);
    if (cut == "window") return Part_Of_Frame(frame, WINDOW_BOX);
    if (cut == "shadow") return Part_Of_Frame(frame, SHADOW_PART);
    return frame;
}

// The hall's click-task items: their pictures in the atlas, as the program cuts them.
const int TASK_ITEM_COUNT = 10;
const Box task_items[TASK_ITEM_COUNT] = {{260, 80, 30, 30},  {260, 110, 60, 30}, {290, 90, 50, 20},  {260, 40, 30, 40},
                                         {310, 140, 40, 50}, {220, 170, 40, 30}, {220, 200, 50, 30}, {270, 200, 50, 30},
                                         {260, 140, 50, 50}, {290, 40, 30, 50}};

// What the program's own effects rise from, drawn on the backgrounds so that they explain themselves: the
// garden's flames burn in a row from about (257, 453) up.
const struct
{
    int location;
    Region region;
} effect_sources[] = {{1, {"hearth", {222, 458, 84, 34}, LABEL_CENTRE}}};

// The zone of the click stage.
const Box click_zone = {72, 347, 66, 206};

// The dialogue pages: chapter 1 ends a dialogue at page 1 and page 3 of the first location, and at
// page 0 of the fourth. The 8-bit file holds every page once; the drawn lines come per location
// from "data/ALL_TEXT.txt".
// A click on the window shows the last page again, so that page reads true whenever it shows.
const char* const hall_pages[] = {
    "The old house has stood empty for years, and its rooms still keep what happened in it. (Click this note to "
    "go on.)",
    "Click the yellow strip on the left, marked \"click here\", to go on. The blue arrows show things to "
    "find a little later.",
    "Some hours later: the hall looks different. Click this note away, then find the ten numbered things; the "
    "blue arrows point at two of them.",
    "Collections are handed in at this window on the right: each room (hall, garden, cellar, attic) has puzzles "
    "whose pieces form one. Click an object open before taking its things. A thing you take rides on the "
    "pointer; a click elsewhere puts it back. Over a way out the pointer is a blue arrow.",
};
const char* const attic_page = "The attic. Open the chest, then take a close look at the skylight.";

// Line 0, the chapter's, is followed by the count of the current collection's pieces in place: its
// first text shows in the first part, its second in the second. Line k + 1 belongs to location k and
// is struck through once the location's job is done: in the first part (where it shows its second
// text, from the first opening of one of the location's objects on) when the piece of the location's
// first-part sub-scene is in place, in the second part (its first text) when the location's
// second-part sub-scene hands over its reward. Each names the hotspot that opens that sub-scene, and
// those hotspots wait for an object of their location to open, so no line is struck before it shows
// the job that strikes it. The hall's automatic leave arms its clock in the first part already, so the
// portrait's puzzle can strike the hall's line then too: its first-part text names both.
const char* const task_lines[][2] = {
    {"Collection 1, a puzzle per room:", "Collection 2, a new puzzle per room:"},
    {"Hall: solve the portrait's puzzle", "Hall: solve the trapdoor's (or portrait's) puzzle"},
    {"Garden: solve the fireplace's puzzle", "Garden: mend the well, then the shed's puzzle"},
    {"Cellar: solve the sack's puzzle", "Cellar: mend the barrel, look at the crate"},
    {"Attic: solve the rocking horse's puzzle", "Attic: look closely at the skylight"},
};

// The diary's two pages of the chapter: what the player has learnt. The game breaks a page into its lines
// itself; a '<' inside a page would leave the next line empty, so only the page's end carries one.
const char* const diary_pages[] = {
    "What I have learnt so far: every object opens with a click, and its \"?\" shows the things it needs. "
    "A thing I take rides on the pointer until I click where it belongs. The flower bed and the wine rack "
    "hide the well's bucket and the barrel's last part: search them. The cellar's shelves hide a tap.<",
    "Each of the four rooms (hall, garden, cellar, attic) has a puzzle whose piece belongs to collection 1; the task "
    "lines below say which one. A finished collection belongs at the hall's window on the right. Then the rooms' "
    "second objects open, and collection 2 begins. Once it is finished too, the way on to chapter 2 opens in the "
    "hall.<",
};

// Chapter 1's mini-games (help pages) and sub-scenes with their task titles, which the frame writes above
// a mini-game's board (a close-up shows the close-ups' common title instead).
const int mini_games[] = {1, 2, 5, 50, 51, 52};
const struct
{
    int number;
    const char* title;
} sub_scene_titles[] = {
    {1, "Stepping pieces"}, {2, "Coloured tokens"}, {3, "The crate"},          {4, "The skylight"},
    {5, "Coloured flasks"}, {50, "The fireplace"},  {51, "Patchwork picture"}, {52, "Linked knobs"},
};
// The chapter's two hidden-object scenes.
const int hidden_object_scenes[] = {0, 1};

// Other pictures the chapter loads, plain title pictures; name, width, height and what it is.
struct Plain_Picture
{
    const char* file;
    int width, height;
    const char* role;
};

// The help pages and the close-ups' pictures come with the sub-scenes.
const Plain_Picture plain_pictures[] = {
    {"obj_around.png", 512, 512, "Hotspot hover pictures"},
};

std::vector<std::string> Location_Titles()
{
    std::vector<std::string> titles;
    for (const Sample_Location& location : locations) titles.push_back(location.title);
    return titles;
}

std::string Location_Prefix(int location)
{
    return "textures/1_" + std::to_string(location + 1) + "_";
}

Box Frame_Box(int object, int frame)
{
    return {DATA_ART_X + FRAME_SIZE * frame, DATA_ART_Y + FRAME_SIZE * object, FRAME_SIZE, FRAME_SIZE};
}

Box Item_Box(int object, int item)
{
    return {ITEMS_X + ITEM_SIZE * (item % ITEM_COLUMNS),
            DATA_ART_Y + FRAME_SIZE * object + ITEM_SIZE * (item / ITEM_COLUMNS), ITEM_SIZE, ITEM_SIZE};
}

// Hotspot h's solved picture; the unsolved one lies right below it.
Box Hotspot_Box(const Sample_Hotspot& hotspot, int h)
{
    return {HOTSPOT_X + HOTSPOT_CELL_WIDTH * (h % HOTSPOT_COLUMNS),
            HOTSPOT_Y + HOTSPOT_CELL_HEIGHT * (h / HOTSPOT_COLUMNS), hotspot.w, hotspot.h};
}

// One <tag>value pair of a data file; values are never negative here.
std::string Tag(const std::string& tag, int value)
{
    return "<" + tag + ">" + std::to_string(value);
}

// The hotspot that object o's completion makes available, or -1.
int Hotspot_Armed_By_Completion(const Sample_Location& location, int o)
{
    for (int h = 0; h < location.hotspot_count; h++)
        if (location.hotspots[h].armed_by_completion && location.hotspots[h].object == o) return h;
    return -1;
}

std::string Data_Line(const Sample_Location& location)
{
    std::string line = "<sc>" + std::string(location.script) + "<kms>" + Digit(location.object_count) + " ";
    for (int o = 0; o < location.object_count; o++) {
        const Sample_Object& object = location.objects[o];
        const std::string n = Digit(o);
        const Box frame = Frame_Box(o, 0);
        const int completion_arms = Hotspot_Armed_By_Completion(location, o);
        line += Tag("xm" + n, object.x) + Tag("ym" + n, object.y) + Tag("xam" + n, object.x) +
                Tag("yam" + n, object.y) + Tag("rm" + n, OBJECT_RADIUS) + Tag("kkm" + n, FRAME_COUNT) +
                Tag("skm" + n, FRAME_RATE) + Tag("xkm" + n, frame.x) + Tag("ykm" + n, frame.y) +
                Tag("wkm" + n, frame.w) + Tag("hkm" + n, frame.h) + Tag("pkm" + n, 2) + Tag("lkm" + n, 4) +
                Tag("oom" + n, completion_arms >= 0) + Tag("iom" + n, std::max(completion_arms, 0)) +
                Tag("ksm" + n, object.item_count);
        for (int u = 0; u < object.item_count; u++) {
            const Sample_Item& item = object.items[u];
            const std::string use = Digit(u) + "_" + n;
            const Box picture = Item_Box(o, u);
            line += Tag("xns" + use, item.x) + Tag("yns" + use, item.y) + Tag("xts" + use, picture.x) +
                    Tag("yts" + use, picture.y) + Tag("wts" + use, picture.w) + Tag("hts" + use, picture.h) +
                    Tag("ins" + use, item.bound_hotspot >= 0);
            if (item.bound_hotspot >= 0) line += Tag("ios" + use, item.bound_hotspot);
            line += Tag("xrs" + use, item.x) + Tag("yrs" + use, item.y) + Tag("wrs" + use, ITEM_SIZE) +
                    Tag("hrs" + use, ITEM_SIZE);
        }
    }
    line += Tag("kob", location.hotspot_count);
    for (int h = 0; h < location.hotspot_count; h++) {
        const Sample_Hotspot& hotspot = location.hotspots[h];
        const std::string n = Digit(h);
        const Box picture = Hotspot_Box(hotspot, h);
        line += Tag("xnob" + n, hotspot.x) + Tag("ynob" + n, hotspot.y) + Tag("wnob" + n, picture.w) +
                Tag("hnob" + n, picture.h) + Tag("xtob" + n, picture.x) + Tag("ytob" + n, picture.y) +
                Tag("xd1ob" + n, HOTSPOT_INSET) + Tag("xd2ob" + n, HOTSPOT_INSET) + Tag("yd1ob" + n, HOTSPOT_INSET) +
                Tag("yd2ob" + n, HOTSPOT_INSET) + Tag("i0ob" + n, hotspot.object) + Tag("i1ob" + n, hotspot.use) +
                Tag("nsob" + n, hotspot.next_exploration || hotspot.armed_by_completion) +
                Tag("zmob" + n, hotspot.hidden_object) + Tag("aqob" + n, hotspot.next_exploration);
    }
    return line + "<end>\n";
}

// Object 1 of a location waits for the second part (the exploration after the first collection's item is used),
// unless an automatic leave of the first part arms it (the hall's clock).
bool Armed_In_First_Part(const Sample_Location& location, int o)
{
    const std::string script = location.script;
    return o != 1 || script.find('4') < script.find('2');
}

// The background shows where the exits lead, where the click zone and the objects of the location are:
// the game draws nothing of an object until it is first clicked.
void Write_Background(Sample_Folder& folder, int l)
{
    const Sample_Location& location = locations[l];
    const std::string file = Location_Prefix(l) + "rnd.jpg";
    // The title stays faint, only a shade lighter than the room, so that it does not compete with the
    // names of the things to click.
    const uint32_t faint = location.colour + 0x00202020;
    Canvas canvas = Title_Picture(folder.Face(), 1024, 768, location.colour,
                                  "Location " + std::to_string(l + 1) + ": " + location.title, faint);
    Draw_Exits(folder.Face(), &canvas, CHAPTER_INDEX, l, Location_Titles());
    for (int o = 0; o < location.object_count; o++) {
        const Sample_Object& object = location.objects[o];
        const std::string when = Armed_In_First_Part(location, o) ? "" : "\nafter collection 1";
        Draw_Object_Place(folder.Face(), &canvas, object.name + when, object.x, object.y, OBJECT_RADIUS);
    }
    for (const auto& source : effect_sources)
        if (source.location == l) Draw_Region(folder.Face(), &canvas, source.region, 0xFF6A3A2A, 0xE0);
    if (location.script[0] == '0' && location.script[1] == '1')
        Draw_Region(folder.Face(), &canvas, {"click\nhere", click_zone, LABEL_CENTRE}, 0xFFE0C060, 0x80);
    folder.Write_Jpeg(file, canvas);
}

// An item's name as its 64 px pictures show it: a long one on two lines, broken at the space nearest its middle.
std::string Item_Label(std::string name)
{
    const size_t longest_line = 10;
    if (name.size() <= longest_line) return name;
    size_t best = std::string::npos;
    for (size_t k = name.find(' '); k != std::string::npos; k = name.find(' ', k + 1))
        if (best == std::string::npos ||
            std::abs(int(2 * k) - int(name.size())) < std::abs(int(2 * best) - int(name.size())))
            best = k;
    if (best != std::string::npos) name[best] = '\n';
    return name;
}

// A hotspot's picture once it is solved, and right below it the one before, each with its state word.
void Draw_Hotspot(const Text_Face& face, Canvas* canvas, const Sample_Hotspot& hotspot, int h)
{
    const Box solved = Hotspot_Box(hotspot, h);
    Draw_Region(face, canvas, {hotspot.name + std::string("\n") + hotspot.solved_word, solved, LABEL_CENTRE},
                Palette(6), 0xC0);
    if (*hotspot.unsolved_word == 0) return;
    const Box unsolved = {solved.x, solved.y + solved.h, solved.w, solved.h};
    Draw_Region(face, canvas, {hotspot.name + std::string("\n") + hotspot.unsolved_word, unsolved, LABEL_CENTRE},
                Palette(7), 0xC0);
}

// An item's label where it lies in the location: its name, and what frees it where it has that word.
std::string Scene_Label(const Sample_Item& item)
{
    return Item_Label(item.name) + (*item.scene_word ? std::string("\n") + item.scene_word : "");
}

// A place where the player puts something, marked as the locations of the other chapters mark theirs.
void Draw_Marked_Place(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& label)
{
    canvas->Fill(box, With_Alpha(MARK_COLOUR, MARK_ALPHA));
    canvas->Outline(box, 2, MARK_COLOUR);
    Draw_Label(face, canvas, box, label, 24, WHITE);
}

void Write_Object_Atlas(Sample_Folder& folder, int l)
{
    const Text_Face& face = folder.Face();
    const Sample_Location& location = locations[l];
    Canvas canvas(ATLAS_WIDTH, ATLAS_HEIGHT);
    int colour = 0;
    for (const Atlas_Cut& cut : fixed_cuts[l]) {
        const bool frame_only = Listed(frame_only_cuts, cut.name), named = Listed(named_cuts, cut.name);
        const std::string own_label = Cut_Label(cut.name);
        for (const Box& cut_frame :
             Animation_Frames(ATLAS_WIDTH, cut.first.x, cut.first.y, cut.first.w, cut.first.h, cut.frames)) {
            canvas.Declare_Picture(cut_frame);
            const Box frame = Drawn_Part(cut.name, cut_frame);
            std::string label = own_label;
            if (label.empty() && named && frame.w >= 60 && frame.h >= 30) label = cut.name;
            if (Listed(marked_cuts, cut.name))
                Draw_Marked_Place(face, &canvas, frame, label);
            else if (frame_only)
                Draw_Region(face, &canvas, {named ? cut.name : "", frame, named ? LABEL_CORNER : LABEL_NONE},
                            Palette(colour), 0);
            else if (Listed(hanging_cuts, cut.name))
                canvas.Fill_Triangle(float(frame.x), float(frame.y), float(frame.x + frame.w), float(frame.y),
                                     float(frame.x) + float(frame.w) / 2, float(frame.y + frame.h),
                                     With_Alpha(Palette(colour), 0xD0));
            else
                Draw_Region(face, &canvas, {label, frame, label.empty() ? LABEL_NONE : LABEL_CENTRE}, Palette(colour),
                            0xD0);
            ++colour;
        }
    }
    for (int o = 0; o < location.object_count; o++) {
        const Sample_Object& object = location.objects[o];
        for (int n = 0; n < FRAME_COUNT; n++) {
            // The frames lie over the object's place: its name, in the place's top rows, shows above them,
            // and what lies at its foot (the hall's trapdoor) below them.
            const Box frame = Frame_Box(o, n);
            canvas.Declare_Picture(frame);
            const Box box = {frame.x, frame.y + FRAME_NAME_ROWS, frame.w, DONE_FRAME_ROWS};
            Draw_Region(face, &canvas, {"", box, LABEL_NONE}, Palette(o), 0xF0);
            // A light that moves along the bottom edge from frame to frame, so that the animation shows under
            // the word.
            const int light_rows = 6, step = (box.w - 12) / FRAME_COUNT;
            canvas.Fill({box.x + 6 + n * step, box.y + box.h - light_rows - 4, step, light_rows}, 0x70FFFFFF);
            Draw_Label(face, &canvas, {box.x, box.y, box.w, box.h - light_rows - 4}, object.done_word, 24, WHITE);
        }
        for (int u = 0; u < object.item_count; u++)
            Draw_Region(face, &canvas, {Scene_Label(object.items[u]), Item_Box(o, u), LABEL_CENTRE}, Palette(3 + u),
                        0xE0);
    }
    for (int h = 0; h < location.hotspot_count; h++) Draw_Hotspot(face, &canvas, location.hotspots[h], h);
    // The hall's click task: the ten slot pictures along the top, and each item's picture in the colour
    // and with the number of its slot.
    for (int k = 0; l == 0 && k < TASK_ITEM_COUNT; k++) {
        const Box slot = {40 * k, 0, 40, 40};
        for (const Box& box : {slot, task_items[k]}) {
            Draw_Region(face, &canvas, {"", box, LABEL_NONE}, Palette(k), 0xFF);
            Draw_Label(face, &canvas, box, std::to_string(k + 1), 24, WHITE);
        }
    }
    folder.Write_Png(Location_Prefix(l) + "img.png", canvas);
}

// Object 0's items in "icons_1", object 1's in "icons_2"; the missing item is a dark outline that says it goes
// there.
void Write_Icon_Atlases(Sample_Folder& folder, int l)
{
    const Sample_Location& location = locations[l];
    for (int o = 0; o < 2; o++) {
        const Sample_Object* object = o < location.object_count ? &location.objects[o] : nullptr;
        const int rows = std::max(MIN_ICON_ROWS, object ? object->item_count : 0);
        Canvas canvas(2 * ICON_SIZE, rows * ICON_SIZE);
        for (int u = 0; u < rows; u++) {
            const std::string name = object && u < object->item_count ? Item_Label(object->items[u].name) : "item";
            Draw_Region(folder.Face(), &canvas,
                        {name + "\n(needed)", {0, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE}, 0xFF404040,
                        0x80);
            Draw_Region(folder.Face(), &canvas, {name, {ICON_SIZE, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE},
                        Palette(3 + u), 0xFF);
        }
        folder.Write_Png(Location_Prefix(l) + "icons_" + std::to_string(o + 1) + ".png", canvas);
    }
}

// The loading screen: the background and the seven pictures below it. The game draws one of them, by the chapter,
// over the background's middle, rows 50 to 330: the background's title lies below them. They carry no words, since
// the one shown says nothing of how far the loading has come.
void Write_Loading_Pictures(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas canvas(1024, 1024);
    canvas.Vertical_Gradient({0, 0, 750, 450}, 0xFF2E3E52, 0xFF17202A);
    canvas.Outline({0, 0, 750, 450}, 3, 0xFF8090A0);
    Draw_Label(face, &canvas, {0, 350, 750, 60}, "Loading chapter", 44, WHITE);
    for (int k = 0; k < 7; k++)
        Draw_Region(face, &canvas, {"", {128 * k, 450, 128, 280}, LABEL_NONE}, Palette(k), 0xD0);
    folder.Write_Png("textures/preload.png", canvas);
}

// The left half of a bottom panel, 512 x 130 from the row given, drawn from the screen's row 638 down: a
// band as high as the right half, and at its left end a taller piece with the hint button. The names,
// task lines and meters the game writes on it have the panel to themselves.
void Draw_Left_Bottom_Panel(const Text_Face& face, Canvas* canvas, int top, uint32_t panel, uint32_t frame)
{
    const int screen_top = 768 - 130;
    const int band = BOTTOM_PANEL_TOP - screen_top, corner = BOTTOM_PANEL_CORNER_TOP - screen_top;
    Draw_Region(face, canvas, {"", {0, top + band, 512, 130 - band}, LABEL_NONE}, panel, 0xF0);
    Draw_Region(face, canvas, {"", {0, top + corner, BOTTOM_PANEL_CORNER_RIGHT, 130 - corner}, LABEL_NONE}, panel,
                0xF0);
    // The hint button about (60, 710) on the screen.
    Fill_Disc(canvas, 60, float(top + 710 - screen_top), 40, frame);
    Fill_Disc(canvas, 60, float(top + 710 - screen_top), 36, 0xFF2E4B56);
    Draw_Label(face, canvas, {20, top + 710 - screen_top - 12, 80, 24}, "Hint", 18, WHITE);
}

// The task panel's upper slot, where the game writes in light letters on its own dark box the chapter's
// line and its counter, and in black the click task's line and the extra texts: a plain strip under
// them, from the screen's row 700 to 727, that both stand out from (the light letters over the box by
// 4.68:1, the black ones by 4.7:1).
void Draw_Task_Slot_Strip(Canvas* canvas, int top)
{
    const int screen_top = 768 - 130, first_row = 700, last_row = 727, left = 136;
    canvas->Fill({left, top + first_row - screen_top, 512 - left, last_row - first_row + 1}, 0xFF0070FA);
}

// The interface atlas: the pieces of the dialogue bubble, the item slot disc, the hint meter, the
// task and hidden-object panels, the HUD buttons, the diary icon and the options panel.
void Write_Interface_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const uint32_t panel = 0xFFE6DCC2, frame = 0xFF6A5430;
    // The bottom panels' left halves, where the game writes its task lines and names in black and, while the
    // pointer is over the hint button, the button's tooltip in light letters on its translucent dark box: a
    // middle tone that both stand out from by 4.5:1 (the black letters by about 7:1, the tooltip by 5:1).
    const uint32_t left_half = 0xFFA0967D;
    const int task_panel_top = 572;
    Canvas canvas(1060, 1024);
    // Pictures the game cuts whole that are drawn in parts or as plain shapes: the left halves of the bottom panels,
    // the hint meter and the button's glow, the hidden-object hint glow, the bubble's corner and tail and the slot
    // disc.
    for (const Box& picture :
         {Box{0, 0, 512, 130}, Box{0, task_panel_top, 512, 130}, Box{0, 211, 100, 100}, Box{102, 221, 78, 78},
          Box{179, 213, 50, 50}, Box{184, 280, 14, 14}, Box{198, 277, 40, 36}, Box{280, 278, 60, 60}})
        canvas.Declare_Picture(picture);
    for (const int top : {0, task_panel_top}) Draw_Left_Bottom_Panel(face, &canvas, top, left_half, frame);
    Draw_Task_Slot_Strip(&canvas, task_panel_top);
    // The right half under the inventory bar, where the items' tooltips show in light letters on the game's
    // translucent dark box: dark enough for them to stand out by 4.5:1.
    Draw_Region(face, &canvas, {"", {0, 130, 512, 80}, LABEL_NONE}, BAR_PANEL, 0xFF);
    Draw_Region(face, &canvas, {"", {0, 492, 512, 80}, LABEL_NONE}, panel, 0xF0);
    // The hint meter, row by row: dark enough that the button's tooltip, which the game writes over its
    // lower half, stands out from it.
    canvas.Vertical_Gradient({0, 211, 100, 100}, 0xFF5C8CC8, 0xFF183870);
    // The button's name in the meter's upper half, where the tooltip leaves it readable once the meter is full.
    Draw_Label(face, &canvas, {0, 221, 100, 40}, "Hint", 28, WHITE);
    // The hint button's glow, which the game draws over the button's tooltip: faint, so that the tooltip's
    // light letters still stand out from their box under it.
    Fill_Disc(&canvas, 141, 260, 38, 0x28FFF0A0);
    Draw_Region(face, &canvas, {"end cap", {100, 210, 76, 24}, LABEL_NONE}, frame, 0xFF);
    // The glow is cut from a box that reaches into the end cap's lower rows: what both cuts take stays clear, so
    // that neither shows a piece of the other.
    canvas.Fill({102, 221, 74, 13}, 0);
    Fill_Disc(&canvas, 204, 238, 24, 0x90FFF0A0); // the hidden-object hint glow
    canvas.Fill({184, 280, 14, 14}, frame);       // bubble corner; its last column and row are the edges
    canvas.Fill_Triangle(198, 277, 238, 277, 208, 313, 0xFFE1D89A);
    canvas.Fill_Triangle(198, 277, 202, 277, 208, 313, frame);
    Fill_Disc(&canvas, 310, 308, 29, 0xC0F0E6C8); // the slot disc of a placed item
    // The options button, plain, under the mouse and pressed: the game writes its label on it.
    const uint32_t hud[] = {0xFF182A30, 0xFF2E5866, 0xFF101A1E};
    for (int k = 0; k < 3; k++) Draw_Region(face, &canvas, {"", {90 * k, 702, 90, 48}, LABEL_NONE}, hud[k], 0xFF);
    Draw_Region(face, &canvas, {"", {270, 702, 140, 60}, LABEL_NONE}, panel, 0xF0);
    Draw_Region(face, &canvas, {"banner", {410, 702, 54, 150}, LABEL_NONE}, frame, 0xE0);
    Draw_Region(face, &canvas, {"diary", {170, 762, 120, 80}, LABEL_CENTRE}, 0xFFB08A40, 0xFF);
    Draw_Region(face, &canvas, {"diary", {290, 762, 120, 80}, LABEL_CENTRE}, 0xFF806030, 0xFF);
    Draw_Region(face, &canvas, {"options panel", {530, 0, 530, 370}, LABEL_CORNER}, panel, 0xFF);
    Draw_Options_Controls(&canvas, 530);
    folder.Write_Png("textures/interf.png", canvas);
}

void Write_Small_Pictures(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    {
        // Star cells of 16 x 16 along the top, a glow of 64 x 64 below them.
        Canvas canvas(128, 128);
        for (int k = 0; k < 8; k++) {
            canvas.Declare_Picture({16 * k, 0, 16, 16});
            const float x = 16.0f * float(k) + 8;
            canvas.Fill_Triangle(x, 1, x - 3, 8, x + 3, 8, WHITE);
            canvas.Fill_Triangle(x, 15, x - 3, 8, x + 3, 8, WHITE);
            canvas.Fill_Triangle(x - 7, 8, x, 5, x, 11, WHITE);
            canvas.Fill_Triangle(x + 7, 8, x, 5, x, 11, WHITE);
        }
        canvas.Declare_Picture({0, 16, 64, 64});
        for (int r = 32; r > 0; r -= 4) Fill_Disc(&canvas, 32, 48, float(r), 0x30FFFFFF);
        folder.Write_Png("textures/small_particles.png", canvas);
    }
    {
        // Particle cells of 32 x 32.
        Canvas canvas(128, 128);
        for (int cell = 0; cell < 16; cell++) canvas.Declare_Picture({32 * (cell % 4), 32 * (cell / 4), 32, 32});
        for (int cell = 0; cell < 16; cell++)
            for (int r = 15; r > 0; r -= 3)
                Fill_Disc(&canvas, float(32 * (cell % 4) + 16), float(32 * (cell / 4) + 16), float(r), 0x40FFFFFF);
        folder.Write_Png("textures/particles_hge.png", canvas);
    }
    {
        Canvas canvas(128, 128);
        canvas.Declare_Picture({0, 0, 70, 70});
        Fill_Disc(&canvas, 35, 35, 34, 0xFFE8C860);
        Fill_Disc(&canvas, 35, 35, 28, 0xFF6A5430);
        Draw_Label(face, &canvas, {10, 20, 50, 30}, "?", 28, WHITE);
        folder.Write_Png("textures/main_sub_circle.png", canvas);
    }
    {
        Canvas canvas(512, 256);
        // The dialogue's button, plain and under the mouse: it skips to the dialogue's last page. The game
        // draws its 35 rows down to the screen's row 677; the button fills the upper rows only, so that
        // the back strip's label, from row 670 down, shows below it.
        const int skip_rows = 27;
        Draw_Region(face, &canvas, {"Skip", {0, 171, 200, skip_rows}, LABEL_CENTRE}, 0xFF2E4B56, 0xFF);
        Draw_Region(face, &canvas, {"Skip", {200, 171, 200, skip_rows}, LABEL_CENTRE}, 0xFF3F7080, 0xFF);
        folder.Write_Png("textures/dialog.png", canvas);
    }
    {
        // The misclick penalty: four frames of 512 x 512.
        Canvas canvas(1024, 1024);
        const std::vector<Box> frames = Animation_Frames(1024, 0, 0, 512, 512, 4);
        for (size_t n = 0; n < frames.size(); n++)
            Draw_Region(face, &canvas, {"penalty " + std::to_string(n + 1), frames[n], LABEL_CENTRE}, 0xFFB0463A,
                        0x40 + 0x30 * uint32_t(n));
        folder.Write_Png("textures/shtraf.png", canvas);
    }
    {
        Canvas canvas = Title_Picture(face, 1024, 1024, 0xFF3A4A5A, "Sub-scene frame");
        Draw_Region(face, &canvas, {"Skip", {0, 0, 218, 45}, LABEL_CENTRE}, 0xFF2E4B56, 0xFF);
        folder.Write_Png("textures/mini_game.png", canvas);
    }
    {
        // The diary's sixteen page pictures, its three buttons and its two video pictures. The pictures
        // lie over the corners of the pages where the close and back buttons are: each leaves them clear.
        const int text_gap = 30;
        Canvas canvas(1600, 1450);
        std::vector<Region> pictures;
        for (int k = 0; k < 16; k++)
            pictures.push_back(
                {"diary picture " + std::to_string(k + 1), {400 * (k % 4), 290 * (k / 4), 400, 290}, LABEL_CENTRE});
        for (int k = 0; k < 2; k++)
            pictures.push_back({k ? "video" : "video, lit", {800 + 400 * k, 1160, 400, 290}, LABEL_CENTRE});
        for (size_t k = 0; k < pictures.size(); k++) {
            const Box& box = pictures[k].box;
            Draw_Region(face, &canvas, pictures[k], k < 16 ? Palette(int(k)) : 0xFF5E3E6E, k < 16 ? 0xE0 : 0xFF);
            canvas.Fill({box.x + box.w - DIARY_CLOSE_CORNER_W, box.y, DIARY_CLOSE_CORNER_W, DIARY_CLOSE_CORNER_H}, 0);
            canvas.Fill({box.x, box.y + box.h - DIARY_BACK_CORNER_H, DIARY_BACK_CORNER_W, DIARY_BACK_CORNER_H}, 0);
            // A page's text starts right below its picture: the picture's last rows stay clear.
            if (k < 16) canvas.Fill({box.x, box.y + box.h - text_gap, box.w, text_gap}, 0);
        }
        const char* const buttons[] = {"back", "next", "close"};
        for (int k = 0; k < 3; k++)
            Draw_Region(face, &canvas, {buttons[k], {60 * k, 1160, 60, 40}, LABEL_CENTRE}, 0xFF2E4B56, 0xFF);
        folder.Write_Png("textures/diary_img.png", canvas);
    }
}

void Write_Plain_Pictures(Sample_Folder& folder)
{
    for (size_t i = 0; i < sizeof plain_pictures / sizeof plain_pictures[0]; i++) {
        const Plain_Picture& picture = plain_pictures[i];
        const std::string file = "textures/" + std::string(picture.file);
        const Canvas canvas =
            Title_Picture(folder.Face(), picture.width, picture.height, Palette(int(i)), picture.role);
        if (file.compare(file.size() - 4, 4, ".jpg") == 0)
            folder.Write_Jpeg(file, canvas);
        else
            folder.Write_Png(file, canvas);
    }
}

// The 8-bit files: dialogue pages, object and hotspot names and the click task.
void Write_Chapter_Data(Sample_Folder& folder)
{
    for (int l = 0; l < LOCATION_COUNT; l++)
        folder.Write_Bytes("data/data_lev" + std::to_string(l + 1) + ".txt", Data_Line(locations[l]));

    std::string dialogue;
    for (int block = 0; block < 4; block++) dialogue += "<t" + Digit(block) + ">" + hall_pages[block];
    folder.Write_Bytes("data/txt_dialog.txt", dialogue + "<end>\n");

    std::string subjects, hotspots;
    for (int l = 0; l < LOCATION_COUNT; l++) {
        const Sample_Location& location = locations[l];
        for (int o = 0; o < location.object_count; o++) {
            const Sample_Object& object = location.objects[o];
            subjects += "<m0" + Digit(l) + Digit(o) + ">" + object.name;
            for (int u = 0; u < object.item_count; u++)
                subjects += "<0" + Digit(l) + Digit(o) + Digit(u) + ">" + object.items[u].name;
        }
        for (int h = 0; h < location.hotspot_count; h++)
            hotspots += "<0" + Digit(l) + "0" + Digit(h) + ">" + location.hotspots[h].name;
    }
    folder.Write_Bytes("data/data_subj_names.txt", subjects + "<end>\n");
    folder.Write_Bytes("data/data_obj_names.txt", hotspots + "<end>\n");
    folder.Write_Bytes("data/task_click.txt", "<0>Find the marked things 1 to 10<end>\n");
}

// The flames over the garden's hearth and the drips of the cellar, which burn for ever, and the golden
// sparkles over the hidden-object hotspots, which the program starts again at new points while they run.
void Write_Particle_Presets(Sample_Folder& folder)
{
    hgeParticleSystemInfo flame{};
    flame.emission = 30;
    flame.lifetime = -1;
    flame.particle_life_min = 0.4f;
    flame.particle_life_max = 0.8f;
    flame.direction = 0;
    flame.spread = 0.4f;
    flame.speed_min = 30;
    flame.speed_max = 50;
    flame.size_start = 0.8f;
    flame.size_end = 0.2f;
    flame.color_start = hgeColorRGB(1.0f, 0.8f, 0.3f, 1.0f);
    flame.color_end = hgeColorRGB(1.0f, 0.3f, 0.0f, 0.0f);
    folder.Write_Bytes("textures/particle3.psi", Particle_Preset_Bytes(flame));
    hgeParticleSystemInfo drip = flame;
    drip.emission = 6;
    drip.direction = 3.14f;
    drip.spread = 0.1f;
    drip.speed_min = 5;
    drip.speed_max = 10;
    drip.gravity_min = 100;
    drip.gravity_max = 140;
    drip.particle_life_min = drip.particle_life_max = 1.2f;
    drip.size_start = drip.size_end = 0.3f;
    drip.color_start = hgeColorRGB(0.7f, 0.8f, 1.0f, 0.9f);
    drip.color_end = hgeColorRGB(0.7f, 0.8f, 1.0f, 0.2f);
    folder.Write_Bytes("textures/1_3_par.psi", Particle_Preset_Bytes(drip));
    hgeParticleSystemInfo sparkle = flame;
    sparkle.emission = 20;
    sparkle.lifetime = 1.0f;
    sparkle.particle_life_min = 0.6f;
    sparkle.particle_life_max = 1.0f;
    sparkle.spread = 6.28f;
    sparkle.speed_min = 10;
    sparkle.speed_max = 30;
    sparkle.size_start = 0.5f;
    sparkle.size_end = 0.1f;
    sparkle.color_start = hgeColorRGB(1.0f, 0.9f, 0.5f, 1.0f);
    sparkle.color_end = hgeColorRGB(1.0f, 0.8f, 0.3f, 0.0f);
    folder.Write_Bytes("textures/hog_par.psi", Particle_Preset_Bytes(sparkle));
}

} // namespace

void Write_Sample_Chapter_1(Sample_Folder& folder)
{
    for (int l = 0; l < LOCATION_COUNT; l++) {
        Write_Background(folder, l);
        Write_Object_Atlas(folder, l);
        Write_Icon_Atlases(folder, l);
    }
    Write_Loading_Pictures(folder);
    Write_Interface_Atlas(folder);
    Write_Small_Pictures(folder);
    Write_Plain_Pictures(folder);
    Write_Chapter_Data(folder);
    Write_Particle_Presets(folder);
    folder.Write_Bytes("sound/track03_trevoga.ogg", Ogg_Vorbis_Bytes(MUSIC_SECONDS));
}

std::string Chapter_1_Texts()
{
    // Section lines are known by letters at fixed places (see the text reader); '0' is chapter 1.
    std::string texts = "[chapdialog00]\n";
    for (int block = 0; block < 4; block++) texts += "<0" + Digit(block) + ">" + hall_pages[block] + "<\n";
    texts += "[chapdialog03]\n<00>" + std::string(attic_page) + "<\n";

    texts += "[ma]\n";
    for (int l = 0; l < LOCATION_COUNT; l++)
        for (int o = 0; o < locations[l].object_count; o++)
            texts += "<m0" + Digit(l) + Digit(o) + ">" + locations[l].objects[o].name + "\n";
    texts += "[su]\n";
    for (int l = 0; l < LOCATION_COUNT; l++)
        for (int o = 0; o < locations[l].object_count; o++)
            for (int u = 0; u < locations[l].objects[o].item_count; u++)
                texts += "<0" + Digit(l) + Digit(o) + Digit(u) + ">" + locations[l].objects[o].items[u].name + "\n";
    texts += "[ob]\n";
    for (int l = 0; l < LOCATION_COUNT; l++)
        for (int h = 0; h < locations[l].hotspot_count; h++)
            texts += "<0" + Digit(l) + "0" + Digit(h) + ">" + locations[l].hotspots[h].name + "\n";

    texts += "[task_s00]\n";
    for (int line = 0; line < int(sizeof task_lines / sizeof task_lines[0]); line++)
        for (int text = 0; text < 2; text++)
            texts += "<" + Digit(line) + Digit(text) + ">" + task_lines[line][text] + "\n";
    texts += "[taskscl]\n<0>Find the marked things 1 to 10\n";

    for (int scene : hidden_object_scenes) texts += Hidden_Object_Texts(scene);

    texts += Mini_Game_Help_Section(std::vector<int>(std::begin(mini_games), std::end(mini_games)));
    texts += "[titlemi]\n";
    for (const auto& scene : sub_scene_titles) texts += "<" + Two_Digits(scene.number) + ">" + scene.title + "\n";

    texts += "[diary]\n";
    for (int page = 0; page < 2; page++) texts += "<" + Two_Digits(page) + ">" + diary_pages[page] + "\n";
    return texts;
}
