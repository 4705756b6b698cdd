#include "game/game.h"

void Cls_Game::Init_Hint_Button()
{
}

void Cls_Game::Update_Hint_Button()
{
}

void Cls_Game::Render_Hint_Button()
{
}

void Cls_Game::Reset_Hint_Button(bool)
{
}
