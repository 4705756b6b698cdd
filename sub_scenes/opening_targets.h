// Sub-scene 34: parts with opening targets.
#pragma once

struct Cls_Opening_Targets
{
};
