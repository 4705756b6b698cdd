// Sub-scene 55: turning blocks of four.
#pragma once

struct Cls_Turning_Blocks
{
};
