// Mini-game 10: flip tiles.
#pragma once

struct Cls_Flip_Tiles
{
};
