#include "game/game.h"

void Cls_Game::Init_Hint_Button()
{
}
