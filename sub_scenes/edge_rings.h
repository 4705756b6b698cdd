// Sub-scene 71: edge-matching rings.
#pragma once

struct Cls_Edge_Rings
{
};
