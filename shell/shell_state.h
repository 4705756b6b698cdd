// The shell's state: one instance for the whole run, seen by every engine callback.
#pragma once

#include <string>

#include "engine_helpers/hge.h"

const int PROFILE_COUNT = 7;
// Index of the settings file in the profile paths, after the seven profile files.
const int SETTINGS_PATH = 7;

// One row of the profile dialog: the stored name and the list position.
struct Cls_Profile_Slot
{
    std::string name;          // the 8-bit letter code
    std::u16string wide_name;  // the same name as letters
    int list_order = -1;       // -1 a free slot, else its row 0..6 in the profile list
};

struct Shell_State
{
    HGE* engine = nullptr;

    // 0..6 "profile_01.txt" .. "profile_07.txt", 7 "ini_f.txt", all in the user folder.
    std::string profile_paths[PROFILE_COUNT + 1];
    Cls_Profile_Slot profile_slots[PROFILE_COUNT];

    int chapter_progress = 1;   // the current profile's chapter index to play next; 8 = finished
    bool new_profile = false;   // the current profile's intro video has not been shown yet
    int current_profile = 0;
    int selected_profile = 0;   // the row chosen in the profile dialog
    int music_volume = 0;       // 0..100
    int effects_volume = 0;     // 0..100
    bool fullscreen = false;
    bool system_cursor = false; // the system cursor shows instead of the menu cursor
};
