// The distortion meshes of a location.
#include "game/game.h"

void Cls_Game::Init_Location_Meshes(int /*location*/)
{
}
