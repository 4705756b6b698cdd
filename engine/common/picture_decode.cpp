#include "engine/common/picture_decode.h"

#include "engine/common/file_bytes.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

// Pixels are 32-bit words 0xAARRGGBB: in memory B, G, R, A on this byte order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel bytes are laid out for a little-endian machine");

namespace {

const unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const unsigned char jpeg_signature[3] = {0xFF, 0xD8, 0xFF};
// Text, colour profiles and other chunks beside the pixels: no picture needs more, and a
// compressed text chunk must not unfold into gigabytes.
const size_t png_metadata_limit = size_t(8) << 20;
// No deflate stream unfolds to more than this many times its own length.
const uint64_t zlib_largest_ratio = 1032;
const char* const too_little_data = "too little pixel data for its size";

bool Starts_With(const unsigned char* bytes, size_t size, const unsigned char* signature, size_t length)
{
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

bool Fits_A_Texture(int width, int height)
{
    return width > 0 && height > 0 && int64_t(width) * int64_t(height) <= MAX_TEXTURE_PIXELS;
}

// Sizes the pixels, once the reservation allows, without aborting when memory runs out.
bool Allocate_Pixels(Decoded_Picture* picture, const Pixel_Reservation& reserve)
{
    const int64_t count = int64_t(picture->width) * int64_t(picture->height);
    if (reserve && !reserve(count)) return false;
    try {
        picture->pixels.resize(size_t(count));
        return true;
    } catch (const std::bad_alloc&) {
        picture->pixels = Pixel_Buffer();
        return false;
    }
}

E_Picture_Result Damaged(Decoded_Picture* picture, const char* problem)
{
    picture->pixels = Pixel_Buffer();
    picture->problem = problem ? problem : "";
    return PICTURE_DAMAGED;
}

// libspng writes R, G, B, A bytes: R and B trade places. True when every pixel is opaque.
bool Rgba_Bytes_To_Pixels(Pixel_Buffer* pixels)
{
    uint32_t all_bits = 0xFFFFFFFFu;
    for (uint32_t& pixel : *pixels) {
        all_bits &= pixel;
        pixel = (pixel & 0xFF00FF00u) | (pixel & 0x000000FFu) << 16 | (pixel & 0x00FF0000u) >> 16;
    }
    return all_bits >> 24 == 0xFF;
}

uint32_t Big_Endian_32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The compressed pixel data a PNG file holds: the bytes of its IDAT chunks, as far as the file goes.
uint64_t Png_Pixel_Data_Size(const unsigned char* bytes, size_t size)
{
    const size_t chunk_head = 8, chunk_crc = 4; // length and type; CRC
    uint64_t total = 0;
    size_t at = sizeof png_signature;
    while (size - at >= chunk_head) {
        const uint64_t length = Big_Endian_32(bytes + at);
        const unsigned char* type = bytes + at + 4;
        const size_t data = at + chunk_head;
        if (std::memcmp(type, "IDAT", 4) == 0) total += std::min<uint64_t>(length, size - data);
        if (std::memcmp(type, "IEND", 4) == 0 || length + chunk_crc > size - data) break;
        at = data + size_t(length) + chunk_crc;
    }
    return total;
}

struct Adam7_Pass
{
    uint64_t x, y, step_x, step_y; // the first pixel of the pass and the steps between its pixels
};
const Adam7_Pass adam7_passes[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

int Png_Channels(uint8_t colour_type)
{
    switch (colour_type) {
    case SPNG_COLOR_TYPE_TRUECOLOR: return 3;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4;
    default: return 1; // grey, palette
    }
}

// The bytes of a PNG's pixel rows before compression, the filter byte of each row included.
uint64_t Png_Row_Bytes(const spng_ihdr& header)
{
    const uint64_t bits = uint64_t(header.bit_depth) * uint64_t(Png_Channels(header.color_type));
    const auto rows = [bits](uint64_t width, uint64_t height) { return height * (1 + (width * bits + 7) / 8); };
    if (header.interlace_method == SPNG_INTERLACE_NONE) return rows(header.width, header.height);
    uint64_t total = 0;
    for (const Adam7_Pass& pass : adam7_passes) {
        if (header.width <= pass.x || header.height <= pass.y) continue;
        total += rows((header.width - pass.x + pass.step_x - 1) / pass.step_x,
                      (header.height - pass.y + pass.step_y - 1) / pass.step_y);
    }
    return total;
}

struct Spng_Free
{
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

E_Picture_Result Decode_Png(const unsigned char* bytes, size_t size, Decoded_Picture* picture,
                            const Pixel_Reservation& reserve)
{
    std::unique_ptr<spng_ctx, Spng_Free> context(spng_ctx_new(0));
    if (!context) return PICTURE_NO_MEMORY;
    spng_ctx* png = context.get();
    spng_set_chunk_limits(png, png_metadata_limit, png_metadata_limit);
    // A damaged ancillary chunk is dropped; damaged pixel data fails the picture.
    spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_png_buffer(png, bytes, size);

    spng_ihdr header{};
    if (int error = spng_get_ihdr(png, &header)) return Damaged(picture, spng_strerror(error));
    picture->width = int(header.width);
    picture->height = int(header.height);
    if (!Fits_A_Texture(picture->width, picture->height)) return PICTURE_TOO_LARGE;
    if (Png_Pixel_Data_Size(bytes, size) * zlib_largest_ratio < Png_Row_Bytes(header))
        return Damaged(picture, too_little_data);

    size_t byte_count = 0;
    if (int error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &byte_count))
        return Damaged(picture, spng_strerror(error));
    if (!Allocate_Pixels(picture, reserve)) return PICTURE_NO_MEMORY;
    if (byte_count != picture->pixels.size() * sizeof(uint32_t)) return Damaged(picture, "unexpected pixel size");
    if (int error = spng_decode_image(png, picture->pixels.data(), byte_count, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return Damaged(picture, spng_strerror(error));
    picture->opaque = Rgba_Bytes_To_Pixels(&picture->pixels);
    return PICTURE_DECODED;
}

// Where the coded data of a JPEG's first scan starts, or 0 when its markers end before one.
size_t Jpeg_Scan_Start(const unsigned char* bytes, size_t size)
{
    const unsigned char start_of_scan = 0xDA, temporary = 0x01, first_restart = 0xD0, last_restart = 0xD7;
    size_t at = 2; // after the start of image
    while (size - at >= 4) {
        if (bytes[at] != 0xFF) return 0;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) { // a fill byte
            ++at;
            continue;
        }
        if (marker == temporary || (marker >= first_restart && marker <= last_restart)) {
            at += 2;
            continue;
        }
        const size_t length = size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length > size - at - 2) return 0;
        at += 2 + length;
        if (marker == start_of_scan) return at;
    }
    return 0;
}

// The 8 x 8 blocks of a JPEG's smallest component: each costs its scans at least a bit.
int64_t Jpeg_Smallest_Component_Blocks(int width, int height, int subsampling)
{
    const int64_t block_width = tjMCUWidth[subsampling], block_height = tjMCUHeight[subsampling];
    return (int64_t(width) + block_width - 1) / block_width * ((int64_t(height) + block_height - 1) / block_height);
}

struct Turbojpeg_Free
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

// A warning (data cut short, stray bytes) counts as damage, and the decoder stops there; a
// progressive file may have at most 500 scans, so a crafted one cannot take minutes.
E_Picture_Result Decode_Jpeg(const unsigned char* bytes, size_t size, Decoded_Picture* picture,
                             const Pixel_Reservation& reserve)
{
    std::unique_ptr<void, Turbojpeg_Free> decoder(tjInitDecompress());
    if (!decoder) return PICTURE_NO_MEMORY;
    tjhandle jpeg = decoder.get();

    int subsampling = 0, colour_space = 0;
    if (tjDecompressHeader3(jpeg, bytes, (unsigned long)size, &picture->width, &picture->height, &subsampling,
                            &colour_space) != 0)
        return Damaged(picture, tjGetErrorStr2(jpeg));
    if (!Fits_A_Texture(picture->width, picture->height)) return PICTURE_TOO_LARGE;
    if (subsampling < 0 || subsampling >= TJ_NUMSAMP) return Damaged(picture, "unknown subsampling");
    const size_t scan_start = Jpeg_Scan_Start(bytes, size);
    if (scan_start == 0 || uint64_t(size - scan_start) * 8 <
                               uint64_t(Jpeg_Smallest_Component_Blocks(picture->width, picture->height, subsampling)))
        return Damaged(picture, too_little_data);

    if (!Allocate_Pixels(picture, reserve)) return PICTURE_NO_MEMORY;
    unsigned char* out = reinterpret_cast<unsigned char*>(picture->pixels.data());
    if (tjDecompress2(jpeg, bytes, (unsigned long)size, out, picture->width, 0, picture->height, TJPF_BGRA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return Damaged(picture, tjGetErrorStr2(jpeg));
    picture->opaque = true;
    return PICTURE_DECODED;
}

} // namespace

E_Picture_Result Decode_Picture(const unsigned char* bytes, size_t size, Decoded_Picture* picture,
                                const Pixel_Reservation& reserve)
{
    *picture = Decoded_Picture();
    if (!bytes) return PICTURE_UNKNOWN_FORMAT;
    if (Starts_With(bytes, size, png_signature, sizeof png_signature)) return Decode_Png(bytes, size, picture, reserve);
    if (Starts_With(bytes, size, jpeg_signature, sizeof jpeg_signature))
        return Decode_Jpeg(bytes, size, picture, reserve);
    return PICTURE_UNKNOWN_FORMAT;
}

Picture_File Load_Picture_File(const std::string& path, const Pixel_Reservation& reserve)
{
    Picture_File file;
    File_Bytes bytes;
    file.opened = Read_File_Bytes(path, &bytes);
    if (file.opened) file.result = Decode_Picture(bytes.data.get(), bytes.size, &file.picture, reserve);
    return file;
}

std::string Picture_Failure(E_Picture_Result result, const Decoded_Picture& picture)
{
    switch (result) {
    case PICTURE_DECODED: return "decoded";
    case PICTURE_UNKNOWN_FORMAT: return "neither a PNG nor a JPEG file";
    case PICTURE_TOO_LARGE:
        return "too large: " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
    case PICTURE_DAMAGED: return "damaged: " + picture.problem;
    case PICTURE_NO_MEMORY: return "not enough memory";
    }
    return "";
}
