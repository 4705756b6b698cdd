// Sub-scene 22: pipe tiles.
#pragma once

struct Cls_Pipe_Tiles
{
};
