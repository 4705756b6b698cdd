// Close-up 16: the swinging blade.
#pragma once

struct Cls_Close_Up_16
{
};
