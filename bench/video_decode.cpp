// Decoding and converting full-screen Theora clips, picture by picture: the pictures per second,
// and the same as a multiple of the clip's own rate. The smooth clip is a slow pan with the
// encoder's own key frames; the grainy one has a key frame every 8 pictures and fine grain that
// changes with every picture, so its bit rate is high. The colour conversion of one full-screen
// picture is also measured alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_helpers/hge.h"
#include "shell/theora_decoder.h"
#include "tools/data_writers/theora_clips.h"

namespace {
const int Clip_Fps = 25;
const int Clip_Frames = 50;

Theora_Clip_Options Full_Screen_Options()
{
    Theora_Clip_Options options;
    options.width = 1024;
    options.height = 768;
    options.fps = Clip_Fps;
    options.frames = Clip_Frames;
    options.patterned = true;
    options.quality = 48;
    return options;
}

const std::string& Smooth_Clip()
{
    static const std::string clip = Make_Theora_Clip(Full_Screen_Options());
    return clip;
}

const std::string& Grainy_Clip()
{
    static const std::string clip = [] {
        Theora_Clip_Options options = Full_Screen_Options();
        options.grain = true;
        options.keyframe_interval = 8;
        options.quality = 63;
        return Make_Theora_Clip(options);
    }();
    return clip;
}

void Decode_And_Convert(benchmark::State& state, const std::string& clip)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    std::unique_ptr<Cls_Theora_Decoder> decoder;
    HTEXTURE texture = 0;
    int frame = Clip_Frames;
    for (auto _ : state) {
        if (frame == Clip_Frames) {
            state.PauseTiming();
            decoder = std::make_unique<Cls_Theora_Decoder>(clip.data(), uint32_t(clip.size()), hge);
            if (!decoder->Read_Headers()) {
                state.SkipWithError("the clip does not open");
                break;
            }
            if (!texture) texture = decoder->Create_Frame_Texture();
            frame = 0;
            state.ResumeTiming();
        }
        // The middle of the picture's time: exactly this picture is decoded and converted.
        float play_time = (float(frame) + 0.5f) / float(Clip_Fps);
        benchmark::DoNotOptimize(decoder->Decode_To_Time(play_time, texture));
        frame++;
    }
    decoder.reset();
    hge->Texture_Free(texture);
    hge->Release();

    double pictures = double(state.iterations());
    state.counters["pictures_per_s"] = benchmark::Counter(pictures, benchmark::Counter::kIsRate);
    state.counters["x_clip_rate"] = benchmark::Counter(pictures / Clip_Fps, benchmark::Counter::kIsRate);
    state.counters["clip_kbit_per_s"] = double(clip.size()) * 8 / 1000 * Clip_Fps / Clip_Frames;
}

void BM_Decode_And_Convert_1024x768(benchmark::State& state)
{
    Decode_And_Convert(state, Smooth_Clip());
}
BENCHMARK(BM_Decode_And_Convert_1024x768)->Unit(benchmark::kMillisecond);

void BM_Decode_And_Convert_1024x768_Grainy(benchmark::State& state)
{
    Decode_And_Convert(state, Grainy_Clip());
}
BENCHMARK(BM_Decode_And_Convert_1024x768_Grainy)->Unit(benchmark::kMillisecond);
void BM_Convert_1024x768(benchmark::State& state)
{
    const int width = 1024, height = 768;
    std::vector<unsigned char> samples[3];
    th_ycbcr_buffer planes;
    uint32_t random = 1;
    for (int p = 0; p < 3; p++) {
        planes[p].width = p == 0 ? width : width / 2;
        planes[p].height = p == 0 ? height : height / 2;
        planes[p].stride = planes[p].width;
        samples[p].resize(size_t(planes[p].width) * size_t(planes[p].height));
        for (unsigned char& sample : samples[p]) sample = uint8_t((random = random * 1664525u + 1013904223u) >> 24);
        planes[p].data = samples[p].data();
    }
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    std::vector<int32_t> room;
    for (auto _ : state) {
        Convert_420_Picture(planes, width, height, pixels.data(), width, &room);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Convert_1024x768)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
