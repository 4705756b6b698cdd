// A page of 500 letters in the glyph font of the sample data set, drawn as the game draws its
// texts and measured as the game measures them. The counters give the letters per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/glyph_font.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

namespace {

const int Page_Letters = 500;

// 500 letters of plain prose, the way dialogue and diary pages read.
std::u16string Page()
{
    const std::u16string prose = u"The lamp in the hall was still warm when Ann came back, and the "
                                 u"letter lay open on the table, its seal broken. ";
    std::u16string page;
    while (page.size() < size_t(Page_Letters)) page += prose;
    page.resize(size_t(Page_Letters));
    return page;
}

// The sample data set's glyph font in a table of its own, on the headless engine.
class Sample_Font
{
public:
    Sample_Font()
    {
        ready = Make_Sample_Data(data.Path());
        Set_Asset_Root(data.Path());
        hge = hgeCreate(HGE_VERSION);
        Headless()->Set_Presented_Cap(1);
        texture = hge->Texture_Load("data/en_font.png");
        table.Load_Font_Characters();
        table.Init_Glyph_Sprites(texture);
    }
    ~Sample_Font()
    {
        table.Free_Glyph_Sprites();
        hge->Texture_Free(texture);
        hge->Release();
    }

    Temp_Folder data;
    bool ready = false;
    HGE* hge = nullptr;
    HTEXTURE texture = 0;
    Cls_Glyph_Table table;
};

Sample_Font& Font()
{
    static Sample_Font font;
    return font;
}

void Count_Letters(benchmark::State& state)
{
    state.counters["letters_per_s"] =
        benchmark::Counter(double(state.iterations()) * Page_Letters, benchmark::Counter::kIsRate);
}

void BM_Draw_Page(benchmark::State& state)
{
    Sample_Font& font = Font();
    if (!font.ready) state.SkipWithError("the sample data set could not be written");
    const std::u16string page = Page();
    for (auto _ : state) {
        font.hge->Gfx_BeginScene();
        font.table.Render_Text(40, 100, page.c_str(), 0.5f, GLYPH_ALIGN_LEFT, 0xFF202020, GLYPH_SPACING_GAME);
        font.hge->Gfx_EndScene();
    }
    state.counters["quads"] = double(Headless()->Presented().back().drawn.size());
    Count_Letters(state);
}
BENCHMARK(BM_Draw_Page)->Unit(benchmark::kMicrosecond);

void BM_Measure_Page(benchmark::State& state)
{
    Sample_Font& font = Font();
    if (!font.ready) state.SkipWithError("the sample data set could not be written");
    const std::u16string page = Page();
    for (auto _ : state) benchmark::DoNotOptimize(font.table.Get_Text_Width(page.c_str(), 0.5f));
    Count_Letters(state);
}
BENCHMARK(BM_Measure_Page)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
