// The overlay sprites of a location: chapter indexes 0 to 3 per location, the later chapters by a
// set-up of their own for the whole chapter.
#include "game/game.h"

void Cls_Game::Init_Location_Overlays(int /*location*/)
{
}

void Cls_Game::Init_Overlays_Chapter_5()
{
}

void Cls_Game::Init_Overlays_Chapter_6()
{
}

void Cls_Game::Init_Overlays_Chapter_7()
{
}

void Cls_Game::Init_Overlays_Chapter_8()
{
}
