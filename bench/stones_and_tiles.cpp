// One frame (update and render) of the stones of mini-game 56, 79 stones with their 79 sparkles
// burning and a tool held over a stone, and of the hundred tiles of mini-game 57, 100 tiles with their
// 100 sparkles burning and one tile turning. Headless, on the sample data set (chapter 3).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int CHAPTER = 2, LABORATORY = 3, CRYPT = 4;
const int REFIRE_FRAMES = 30; // the sparkles burst again before their particles die out

struct Mini_Game
{
    int location, number;
    void (Cls_Game::*update)();
    void (Cls_Game::*render)();
};

// Runs the mini-game opened in its location of chapter 3 with its frame faded in; prepare sets up the
// scene to measure, fire bursts its sparkles; each iteration is one update and one render.
template <typename Prepare, typename Fire>
void Run_Mini_Game(benchmark::State& state, const Mini_Game& mini_game, Prepare prepare, Fire fire)
{
    Sample_Game_Bench bench("<nm>Bench<ns>" + std::to_string(CHAPTER) + "<nl>" + std::to_string(mini_game.location) +
                            "<end>");
    if (!bench.game) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    HGE* hge = bench.hge;
    Headless_Engine& engine = *bench.engine;
    std::unique_ptr<Cls_Game>& game = bench.game;
    {
        game_globals.frame_delta_time = 0.01f;
        game->Open_Mini_Game(mini_game.number);
        game->sub_scene_frame.help_page = false;
        engine.Set_Current_Input(Mouse_At(0, 0));
        for (int n = 0; n < 40; ++n) game->Update_Sub_Scene_Frame();
        prepare(*game, engine);
        size_t quads = 0;
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % REFIRE_FRAMES == 0) fire(*game);
            game_globals.input_consumed = false;
            ((*game).*mini_game.update)();
            hge->Gfx_BeginScene();
            ((*game).*mini_game.render)();
            hge->Gfx_EndScene();
            quads = engine.Presented().back().drawn.size();
        }
        state.counters["quads"] = double(quads);
    }
}

void Stones(benchmark::State& state)
{
    Run_Mini_Game(
        state, {LABORATORY, 56, &Cls_Game::Update_Sub_Scene_56, &Cls_Game::Render_Sub_Scene_56},
        [](Cls_Game& game, Headless_Engine& engine) {
            // Tool 3 in hand over stone 52, which it treats.
            Cls_Stones& stones = game.sub_scenes->stones;
            stones.Mg56_Selected_Tool = 3;
            const hgeRect& rect = stones.Mg56_Stones[52].Hit_Rects[0];
            engine.Set_Current_Input(Mouse_At((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2));
            game.mouse_x = (rect.x1 + rect.x2) / 2;
            game.mouse_y = (rect.y1 + rect.y2) / 2;
        },
        [](Cls_Game& game) {
            for (Cls_Stone& stone : game.sub_scenes->stones.Mg56_Stones) stone.Sparkle->FireAt(stone.X, stone.Y);
        });
}

void Tiles(benchmark::State& state)
{
    Run_Mini_Game(
        state, {CRYPT, 57, &Cls_Game::Update_Sub_Scene_57, &Cls_Game::Render_Sub_Scene_57},
        [](Cls_Game& game, Headless_Engine& engine) {
            engine.Set_Current_Input(Mouse_At(400, 400));
            game.mouse_x = game.mouse_y = 400;
        },
        [](Cls_Game& game) {
            Cls_Hundred_Tiles& tiles = game.sub_scenes->hundred_tiles;
            for (Cls_Rotating_Tile& tile : tiles.Mg57_Tiles)
                tile.Sparkle->FireAt(float(tile.Centre_X), float(tile.Centre_Y));
            // Tile 11 (at 0) turns all the time, never reaching its target.
            tiles.Mg57_Tiles[11].Angle = 0;
            tiles.Mg57_Turning = true;
            tiles.Mg57_Turning_Tile = 11;
            tiles.Mg57_Start_Angle = 0;
            tiles.Mg57_Target_Angle = -90;
        });
}

} // namespace

BENCHMARK(Stones)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
