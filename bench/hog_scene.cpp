// One update and one render of the garden's hidden-object scene at its fullest: the twelve items of
// the active round found and pulsing with their sparkles, the twelve of the other round lying in the
// picture, twelve names struck through, the full hint meter of 100 strips, and the reward with its 60
// stars. Headless, on the sample data set (chapter 1's garden).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

const uint32_t OPAQUE = 0xFF000000;
const int WARM_UP_FRAMES = 100;

// The active round found and pulsing from the start, the frame open and opaque; the sparkles keep what
// they have emitted.
void Hold_Full_Scene(Cls_Game& game, Cls_Hog_Scene& scene)
{
    game.sub_scene_frame.open = true;
    game.sub_scene_frame.alpha = OPAQUE;
    scene.completed = false;
    for (Cls_Hog_Item& item : scene.items[0]) {
        item.found = item.pulsing = true;
        item.flying = false;
        item.scale = 1.0f;
        item.pulse_count = 0;
        item.pulse_growing = true;
    }
}

void Hog_Scene(benchmark::State& state)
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
        game->hog_slot = 0;
        game->Open_Hog_Scene();
        Cls_Hog_Scene& scene = game->hog_scenes[0];
        engine.Set_Current_Input(Mouse_At(512, 300));
        Hold_Full_Scene(*game, scene);
        for (Cls_Hog_Item& item : scene.items[0]) Fire_Hog_Sparkle(item);
        for (int n = 0; n < WARM_UP_FRAMES; ++n) {
            game->Update_Hog_Scene();
            hge->Gfx_BeginScene();
            game->Render_Hog_Scene();
            hge->Gfx_EndScene();
        }
        size_t drawn = 0;
        for (auto _ : state) {
            Hold_Full_Scene(*game, scene);
            game->Update_Hog_Scene();
            // The reward and its stars draw only once the round is complete.
            scene.completed = true;
            for (Cls_Twinkle_Star& star : scene.twinkle_stars) star.hidden_time = 0;
            hge->Gfx_BeginScene();
            game->Render_Hog_Scene();
            hge->Gfx_EndScene();
            drawn = engine.Presented().back().drawn.size();
        }
        state.counters["drawn"] = double(drawn);
    }
}

} // namespace

BENCHMARK(Hog_Scene)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
