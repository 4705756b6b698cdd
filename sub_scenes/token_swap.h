// Mini-game 2: swapping tokens of three colours.
#pragma once

struct Cls_Token_Swap
{
};
