// The real program on the sample data set, headless, measured at its heaviest frames: the hall of
// chapter 1 with its first dialogue open, and for each chapter index three frames of the headless
// player's run of the chapter from a profile naming it: the frame with the most quads, the costliest
// steady frame, and the frame of the first location change.
//
// A run of the program is the same every time: the engine's clock is fixed (0.01 s a frame), its
// random numbers start from a fixed seed, and the state the game keeps outside its game object is set
// back before each run. A benchmark restores its frame by running the program again up to it, then
// measures from inside the program's frame loop; an iteration is one whole frame, the program's frame
// and render callbacks (the game's Update and Render). The hall's dialogue stays as it is, frame after
// frame.
//
// A chapter's frame with the most quads is often a passing one (a burst of particles, a sub-scene that
// closes over its location), and so is a location change (the fade reaches black, the profile is
// saved with its fsync, the next location starts its stage): their benchmarks measure that one frame,
// with the input the player gave it, once in each run of the program: run them with repetitions. The
// steady frame is where the player stays longest at the highest cost: of every stretch of 50 frames in
// which the player gave the same input and pressed nothing (it waits in a mini-game, watches a
// location), the one whose median frame took the most CPU time in the player's run; its benchmark
// measures the 50 frames of that stretch, each iteration one of them as the player met it, and the
// time is their mean. Which stretch is chosen rests on times taken on the machine, so on a busy
// machine another stretch of about the same cost may be chosen from run to run.
//
// The CPU time is per frame. The counters describe the measured frame (for a stretch, its last): "quads"
// drawn, "texture runs" and "blend runs" (runs of consecutive quads with one texture, with one blend
// mode), "runs" (the draw calls of the desktop renderer, which gathers quads of one texture and blend
// mode into one where the quads between allow), and for a chapter "frame" (the first measured frame
// of the player's run) and "finished" (0: the player did not end the chapter within its budget; the
// frames are those of the part it played).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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
// The frames of a steady stretch: half a second of play.
const int STEADY_FRAMES = 50;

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
    counts.runs = frame.Runs();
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
// still runs); observe runs at the start of every frame, after that frame's input is given; measure
// runs at the start of measured_frame, and the program closes after it. The measured frame draws up to
// measured_quads quads.
struct Program_Run
{
    std::function<void(Headless_Engine&, const Temp_Folder& app_data)> set_up;
    std::function<void(int frame)> observe;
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
        if (run.observe) run.observe(frame);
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

// What the player's run showed at the start of one frame, and the CPU time that frame then took.
struct Frame_Sample
{
    bool in_chapter = false; // the chapter's game object runs
    int location = -1;
    float mouse_x = 0, mouse_y = 0, delta = 0;
    int key = 0, ch = 0;
    double cpu_seconds = -1; // -1: not taken
};

bool Same_Input(const Frame_Sample& a, const Frame_Sample& b)
{
    return a.mouse_x == b.mouse_x && a.mouse_y == b.mouse_y && a.delta == b.delta && a.key == b.key && a.ch == b.ch;
}

double Thread_Cpu_Seconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The player's whole run of a chapter and the frames its benchmarks measure.
struct Chapter_Run
{
    Player_Report report;
    int steady_frame = -1;    // the first frame of the costliest steady stretch
    int location_change = -1; // the frame in which the location first changed
    int left_location = -1;   // the location it left
};

// The first frame of the stretch of STEADY_FRAMES frames, each with the input of the first and nothing
// pressed, whose median CPU time is the highest; -1 when there is none.
int Costliest_Steady_Stretch(const std::vector<Frame_Sample>& samples)
{
    int costliest = -1;
    double highest = -1;
    std::vector<double> costs(STEADY_FRAMES);
    for (size_t first = 0; first + STEADY_FRAMES <= samples.size(); ++first) {
        const Frame_Sample& start = samples[first];
        if (start.key || start.ch) continue;
        bool steady = true;
        for (int i = 0; i < STEADY_FRAMES && steady; ++i) {
            const Frame_Sample& sample = samples[first + i];
            steady = sample.in_chapter && sample.cpu_seconds >= 0 && Same_Input(sample, start);
            costs[i] = sample.cpu_seconds;
        }
        if (!steady) continue;
        std::nth_element(costs.begin(), costs.begin() + STEADY_FRAMES / 2, costs.end());
        if (costs[STEADY_FRAMES / 2] > highest) {
            highest = costs[STEADY_FRAMES / 2];
            costliest = int(first);
        }
    }
    return costliest;
}

// The frame after which the chapter's game shows another location for the first time; -1: none.
int First_Location_Change(const std::vector<Frame_Sample>& samples)
{
    for (size_t frame = 1; frame < samples.size(); ++frame) {
        const Frame_Sample &before = samples[frame - 1], &after = samples[frame];
        if (before.in_chapter && after.in_chapter && before.location != after.location) return int(frame - 1);
    }
    return -1;
}

// The player's whole run of the chapter, made once per chapter.
const Chapter_Run& Player_Run(const Chapter_Bench& bench)
{
    static Chapter_Run runs[std::size(chapter_benches)];
    static bool made[std::size(chapter_benches)] = {};
    Chapter_Run& chapter_run = runs[bench.chapter];
    if (made[bench.chapter]) return chapter_run;
    Program_Run run;
    std::unique_ptr<Headless_Player> player;
    run.set_up = [&](Headless_Engine& engine, const Temp_Folder& app_data) {
        player = Start_Player(engine, app_data, bench);
    };
    std::vector<Frame_Sample> samples;
    double frame_start = 0;
    run.observe = [&](int frame) {
        const double now = Thread_Cpu_Seconds();
        if (frame > 0 && size_t(frame) == samples.size()) samples.back().cpu_seconds = now - frame_start;
        samples.resize(size_t(frame) + 1);
        Frame_Sample& sample = samples.back();
        const Shell_State& shell = Shell();
        sample.in_chapter = shell.game_running && shell.game && shell.game->chapter_index == bench.chapter;
        if (sample.in_chapter) sample.location = shell.game->location_index;
        Headless_Engine& engine = *Headless();
        engine.Input_GetMousePos(&sample.mouse_x, &sample.mouse_y);
        sample.key = engine.Input_GetKey();
        sample.ch = engine.Input_GetChar();
        sample.delta = engine.Timer_GetDelta();
        frame_start = Thread_Cpu_Seconds();
    };
    Run(run);
    chapter_run.report = player->Report();
    chapter_run.steady_frame = Costliest_Steady_Stretch(samples);
    chapter_run.location_change = First_Location_Change(samples);
    if (chapter_run.location_change >= 0) chapter_run.left_location = samples[chapter_run.location_change].location;
    made[bench.chapter] = true;
    return chapter_run;
}

// Runs the player's run of the chapter again up to the frame and measures it (with the benchmark's
// iterations: the frames from it on); false when the frame is not one of the chapter's game. check
// runs after the measurement and gives an error or "" when the run came to the same frame again.
bool Measure_Chapter_Frame(benchmark::State& state, const Chapter_Bench& bench, const Chapter_Run& chapter_run,
                           int frame, const std::function<std::string(const Frame_Counts&)>& check)
{
    Program_Run run;
    std::unique_ptr<Headless_Player> player;
    run.set_up = [&](Headless_Engine& engine, const Temp_Folder& app_data) {
        player = Start_Player(engine, app_data, bench);
    };
    run.measured_frame = frame;
    run.measured_quads = chapter_run.report.heaviest_quads;
    std::string error = "the frame is not one of the chapter's game";
    run.measure = [&] {
        const Shell_State& shell = Shell();
        if (!shell.game_running || !shell.game || shell.game->chapter_index != bench.chapter) return;
        error = check(Measure_Frames(state));
    };
    Run(run);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return false;
    }
    state.counters["frame"] = frame;
    state.counters["finished"] = chapter_run.report.finished;
    return true;
}

