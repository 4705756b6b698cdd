// One frame (update and render) of a sub-scene in its busiest moment. Mini-game 29 just after its skip:
// all 38 mosaic pieces fly to their places with their trails, 76 particle systems updated and drawn.
// Headless, on the sample data set (chapter 5's chapel).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/sample_game.h"

namespace {

const int CHAPTER_5 = 4, CHAPEL = 4;
// The shortest flight lands after some nine frames: the skip is laid out again before that.
const int RESKIP_FRAMES = 8;

// Every piece back on its start point, then the skip's flights from there, trails burning.
void Skip_Mosaic(Cls_Mosaic& block)
{
    Mg29_Preset(block);
    Mg29_Skip_Action(block);
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) piece.Trail->FireAt(piece.X, piece.Y);
}

void Mosaic_After_Skip(benchmark::State& state)
{
    Sample_Game_Bench bench("<nm>Bench<ns>" + std::to_string(CHAPTER_5) + "<nl>" + std::to_string(CHAPEL) + "<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    Cls_Game& game = *bench.game;
    game_globals.frame_delta_time = 0.01f;
    game.Open_Mini_Game(29);
    game.sub_scene_frame.help_page = false;
    bench.engine->Set_Current_Input(Mouse_At(512, 384));
    game.mouse_x = 512;
    game.mouse_y = 384;
    for (int n = 0; n < 40; ++n) game.Update_Sub_Scene_Frame();
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RESKIP_FRAMES == 0) Skip_Mosaic(game.mosaic);
        game_globals.input_consumed = false;
        game.Update_Sub_Scene_29();
        bench.hge->Gfx_BeginScene();
        game.Render_Sub_Scene_29();
        bench.hge->Gfx_EndScene();
        quads = bench.engine->Presented().back().drawn.size();
    }
    state.counters["quads"] = double(quads);
}

} // namespace

BENCHMARK(Mosaic_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
