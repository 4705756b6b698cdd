// Close-up 44 of chapter 7: a cover fades in over the spot, then the object slides down out of its
// hiding place from under a front piece.
#pragma once

#include "sub_scenes/close_up_skeleton.h"

struct Cls_Close_Up_44 : Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Cu44_Cover;  // clear at the start; the script makes it opaque
    std::unique_ptr<hgeSprite> Cu44_Part_A; // its hot spot differs during the zoom
    std::unique_ptr<hgeSprite> Cu44_Part_B;
    std::unique_ptr<hgeSprite> Cu44_Front;
};

// One step of the script while it is not done: the cover's alpha grows by 2 a step until it is opaque
// (124 steps whatever the frame rate); then the object slides down at 100 px/s from y 463 to 519, where
// it is free.
void Cu44_Script_Step(Cls_Close_Up_44& block, float delta_time);
