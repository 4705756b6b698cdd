// Close-up 42 of chapter 7: a closed spot that one click opens, uncovering the object.
#pragma once

#include "sub_scenes/close_up_skeleton.h"

struct Cls_Close_Up_42 : Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Cu42_Closed; // drawn at the screen centre, scaled with the zoom
    std::unique_ptr<hgeSprite> Cu42_Opened;
    hgeRect Cu42_Click_Area; // (310, 180)-(630, 500)
};
