// The real program on the sample data set, headless, measured frame by frame in its heaviest
// reachable scene: the hall of chapter 1 with its first dialogue open. The scripted player names a
// profile, starts the game and skips the intro; once the dialogue has faded in, every benchmark
// runs inside the program's frame loop, each iteration one whole frame (the program's frame and
// render callbacks: the game's Update and Render). The CPU time is per frame; "quads" counts the
// quads a frame draws and "runs" the runs of one texture and blend mode among them, that is the
// draw calls of the desktop renderer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/e2e/program_script.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

namespace {

const int PLAY = 25, ESCAPE_INTRO = 60;
// Every fade and the dialogue's own fade-in have ended by then.
const int HALL_DIALOGUE = 150;

void Count_Frame(benchmark::State& state)
{
    const Presented_Frame& frame = Headless()->Presented().back();
    int quads = 0;
    for (const Drawn& drawn : frame.drawn) quads += drawn.kind == Drawn::QUAD;
    state.counters["quads"] = quads;
    state.counters["runs"] = frame.runs;
}

void BM_Hall_Dialogue(benchmark::State& state)
{
    if (!Shell().game_running) state.SkipWithError("the game did not start");
    for (auto _ : state) {
        Frame_Func();
        Render_Func();
    }
    Count_Frame(state);
}
BENCHMARK(BM_Hall_Dialogue)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Temp_Folder data, app_data;
    if (!Make_Sample_Data(data.Path()) || !Use_Own_Title(data.Path())) {
        fprintf(stderr, "The sample data set could not be written.\n");
        return 1;
    }
    Set_Asset_Root(data.Path());
    setenv("APPDATA", app_data.Path().c_str(), 1);

    HGE* hge = hgeCreate(HGE_VERSION);
    Headless_Engine& engine = *Headless();
    engine.Set_Presented_Cap(1);
    Script_Logo_Clicks(engine);
    Script_New_Player_And_Play(engine, PLAY);
    engine.Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
    engine.Script_Frame(HALL_DIALOGUE, Mouse_At(512, 384));
    engine.Set_Frame_Hook([](int frame) {
        if (frame == HALL_DIALOGUE) benchmark::RunSpecifiedBenchmarks();
    });
    Run_Program();
    hge->Release();
    benchmark::Shutdown();
    return 0;
}
