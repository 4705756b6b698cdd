// Sub-scene 59: linked knobs.
#pragma once

struct Cls_Knob_Turns
{
};
