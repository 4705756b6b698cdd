// Sub-scene 36: coins drawn at random.
#pragma once

struct Cls_Coin_Pile
{
};
