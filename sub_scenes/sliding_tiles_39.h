// Sub-scene 39: fifteen sliding tiles.
#pragma once

struct Cls_Sliding_Tiles_39
{
};
