// Close-ups 35, 37 and 38.
#pragma once

struct Cls_Close_Ups_35_37_38
{
};
