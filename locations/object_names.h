// The name files of the game: one line of "<tag>value" pairs that give the 8-bit names of the
// location objects, their uses and the hotspots ("data/data_subj_names.txt", "data/data_obj_names.txt")
// and of the hidden-object items. Nothing draws these names; the shown names come from the text tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The first line of a data file, at most 4999 characters; empty when the file cannot be read.
std::string Read_Name_File_Line(const char* file);

// Calls take for each "<tag>value" pair of the line, in order. The tag runs to the first '>' after
// its '<', the value from there to the next '<' or to the end of the line, its line break left out.
// Text before the first tag belongs to no pair, and a '<' without a '>' ends the scan.
void For_Each_Tagged_Value(std::string_view line,
                           const std::function<void(std::string_view tag, std::string_view value)>& take);

// Copies the text into the name from the position on, at most up to size - 1 bytes, and writes no
// terminating zero: the caller cleared the name, so its last byte stays 0, and a shorter copy over an
// earlier value keeps that value's tail. Returns the position after the copy.
int Copy_Into_Name(std::string_view text, char* name, int size, int position);

// Fills the name afresh with the values of every pair whose tag is exactly the given one, one after
// the other, cut at size - 1 bytes.
void Read_Tagged_Name(std::string_view line, std::string_view tag, char* name, int size);
