// The exits of the sample set's locations as their backgrounds show them: every place where the
// program lets the player leave, named by the location it leads to.
#pragma once

#include <string>
#include <vector>

#include "tools/sample_folder.h"

// Labels on a background are written at least this large, so that they can be read.
const float EXIT_LABEL_LEAST_SIZE = 14;

// A place on a location's background with its label: an exit, or a place the location marks.
struct Sample_Sign
{
    Box zone;
    std::string label;   // "to the cellar", "back to the hall", with a second line where the way opens later
    Box label_box;       // where the label is written: in the zone, over or beside it, or in the back strip's top rows
    float label_size;    // the height of its letters
    bool beside = false; // the zone is too small for its label, which stands across its middle or next to it
};
using Sample_Exit = Sample_Sign;

// The sign of a zone: its label in it when it fits there at a readable size, else the label for beside
// it next to the zone, on the screen above the panels and clear of the places to keep clear, to which
// it then adds its own.
Sample_Sign Place_Sign(const Text_Face& face, const Box& zone, const std::string& label,
                       const std::string& label_beside, std::vector<Box>& keep_clear);
// The sign of a zone whose label lies inside it, however small it is: the label's words laid on as
// many lines as the zone's width needs, at the largest size at which they fit in the zone.
Sample_Sign Sign_Inside(const Text_Face& face, const Box& zone, const std::string& label);
// Lays the labels' dark ground over the box, so that light letters on it read over any picture.
void Ground_Box(Canvas* canvas, const Box& box);
// Shades the zone with the shade (its alpha how strongly), frames it in the frame colour, grounds a label beside it
// with an arrow pointing at the zone, and writes the label.
void Draw_Sign(const Text_Face& face, Canvas* canvas, const Sample_Sign& sign, uint32_t shade, uint32_t frame);

// The text with its letters in lower case, as a label names a place or a thing within its words.
std::string Lower_Case(std::string text);
// Whether the player reaches the location only in the chapter's second part, through the one exit that
// stays shut until then.
bool Reached_In_Second_Part(int chapter_index, int location);

// The titles of the locations of the chapter with that index, location 0 first, as their backgrounds
// name them.
std::vector<std::string> Sample_Location_Titles(int chapter_index);

// The exits of a location of the chapter with that index; the titles are the chapter's location
// titles, location 0 first. A label too large for its zone lies across the zone's middle or stands
// beside it, on the screen above the panels, clear of the places to keep clear (what the location
// draws) and of the other exits.
std::vector<Sample_Exit> Sample_Exits(const Text_Face& face, int chapter_index, int location,
                                      const std::vector<std::string>& titles, const std::vector<Box>& keep_clear = {});
// Writes the sign's label, white, in its label box.
void Write_Sign_Label(const Text_Face& face, Canvas* canvas, const Sample_Sign& sign);
// Draws them on the location's background: each zone shaded, each label on a dark ground; the back
// strip's label lies in its top rows, above the panels.
void Draw_Exits(const Text_Face& face, Canvas* canvas, int chapter_index, int location,
                const std::vector<std::string>& titles, const std::vector<Box>& keep_clear = {});
