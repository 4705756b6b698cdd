/*
 * Tests for hgeSprite on a 256x128 texture from Texture_Fixture, which provides hge and texture.
 * DrawnQuad runs a lambda in a frame and returns the quad it drew. ExpectCorners checks vertex
 * positions, and ExpectTexturePixels checks texture coordinates against pixel positions for the
 * given texture size. The tests cover placement by hot spot, RenderEx scaling and turning,
 * bounding boxes, flips, texture rect and texture changes, per-vertex colour and z, and engine
 * references. One test checks RenderEx and GetBoundingBoxEx bit for bit against corners worked out
 * afresh after every change of angle, shape or assignment.
 */
#include "engine_helpers/hgeSprite.h"

#include "drawn_quad.h"
#include "engine/headless/headless.h"
#include "texture_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using SpriteTest = Texture_Fixture<256, 128>;

TEST_F(SpriteTest, ConstructorSetsCoordinatesColourZAndBlend)
{
    // The 64x32 region at (32, 16) covers pixels 32..96 by 16..48 of the texture.
    hgeSprite sprite(texture, 32, 16, 64, 32);
    const hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(100, 50); });
    ExpectCorners(q, {{100, 50}, {164, 50}, {164, 82}, {100, 82}});
    ExpectTexturePixels(q, 256, 128, {{32, 16}, {96, 16}, {96, 48}, {32, 48}});
    EXPECT_EQ(q.tex, texture);
    // The defaults checked here are blend 2, z 0.5 and opaque white on every vertex.
    EXPECT_EQ(q.blend, 2);
    for (const hgeVertex& v : q.v) {
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
        EXPECT_EQ(v.z, 0.5f);
    }

    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 32);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(sprite.GetWidth(), 64);
    EXPECT_EQ(sprite.GetHeight(), 32);
    float hx, hy;
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 0);
    bool fx, fy;
    sprite.GetFlip(&fx, &fy);
    EXPECT_FALSE(fx);
    EXPECT_FALSE(fy);
}

TEST_F(SpriteTest, WithoutATextureCoordinatesArePixels)
{
    // Texture 0, and a handle the engine does not know (it reports size 0).
    for (HTEXTURE missing : {HTEXTURE(0), HTEXTURE(0xDEAD)}) {
        // A texture reporting size 0 leaves coordinates in pixels, which a size of 1 by 1 checks.
        hgeSprite sprite(missing, 2, 3, 4, 5);
        const hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
        ExpectTexturePixels(q, 1, 1, {{2, 3}, {6, 3}, {6, 8}, {2, 8}});
        ExpectCorners(q, {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    }
}

TEST_F(SpriteTest, RenderPlacesTheHotSpot)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetHotSpot(10, 5);
    const hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(100, 50); });
    // The hot spot (10, 5) is subtracted: the top-left corner lands at (90, 45).
    ExpectCorners(q, {{90, 45}, {154, 45}, {154, 77}, {90, 77}});
}

TEST_F(SpriteTest, RenderExWithoutRotationScalesAboutTheHotSpot)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetHotSpot(10, 5);
    // vscale 0 takes hscale: every corner twice as far from the hot spot as Render puts it.
    const hgeQuad plain = DrawnQuad(hge, [&] { sprite.Render(100, 50); });
    const hgeQuad scaled = DrawnQuad(hge, [&] { sprite.RenderEx(100, 50, 0, 2, 0); });
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(scaled.v[i].x, 100 + 2 * (plain.v[i].x - 100)) << i;
        EXPECT_FLOAT_EQ(scaled.v[i].y, 50 + 2 * (plain.v[i].y - 50)) << i;
    }

    const hgeQuad stretched = DrawnQuad(hge, [&] { sprite.RenderEx(100, 50, 0, 2, 0.5f); });
    // In x: 100 − 10·2 = 80 and 100 + 54·2 = 208. In y, scaled by 0.5: 50 − 5·0.5 = 47.5 and 50 +
    // 27·0.5 = 63.5.
    ExpectCorners(stretched, {{80, 47.5f}, {208, 47.5f}, {208, 63.5f}, {80, 63.5f}});
}

