// The clicks and typing that take the real program on the sample data set from its logos into
// chapter 1, shared by the whole-program tests and the game-frame benchmark.
#pragma once

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"

// Points of the logos, the menu and its dialogs that a player clicks.
const Frame_Input Logo_Click = Click_At(10, 10);
const Frame_Input Profile_Button = Click_At(212, 750);
const Frame_Input New_Profile = Click_At(352, 504);
const Frame_Input Create_Profile = Click_At(392, 504);
const Frame_Input Close_Profiles = Click_At(672, 504);
const Frame_Input Play = Click_At(700, 720);
const Frame_Input Exit = Click_At(535, 725);
const Frame_Input Leave = Click_At(392, 504);

// The four logos are clicked away in the first frames.
inline void Script_Logo_Clicks(Headless_Engine& engine)
{
    for (int frame = 0; frame < 4; ++frame) engine.Script_Frame(frame, Logo_Click);
}

// Scripts a new player "Ann" in the second profile slot, then Play.
inline void Script_New_Player_And_Play(Headless_Engine& engine, int play_frame)
{
    engine.Script_Frame(10, Profile_Button);
    engine.Script_Frame(12, New_Profile);
    engine.Script_Frame(14, Typed(u'A'));
    engine.Script_Frame(15, Typed(u'n'));
    engine.Script_Frame(16, Typed(u'n'));
    engine.Script_Frame(18, Create_Profile);
    engine.Script_Frame(20, Close_Profiles);
    engine.Script_Frame(play_frame, Play);
}

// The window title keys the single-instance lock: each run gets its own, so that runs side by
// side (and a game the developer has open) do not meet. False when the text file cannot be changed.
inline bool Use_Own_Title(const std::string& data_folder)
{
    const std::string path = data_folder + "/data/ALL_TEXT.txt";
    std::string text;
    if (!Read_Whole_File(path, &text)) return false;
    const size_t start = text.find("<40>");
    if (start == std::string::npos) return false;
    text.replace(start + 4, text.find('\n', start) - start - 4, "Ashfern run " + data_folder);
    return Write_File_Atomically(path, text);
}
