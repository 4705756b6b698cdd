// What the OpenGL renderer puts on the screen, read back pixel by pixel.
#include "tests/desktop/desktop_test.h"

#include "engine/desktop/renderer.h"
#include "engine/desktop/window_manager.h"
#include "platform/window.h"
#include "tests/fixtures/picture_forms.h"
#include "tools/data_writers/images.h"

#include <cmath>

namespace {

using Render = Desktop_Test;

// Each case gets a 64-pixel cell along the top row: a full cell of its background colour, then the
// test quad inset by 8 pixels on every side, so the cell's centre shows the blend and its corner
// shows the background alone.
TEST_F(Render, EachBlendModeOverAKnownBackground)
{
    struct Case
    {
        const char* what;
        uint32_t background, texel; // texel 0: an untextured quad
        uint32_t color;
        int blend;
        uint32_t expected;
    };
    const int add_blend = BLEND_COLORADD | BLEND_ALPHABLEND, multiply_blend = BLEND_COLORMUL | BLEND_ALPHABLEND;
    const int add_add = BLEND_COLORADD | BLEND_ALPHAADD, multiply_add = BLEND_COLORMUL | BLEND_ALPHAADD;
    // The expected colours follow from the inputs: colour-add saturates 0x80 + 0xC0 = 0x140 to
    // 0xFF, 0x80 + 0x40 to 0xC0 and 0x80 + 0x10 to 0x90, and the last case adds 0x80 at alpha
    // 0x80, about 0x40, to the background's 0x40 for 0x80.
    const Case cases[] = {
        {"colour-add, black: the texture unchanged", 0xFF202020, 0xFF4080C0, 0xFF000000, add_blend, 0xFF4080C0},
        {"colour-add, half alpha: half the texture over black", 0xFF000000, 0xFF4080C0, 0x80000000, add_blend,
         0xFF204060},
        {"colour-add saturates", 0xFF000000, 0xFF808080, 0xFFC04010, add_blend, 0xFFFFC090},
        {"untextured black is black", 0xFFFFFFFF, 0, 0xFF000000, add_blend, 0xFF000000},
        {"untextured translucent white", 0xFF000000, 0, 0x5FFFFFFF, add_blend, 0xFF5F5F5F},
        {"multiply: texture times colour", 0xFF000000, 0xFF5A5A5A, 0xFFFF0000, multiply_blend, 0xFF5A0000},
        {"multiply: the texture's alpha blends", 0xFF000000, 0x80FFFFFF, 0xFFFFFFFF, multiply_blend, 0xFF808080},
        {"multiply, additive blending adds", 0xFF101010, 0xFF204060, 0xFFFFFFFF, multiply_add, 0xFF305070},
        {"colour-add, additive blending adds", 0xFF404040, 0xFF202020, 0xFF101010, add_add, 0xFF707070},
        {"additive blending weighs by alpha", 0xFF404040, 0xFF808080, 0x80FFFFFF, multiply_add, 0xFF808080},
    };
    std::vector<HTEXTURE> textures;
    // Textures are made before the scene and kept in case order, so textures[i] belongs to
    // cases[i]; a texel of 0 stores handle 0.
    for (const Case& c : cases) textures.push_back(c.texel ? Solid_Texture(16, 16, c.texel) : 0);
    const float cell = 64;
    Picture picture = Draw([&]() {
        hge->Gfx_Clear(0xFF000000);
        for (size_t i = 0; i < std::size(cases); ++i) {
            // The background is drawn first with BLEND_DEFAULT so the test quad blends over a
            // known colour rather than the cleared black.
            hgeQuad background = Quad(cell * float(i), 0, cell, cell, 0, cases[i].background, BLEND_DEFAULT);
            hgeQuad test =
                Quad(cell * float(i) + 8, 8, cell - 16, cell - 16, textures[i], cases[i].color, cases[i].blend);
            hge->Gfx_RenderQuad(&background);
            hge->Gfx_RenderQuad(&test);
        }
    });
    // Ten cells of 64 pixels end at x 640, well inside the asserted 1024-pixel width, so every
    // cell is read from the picture.
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    for (size_t i = 0; i < std::size(cases); ++i) {
        int x = int(cell) * int(i);
        // Pixel (x + 32, 32) is the centre of the inset quad; (x + 2, 2) lies in the 8-pixel
        // border, where only the background was drawn.
        EXPECT_TRUE(Color_Near(picture.At(x + 32, 32), cases[i].expected)) << cases[i].what;
        EXPECT_TRUE(Color_Near(picture.At(x + 2, 2), cases[i].background)) << cases[i].what << ": background";
    }
    for (HTEXTURE texture : textures) hge->Texture_Free(texture);
}

// A 37 by 23 texture, whose sides are not powers of two, must come out unscaled: every texel is
// compared with tolerance 0 at its spot from (100, 50), so any padding, stretching or filtering
// would change some pixel.
TEST_F(Render, TextureOfAnOddSizeIsDrawnPixelForPixel)
{
    const int width = 37, height = 23;
    ASSERT_TRUE(Write_Png_Pixels(root.Path("odd.png"), width, height, Coordinate_Pattern(width, height)));
    HTEXTURE texture = hge->Texture_Load("odd.png");
    ASSERT_NE(texture, 0u);
    // The width reported is the image's own 37, not a padded one.
    EXPECT_EQ(hge->Texture_GetWidth(texture), width);
    Picture picture = Draw([&]() {
        hge->Gfx_Clear(0xFF000000);
        hgeQuad quad = Quad(100, 50, width, height, texture, 0xFFFFFFFF, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&quad);
    });
    std::vector<uint32_t> expected = Coordinate_Pattern(width, height);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!Color_Near(picture.At(100 + x, 50 + y), expected[size_t(y * width + x)], 0)) ++wrong;
    EXPECT_EQ(wrong, 0);
    // (99, 50) is just left of the quad and (137, 72) just right of its last row; both staying
    // black shows the quad covers exactly 37 by 23 pixels.
    EXPECT_TRUE(Color_Near(picture.At(99, 50), 0xFF000000, 0));
    EXPECT_TRUE(Color_Near(picture.At(100 + width, 50 + height - 1), 0xFF000000, 0));
    hge->Texture_Free(texture);
}

