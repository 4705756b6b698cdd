// The video's colour conversion gives, for every pixel, what the plain pixel-by-pixel conversion
// it replaced gives: on every Y'CbCr value, on odd sizes and strides, and on decoded clips.
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "shell/theora_decoder.h"
#include "tools/data_writers/theora_clips.h"

namespace {

// The conversion as first written, kept to check the fast one against.
uint32_t Reference_Pixel(int luma, int cb, int cr)
{
    auto clamp = [](int value) { return value < 0 ? 0 : value > 255 ? 255 : value; };
    int y = 9535 * (luma - 15);
    int u = cb - 128;
    int v = cr - 128;
    int r = clamp((y + 13074 * v) >> 13);
    int g = clamp((y - 6660 * v - 3203 * u) >> 13);
    int b = clamp((y + 16531 * u) >> 13);
    return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

void Reference_Conversion(const th_ycbcr_buffer planes, int width, int height, uint32_t* pixels, int dst_stride)
{
    for (int r = 0; r < height; r++) {
        const unsigned char* luma = planes[0].data + ptrdiff_t(r) * planes[0].stride;
        const unsigned char* cb = planes[1].data + ptrdiff_t(r / 2) * planes[1].stride;
        const unsigned char* cr = planes[2].data + ptrdiff_t(r / 2) * planes[2].stride;
        for (int c = 0; c < width; c++)
            pixels[ptrdiff_t(r) * dst_stride + c] = Reference_Pixel(luma[c], cb[c / 2], cr[c / 2]);
    }
}

// Planes of a 4:2:0 picture with room beyond its right edge, as decoders leave it.
struct Planes
{
    Planes(int width, int height, int padding)
    {
        for (int p = 0; p < 3; p++) {
            const int shift = p == 0 ? 0 : 1;
            buffer[p].width = (width + shift) >> shift;
            buffer[p].height = (height + shift) >> shift;
            buffer[p].stride = buffer[p].width + padding;
            data[p].assign(size_t(buffer[p].stride) * size_t(buffer[p].height), 0);
            buffer[p].data = data[p].data();
        }
    }
    std::vector<unsigned char> data[3];
    th_ycbcr_buffer buffer;
};

// Both conversions into pictures wider than the planes, whose margin must stay untouched.
void Expect_Same_Conversion(const Planes& planes, int width, int height)
{
    const int dst_stride = width + 3;
    const uint32_t untouched = 0x12345678;
    std::vector<uint32_t> expected(size_t(dst_stride) * size_t(height), untouched);
    std::vector<uint32_t> converted(expected.size(), untouched);
    std::vector<int32_t> room;
    Reference_Conversion(planes.buffer, width, height, expected.data(), dst_stride);
    Convert_420_Picture(planes.buffer, width, height, converted.data(), dst_stride, &room);
    for (size_t i = 0; i < expected.size(); i++)
        ASSERT_EQ(converted[i], expected[i])
            << width << " x " << height << ", pixel " << i % size_t(dst_stride) << ", " << i / size_t(dst_stride);
}

// Each chroma sample pair (Cb, Cr) meets all 256 luma values: Cr by picture, Cb along the row,
// the luma of the four pixels a chroma sample covers shifted by four from row pair to row pair.
TEST(Picture_Conversion, EveryYCbCrValueConvertsAsPixelByPixel)
{
    const int width = 512, height = 128;
    Planes planes(width, height, 0);
    for (int cr = 0; cr < 256; cr++) {
        for (int r = 0; r < height; r++)
            for (int c = 0; c < width; c++)
                planes.data[0][size_t(r) * width + size_t(c)] = uint8_t((r / 2) * 4 + (r % 2) * 2 + c % 2);
        for (int r = 0; r < height / 2; r++) {
            for (int c = 0; c < width / 2; c++) {
                planes.data[1][size_t(r) * (width / 2) + size_t(c)] = uint8_t(c);
                planes.data[2][size_t(r) * (width / 2) + size_t(c)] = uint8_t(cr);
            }
        }
        Expect_Same_Conversion(planes, width, height);
        if (HasFatalFailure()) return;
    }
}

TEST(Picture_Conversion, OddSizesAndStridesConvertAsPixelByPixel)
{
    uint32_t state = 7;
    auto next = [&state] { return uint8_t((state = state * 1664525u + 1013904223u) >> 24); };
    const int sizes[][2] = {{1, 1}, {2, 3}, {31, 5}, {32, 2}, {33, 7}, {63, 4}, {64, 9}, {97, 3}, {640, 5}};
    for (const auto& size : sizes) {
        Planes planes(size[0], size[1], 5);
        for (auto& plane : planes.data)
            for (unsigned char& sample : plane) sample = next();
        Expect_Same_Conversion(planes, size[0], size[1]);
    }
}

// The pictures of a generated clip, decoded here with libtheora alone: the decoder's texture shows
// each one as the pixel-by-pixel conversion of its planes.
TEST(Picture_Conversion, DecodedClipPicturesConvertAsPixelByPixel)
{
    Theora_Clip_Options options;
    options.width = 70; // the coded frame is 80 x 48: its planes are wider than the picture
    options.height = 45;
    options.frames = 6;
    options.grain = true;
    options.page_per_frame = true;
    const std::string clip = Make_Theora_Clip(options);

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(clip.size()));
    std::copy(clip.begin(), clip.end(), buffer);
    ogg_sync_wrote(&sync, long(clip.size()));
    ogg_stream_state stream;
    ogg_page page;
    ogg_packet packet;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    ASSERT_EQ(ogg_sync_pageout(&sync, &page), 1);
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&stream, &page);
    th_dec_ctx* context = nullptr;

    HGE* hge = hgeCreate(HGE_VERSION);
    Cls_Theora_Decoder decoder(clip.data(), uint32_t(clip.size()), hge);
    ASSERT_TRUE(decoder.Read_Headers());
    HTEXTURE texture = decoder.Create_Frame_Texture();
    int pictures = 0;
    for (;;) {
        int got = ogg_stream_packetout(&stream, &packet);
        if (got == 0) {
            if (ogg_sync_pageout(&sync, &page) != 1) break;
            ogg_stream_pagein(&stream, &page);
            continue;
        }
        if (!context) {
            if (th_decode_headerin(&info, &comment, &setup, &packet) > 0) continue;
            context = th_decode_alloc(&info, setup);
        }
        // The middle of the picture's time: exactly this picture is decoded and converted, with the
        // post-processing level the decoder chose for it.
        ASSERT_TRUE(decoder.Decode_To_Time((float(pictures) + 0.5f) / float(options.fps), texture));
        int level = decoder.Post_Processing_Level();
        th_decode_ctl(context, TH_DECCTL_SET_PPLEVEL, &level, sizeof(level));
        ASSERT_EQ(th_decode_packetin(context, &packet, nullptr), 0);
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(context, planes);
        std::vector<uint32_t> expected(size_t(options.width) * size_t(options.height));
        Reference_Conversion(planes, options.width, options.height, expected.data(), options.width);
        const uint32_t* shown = hge->Texture_Lock(texture);
        EXPECT_EQ(std::vector<uint32_t>(shown, shown + expected.size()), expected) << "picture " << pictures;
        hge->Texture_Unlock(texture);
        pictures++;
    }
    EXPECT_EQ(pictures, options.frames);

    hge->Texture_Free(texture);
    hge->Release();
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

} // namespace