TEST_F(SpriteTest, RenderExRotatesClockwiseAboutTheHotSpot)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    // A quarter turn: the top edge now points down the screen.
    const hgeQuad quarter = DrawnQuad(hge, [&] { sprite.RenderEx(100, 100, 1.5707964f); });
    // With the hot spot at 0, corner (64, 32) turns to (−32, 64), which lands at (68, 164).
    ExpectCorners(quarter, {{100, 100}, {100, 164}, {68, 164}, {68, 100}}, 1e-4f);

    // Any angle: each corner offset (a, b) from the hot spot turns to (a c - b s, a s + b c).
    sprite.SetHotSpot(10, 5);
    const float rot = 0.5f, c = std::cos(rot), s = std::sin(rot);
    // Offsets from hot spot (10, 5), with hscale 2 and vscale 0.5: left −20, right (64−10)·2 =
    // 108, top −2.5, bottom (32−5)·0.5 = 13.5.
    const float a1 = -10 * 2.0f, b1 = -5 * 0.5f, a2 = 54 * 2.0f, b2 = 27 * 0.5f;
    const Point offsets[4] = {{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}};
    Point expected[4];
    for (int i = 0; i < 4; i++)
        expected[i] = {200 + offsets[i].x * c - offsets[i].y * s, 300 + offsets[i].x * s + offsets[i].y * c};
    const hgeQuad turned = DrawnQuad(hge, [&] { sprite.RenderEx(200, 300, rot, 2, 0.5f); });
    ExpectCorners(turned, expected, 1e-4f);
}

