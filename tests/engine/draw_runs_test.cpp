// The runs of a presented frame: the draw calls the desktop renderer makes for it. A quad clear of
// the runs between joins the earlier run of its texture and blend mode; a quad transparent at every
// corner joins none.
#include "tests/engine/engine_test.h"

#include <functional>

namespace {

using Draw_Runs = Engine_Test;

hgeQuad Quad_On(HTEXTURE texture, int blend)
{
    hgeQuad quad = {};
    quad.tex = texture;
    quad.blend = blend;
    for (hgeVertex& corner : quad.v) corner.col = 0xFFFFFFFF;
    return quad;
}

// The quad with its first corners opaque and the others transparent.
hgeQuad With_Opaque_Corners(hgeQuad quad, int opaque_corners)
{
    for (int i = 0; i < 4; ++i) quad.v[i].col = i < opaque_corners ? 0xFFFFFFFF : 0x00FFFFFF;
    return quad;
}

// A quad of 16 x 16 pixels with its left edge at x.
hgeQuad Quad_At(HTEXTURE texture, float x)
{
    hgeQuad quad = Quad_On(texture, 2);
    const float corners[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = x + corners[i][0];
        quad.v[i].y = corners[i][1];
    }
    return quad;
}

TEST_F(Draw_Runs, ATextureBlendModeOrPrimitiveChangeOrAClearStartsARun)
{
    HTEXTURE a = hge->Texture_Create(4, 4), b = hge->Texture_Create(4, 4);
    const HTEXTURE unknown = 9999;
    const struct
    {
        const char* frame;
        std::vector<hgeQuad> quads; // a quad of texture 0 and blend -1 stands for a line, of blend -2 a clear
        int runs;
    } cases[] = {
        {"one texture and mode", {Quad_On(a, 2), Quad_On(a, 2), Quad_On(a, 2)}, 1},
        {"textures interleaved", {Quad_On(a, 2), Quad_On(b, 2), Quad_On(a, 2)}, 3},
        {"textures taking turns, apart", {Quad_At(a, 0), Quad_At(b, 20), Quad_At(a, 40), Quad_At(b, 60)}, 2},
        {"over the quad between", {Quad_At(a, 0), Quad_At(b, 20), Quad_At(a, 30)}, 3},
        {"a pixel from the quad between", {Quad_At(a, 0), Quad_At(b, 20), Quad_At(a, 37)}, 3},
        {"blend modes", {Quad_On(a, 2), Quad_On(a, 3), Quad_On(a, 3)}, 2},
        {"z writes are not drawn", {Quad_On(a, 2), Quad_On(a, 2 | BLEND_ZWRITE)}, 1},
        {"a missing texture draws untextured", {Quad_On(0, 2), Quad_On(unknown, 2)}, 1},
        {"lines between quads", {Quad_On(a, 2), Quad_On(0, -1), Quad_On(0, -1), Quad_On(a, 2)}, 3},
        {"a clear", {Quad_On(a, 2), Quad_On(0, -2), Quad_On(a, 2)}, 2},
        {"a quad transparent at every corner draws nothing",
         {Quad_On(a, 2), With_Opaque_Corners(Quad_On(b, 2), 0), Quad_On(a, 2)},
         1},
        {"nor does one alone", {With_Opaque_Corners(Quad_On(b, 2), 0)}, 0},
        {"a quad with one corner not transparent draws",
         {Quad_On(a, 2), With_Opaque_Corners(Quad_On(b, 2), 1), Quad_On(a, 2)},
         3},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        hge->Gfx_BeginScene();
        for (const hgeQuad& quad : c.quads) {
            if (quad.blend == -1)
                hge->Gfx_RenderLine(0, 0, 10, 10);
            else if (quad.blend == -2)
                hge->Gfx_Clear(0);
            else
                hge->Gfx_RenderQuad(&quad);
        }
        hge->Gfx_EndScene();
        EXPECT_EQ(engine->Presented().back().Runs(), c.runs) << c.frame;
    }
    hge->Texture_Free(a);
    hge->Texture_Free(b);
}

// The desktop renderer draws a full run and begins a new one: 2048 quads, or 4096 lines, a run.
TEST_F(Draw_Runs, ARunHoldsAtMostTheRenderersBatch)
{
    HTEXTURE a = hge->Texture_Create(4, 4);
    const hgeQuad quad = Quad_On(a, 2);
    const struct
    {
        int quads, lines, runs;
    } cases[] = {{2048, 0, 1}, {2049, 0, 2}, {3 * 2048 + 1, 0, 4}, {0, 4096, 1}, {0, 4097, 2}, {2048, 4096, 2}};
    for (const auto& c : cases) {
        hge->Gfx_BeginScene();
        for (int i = 0; i < c.quads; ++i) hge->Gfx_RenderQuad(&quad);
        for (int i = 0; i < c.lines; ++i) hge->Gfx_RenderLine(0, 0, 10, 10);
        hge->Gfx_EndScene();
        EXPECT_EQ(engine->Presented().back().Runs(), c.runs) << c.quads << " quads, " << c.lines << " lines";
    }
    hge->Texture_Free(a);
}

// The run's texture written through a lock, or freed, is drawn before it changes: the next quad
// begins a run. Reading through a lock, or writing another texture, changes nothing.
TEST_F(Draw_Runs, AChangeToTheRunsTextureEndsTheRun)
{
    const auto Lock_And_Unlock = [&](HTEXTURE texture, bool read_only) {
        hge->Texture_Lock(texture, read_only);
        hge->Texture_Unlock(texture);
    };
    HTEXTURE a = hge->Texture_Create(4, 4), b = hge->Texture_Create(4, 4);
    const hgeQuad on_a = Quad_On(a, 2);
    const struct
    {
        const char* change;
        std::function<void()> between;
        int runs;
    } cases[] = {
        {"written", [&] { Lock_And_Unlock(a, false); }, 2},
        {"read", [&] { Lock_And_Unlock(a, true); }, 1},
        {"another written", [&] { Lock_And_Unlock(b, false); }, 1},
        {"freed", [&] { hge->Texture_Free(a); }, 2},
    };
    for (const auto& c : cases) {
        hge->Gfx_BeginScene();
        hge->Gfx_RenderQuad(&on_a);
        c.between();
        hge->Gfx_RenderQuad(&on_a);
        hge->Gfx_EndScene();
        EXPECT_EQ(engine->Presented().back().Runs(), c.runs) << c.change;
    }
    hge->Texture_Free(b);
}

} // namespace
