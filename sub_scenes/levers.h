// Mini-game 17: twelve three-state levers.
#pragma once

struct Cls_Levers
{
};
