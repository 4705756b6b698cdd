// The sub-scene text files: one tagged 8-bit line each. "<07>first<08>second<x>" gives text 7 "first"
// and text 8 "second"; a text runs from its tag's '>' to the next '<' or to the end of the line (its
// line break left out), and is cut at the buffer's size. The narrow texts they fill are never drawn:
// the wide twins come from the chapter texts.
#pragma once

#include <functional>
#include <string>

#include "sub_scenes/sub_scene_frame.h"

// Task titles, one per number 0 to count - 1: a tag whose first two characters are the number's two
// digits adds its text to the end of that title.
void Read_Task_Titles(const std::string& line, Cls_Sub_Scene_Text* titles, int count);
// Feedback texts: a tag of two digits 00 to count - 1 writes its text over that text; other tags are
// passed over.
void Read_Feedback_Texts(const std::string& line, Cls_Sub_Scene_Text* texts, int count);
// A help page: the text before the first '<' in lines that end at a space once they hold more than 25
// characters, six at most (the sixth takes the rest). Each closed line is measured with its wide twin.
void Read_Help_Lines(const std::string& line, Cls_Help_Page& page,
                     const std::function<float(const char16_t* wide_line)>& measure);
