// The user folder below the application-data folder, as "data/userdata.txt" names it, with the
// seven profile files and the settings file.
#pragma once

#include <string>

#include "shell/shell_state.h"

// The two nested folders of the first line of "data/userdata.txt" (written "\A\B\"): folder 1 up to
// and including its second backslash, folder 2 the rest up to and including the third. A folder
// that receives no character is "none"; so is folder 1 when the file cannot be read.
void Read_User_Folders(std::string* folder_1, std::string* folder_2);

// The folder below base named by a folder text, '\' and '/' both separating its parts; "." and
// ".." parts are ignored, so it is always inside base, the base itself when the text names no part.
std::string Folder_Below(const std::string& base, const std::string& folder);

// Builds the profile paths in the user folder below App_Data_Folder(), creates the folder with
// every level above it, removes what saves cut short left behind, and writes the default content
// of each of the eight files that does not exist yet. The first profile is named with the default
// player name. Runs while this copy of the program holds the single-instance lock.
void Set_Up_User_Folder(Shell_State& shell, const std::u16string& default_player_name);
