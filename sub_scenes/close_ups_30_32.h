// Close-ups 30, 31 and 32.
#pragma once

struct Cls_Close_Ups_30_32
{
};
