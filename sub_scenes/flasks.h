// Mini-game 5: pouring colours into four flasks.
#pragma once

struct Cls_Flasks
{
};
