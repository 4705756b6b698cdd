/*
 * Defines the shell's create and delete calls: creation goes through the counted builder, deletion
 * is a plain delete.
 */
#include "shell/game_hand_off.h"

#include "game/game.h"
#include "shell/main/game_frame_hand_off.h"

Cls_Game* Create_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT])
{
    return Build_Counted_Game(profile_slot, music_volume, profile_paths);
}

void Delete_Game(Cls_Game* game)
{
    delete game;
}
