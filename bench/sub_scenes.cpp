// One frame (update and render) of the tile pile of mini-game 23 as it stands in the update after its
// skip: 102 tiles just taken off, their 102 bursts live, and every tile put through the free test
// against all 104. Headless, on the sample data set (chapter 4's forge).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

const int CHAPTER_4 = 3, FORGE = 4;
const int TILE_PAIRS = 23;
const int REFIRE_FRAMES = 30; // the bursts fire again before their particles die out

void Tile_Pairs_After_Skip(benchmark::State& state)
{
    Sample_Game_Bench bench("<nm>Bench<ns>" + std::to_string(CHAPTER_4) + "<nl>" + std::to_string(FORGE) + "<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    HGE* hge = bench.hge;
    Headless_Engine& engine = *bench.engine;
    Cls_Game& game = *bench.game;
    game_globals.frame_delta_time = 0.01f;
    game.Open_Mini_Game(TILE_PAIRS);
    game.sub_scene_frame.help_page = false;
    engine.Set_Current_Input(Mouse_At(0, 0));
    for (int n = 0; n < 40; ++n) game.Update_Sub_Scene_Frame();
    Cls_Tile_Pairs& tiles = game.tile_pairs;
    Mg23_Skip_Remove_Tiles(tiles);
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % REFIRE_FRAMES == 0)
            for (int i = 0; i < MG23_TILE_COUNT; ++i)
                if (i != MG23_KEY_TILE && i != MG23_KEY_TWIN)
                    tiles.Mg23_Tiles[i].Burst->FireAt(tiles.Mg23_Tiles[i].Pos_X, tiles.Mg23_Tiles[i].Pos_Y);
        // As in the first update after the skip, no tile has been found free yet.
        for (Cls_Mg23_Tile& tile : tiles.Mg23_Tiles) tile.Free = false;
        game_globals.input_consumed = false;
        game.Update_Sub_Scene_23();
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene_23();
        hge->Gfx_EndScene();
        quads = engine.Presented().back().drawn.size();
    }
    state.counters["quads"] = double(quads);
}

} // namespace

BENCHMARK(Tile_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