TEST_F(Render, WrittenTextureShowsItsNewPixelsAndReadOnlyLocksChangeNothing)
{
    HTEXTURE texture = Solid_Texture(8, 8, 0xFF0000FF);
    // Each call draws the whole 8 by 8 texture one to one at x.
    auto draw_at = [&](float x) {
        hgeQuad quad = Quad(x, 0, 8, 8, texture, 0xFFFFFFFF, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&quad);
    };
    Picture picture = Draw([&]() {
        draw_at(0);
        // A writable lock taken inside the scene, between two draws of the same texture.
        uint32_t* pixels = hge->Texture_Lock(texture, false, 0, 0, 8, 8);
        for (int i = 0; i < 64; ++i) pixels[i] = 0xFF00FF00;
        hge->Texture_Unlock(texture);
        draw_at(20);
    });
    EXPECT_TRUE(Color_Near(picture.At(4, 4), 0xFF0000FF, 0)) << "quads drawn before the lock keep the old pixels";
    // The quad drawn at x 20, after the unlock, shows the written green.
    EXPECT_TRUE(Color_Near(picture.At(24, 4), 0xFF00FF00, 0));

    uint32_t* pixels = hge->Texture_Lock(texture, true);
    pixels[0] = 0xFFFF0000; // written through a read-only lock: never uploaded
    hge->Texture_Unlock(texture);
    picture = Draw([&]() { draw_at(0); });
    EXPECT_TRUE(Color_Near(picture.At(0, 0), 0xFF00FF00, 0));
    hge->Texture_Free(texture);
}

