// Sub-scene 75: knight's-jump board.
#pragma once

struct Cls_Knight_Board
{
};
