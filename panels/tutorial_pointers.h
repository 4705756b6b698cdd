// The tutorial pointers: animated arrows that teach the first moves of the first two chapters,
// each shown while a rule on the state of the locations holds.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"

const int TUTORIAL_POINTER_COUNT = 17;

struct Cls_Tutorial_Pointer
{
    std::unique_ptr<hgeAnimation> animation;
    float x = 0, y = 0; // where its hot spot is drawn
    float angle = 0;    // radians
    bool shown = false; // rebuilt by every update from the state of the locations
};
