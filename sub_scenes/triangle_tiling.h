// Sub-scene 63: triangle tiling.
#pragma once

struct Cls_Triangle_Tiling
{
};
