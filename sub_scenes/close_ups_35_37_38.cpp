#include "game/game.h"

void Cls_Game::Init_Sub_Scene_35()
{
}

void Cls_Game::Update_Sub_Scene_35()
{
}

void Cls_Game::Render_Sub_Scene_35()
{
}

void Cls_Game::Init_Sub_Scene_37()
{
}

void Cls_Game::Update_Sub_Scene_37()
{
}

void Cls_Game::Render_Sub_Scene_37()
{
}

void Cls_Game::Init_Sub_Scene_38()
{
}

void Cls_Game::Update_Sub_Scene_38()
{
}

void Cls_Game::Render_Sub_Scene_38()
{
}
