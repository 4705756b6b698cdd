/*
 * Holds the one shared globals record and the cut-scene pointer, null at start.
 */
#include "game/game_globals.h"

Game_Globals game_globals;
Cls_Cut_Scene* cut_scene = nullptr;
