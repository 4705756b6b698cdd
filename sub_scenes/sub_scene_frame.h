// The frame shared by every mini-game and close-up, and the flights of their rewards.
#pragma once

#include <cstdint>

const int REWARD_FLIGHT_COUNT = 5;

struct Cls_Sub_Scene_Frame
{
    bool open = false;  // from a sub-scene's opening until its frame has closed
    uint32_t alpha = 0; // the frame's colour; only its alpha byte is used
};

struct Cls_Reward_Flight
{
};
