// Mini-game 6: pairs of pieces.
#pragma once

struct Cls_Pairs_Memory
{
};
