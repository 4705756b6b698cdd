// The frame shared by every mini-game and close-up, and the flights of their rewards.
#pragma once

const int REWARD_FLIGHT_COUNT = 5;

struct Cls_Sub_Scene_Frame
{
};

struct Cls_Reward_Flight
{
};
