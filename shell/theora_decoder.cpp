#include "shell/theora_decoder.h"

#include <algorithm>
#include <cstring>

namespace {
const size_t Sync_Chunk_Size = 4096;
const int Header_Packet_Count = 3;

int Clamp(int value, int low, int high)
{
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// Y'CbCr to 0xFFRRGGBB in fixed point with 13 fractional bits; the luma offset is 15.
uint32_t Pixel_From_YCbCr(int luma, int cb, int cr)
{
    int y = 9535 * (luma - 15);
    int u = cb - 128;
    int v = cr - 128;
    int r = Clamp((y + 13074 * v) >> 13, 0, 255);
    int g = Clamp((y - 6660 * v - 3203 * u) >> 13, 0, 255);
    int b = Clamp((y + 16531 * u) >> 13, 0, 255);
    return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
} // namespace

Cls_Theora_Decoder::Cls_Theora_Decoder(const void* data, uint32_t size, HGE* engine) : hge(engine)
{
    const unsigned char* first = static_cast<const unsigned char*>(data);
    if (first) bytes.assign(first, first + size);
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
}

Cls_Theora_Decoder::~Cls_Theora_Decoder()
{
    th_info_clear(&info);
    th_comment_clear(&comment);
    th_setup_free(setup);
    th_decode_free(context);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

bool Cls_Theora_Decoder::Fail()
{
    has_data = false;
    return false;
}

bool Cls_Theora_Decoder::Read_Headers()
{
    // The beginning-of-stream pages come first, one per logical stream.
    for (;;) {
        if (!Buffer_Data()) return Fail();
        if (!ogg_page_bos(&page)) break;
        ogg_stream_state test;
        ogg_stream_init(&test, ogg_page_serialno(&page));
        ogg_stream_pagein(&test, &page);
        if (ogg_stream_packetout(&test, &packet) > 0 && header_count == 0 &&
            th_decode_headerin(&info, &comment, &setup, &packet) >= 0) {
            stream = test;
            header_count = 1;
        } else {
            ogg_stream_clear(&test);
        }
    }
    if (header_count == 0) return Fail();
    Page_In_If_Theora();

    while (header_count < Header_Packet_Count) {
        int result = ogg_stream_packetout(&stream, &packet);
        if (result < 0) return Fail();
        if (result == 0) {
            if (!Buffer_Data()) return Fail();
            Page_In_If_Theora();
            continue;
        }
        // 0 is the first picture packet, negative a damaged header: both leave the headers incomplete.
        if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return Fail();
        header_count++;
    }
    if (info.pixel_fmt != TH_PF_420) return Fail();

    context = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    setup = nullptr;
    if (!context) return Fail();

    frame_duration = float(info.fps_denominator) / float(info.fps_numerator);
    th_decode_ctl(context, TH_DECCTL_GET_PPLEVEL_MAX, &pp_level_max, sizeof(pp_level_max));
    pp_level = pp_level_max;
    th_decode_ctl(context, TH_DECCTL_SET_PPLEVEL, &pp_level, sizeof(pp_level));
    return has_data;
}

HTEXTURE Cls_Theora_Decoder::Create_Frame_Texture()
{
    if (!has_data) return 0;
    return hge->Texture_Create(int(info.pic_width), int(info.pic_height));
}

bool Cls_Theora_Decoder::Buffer_Data()
{
    while (ogg_sync_pageout(&sync, &page) != 1) {
        if (read_pos >= bytes.size()) return false;
        size_t chunk = std::min(Sync_Chunk_Size, bytes.size() - read_pos);
        char* buffer = ogg_sync_buffer(&sync, long(chunk));
        std::memcpy(buffer, bytes.data() + read_pos, chunk);
        ogg_sync_wrote(&sync, long(chunk));
        read_pos += chunk;
    }
    return true;
}

// Pages of the other streams of the file are skipped.
void Cls_Theora_Decoder::Page_In_If_Theora()
{
    if (ogg_page_serialno(&page) == stream.serialno) ogg_stream_pagein(&stream, &page);
}

bool Cls_Theora_Decoder::Next_Packet()
{
    for (;;) {
        int result = ogg_stream_packetout(&stream, &packet);
        if (result > 0) return true;
        if (result < 0 || !Buffer_Data()) return Fail();
        Page_In_If_Theora();
    }
}

bool Cls_Theora_Decoder::Decode_To_Time(float t, HTEXTURE texture)
{
    if (!has_data) return false;
    if (t < frame_time) return true;

    while (Next_Packet()) {
        if (pp_change != 0) {
            pp_level += pp_change;
            th_decode_ctl(context, TH_DECCTL_SET_PPLEVEL, &pp_level, sizeof(pp_level));
            pp_change = 0;
        }
        if (packet.granulepos >= 0)
            th_decode_ctl(context, TH_DECCTL_SET_GRANPOS, &packet.granulepos, sizeof(packet.granulepos));
        ogg_int64_t granulepos = -1;
        int result = th_decode_packetin(context, &packet, &granulepos);
        // A duplicate frame keeps the previous picture on screen for its own time.
        if (result == 0)
            picture_decoded = true;
        else if (result != TH_DUPFRAME)
            continue;
        frame_time = float(th_granule_time(context, granulepos));
        if (t <= frame_time) break;
        pp_change = pp_level > 0 ? -1 : 0;
    }

    float lead = frame_time - t;
    if (lead > frame_duration)
        pp_change = pp_level < pp_level_max ? 1 : 0;
    else if (lead < frame_duration)
        pp_change = pp_level > 0 ? -1 : 0;

    if (picture_decoded) Convert_Frame(texture);
    return true;
}

uint32_t* Cls_Theora_Decoder::Lock_Texture(HTEXTURE texture)
{
    return hge->Texture_Lock(texture, false, 0, 0, int(info.pic_width), int(info.pic_height));
}

void Cls_Theora_Decoder::Unlock_Texture(HTEXTURE texture)
{
    hge->Texture_Unlock(texture);
}

// The planes are read from their top-left corner: the stream's picture offset is not applied.
void Cls_Theora_Decoder::Convert_Frame(HTEXTURE texture)
{
    th_ycbcr_buffer yuv;
    th_decode_ycbcr_out(context, yuv);
    uint32_t* pixels = Lock_Texture(texture);
    if (!pixels) return;
    int dst_stride = hge->Texture_GetWidth(texture);
    int width = int(info.pic_width);
    int height = int(info.pic_height);
    for (int r = 0; r < height; r++) {
        const unsigned char* luma = yuv[0].data + ptrdiff_t(r) * yuv[0].stride;
        const unsigned char* cb = yuv[1].data + ptrdiff_t(r / 2) * yuv[1].stride;
        const unsigned char* cr = yuv[2].data + ptrdiff_t(r / 2) * yuv[2].stride;
        uint32_t* row = pixels + ptrdiff_t(r) * dst_stride;
        for (int c = 0; c < width; c++) row[c] = Pixel_From_YCbCr(luma[c], cb[c / 2], cr[c / 2]);
    }
    Unlock_Texture(texture);
}
