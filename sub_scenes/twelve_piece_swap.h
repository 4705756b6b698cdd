// Sub-scene 41: twelve-piece swap.
#pragma once

struct Cls_Twelve_Piece_Swap
{
};
