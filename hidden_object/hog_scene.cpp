#include "game/game.h"

void Cls_Game::Update_Hog_Scene()
{
}

void Cls_Game::Render_Hog_Scene()
{
}
