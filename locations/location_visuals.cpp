#include "game/game.h"

void Cls_Game::Init_Location_Visuals()
{
}
