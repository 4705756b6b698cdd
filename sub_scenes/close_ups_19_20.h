// Close-ups 19 and 20.
#pragma once

struct Cls_Close_Ups_19_20
{
};
