#include "game/game.h"

void Cls_Game::Init_Dialogue_Boxes()
{
}

void Cls_Game::Load_Dialogue_Texts()
{
}
