#include "game/game.h"

void Cls_Game::Init_Click_Task()
{
}
