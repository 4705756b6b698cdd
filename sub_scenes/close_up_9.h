// Close-up 9: an object shown as soon as the zoom has ended, to be taken.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

struct Cls_Close_Up_9
{
    std::unique_ptr<hgeSprite> Cu9_Background;
    // The object is shown and the reward step runs; never cleared again. The close-blocking flag.
    bool Cu9_Script_Done = false;
    std::unique_ptr<hgeSprite> Cu9_Reward;
    std::unique_ptr<hgeSprite> Cu9_Reward_Hover;
    hgeRect Cu9_Reward_Box;
    float Cu9_Reward_X = 518, Cu9_Reward_Y = 427;
};
