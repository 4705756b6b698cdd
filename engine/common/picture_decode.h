// Decoding of picture files held in memory: PNG by libspng, JPEG by libjpeg-turbo. Safe to call
// from several threads at once.
#pragma once

#include "engine/common/picture_budget.h"
#include "engine/common/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The most pixels a texture may have (256 MB of pixels); larger ones are refused, not allocated.
const int64_t MAX_TEXTURE_PIXELS = int64_t(1) << 26;
// The most scans a JPEG may have. Encoders write a dozen or so; each scan is a pass over the
// picture's blocks, so a file of hundreds of tiny scans would take seconds to decode.
const int MAX_JPEG_SCANS = 100;

enum E_Picture_Result
{
    PICTURE_DECODED,
    PICTURE_UNKNOWN_FORMAT, // neither PNG nor JPEG
    PICTURE_TOO_LARGE,      // a side of 0, or more than MAX_TEXTURE_PIXELS pixels
    PICTURE_TOO_MANY_SCANS, // a JPEG of more than MAX_JPEG_SCANS scans
    PICTURE_DAMAGED,        // also: a file too small to hold the pixels its header claims
    PICTURE_NO_MEMORY,
    PICTURE_OVER_BUDGET, // the reservation refused its pixels
};

// What decoding a picture allocates: its pixels, which it keeps, and the decoder's own buffers
// (a progressive JPEG's coefficients among them), which go when the decoding ends.
struct Decode_Cost
{
    int64_t pixel_bytes = 0;
    int64_t working_bytes = 0;
    int64_t Total() const { return pixel_bytes + working_bytes; }
};

struct Decoded_Picture
{
    int width = 0, height = 0; // from the file's header, also when the picture is refused
    Pixel_Buffer pixels;       // opaque where the file has no alpha
    bool opaque = false;       // every pixel's alpha is 0xFF
    std::string problem;       // what the decoder said of a damaged file; how many scans one of too many has
    Budget_Claim claim;        // what the pixels hold of a budget, when the reservation claimed it
};

// Asked once a picture has passed every check, just before its pixels are allocated, whether it
// may have them; it may wait, and may claim the pixels' bytes for them. False gives the picture up
// as PICTURE_OVER_BUDGET.
using Pixel_Reservation = std::function<bool(const Decode_Cost& cost, Budget_Claim* claim)>;
// Claims the pixels from the budget; no room refuses them.
Pixel_Reservation Claim_From(Picture_Budget& budget);

// Reads the size from the header first and refuses a picture that is too large, whose file is
// too small to hold that many pixels or, for a JPEG, has too many scans, before anything is
// allocated for them. 16-bit samples keep their high byte; gamma and colour profiles are not
// applied; a transparent colour or palette entry of the file gives alpha 0.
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
