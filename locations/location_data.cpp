#include "game/game.h"

void Cls_Game::Load_Location_Data()
{
}
