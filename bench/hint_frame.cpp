// One frame of the running game, update and render, in the sample hall while it explores: a hint
// run in flight (the twenty wisps with their trails on their way to the cupboard, circling and
// pulsing) and the hint sparkles of every object and hotspot of the chapter built. Headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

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
    Sample_Game_Bench bench("<nm>Bench<ns>0<nl>0<il0>4<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    Headless_Engine& engine = *bench.engine;
    std::unique_ptr<Cls_Game>& game = bench.game;
    {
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
}

} // namespace

BENCHMARK(Hint_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
