/*
 * Game-class entry points for sub-scenes 39 to 44, 72 and 75, with an init, an update and a render
 * member for each number. Every body is empty, so a call changes no state and draws nothing.
 */
#include "game/game.h"

void Cls_Game::Init_Sub_Scene_39()
{
}

void Cls_Game::Init_Sub_Scene_40()
{
}

void Cls_Game::Init_Sub_Scene_41()
{
}

void Cls_Game::Init_Sub_Scene_42()
{
}

void Cls_Game::Init_Sub_Scene_43()
{
}

void Cls_Game::Init_Sub_Scene_44()
{
}

void Cls_Game::Init_Sub_Scene_72()
{
}

void Cls_Game::Init_Sub_Scene_75()
{
}

// Each number's update is followed by its render, in the order the inits use.
void Cls_Game::Update_Sub_Scene_39()
{
}

void Cls_Game::Render_Sub_Scene_39()
{
}

void Cls_Game::Update_Sub_Scene_40()
{
}

void Cls_Game::Render_Sub_Scene_40()
{
}

void Cls_Game::Update_Sub_Scene_41()
{
}

void Cls_Game::Render_Sub_Scene_41()
{
}

void Cls_Game::Update_Sub_Scene_42()
{
}

void Cls_Game::Render_Sub_Scene_42()
{
}

void Cls_Game::Update_Sub_Scene_43()
{
}

void Cls_Game::Render_Sub_Scene_43()
{
}

void Cls_Game::Update_Sub_Scene_44()
{
}

void Cls_Game::Render_Sub_Scene_44()
{
}

void Cls_Game::Update_Sub_Scene_72()
{
}

void Cls_Game::Render_Sub_Scene_72()
{
}

void Cls_Game::Update_Sub_Scene_75()
{
}

void Cls_Game::Render_Sub_Scene_75()
{
}
