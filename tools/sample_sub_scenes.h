// The sample data set's share of the sub-scenes: the frame's picture, the help pictures and the
// celebration's presets, the art of chapter 1's close-ups, the sub-scene text files and the sub-scene
// sections of "data/ALL_TEXT.txt"; and chapter 3, a minimal chapter with its hotspots.
#pragma once

#include <string>

#include "tools/sample_folder.h"

// textures/mini_game.png, the help pictures of chapters 1 to 3, the close-up art of chapter 1, the
// celebration's particle presets, data/task_mini.txt and data/feedbck_text.txt.
void Write_Sample_Sub_Scenes(Sample_Folder& folder);
// Titles of the sub-scenes of chapters 2 and 3 and of the close-ups, help texts of their mini-games
// and the feedback texts 00 to 79.
std::string Sub_Scene_Texts();
// A prize of chapters 1 to 3 in its cut of an atlas, the cut drawn with its middle on the reward point: the piece's
// picture with its name and what a click does, all of it inside the part of the cut about its middle, taken_w x
// taken_h, where the reward step takes the click, the words as large as that part lets them stand; lit for the
// highlight under the mouse. The cut is recorded as one picture.
void Draw_Sub_Scene_Prize(const Text_Face& face, Canvas* canvas, const Box& cut, int taken_w, int taken_h,
                          int sub_scene, bool lit);
// Chapter 3: a minimal chapter of five locations with a hotspot at every index the sub-scene tables
// name for it (tools/sample_minimal_chapter.h).
void Write_Sample_Chapter_3(Sample_Folder& folder);
