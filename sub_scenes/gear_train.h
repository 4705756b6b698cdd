// Mini-game 7: gear train.
#pragma once

struct Cls_Gear_Train
{
};
