// What the running game shows, in the words of the program's log (the whole-program tests' player
// describes its decisions with them too), and the count of game objects built.
#pragma once

#include <string>

#include "shell/shell_state.h"

// new Cls_Game for the hand-off's Create_Game, counted.
Cls_Game* Build_Counted_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT]);
// The game objects built so far in this process. A game object built just after another was deleted
// often takes its address: whatever tells a new game object from the one before compares this count,
// never their addresses.
int Game_Objects_Built();

// A stage type (E_Stage_Type) in words.
const char* Stage_Name(int type);
// The open sub-scene and how far it came, else the location and its stage.
std::string Scene_Name(const Cls_Game& game);
