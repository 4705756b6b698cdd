#include "shell/game_hand_off.h"

#include "game/game.h"

static_assert(PROFILE_COUNT == GAME_PROFILE_PATHS, "the game takes the seven profile paths");

Cls_Game* Create_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT])
{
    return new Cls_Game(profile_slot, music_volume, profile_paths);
}

void Delete_Game(Cls_Game* game)
{
    delete game;
}
