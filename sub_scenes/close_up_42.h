// Close-up 42.
#pragma once

struct Cls_Close_Up_42
{
};
