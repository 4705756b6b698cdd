// Feeds arbitrary first lines to the cut-scene caption reader and plays the reveal over what it read.
// Every engine object an input makes must be gone when the input is done.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "cut_scenes/cut_scene_captions.h"
#include "engine/headless/headless.h"
#include "engine_helpers/hgeFont.h"
#include "platform/files.h"

namespace {

// The longest reveal: six full lines, one frame to pass each, and the frame that ends it.
const int LONGEST_REVEAL = CAPTION_LINE_COUNT * (CAPTION_LINE_SIZE + 1) + 2;

char folder[] = "/tmp/cut_scene_texts_fuzz_XXXXXX";

void Remove_Caption_Font()
{
    const std::string data = std::string(folder) + "/data";
    unlink((data + "/font_p.fnt").c_str());
    rmdir(data.c_str());
    rmdir(folder);
}

// A caption font whose letters are all 10 pixels wide, so the widths come from real letters.
void Write_Caption_Font()
{
    if (!mkdtemp(folder)) abort();
    atexit(Remove_Caption_Font);
    const std::string data = std::string(folder) + "/data";
    Create_Folder(data);
    std::string description = "[HGEFONT]\nBitmap=font_p.png\n";
    for (int code = 0x20; code < 0x100; ++code) {
        char line[48];
        snprintf(line, sizeof line, "Char=%02X,0,0,10,12,0,0\n", code);
        description += line;
    }
    if (!Write_File_Atomically(data + "/font_p.fnt", description)) abort();
    Set_Asset_Root(folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Write_Caption_Font();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader sees the first line of a file, at most 4999 characters with its line break.
    const size_t LINE_LIMIT = 4999;
    std::string line(reinterpret_cast<const char*>(data), size < LINE_LIMIT ? size : LINE_LIMIT);
    const size_t line_end = line.find('\n');
    if (line_end != std::string::npos) line.resize(line_end + 1);

    HGE* hge = hgeCreate(HGE_VERSION);
    {
        hgeFont font("data/font_p.fnt");
        font.SetScale(0.5f);
        static Cls_Cut_Caption captions[CUT_CAPTION_RECORDS];
        for (Cls_Cut_Caption& caption : captions) caption = Cls_Cut_Caption();
        Read_Caption_Texts(line, captions, CUT_CAPTION_RECORDS,
                           [&font](const char* text) { return font.GetStringWidth(text, true); });
        for (Cls_Cut_Caption& caption : captions) {
            if (caption.line_count < 0 || caption.line_count > CAPTION_LINE_COUNT) abort();
            for (const char* text : caption.lines)
                if (strnlen(text, CAPTION_LINE_SIZE) >= CAPTION_LINE_SIZE) abort();
            int frames = 0;
            while (!caption.revealed && frames++ < LONGEST_REVEAL) Reveal_Caption_Step(caption);
            if (!caption.revealed) abort();
        }
    }
    hge->Release();
    if (headless::Live_Counts() != Engine_Counts()) abort();
    return 0;
}
