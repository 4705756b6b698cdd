// The tutorial pointers of the first chapters.
#pragma once

const int TUTORIAL_POINTER_COUNT = 17;

struct Cls_Tutorial_Pointer
{
};
