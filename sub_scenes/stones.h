// Mini-game 56: clearing stones with four tools.
#pragma once

struct Cls_Stones
{
};