// A texture has one copy of its pixels: in memory until it is first drawn, then on the GPU only,
// where a lock reads them back for as long as it lasts; a written rectangle changes those pixels
// and no others.
TEST_F(Render, TexturesKeepOneCopyOfTheirPixels)
{
    const int width = 37, height = 23;
    std::vector<uint32_t> expected = Coordinate_Pattern(width, height);
    ASSERT_TRUE(Write_Png_Pixels(root.Path("odd.png"), width, height, expected));
    HTEXTURE texture = hge->Texture_Load("odd.png");
    ASSERT_NE(texture, 0u);
    // The engine's record of the texture keeps a pixels vector; non-empty means a copy lies in
    // memory.
    auto copy_in_memory = [&]() { return !engine->Find_Texture(texture)->pixels.empty(); };
    EXPECT_TRUE(copy_in_memory()) << "not drawn yet";
    Draw([&]() {
        hgeQuad quad = Quad(0, 0, width, height, texture, 0xFFFFFFFF, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&quad);
    });
    EXPECT_FALSE(copy_in_memory());

    // Locks the rectangle at x 10, y 5, 4 wide and 3 high; rows of the returned pointer lie the
    // texture's full 37 texels apart, so part[y * width + x] is texel (10 + x, 5 + y), e.g.
    // part[37 + 2] is texel (12, 6).
    uint32_t* part = hge->Texture_Lock(texture, false, 10, 5, 4, 3);
    ASSERT_NE(part, nullptr);
    // While the lock lasts, the pixels are read back into memory.
    EXPECT_TRUE(copy_in_memory());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(part[y * width + x], expected[size_t((5 + y) * width + 10 + x)]) << "read back";
            part[y * width + x] = 0xFFFF00FF;
            expected[size_t((5 + y) * width + 10 + x)] = 0xFFFF00FF;
        }
    hge->Texture_Unlock(texture);
    // Unlocking sends the changes back and drops the memory copy again.
    EXPECT_FALSE(copy_in_memory());

    const uint32_t* whole = hge->Texture_Lock(texture, true);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(whole, whole + width * height), expected);
    hge->Texture_Unlock(texture);
    EXPECT_FALSE(copy_in_memory());

    // x 30 plus width 8 reaches 38, past the 37-texel width, so the lock fails and must leave no
    // copy behind.
    EXPECT_EQ(hge->Texture_Lock(texture, true, 30, 0, 8, 1), nullptr) << "a rectangle beyond the texture";
    EXPECT_FALSE(copy_in_memory());
    hge->Texture_Free(texture);
}

// Each line must light exactly the pixels of its row or column, with the neighbours on both sides
// left black; the end points 60 and 50 themselves are not checked.
TEST_F(Render, LinesAreOnePixelWide)
{
    Picture picture = Draw([&]() {
        hge->Gfx_Clear(0xFF000000);
        hge->Gfx_RenderLine(10, 100, 60, 100, 0xFFFFFFFF);
        hge->Gfx_RenderLine(200, 10, 200, 50, 0xFF00FF00);
    });
    for (int x = 10; x < 60; ++x) {
        EXPECT_TRUE(Color_Near(picture.At(x, 100), 0xFFFFFFFF, 0)) << x;
        EXPECT_TRUE(Color_Near(picture.At(x, 99), 0xFF000000, 0)) << x;
        EXPECT_TRUE(Color_Near(picture.At(x, 101), 0xFF000000, 0)) << x;
    }
    for (int y = 10; y < 50; ++y) {
        EXPECT_TRUE(Color_Near(picture.At(200, y), 0xFF00FF00, 0)) << y;
        EXPECT_TRUE(Color_Near(picture.At(199, y), 0xFF000000, 0)) << y;
        EXPECT_TRUE(Color_Near(picture.At(201, y), 0xFF000000, 0)) << y;
    }
}

