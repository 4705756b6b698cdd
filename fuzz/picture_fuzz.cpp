// Feeds arbitrary bytes to the engine's picture loader (PNG and JPEG from memory) and checks that
// whatever loads is a whole texture, that loading takes no more memory than the file's size allows,
// and that no engine object stays alive once it is freed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/headless/headless.h"
#include "fuzz/fuzz_support.h"
#include "tests/fixtures/allocation_watch.h"

namespace {

// A PNG's rows unpack to at most 1032 times its pixel data (zlib's largest ratio), and a 1-bit
// sample becomes a 4-byte pixel; a JPEG's scans hold a bit for each block of its smallest component
// at least, and its pixels with the decoder's coefficients take less. The decoders' own rows and
// tables come on top.
const size_t memory_per_file_byte = 1032 * 32 * 2;
const size_t decoder_working_memory = size_t(1) << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    HTEXTURE texture = 0;
    size_t peak = 0;
    {
        const Allocation_Watch watch;
        texture = Headless()->Texture_Load_Bytes("fuzz", data, size);
        peak = watch.Peak();
    }
    if (peak > decoder_working_memory + memory_per_file_byte * size)
        Fuzz_Fail("a picture file of " + std::to_string(size) + " bytes took " + std::to_string(peak) +
                  " bytes to load");
    if (texture) {
        const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
        const Texture_Data* stored = Headless()->Find_Texture(texture);
        if (width <= 0 || height <= 0 || stored->pixels.size() != size_t(width) * size_t(height))
            Fuzz_Fail("a loaded texture is not whole");
        hge->Texture_Free(texture);
    }
    hge->Release();
    if (headless::Live_Counts() != Engine_Counts()) Fuzz_Fail("engine objects left alive");
    return 0;
}
