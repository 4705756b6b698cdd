#include "game/game.h"

void Cls_Game::Init_Click_Task()
{
}

void Cls_Game::Update_Click_Task()
{
}

void Cls_Game::Render_Click_Task(int)
{
}
