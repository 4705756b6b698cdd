// What the player sees of a drawing: the pixels of a sprite where it is drawn, and the colour of a
// screen pixel in a frame the headless engine recorded, mixed as the desktop renderer mixes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/headless/headless.h"
#include "engine_helpers/hgeSprite.h"

// A screen rectangle from (x1, y1) up to, not including, (x2, y2).
struct Screen_Rect
{
    float x1, y1, x2, y2;
};

// The texel of the sprite, drawn unturned and unscaled with its hot spot at (x, y), that covers the
// screen point; 0 (clear) where the sprite does not reach.
uint32_t Sprite_Texel_At(HGE* hge, const hgeSprite& sprite, float x, float y, float point_x, float point_y);
// The screen rectangle round the sprite's texels that are not clear, drawn as above; empty (all 0) when
// every texel is clear.
Screen_Rect Drawn_Bounds(HGE* hge, const hgeSprite& sprite, float x, float y);

// A recorded frame mixed pixel by pixel over black: the quads in their order, each texel (nearest) times
// or plus the vertex colours, blended by its alpha or added; lines are left out.
class Frame_Pixels
{
public:
    Frame_Pixels(HGE* hge, const Presented_Frame& frame) : hge(hge), frame(frame) {}
    ~Frame_Pixels();
    Frame_Pixels(const Frame_Pixels&) = delete;
    Frame_Pixels& operator=(const Frame_Pixels&) = delete;

    // The opaque colour of the pixel whose top left corner is (x, y), leaving out the drawings (by their
    // number in the frame) for which left_out is true, and drawing the one numbered solid as if every
    // texel it covers were opaque.
    uint32_t Pixel(int x, int y, const std::function<bool(size_t)>& left_out = nullptr, size_t solid = SIZE_MAX);
    // The alpha (0 to 1) of the texel that drawing i puts on the pixel; 0 where it does not reach.
    float Texel_Alpha(size_t i, int x, int y);

private:
    const std::vector<uint32_t>* Texels(HTEXTURE texture);
    // The source colour of the quad at the pixel centre, or false where it does not reach.
    bool Source(const hgeQuad& quad, float x, float y, bool solid, float (&rgba)[4]);

    HGE* hge;
    const Presented_Frame& frame;
    std::map<HTEXTURE, std::vector<uint32_t>> texels;
};

// The relative luminance of an opaque sRGB colour, and the contrast ratio of two, from 1 to 21.
double Luminance(uint32_t colour);
double Contrast(uint32_t a, uint32_t b);
// Whether the two colours differ by no more than the slack in each of red, green and blue.
bool Near_Colour(uint32_t a, uint32_t b, int slack);
