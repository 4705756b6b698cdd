// Sub-scene 73: sliding bolts.
#pragma once

struct Cls_Sliding_Bolts
{
};
