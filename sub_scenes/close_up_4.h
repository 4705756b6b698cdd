// Close-up 4.
#pragma once

struct Cls_Close_Up_4
{
};
