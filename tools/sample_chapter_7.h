// Chapter 7 of the sample data set: a minimal chapter (tools/sample_minimal_chapter.h) and the art of
// its mini-games.
#pragma once

#include <string>
#include <vector>

#include "tools/sample_folder.h"

// The pictures the mini-game art writes; the minimal chapter leaves them out.
extern const std::vector<std::string> chapter_7_puzzle_pictures;
// The numbered tiles, picture tiles, token network and twelve lights: backgrounds, atlases, their
// sparkle, and the chapter's help pictures.
void Write_Chapter_7_Puzzle_Art(Sample_Folder& folder);
