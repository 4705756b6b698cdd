#include "game/game.h"

void Cls_Game::Init_Sub_Scene_11()
{
}

void Cls_Game::Update_Sub_Scene_11()
{
}

void Cls_Game::Render_Sub_Scene_11()
{
}

void Cls_Game::Init_Sub_Scene_12()
{
}

void Cls_Game::Update_Sub_Scene_12()
{
}

void Cls_Game::Render_Sub_Scene_12()
{
}
