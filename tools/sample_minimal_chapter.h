// A minimal chapter of the sample data set, written from a table: what the chapter loader opens,
// cheaply. Each location gets its one-line data file (its stage script, objects with their items, and
// hotspots), its background at the name the loader opens, its atlas with the pictures of its hotspots
// and objects and the art the chapter's fixed cuts need, and the icon atlases of its objects; every
// other texture of the chapter is a plain title picture large enough for the cuts the program takes
// from it, and the chapter's music a short tone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_exits.h"
#include "tools/sample_folder.h"

struct Minimal_Hotspot
{
    int index;
    std::string name;
    Box zone;                 // on the screen: where its picture shows and the player clicks
    bool next_exploration;    // available when the location's next exploration stage starts
    bool hidden_object;       // opens the chapter's hidden-object scene
    bool not_armed_by_object; // no object's first activation makes it available
    int owner_object = 0;     // whose first activation makes it available, unless that is refused
    int given_use = 0;        // the use of the owner object that opening it frees
};

// An item an object needs, lying where the player picks it up: in its object's location, or in the
// location the program's table of items lying elsewhere names. A hidden-object round's reward lies
// off the screen, held by the round's hotspot until the round hands it out.
struct Minimal_Use
{
    std::string name;
    int x, y;               // the centre of its picture and of the zone that picks it up
    int bound_hotspot = -1; // taken only once this hotspot of the object's location has been opened
    int lies_in = -1;       // the location where it lies, where the program's table names another one
};

// An object that takes items: its zone about its centre, its icon and items in the ring about it, its
// animation once it is done; completing it may make a hotspot available (and open its sub-scene).
struct Minimal_Object
{
    std::string name;
    int x, y;
    std::vector<Minimal_Use> uses;
    int arms_hotspot = -1;
};

// A thing a location's click task has the player find: its picture's cut in the location's atlas, as
// the program takes it, and the point of the screen where the program draws its centre.
struct Search_Thing
{
    Box cut;
    int x, y;
};

// A location of the chapter; its title is its entry in Sample_Location_Titles (tools/sample_exits.h).
struct Minimal_Location
{
    std::string script;  // one stage type per digit
    uint32_t colour;     // of the background
    int sky_band_height; // rows at the top of a PNG background left clear, where the sky shows
    std::vector<Minimal_Hotspot> hotspots;
    // Scenery at the fixed cuts the program takes from the location atlas ("textures/C_L_img.png"),
    // drawn faint.
    std::vector<Region> atlas_art;
    std::vector<Minimal_Object> objects = {};
    // An atlas whose fixed cuts reach right of 1024 or below the row of hotspot pictures is this wide,
    // and that row ends this far down, above the pictures of the objects; 0 for the usual atlas.
    int atlas_width = 0;
    int hotspot_art_bottom = 0;
    // Places the background marks for the player to click, where the program takes a click of its own.
    std::vector<Region> marks = {};
    // Art at fixed cuts of the atlas that the player acts on, drawn so that it stands out.
    std::vector<Region> atlas_things = {};
    // The things of its click task, numbered in their order, and the cut of their reward.
    std::vector<Search_Thing> search = {};
    Box search_reward = {};
};

struct Minimal_Chapter
{
    int chapter_index;
    std::vector<Minimal_Location> locations;
    // Pictures the chapter writes with art of its own; the writer leaves them out.
    std::vector<std::string> own_pictures;
};

// The location atlases are this large; the hotspot pictures lie along their bottom edge, each with its
// unsolved picture below its solved one, so the fixed cuts above keep clear of them. The atlas of a
// location with objects reaches further down, and their pictures lie there, below every row that the
// fixed animation frames wrap into.
const int MINIMAL_ATLAS_SIZE = 1024;
const int MINIMAL_OBJECT_ART_Y = 1424;

// Hotspots of the kinds the chapters use: plain ones that open nothing, available once the location
// explores; those an object's first activation makes available (a hidden-object round's hands out the
// given use of that object); and those an object's completion makes available and opens at once.
Minimal_Hotspot Plain_Hotspot(int index, const std::string& name, Box zone);
Minimal_Hotspot Opened_By(int object, int index, const std::string& name, Box zone, bool hidden_object = false,
                          int given_use = 0);
