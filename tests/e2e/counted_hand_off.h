// The hand-off between the shell and the game object as the whole-program tests link it: the game's
// own calls, and beside them the engine's live counts just before each game object is built and just
// after each is deleted, so that a test can see a chapter give back everything it took.
#pragma once

#include <vector>

#include "engine/headless/headless.h"

struct Game_Object_Counts
{
    std::vector<Engine_Counts> before_built, after_deleted; // in the order the objects came and went
};

// The counts of the run so far; a test clears them before it starts the program.
Game_Object_Counts& Recorded_Game_Object_Counts();
