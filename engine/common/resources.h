// What the engine keeps for each texture, sound and channel handle.
#pragma once

#include "engine/common/picture_budget.h"
#include "engine/common/pixel_buffer.h"

#include <cstdint>
#include <string>
#include <vector>

struct Texture_Data
{
    int width = 0;
    int height = 0;
    Pixel_Buffer pixels; // 0xAARRGGBB, row after row, width pixels a row
    std::string name;    // the file it was loaded from; "" when created
    bool opaque = false; // every pixel's alpha is 0xFF, as loaded; false once written through a lock
    bool locked = false;
    bool locked_read_only = false;
    Budget_Claim claim; // the pixels' bytes, wherever they are kept, until the texture is freed
};

// An effect or a stream: the file's bytes (for the backend that plays them) and its length.
struct Sound_Data
{
    std::vector<unsigned char> bytes;
    double length = 0; // seconds
    std::string name;  // the file name it was loaded by
};

// One play of an effect or a stream.
struct Channel_State
{
    uint32_t handle = 0;
    uint32_t sound = 0; // the effect or stream handle
    bool is_stream = false;
    bool loop = false;
    int volume = 100; // 0..100
    int pan = 0;      // -100..100
    float pitch = 1.0f;
    bool paused = false;  // its own pause
    bool stopped = false; // stopped by Channel_StopAll; a stream channel continues on Channel_Resume
    double position = 0;  // seconds played
    double length = 0;    // the sound's length in seconds
};
