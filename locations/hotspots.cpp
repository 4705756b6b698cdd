#include "game/game.h"

void Cls_Game::Init_Location_Hotspots()
{
}

void Cls_Game::Update_Location_Hotspots()
{
}

void Cls_Game::Render_Location_Hotspots(int, int)
{
}
