// One frame of a full cut-scene step on the headless engine: 5 layers, 10 figures, 5 planes with
// their overlays, swings, animations and glares, 10 emitters in full flow, and three six-line
// captions on the screen. The CPU time of an update and of a render. Then whole frames (an update
// and a render) of two busy steps of the real scripts on the sample data set: the second step of
// cut-scene 0 (three layers, ten figures, planes with overlays, the boy and the clouds) and the
// third of cut-scene 2 while its emitters fire.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cut_scenes/cut_scene.h"
#include "cut_scenes/cut_scene_setup.h"
#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_data.h"

namespace {

// Cut-scene 6 has five captions; the first three are shown together.
const int NUMBER = 6;
const int SHOWN_CAPTIONS = 3;
const float LONG = 1e6f;

// Six lines of about 30 characters.
std::string Six_Line_Text()
{
    std::string text;
    for (int line = 0; line < 6; ++line) text += (line ? " " : "") + std::string(29, char('a' + line));
    return text;
}

void Write_Data(const Temp_Folder& root)
{
    Write_Png(root.Path("textures/cursor_a.png"), 704, 520, 0xFF808080);
    Write_Png(root.Path("textures/particles_hge.png"), 128, 128, 0xFFFFFFFF);
    Write_Png(root.Path("data/en_font.png"), 1212, 336, 0xFFFFFFFF);
    for (const char* file : {"textures/cut06_fon_01.jpg", "textures/cut06_fon_02.jpg", "textures/cut06_pers_01.png",
                             "textures/cut06_plan_01.jpg"})
        Write_Png(root.Path(file), 256, 256, 0xFF808080);
    std::string font = "[HGEFONT]\nBitmap=en_font.png\n";
    for (int code = 0x20; code < 0x7F; ++code) {
        char line[48];
        snprintf(line, sizeof line, "Char=%02X,0,0,10,12,0,0\n", code);
        font += line;
    }
    root.Write_File("data/font_p.fnt", font);
    root.Write_File("data/Text_font.txt", "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    root.Write_File("textures/bench.psi", Particle_Preset_Bytes(Fountain_Preset()));
    std::string eight_bit, wide = "[TEXTcut06]\n";
    for (int c = 0; c < SHOWN_CAPTIONS; ++c) {
        eight_bit += "<t" + std::to_string(c) + ">" + Six_Line_Text();
        wide += "<x" + std::to_string(c) + ">" + Six_Line_Text() + "\n";
    }
    root.Write_File("data/txt_cut06.txt", eight_bit + "<end>");
    root.Write_File("data/ALL_TEXT.txt", wide);
}

Cut_Scene_Script Full_Step()
{
    Cut_Step_Row step;
    step.duration = LONG;
    step.fade_in = false;
    step.fade_out = false;
    step.slide_time = LONG;
    for (int k = 0; k < CUT_LAYER_COUNT; ++k)
        step.layers.push_back(Cut_Layer_Row{
            1, {0, 0, 256, 256}, {128, 128}, {400.0f + 10 * k, 384}, {600, 384}, 0.001f, true, 0.9f, 0.1f});
    for (int k = 0; k < CUT_FIGURE_COUNT; ++k) {
        Cut_Figure_Row figure{2, {0, 0, 64, 64}, {32, 32}, {100.0f + 50 * k, 300}, {900, 500}, 0.001f, 0, LONG, false};
        figure.flags = FIGURE_SWAYS | FIGURE_SCALED | (k % 2 ? FIGURE_BEHIND : 0u) | (k % 3 ? 0u : FIGURE_ANIMATED);
        figure.sway_limit = 5;
        figure.animation = {4, 10, HGEANIM_LOOP};
        figure.tween_rate = 0.01f;
        figure.tween_target = 0.5f;
        step.figures.push_back(figure);
    }
    for (int k = 0; k < CUT_PLANE_COUNT; ++k) {
        Cut_Plane_Row plane{13, 0, LONG};
        plane.overlay = {true, {0, 0, 32, 32}, {16, 16}, {500, 300}};
        plane.swing = {true, 2, {0, 0, 64, 128}, {32, 0}, {512, 100}, 0.5f, 0, 0.1f, true};
        plane.animation = {true, 2, {4, 10, HGEANIM_LOOP}, {0, 0, 64, 64}, {32, 32}, {500, 260}};
        plane.glare = {true, 2, {0, 0, 256, 256}};
        step.planes.push_back(plane);
    }
    for (int k = 0; k < CUT_EMITTER_COUNT; ++k)
        step.emitters.push_back(Cut_Emitter_Row{"textures/bench.psi", {100.0f + 80 * k, 400}, 0.01f, LONG});
    Cut_Scene_Script script;
    script.steps = {step};
    return script;
}

// A cut-scene whose emitters are in full flow and whose three captions are shown.
class Playing_Cut_Scene
{
public:
    Playing_Cut_Scene() : hge(hgeCreate(HGE_VERSION))
    {
        Write_Data(root);
        Set_Asset_Root(root.Path());
        Headless()->Set_Presented_Cap(1);
        scene = std::make_unique<Cls_Cut_Scene>(NUMBER, Full_Step());
        for (int c = 0; c < scene->caption_count; ++c) scene->captions[c].delay = c < SHOWN_CAPTIONS ? 0 : LONG;
        for (int frame = 0; frame < 300; ++frame) scene->Update();
        Keep_Captions_Shown();
    }
    ~Playing_Cut_Scene()
    {
        scene.reset();
        hge->Release();
    }

    void Keep_Captions_Shown()
    {
        for (int c = 0; c < SHOWN_CAPTIONS; ++c) scene->captions[c].delay = 0;
    }

    Temp_Folder root;
    HGE* hge;
    std::unique_ptr<Cls_Cut_Scene> scene;
};

void BM_Cut_Scene_Update(benchmark::State& state)
{
    Playing_Cut_Scene playing;
    for (auto _ : state) benchmark::DoNotOptimize(playing.scene->Update());
}
BENCHMARK(BM_Cut_Scene_Update);

void BM_Cut_Scene_Render(benchmark::State& state)
{
    Playing_Cut_Scene playing;
    playing.scene->Render();
    int glyphs = 0;
    for (const Drawn& drawn : Headless()->Presented().back().drawn)
        if (drawn.quad.tex == playing.scene->glyph_texture) ++glyphs;
    if (glyphs == 0) state.SkipWithError("no caption is shown");
    for (auto _ : state) benchmark::DoNotOptimize(playing.scene->Render());
    state.counters["quads"] = double(Headless()->Presented().back().drawn.size());
}
BENCHMARK(BM_Cut_Scene_Render);

// The sample data set, made once for the run.
const std::string& Sample_Folder()
{
    static Temp_Folder folder;
    static const bool made = Make_Sample_Data(folder.Path());
    static const std::string path = made ? folder.Path() : std::string();
    return path;
}

// A cut-scene of the sample set played up to a moment of one of its steps.
class Sample_Cut_Scene
{
public:
    Sample_Cut_Scene(int number, int step, float seconds_into_step) : hge(hgeCreate(HGE_VERSION))
    {
        Set_Asset_Root(Sample_Folder());
        Headless()->Set_Presented_Cap(1);
        scene = std::make_unique<Cls_Cut_Scene>(number);
        while (scene->current_step < step) scene->Update();
        for (int frame = 0; frame < int(seconds_into_step * 100); ++frame) scene->Update();
    }
    ~Sample_Cut_Scene()
    {
        scene.reset();
        hge->Release();
    }

    HGE* hge;
    std::unique_ptr<Cls_Cut_Scene> scene;
};

// From 27.5 s into the step, while the last plane shows the boy and the clouds, for 10 s.
void BM_Cut_Scene_0_Step_1_Frame(benchmark::State& state)
{
    if (Sample_Folder().empty()) return state.SkipWithError("the sample data set cannot be made");
    Sample_Cut_Scene playing(0, 1, 27.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(playing.scene->Update());
        playing.scene->Render();
    }
    if (playing.scene->current_step != 1) state.SkipWithError("the step ended during the run");
    state.counters["quads"] = double(Headless()->Presented().back().drawn.size());
}
BENCHMARK(BM_Cut_Scene_0_Step_1_Frame)->Iterations(1000);

// From 5 s into the step, while its five emitters fire one after the other, for 1.5 s.
void BM_Cut_Scene_2_Step_2_Frame(benchmark::State& state)
{
    if (Sample_Folder().empty()) return state.SkipWithError("the sample data set cannot be made");
    Sample_Cut_Scene playing(2, 2, 4.99f);
    int most_particles = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(playing.scene->Update());
        playing.scene->Render();
        int particles = 0;
        for (const Cut_Emitter& emitter : playing.scene->steps[2].emitters)
            if (emitter.particle_system) particles += emitter.particle_system->GetParticlesAlive();
        most_particles = std::max(most_particles, particles);
    }
    if (most_particles == 0) state.SkipWithError("no emitter fired");
    state.counters["most particles"] = double(most_particles);
}
BENCHMARK(BM_Cut_Scene_2_Step_2_Frame)->Iterations(150);

} // namespace

BENCHMARK_MAIN();
