/*
 * Game-class entry points for sub-scenes 14 to 20, 56 and 57, with an init, an update and a render
 * member for each number. All the bodies are empty, so none of them changes state or draws.
 */
#include "game/game.h"

void Cls_Game::Init_Sub_Scene_14()
{
}

void Cls_Game::Init_Sub_Scene_15()
{
}

void Cls_Game::Init_Sub_Scene_16()
{
}

void Cls_Game::Init_Sub_Scene_17()
{
}

void Cls_Game::Init_Sub_Scene_18()
{
}

void Cls_Game::Init_Sub_Scene_19()
{
}

void Cls_Game::Init_Sub_Scene_20()
{
}

void Cls_Game::Init_Sub_Scene_56()
{
}

void Cls_Game::Init_Sub_Scene_57()
{
}

// From here, each number has its update followed by its render, in the order the inits use.
void Cls_Game::Update_Sub_Scene_14()
{
}

void Cls_Game::Render_Sub_Scene_14()
{
}

void Cls_Game::Update_Sub_Scene_15()
{
}

void Cls_Game::Render_Sub_Scene_15()
{
}

void Cls_Game::Update_Sub_Scene_16()
{
}

void Cls_Game::Render_Sub_Scene_16()
{
}

void Cls_Game::Update_Sub_Scene_17()
{
}

void Cls_Game::Render_Sub_Scene_17()
{
}

void Cls_Game::Update_Sub_Scene_18()
{
}

void Cls_Game::Render_Sub_Scene_18()
{
}

void Cls_Game::Update_Sub_Scene_19()
{
}

void Cls_Game::Render_Sub_Scene_19()
{
}

void Cls_Game::Update_Sub_Scene_20()
{
}

void Cls_Game::Render_Sub_Scene_20()
{
}

void Cls_Game::Update_Sub_Scene_56()
{
}

void Cls_Game::Render_Sub_Scene_56()
{
}

void Cls_Game::Update_Sub_Scene_57()
{
}

void Cls_Game::Render_Sub_Scene_57()
{
}
