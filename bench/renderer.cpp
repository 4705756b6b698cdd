// Frames of the desktop renderer: 500 small sprites on a few textures over three
// full-screen sprites, drawn and shown. Run it under a display:
//     xvfb-run -a -s "-screen 0 1024x768x24" build/bench/bench_renderer
// draw_calls counts the runs of one texture and blend mode in a frame: the
// grouped frame has 7, the interleaved one changes texture with every sprite.
#include "engine/desktop/desktop.h"
#include "engine_helpers/hgeSprite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Small sprites drawn over the three full-screen sprites in every frame.
const int small_sprites = 500;
// Textures the small sprites share; in grouped order each texture takes a block of 125 consecutive
// sprites.
const int small_textures = 4;
const float small_size = 24;

// Creates a width by height texture and gives every pixel full alpha and a colour mixed from its
// index and seed, so each seed gives a different picture. The texture is unlocked before it is
// returned, ready to draw.
HTEXTURE Pattern_Texture(HGE* hge, int width, int height, uint32_t seed)
{
    HTEXTURE texture = hge->Texture_Create(width, height);
    uint32_t* pixels = hge->Texture_Lock(texture, false);
    for (int i = 0; i < width * height; ++i) pixels[i] = 0xFF000000u | (uint32_t(i) * 2654435761u ^ seed) >> 8;
    hge->Texture_Unlock(texture);
    return texture;
}

// A sprite and the spot its top-left corner is drawn at; the first three entries ignore x and y
// because they are stretched to the screen.
struct Placed
{
    std::unique_ptr<hgeSprite> sprite;
    float x, y;
};

// Starts a windowed engine with sound off and skips the benchmark if that fails. It then builds
// the sprites and times whole frames of clear, draw and present; grouped chooses whether the small
// sprites are ordered by texture or cycle through the textures.
void Draw_Frames(benchmark::State& state, bool grouped)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        state.SkipWithError("no display with OpenGL 3.3");
        hge->Release();
        return;
    }
    {
        HTEXTURE background = Pattern_Texture(hge, 1024, 768, 1);
        HTEXTURE overlay = Pattern_Texture(hge, 512, 384, 2);
        std::vector<HTEXTURE> textures;
        for (int i = 0; i < small_textures; ++i) textures.push_back(Pattern_Texture(hge, 64, 64, uint32_t(10 + i)));

        std::vector<Placed> sprites;
        sprites.push_back({std::make_unique<hgeSprite>(background, 0, 0, 1024, 768), 0, 0});
        sprites.push_back({std::make_unique<hgeSprite>(overlay, 0, 0, 512, 384), 0, 0});
        sprites.back().sprite->SetColor(0x80000000);
        sprites.back().sprite->SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND);
        sprites.push_back({std::make_unique<hgeSprite>(overlay, 0, 0, 512, 384), 0, 0});
        sprites.back().sprite->SetColor(0x40FFFFFF);
        sprites.back().sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
        for (int i = 0; i < small_sprites; ++i) {
            // Grouped: i * 4 / 500 gives texture 0 for sprites 0 to 124, texture 1 for 125 to 249,
            // and so on; interleaved: i % 4 changes texture with every sprite.
            int texture = grouped ? i * small_textures / small_sprites : i % small_textures;
            // The modulus is the screen size less the sprite size, so every 24-pixel sprite stays
            // fully on screen; for i = 30, x = 1110 % 1000 = 110 and y = 1590 % 744 = 102.
            float x = float(i * 37 % (1024 - int(small_size))), y = float(i * 53 % (768 - int(small_size)));
            // Each small sprite shows the 24 by 24 region at (8, 8) of its 64 by 64 texture.
            sprites.push_back(
                {std::make_unique<hgeSprite>(textures[size_t(texture)], 8, 8, small_size, small_size), x, y});
        }

        for (auto _ : state) {
            hge->Gfx_BeginScene();
            hge->Gfx_Clear(0xFF000000);
            for (size_t i = 0; i < sprites.size(); ++i) {
                // The background and both overlays come first, so the small sprites draw over
                // them.
                if (i < 3)
                    sprites[i].sprite->RenderStretch(0, 0, 1024, 768);
                else
                    sprites[i].sprite->Render(sprites[i].x, sprites[i].y);
            }
            hge->Gfx_EndScene();
        }
        // Read after the loop, so it counts the last timed frame only.
        state.counters["draw_calls"] = Desktop()->Last_Scene_Draw_Calls();
        state.counters["frames_per_second"] =
            benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    hge->System_Shutdown();
    hge->Release();
}

void Grouped_Frame(benchmark::State& state)
{
    Draw_Frames(state, true);
}

void Interleaved_Frame(benchmark::State& state)
{
    Draw_Frames(state, false);
}

} // namespace

BENCHMARK(Grouped_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Interleaved_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