uint32_t Bits(float value)
{
    uint32_t bits;
    // Comparing raw bits tells −0.0 from 0 and catches any last-bit difference.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The corners RenderEx gives for a sprite of size w x h with its hot spot at (hot_x, hot_y), worked
// out afresh: offsets (a, b) from the hot spot turned to (a c - b s, a s + b c), or only moved when
// rot is 0.
struct Sprite_Shape
{
    float hot_x, hot_y, w, h;
};

void Direct_Corners(const Sprite_Shape& shape, float x, float y, float rot, float hscale, float vscale,
                    Point (&corners)[4])
{
    const float a1 = -shape.hot_x * hscale, b1 = -shape.hot_y * vscale;
    const float a2 = (shape.w - shape.hot_x) * hscale, b2 = (shape.h - shape.hot_y) * vscale;
    const Point offsets[4] = {{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}};
    const float c = std::cos(rot), s = std::sin(rot);
    for (int i = 0; i < 4; i++) {
        const float a = offsets[i].x, b = offsets[i].y;
        // rot == 0 also holds for −0.0, which then takes the path that only moves the corners.
        corners[i] = rot == 0 ? Point{x + a, y + b} : Point{x + a * c - b * s, y + a * s + b * c};
    }
}

// A sprite keeps its last turn. Drawn and boxed at angles and scales that repeat, change back and
// forth and pass through 0, with its hot spot and size changed or another sprite assigned between,
// its corners are always the ones worked out afresh, to the last bit.
TEST_F(SpriteTest, RenderExAndBoundingBoxMatchTheDirectTurnBitForBit)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetHotSpot(10, 5);
    Sprite_Shape shape = {10, 5, 64, 32};
    const Sprite_Shape other_shape = {3, 7, 20, 40};
    hgeSprite other(texture, 0, 0, other_shape.w, other_shape.h);
    other.SetHotSpot(other_shape.hot_x, other_shape.hot_y);
    // The other sprite is drawn once at a turn, so it has a turn of its own when assigned.
    other.RenderEx(0, 0, 0.5f, 2, 0.5f);
    const float x = 200, y = 300, pi = 3.1415927f;
    enum Step_Kind
    {
        DRAW,     // RenderEx at rot with scales p, q
        BOX,      // GetBoundingBoxEx at rot with scales p, q
        HOT_SPOT, // the hot spot moved to (p, q)
        SIZE,     // SetTextureRect to a size of p x q, the drawn size adjusted
        RECT,     // SetTextureRect to a size of p x q, the drawn size kept
        ASSIGN,   // the other sprite assigned
    };
    struct Step
    {
        Step_Kind kind;
        float rot, p, q;
    };
    // Angles repeat, alternate, pass through 0 and −0.0, and step through multiples of π; scales
    // include 0 and −0.0.
    const Step steps[] = {
        {DRAW, 0.5f, 2, 0.5f},   {DRAW, 0.5f, 2, 0.5f},  {DRAW, 0, 2, 0.5f},     {DRAW, 0.5f, 2, 0.5f},
        {DRAW, -1.25f, 2, 0.5f}, {DRAW, 0.5f, 2, 0.5f},  {BOX, -1.25f, 2, 0.5f}, {DRAW, 0.5f, 2, 0.5f},
        {BOX, 0.5f, 2, 0.5f},    {DRAW, -0.0f, 2, 0.5f}, {DRAW, pi / 2, 1, 1},   {DRAW, 3 * pi / 2, 1, 1},
        {DRAW, pi / 2, 1, 1},    {DRAW, pi, 1, 1},       {DRAW, 2 * pi, 1, 1},   {DRAW, pi, 1, 1},
        {DRAW, pi, 3, 1},        {DRAW, pi, 3, 0},       {BOX, pi, 3, 0},        {DRAW, pi, 3, 0},
        {DRAW, pi, 0.0f, 1},     {DRAW, pi, -0.0f, 1},   {DRAW, pi, 3, 0},       {HOT_SPOT, 0, 20, 2},
        {DRAW, pi, 3, 0},        {RECT, 0, 16, 8},       {DRAW, pi, 3, 0},       {SIZE, 0, 16, 8},
        {DRAW, pi, 3, 0},        {ASSIGN, 0, 0, 0},      {DRAW, pi, 3, 0},       {DRAW, 0.5f, 2, 0.5f},
        {DRAW, 1e-30f, 1, 1},    {DRAW, 0, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(&step - steps) + " at " + std::to_string(step.rot));
        switch (step.kind) {
        case HOT_SPOT:
            sprite.SetHotSpot(step.p, step.q);
            shape.hot_x = step.p;
            shape.hot_y = step.q;
            continue;
        case SIZE:
            sprite.SetTextureRect(0, 0, step.p, step.q);
            shape.w = step.p;
            shape.h = step.q;
            continue;
        // Only texture coordinates change, so the drawn shape stays as it was.
        case RECT: sprite.SetTextureRect(0, 0, step.p, step.q, false); continue;
        case ASSIGN:
            sprite = other;
            shape = other_shape;
            continue;
        case DRAW: {
            Point want[4];
            // For drawing, a vscale of 0 takes the hscale. The box step below passes q unchanged,
            // because GetBoundingBoxEx uses 0 as given.
            Direct_Corners(shape, x, y, step.rot, step.p, step.q == 0 ? step.p : step.q, want);
            const hgeQuad quad = DrawnQuad(hge, [&] { sprite.RenderEx(x, y, step.rot, step.p, step.q); });
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(Bits(quad.v[i].x), Bits(want[i].x)) << "vertex " << i;
                EXPECT_EQ(Bits(quad.v[i].y), Bits(want[i].y)) << "vertex " << i;
            }
            continue;
        }
        case BOX: {
            Point want[4];
            Direct_Corners(shape, x, y, step.rot, step.p, step.q, want);
            hgeRect box, want_box;
            sprite.GetBoundingBoxEx(x, y, step.rot, step.p, step.q, &box);
            // want_box starts clean, so the first corner replaces its zero corners.
            for (const Point& corner : want) want_box.Encapsulate(corner.x, corner.y);
            EXPECT_EQ(Bits(box.x1), Bits(want_box.x1));
            EXPECT_EQ(Bits(box.y1), Bits(want_box.y1));
            EXPECT_EQ(Bits(box.x2), Bits(want_box.x2));
            EXPECT_EQ(Bits(box.y2), Bits(want_box.y2));
        }
        }
    }
}

