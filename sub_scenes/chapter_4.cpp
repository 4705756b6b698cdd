/*
 * Game-class entry points for sub-scenes 21 to 26 and 58 to 61, with an init, an update and a
 * render member for each of these ten numbers. Every body is empty, so calling any of them changes
 * no state and draws nothing.
 */
#include "game/game.h"

void Cls_Game::Init_Sub_Scene_21()
{
}

void Cls_Game::Init_Sub_Scene_22()
{
}

void Cls_Game::Init_Sub_Scene_23()
{
}

void Cls_Game::Init_Sub_Scene_24()
{
}

void Cls_Game::Init_Sub_Scene_25()
{
}

void Cls_Game::Init_Sub_Scene_26()
{
}

void Cls_Game::Init_Sub_Scene_58()
{
}

void Cls_Game::Init_Sub_Scene_59()
{
}

void Cls_Game::Init_Sub_Scene_60()
{
}

void Cls_Game::Init_Sub_Scene_61()
{
}

// From here, each number has its update followed by its render, in the order the inits above use.
void Cls_Game::Update_Sub_Scene_21()
{
}

void Cls_Game::Render_Sub_Scene_21()
{
}

void Cls_Game::Update_Sub_Scene_22()
{
}

void Cls_Game::Render_Sub_Scene_22()
{
}

void Cls_Game::Update_Sub_Scene_23()
{
}

void Cls_Game::Render_Sub_Scene_23()
{
}

void Cls_Game::Update_Sub_Scene_24()
{
}

void Cls_Game::Render_Sub_Scene_24()
{
}

void Cls_Game::Update_Sub_Scene_25()
{
}

void Cls_Game::Render_Sub_Scene_25()
{
}

void Cls_Game::Update_Sub_Scene_26()
{
}

void Cls_Game::Render_Sub_Scene_26()
{
}

void Cls_Game::Update_Sub_Scene_58()
{
}

void Cls_Game::Render_Sub_Scene_58()
{
}

void Cls_Game::Update_Sub_Scene_59()
{
}

void Cls_Game::Render_Sub_Scene_59()
{
}

void Cls_Game::Update_Sub_Scene_60()
{
}

void Cls_Game::Render_Sub_Scene_60()
{
}

void Cls_Game::Update_Sub_Scene_61()
{
}

void Cls_Game::Render_Sub_Scene_61()
{
}
