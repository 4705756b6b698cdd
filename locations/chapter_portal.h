// The passage that ends the chapter: shown once the chapter's second collection is handed in, it
// fades in, plays its animation once and takes a click. Chapter index 7 has none.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"

struct Cls_Chapter_Portal
{
    bool shown = false; // on the scene; never hidden again in the chapter
    std::unique_ptr<hgeAnimation> animation;
    hgeRect zone;       // the square of half-size 180 round its position
    float x = 0, y = 0; // where the animation's hot spot is drawn
    float growth = 0;   // chapter index 0's passage grows and moves left by it
};
