#include "game/game.h"

void Cls_Game::Init_Inventory_Bar()
{
}

void Cls_Game::Update_Inventory_Bar()
{
}

void Cls_Game::Render_Inventory_Tooltips()
{
}
