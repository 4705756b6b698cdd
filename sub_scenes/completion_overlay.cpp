#include "game/game.h"

void Cls_Game::Init_Completion_Overlay()
{
}
