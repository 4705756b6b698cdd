// Close-up 66.
#pragma once

struct Cls_Close_Up_66
{
};
