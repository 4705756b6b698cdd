// Close-ups 24, 25 and 26.
#pragma once

struct Cls_Close_Ups_24_26
{
};
