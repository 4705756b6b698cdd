#include "game/game.h"

void Cls_Game::Init_Diary()
{
}

void Cls_Game::Update_Diary()
{
}

void Cls_Game::Render_Diary(int)
{
}
