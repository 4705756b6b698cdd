#include "game/game.h"

void Cls_Game::Init_Options_Panel()
{
}

void Cls_Game::Update_Options_Panel()
{
}

void Cls_Game::Render_Options_Panel(int)
{
}
