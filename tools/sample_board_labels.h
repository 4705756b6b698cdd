// Names of pictures that a board draws one over another, as pieces lie in a heap: each name is
// written where the pictures drawn after it, and the frame drawn over every board, leave it whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/canvas.h"

// A picture as the board draws it: the boxes of the screen it covers, and the room its name needs.
struct Heaped_Picture
{
    std::vector<Box> parts;
    int label_w, label_h;
};

// The parts of the sub-scene frame drawn over every board, on the screen: the title's line over the
// middle, the help and close buttons at the top right and the skip bar under the middle.
const std::vector<Box>& Frame_Parts_Over_Boards();

// Clears the pixels of a cut that, drawn with its top left corner at the screen point, lie under the frame's
// title line: a picture the game draws over the frame leaves the title to be read.
void Clear_Under_Title(Canvas* canvas, const Box& cut, float screen_x, float screen_y);

// For each picture, drawn in the order given, the box on the screen of the room its name needs
// (or of less room, down to half, where that is not free) nearest the middle of its parts that the
// picture shows whole: no later picture and none of the boxes over them all covers it. Where it shows
// no such room, the box of its parts alone, which shows once the pictures over it have gone; an empty
// box (width 0) where its parts have no room at all.
std::vector<Box> Clear_Label_Boxes(const std::vector<Heaped_Picture>& pictures, const std::vector<Box>& over);

// A picture of an atlas that a board draws in a heap: its cut, the box where the board draws the cut on
// the screen, the parts of that box where it shows (where it takes clicks; all of it when none are
// given), its name and its colour.
struct Heap_Piece
{
    Box cut, on_screen;
    std::vector<Box> parts;
    std::string name;
    uint32_t colour;
};
// Draws the pieces, drawn in this order, into the atlas, each opaque (no name shows through another
// piece) and only at its parts, and named as large as fits (up to the height given) in the box
// Clear_Label_Boxes gives it under the frame.
void Draw_Heap(const Text_Face& face, Canvas* atlas, const std::vector<Heap_Piece>& heap, float name_height);
