#include "game/game.h"

void Cls_Game::Init_Quest_Collections()
{
}

void Cls_Game::Reset_Quest_Window()
{
    quest_window.open = false;
    quest_window.alpha = 0.0f;
    quest_window.colour = 0;
}

void Cls_Game::Update_Quest_Collections()
{
}

void Cls_Game::Render_Quest_Collections()
{
}
