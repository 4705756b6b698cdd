// Sub-scene 28: combination lock.
#pragma once

struct Cls_Combination_Lock
{
};
