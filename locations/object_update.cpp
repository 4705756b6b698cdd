#include "game/game.h"

void Cls_Game::Update_Location_Objects()
{
}

void Cls_Game::Render_Location_Objects(int)
{
}
