// One frame (update and render) of the game's heaviest location scenes on the headless engine, with
// generated pictures: chapter index 3's first location (ten meshes, six of them twisting, three
// particle systems, sky, clouds and overlays) and chapter index 1's first location at the height of its
// storm. Counters: quads drawn per frame, and runs of consecutive quads with one texture and blend
// mode (what a renderer that batches by texture and blend mode draws in one call).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/particle_presets.h"

namespace {

const float STORM_PEAK = 45; // seconds of the storm clock: 200 drops fall

struct Scene
{
    int chapter;
    std::vector<std::string> pictures; // of the chapter's first location, with their sizes below
    std::vector<std::pair<int, int>> sizes;
    std::string preset; // its particle systems, "" for none
};

const Scene scenes[] = {
    {3,
     {"textures/4_1_img.png", "textures/4_1_rnd.png", "textures/4_1_sky.jpg", "textures/clouds_4.png"},
     {{1024, 1024}, {1024, 768}, {1024, 512}, {512, 512}},
     "textures/4_1_part.psi"},
    {1,
     {"textures/2_1_img.png", "textures/2_1_rnd.png", "textures/2_1_sky.jpg", "textures/clouds.png",
      "textures/2_1_tuman.png"},
     {{1024, 1024}, {1024, 768}, {1024, 512}, {512, 576}, {1024, 130}},
     ""},
};

struct Frame_Counts
{
    int quads = 0, runs = 0;
};

Frame_Counts Count(const std::vector<Drawn>& drawn)
{
    Frame_Counts counts;
    const hgeQuad* last = nullptr;
    for (const Drawn& d : drawn) {
        if (d.kind != Drawn::QUAD) continue;
        ++counts.quads;
        if (!last || last->tex != d.quad.tex || last->blend != d.quad.blend) ++counts.runs;
        last = &d.quad;
    }
    return counts;
}

void Location_Frame(benchmark::State& state, const Scene& scene)
{
    Temp_Folder root;
    for (size_t i = 0; i < scene.pictures.size(); ++i)
        Write_Png_Pixels(root.Path(scene.pictures[i]), scene.sizes[i].first, scene.sizes[i].second,
                         Checkerboard(scene.sizes[i].first, scene.sizes[i].second, 32, 0xC0808080, 0x00000000));
    if (!scene.preset.empty()) root.Write_File(scene.preset, Particle_Preset_Bytes(Fountain_Preset()));
    root.Write_File("user/profile_01.txt", "<nm>Bench<ns>" + std::to_string(scene.chapter) + "<end>");
    const std::string saved_root = Asset_Root();
    Set_Asset_Root(root.Path());
    HGE* hge = hgeCreate(HGE_VERSION);
    Headless_Engine* engine = Headless();
    engine->Set_Presented_Cap(1);
    engine->Set_Current_Input(Frame_Input());
    {
        std::string paths[GAME_PROFILE_PATHS];
        for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
            paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
        Cls_Game game(0, 50, paths);
        bool finished = false, fullscreen = false;
        int music = 50, effects = 50;
        auto frame = [&]() {
            game.Update(finished, music, effects, fullscreen);
            game.Render();
        };
        // Past the fade-in, with the particle systems burning and all 200 drops falling.
        for (int i = 0; i < 200; ++i) frame();
        game.rain.storm_clock = STORM_PEAK;
        for (int i = 0; i < 300; ++i) frame();
        for (auto _ : state) frame();
        const Frame_Counts counts = Count(engine->Presented().back().drawn);
        state.counters["quads"] = counts.quads;
        state.counters["runs"] = counts.runs;
    }
    hge->Release();
    Set_Asset_Root(saved_root);
}

void Bench_Heaviest_Scene(benchmark::State& state)
{
    Location_Frame(state, scenes[0]);
}
BENCHMARK(Bench_Heaviest_Scene)->Unit(benchmark::kMicrosecond);

void Bench_Storm_Peak(benchmark::State& state)
{
    Location_Frame(state, scenes[1]);
}
BENCHMARK(Bench_Storm_Peak)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
