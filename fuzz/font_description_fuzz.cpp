// Feeds arbitrary font descriptions to the bitmap font, which then measures and draws text with
// every byte, wrapped into a box as well. A picture named "font_p.png" lies beside the description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_helpers/hgeFont.h"
#include "fuzz/fuzz_support.h"
#include "tools/data_writers/images.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Write_Png(Scratch().Path("data/font_p.png"), 64, 64, 0xFFFFFFFF);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Write_Scratch_File("data/font.fnt", data, size);
    std::string every_byte;
    for (int c = 1; c < 256; ++c) every_byte.push_back(static_cast<char>(c));

    Fuzz_Engine engine;
    hgeFont font("data/font.fnt");
    font.SetScale(0.5f);
    engine.hge->Gfx_BeginScene();
    font.Render(10, 20, FONT_ALIGN_CENTRE, every_byte.c_str());
    font.printfb(0, 0, 200, 100, FONT_ALIGN_RIGHT | FONT_ALIGN_MIDDLE, "%s", every_byte.c_str());
    engine.hge->Gfx_EndScene();
    font.GetStringWidth(every_byte.c_str());
    return 0;
}
