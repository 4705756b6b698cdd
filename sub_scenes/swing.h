// Mini-game 54: a swing towards a hidden angle.
#pragma once

struct Cls_Swing
{
};
