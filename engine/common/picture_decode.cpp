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
E_Picture_Result Allocate_Pixels(Decoded_Picture* picture, int64_t working_bytes, const Pixel_Reservation& reserve)
{
    const int64_t count = int64_t(picture->width) * int64_t(picture->height);
    if (reserve && !reserve({count * int64_t(sizeof(uint32_t)), working_bytes}, &picture->claim))
        return PICTURE_OVER_BUDGET;
    try {
        picture->pixels.resize(size_t(count));
        return PICTURE_DECODED;
    } catch (const std::bad_alloc&) {
        picture->pixels = Pixel_Buffer();
        picture->claim = Budget_Claim();
        return PICTURE_NO_MEMORY;
    }
}

E_Picture_Result Damaged(Decoded_Picture* picture, const char* problem)
{
    picture->pixels = Pixel_Buffer();
    picture->claim = Budget_Claim();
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

// What libspng allocates besides the pixels: a few rows of the file's widest form and the state of
// the inflater, its 32 KB window included.
int64_t Png_Working_Bytes(const spng_ihdr& header)
{
    const int64_t widest_row = 1 + int64_t(header.width) * 8, inflater = 48 << 10;
    return 3 * widest_row + inflater;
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
    if (E_Picture_Result result = Allocate_Pixels(picture, Png_Working_Bytes(header), reserve);
        result != PICTURE_DECODED)
        return result;
    if (byte_count != picture->pixels.size() * sizeof(uint32_t)) return Damaged(picture, "unexpected pixel size");
    if (int error = spng_decode_image(png, picture->pixels.data(), byte_count, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return Damaged(picture, spng_strerror(error));
    picture->opaque = Rgba_Bytes_To_Pixels(&picture->pixels);
    return PICTURE_DECODED;
}

// What a JPEG's markers tell before any of it is decoded.
struct Jpeg_Layout
{
    bool progressive = false;
    int components = 0;
    int h_sampling[255] = {}, v_sampling[255] = {};
    size_t first_scan_data = 0; // where the coded data of the first scan begins; 0 when there is none
    int first_scan_components = 0;
    int scans = 0; // counted up to MAX_JPEG_SCANS + 1
};

const unsigned char jpeg_start_of_scan = 0xDA, jpeg_end_of_image = 0xD9;

bool Is_Restart_Marker(unsigned char marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The start of frame markers; the other markers of 0xC0 to 0xCF define tables.
bool Is_Frame_Marker(unsigned char marker)
{
    const unsigned char huffman_tables = 0xC4, extension = 0xC8, arithmetic_tables = 0xCC;
    return marker >= 0xC0 && marker <= 0xCF && marker != huffman_tables && marker != extension &&
           marker != arithmetic_tables;
}

bool Is_Progressive_Frame(unsigned char marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// Precision, height, width, the component count, then each component's id, sampling and table.
void Read_Frame(const unsigned char* segment, size_t size, unsigned char marker, Jpeg_Layout* layout)
{
    if (layout->components > 0 || size < 6) return; // a decoder reads the first frame only
    layout->progressive = Is_Progressive_Frame(marker);
    layout->components = std::min<int>(segment[5], int((size - 6) / 3));
    for (int c = 0; c < layout->components; ++c) {
        layout->h_sampling[c] = segment[6 + 3 * c + 1] >> 4;
        layout->v_sampling[c] = segment[6 + 3 * c + 1] & 0x0F;
    }
}

// Where the coded data that starts at the position ends: at the next marker, or the file's end.
// Inside it, 0xFF is followed by 0 (a stuffed byte), a restart marker or more 0xFF (fill).
size_t Coded_Data_End(const unsigned char* bytes, size_t size, size_t at)
{
    while (at < size) {
        const void* found = std::memchr(bytes + at, 0xFF, size - at);
        if (!found) break;
        const size_t ff = size_t(static_cast<const unsigned char*>(found) - bytes);
        if (size - ff < 2) break;
        const unsigned char next = bytes[ff + 1];
        if (next != 0 && next != 0xFF && !Is_Restart_Marker(next)) return ff;
        at = next == 0xFF ? ff + 1 : ff + 2;
    }
    return size;
}

// Walks the markers from the start of image to its end, over the coded data of each scan, as far
// as the file goes; stops once the scans are too many.
Jpeg_Layout Read_Jpeg_Layout(const unsigned char* bytes, size_t size)
{
    Jpeg_Layout layout;
    size_t at = 2; // after the start of image
    while (size - at >= 2 && bytes[at] == 0xFF && layout.scans <= MAX_JPEG_SCANS) {
        while (at < size && bytes[at] == 0xFF) ++at; // a marker's 0xFF and any fill before it
        if (at == size) break;
        const unsigned char marker = bytes[at++];
        const unsigned char temporary = 0x01;
        if (marker == temporary || Is_Restart_Marker(marker)) continue;
        if (marker == jpeg_end_of_image || size - at < 2) break;
        const size_t length = size_t(bytes[at]) << 8 | bytes[at + 1];
        if (length < 2 || length > size - at) break;
        const unsigned char* segment = bytes + at + 2;
        at += length;
        if (Is_Frame_Marker(marker)) Read_Frame(segment, length - 2, marker, &layout);
        if (marker != jpeg_start_of_scan) continue;
        if (++layout.scans == 1) {
            layout.first_scan_data = at;
            layout.first_scan_components = length > 2 ? segment[0] : 0;
        }
        at = Coded_Data_End(bytes, size, at);
    }
    return layout;
}

bool Sampling_Known(const Jpeg_Layout& layout)
{
    for (int c = 0; c < layout.components; ++c)
        if (layout.h_sampling[c] < 1 || layout.h_sampling[c] > 4 || layout.v_sampling[c] < 1 ||
            layout.v_sampling[c] > 4)
            return false;
    return layout.components > 0;
}

int64_t Round_Up(int64_t value, int64_t step)
{
    return (value + step - 1) / step * step;
}

// A JPEG of more than one scan (progressive, or one scan per component) is decoded into whole-image
// coefficients: 64 of 2 bytes for each 8 x 8 block of each component, rows and columns of blocks
// rounded up to the component's sampling.
int64_t Jpeg_Coefficient_Bytes(int width, int height, const Jpeg_Layout& layout)
{
    if (!layout.progressive && layout.first_scan_components >= layout.components) return 0;
    const int max_h = *std::max_element(layout.h_sampling, layout.h_sampling + layout.components);
    const int max_v = *std::max_element(layout.v_sampling, layout.v_sampling + layout.components);
    int64_t total = 0;
    for (int c = 0; c < layout.components; ++c) {
        const int64_t h = layout.h_sampling[c], v = layout.v_sampling[c];
        const int64_t columns = (int64_t(width) * h + 8 * max_h - 1) / (8 * max_h);
        const int64_t rows = (int64_t(height) * v + 8 * max_v - 1) / (8 * max_v);
        total += Round_Up(columns, h) * Round_Up(rows, v) * 64 * 2;
    }
    return total;
}

// What libjpeg-turbo allocates besides the pixels and the coefficients: its tables, and rows of the
// picture for each component on their way to pixels.
int64_t Jpeg_Working_Bytes(int width, int height, const Jpeg_Layout& layout)
{
    const int64_t tables = 64 << 10, rows = int64_t(width) * 4 * 16 * layout.components;
    return tables + rows + Jpeg_Coefficient_Bytes(width, height, layout);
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

// A warning (data cut short, stray bytes) counts as damage, and the decoder stops there. The scans
// are counted before any is decoded.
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
    const Jpeg_Layout layout = Read_Jpeg_Layout(bytes, size);
    if (layout.scans > MAX_JPEG_SCANS) {
        picture->problem = "more than " + std::to_string(MAX_JPEG_SCANS);
        return PICTURE_TOO_MANY_SCANS;
    }
    if (!Sampling_Known(layout)) return Damaged(picture, "unknown sampling");
    if (layout.first_scan_data == 0 ||
        uint64_t(size - layout.first_scan_data) * 8 <
            uint64_t(Jpeg_Smallest_Component_Blocks(picture->width, picture->height, subsampling)))
        return Damaged(picture, too_little_data);

    if (E_Picture_Result result =
            Allocate_Pixels(picture, Jpeg_Working_Bytes(picture->width, picture->height, layout), reserve);
        result != PICTURE_DECODED)
        return result;
    unsigned char* out = reinterpret_cast<unsigned char*>(picture->pixels.data());
    if (tjDecompress2(jpeg, bytes, (unsigned long)size, out, picture->width, 0, picture->height, TJPF_BGRA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return Damaged(picture, tjGetErrorStr2(jpeg));
    picture->opaque = true;
    return PICTURE_DECODED;
}

} // namespace

Pixel_Reservation Claim_From(Picture_Budget& budget)
{
    return [&budget](const Decode_Cost& cost, Budget_Claim* claim) {
        *claim = budget.Claim(cost.pixel_bytes);
        return bool(*claim);
    };
}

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
    case PICTURE_TOO_MANY_SCANS: return "too many scans: " + picture.problem;
    case PICTURE_DAMAGED: return "damaged: " + picture.problem;
    case PICTURE_NO_MEMORY: return "not enough memory";
    case PICTURE_OVER_BUDGET: return "over the picture budget";
    }
    return "";
}
