// Clouds, rain and the border effect.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int CLOUD_COUNT = 8;

// One of the chapter's cloud pictures, drawn eight times a frame from its two drifting x positions.
struct Cls_Cloud
{
    std::unique_ptr<hgeSprite> sprite;
    float first_x = 0;
    float row_y = 0;
    float second_x = 0;
    float speed = 0; // the cloud drifts speed / 2 px a second
};

const int RAIN_DROP_COUNT = 200;
const int RAIN_SPLASH_COUNT = 60;
const int RAIN_AREA_COUNT = 10;
const int RAIN_LOCATIONS = 2;

struct Cls_Rain_Drop
{
    std::unique_ptr<hgeSprite> sprite;
    float x = 0, y = 0;
    float start_y = 0; // where the drop starts again once it has left the bottom
    float ratio_x = 0, ratio_y = 0;
    float path_start_x = 0, path_start_y = 0, path_end_x = 0, path_end_y = 0; // the slant of this fall
    float speed_factor = 0;
};

struct Cls_Rain_Splash
{
    std::unique_ptr<hgeAnimation> animation;
    float x = 0, y = 0;
    float delay = 0; // seconds until it plays again
    int area = 0;
};

// The storm of chapter index 1, locations 0 and 1: a cycle of 110 seconds in which a shade darkens the
// sky, the clouds turn grey and up to 200 drops fall with splashes, then all clears again.
struct Cls_Rain
{
    int drop_count = 0; // falling drops
    // Drops 0 to 199; record 200 + i lends its sprite to the far copy of drop i.
    Cls_Rain_Drop drops[2 * RAIN_DROP_COUNT];
    int splash_count = 0;
    Cls_Rain_Splash splashes[RAIN_SPLASH_COUNT];
    hgeQuad shade = {}; // over the sky, under the clouds
    float storm_clock = 0;
    float step_clock = 0; // the colours step at most once per 0.1 s
    int area_count = 0;
    hgeRect areas[RAIN_LOCATIONS][RAIN_AREA_COUNT]; // where the splashes land, by location
};

// The storm's drawing at two depths of the frame: the sky shade under the clouds, and the drops and
// splashes in front of the location.
enum E_Rain_Pass
{
    RAIN_PASS_DROPS = 0,
    RAIN_PASS_SKY_SHADE = 1,
};

// Nothing fills the border effect, so it never changes or draws anything.
struct Cls_Border_Effect
{
};
// Where the border effect would draw: in front of the location, with the near weather.
enum E_Border_Effect_Pass
{
    BORDER_EFFECT_PASS_FRONT = 2,
};
