// The real program on the sample data set, headless, measured at its heaviest frames: the hall of
// chapter 1 with its first dialogue open, and for each chapter index the frame with the most quads that
// the headless player meets while it plays the chapter from a profile naming it.
//
// A run of the program is the same every time: the engine's clock is fixed (0.01 s a frame), its
// random numbers start from a fixed seed, and the state the game keeps outside its game object is set
// back before each run. A benchmark restores its frame by running the program again up to it, then
// measures from inside the program's frame loop; an iteration is one whole frame, the program's frame
// and render callbacks (the game's Update and Render). The hall's dialogue stays as it is, frame after
// frame. A chapter's heaviest frame is often a passing one (a burst of particles, a sub-scene that
// closes over its location), so its benchmark measures that one frame, with the input the player gave
// it, once in each run of the program: run it with repetitions.
//
// The CPU time is per frame. The counters describe the measured frame: "quads" drawn, "texture runs"
// and "blend runs" (runs of consecutive quads with one texture, with one blend mode), "runs" (the draw
// calls of the desktop renderer, which starts a new one at a change of either), and for a chapter
// "frame" (the frame of the player's run) and "finished" (0: the player did not end the chapter within
// its budget; the frame is the heaviest of those it played).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "locations/location_visuals.h"
#include "platform/c_random.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "sub_scenes/sub_scene_frame.h"
#include "sub_scenes/swing.h"
#include "tests/e2e/headless_player.h"
#include "tests/e2e/program_script.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

