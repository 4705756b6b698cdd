// Loading chapter 1 of the sample data set: the game object's whole constructor, loading screen
// included, on the headless engine (no upload to a graphics card). The dense chapter is the same
// with every picture of its own replaced by a dense 2048 x 2048 one of the same format; the bare
// decode reads and decodes those dense files with libspng and libjpeg-turbo alone, the floor a
// chapter load can reach. Each runs with one worker thread decoding and with one per core
// (argument 0). Times are wall-clock times per run; the CPU column is the whole process's.
//
// The faults counter is the page faults a run takes (the first touch of fresh memory): they cost
// the same wherever a decoded picture is kept, and dominate the dense runs on some machines.
//
// Three runs measure memory, once each: the dense chapter loaded 30 times over (resident size after
// the first and after the last load: it stays flat), a chapter whose every picture is a 45-byte
// PNG claiming 8192 x 8192 pixels, and one whose every picture is a valid 8 KB PNG of 8192 x 8192
// pixels (the most resident memory while it loads, in a process of its own, beside the resident
// size it starts from, and the pictures refused for the picture budget).
//
// Progressive JPEGs: the decoding of an 8192 x 8192 JPEG by its number of scans, and what a
// decoding is counted to allocate beside the most it does allocate.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <spng.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/file_bytes.h"
#include "engine/common/picture_decode.h"
#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/picture_forms.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/files.h"
#include "tools/data_writers/images.h"
#include "tools/sample_data.h"

