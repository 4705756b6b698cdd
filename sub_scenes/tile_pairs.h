// Sub-scene 23: layered tile pairs.
#pragma once

struct Cls_Tile_Pairs
{
};
