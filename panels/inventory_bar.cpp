#include "game/game.h"

void Cls_Game::Init_Inventory_Bar()
{
}
