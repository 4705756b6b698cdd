// Sub-scene 60: lever pairs.
#pragma once

struct Cls_Lever_Pairs
{
};
