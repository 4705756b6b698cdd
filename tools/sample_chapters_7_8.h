// The art of chapter 7's knight's-jump board and close-ups and of chapter 8's sub-scenes in the sample
// data set, which the minimal chapters leave to it.
#pragma once

#include <string>
#include <vector>

#include "tools/sample_folder.h"

extern const std::vector<std::string> chapter_7_board_pictures;
extern const std::vector<std::string> chapter_8_sub_scene_pictures;

// The knight's board and close-ups 42, 43 and 44: backgrounds and atlases.
void Write_Chapter_7_Board_Art(Sample_Folder& folder);
// Close-ups 65, 66 and 67, the slot pieces, the flags and the bolts: backgrounds and atlases, and the
// chapter's help pictures.
void Write_Chapter_8_Sub_Scene_Art(Sample_Folder& folder);
