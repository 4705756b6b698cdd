// Mini-game 50: clearing and restacking the fireplace.
#pragma once

struct Cls_Fireplace
{
};
