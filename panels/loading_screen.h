// The loading screen that the game object draws while it loads a chapter: a background picture
// in the middle of a black screen and, over it, one of seven progress pictures.
#pragma once

#include <memory>

#include "engine_helpers/hgeSprite.h"

const int LOADING_PICTURE_COUNT = 7;

struct Cls_Loading_Screen
{
    std::unique_ptr<hgeSprite> background;
    int picture_count = 0;
    std::unique_ptr<hgeSprite> pictures[LOADING_PICTURE_COUNT];
    float background_x = 0.0f, background_y = 0.0f;
    float picture_x[LOADING_PICTURE_COUNT] = {};
    float picture_y[LOADING_PICTURE_COUNT] = {};
};
