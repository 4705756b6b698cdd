// The profile files "profile_01.txt" .. "profile_07.txt" and the settings file "ini_f.txt":
// one line of tags "<name>value" each, single-character values ('0' + n, so 10 is ':').
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "shell/shell_state.h"

// Chapter progress of a profile that has finished the last chapter.
const int GAME_FINISHED_PROGRESS = 8;

// The first line of a file, at most 4999 characters, its line break kept (a carriage return
// before it dropped); false when the file cannot be read (also when the path is a folder).
bool Read_First_Line(FILE* file, std::string* line);
bool Read_First_Line(const std::string& path, std::string* line);
// A saved chapter's line: as the first line, but whole however many records the chapter's locations
// hold (up to a megabyte).
bool Read_Profile_Line(const std::string& path, std::string* line);

// Replaces a profile or settings file with the line. A failed write (a read-only or full user
// folder, a path that is a folder) leaves the file as it was and, the first time in a run of the
// program, shows a warning box naming the folder, owned by the window; play goes on. Returns
// whether the line was written.
bool Save_Player_File(const std::string& path, const std::string& line, void* window);
// A new run of the program: the next failed save warns again.
void Reset_Save_Warning();

// A save that failed: the file and why it could not be written.
struct Save_Failure
{
    std::string path;
    std::string reason;
};
// The saves from here on are the program's last, made as it ends: one that fails shows no box of
// its own, since play does not go on; it is kept for End_Exit_Saves, whose caller says what was lost.
// A second call before End_Exit_Saves keeps what the first gathered (leaving through the menu saves
// once as it asks for the close, and again as the close ends the program).
void Begin_Exit_Saves();
// The files whose last save since the first Begin_Exit_Saves failed, each once, in the order they
// first failed; from here on failed saves warn as in play again.
std::vector<Save_Failure> End_Exit_Saves();

// The three profile lines the shell writes, and the settings line of a first start.
std::string Free_Slot_Line();
std::string New_Profile_Line(const std::string& name);
std::string Default_Settings_Line();

// Writes the slot's profile at chapter 0 with the intro pending. A free slot (its file holds no
// name) takes the slot's name, becomes the last row of the list and the selected profile. A named
// slot is written only when the game is finished (chapter progress 8): it starts again under its
// stored name and keeps its row. Nothing happens when the file cannot be read or does not start
// with "<nm>".
void Register_Profile(Shell_State& shell, int slot);
// Frees the slot's profile file, closes the gap in the list and selects the row that moves into
// the freed one (or the row before it). A deleted current profile hands over to the new selection,
// whose settings are then loaded.
void Delete_Profile(Shell_State& shell, int slot);
// Reads the current profile's chapter progress and new-profile flag; the flag is clear unless the
// file sets it, so only a profile whose intro is pending plays the intro.
void Load_Profile_Progress(Shell_State& shell);
// As Load_Profile_Progress, for Play: a finished profile (which a program closed during the final
// video leaves) starts again from the beginning with its intro, rather than at a chapter that
// does not exist.
void Load_Profile_For_Play(Shell_State& shell);
// Reads the seven names; named slots get the list rows 0.. in slot order.
void Load_Profile_Names(Shell_State& shell);
// Reads the current profile's volumes, fullscreen and system-cursor flags (and first the current
// profile itself when asked) and applies the window mode and cursor to the engine.
void Load_Settings(Shell_State& shell, bool read_current_profile);
// Writes the current profile number and the current profile's four settings into the settings
// file; everything else in it stays byte for byte. Writes nothing when the file cannot be read.
void Save_Settings(const Shell_State& shell);
