#include "game/game.h"

void Cls_Game::Init_Hog_Scene(int)
{
}
