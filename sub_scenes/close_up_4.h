// Close-up 4: one object in the middle, to be taken.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

struct Cls_Close_Up_4
{
    std::unique_ptr<hgeSprite> background;
    // The zoom ended a frame ago: the reward step runs. The close-blocking flag.
    bool ready = false;
    std::unique_ptr<hgeSprite> reward;
    std::unique_ptr<hgeSprite> reward_highlight;
    hgeRect reward_box;
    float reward_x = 512, reward_y = 384;
};