void BM_Chapter_Heaviest_Frame(benchmark::State& state, const Chapter_Bench& bench)
{
    const Chapter_Run& chapter_run = Player_Run(bench);
    const Player_Report& report = chapter_run.report;
    if (report.heaviest_frame < 0 || report.heaviest_chapter != bench.chapter) {
        state.SkipWithError("the player drew no frame of the chapter");
        return;
    }
    Measure_Chapter_Frame(state, bench, chapter_run, report.heaviest_frame, [&](const Frame_Counts& counts) {
        return counts.quads == report.heaviest_quads ? "" : "the run did not come to the same frame again";
    });
}

void BM_Chapter_Steady_Frame(benchmark::State& state, const Chapter_Bench& bench)
{
    const Chapter_Run& chapter_run = Player_Run(bench);
    if (chapter_run.steady_frame < 0) {
        state.SkipWithError("the player stayed nowhere in the chapter");
        return;
    }
    Measure_Chapter_Frame(state, bench, chapter_run, chapter_run.steady_frame,
                          [](const Frame_Counts&) { return std::string(); });
}

void BM_Chapter_Location_Change(benchmark::State& state, const Chapter_Bench& bench)
{
    const Chapter_Run& chapter_run = Player_Run(bench);
    if (chapter_run.location_change < 0) {
        state.SkipWithError("the player did not change location in the chapter");
        return;
    }
    Measure_Chapter_Frame(state, bench, chapter_run, chapter_run.location_change, [&](const Frame_Counts&) {
        return Shell().game->location_index != chapter_run.left_location ? "" : "the run did not change location again";
    });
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
    struct Chapter_Benchmark
    {
        const char* name;
        void (*measure)(benchmark::State&, const Chapter_Bench&);
        int frames;
    };
    const Chapter_Benchmark kinds[] = {{"BM_Chapter_Heaviest_Frame/", BM_Chapter_Heaviest_Frame, 1},
                                       {"BM_Chapter_Steady_Frame/", BM_Chapter_Steady_Frame, STEADY_FRAMES},
                                       {"BM_Chapter_Location_Change/", BM_Chapter_Location_Change, 1}};
    for (const Chapter_Benchmark& kind : kinds)
        for (const Chapter_Bench& bench : chapter_benches)
            benchmark::RegisterBenchmark((kind.name + std::to_string(bench.chapter)).c_str(), kind.measure, bench)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(kind.frames);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
