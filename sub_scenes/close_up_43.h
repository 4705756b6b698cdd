// Close-up 43.
#pragma once

struct Cls_Close_Up_43
{
};
