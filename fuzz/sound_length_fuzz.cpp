// Feeds arbitrary files to the readers of a sound's length (Ogg Vorbis and PCM WAV).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/common/decode.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    double seconds = -1;
    if (Sound_Length(bytes, &seconds) && !(seconds >= 0 && std::isfinite(seconds)))
        Fuzz_Fail("a length that is no time: " + std::to_string(seconds));
    return 0;
}
