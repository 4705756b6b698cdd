// The words the sample set writes on the quest collections' pictures, where they lie in each picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/canvas.h"

// Words on a quest picture, written with Draw_Label in their box of the picture at no more than that size.
struct Quest_Label
{
    std::string text;
    Box box;
    float max_height;
    uint32_t colour;
};

// The words of the quest picture of collection 0 or 1 of a chapter index: the panel's title and its hint (what a
// click does while an earned piece hangs on the pointer), each piece's name, where the assembled item has a picture
// the item's name, and on the first picture the names in the cells of the pieces that objects release to the bar.
struct Quest_Words
{
    Quest_Label title, hint;
    std::vector<Quest_Label> pieces;
    std::vector<Quest_Label> item; // none where the item has no picture
    std::vector<Quest_Label> found;
};

Quest_Words Sample_Quest_Words(const Text_Face& face, int chapter, int collection);
