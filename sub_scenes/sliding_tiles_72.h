// Sub-scene 72: eight sliding tiles.
#pragma once

struct Cls_Sliding_Tiles_72
{
};
