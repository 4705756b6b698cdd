#include "game/game.h"

void Cls_Game::Init_Chapter_Portal()
{
}

void Cls_Game::Render_Chapter_Portal()
{
}
