// The program's start on the sample data set. Run it under a display:
//     xvfb-run -a -s "-screen 0 1024x768x24" build/bench/bench_start_up
// BM_First_Frame/0 starts the real program as a new player does (full screen) and /1 with windowed
// settings; each time is from the process's start to its first frame on the screen. Every run
// also starts a bare SDL window that shows one OpenGL frame, as a process of its own, right
// before the program: bare_window_ms is its time, and x_bare_window the program's time over it.
// BM_Shell_Start_Up is the shell on the headless engine: its time is the process's CPU time from
// the program's entry to its first frame (pictures decoded on other threads included); wall_ms
// is the same in real time.
#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

#include <benchmark/benchmark.h>

#ifdef ASHFERN_PROGRAM
#include <GL/gl.h>
#include <SDL.h>
#endif

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Wall_Clock = std::chrono::steady_clock;

const std::string* Sample_Data()
{
    static Temp_Folder data;
    static const bool made = Make_Sample_Data(data.Path());
    return made ? &data.Path() : nullptr;
}

#ifdef ASHFERN_PROGRAM

// The line the desktop engine logs when its first frame is on the screen; the bare window writes it too.
const char* const first_frame_line = "Window: first frame shown";
// No start takes this long: the benchmark stops with an error instead.
const std::chrono::seconds start_deadline(120);
const char* const bare_window_argument = "--bare-window";

// The bare window: the engine's window and context, one cleared frame shown, the line written, and
// it waits to be ended.
int Show_Bare_Window(const char* signal_file)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::ofstream(signal_file) << first_frame_line << "\n";
    for (;;) SDL_WaitEvent(nullptr);
}

bool File_Holds(const std::filesystem::path& path, const char* text)
{
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str().find(text) != std::string::npos;
}

// A file below the folder that holds the first-frame line.
bool First_Frame_Logged(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && File_Holds(entry.path(), first_frame_line)) return true;
    return false;
}

// Starts a process with extra environment variables, waits until a file below watched_folder
// logs its first frame, ends it, and returns the seconds from its start to that frame (a
// negative number when it ended or took too long).
double Seconds_To_First_Frame(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
                              const std::string& watched_folder)
{
    std::vector<std::string> environment(variables);
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const Wall_Clock::time_point start = Wall_Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    double seconds = -1;
    int status = 0;
    while (Wall_Clock::now() - start < start_deadline && waitpid(child, &status, WNOHANG) == 0) {
        if (First_Frame_Logged(watched_folder)) {
            seconds = std::chrono::duration<double>(Wall_Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return seconds;
}

std::string This_Program()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

double Bare_Window_Seconds()
{
    Temp_Folder signal;
    return Seconds_To_First_Frame({This_Program(), bare_window_argument, signal.Path("shown")}, {}, signal.Path());
}

// The sample set keeps its user folder in Ashfern/Sample data/ below APPDATA; these settings are the
// new player's but windowed.
const char* const windowed_settings = "<pr>0<ms0>4<sn0>3<fs0>0<sc0>0<end>";

double Program_Seconds(const std::string& data, bool windowed)
{
    Temp_Folder app_data, state, runtime;
    if (windowed) app_data.Write_File("Ashfern/Sample data/ini_f.txt", windowed_settings);
    return Seconds_To_First_Frame({ASHFERN_PROGRAM, data},
                                  {"APPDATA=" + app_data.Path(), "XDG_STATE_HOME=" + state.Path(),
                                   "XDG_RUNTIME_DIR=" + runtime.Path(), "SDL_AUDIODRIVER=dummy"},
                                  state.Path());
}

void BM_First_Frame(benchmark::State& state)
{
    const std::string* data = Sample_Data();
    if (!data) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    const bool windowed = state.range(0) == 1;
    double bare_total = 0, program_total = 0;
    for (auto _ : state) {
        const double bare = Bare_Window_Seconds();
        const double program = Program_Seconds(*data, windowed);
        if (bare < 0 || program < 0) {
            state.SkipWithError("a start showed no frame");
            return;
        }
        bare_total += bare;
        program_total += program;
        state.SetIterationTime(program);
    }
    const double runs = double(state.iterations());
    state.counters["bare_window_ms"] = bare_total / runs * 1000;
    state.counters["x_bare_window"] = program_total / bare_total;
}
#endif

double Process_Cpu_Seconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_Shell_Start_Up(benchmark::State& state)
{
    const std::string* data = Sample_Data();
    if (!data) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    Environment_Guard guard{{"APPDATA", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}};
    const std::string saved_root = Asset_Root();
    Set_Asset_Root(*data);
    double wall_total = 0;
    for (auto _ : state) {
        Temp_Folder app_data, state_folder, runtime;
        setenv("APPDATA", app_data.Path().c_str(), 1);
        setenv("XDG_STATE_HOME", state_folder.Path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        HGE* hge = hgeCreate(HGE_VERSION);
        // The second frame begins once the first is drawn.
        Headless()->Set_Frame_Limit(2);
        const double cpu_start = Process_Cpu_Seconds();
        const Wall_Clock::time_point wall_start = Wall_Clock::now();
        double cpu = 0, wall = 0;
        Headless()->Set_Frame_Hook([&](int frame) {
            if (frame != 1) return;
            cpu = Process_Cpu_Seconds() - cpu_start;
            wall = std::chrono::duration<double>(Wall_Clock::now() - wall_start).count();
        });
        Run_Program();
        hge->Release();
        state.SetIterationTime(cpu);
        wall_total += wall;
    }
    Set_Asset_Root(saved_root);
    state.counters["wall_ms"] = wall_total / double(state.iterations()) * 1000;
}

} // namespace

#ifdef ASHFERN_PROGRAM
BENCHMARK(BM_First_Frame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5);
#endif
BENCHMARK(BM_Shell_Start_Up)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
#ifdef ASHFERN_PROGRAM
    if (argc == 3 && strcmp(argv[1], bare_window_argument) == 0) return Show_Bare_Window(argv[2]);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
