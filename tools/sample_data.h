// A small sample data set in the game's own formats, so that the program can start without the
// original files: placeholder pictures that show their own names, the text tables, both bitmap
// fonts, short tones for the sounds and still videos, and a small chapter 1 (its pictures, music,
// location data, dialogue and name files), at the names and sizes the program loads.
#pragma once

#include <string>

// The free font every placeholder picture and both bitmap fonts are drawn with.
extern const char* const SAMPLE_FONT_FILE;

// Writes data/, textures/, logo/ and sound/ below the folder (made when missing), replacing files
// of the same names. False, with the reason on standard error, when the free font it draws with
// cannot be read or a file cannot be written.
bool Make_Sample_Data(const std::string& folder);
