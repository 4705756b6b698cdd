// The animations of a location.
#include "game/game.h"

void Cls_Game::Init_Location_Animations(int /*location*/)
{
}