TEST_F(SpriteTest, RenderStretchAndRender4VIgnoreTheHotSpot)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetHotSpot(10, 5);
    // Corners are taken directly from (x1, y1) and (x2, y2), with no offset by the hot spot.
    const hgeQuad stretched = DrawnQuad(hge, [&] { sprite.RenderStretch(1, 2, 301, 402); });
    ExpectCorners(stretched, {{1, 2}, {301, 2}, {301, 402}, {1, 402}});
    const hgeQuad free_form = DrawnQuad(hge, [&] { sprite.Render4V(0, 0, 10, 1, 12, 14, -3, 9); });
    ExpectCorners(free_form, {{0, 0}, {10, 1}, {12, 14}, {-3, 9}});
}

TEST_F(SpriteTest, BoundingBox)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetHotSpot(10, 5);
    hgeRect box(-1000, -1000, 1000, 1000);

    // Returns the rect passed in, with its old corners overwritten: 100 − 20 = 80, 100 + 108 =
    // 208, 50 − 10 = 40, 50 + 54 = 104.
    EXPECT_EQ(sprite.GetBoundingBoxEx(100, 50, 0, 2, 2, &box), &box);
    EXPECT_EQ(box.x1, 80);
    EXPECT_EQ(box.y1, 40);
    EXPECT_EQ(box.x2, 208);
    EXPECT_EQ(box.y2, 104);

    // Here a vscale of 0 is not the hscale: the box has no height.
    sprite.GetBoundingBoxEx(100, 50, 0, 2, 0, &box);
    EXPECT_EQ(box.x1, 80);
    EXPECT_EQ(box.x2, 208);
    EXPECT_EQ(box.y1, 50);
    EXPECT_EQ(box.y2, 50);

    // A quarter turn swaps the extents.
    sprite.GetBoundingBoxEx(100, 50, 1.5707964f, 1, 1, &box);
    EXPECT_NEAR(box.x1, 100 - 27, 1e-4);
    EXPECT_NEAR(box.x2, 100 + 5, 1e-4);
    EXPECT_NEAR(box.y1, 50 - 10, 1e-4);
    EXPECT_NEAR(box.y2, 50 + 54, 1e-4);
}

TEST_F(SpriteTest, SetFlipSwapsCoordinatesOnlyWhenTheFlipChanges)
{
    hgeSprite sprite(texture, 32, 16, 64, 32);
    sprite.SetHotSpot(10, 5);
    // Setting the same flip twice swaps the coordinates only once. The false third argument leaves
    // the hot spot at (10, 5).
    sprite.SetFlip(true, false, false);
    sprite.SetFlip(true, false, false);
    hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    ExpectTexturePixels(q, 256, 128, {{96, 16}, {32, 16}, {32, 48}, {96, 48}});
    bool fx, fy;
    sprite.GetFlip(&fx, &fy);
    EXPECT_TRUE(fx);
    EXPECT_FALSE(fy);
    float hx, hy;
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 10);
    EXPECT_EQ(hy, 5);

    // Adding the y flip swaps top and bottom as well.
    sprite.SetFlip(true, true, false);
    q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    ExpectTexturePixels(q, 256, 128, {{96, 48}, {32, 48}, {32, 16}, {96, 16}});

    sprite.SetFlip(false, false, false);
    q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    ExpectTexturePixels(q, 256, 128, {{32, 16}, {96, 16}, {96, 48}, {32, 48}});
}

