// The shell's calls into a running game object, each frame and at the program's close.
#include "game/game.h"
#include "shell/game_hand_off.h"

bool Update_Game(Cls_Game* game, bool& chapter_finished, int& music_volume, int& effects_volume, bool& fullscreen)
{
    return game->Update(chapter_finished, music_volume, effects_volume, fullscreen);
}

void Render_Game(Cls_Game* game)
{
    game->Render();
}

void Save_Game_On_Exit(Cls_Game* game)
{
    game->Save_On_Exit();
}
