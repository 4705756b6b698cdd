/*
 * Decodes a Theora video held in memory into a texture, frame by frame as play time advances.
 * Buffer_Data feeds the in-memory bytes to the Ogg sync layer in chunks until a whole page is
 * ready. Read_Headers picks the first logical stream whose opening packet is a Theora header,
 * reads the rest of its headers, requires 4:2:0 pictures and allocates the decoder. Decode_To_Time
 * then pulls packets until the frame time reaches the requested time, tunes the post-processing
 * level to how far ahead or behind decoding runs, and converts the latest picture into the texture
 * with Convert_420_Picture. Read_Headers must succeed before the other calls do anything, and any
 * failure clears has_data, which stops all later decoding.
 */
#include "shell/theora_decoder.h"

#include <algorithm>
#include <cstring>

namespace {
// Bytes copied into the sync buffer per step; one page may need several steps.
const size_t Sync_Chunk_Size = 4096;
// A Theora stream opens with three header packets: identification, comment and setup.
const int Header_Packet_Count = 3;
// Pixels converted in one straight run. A loop of a fixed whole number of vectors is vectorised at
// -O2 already; an open-ended one only at -O3.
const int Pixel_Run = 32;

int Clamp(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

// The chroma terms of one chroma sample.
struct Chroma_Terms
{
    int32_t red, green, blue;
};

// Neutral chroma gives zero terms: cb = cr = 128 makes u = v = 0, so the pixel is grey at the
// luma's level.
inline Chroma_Terms Terms_Of(int cb, int cr)
{
    int32_t u = cb - 128;
    int32_t v = cr - 128;
    return {13074 * v, -6660 * v - 3203 * u, 16531 * u};
}

// Y'CbCr to 0xFFRRGGBB in fixed point with 13 fractional bits; the luma offset is 15. The chroma
// terms are those of Terms_Of.
inline uint32_t Pixel_From_Terms(int luma, int32_t red_term, int32_t green_term, int32_t blue_term)
{
    // Example with neutral chroma: luma 15 gives y = 0, so black; luma 235 gives 9535 * 220 =
    // 2097700, and 2097700 >> 13 = 256, which is clamped to 255, so white.
    int32_t y = 9535 * (luma - 15);
    int32_t r = Clamp((y + red_term) >> 13, 0, 255);
    int32_t g = Clamp((y + green_term) >> 13, 0, 255);
    int32_t b = Clamp((y + blue_term) >> 13, 0, 255);
    return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// One chroma row widened to a term per pixel: each chroma sample covers two pixels.
void Widen_Chroma(const unsigned char* __restrict cb, const unsigned char* __restrict cr, int width,
                  int32_t* __restrict red_term, int32_t* __restrict green_term, int32_t* __restrict blue_term)
{
    // The main loop fills 64 pixels from 32 chroma samples per pass, with a fixed-length inner
    // loop; the tail loop covers the rest, and on an odd width the last pixel still reads sample
    // (width - 1) / 2.
    int c = 0;
    for (; c + 2 * Pixel_Run <= width; c += 2 * Pixel_Run) {
        for (int k = 0; k < Pixel_Run; k++) {
            const Chroma_Terms terms = Terms_Of(cb[c / 2 + k], cr[c / 2 + k]);
            red_term[c + 2 * k] = red_term[c + 2 * k + 1] = terms.red;
            green_term[c + 2 * k] = green_term[c + 2 * k + 1] = terms.green;
            blue_term[c + 2 * k] = blue_term[c + 2 * k + 1] = terms.blue;
        }
    }
    for (; c < width; c++) {
        const Chroma_Terms terms = Terms_Of(cb[c / 2], cr[c / 2]);
        red_term[c] = terms.red;
        green_term[c] = terms.green;
        blue_term[c] = terms.blue;
    }
}

// One row of pixels from its luma and its widened chroma terms.
inline __attribute__((always_inline)) void Convert_Row(const unsigned char* __restrict luma,
                                                       const int32_t* __restrict red_term,
                                                       const int32_t* __restrict green_term,
                                                       const int32_t* __restrict blue_term, int width,
                                                       uint32_t* __restrict row)
{
    // Forced inline so each wrapper below gets its own copy, compiled for that wrapper's target.
    int c = 0;
    for (; c + Pixel_Run <= width; c += Pixel_Run)
        for (int k = 0; k < Pixel_Run; k++)
            row[c + k] = Pixel_From_Terms(luma[c + k], red_term[c + k], green_term[c + k], blue_term[c + k]);
    for (; c < width; c++) row[c] = Pixel_From_Terms(luma[c], red_term[c], green_term[c], blue_term[c]);
}

using Row_Converter = void (*)(const unsigned char*, const int32_t*, const int32_t*, const int32_t*, int, uint32_t*);

void Convert_Row_Baseline(const unsigned char* luma, const int32_t* red_term, const int32_t* green_term,
                          const int32_t* blue_term, int width, uint32_t* row)
{
    Convert_Row(luma, red_term, green_term, blue_term, width, row);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same on the processor's 256-bit vectors.
__attribute__((target("avx2"))) void Convert_Row_Avx2(const unsigned char* luma, const int32_t* red_term,
                                                      const int32_t* green_term, const int32_t* blue_term, int width,
                                                      uint32_t* row)
{
    // Convert_Row is inlined here, so its loops are compiled with AVX2 instructions allowed.
    Convert_Row(luma, red_term, green_term, blue_term, width, row);
}
#endif

// Chosen once, for the processor the program runs on.
Row_Converter Row_Converter_For_This_Processor()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // Sets up the processor data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return Convert_Row_Avx2;
#endif
    return Convert_Row_Baseline;
}
} // namespace

void Convert_420_Picture(const th_ycbcr_buffer planes, int width, int height, uint32_t* pixels, int dst_stride,
                         std::vector<int32_t>* chroma_terms)
{
    // A static local, so the processor test runs only on the first call.
    static const Row_Converter convert_row = Row_Converter_For_This_Processor();
    // Scratch space of three rows of width terms, kept by the caller and reused from frame to
    // frame.
    chroma_terms->resize(3 * size_t(width));
    int32_t* red_term = chroma_terms->data();
    int32_t* green_term = red_term + width;
    int32_t* blue_term = green_term + width;
    for (int r = 0; r < height; r++) {
        // In 4:2:0 each chroma row serves two luma rows, so the terms are widened on even rows
        // only; for example, row 5 reuses chroma row 2, which was widened at row 4.
        if (r % 2 == 0) {
            const ptrdiff_t chroma_row = ptrdiff_t(r / 2);
            Widen_Chroma(planes[1].data + chroma_row * planes[1].stride, planes[2].data + chroma_row * planes[2].stride,
                         width, red_term, green_term, blue_term);
        }
        convert_row(planes[0].data + ptrdiff_t(r) * planes[0].stride, red_term, green_term, blue_term, width,
                    pixels + ptrdiff_t(r) * dst_stride);
    }
}

Cls_Theora_Decoder::Cls_Theora_Decoder(const void* data, uint32_t size, HGE* engine)
    : hge(engine), bytes(static_cast<const unsigned char*>(data)), byte_count(data ? size : 0)
{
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
    // Clearing has_data makes every later Decode_To_Time and Create_Frame_Texture return early.
    has_data = false;
    return false;
}

bool Cls_Theora_Decoder::Read_Headers()
{
    // The beginning-of-stream pages come first, one per logical stream.
    for (;;) {
        // Each beginning-of-stream page gets a trial stream; only the first one whose first packet
        // is a valid Theora header is kept. The first page that is not a beginning page ends the
        // loop and stays in page.
        if (!Buffer_Data()) return Fail();
        if (!ogg_page_bos(&page)) break;
        ogg_stream_state test;
        ogg_stream_init(&test, ogg_page_serialno(&page));
        ogg_stream_pagein(&test, &page);
        if (ogg_stream_packetout(&test, &packet) > 0 && header_count == 0 &&
            th_decode_headerin(&info, &comment, &setup, &packet) >= 0) {
            // The trial state is copied into stream and is not cleared, so its buffers now belong
            // to stream.
            stream = test;
            header_count = 1;
        } else {
            ogg_stream_clear(&test);
        }
    }
    if (header_count == 0) return Fail();
    // Passes in the page that ended the loop above, if it belongs to the Theora stream.
    Page_In_If_Theora();

    while (header_count < Header_Packet_Count) {
        int result = ogg_stream_packetout(&stream, &packet);
        if (result < 0) return Fail();
        // The stream has run out of packets, so another page is fetched and the call is tried
        // again.
        if (result == 0) {
            if (!Buffer_Data()) return Fail();
            Page_In_If_Theora();
            continue;
        }
        // 0 is the first picture packet, negative a damaged header: both leave the headers incomplete.
        if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return Fail();
        header_count++;
    }
    // Convert_420_Picture handles only 4:2:0 chroma.
    if (info.pixel_fmt != TH_PF_420) return Fail();

    context = th_decode_alloc(&info, setup);
    // The setup data is needed only to allocate the decoder.
    th_setup_free(setup);
    setup = nullptr;
    if (!context) return Fail();

    // The length of one frame in seconds; for example, 1/25 fps gives 0.04.
    frame_duration = float(info.fps_denominator) / float(info.fps_numerator);
    // Post-processing starts at its highest level and is lowered when decoding falls behind.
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
    // ogg_sync_pageout returns 1 only for a complete page; until then another chunk is copied in.
    // The method returns false when the bytes run out before a page is ready.
    while (ogg_sync_pageout(&sync, &page) != 1) {
        if (read_pos >= byte_count) return false;
        size_t chunk = std::min(Sync_Chunk_Size, byte_count - read_pos);
        char* buffer = ogg_sync_buffer(&sync, long(chunk));
        std::memcpy(buffer, bytes + read_pos, chunk);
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
    // The time has not reached the current frame yet, so the picture already shown stays.
    if (t < frame_time) return true;

    while (Next_Packet()) {
        // A level change chosen on an earlier pass is applied before the next packet is decoded.
        if (pp_change != 0) {
            pp_level += pp_change;
            th_decode_ctl(context, TH_DECCTL_SET_PPLEVEL, &pp_level, sizeof(pp_level));
            pp_change = 0;
        }
        // Giving the packet's granule position lets th_granule_time report the right time for the
        // frame.
        if (packet.granulepos >= 0)
            th_decode_ctl(context, TH_DECCTL_SET_GRANPOS, &packet.granulepos, sizeof(packet.granulepos));
        ogg_int64_t granulepos = -1;
        int result = th_decode_packetin(context, &packet, &granulepos);
        // A duplicate frame keeps the previous picture on screen for its own time.
        if (result == 0) {
            picture_decoded = true;
            picture_converted = false;
        } else if (result != TH_DUPFRAME) {
            // Packets that decode to no frame are skipped without moving the frame time.
            continue;
        }
        frame_time = float(th_granule_time(context, granulepos));
        // This frame is due at or after t, so it is kept; an earlier frame means decoding is late,
        // so the level is lowered.
        if (t <= frame_time) break;
        pp_change = pp_level > 0 ? -1 : 0;
    }

    float lead = frame_time - t;
    // At 25 fps, a lead of 0.05 s is more than one frame of 0.04 s, so the level is raised; a lead
    // below one frame lowers it.
    if (lead > frame_duration)
        pp_change = pp_level < pp_level_max ? 1 : 0;
    else if (lead < frame_duration)
        pp_change = pp_level > 0 ? -1 : 0;

    // Once the packets have run out and the last picture has already been converted, it is not
    // converted again.
    bool shown_at_end = !has_data && picture_converted;
    if (picture_decoded && !shown_at_end) Convert_Frame(texture);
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
    // The texture's width in pixels serves as the row stride; it may be larger than the picture's
    // width.
    int dst_stride = hge->Texture_GetWidth(texture);
    Convert_420_Picture(yuv, int(info.pic_width), int(info.pic_height), pixels, dst_stride, &chroma_terms);
    Unlock_Texture(texture);
    picture_converted = true;
}