namespace {

const int Dense_Size = 2048;
const int Load_Cycles = 30;

bool Is_Picture(const std::string& name)
{
    return name.size() > 4 &&
           (name.compare(name.size() - 4, 4, ".png") == 0 || name.compare(name.size() - 4, 4, ".jpg") == 0);
}

// The pictures in a folder of the data set whose names start so, as "folder/name".
std::vector<std::string> Pictures_In(const std::string& root, const std::string& folder, const std::string& start)
{
    std::vector<std::string> names;
    DIR* dir = opendir((root + "/" + folder).c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (Is_Picture(name) && name.compare(0, start.size(), start) == 0) names.push_back(folder + "/" + name);
    }
    closedir(dir);
    return names;
}

// The pictures of chapter 1's own: "textures/1_*.png" and "textures/1_*.jpg".
std::vector<std::string> Chapter_Pictures(const std::string& root)
{
    return Pictures_In(root, "textures", "1_");
}

// Writes the pictures side by side on every core.
bool Make_Dense(const std::string& root)
{
    const std::vector<std::string> names = Chapter_Pictures(root);
    std::vector<char> written(names.size(), 0);
    std::vector<std::thread> writers;
    const size_t count = std::max(1u, std::thread::hardware_concurrency());
    for (size_t w = 0; w < count; ++w) {
        writers.emplace_back([&, w] {
            for (size_t i = w; i < names.size(); i += count) {
                const std::string path = root + "/" + names[i];
                const std::vector<uint32_t> pixels = Dense_Picture(Dense_Size, Dense_Size, uint32_t(i));
                written[i] = path.compare(path.size() - 4, 4, ".png") == 0
                                 ? Write_Png_Pixels(path, Dense_Size, Dense_Size, pixels)
                                 : Write_Jpeg_Pixels(path, Dense_Size, Dense_Size, pixels);
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    return !names.empty() && std::find(written.begin(), written.end(), 0) == written.end();
}

// A PNG signature, a header of 8192 x 8192 RGBA pixels and the end: 45 bytes.
std::string Picture_Bomb()
{
    return Png_Start(8192, 8192, PNG_RGBA) + Png_Chunk("IEND", "");
}

// Every picture of the data set becomes the same file.
bool Replace_Every_Picture(const Temp_Folder& folder, const std::string& bytes)
{
    std::vector<std::string> names = Pictures_In(folder.Path(), "textures", "");
    const std::vector<std::string> data = Pictures_In(folder.Path(), "data", "");
    names.insert(names.end(), data.begin(), data.end());
    for (const std::string& name : names) folder.Write_File(name, bytes);
    return !names.empty();
}

enum E_Pictures
{
    SAMPLE_PICTURES,
    DENSE_PICTURES,
    PICTURE_BOMBS,
    HUGE_PICTURES, // valid 8 KB PNGs of 8192 x 8192 pixels
};

// A sample data set with a profile of chapter 1 in slot 0.
struct Chapter_Data
{
    explicit Chapter_Data(E_Pictures pictures)
    {
        ready = Make_Sample_Data(folder.Path());
        if (ready && pictures == DENSE_PICTURES) ready = Make_Dense(folder.Path());
        if (ready && pictures == PICTURE_BOMBS) ready = Replace_Every_Picture(folder, Picture_Bomb());
        if (ready && pictures == HUGE_PICTURES)
            ready = Replace_Every_Picture(folder, Flat_Palette_Png(8192, 8192, 0xFF808080));
        for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
            paths[i] = folder.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
        folder.Write_File("user/profile_01.txt", "<nm>Bench<ns>0<end>");
    }

    Temp_Folder folder;
    bool ready = false;
    std::string paths[GAME_PROFILE_PATHS];
};

// Each data set is made once, when first asked for.
const Chapter_Data& Data(E_Pictures pictures)
{
    switch (pictures) {
    case SAMPLE_PICTURES: {
        static const Chapter_Data sample(SAMPLE_PICTURES);
        return sample;
    }
    case DENSE_PICTURES: {
        static const Chapter_Data dense(DENSE_PICTURES);
        return dense;
    }
    case PICTURE_BOMBS: {
        static const Chapter_Data bombs(PICTURE_BOMBS);
        return bombs;
    }
    case HUGE_PICTURES: break;
    }
    static const Chapter_Data huge(HUGE_PICTURES);
    return huge;
}

long Page_Faults()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Reports the page faults of the runs, per run.
class Fault_Count
{
public:
    explicit Fault_Count(benchmark::State& state) : state(state), start(Page_Faults()) {}
    ~Fault_Count()
    {
        state.counters["faults"] =
            benchmark::Counter(double(Page_Faults() - start), benchmark::Counter::kAvgIterations);
    }
    Fault_Count(const Fault_Count&) = delete;
    Fault_Count& operator=(const Fault_Count&) = delete;

private:
    benchmark::State& state;
    const long start;
};

std::string Workers_Label(int workers)
{
    return workers == 0 ? std::to_string(std::thread::hardware_concurrency()) + " workers" : "1 worker";
}

// The engine made, its asset root on the data set and its decoding workers set, until it goes.
class Bench_Engine
{
public:
    Bench_Engine(const Chapter_Data& data, int workers) : hge(hgeCreate(HGE_VERSION))
    {
        Set_Asset_Root(data.folder.Path());
        Headless()->Set_Picture_Workers(workers);
    }
    ~Bench_Engine() { hge->Release(); }
    Bench_Engine(const Bench_Engine&) = delete;
    Bench_Engine& operator=(const Bench_Engine&) = delete;

private:
    HGE* hge;
};

void Load_Chapter(benchmark::State& state, E_Pictures pictures)
{
    const Chapter_Data& data = Data(pictures);
    if (!data.ready) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    const int workers = int(state.range(0));
    state.SetLabel(Workers_Label(workers));
    const Bench_Engine engine(data, workers);
    const Fault_Count faults(state);
    for (auto _ : state) {
        auto game = std::make_unique<Cls_Game>(0, 70, data.paths);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

void BM_Sample_Chapter(benchmark::State& state)
{
    Load_Chapter(state, SAMPLE_PICTURES);
}
BENCHMARK(BM_Sample_Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Dense_Chapter(benchmark::State& state)
{
    Load_Chapter(state, DENSE_PICTURES);
}
BENCHMARK(BM_Dense_Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// ---- Bare decoding

struct Spng_Free
{
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

using Pixels = std::unique_ptr<unsigned char[]>;

// The decoded pixels, or null.
Pixels Decode_Png(const File_Bytes& file)
{
    std::unique_ptr<spng_ctx, Spng_Free> png(spng_ctx_new(0));
    size_t size = 0;
    if (!png || spng_set_png_buffer(png.get(), file.data.get(), file.size) != 0 ||
        spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &size) != 0)
        return nullptr;
    Pixels pixels(new unsigned char[size]);
    if (spng_decode_image(png.get(), pixels.get(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) return nullptr;
    return pixels;
}

Pixels Decode_Jpeg(const File_Bytes& file)
{
    tjhandle jpeg = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colour_space = 0;
    Pixels pixels;
    if (jpeg && tjDecompressHeader3(jpeg, file.data.get(), (unsigned long)file.size, &width, &height, &subsampling,
                                    &colour_space) == 0) {
        pixels.reset(new unsigned char[size_t(width) * size_t(height) * 4]);
        if (tjDecompress2(jpeg, file.data.get(), (unsigned long)file.size, pixels.get(), width, 0, height, TJPF_BGRA,
                          0) != 0)
            pixels.reset();
    }
    if (jpeg) tjDestroy(jpeg);
    return pixels;
}

Pixels Read_And_Decode(const std::string& path)
{
    File_Bytes file;
    if (!Read_File_Bytes(path, &file)) return nullptr;
    return path.compare(path.size() - 4, 4, ".png") == 0 ? Decode_Png(file) : Decode_Jpeg(file);
}

// The dense chapter's own pictures read and decoded, each thread taking the next file not yet
// taken. The pixels are kept to the end, as a chapter keeps its textures (second argument 1), or
// dropped at once, so that the next picture reuses their memory (0).
void BM_Bare_Decode(benchmark::State& state)
{
    const Chapter_Data& data = Data(DENSE_PICTURES);
    const std::vector<std::string> names = Chapter_Pictures(data.folder.Path());
    if (!data.ready || names.empty()) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    const int workers = int(state.range(0));
    const bool keep = state.range(1) != 0;
    const size_t threads = workers > 0 ? size_t(workers) : std::max(1u, std::thread::hardware_concurrency());
    state.SetLabel(Workers_Label(workers) + ", " + std::to_string(names.size()) + " pictures " +
                   (keep ? "kept" : "dropped"));
    const Fault_Count faults(state);
    for (auto _ : state) {
        std::vector<Pixels> kept(names.size());
        std::vector<char> decoded(names.size(), 0);
        std::atomic<size_t> next{0};
        std::vector<std::thread> decoders;
        for (size_t t = 0; t < threads; ++t)
            decoders.emplace_back([&] {
                for (size_t i; (i = next++) < names.size();) {
                    Pixels pixels = Read_And_Decode(data.folder.Path(names[i]));
                    decoded[i] = pixels != nullptr;
                    if (keep) kept[i] = std::move(pixels);
                }
            });
        for (std::thread& decoder : decoders) decoder.join();
        state.PauseTiming();
        if (std::find(decoded.begin(), decoded.end(), 0) != decoded.end())
            state.SkipWithError("a picture did not decode");
        kept.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Bare_Decode)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// ---- Memory

// Resident and peak resident size of this process, in MB.
double Status_MB(const char* field)
{
    FILE* status = fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kb = 0;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, status))
        if (strncmp(line, field, length) == 0) kb = atof(line + length);
    fclose(status);
    return kb / 1024;
}

void BM_Dense_Load_Cycles(benchmark::State& state)
{
    const Chapter_Data& data = Data(DENSE_PICTURES);
    if (!data.ready) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    const Bench_Engine engine(data, 0);
    for (auto _ : state) {
        for (int cycle = 1; cycle <= Load_Cycles; ++cycle) {
            auto game = std::make_unique<Cls_Game>(0, 70, data.paths);
            game.reset();
            if (cycle == 1) state.counters["first_MB"] = Status_MB("VmRSS:");
        }
        state.counters["last_MB"] = Status_MB("VmRSS:");
    }
}
BENCHMARK(BM_Dense_Load_Cycles)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Runs the function in a process of its own, so that its peak is its own, and gives back the
// numbers it reports; false when the process did not report.
template <size_t Count, typename Function> bool In_A_Process_Of_Its_Own(Function measure, double (&numbers)[Count])
{
    int report[2];
    if (pipe(report) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        double measured[Count] = {};
        measure(measured);
        const bool written = write(report[1], measured, sizeof measured) == ssize_t(sizeof measured);
        _exit(written ? 0 : 1);
    }
    close(report[1]);
    const bool read_all = child > 0 && read(report[0], numbers, sizeof numbers) == ssize_t(sizeof numbers);
    close(report[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return read_all;
}

// Loads the chapter once, with one worker per core.
void Chapter_Load_Peak(benchmark::State& state, E_Pictures pictures)
{
    const Chapter_Data& data = Data(pictures);
    if (!data.ready) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    for (auto _ : state) {
        double sizes[3] = {};
        const bool reported = In_A_Process_Of_Its_Own(
            [&](double(&measured)[3]) {
                measured[0] = Status_MB("VmRSS:");
                {
                    const Bench_Engine engine(data, 0);
                    Cls_Game game(0, 70, data.paths);
                    for (const std::string& line : Headless()->Log_Lines())
                        measured[2] += line.find("over the picture budget") != std::string::npos;
                }
                measured[1] = Status_MB("VmHWM:");
            },
            sizes);
        if (!reported) state.SkipWithError("the loading process did not report");
        state.counters["start_MB"] = sizes[0];
        state.counters["peak_MB"] = sizes[1];
        state.counters["refused"] = sizes[2];
    }
}

void BM_Picture_Bomb_Chapter(benchmark::State& state)
{
    Chapter_Load_Peak(state, PICTURE_BOMBS);
}
BENCHMARK(BM_Picture_Bomb_Chapter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Huge_Picture_Chapter(benchmark::State& state)
{
    Chapter_Load_Peak(state, HUGE_PICTURES);
}
BENCHMARK(BM_Huge_Picture_Chapter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Progressive JPEGs

const int Jpeg_Size = 8192;

// The path of a picture written by the function, once, when first asked for; "" when it could not be.
const std::string& Picture_Path(const std::string& name, const std::function<bool(const std::string&)>& write)
{
    static const Temp_Folder folder;
    static std::map<std::string, std::string> paths;
    auto found = paths.find(name);
    if (found == paths.end()) found = paths.emplace(name, write(folder.Path(name)) ? folder.Path(name) : "").first;
    return found->second;
}

bool Write_Cells_Jpeg(const std::string& path, bool progressive, E_Jpeg_Chroma chroma)
{
    return Write_Jpeg_Form(path, Jpeg_Size, Jpeg_Size, Grey_Cells(Jpeg_Size, Jpeg_Size), progressive, chroma, 90);
}

// An 8192 x 8192 picture decoded as the engine decodes one: /0 a dense baseline JPEG of 4:2:0
// chroma (a picture of real content), /1 a mid-grey one of one scan, /N the mid-grey one
// progressive in N scans (refused past 100: /499 as the file that took seconds). Counters: the
// file's size and whether it was decoded.
void BM_Jpeg_Scans(benchmark::State& state)
{
    const int scans = int(state.range(0));
    const std::string& path =
        scans == 0
            ? Picture_Path("dense_baseline.jpg",
                           [](const std::string& to) {
                               return Write_Jpeg_Form(to, Jpeg_Size, Jpeg_Size, Dense_Picture(Jpeg_Size, Jpeg_Size, 1),
                                                      false, JPEG_CHROMA_420, 90);
                           })
            : Picture_Path("flat_" + std::to_string(scans) + ".jpg", [&](const std::string& to) {
                  return Write_File_Bytes(to, Flat_Grey_Jpeg(Jpeg_Size, Jpeg_Size, 1, scans > 1, scans));
              });
    File_Bytes file;
    if (!Read_File_Bytes(path, &file)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    bool decoded = false;
    for (auto _ : state) {
        Decoded_Picture picture;
        decoded = Decode_Picture(file.data.get(), file.size, &picture) == PICTURE_DECODED;
    }
    state.counters["file_KB"] = double(file.size) / 1024;
    state.counters["decoded"] = decoded;
}
BENCHMARK(BM_Jpeg_Scans)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(499)->Unit(benchmark::kMillisecond)->UseRealTime();

// What decoding an 8192 x 8192 picture is counted to allocate (counted_MB: its pixels and the
// decoder's own buffers, as the in-flight bound counts them) beside the most it adds to the resident
// size (peak_MB), in a process of its own: /0 a progressive JPEG of grey cells in 4:2:0 chroma,
// /1 one of 4:4:4, /2 a baseline one of 4:2:0, /3 a palette PNG.
void BM_Decode_Memory(benchmark::State& state)
{
    const struct
    {
        const char* name;
        std::function<bool(const std::string&)> write;
    } pictures[] = {
        {"progressive_420.jpg", [](const std::string& to) { return Write_Cells_Jpeg(to, true, JPEG_CHROMA_420); }},
        {"progressive_444.jpg", [](const std::string& to) { return Write_Cells_Jpeg(to, true, JPEG_CHROMA_444); }},
        {"baseline_420.jpg", [](const std::string& to) { return Write_Cells_Jpeg(to, false, JPEG_CHROMA_420); }},
        {"palette.png",
         [](const std::string& to) {
             return Write_File_Bytes(to, Flat_Palette_Png(Jpeg_Size, Jpeg_Size, 0xFF808080));
         }},
    };
    const auto& picture = pictures[state.range(0)];
    const std::string& path = Picture_Path(picture.name, picture.write);
    state.SetLabel(picture.name);
    for (auto _ : state) {
        double sizes[2] = {};
        const bool reported = In_A_Process_Of_Its_Own(
            [&](double(&measured)[2]) {
                File_Bytes file;
                if (!Read_File_Bytes(path, &file)) return;
                const double start = Status_MB("VmRSS:");
                Decoded_Picture picture;
                Decode_Picture(file.data.get(), file.size, &picture, [&](const Decode_Cost& cost, Budget_Claim*) {
                    measured[0] = double(cost.Total()) / (1 << 20);
                    return true;
                });
                measured[1] = Status_MB("VmHWM:") - start;
            },
            sizes);
        if (!reported || sizes[0] == 0) state.SkipWithError("the decoding process did not report");
        state.counters["counted_MB"] = sizes[0];
        state.counters["peak_MB"] = sizes[1];
    }
}
BENCHMARK(BM_Decode_Memory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
