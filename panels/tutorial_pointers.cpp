#include "game/game.h"

void Cls_Game::Init_Tutorial_Pointers()
{
}
