// Close-up 67 of chapter 8: a cover hides the object for 0.7 s after the zoom, then gives way to the
// uncovered picture and the object can be taken.
#pragma once

#include "sub_scenes/close_up_skeleton.h"

struct Cls_Close_Up_67 : Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Cu67_Cover;
    std::unique_ptr<hgeSprite> Cu67_Uncovered;
    float Cu67_Timer = 0; // seconds since the zoom ended
};
