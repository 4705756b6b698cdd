// The runs of a presented frame: the draw calls the desktop renderer makes for it. A quad clear of
// the runs between joins the earlier run of its texture and blend mode; a quad transparent at every
// corner joins none.
#include "tests/engine/engine_test.h"
#include "tests/fixtures/picture_forms.h"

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

// A quad over the whole 1024 x 768 picture, from (left, top) to (right, bottom), all corners of the colour.
hgeQuad Picture_Quad(HTEXTURE texture, int blend, uint32_t color, float left = 0, float top = 0, float right = 1024,
                     float bottom = 768)
{
    hgeQuad quad = Quad_On(texture, blend);
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].col = color;
    }
    return quad;
}

// A quad that gives every pixel of the picture a colour of its own leaves out the runs gathered before
// it: opaque at every corner, blended by its alpha, upright, reaching every edge, and with a texture
// opaque in every pixel as loaded (or none).
TEST_F(Draw_Runs, AQuadCoveringThePictureLeavesOutWhatIsGatheredBeforeIt)
{
    Png_Form rgb, rgba;
    rgb.colour_type = PNG_RGB;
    rgba.colour_type = PNG_RGBA;
    const std::vector<uint32_t> opaque_pixels = Write_Png_Form(root.Path("rgb.png"), rgb, 16, 16, 1);
    ASSERT_FALSE(Write_Png_Form(root.Path("rgba.png"), rgba, 16, 16, 2).empty());
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("photo.jpg"), 16, 16, opaque_pixels, false, JPEG_CHROMA_420, 90));
    HTEXTURE a = hge->Texture_Create(4, 4), b = hge->Texture_Create(4, 4), created = hge->Texture_Create(4, 4);
    HTEXTURE png = hge->Texture_Load("rgb.png"), translucent = hge->Texture_Load("rgba.png"),
             jpeg = hge->Texture_Load("photo.jpg"), written = hge->Texture_Load("rgb.png");
    ASSERT_TRUE(png && translucent && jpeg && written);
    hge->Texture_Lock(written, false);
    hge->Texture_Unlock(written);
    const uint32_t white = 0xFFFFFFFF;
    const struct
    {
        const char* quad;
        hgeQuad cover;
        bool covers;
    } cases[] = {
        {"untextured", Picture_Quad(0, 2, white), true},
        {"an opaque PNG", Picture_Quad(png, 2, white), true},
        {"a JPEG, tinted", Picture_Quad(jpeg, 3, 0xFF204080), true},
        {"past every edge", Picture_Quad(png, 2, white, -10, -10, 1100, 800), true},
        {"a PNG with alpha", Picture_Quad(translucent, 2, white), false},
        {"a created texture", Picture_Quad(created, 2, white), false},
        {"an opaque PNG written through a lock", Picture_Quad(written, 2, white), false},
        {"alpha 0xFE", Picture_Quad(png, 2, 0xFEFFFFFF), false},
        {"blended additively", Picture_Quad(png, BLEND_ALPHAADD, white), false},
        {"a pixel short of the right edge", Picture_Quad(png, 2, white, 0, 0, 1023, 768), false},
        {"a pixel short of the top edge", Picture_Quad(png, 2, white, 0, 1, 1024, 768), false},
    };
    for (auto c : cases) {
        hge->Gfx_BeginScene();
        for (const hgeQuad& quad : {Quad_At(a, 0), Quad_At(b, 20), c.cover, Quad_At(a, 40)}) hge->Gfx_RenderQuad(&quad);
        hge->Gfx_EndScene();
        EXPECT_EQ(engine->Presented().back().Runs(), c.covers ? 2 : 4) << c.quad;
    }
    hgeQuad turned = Picture_Quad(0, 2, white, -10, -10, 1100, 800);
    turned.v[1].y = -9;
    hge->Gfx_BeginScene();
    for (const hgeQuad& quad : {Quad_At(a, 0), turned}) hge->Gfx_RenderQuad(&quad);
    hge->Gfx_EndScene();
    EXPECT_EQ(engine->Presented().back().Runs(), 2) << "a quad not upright";
    for (HTEXTURE texture : {a, b, created, png, translucent, jpeg, written}) hge->Texture_Free(texture);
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
