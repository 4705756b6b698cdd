#include "game/game.h"

void Cls_Game::Init_Location_Hotspots()
{
    for (int l = 0; l < location_count; ++l)
        for (int h = 0; h < locations[l].hotspot_count; ++h) Load_Object_Names(l, 0, h);
}

void Cls_Game::Update_Location_Hotspots()
{
}

void Cls_Game::Render_Location_Hotspots(int, int)
{
}
