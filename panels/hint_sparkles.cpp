#include "game/game.h"

void Cls_Game::Init_Hint_Sparkles()
{
}

void Cls_Game::Update_Hint_Sparkles()
{
}

void Cls_Game::Render_Hint_Sparkles()
{
}

void Cls_Game::Choose_Hint_Target()
{
}
