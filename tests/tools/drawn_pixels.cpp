#include "tests/tools/drawn_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Colour
{
    float r = 0, g = 0, b = 0, a = 0;
};

Colour Unpack(uint32_t argb)
{
    return {float(argb >> 16 & 0xFF) / 255, float(argb >> 8 & 0xFF) / 255, float(argb & 0xFF) / 255,
            float(argb >> 24) / 255};
}

uint32_t Pack_Opaque(const Colour& c)
{
    const auto channel = [](float v) { return uint32_t(std::lrintf(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return 0xFF000000 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// The weights of the triangle's corners at the point, or false when the point lies outside it.
bool Weights(const hgeVertex& a, const hgeVertex& b, const hgeVertex& c, float x, float y, float w[3])
{
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return false;
    w[0] = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / area;
    w[1] = ((c.x - x) * (a.y - y) - (a.x - x) * (c.y - y)) / area;
    w[2] = 1 - w[0] - w[1];
    return w[0] >= 0 && w[1] >= 0 && w[2] >= 0;
}

Colour Mixed(const Colour (&corners)[3], const float (&w)[3])
{
    Colour c;
    for (int k = 0; k < 3; ++k) {
        c.r += corners[k].r * w[k];
        c.g += corners[k].g * w[k];
        c.b += corners[k].b * w[k];
        c.a += corners[k].a * w[k];
    }
    return c;
}

} // namespace

uint32_t Sprite_Texel_At(HGE* hge, const hgeSprite& sprite, float x, float y, float point_x, float point_y)
{
    float tx, ty, w, h, hot_x, hot_y;
    sprite.GetTextureRect(&tx, &ty, &w, &h);
    sprite.GetHotSpot(&hot_x, &hot_y);
    const float u = point_x - (x - hot_x), v = point_y - (y - hot_y);
    const HTEXTURE texture = sprite.GetTexture();
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    const int column = int(std::floor(tx + u)), row = int(std::floor(ty + v));
    if (u < 0 || v < 0 || u >= w || v >= h || column < 0 || row < 0 || column >= width || row >= height) return 0;
    const uint32_t* pixels = hge->Texture_Lock(texture, true);
    const uint32_t texel = pixels ? pixels[size_t(row) * size_t(width) + size_t(column)] : 0;
    if (pixels) hge->Texture_Unlock(texture);
    return texel;
}

Screen_Rect Drawn_Bounds(HGE* hge, const hgeSprite& sprite, float x, float y)
{
    float tx, ty, w, h, hot_x, hot_y;
    sprite.GetTextureRect(&tx, &ty, &w, &h);
    sprite.GetHotSpot(&hot_x, &hot_y);
    const HTEXTURE texture = sprite.GetTexture();
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    const uint32_t* pixels = hge->Texture_Lock(texture, true);
    if (!pixels) return {};
    int left = width, top = height, right = -1, bottom = -1;
    for (int row = std::max(int(ty), 0); row < std::min(int(ty + h), height); ++row)
        for (int column = std::max(int(tx), 0); column < std::min(int(tx + w), width); ++column)
            if (pixels[size_t(row) * size_t(width) + size_t(column)] >> 24) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    hge->Texture_Unlock(texture);
    if (right < 0) return {};
    const float origin_x = x - hot_x - tx, origin_y = y - hot_y - ty;
    return {origin_x + float(left), origin_y + float(top), origin_x + float(right + 1), origin_y + float(bottom + 1)};
}

Frame_Pixels::~Frame_Pixels() = default;

const std::vector<uint32_t>* Frame_Pixels::Texels(HTEXTURE texture)
{
    auto found = texels.find(texture);
    if (found != texels.end()) return found->second.empty() ? nullptr : &found->second;
    std::vector<uint32_t>& copy = texels[texture];
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    if (const uint32_t* pixels = width > 0 ? hge->Texture_Lock(texture, true) : nullptr) {
        copy.assign(pixels, pixels + size_t(width) * size_t(height));
        hge->Texture_Unlock(texture);
    }
    return copy.empty() ? nullptr : &copy;
}

bool Frame_Pixels::Source(const hgeQuad& quad, float x, float y, bool solid, float (&rgba)[4])
{
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& t : triangles) {
        float w[3];
        const hgeVertex &a = quad.v[t[0]], &b = quad.v[t[1]], &c = quad.v[t[2]];
        if (!Weights(a, b, c, x, y, w)) continue;
        Colour source = Mixed({Unpack(a.col), Unpack(b.col), Unpack(c.col)}, w);
        if (const std::vector<uint32_t>* pixels = quad.tex ? Texels(quad.tex) : nullptr) {
            const int width = hge->Texture_GetWidth(quad.tex), height = hge->Texture_GetHeight(quad.tex);
            const float u = a.tx * w[0] + b.tx * w[1] + c.tx * w[2], v = a.ty * w[0] + b.ty * w[1] + c.ty * w[2];
            const int column = std::clamp(int(std::floor(u * float(width))), 0, width - 1);
            const int row = std::clamp(int(std::floor(v * float(height))), 0, height - 1);
            Colour texel = Unpack((*pixels)[size_t(row) * size_t(width) + size_t(column)]);
            if (solid && texel.a > 0) texel.a = 1;
            if (quad.blend & BLEND_COLORADD)
                source = {std::min(texel.r + source.r, 1.0f), std::min(texel.g + source.g, 1.0f),
                          std::min(texel.b + source.b, 1.0f), texel.a * source.a};
            else
                source = {texel.r * source.r, texel.g * source.g, texel.b * source.b, texel.a * source.a};
        }
        rgba[0] = source.r, rgba[1] = source.g, rgba[2] = source.b, rgba[3] = source.a;
        return true;
    }
    return false;
}

float Frame_Pixels::Texel_Alpha(size_t i, int x, int y)
{
    const Drawn& drawn = frame.drawn[i];
    float rgba[4];
    if (drawn.kind != Drawn::QUAD || !drawn.quad.tex) return 0;
    hgeQuad opaque = drawn.quad;
    for (hgeVertex& corner : opaque.v) corner.col = 0xFFFFFFFF;
    return Source(opaque, float(x) + 0.5f, float(y) + 0.5f, false, rgba) ? rgba[3] : 0;
}

uint32_t Frame_Pixels::Pixel(int x, int y, const std::function<bool(size_t)>& left_out, size_t solid)
{
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    Colour screen = {0, 0, 0, 1};
    for (size_t i = 0; i < frame.drawn.size(); ++i) {
        const Drawn& drawn = frame.drawn[i];
        if (drawn.kind == Drawn::LINE || (left_out && left_out(i))) continue;
        if (drawn.kind == Drawn::CLEAR) {
            screen = Unpack(drawn.color);
            continue;
        }
        float source[4];
        if (!Source(drawn.quad, px, py, i == solid, source)) continue;
        const float keep = drawn.quad.blend & BLEND_ALPHABLEND ? 1 - source[3] : 1;
        screen.r = std::min(screen.r * keep + source[0] * source[3], 1.0f);
        screen.g = std::min(screen.g * keep + source[1] * source[3], 1.0f);
        screen.b = std::min(screen.b * keep + source[2] * source[3], 1.0f);
    }
    return Pack_Opaque(screen);
}

double Luminance(uint32_t colour)
{
    const auto linear = [](uint32_t channel) {
        const double c = double(channel & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour >> 16) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour);
}

double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Near_Colour(uint32_t a, uint32_t b, int slack)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > slack) return false;
    return true;
}
