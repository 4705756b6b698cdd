/*
 * Each game object is built and deleted through these calls, which also record the engine's live
 * counts, before each build and after each delete, in one shared record for the tests.
 */
#include "tests/e2e/counted_hand_off.h"

#include "game/game.h"
#include "shell/game_hand_off.h"
#include "shell/main/game_frame_hand_off.h"

Game_Object_Counts& Recorded_Game_Object_Counts()
{
    static Game_Object_Counts counts;
    return counts;
}

Cls_Game* Create_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT])
{
    // Taken before the build, so these counts exclude anything the new game object allocates.
    Recorded_Game_Object_Counts().before_built.push_back(headless::Live_Counts());
    return Build_Counted_Game(profile_slot, music_volume, profile_paths);
}

void Delete_Game(Cls_Game* game)
{
    delete game;
    // Taken after the delete, so a test can compare this entry with the matching before_built one.
    Recorded_Game_Object_Counts().after_deleted.push_back(headless::Live_Counts());
}
