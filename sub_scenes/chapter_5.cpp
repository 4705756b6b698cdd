/*
 * Game-class entry points for sub-scenes 27 to 32, 53, 55, 62 and 63, with an init, an update and
 * a render member for each of these ten numbers. Every body is empty, so calling any of them
 * changes no state and draws nothing.
 */
#include "game/game.h"

void Cls_Game::Init_Sub_Scene_27()
{
}

void Cls_Game::Init_Sub_Scene_28()
{
}

void Cls_Game::Init_Sub_Scene_29()
{
}

void Cls_Game::Init_Sub_Scene_30()
{
}

void Cls_Game::Init_Sub_Scene_31()
{
}

void Cls_Game::Init_Sub_Scene_32()
{
}

void Cls_Game::Init_Sub_Scene_53()
{
}

void Cls_Game::Init_Sub_Scene_55()
{
}

void Cls_Game::Init_Sub_Scene_62()
{
}

void Cls_Game::Init_Sub_Scene_63()
{
}

// From here, each number has its update followed by its render, in the order the inits above use.
void Cls_Game::Update_Sub_Scene_27()
{
}

void Cls_Game::Render_Sub_Scene_27()
{
}

void Cls_Game::Update_Sub_Scene_28()
{
}

void Cls_Game::Render_Sub_Scene_28()
{
}

void Cls_Game::Update_Sub_Scene_29()
{
}

void Cls_Game::Render_Sub_Scene_29()
{
}

void Cls_Game::Update_Sub_Scene_30()
{
}

void Cls_Game::Render_Sub_Scene_30()
{
}

void Cls_Game::Update_Sub_Scene_31()
{
}

void Cls_Game::Render_Sub_Scene_31()
{
}

void Cls_Game::Update_Sub_Scene_32()
{
}

void Cls_Game::Render_Sub_Scene_32()
{
}

void Cls_Game::Update_Sub_Scene_53()
{
}

void Cls_Game::Render_Sub_Scene_53()
{
}

void Cls_Game::Update_Sub_Scene_55()
{
}

void Cls_Game::Render_Sub_Scene_55()
{
}

void Cls_Game::Update_Sub_Scene_62()
{
}

void Cls_Game::Render_Sub_Scene_62()
{
}

void Cls_Game::Update_Sub_Scene_63()
{
}

void Cls_Game::Render_Sub_Scene_63()
{
}
