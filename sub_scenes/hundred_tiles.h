// Mini-game 57: turning a hundred tiles upright.
#pragma once

struct Cls_Hundred_Tiles
{
};
