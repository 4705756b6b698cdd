// Close-ups 11 and 12.
#pragma once

struct Cls_Close_Ups_11_12
{
};
