// Sub-scene 69: stones on a board.
#pragma once

struct Cls_Board_Stones
{
};
