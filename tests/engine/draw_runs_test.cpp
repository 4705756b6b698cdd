// The runs of a presented frame: the draw calls the desktop renderer makes for it.
#include "tests/engine/engine_test.h"

namespace {

using Draw_Runs = Engine_Test;

hgeQuad Quad_On(HTEXTURE texture, int blend)
{
    hgeQuad quad = {};
    quad.tex = texture;
    quad.blend = blend;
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
        {"blend modes", {Quad_On(a, 2), Quad_On(a, 3), Quad_On(a, 3)}, 2},
        {"z writes are not drawn", {Quad_On(a, 2), Quad_On(a, 2 | BLEND_ZWRITE)}, 1},
        {"a missing texture draws untextured", {Quad_On(0, 2), Quad_On(unknown, 2)}, 1},
        {"lines between quads", {Quad_On(a, 2), Quad_On(0, -1), Quad_On(0, -1), Quad_On(a, 2)}, 3},
        {"a clear", {Quad_On(a, 2), Quad_On(0, -2), Quad_On(a, 2)}, 2},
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
        EXPECT_EQ(engine->Presented().back().runs, c.runs) << c.frame;
    }
    hge->Texture_Free(a);
    hge->Texture_Free(b);
}

} // namespace
