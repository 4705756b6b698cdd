// Sub-scene 29: mosaic.
#pragma once

struct Cls_Mosaic
{
};
