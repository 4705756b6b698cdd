// Sub-scene 27: linked toggles.
#pragma once

struct Cls_Toggle_Links
{
};
