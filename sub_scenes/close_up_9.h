// Close-up 9.
#pragma once

struct Cls_Close_Up_9
{
};
