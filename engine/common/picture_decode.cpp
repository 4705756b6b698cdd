#include "engine/common/picture_decode.h"

#include "platform/files.h"

#include <spng.h>
#include <turbojpeg.h>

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

bool Starts_With(const unsigned char* bytes, size_t size, const unsigned char* signature, size_t length)
{
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

bool Fits_A_Texture(int width, int height)
{
    return width > 0 && height > 0 && int64_t(width) * int64_t(height) <= MAX_TEXTURE_PIXELS;
}

// Sizes the pixels without aborting when memory runs out.
bool Allocate_Pixels(Decoded_Picture* picture)
{
    try {
        picture->pixels.resize(size_t(picture->width) * size_t(picture->height));
        return true;
    } catch (const std::bad_alloc&) {
        picture->pixels = std::vector<uint32_t>();
        return false;
    }
}

E_Picture_Result Damaged(Decoded_Picture* picture, const char* problem)
{
    picture->pixels = std::vector<uint32_t>();
    picture->problem = problem ? problem : "";
    return PICTURE_DAMAGED;
}

// libspng writes R, G, B, A bytes: R and B trade places.
void Rgba_Bytes_To_Pixels(std::vector<uint32_t>* pixels)
{
    for (uint32_t& pixel : *pixels)
        pixel = (pixel & 0xFF00FF00u) | (pixel & 0x000000FFu) << 16 | (pixel & 0x00FF0000u) >> 16;
}

struct Spng_Free
{
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

E_Picture_Result Decode_Png(const unsigned char* bytes, size_t size, Decoded_Picture* picture)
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

    size_t byte_count = 0;
    if (int error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &byte_count))
        return Damaged(picture, spng_strerror(error));
    if (!Allocate_Pixels(picture)) return PICTURE_NO_MEMORY;
    if (byte_count != picture->pixels.size() * sizeof(uint32_t)) return Damaged(picture, "unexpected pixel size");
    if (int error = spng_decode_image(png, picture->pixels.data(), byte_count, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return Damaged(picture, spng_strerror(error));
    Rgba_Bytes_To_Pixels(&picture->pixels);
    return PICTURE_DECODED;
}

struct Turbojpeg_Free
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

// A warning (data cut short, stray bytes) counts as damage, and the decoder stops there; a
// progressive file may have at most 500 scans, so a crafted one cannot take minutes.
E_Picture_Result Decode_Jpeg(const unsigned char* bytes, size_t size, Decoded_Picture* picture)
{
    std::unique_ptr<void, Turbojpeg_Free> decoder(tjInitDecompress());
    if (!decoder) return PICTURE_NO_MEMORY;
    tjhandle jpeg = decoder.get();

    int subsampling = 0, colour_space = 0;
    if (tjDecompressHeader3(jpeg, bytes, (unsigned long)size, &picture->width, &picture->height, &subsampling,
                            &colour_space) != 0)
        return Damaged(picture, tjGetErrorStr2(jpeg));
    if (!Fits_A_Texture(picture->width, picture->height)) return PICTURE_TOO_LARGE;

    if (!Allocate_Pixels(picture)) return PICTURE_NO_MEMORY;
    unsigned char* out = reinterpret_cast<unsigned char*>(picture->pixels.data());
    if (tjDecompress2(jpeg, bytes, (unsigned long)size, out, picture->width, 0, picture->height, TJPF_BGRA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return Damaged(picture, tjGetErrorStr2(jpeg));
    return PICTURE_DECODED;
}

} // namespace

E_Picture_Result Decode_Picture(const unsigned char* bytes, size_t size, Decoded_Picture* picture)
{
    *picture = Decoded_Picture();
    if (!bytes) return PICTURE_UNKNOWN_FORMAT;
    if (Starts_With(bytes, size, png_signature, sizeof png_signature)) return Decode_Png(bytes, size, picture);
    if (Starts_With(bytes, size, jpeg_signature, sizeof jpeg_signature)) return Decode_Jpeg(bytes, size, picture);
    return PICTURE_UNKNOWN_FORMAT;
}

Picture_File Load_Picture_File(const std::string& path)
{
    Picture_File file;
    try {
        std::string bytes;
        if (!Read_Whole_File(path, &bytes)) return file;
        file.opened = true;
        file.result = Decode_Picture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &file.picture);
    } catch (const std::bad_alloc&) {
        file.opened = true;
        file.result = PICTURE_NO_MEMORY;
    }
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
