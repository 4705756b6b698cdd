// Loading chapter 1 of the sample data set: the game object's whole constructor, loading screen
// included, on the headless engine (no upload to a graphics card). The dense chapter is the same
// with every picture of its own replaced by a dense 2048 x 2048 one of the same format. Each is
// loaded with one worker decoding the pictures ahead and with one worker per core (argument 0).
// Times are wall-clock times per chapter load.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/picture_prefetch.h"
#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"
#include "tools/sample_data.h"

namespace {

const int Dense_Size = 2048;

// The pictures of chapter 1's own: "textures/1_*.png" and "textures/1_*.jpg".
std::vector<std::string> Chapter_Pictures(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir((folder + "/textures").c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const bool picture = name.size() > 4 && (name.compare(name.size() - 4, 4, ".png") == 0 ||
                                                 name.compare(name.size() - 4, 4, ".jpg") == 0);
        if (picture && name.compare(0, 2, "1_") == 0) names.push_back("textures/" + name);
    }
    closedir(dir);
    return names;
}

// Writes the pictures side by side on every core.
bool Make_Dense(const std::string& folder)
{
    const std::vector<std::string> names = Chapter_Pictures(folder);
    std::vector<char> written(names.size(), 0);
    std::vector<std::thread> writers;
    const size_t count = std::max(1u, std::thread::hardware_concurrency());
    for (size_t w = 0; w < count; ++w) {
        writers.emplace_back([&, w] {
            for (size_t i = w; i < names.size(); i += count) {
                const std::string path = folder + "/" + names[i];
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

// A sample data set with a profile of chapter 1 in slot 0.
struct Chapter_Data
{
    explicit Chapter_Data(bool dense)
    {
        ready = Make_Sample_Data(folder.Path()) && (!dense || Make_Dense(folder.Path()));
        for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
            paths[i] = folder.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
        folder.Write_File("user/profile_01.txt", "<nm>Bench<ns>0<end>");
    }

    Temp_Folder folder;
    bool ready = false;
    std::string paths[GAME_PROFILE_PATHS];
};

void Load_Chapter(benchmark::State& state, const Chapter_Data& data)
{
    if (!data.ready) {
        state.SkipWithError("the sample data set could not be written");
        return;
    }
    Set_Asset_Root(data.folder.Path());
    const int workers = int(state.range(0));
    Picture_Prefetch::Set_Worker_Count(workers);
    state.SetLabel(workers == 0 ? std::to_string(std::thread::hardware_concurrency()) + " workers" : "1 worker");
    HGE* hge = hgeCreate(HGE_VERSION);
    for (auto _ : state) {
        auto game = std::make_unique<Cls_Game>(0, 70, data.paths);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    hge->Release();
    Picture_Prefetch::Set_Worker_Count(0);
}

void BM_Sample_Chapter(benchmark::State& state)
{
    static const Chapter_Data data(false);
    Load_Chapter(state, data);
}
BENCHMARK(BM_Sample_Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Dense_Chapter(benchmark::State& state)
{
    static const Chapter_Data data(true);
    Load_Chapter(state, data);
}
BENCHMARK(BM_Dense_Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
