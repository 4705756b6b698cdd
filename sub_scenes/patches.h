// Mini-game 51: sixteen patches swapped in pairs.
#pragma once

struct Cls_Patches
{
};
