/*
 * Gives the scene flyer, glint, border and level-9 effect methods empty bodies, so initializing,
 * updating or rendering them does nothing.
 */
#include "game/game.h"

void Cls_Game::Init_Scene_Flyers()
{
}

void Cls_Game::Init_Scene_Glints()
{
}

void Cls_Game::Update_Border_Effect()
{
}

void Cls_Game::Render_Border_Effect(E_Border_Effect_Pass)
{
}

void Cls_Game::Update_Lvl9_Effects()
{
}

void Cls_Game::Render_Lvl9_Effects(E_Lvl9_Layer)
{
}

void Cls_Game::Update_Scene_Flyers()
{
}

void Cls_Game::Update_Scene_Glints()
{
}
