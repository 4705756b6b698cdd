// Close-up 65 of chapter 8: a closed spot, lit under the mouse, that one click opens, uncovering the
// object.
#pragma once

#include "sub_scenes/close_up_skeleton.h"

struct Cls_Close_Up_65 : Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Cu65_Closed;
    float Cu65_Closed_X = 619, Cu65_Closed_Y = 420;
    std::unique_ptr<hgeSprite> Cu65_Opened;
    float Cu65_Opened_X = 588, Cu65_Opened_Y = 352;
    hgeRect Cu65_Click_Rect; // (520, 390)-(700, 470)
};
