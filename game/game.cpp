#include "game/game.h"

bool Cls_Game::Update(bool&, int&, int&, bool&)
{
    Update_Cut_Scene();
    return false;
}

void Cls_Game::Render()
{
    Render_Cut_Scene();
}

bool Cls_Game::Save_On_Exit()
{
    return true;
}
