// What the fuzz targets share: a scratch folder for the files a reader opens by name (the asset
// root points at it), the engine held while one input is read, with the check that the input left
// no engine object alive, and the folder of the sample data set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"

// Ends the run, a crash to libFuzzer, with a line that says why.
inline void Fuzz_Fail(const std::string& why)
{
    fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    abort();
}

inline std::string Counts_Text(const Engine_Counts& counts)
{
    return "references " + std::to_string(counts.references) + ", textures " + std::to_string(counts.textures) +
           ", effects " + std::to_string(counts.effects) + ", streams " + std::to_string(counts.streams) +
           ", channels " + std::to_string(counts.channels) + ", resources " + std::to_string(counts.resources);
}

// The engine while one input is read. When it is given back, nothing the input made may still be
// alive: every texture, sound, channel, resource and reference returns to where it was.
class Fuzz_Engine
{
public:
    Fuzz_Engine() : hge(hgeCreate(HGE_VERSION)), start(headless::Live_Counts()) {}
    ~Fuzz_Engine()
    {
        const Engine_Counts left = headless::Live_Counts();
        if (left != start) Fuzz_Fail("the input left engine objects alive: " + Counts_Text(left));
        hge->Release();
        if (headless::Live_Counts() != Engine_Counts())
            Fuzz_Fail("engine references left: " + Counts_Text(headless::Live_Counts()));
    }
    Fuzz_Engine(const Fuzz_Engine&) = delete;
    Fuzz_Engine& operator=(const Fuzz_Engine&) = delete;

    HGE* const hge;

private:
    const Engine_Counts start;
};

// The scratch folder of this fuzz process (below $TMPDIR), made the asset root on first use and
// removed when the process ends.
inline const Temp_Folder& Scratch()
{
    static Temp_Folder* folder = [] {
        auto* made = new Temp_Folder;
        Set_Asset_Root(made->Path());
        atexit([] { delete folder; });
        return made;
    }();
    return *folder;
}

inline std::string Write_Scratch_File(const std::string& relative, const uint8_t* data, size_t size)
{
    return Scratch().Write_File(relative, std::string(reinterpret_cast<const char*>(data), size));
}

// The sample data set that the seeds come from ($ASHFERN_SAMPLE_DATA), or "" when none is named.
inline std::string Sample_Data_Folder()
{
    const char* folder = getenv("ASHFERN_SAMPLE_DATA");
    return folder ? folder : "";
}
