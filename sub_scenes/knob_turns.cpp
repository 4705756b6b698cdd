#include "game/game.h"

void Cls_Game::Init_Sub_Scene_59()
{
}

void Cls_Game::Update_Sub_Scene_59()
{
}

void Cls_Game::Render_Sub_Scene_59()
{
}
