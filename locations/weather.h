// Clouds, rain and the border effect.
#pragma once

const int CLOUD_COUNT = 8;

struct Cls_Cloud
{
};

struct Cls_Rain
{
    int drop_count = 0; // falling drops
};

// Nothing fills the border effect, so it never changes or draws anything.
struct Cls_Border_Effect
{
};
