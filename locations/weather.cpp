#include "game/game.h"

void Cls_Game::Init_Clouds()
{
}

void Cls_Game::Init_Rain()
{
}
