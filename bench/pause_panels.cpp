// Frames of the sample hall, on the headless engine, with a pause panel open: the diary with its
// fifty spark bursts alive, and the message bubble of three lines, whose frame takes some 1,100
// edge quads. Update and render are measured apart.
//     build/bench/bench_pause_panels
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sample_game.h"
#include "engine/headless/headless.h"
#include "game/game.h"

namespace {

// The hall's exploration stage, where its message spot works.
const int HALL_EXPLORATION_STAGE = 4;
// Bursts that keep emitting: about nine sparks alive in each, as a burst has just after firing.
const int STEADY_EMISSION = 12;

// The sample hall in its exploration stage, faded in; the data set is made once per run.
class Sample_Hall
{
public:
    Sample_Hall() : bench("<nm>Bench<ns>0<end>")
    {
        if (!bench.game) return;
        Cls_Location& hall = bench.game->locations[0];
        hall.fading_in = false;
        hall.stage_index = HALL_EXPLORATION_STAGE;
    }

    void Update()
    {
        bool finished = false;
        bench.game->Update(finished, music, effects, fullscreen);
    }

    Sample_Game_Bench bench;
    std::unique_ptr<Cls_Game>& game = bench.game;
    int music = 50, effects = 50;
    bool fullscreen = false;
};

void Open_Diary(Sample_Hall& hall)
{
    Cls_Diary& diary = hall.game->diary;
    diary.open = true;
    for (int k = 0; k < DIARY_BURST_COUNT; ++k) {
        hgeParticleSystem& system = *diary.bursts[k].system;
        system.info.lifetime = -1;
        system.info.emission = STEADY_EMISSION;
        system.FireAt(210 + 4.8f * k, 100 + 10.8f * k);
    }
    // Long enough for every burst to fill up.
    for (int i = 0; i < 200; ++i) {
        hall.Update();
        hall.game->Render();
    }
}

// The hall's first dialogue page, three lines long, in the bubble.
void Open_Bubble(Sample_Hall& hall)
{
    Cls_Dialogue_Box& box = hall.game->locations[0].dialogue_box;
    box.current_block = 0;
    box.blocks[0].line_count = 3;
    box.blocks[0].framed = true;
    hall.game->mouse_x = 940;
    hall.game->mouse_y = 230;
    Headless()->Set_Current_Input(Click_At(940, 230));
    hall.game->Render();
    Headless()->Set_Current_Input(Frame_Input());
}

void Measure(benchmark::State& state, void (*open)(Sample_Hall&), bool render)
{
    Sample_Hall hall;
    if (!hall.game) {
        state.SkipWithError("the sample data set cannot be made");
        return;
    }
    open(hall);
    for (auto _ : state) {
        if (render)
            hall.game->Render();
        else
            hall.Update();
    }
    int sparks = 0;
    for (const Cls_Diary_Burst& burst : hall.game->diary.bursts) sparks += burst.system->GetParticlesAlive();
    state.counters["sparks"] = sparks;
    if (render) state.counters["quads"] = double(Headless()->Presented().back().drawn.size());
}

void BM_Diary_Update(benchmark::State& state)
{
    Measure(state, Open_Diary, false);
}
void BM_Diary_Render(benchmark::State& state)
{
    Measure(state, Open_Diary, true);
}
void BM_Message_Bubble_Update(benchmark::State& state)
{
    Measure(state, Open_Bubble, false);
}
void BM_Message_Bubble_Render(benchmark::State& state)
{
    Measure(state, Open_Bubble, true);
}

BENCHMARK(BM_Diary_Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Diary_Render)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Message_Bubble_Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Message_Bubble_Render)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
