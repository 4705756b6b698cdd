// Sub-scene 61: untangling lines.
#pragma once

struct Cls_Untangle_Lines
{
};
