// The particle systems of a location.
#include "game/game.h"

void Cls_Game::Init_Location_Particles(int /*location*/)
{
}
