#include "game/game.h"

void Cls_Game::Init_Clouds()
{
}

void Cls_Game::Init_Rain()
{
}

void Cls_Game::Update_Clouds()
{
}

void Cls_Game::Render_Clouds()
{
}

void Cls_Game::Update_Rain()
{
}

void Cls_Game::Render_Rain(int)
{
}
