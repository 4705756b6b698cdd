// Close-up 44.
#pragma once

struct Cls_Close_Up_44
{
};
