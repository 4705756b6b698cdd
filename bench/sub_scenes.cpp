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
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int CHAPTER_4 = 3, FORGE = 4;
const int TILE_PAIRS = 23;
const int REFIRE_FRAMES = 30; // the tiles' bursts fire again before their particles die out
const int CHAPTER_6 = 5, STUDY = 0;
const float SKIP_X = 512, SKIP_Y = 686;
const int SHARD_REFIRE_FRAMES = 15; // the shards' bursts fire again before their particles die out

// The sample game at a location of a chapter, the sub-scene open with its help page closed and its
// opening done, the mouse at the point; null (and the benchmark skipped) when the data set cannot be
// written.
Cls_Game* Open_Sub_Scene(benchmark::State& state, Sample_Game_Bench& bench, int number, float mouse_x, float mouse_y)
{
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return nullptr;
    }
    Cls_Game& game = *bench.game;
    game_globals.frame_delta_time = 0.01f;
    game.Open_Mini_Game(number);
    game.sub_scene_frame.help_page = false;
    bench.engine->Set_Current_Input(Mouse_At(mouse_x, mouse_y));
    game.mouse_x = mouse_x;
    game.mouse_y = mouse_y;
    for (int n = 0; n < 40; ++n) game.Update_Sub_Scene_Frame();
    return &game;
}

std::string Profile_At(int chapter, int location)
{
    return "<nm>Bench<ns>" + std::to_string(chapter) + "<nl>" + std::to_string(location) + "<end>";
}

// One frame of a sub-scene, its update and its drawing; gives the quads drawn.
size_t Sub_Scene_Frame(Sample_Game_Bench& bench, void (Cls_Game::*update)(), void (Cls_Game::*render)())
{
    game_globals.input_consumed = false;
    (bench.game.get()->*update)();
    bench.hge->Gfx_BeginScene();
    (bench.game.get()->*render)();
    bench.hge->Gfx_EndScene();
    return bench.engine->Presented().back().drawn.size();
}

void Tile_Pairs_After_Skip(benchmark::State& state)
{
    Sample_Game_Bench bench(Profile_At(CHAPTER_4, FORGE));
    Cls_Game* game = Open_Sub_Scene(state, bench, TILE_PAIRS, 0, 0);
    if (!game) return;
    Cls_Tile_Pairs& tiles = game->sub_scenes->tile_pairs;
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
        quads = Sub_Scene_Frame(bench, &Cls_Game::Update_Sub_Scene_23, &Cls_Game::Render_Sub_Scene_23);
    }
    state.counters["quads"] = double(quads);
}

void Shard_Pairs_After_Skip(benchmark::State& state)
{
    Sample_Game_Bench bench(Profile_At(CHAPTER_6, STUDY));
    Cls_Game* game = Open_Sub_Scene(state, bench, 33, 0, 0);
    if (!game) return;
    game->sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
    bench.engine->Set_Current_Input(Click_At(SKIP_X, SKIP_Y));
    game->mouse_x = SKIP_X;
    game->mouse_y = SKIP_Y;
    game->Update_Sub_Scene_33();
    bench.engine->Set_Current_Input(Mouse_At(SKIP_X, SKIP_Y));
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % SHARD_REFIRE_FRAMES == 0)
            for (Cls_Mg33_Shard& shard : game->sub_scenes->shard_pairs.Mg33_Shards)
                if (shard.Joined) shard.Burst->FireAt(shard.Pos_X, shard.Pos_Y);
        quads = Sub_Scene_Frame(bench, &Cls_Game::Update_Sub_Scene_33, &Cls_Game::Render_Sub_Scene_33);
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
    Sample_Game_Bench bench(Profile_At(CHAPTER_5, CHAPEL));
    Cls_Game* game = Open_Sub_Scene(state, bench, 29, 512, 384);
    if (!game) return;
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RESKIP_FRAMES == 0) Skip_Mosaic(game->sub_scenes->mosaic);
        quads = Sub_Scene_Frame(bench, &Cls_Game::Update_Sub_Scene_29, &Cls_Game::Render_Sub_Scene_29);
    }
    state.counters["quads"] = double(quads);
}

} // namespace

BENCHMARK(Tile_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK(Shard_Pairs_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mosaic_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
