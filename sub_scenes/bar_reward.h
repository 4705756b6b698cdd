// The reward of the mini-games that hand a use of a location object to the inventory bar (47 and 48):
// once the puzzle is solved it aims at the bar's next slot; when the celebration is over the pictures
// over it fade, it flies there spinning, trailed by stars, and enters the bar.
#pragma once

#include "panels/star_effects.h"

const int BAR_REWARD_STAR_COUNT = 60;

struct Cls_Bar_Reward
{
    float Timer = 0; // seconds since the celebration ended
    float Start_X = 0, Start_Y = 0;
    float Target_X = 526, Target_Y = 733; // the bar's next slot
    float Ratio_X = 0, Ratio_Y = 0;
    float X = 0, Y = 0; // where it is drawn
    float Speed_Factor = 0;
    float Angle = 0; // radians
    int Star_Count = BAR_REWARD_STAR_COUNT;
    Cls_Twinkle_Star Stars[BAR_REWARD_STAR_COUNT];
};

// At rest on its start point (x, y), aimed at the first slot; the stars keep their sprites.
void Bar_Reward_Preset(Cls_Bar_Reward& reward, float x, float y);
