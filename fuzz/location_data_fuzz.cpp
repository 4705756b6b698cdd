// Feeds arbitrary first lines to the location data reader and the dialogue text reader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "locations/location.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The readers see at most the 4999 characters of a file's first line.
    const size_t LINE_LIMIT = 4999;
    std::string line(reinterpret_cast<const char*>(data), size < LINE_LIMIT ? size : LINE_LIMIT);
    Fuzz_Engine engine;
    Cls_Location location;
    Read_Location_Line(location, 0, line.c_str());
    Read_Dialogue_Line(location.dialogue_box, line.c_str(), nullptr);
    return 0;
}