namespace {

const int PLAY = 25, ESCAPE_INTRO = 60;
// Every fade and the dialogue's own fade-in have ended by then.
const int HALL_DIALOGUE = 150;

// The headless player starts once the logos have been clicked away.
const int PLAYER_FIRST_FRAME = 30;

struct Chapter_Bench
{
    int chapter;
    int budget; // frames the player may play
};

const Chapter_Bench chapter_benches[] = {{0, 25000}, {1, 30000}, {2, 36000}, {3, 40000},
                                         {4, 40000}, {5, 40000}, {6, 40000}, {7, 40000}};

// The sample data set, made once for the run; null when it could not be written.
const std::string* Data_Folder()
{
    static Temp_Folder data;
    static const bool made = Make_Sample_Data(data.Path()) && Use_Own_Title(data.Path());
    return made ? &data.Path() : nullptr;
}

struct Frame_Counts
{
    int quads = 0, texture_runs = 0, blend_runs = 0, runs = 0;
};

Frame_Counts Count(const Presented_Frame& frame)
{
    Frame_Counts counts;
    counts.runs = frame.runs;
    const hgeQuad* last = nullptr;
    for (const Drawn& drawn : frame.drawn) {
        if (drawn.kind != Drawn::QUAD) continue;
        ++counts.quads;
        if (!last || last->tex != drawn.quad.tex) ++counts.texture_runs;
        if (!last || last->blend != drawn.quad.blend) ++counts.blend_runs;
        last = &drawn.quad;
    }
    return counts;
}

unsigned Fixed_Seed()
{
    return 1;
}

// What the game keeps outside its game object for the life of the process, as a fresh program has it;
// the swinging pointer's target is drawn from a fixed seed in place of the clock.
void Reset_Process_State()
{
    close_up_4_wait_timer = 0;
    mesh_wobble_clock = 0;
    C_Srand(1);
    mg54_seed_source = Fixed_Seed;
}

// A run of the program on a user folder of its own. set_up scripts the engine (a frame hook it sets
// still runs); measure runs at the start of measured_frame, after that frame's input is given, and the
// program closes after it. The measured frame draws up to measured_quads quads.
struct Program_Run
{
    std::function<void(Headless_Engine&, const Temp_Folder& app_data)> set_up;
    int measured_frame = -1;
    int measured_quads = 0;
    std::function<void()> measure;
};

// The engine records each frame's drawing in one of two lists, taken in turn, which grow to the most
// a frame has drawn. Both are made long enough for the measured frame beforehand: the heaviest frame
// would otherwise be measured growing one, which the desktop renderer, whose vertex buffer has a fixed
// size, never does.
void Presize_Drawing_Lists(Headless_Engine& engine, int quads)
{
    const hgeQuad quad = {};
    for (int list = 0; list < 2; ++list) {
        engine.Gfx_BeginScene();
        for (int q = 0; q < quads; ++q) engine.Gfx_RenderQuad(&quad);
        engine.Gfx_EndScene();
    }
}

void Run(const Program_Run& run)
{
    Temp_Folder app_data, state;
    setenv("APPDATA", app_data.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    Reset_Process_State();
    HGE* hge = hgeCreate(HGE_VERSION);
    Headless_Engine& engine = *Headless();
    engine.Set_Presented_Cap(1);
    Presize_Drawing_Lists(engine, run.measured_quads);
    Script_Logo_Clicks(engine);
    if (run.set_up) run.set_up(engine, app_data);
    const std::function<void(int)> earlier_hook = engine.Frame_Hook();
    engine.Set_Frame_Hook([&](int frame) {
        if (earlier_hook) earlier_hook(frame);
        if (frame != run.measured_frame) return;
        run.measure();
        Frame_Input close;
        close.close_request = true;
        engine.Set_Current_Input(close);
    });
    Run_Program();
    engine.Set_Frame_Hook(nullptr);
    hge->Release();
}

// Whole frames, each with the input of the measured frame; the counts are those of the last.
Frame_Counts Measure_Frames(benchmark::State& state)
{
    for (auto _ : state) {
        Frame_Func();
        Render_Func();
    }
    const Frame_Counts counts = Count(Headless()->Presented().back());
    state.counters["quads"] = counts.quads;
    state.counters["texture runs"] = counts.texture_runs;
    state.counters["blend runs"] = counts.blend_runs;
    state.counters["runs"] = counts.runs;
    return counts;
}

void BM_Hall_Dialogue(benchmark::State& state)
{
    Program_Run run;
    run.set_up = [](Headless_Engine& engine, const Temp_Folder&) {
        Script_New_Player_And_Play(engine, PLAY);
        engine.Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
        engine.Script_Frame(HALL_DIALOGUE, Mouse_At(512, 384));
    };
    run.measured_frame = HALL_DIALOGUE;
    bool started = false;
    run.measure = [&] {
        started = Shell().game_running;
        if (started) Measure_Frames(state);
    };
    Run(run);
    if (!started) state.SkipWithError("the game did not start");
}

// The player plays the chapter from a profile that names it.
std::unique_ptr<Headless_Player> Start_Player(Headless_Engine& engine, const Temp_Folder& app_data,
                                              const Chapter_Bench& bench)
{
    app_data.Write_File("Ashfern/Sample data/profile_01.txt",
                        "<nm>Player<ns>" + std::to_string(bench.chapter) + "<end>");
    auto player = std::make_unique<Headless_Player>(engine);
    player->Play({PLAYER_FIRST_FRAME, bench.chapter, bench.budget});
    return player;
}

// The player's whole run of the chapter, made once per chapter.
const Player_Report& Player_Run(const Chapter_Bench& bench)
{
    static Player_Report reports[std::size(chapter_benches)];
    static bool made[std::size(chapter_benches)] = {};
    Player_Report& report = reports[bench.chapter];
    if (made[bench.chapter]) return report;
    Program_Run run;
    std::unique_ptr<Headless_Player> player;
    run.set_up = [&](Headless_Engine& engine, const Temp_Folder& app_data) {
        player = Start_Player(engine, app_data, bench);
    };
    Run(run);
    report = player->Report();
    made[bench.chapter] = true;
    return report;
}

void BM_Chapter_Heaviest_Frame(benchmark::State& state, const Chapter_Bench& bench)
{
    const Player_Report& report = Player_Run(bench);
    if (report.heaviest_frame < 0 || report.heaviest_chapter != bench.chapter) {
        state.SkipWithError("the player drew no frame of the chapter");
        return;
    }
    Program_Run run;
    std::unique_ptr<Headless_Player> player;
    run.set_up = [&](Headless_Engine& engine, const Temp_Folder& app_data) {
        player = Start_Player(engine, app_data, bench);
    };
    run.measured_frame = report.heaviest_frame;
    run.measured_quads = report.heaviest_quads;
    Frame_Counts counts;
    bool measured = false;
    run.measure = [&] {
        const Shell_State& shell = Shell();
        if (!shell.game_running || !shell.game || shell.game->chapter_index != bench.chapter) return;
        counts = Measure_Frames(state);
        measured = true;
    };
    Run(run);
    if (!measured) {
        state.SkipWithError("the heaviest frame is not one of the chapter's game");
        return;
    }
    state.counters["frame"] = report.heaviest_frame;
    state.counters["finished"] = report.finished;
    if (counts.quads != report.heaviest_quads) state.SkipWithError("the run did not come to the same frame again");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string* data = Data_Folder();
    if (!data) {
        fprintf(stderr, "The sample data set could not be written.\n");
        return 1;
    }
    Set_Asset_Root(*data);
    benchmark::RegisterBenchmark("BM_Hall_Dialogue", BM_Hall_Dialogue)->Unit(benchmark::kMicrosecond);
    for (const Chapter_Bench& bench : chapter_benches)
        benchmark::RegisterBenchmark(("BM_Chapter_Heaviest_Frame/" + std::to_string(bench.chapter)).c_str(),
                                     BM_Chapter_Heaviest_Frame, bench)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
