// The exits of the sample set's locations as their backgrounds show them: every place where the
// program lets the player leave, named by the location it leads to.
#pragma once

#include <string>
#include <vector>

#include "tools/sample_folder.h"

struct Sample_Exit
{
    Box zone;
    std::string label; // "to the cellar", "back to the hall"
};

// The exits of a location of the chapter with that index; the titles are the chapter's location
// titles, location 0 first.
std::vector<Sample_Exit> Sample_Exits(int chapter_index, int location, const std::vector<std::string>& titles);
// Draws them on the location's background: each zone shaded with its label inside; the back strip's
// label lies in its top rows, above the panels.
void Draw_Exits(const Text_Face& face, Canvas* canvas, int chapter_index, int location,
                const std::vector<std::string>& titles);