// Quads are sent in runs; the engine's count of draw calls for the last scene must equal the runs
// it could not join, not the number of quads.
TEST_F(Render, DrawCallsAreTheRunsOfTextureAndBlendModeNotTheQuads)
{
    HTEXTURE a = Solid_Texture(4, 4, 0xFFFF0000), b = Solid_Texture(4, 4, 0xFF00FF00);
    struct Run
    {
        HTEXTURE texture;
        int blend;
        int quads;
        // Opaque white unless a run gives its own colour.
        uint32_t color = 0xFFFFFFFF;
    };
    struct Case
    {
        const char* what;
        std::vector<Run> runs;
        int draw_calls;
    };
    const Case cases[] = {
        {"one texture", {{a, BLEND_DEFAULT, 500}}, 1},
        {"texture changes", {{a, BLEND_DEFAULT, 100}, {b, BLEND_DEFAULT, 50}, {a, BLEND_DEFAULT, 3}}, 3},
        {"blend changes", {{a, BLEND_DEFAULT, 10}, {a, BLEND_COLORADD | BLEND_ALPHABLEND, 10}, {a, 0, 10}}, 3},
        {"z writes do not split a run", {{a, 2, 10}, {a, 6, 10}}, 1},
        {"untextured quads are a run of their own", {{a, 2, 10}, {0, 2, 10}, {b, 2, 1}}, 3},
        {"a run longer than the buffer", {{a, 2, Gl_Renderer::Max_Batch_Quads + 1}}, 2},
        {"transparent quads are not drawn", {{a, 2, 10}, {b, 2, 10, 0x00FFFFFF}, {a, 2, 10}, {b, 3, 5, 0}}, 1},
        {"nothing drawn", {}, 0},
    };
    for (const Case& c : cases) {
        Draw([&]() {
            for (const Run& run : c.runs)
                for (int i = 0; i < run.quads; ++i) {
                    // Positions repeat every 100 quads, so long runs pile quads on one another at
                    // x 0 to 990.
                    hgeQuad quad = Quad(float(i % 100) * 10, 10, 8, 8, run.texture, run.color, run.blend);
                    hge->Gfx_RenderQuad(&quad);
                }
        });
        // Read after each Draw, so it counts only this case's scene.
        EXPECT_EQ(engine->Last_Scene_Draw_Calls(), c.draw_calls) << c.what;
    }
    hge->Texture_Free(a);
    hge->Texture_Free(b);
}

// A texture of translucent stripes, so that the order of overlapping quads shows.
HTEXTURE Stripes_Texture(HGE* hge, uint32_t color)
{
    // Columns 0 to 3 of each row get alpha 0xC0 and columns 4 to 7 alpha 0x60; color is ORed into
    // the low 24 bits and so must carry no alpha of its own.
    HTEXTURE texture = hge->Texture_Create(8, 8);
    uint32_t* pixels = hge->Texture_Lock(texture, false);
    for (int i = 0; i < 64; ++i) pixels[i] = (i % 8 < 4 ? 0xC0000000u : 0x60000000u) | color;
    hge->Texture_Unlock(texture);
    return texture;
}

