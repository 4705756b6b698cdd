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