Minimal_Hotspot Hidden_Object_Round(int object, int index, const std::string& name, Box zone, int given_use);
Minimal_Hotspot Done_Object_Opens(int index, const std::string& name, Box zone);
// A hidden-object round's reward: it lies off the screen, held by the round's hotspot.
Minimal_Use Reward_Of_Round(const std::string& name, int hotspot);
// An item that the program's table lays in another location than its object's.
Minimal_Use Lying_In(int location, const std::string& name, int x, int y);
// The frames of the passage that ends the chapter, cut from an atlas that wide, that tell the player to
// click it. Each shows a panel at the same place within it, where it lands in the square that takes the
// click, and stays clear round it; the first is left clear where the program draws it before the passage
// is shown.
std::vector<Region> Passage_Frames(int atlas_width, const Box& first, int frames, const Box& panel,
                                   bool first_clear = false);

void Write_Minimal_Chapter(Sample_Folder& folder, const Minimal_Chapter& chapter);
// The minimal chapters of the sample set, chapters 2 to 8, by their chapter index: one without
// locations for any other index.
Minimal_Chapter Sample_Minimal_Chapter(int chapter_index);
Minimal_Chapter Sample_Minimal_Chapter_2();
Minimal_Chapter Sample_Minimal_Chapter_3();
Minimal_Chapter Sample_Minimal_Chapter_4();
Minimal_Chapter Sample_Minimal_Chapter_5();
Minimal_Chapter Sample_Minimal_Chapter_6();
Minimal_Chapter Sample_Minimal_Chapter_7();
Minimal_Chapter Sample_Minimal_Chapter_8();
// The places a location marks for the player, where the program takes an item or a click of its own,
// are boxes framed in the light colour, shaded with the darker one at this alpha and labelled in white,
// which reads on the shade over every location's colour.
const uint32_t MARK_COLOUR = 0xFFE0C060, MARK_SHADE = 0xFFA07828, MARK_ALPHA = 0x80;
// What a location's background shows the player: its exits, each with its label laid clear of the
// places the location draws, and the places it marks, each with its label inside it.
struct Location_Signs
{
    std::vector<Sample_Sign> exits, marks;
};
Location_Signs Minimal_Location_Signs(const Text_Face& face, const Minimal_Chapter& chapter, int location);
// The location's title as its background writes it, and the box it is written in: where it meets
// none of the places the location draws, the rings of its objects, its exits and its marked places.
struct Location_Title
{
    std::string text;
    Box box;
    float size; // the height of its letters
};
Location_Title Minimal_Location_Title(const Text_Face& face, const Minimal_Chapter& chapter, int location);
// The words a location writes on the things it draws. Each thing that a click cannot take yet when the
// location is first explored says what has to come first. On object o's place: its name, and for an
// object that waits for the chapter's second part, so. On the picture of use u of object o of location l,
// where the item lies: its name and the object whose first opening frees it. On the picture of the
// hotspot with that index until it is solved: its name, what the player does with it and, unless the
// exploration offers it, the object whose completion or first opening offers it.
std::string Minimal_Object_Label(const Minimal_Chapter& chapter, int location, int object);
std::string Minimal_Item_Label(const Minimal_Chapter& chapter, int location, int object, int use);
std::string Minimal_Hotspot_Label(const Minimal_Chapter& chapter, int location, int hotspot_index);
// The sections of "data/ALL_TEXT.txt" that name the chapter's objects, their items and its hotspots.
std::string Minimal_Chapter_Name_Texts(const Minimal_Chapter& chapter);
// A task line's two texts. The chapter line shows its first text in the chapter's first part and its
// second in the second part, each followed by the count of the collection's placed pieces. A location's
// line shows its second text in the first part, from the first activation of one of the location's
// objects, and its first text in the second part, when the lines start afresh; each is struck through
// once the job it names is done.
struct Task_Line_Texts
{
    std::string first, second;
};
// The chapter line, counting the pieces of the collection of each part.
Task_Line_Texts Chapter_Line();
// A location's line: the job that strikes it in the first part and the one in the second, after the
// location's title.
Task_Line_Texts Location_Line(const std::string& title, const std::string& first_part_job,
                              const std::string& second_part_job);
// The section of "data/ALL_TEXT.txt" with both texts of each of the chapter's task lines.
std::string Minimal_Chapter_Task_Texts(int chapter_index, const std::vector<Task_Line_Texts>& lines);
// A sub-scene of the chapter and the title the frame writes over its board, which names what it is.
struct Sub_Scene_Title
{
    int number;
    const char* title;
};
// The section of "data/ALL_TEXT.txt" with these titles.
std::string Sub_Scene_Title_Texts(const std::vector<Sub_Scene_Title>& titles);
// The numbers of these sub-scenes, in their order.
std::vector<int> Sub_Scene_Numbers(const std::vector<Sub_Scene_Title>& titles);
