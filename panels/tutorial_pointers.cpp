#include "game/game.h"

void Cls_Game::Init_Tutorial_Pointers()
{
}

void Cls_Game::Update_Tutorial_Pointers()
{
}

void Cls_Game::Render_Tutorial_Pointers()
{
}
