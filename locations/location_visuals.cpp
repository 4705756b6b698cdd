#include "game/game.h"

void Cls_Game::Init_Location_Visuals()
{
}

void Cls_Game::Update_Location_Animations()
{
}

void Cls_Game::Update_Scroll_Layer_A()
{
}

void Cls_Game::Update_Scroll_Layer_B()
{
}

void Cls_Game::Render_Scroll_Layer_A()
{
}

void Cls_Game::Render_Scroll_Layer_B()
{
}
