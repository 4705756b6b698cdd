// The user folder below the application-data folder, as "data/userdata.txt" names it, with the
// seven profile files and the settings file.
#pragma once

#include <string>

#include "shell/shell_state.h"

// The two nested folders of the first line of "data/userdata.txt" (written "\A\B\"): folder 1 up to
// and including its second backslash, folder 2 the rest up to and including the third. A folder
// that receives no character is "none"; so is folder 1 when the file cannot be read.
void Read_User_Folders(std::string* folder_1, std::string* folder_2);
// Whether the first line of a text read from "data/userdata.txt" names at least one folder.
bool Names_User_Folder(const std::string& text);

// The folder below base named by a folder text, '\' and '/' both separating its parts; "." and
// ".." parts are ignored, so it is always inside base, the base itself when the text names no part.
std::string Folder_Below(const std::string& base, const std::string& folder);

// Builds the profile paths in the user folder below App_Data_Folder(), creates the folder with
// every level above it, removes what saves cut short left behind, and writes the default content
// of each of the eight files that does not exist yet. The first profile is named with the default
// player name. Runs while this copy of the program holds the single-instance lock.
// When the user folder cannot be made or written, the paths lead to a scratch folder for this run
// instead, which starts with copies of the user's files where they can be read and the defaults
// elsewhere: the game plays as usual and nothing is kept. Returns the warning that tells the player
// so, naming the folder and the reason; empty when the user folder serves.
std::string Set_Up_User_Folder(Shell_State& shell, const std::u16string& default_player_name);
// Removes the run's scratch folder with the files in it, if the run has one.
void Remove_Scratch_Folder(Shell_State& shell);
