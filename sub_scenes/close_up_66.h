// Close-up 66 of chapter 8: with no input the object slides along its path into its place, carrying a
// panel with it, behind a front picture.
#pragma once

#include "sub_scenes/close_up_skeleton.h"

struct Cls_Close_Up_66 : Cls_Close_Up_Base
{
    float Cu66_Start_X = 308, Cu66_Start_Y = 223;
    float Cu66_Target_X = 527, Cu66_Target_Y = 340;
    float Cu66_Ratio_X = 0, Cu66_Ratio_Y = 0; // of the path, computed once
    std::unique_ptr<hgeSprite> Cu66_Panel;    // drawn at the reward point + (91, 95)
    std::unique_ptr<hgeSprite> Cu66_Front;
};
