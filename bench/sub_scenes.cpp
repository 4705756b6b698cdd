// One frame (update and render) of a mini-game in the updates after its skip, with the bursts of its
// pieces alive. The tile pile of mini-game 23: 102 tiles just taken off, their 102 bursts live, and
// every tile put through the free test against all 104 (chapter 4's forge). The shard pairs of
// mini-game 33: the 62 shards joined at once, each with its burst alive, and the celebration running
// over the object (chapter 6's study). The mosaic of mini-game 29: all 38 pieces fly to their places
// with their trails, 76 particle systems updated and drawn (chapter 5's chapel). Headless, on the
// sample data set.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

const int CHAPTER_4 = 3, FORGE = 4;
const int TILE_PAIRS = 23;
const int REFIRE_FRAMES = 30; // the tiles' bursts fire again before their particles die out
const int CHAPTER_6 = 5, STUDY = 0;
const float SKIP_X = 512, SKIP_Y = 686;
const int SHARD_REFIRE_FRAMES = 15; // the shards' bursts fire again before their particles die out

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
        if (++frame % SHARD_REFIRE_FRAMES == 0)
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

BENCHMARK(Tile_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK(Shard_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mosaic_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
