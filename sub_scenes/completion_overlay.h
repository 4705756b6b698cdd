// The celebration that shows when a sub-scene is solved.
#pragma once

struct Cls_Completion_Overlay
{
};
