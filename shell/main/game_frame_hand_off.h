// What the running game shows, in the words of the program's log; the whole-program tests' player
// describes its decisions with them too.
#pragma once

#include <string>

class Cls_Game;

// A stage type (E_Stage_Type) in words.
const char* Stage_Name(int type);
// The open sub-scene and how far it came, else the location and its stage.
std::string Scene_Name(const Cls_Game& game);