TEST_F(SpriteTest, SetTextureRectKeepsTheFlips)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    sprite.SetFlip(true, true, false);
    // The new region 128..160 by 64..80 comes out with both flips applied.
    sprite.SetTextureRect(128, 64, 32, 16);
    hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    ExpectTexturePixels(q, 256, 128, {{160, 80}, {128, 80}, {128, 64}, {160, 64}});
    ExpectCorners(q, {{0, 0}, {32, 0}, {32, 16}, {0, 16}});

    // Without adjusting the size the coordinates follow the arguments, the drawn size stays.
    sprite.SetTextureRect(0, 0, 8, 8, false);
    q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    ExpectTexturePixels(q, 256, 128, {{8, 8}, {0, 8}, {0, 0}, {8, 0}});
    ExpectCorners(q, {{0, 0}, {32, 0}, {32, 16}, {0, 16}});
    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
}

TEST_F(SpriteTest, SetTextureRescalesCoordinatesAndKeepsFlips)
{
    const HTEXTURE bigger = hge->Texture_Create(512, 512);
    hgeSprite sprite(texture, 32, 16, 64, 32);
    sprite.SetFlip(true, false, false);

    // The pixel coordinates stay at 32..96 on the larger texture, so the stored coordinates are
    // rescaled to its size.
    sprite.SetTexture(bigger);
    hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    EXPECT_EQ(q.tex, bigger);
    ExpectTexturePixels(q, 512, 512, {{96, 16}, {32, 16}, {32, 48}, {96, 48}});

    // With no texture, the coordinates return to plain pixels.
    sprite.SetTexture(0);
    q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    EXPECT_EQ(q.tex, 0u);
    ExpectTexturePixels(q, 1, 1, {{96, 16}, {32, 16}, {32, 48}, {96, 48}});

    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 32);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    hge->Texture_Free(bigger);
}

TEST_F(SpriteTest, ColourZAndBlendPerVertexOrAll)
{
    hgeSprite sprite(texture, 0, 0, 64, 32);
    // Without an index SetColor and SetZ set all four vertices; with an index, only that one.
    sprite.SetColor(0x80112233);
    sprite.SetColor(0xFF000000, 2);
    sprite.SetZ(0.25f);
    sprite.SetZ(1.0f, 3);
    sprite.SetBlendMode(3);
    EXPECT_EQ(sprite.GetColor(0), 0x80112233u);
    EXPECT_EQ(sprite.GetColor(2), 0xFF000000u);

    const hgeQuad q = DrawnQuad(hge, [&] { sprite.Render(0, 0); });
    const uint32_t colours[4] = {0x80112233, 0x80112233, 0xFF000000, 0x80112233};
    const float zs[4] = {0.25f, 0.25f, 0.25f, 1.0f};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(q.v[i].col, colours[i]) << i;
        EXPECT_EQ(q.v[i].z, zs[i]) << i;
    }
    EXPECT_EQ(q.blend, 3);
}

TEST_F(SpriteTest, EachSpriteHoldsOneEngineReference)
{
    const int before = headless::Live_Counts().references;
    {
        hgeSprite sprite(texture, 0, 0, 64, 32);
        EXPECT_EQ(headless::Live_Counts().references, before + 1);
        sprite.SetColor(0x12345678);
        {
            hgeSprite copy(sprite);
            EXPECT_EQ(headless::Live_Counts().references, before + 2);
            EXPECT_EQ(copy.GetColor(0), 0x12345678u);

            hgeSprite other(0, 1, 2, 3, 4);
            // other already holds a reference, and assignment and self-assignment leave the count
            // at one per sprite.
            other = sprite;
            other = other;
            EXPECT_EQ(headless::Live_Counts().references, before + 3);
            EXPECT_EQ(other.GetColor(0), 0x12345678u);
            EXPECT_EQ(other.GetWidth(), 64);
        }
        // Destroying copy and other gives back their two references.
        EXPECT_EQ(headless::Live_Counts().references, before + 1);
    }
    EXPECT_EQ(headless::Live_Counts().references, before);
}

} // namespace
