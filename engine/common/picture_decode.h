// Decoding of picture files held in memory: PNG by libspng, JPEG by libjpeg-turbo. Safe to call
// from several threads at once.
#pragma once

#include "engine/common/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The most pixels a texture may have (256 MB of pixels); larger ones are refused, not allocated.
const int64_t MAX_TEXTURE_PIXELS = int64_t(1) << 26;

enum E_Picture_Result
{
    PICTURE_DECODED,
    PICTURE_UNKNOWN_FORMAT, // neither PNG nor JPEG
    PICTURE_TOO_LARGE,      // a side of 0, or more than MAX_TEXTURE_PIXELS pixels
    PICTURE_DAMAGED,        // also: a file too small to hold the pixels its header claims
    PICTURE_NO_MEMORY,
};

struct Decoded_Picture
{
    int width = 0, height = 0; // from the file's header, also when the picture is refused
    Pixel_Buffer pixels;       // opaque where the file has no alpha
    bool opaque = false;       // every pixel's alpha is 0xFF
    std::string problem;       // what the decoder said of a damaged file
};

// Asked once a picture has passed every check, just before its pixels are allocated, whether it
// may have them; it may wait. False gives the picture up as PICTURE_NO_MEMORY.
using Pixel_Reservation = std::function<bool(int64_t pixels)>;

// Reads the size from the header first and refuses a picture that is too large, or whose file is
// too small to hold that many pixels, before anything is allocated for them. 16-bit samples keep
// their high byte; gamma and colour profiles are not applied; a transparent colour or palette
// entry of the file gives alpha 0.
E_Picture_Result Decode_Picture(const unsigned char* bytes, size_t size, Decoded_Picture* picture,
                                const Pixel_Reservation& reserve = nullptr);

// A picture file read and decoded: what a texture is made of.
struct Picture_File
{
    bool opened = false; // the file was found and read
    E_Picture_Result result = PICTURE_UNKNOWN_FORMAT;
    Decoded_Picture picture;
};

// Reads the file at the path as it stands (no name matching) and decodes it.
Picture_File Load_Picture_File(const std::string& path, const Pixel_Reservation& reserve = nullptr);

// Why a picture was not decoded, for a log line: "damaged: Premature end of JPEG file".
std::string Picture_Failure(E_Picture_Result result, const Decoded_Picture& picture);
