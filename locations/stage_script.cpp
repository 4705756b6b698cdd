#include "game/game.h"

void Cls_Game::Init_Stage_Click_Zone()
{
}
