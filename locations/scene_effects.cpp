#include "game/game.h"

void Cls_Game::Init_Scene_Flyers()
{
}

void Cls_Game::Init_Scene_Glints()
{
}
