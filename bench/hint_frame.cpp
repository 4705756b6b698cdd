// One frame of the running game, update and render, in the sample hall while it explores: a hint
// run in flight (the twenty wisps with their trails on their way to the cupboard, circling and
// pulsing) and the hint sparkles of every object and hotspot of the chapter built. Headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

namespace {

const Frame_Input Pointer = Mouse_At(512, 300);
const Frame_Input Hint_Click = Click_At(60, 710);

void Run_Frame(Cls_Game& game, Headless_Engine& engine, const Frame_Input& input)
{
    engine.Set_Current_Input(input);
    bool finished = false, fullscreen = false;
    int music = 50, effects = 50;
    game.Update(finished, music, effects, fullscreen);
    game.Render();
}

void Hint_Frame(benchmark::State& state)
{
    Temp_Folder data;
    if (!Make_Sample_Data(data.Path())) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    const std::string saved_root = Asset_Root();
    Set_Asset_Root(data.Path());
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
        paths[i] = data.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    // The hall past its dialogues, exploring.
    data.Write_File("user/profile_01.txt", "<nm>Bench<ns>0<nl>0<il0>4<end>");

    HGE* hge = hgeCreate(HGE_VERSION);
    Headless_Engine& engine = *Headless();
    engine.Set_Presented_Cap(1);
    {
        auto game = std::make_unique<Cls_Game>(0, 50, paths);
        while (game->locations[0].fading_in) Run_Frame(*game, engine, Pointer);
        Run_Frame(*game, engine, Hint_Click);
        int runs = 1;
        for (auto _ : state) {
            Run_Frame(*game, engine, Pointer);
            if (game->hint_button.running) continue;
            // Another run once this one has ended, the gauge full again.
            state.PauseTiming();
            game->hint_button.recharging = false;
            Run_Frame(*game, engine, Hint_Click);
            ++runs;
            state.ResumeTiming();
        }
        state.counters["hint_runs"] = runs;
        int built = 0;
        for (const Cls_Hint_Target& target : game->hint_targets) built += target.kind != HINT_TARGET_NONE;
        state.counters["hint_targets"] = built;
    }
    hge->Release();
    Set_Asset_Root(saved_root);
}

} // namespace

BENCHMARK(Hint_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
