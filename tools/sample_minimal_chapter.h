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

struct Minimal_Location
{
    std::string title;
    std::string script;  // one stage type per digit
    uint32_t colour;     // of the background
    int sky_band_height; // rows at the top of a PNG background left clear, where the sky shows
    std::vector<Minimal_Hotspot> hotspots;
    // Art at the fixed cuts the program takes from the location atlas ("textures/C_L_img.png").
    std::vector<Region> atlas_art;
    std::vector<Minimal_Object> objects = {};
    // An atlas whose fixed cuts reach right of 1024 or below the row of hotspot pictures is this wide,
    // and that row ends this far down, above the pictures of the objects; 0 for the usual atlas.
    int atlas_width = 0;
    int hotspot_art_bottom = 0;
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

void Write_Minimal_Chapter(Sample_Folder& folder, const Minimal_Chapter& chapter);
// The sections of "data/ALL_TEXT.txt" that name the chapter's objects, their items and its hotspots.
std::string Minimal_Chapter_Name_Texts(const Minimal_Chapter& chapter);
// The section of "data/ALL_TEXT.txt" with both texts of each of the chapter's task lines.
std::string Minimal_Chapter_Task_Texts(int chapter_index, int line_count);
