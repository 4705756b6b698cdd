// The check made before anything else at start-up: the folder that holds data/ must hold the files
// the shell cannot start without.
#pragma once

#include <string>
#include <vector>

// The files, relative to the asset root, that the shell cannot start without and that are missing
// or cannot be read: "data/userdata.txt", "data/ALL_TEXT.txt", the menu font's description with
// the pictures it names, and the glyph characters "data/Text_font.txt" with their picture.
std::vector<std::string> Missing_Start_Files();

// What keeps the program from starting, in words that name the folder and what it lacks; empty
// when the asset root holds everything.
std::string Start_Problem();
