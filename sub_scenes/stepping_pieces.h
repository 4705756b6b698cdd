// Mini-game 1: stepping pieces on a board.
#pragma once

struct Cls_Stepping_Pieces
{
};
