#include "game/game.h"

void Cls_Game::Init_Collectible_Pieces()
{
}

void Cls_Game::Update_Collectible_Pieces()
{
}

void Cls_Game::Render_Collectible_Pieces()
{
}
