// A minimal chapter of the sample data set, written from a table: what the chapter loader opens,
// cheaply. Each location gets its one-line data file (its stage script and hotspots, no objects), its
// background at the name the loader opens, and its atlas with the pictures of its hotspots and the
// art the chapter's fixed cuts need; every other texture of the chapter is a plain title picture large
// enough for the cuts the program takes from it, and the chapter's music a short tone.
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
};

struct Minimal_Chapter
{
    int chapter_index;
    std::vector<Minimal_Location> locations;
    // Pictures the chapter writes with art of its own; the writer leaves them out.
    std::vector<std::string> own_pictures;
};

// The location atlases are this large; the hotspot pictures lie along their bottom edge, each with its
// unsolved picture below its solved one, so the fixed cuts above keep clear of them.
const int MINIMAL_ATLAS_SIZE = 1024;

void Write_Minimal_Chapter(Sample_Folder& folder, const Minimal_Chapter& chapter);
