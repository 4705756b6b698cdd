// Feeds arbitrary files to the Theora decoder, from memory as the video player hands them over:
// it reads the headers and, when they make a video, decodes and converts pictures up to a few
// play times.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shell/theora_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Engine engine;
    Cls_Theora_Decoder decoder(data, uint32_t(size), engine.hge);
    if (!decoder.Read_Headers()) return 0;
    const HTEXTURE texture = decoder.Create_Frame_Texture();
    for (float t : {0.0f, 0.1f, 0.5f, 2.0f}) decoder.Decode_To_Time(t, texture);
    engine.hge->Texture_Free(texture);
    return 0;
}
