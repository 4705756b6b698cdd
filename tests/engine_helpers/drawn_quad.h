// Draws one sprite in a presented frame of the headless engine and hands back
// the quad it recorded.
#pragma once

#include "engine/headless/headless.h"
#include "engine_helpers/hge.h"

#include <gtest/gtest.h>

#include <functional>

inline hgeQuad DrawnQuad(HGE* hge, const std::function<void()>& draw)
{
    hge->Gfx_BeginScene();
    draw();
    hge->Gfx_EndScene();
    const Presented_Frame& frame = Headless()->Presented().back();
    EXPECT_EQ(frame.drawn.size(), 1u);
    if (frame.drawn.empty()) return hgeQuad{};
    return frame.drawn.back().quad;
}

struct Point
{
    float x, y;
};

// The four vertex positions, top left, top right, bottom right, bottom left.
inline void ExpectCorners(const hgeQuad& quad, const Point (&corners)[4], float tolerance = 0)
{
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(quad.v[i].x, corners[i].x, tolerance) << "vertex " << i;
        EXPECT_NEAR(quad.v[i].y, corners[i].y, tolerance) << "vertex " << i;
    }
}

// The four texture coordinates in texture pixels of a texture of the given size.
inline void ExpectTexturePixels(const hgeQuad& quad, float tex_width, float tex_height, const Point (&pixels)[4])
{
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(quad.v[i].tx * tex_width, pixels[i].x) << "vertex " << i;
        EXPECT_FLOAT_EQ(quad.v[i].ty * tex_height, pixels[i].y) << "vertex " << i;
    }
}
