// The sub-scene frame's pass 0 as a mini-game draws it while unsolved, with the skip bar full: the
// border of 4 corners and 2,704 edge pieces, the bar and its 218 segments, the buttons, the title and
// the skip label. Headless, on the sample data set (chapter 1's garden, mini-game 2 open).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

const int MINI_GAME = 2;

void Sub_Scene_Frame(benchmark::State& state)
{
    Sample_Game_Bench bench("<nm>Bench<ns>0<nl>1<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    HGE* hge = bench.hge;
    Headless_Engine& engine = *bench.engine;
    std::unique_ptr<Cls_Game>& game = bench.game;
    {
        game_globals.frame_delta_time = 0.01f;
        game->Open_Mini_Game(MINI_GAME);
        game->sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
        engine.Set_Current_Input(Mouse_At(512, 300));
        for (int n = 0; n < 40; ++n) game->Update_Sub_Scene_Frame();
        size_t quads = 0;
        for (auto _ : state) {
            hge->Gfx_BeginScene();
            game->Render_Sub_Scene_Frame(MINI_GAME, FRAME_PASS_BORDER);
            hge->Gfx_EndScene();
            quads = engine.Presented().back().drawn.size();
        }
        state.counters["quads"] = double(quads);
    }
}

} // namespace

BENCHMARK(Sub_Scene_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
