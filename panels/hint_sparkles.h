// The hint sparkles: one target record per location object or hotspot, and the run of the
// sparkles at the current target.
#pragma once

const int HINT_TARGET_COUNT = 100;

struct Cls_Hint_Target
{
};

struct Cls_Hint_Sparkle_State
{
    float run_time = 0.0f;
    float wait_time = 0.0f;
    int target = 0;
};
