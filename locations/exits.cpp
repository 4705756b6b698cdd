#include "game/game.h"

void Cls_Game::Init_Location_Exits()
{
}

void Cls_Game::Update_Location_Exits()
{
}
