// Close-up 65.
#pragma once

struct Cls_Close_Up_65
{
};
