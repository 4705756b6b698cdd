// Close-up 3.
#pragma once

struct Cls_Close_Up_3
{
};
