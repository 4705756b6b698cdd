// Close-up 67.
#pragma once

struct Cls_Close_Up_67
{
};
