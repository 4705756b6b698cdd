// Sub-scene 21: token jumps on a triangle.
#pragma once

struct Cls_Token_Jumps
{
};
