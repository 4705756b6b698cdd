// Feeds arbitrary glyph character files ("data/Text_font.txt") to a glyph table, which then
// measures and draws the file's own characters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/text.h"
#include "shell/glyph_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The raw input becomes the glyph file, and the same bytes decoded to UTF-16 become the text
    // drawn.
    const std::string bytes = Write_Scratch_File("data/Text_font.txt", data, size);
    std::u16string text = Utf8_To_Utf16(std::string(reinterpret_cast<const char*>(data), size));
    // At most 200 code units are drawn, which keeps each run short.
    text.resize(std::min<size_t>(text.size(), 200));

    // Declared before the table, so the table is gone before this object's destructor checks the
    // live counts.
    Fuzz_Engine engine;
    const HTEXTURE texture = engine.hge->Texture_Create(1024, 1024);
    auto table = std::make_unique<Cls_Glyph_Table>();
    table->Load_Font_Characters();
    table->Init_Glyph_Sprites(texture);
    engine.hge->Gfx_BeginScene();
    for (E_Glyph_Spacing spacing : {GLYPH_SPACING_SHELL, GLYPH_SPACING_GAME})
        table->Render_Text(512, 300, text.c_str(), 0.5f, GLYPH_ALIGN_CENTRE, 0xFFFFFFFF, spacing);
    engine.hge->Gfx_EndScene();
    table->Get_Text_Width(text.c_str(), 1.0f);
    // The sprites and the texture are freed here, before the engine's check, which would otherwise
    // find them alive.
    table->Free_Glyph_Sprites();
    engine.hge->Texture_Free(texture);
    return 0;
}
