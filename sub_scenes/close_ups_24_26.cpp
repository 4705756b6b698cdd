#include "game/game.h"

void Cls_Game::Init_Sub_Scene_24()
{
}

void Cls_Game::Update_Sub_Scene_24()
{
}

void Cls_Game::Render_Sub_Scene_24()
{
}

void Cls_Game::Init_Sub_Scene_25()
{
}

void Cls_Game::Update_Sub_Scene_25()
{
}

void Cls_Game::Render_Sub_Scene_25()
{
}

void Cls_Game::Init_Sub_Scene_26()
{
}

void Cls_Game::Update_Sub_Scene_26()
{
}

void Cls_Game::Render_Sub_Scene_26()
{
}
