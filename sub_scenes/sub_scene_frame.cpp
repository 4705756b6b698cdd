#include "game/game.h"

void Cls_Game::Init_Sub_Scene_Frame()
{
}
