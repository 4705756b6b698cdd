/*
 * Game-class entry points for sub-scenes 1 to 5 and 50 to 52, with an init, an update and a render
 * member for each number. Every body is empty, so a call changes no state and draws nothing.
 */
#include "game/game.h"

void Cls_Game::Init_Sub_Scene_1()
{
}

void Cls_Game::Init_Sub_Scene_2()
{
}

void Cls_Game::Init_Sub_Scene_3()
{
}

void Cls_Game::Init_Sub_Scene_4()
{
}

void Cls_Game::Init_Sub_Scene_5()
{
}

void Cls_Game::Init_Sub_Scene_50()
{
}

void Cls_Game::Init_Sub_Scene_51()
{
}

void Cls_Game::Init_Sub_Scene_52()
{
}

// The update and render pairs follow the inits in the same order of numbers.
void Cls_Game::Update_Sub_Scene_1()
{
}

void Cls_Game::Render_Sub_Scene_1()
{
}

void Cls_Game::Update_Sub_Scene_2()
{
}

void Cls_Game::Render_Sub_Scene_2()
{
}

void Cls_Game::Update_Sub_Scene_3()
{
}

void Cls_Game::Render_Sub_Scene_3()
{
}

void Cls_Game::Update_Sub_Scene_4()
{
}

void Cls_Game::Render_Sub_Scene_4()
{
}

void Cls_Game::Update_Sub_Scene_5()
{
}

void Cls_Game::Render_Sub_Scene_5()
{
}

void Cls_Game::Update_Sub_Scene_50()
{
}

void Cls_Game::Render_Sub_Scene_50()
{
}

void Cls_Game::Update_Sub_Scene_51()
{
}

void Cls_Game::Render_Sub_Scene_51()
{
}

void Cls_Game::Update_Sub_Scene_52()
{
}

void Cls_Game::Render_Sub_Scene_52()
{
}
