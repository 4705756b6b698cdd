// Mini-game 15: five rings and seven pieces.
#pragma once

struct Cls_Rings_And_Pieces
{
};
