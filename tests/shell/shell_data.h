// A small data folder that the whole shell starts from: texts, font, logos, menu pictures, menu
// music, and the story videos with their sounds. Pictures are tiny: the shell's sprites take their
// sizes from its own tables, not from the images.
#pragma once

#include <string>

#include "tests/fixtures/temp_folder.h"

// The story videos' lengths in seconds.
const int INTRO_SECONDS = 16;
const int VIDEO_2_SECONDS = 1;
const int VIDEO_4_SECONDS = 2;

const char* const TEST_USER_DATA = "\\Ashfern\\Players\\";

// Writes the data folder below root. The window title (menu text 40) is title followed by its
// line break, so that tests running side by side do not share a single-instance lock.
void Write_Shell_Data(const Temp_Folder& root, const std::string& title);

// The user folder that TEST_USER_DATA names below an application-data folder.
std::string Test_User_Folder(const std::string& app_data);
