// Feeds arbitrary bytes to the engine's picture loader (PNG and JPEG from memory) and checks that
// whatever loads is a whole texture and that no engine object stays alive once it is freed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/headless/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    HTEXTURE texture = Headless()->Texture_Load_Bytes("fuzz", data, size);
    if (texture) {
        const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
        const Texture_Data* stored = Headless()->Find_Texture(texture);
        if (width <= 0 || height <= 0 || stored->pixels.size() != size_t(width) * size_t(height)) abort();
        hge->Texture_Free(texture);
    }
    hge->Release();
    if (headless::Live_Counts() != Engine_Counts()) abort();
    return 0;
}