// Sprites of a few textures taking turns: those clear of the area of the runs between share a draw
// call with the earlier sprites of their texture; the picture is the one drawn in the order given.
TEST_F(Render, SpritesApartShareDrawCallsAndThePictureStaysAsGiven)
{
    // The fourth entry, 0, lets the random scene below pick untextured quads; it is skipped when
    // freeing.
    const HTEXTURE textures[] = {Stripes_Texture(hge, 0xFF2010), Stripes_Texture(hge, 0x20FF10),
                                 Stripes_Texture(hge, 0x1020FF), 0};
    const int blends[] = {BLEND_DEFAULT, BLEND_COLORADD | BLEND_ALPHABLEND, BLEND_COLORMUL | BLEND_ALPHAADD};

    Draw([&]() {
        // 24 quads 16 wide at x 0, 20, 40 up to 460 leave 4-pixel gaps and cycle through three
        // textures, so none overlap and each texture's eight quads can share one call: 3 calls
        // instead of 24.
        for (int i = 0; i < 24; ++i) {
            hgeQuad quad = Quad(float(i) * 20, 100, 16, 16, textures[i % 3], 0xFFFFFFFF, 2);
            hge->Gfx_RenderQuad(&quad);
        }
    });
    EXPECT_EQ(engine->Last_Scene_Draw_Calls(), 3) << "sprites apart taking turns among three textures";

    // Quads turned at any angle, lines and untextured quads piled on one another at random.
    uint32_t seed = 12345;
    // A fixed-seed linear congruential generator, so the random scene is the same on every run;
    // Next returns a value from 0 to below - 1, taken after dropping the low 8 bits.
    const auto Next = [&](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::vector<hgeQuad> quads;
    for (int i = 0; i < 150; ++i) {
        const float x = float(Next(300)), y = float(Next(200)), size = float(4 + Next(40));
        hgeQuad quad = Quad(x, y, size, size * 0.6f, textures[Next(4)], 0xFF000000u | Next(0xFFFFFF) | Next(256) << 24,
                            blends[Next(3)]);
        // An angle of 0 to 6.27 radians, turning the quad about its first corner (x, y).
        const float angle = float(Next(628)) / 100;
        for (hgeVertex& corner : quad.v) {
            const float dx = corner.x - x, dy = corner.y - y;
            corner.x = x + dx * std::cos(angle) - dy * std::sin(angle);
            corner.y = y + dx * std::sin(angle) + dy * std::cos(angle);
        }
        if (Next(10) == 0) quad.blend = -1; // a line from its first corner to its third
        quads.push_back(quad);
    }
    // With one_at_a_time the picture is read after every primitive, giving the reference drawn in
    // the order given; without it the renderer is free to gather.
    const auto Draw_Quads = [&](bool one_at_a_time) {
        return Draw([&]() {
            for (const hgeQuad& quad : quads) {
                if (quad.blend == -1)
                    hge->Gfx_RenderLine(quad.v[0].x, quad.v[0].y, quad.v[2].x, quad.v[2].y, quad.v[0].col);
                else
                    hge->Gfx_RenderQuad(&quad);
                if (one_at_a_time) engine->Read_Picture(nullptr, nullptr);
            }
        });
    };
    int changes_of_run = 0; // of texture, blend mode or primitive from one to the next
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto Key = [](const hgeQuad& quad) {
            // Lines get key -1; other quads combine their texture handle with the blend bits that
            // the test treats as splitting a run.
            return quad.blend == -1 ? -1 : int(quad.tex) * 4 + (quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND));
        };
        changes_of_run += i == 0 || Key(quads[i]) != Key(quads[i - 1]);
    }
    const Picture in_order = Draw_Quads(true);
    const Picture gathered = Draw_Quads(false);
    EXPECT_LT(engine->Last_Scene_Draw_Calls(), changes_of_run);
    ASSERT_EQ(gathered.pixels.size(), in_order.pixels.size());
    int differing = 0;
    // The gathered picture must equal the in-order one pixel for pixel, with no tolerance.
    for (size_t i = 0; i < in_order.pixels.size(); ++i) differing += gathered.pixels[i] != in_order.pixels[i];
    EXPECT_EQ(differing, 0);
    for (HTEXTURE texture : textures)
        if (texture) hge->Texture_Free(texture);
}

