// The shell's hand-off to the game object of a running chapter. The shell sees the game object
// only through these calls, so the shell builds and links without the game's code: the program
// links the game's own definitions (shell/main/game_hand_off.cpp), the shell's tests a stand-in.
#pragma once

#include <string>

#include "shell/shell_state.h"

// new Cls_Game: loads the chapter stored in the profile of the slot.
Cls_Game* Create_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT]);
// Cls_Game::Update: true when the shell is to delete the game; chapter_finished is written only
// then, the three settings at any call.
bool Update_Game(Cls_Game* game, bool& chapter_finished, int& music_volume, int& effects_volume, bool& fullscreen);
// The index (0 to 7) of the chapter the game object plays: the one its profile names, or the first
// where the profile could not be read.
int Game_Chapter(const Cls_Game* game);
// Cls_Game::Render: a whole frame, scene begin to scene end.
void Render_Game(Cls_Game* game);
// Cls_Game::Save_On_Exit: saves the running chapter to its profile.
void Save_Game_On_Exit(Cls_Game* game);
void Delete_Game(Cls_Game* game);
