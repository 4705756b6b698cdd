// The check made before anything else at start-up: the folder that holds data/ must hold the files
// the shell cannot start without, in a form it can use.
#pragma once

#include <string>
#include <vector>

// The files, relative to the asset root, that the shell cannot start without and cannot use, each
// with the reason in words, as "data/userdata.txt (empty)": "data/userdata.txt" (it must name a
// folder), "data/ALL_TEXT.txt" (it must hold menu texts, which it leaves loaded), the menu font's
// description (it must describe letters) with the pictures it names, and the glyph characters
// "data/Text_font.txt" (it must hold letters) with their picture "data/en_font.png". Each of those
// pictures must be readable: a PNG cut short or damaged is "not a readable picture".
std::vector<std::string> Unusable_Start_Files();

// What keeps the program from starting, in words that name the folder (on a line of its own) and
// what it lacks; empty when the asset root holds everything.
std::string Start_Problem();
