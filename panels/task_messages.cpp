#include "game/game.h"

void Cls_Game::Init_Task_Messages()
{
}
