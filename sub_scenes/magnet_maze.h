// Mini-game 18: magnet and ball maze.
#pragma once

struct Cls_Magnet_Maze
{
};
