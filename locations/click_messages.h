// The click messages: zones of a location that show a message when clicked, on a banner across
// the top of the screen that fades in, stays for 3 seconds and fades out.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int CLICK_MESSAGE_ZONES = 30;
const int CLICK_MESSAGE_CAPACITY = 200; // UTF-16 units, the terminating zero included

struct Cls_Click_Messages
{
    std::unique_ptr<hgeSprite> banner_tile;
    uint32_t colour = 0; // the message's colour; only its alpha changes
    float scale = 0;
    float display_timer = 0; // seconds the message still stays
    int zone_count = 0;
    char16_t texts[CLICK_MESSAGE_ZONES][CLICK_MESSAGE_CAPACITY] = {};
    hgeRect zones[CLICK_MESSAGE_ZONES];
    int zone_locations[CLICK_MESSAGE_ZONES] = {};
    bool shown = false;
    int current = 0; // the zone whose message is on screen
};
