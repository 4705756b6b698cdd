#include "game/game.h"

void Cls_Game::Init_Task_Messages()
{
}

void Cls_Game::Update_Task_Messages()
{
}

void Cls_Game::Render_Task_Messages()
{
}

void Cls_Game::Render_Message_Panel()
{
}

void Cls_Game::Mark_Task_Line_Done(int)
{
}