// A quad that covers the picture with colours of its own (an opaque picture, opaque corners) leaves
// out what was gathered before it: the picture is the one drawn quad by quad, and the draw calls are
// those of the cover and what follows it.
TEST_F(Render, AQuadCoveringThePictureLeavesOutWhatIsUnderIt)
{
    Png_Form rgb;
    // An RGB PNG has no alpha channel, so the cover texture is opaque throughout.
    rgb.colour_type = PNG_RGB;
    ASSERT_FALSE(Write_Png_Form(root.Path("cover.png"), rgb, 32, 24, 7).empty());
    const HTEXTURE cover_texture = hge->Texture_Load("cover.png");
    const HTEXTURE textures[] = {Stripes_Texture(hge, 0xFF2010), Stripes_Texture(hge, 0x20FF10), 0};
    uint32_t seed = 777;
    const auto Next = [&](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::vector<hgeQuad> under, over;
    for (std::vector<hgeQuad>* quads : {&under, &over})
        for (int i = 0; i < 40; ++i)
            quads->push_back(Quad(float(Next(900)), float(Next(700)), float(8 + Next(60)), float(8 + Next(60)),
                                  textures[Next(3)], 0xFF000000u | Next(0xFFFFFF) | Next(256) << 24, int(Next(4))));
    // Covers the whole 1024 by 768 picture with an opaque colour.
    const hgeQuad cover = Quad(0, 0, 1024, 768, cover_texture, 0xFFC08040, BLEND_COLORMUL | BLEND_ALPHABLEND);
    const auto Draw_Scene = [&](bool with_under, bool one_at_a_time) {
        return Draw([&]() {
            // Each scene is the quads under (when asked), then the cover, then the quads over.
            std::vector<hgeQuad> scene = with_under ? under : std::vector<hgeQuad>();
            scene.push_back(cover);
            scene.insert(scene.end(), over.begin(), over.end());
            for (const hgeQuad& quad : scene) {
                hge->Gfx_RenderQuad(&quad);
                if (one_at_a_time) engine->Read_Picture(nullptr, nullptr);
            }
        });
    };
    const Picture in_order = Draw_Scene(true, true);
    const Picture gathered = Draw_Scene(true, false);
    const int gathered_draw_calls = engine->Last_Scene_Draw_Calls();
    Draw_Scene(false, false);
    // Equal draw calls with and without the 40 quads under the cover show those quads were
    // dropped, not drawn and then overdrawn.
    EXPECT_EQ(gathered_draw_calls, engine->Last_Scene_Draw_Calls());
    ASSERT_EQ(gathered.pixels.size(), in_order.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < in_order.pixels.size(); ++i) differing += gathered.pixels[i] != in_order.pixels[i];
    EXPECT_EQ(differing, 0);
    hge->Texture_Free(cover_texture);
    for (HTEXTURE texture : textures)
        if (texture) hge->Texture_Free(texture);
}

TEST_F(Render, TexturesLoadedBeforeTheWindowAreDrawn)
{
    // With the system shut down, the texture is created before any window exists.
    hge->System_Shutdown();
    HTEXTURE texture = Solid_Texture(4, 4, 0xFF336699);
    ASSERT_TRUE(hge->System_Initiate());
    Picture picture = Draw([&]() {
        hgeQuad quad = Quad(0, 0, 4, 4, texture, 0xFFFFFFFF, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&quad);
    });
    EXPECT_TRUE(Color_Near(picture.At(1, 1), 0xFF336699, 0));
    hge->Texture_Free(texture);
}

// Pictures named before the window is made are decoded at once, and load as any other once it is open.
TEST_F(Render, PicturesNamedBeforeTheWindowLoadOnceItIsOpen)
{
    const int width = 37, height = 23;
    ASSERT_TRUE(Write_Png_Pixels(root.Path("odd.png"), width, height, Coordinate_Pattern(width, height)));
    hge->System_Shutdown();
    // Names one readable picture and one that does not exist, before the window opens.
    hge->Loading_Begin({"odd.png", "missing.png"});
    ASSERT_TRUE(hge->System_Initiate());
    HTEXTURE texture = hge->Texture_Load("odd.png");
    // A named picture that is missing still loads as 0.
    EXPECT_EQ(hge->Texture_Load("missing.png"), 0u);
    hge->Loading_End();
    ASSERT_NE(texture, 0u);
    Picture picture = Draw([&]() {
        hgeQuad quad = Quad(0, 0, width, height, texture, 0xFFFFFFFF, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&quad);
    });
    // The bottom-right pixel, the last of the pattern, shows the picture arrived whole.
    EXPECT_TRUE(Color_Near(picture.At(width - 1, height - 1), Coordinate_Pattern(width, height).back(), 0));
    hge->Texture_Free(texture);
}

// The compiled shader program is kept in the user's cache: a later start reads it instead of
// compiling, a file it cannot use is compiled again and replaced, and the picture stays the same.
TEST_F(Render, ShaderProgramIsKeptBetweenStartsAndRemadeWhenUnusable)
{
    // program_invocation_short_name is the glibc name of the running program, so the cache file
    // lies in a folder of that name.
    const std::string file = cache.Path(std::string(program_invocation_short_name) + "/gl-program");
    auto restart = [&]() {
        hge->System_Shutdown();
        ASSERT_TRUE(hge->System_Initiate());
    };
    auto scene = [&]() {
        HTEXTURE texture = Solid_Texture(8, 8, 0xC0406080);
        Picture picture = Draw([&]() {
            hge->Gfx_Clear(0xFF102030);
            for (int blend : {BLEND_COLORMUL | BLEND_ALPHABLEND, BLEND_COLORADD | BLEND_ALPHAADD}) {
                hgeQuad quad = Quad(float(blend) * 10, 0, 8, 8, texture, 0x80A0B0C0, blend);
                hge->Gfx_RenderQuad(&quad);
            }
            hgeQuad untextured = Quad(0, 20, 8, 8, 0, 0xFF00FF00, BLEND_DEFAULT);
            hge->Gfx_RenderQuad(&untextured);
        });
        hge->Texture_Free(texture);
        return picture.pixels;
    };
    // The first start compiles and stores the program, whose bytes are read here for the cases to
    // change.
    EXPECT_FALSE(engine->Shader_Program_From_Cache());
    std::string stored;
    ASSERT_TRUE(Read_Whole_File(file, &stored));
    // The picture made by the freshly compiled program, against which every case is compared.
    const std::vector<uint32_t> compiled = scene();

    struct Case
    {
        const char* what;
        std::function<std::string(std::string)> change;
        bool usable;
    };
    const Case cases[] = {
        {"as stored", [](std::string content) { return content; }, true},
        {"damaged driver binary", [](std::string c) { return c.substr(0, c.size() - 1) + char(~c.back()); }, false},
        {"cut short", [](std::string content) { return content.substr(0, content.size() / 2); }, false},
        {"of other shaders", [](std::string content) { return "x" + content.substr(1); }, false},
        {"empty", [](std::string) { return std::string(); }, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Write_File_Atomically(file, c.change(stored))) << c.what;
        restart();
        EXPECT_EQ(engine->Shader_Program_From_Cache(), c.usable) << c.what;
        // Whether the file was used or not, the drawn pixels must match those of the compiled
        // program.
        EXPECT_TRUE(scene() == compiled) << c.what;
        if (c.usable) continue;
        // A second start must find the file that the previous start wrote in place of the unusable
        // one.
        restart();
        EXPECT_TRUE(engine->Shader_Program_From_Cache()) << c.what << ": the file is made again";
    }
    // With the file gone, the next start compiles and writes it again.
    ASSERT_EQ(remove(file.c_str()), 0);
    restart();
    EXPECT_FALSE(engine->Shader_Program_From_Cache());
    EXPECT_TRUE(Read_Whole_File(file, &stored));
}

TEST_F(Render, FullScreenAndBackAtAnyTime)
{
    int width = 0, height = 0;
    hge->System_SetState(HGE_WINDOWED, false);
    EXPECT_TRUE(Shows_Full_Screen(engine->Window()));
    EXPECT_EQ(bool(SDL_GetWindowFlags(engine->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP), Window_Manager_Running())
        << "without a window manager SDL is not asked for full screen, which nothing would answer";
    Platform_Move_Window(hge->System_GetState(HGE_HWND), 100, 100);
    EXPECT_TRUE(Shows_Full_Screen(engine->Window())) << "moving the window leaves full screen as it is";
    SDL_DisplayMode display;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    Run_Frames(3);
    Picture picture = Draw([&]() { hge->Gfx_Clear(0xFF00FF00); });
    SDL_GL_GetDrawableSize(engine->Window(), &width, &height);
    EXPECT_EQ(width, display.w);
    // The picture keeps a 4:3 shape inside the drawable: on 1920 by 1080 it is min(1920, 1440) =
    // 1440 wide, on 1280 by 1024 it is min(1280, 1365) = 1280.
    EXPECT_EQ(picture.width, std::min(width, height * 4 / 3));
    EXPECT_TRUE(Color_Near(picture.At(picture.width / 2, picture.height / 2), 0xFF00FF00, 0));

    // Back to a window, which returns to 1024 by 768 and draws edge to edge.
    hge->System_SetState(HGE_WINDOWED, true);
    Run_Frames(3);
    EXPECT_FALSE(Shows_Full_Screen(engine->Window()));
    SDL_GetWindowSize(engine->Window(), &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    picture = Draw([&]() { hge->Gfx_Clear(0xFF0000FF); });
    EXPECT_EQ(picture.width, 1024);
    EXPECT_TRUE(Color_Near(picture.At(1023, 767), 0xFF0000FF, 0));
}

TEST_F(Render, ScenesOnlyBetweenBeginAndEnd)
{
    EXPECT_FALSE(hge->Gfx_BeginScene(1)) << "no render targets";
    // After the failed begin there is no picture to read.
    EXPECT_TRUE(engine->Read_Picture(nullptr, nullptr).empty());
    hge->Gfx_Clear(0xFFFFFFFF); // outside a scene: nothing happens
    ASSERT_TRUE(hge->Gfx_BeginScene());
    // A second begin inside an open scene fails.
    EXPECT_FALSE(hge->Gfx_BeginScene());
    hge->Gfx_EndScene();
    // The second end comes with no scene open.
    hge->Gfx_EndScene();
}

} // namespace
