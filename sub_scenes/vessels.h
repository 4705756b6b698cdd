// Mini-game 8: measuring vessels.
#pragma once

struct Cls_Vessels
{
};
