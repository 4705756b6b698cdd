// Decodes the Theora stream of an Ogg file held in memory, keeps the decoded
// picture in step with a play time and converts it into a 32-bit texture.
#pragma once

#include <cstdint>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include "engine_helpers/hge.h"

class Cls_Theora_Decoder
{
public:
    // Reads the bytes where they are: they and the engine must outlive the decoder.
    Cls_Theora_Decoder(const void* data, uint32_t size, HGE* engine);
    ~Cls_Theora_Decoder();
    Cls_Theora_Decoder(const Cls_Theora_Decoder&) = delete;
    Cls_Theora_Decoder& operator=(const Cls_Theora_Decoder&) = delete;

    // Finds the Theora stream and takes its three header packets; false when the
    // file holds no playable 4:2:0 Theora stream.
    bool Read_Headers();
    // A texture of the picture size, 0 when there is nothing to play.
    HTEXTURE Create_Frame_Texture();
    // Decodes up to the picture that covers time t (seconds) and converts it into
    // the texture; pictures already late are decoded but not converted, and at the end
    // of the stream the picture on show is not converted again. False once the stream
    // has ended.
    bool Decode_To_Time(float t, HTEXTURE texture);
    bool Has_Data() const { return has_data; }
    int Post_Processing_Level() const { return pp_level; }

private:
    bool Buffer_Data();
    bool Next_Packet();
    void Page_In_If_Theora();
    void Convert_Frame(HTEXTURE texture);
    uint32_t* Lock_Texture(HTEXTURE texture);
    void Unlock_Texture(HTEXTURE texture);
    bool Fail();

    HGE* hge;
    const unsigned char* bytes;
    size_t byte_count;
    size_t read_pos = 0;
    bool has_data = true;

    ogg_sync_state sync{};
    ogg_page page{};
    ogg_packet packet{};
    ogg_stream_state stream{};
    int header_count = 0;

    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;

    float frame_duration = 0.0f;
    float frame_time = 0.0f;
    bool picture_decoded = false;
    bool picture_converted = false;    // the texture shows the last picture decoded
    std::vector<int32_t> chroma_terms; // room for Convert_420_Picture

    int pp_level = 0;
    int pp_level_max = 0;
    int pp_change = 0;
};

// Converts a Y'CbCr 4:2:0 picture into 0xFFRRGGBB pixels, rows dst_stride pixels apart: fixed point
// with 13 fractional bits and a luma offset of 15. The planes are read from their top-left corner.
// chroma_terms is room for the work, kept from picture to picture.
void Convert_420_Picture(const th_ycbcr_buffer planes, int width, int height, uint32_t* pixels, int dst_stride,
                         std::vector<int32_t>* chroma_terms);
