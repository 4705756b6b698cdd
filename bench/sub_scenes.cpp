// One frame (update and render) of the shard pairs of mini-game 33 in the updates after its skip: the 62
// shards joined at once, each with its burst alive, and the celebration running over the object.
// Headless, on the sample data set (chapter 6's study).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

const int CHAPTER_6 = 5, STUDY = 0;
const float SKIP_X = 512, SKIP_Y = 686;
const int REFIRE_FRAMES = 15; // the bursts fire again before their particles die out

void Shard_Pairs_After_Skip(benchmark::State& state)
{
    Sample_Game_Bench bench("<nm>Bench<ns>" + std::to_string(CHAPTER_6) + "<nl>" + std::to_string(STUDY) + "<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    HGE* hge = bench.hge;
    Headless_Engine& engine = *bench.engine;
    Cls_Game& game = *bench.game;
    game_globals.frame_delta_time = 0.01f;
    game.Open_Mini_Game(33);
    game.sub_scene_frame.help_page = false;
    engine.Set_Current_Input(Mouse_At(0, 0));
    for (int n = 0; n < 40; ++n) game.Update_Sub_Scene_Frame();
    game.sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
    engine.Set_Current_Input(Click_At(SKIP_X, SKIP_Y));
    game.mouse_x = SKIP_X;
    game.mouse_y = SKIP_Y;
    game.Update_Sub_Scene_33();
    engine.Set_Current_Input(Mouse_At(SKIP_X, SKIP_Y));
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % REFIRE_FRAMES == 0)
            for (Cls_Mg33_Shard& shard : game.shard_pairs.Mg33_Shards)
                if (shard.Joined) shard.Burst->FireAt(shard.Pos_X, shard.Pos_Y);
        game_globals.input_consumed = false;
        game.Update_Sub_Scene_33();
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene_33();
        hge->Gfx_EndScene();
        quads = engine.Presented().back().drawn.size();
    }
    state.counters["quads"] = double(quads);
}

} // namespace

BENCHMARK(Shard_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
