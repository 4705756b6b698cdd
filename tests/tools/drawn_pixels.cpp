/*
 * Test helpers that read back the pixels the game draws and judge whether given text shows in
 * them. Sprite helpers lock a texture to read one texel, the bounds of its texels that have alpha,
 * or a cut of the sprite premultiplied onto black. Frame_Pixels composites a frame's recorded
 * draws in software: for each pixel centre it walks the draws in order, finds the quad triangle
 * under the point, samples the texture at interpolated coordinates and blends the result onto a
 * running colour. Words_Reader renders text with a face into cached patterns, slides them over an
 * area's lightness to find where and at what size the words appear, then measures how alike each
 * letter is and how much the letters contrast with their ground.
 */
#include "tests/tools/drawn_pixels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text.h"

namespace {

struct Colour
{
    float r = 0, g = 0, b = 0, a = 0;
};

Colour Unpack(uint32_t argb)
{
    // Channels become floats from 0 to 1; the alpha byte needs no mask because the shift by 24
    // leaves only it.
    return {float(argb >> 16 & 0xFF) / 255, float(argb >> 8 & 0xFF) / 255, float(argb & 0xFF) / 255,
            float(argb >> 24) / 255};
}

uint32_t Pack_Opaque(const Colour& c)
{
    // Each channel is clamped and rounded to a byte and alpha is forced to full, so blended sums
    // above 1 saturate instead of wrapping.
    const auto channel = [](float v) { return uint32_t(std::lrintf(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return 0xFF000000 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// The weights of the triangle's corners at the point, or false when the point lies outside it.
bool Weights(const hgeVertex& a, const hgeVertex& b, const hgeVertex& c, float x, float y, float w[3])
{
    // Twice the triangle's signed area; zero means the corners are collinear and the triangle has
    // no inside.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return false;
    // Each weight is the signed area opposite one corner divided by the whole signed area, so the
    // signs agree whichever way the corners wind; for a = (0,0), b = (2,0), c = (0,2) and the
    // point (0.5, 0.5), area is 4, w[0] = 2 / 4 = 0.5, w[1] = 1 / 4 = 0.25 and w[2] = 0.25.
    w[0] = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / area;
    w[1] = ((c.x - x) * (a.y - y) - (a.x - x) * (c.y - y)) / area;
    w[2] = 1 - w[0] - w[1];
    // A point on an edge gets a zero weight and still counts as inside.
    return w[0] >= 0 && w[1] >= 0 && w[2] >= 0;
}

// Interpolates all four channels by the weights, so vertex colours blend linearly across the
// triangle.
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

// Returns the raw ARGB texel under a screen point for the sprite drawn with its hot spot at (x,
// y), or 0 when the point misses the sprite's texture rect or the texture itself. (u, v) is the
// point's offset from the sprite's top left in texture pixels, with no scale or rotation applied.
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
    // Locked read-only; a failed lock yields 0 and is not unlocked.
    const uint32_t* pixels = hge->Texture_Lock(texture, true);
    const uint32_t texel = pixels ? pixels[size_t(row) * size_t(width) + size_t(column)] : 0;
    if (pixels) hge->Texture_Unlock(texture);
    return texel;
}

// Screen rectangle around the texels with non-zero alpha inside the sprite's texture rect, placed
// as if the sprite were drawn with its hot spot at (x, y); an empty rect comes back when the lock
// fails or no texel has alpha.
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
    // Rows and columns are clamped to the texture, so a texture rect reaching past its edge reads
    // nothing outside it.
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
    // Maps texture columns and rows back to the screen: with tx = 64, hot_x = 16 and x = 100,
    // origin_x is 20, so a left column of 70 lands at 90; right and bottom get one added to make
    // them exclusive.
    const float origin_x = x - hot_x - tx, origin_y = y - hot_y - ty;
    return {origin_x + float(left), origin_y + float(top), origin_x + float(right + 1), origin_y + float(bottom + 1)};
}

Screen_Rect Bounds(const hgeQuad& quad)
{
    // Starts from opposite extremes so the first corner sets both sides of each axis.
    Screen_Rect box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const hgeVertex& corner : quad.v) {
        box.x1 = std::min(box.x1, corner.x), box.x2 = std::max(box.x2, corner.x);
        box.y1 = std::min(box.y1, corner.y), box.y2 = std::max(box.y2, corner.y);
    }
    return box;
}

// Copies the sprite's texture rect in row order, premultiplying by alpha so that transparent
// texels, and any part of the rect outside the texture, read as black.
Pixel_Area Sprite_Cut_Pixels(HGE* hge, const hgeSprite& sprite)
{
    float tx, ty, w, h;
    sprite.GetTextureRect(&tx, &ty, &w, &h);
    const HTEXTURE texture = sprite.GetTexture();
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    Pixel_Area area;
    const uint32_t* texels = hge->Texture_Lock(texture, true);
    if (!texels) return area;
    area.width = int(w), area.height = int(h);
    for (int row = int(ty); row < int(ty) + area.height; ++row)
        for (int column = int(tx); column < int(tx) + area.width; ++column) {
            const bool inside = row >= 0 && column >= 0 && row < height && column < width;
            const Colour texel = Unpack(inside ? texels[size_t(row) * size_t(width) + size_t(column)] : 0);
            area.pixels.push_back(Pack_Opaque({texel.r * texel.a, texel.g * texel.a, texel.b * texel.a, 1}));
        }
    hge->Texture_Unlock(texture);
    return area;
}

// Gives the same premultiplied, opaque form as Sprite_Cut_Pixels, so a canvas and a sprite cut can
// be compared pixel for pixel.
Pixel_Area Canvas_Pixels(const Canvas& canvas)
{
    Pixel_Area area;
    area.width = canvas.Width(), area.height = canvas.Height();
    for (uint32_t pixel : canvas.Pixels()) {
        const Colour c = Unpack(pixel);
        area.pixels.push_back(Pack_Opaque({c.r * c.a, c.g * c.a, c.b * c.a, 1}));
    }
    return area;
}

Frame_Pixels::~Frame_Pixels() = default;

// Keeps one pointer per texture, null included for zero-width textures and failed locks, so each
// texture is locked at most once per Frame_Pixels and later calls return the stored value.
const uint32_t* Frame_Pixels::Texels(HTEXTURE texture)
{
    const auto found = texels.find(texture);
    if (found != texels.end()) return found->second;
    const uint32_t* pixels = hge->Texture_GetWidth(texture) > 0 ? hge->Texture_Lock(texture, true) : nullptr;
    if (pixels) hge->Texture_Unlock(texture);
    return texels[texture] = pixels;
}

// The colour a quad gives at a point: vertex colours are interpolated over triangle (0,1,2) or
// (0,2,3), whichever holds the point, then multiplied by the texel at the interpolated texture
// coordinates, or added to it under BLEND_COLORADD. solid makes any texel with some alpha fully
// opaque.
bool Frame_Pixels::Source(const hgeQuad& quad, float x, float y, bool solid, float (&rgba)[4])
{
    const auto outside = [](float p, float a, float b, float c, float d) {
        return p < std::min({a, b, c, d}) || p > std::max({a, b, c, d});
    };
    // The corners' bounding box rejects far points before the triangle tests run.
    if (outside(x, quad.v[0].x, quad.v[1].x, quad.v[2].x, quad.v[3].x) ||
        outside(y, quad.v[0].y, quad.v[1].y, quad.v[2].y, quad.v[3].y))
        return false;
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& t : triangles) {
        float w[3];
        const hgeVertex &a = quad.v[t[0]], &b = quad.v[t[1]], &c = quad.v[t[2]];
        if (!Weights(a, b, c, x, y, w)) continue;
        Colour source = Mixed({Unpack(a.col), Unpack(b.col), Unpack(c.col)}, w);
        if (const uint32_t* pixels = quad.tex ? Texels(quad.tex) : nullptr) {
            const int width = hge->Texture_GetWidth(quad.tex), height = hge->Texture_GetHeight(quad.tex);
            const float u = a.tx * w[0] + b.tx * w[1] + c.tx * w[2], v = a.ty * w[0] + b.ty * w[1] + c.ty * w[2];
            // Texture coordinates run from 0 to 1; they are scaled to texels and clamped, so u = 1
            // reads the last column instead of one past it.
            const int column = std::clamp(int(std::floor(u * float(width))), 0, width - 1);
            const int row = std::clamp(int(std::floor(v * float(height))), 0, height - 1);
            Colour texel = Unpack(pixels[size_t(row) * size_t(width) + size_t(column)]);
            if (solid && texel.a > 0) texel.a = 1;
            // Colour-add saturates each channel at 1 but still multiplies the alphas.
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

// The alpha of draw i at the pixel centre from its texture alone: corners are set to opaque white
// so that only the texel's alpha remains; non-quads and untextured quads give 0.
float Frame_Pixels::Texel_Alpha(size_t i, int x, int y)
{
    const Drawn& drawn = frame.drawn[i];
    float rgba[4];
    if (drawn.kind != Drawn::QUAD || !drawn.quad.tex) return 0;
    hgeQuad opaque = drawn.quad;
    for (hgeVertex& corner : opaque.v) corner.col = 0xFFFFFFFF;
    return Source(opaque, float(x) + 0.5f, float(y) + 0.5f, false, rgba) ? rgba[3] : 0;
}

// A clear overwrites the running colour, lines are skipped, and a quad covering the point adds its
// colour times its alpha. Under BLEND_ALPHABLEND the old colour is first scaled by 1 - alpha,
// otherwise it is kept whole: with alpha blending, a screen of 0.5 under a source of 1 at alpha
// 0.4 becomes 0.5 * 0.6 + 0.4 = 0.7.
void Frame_Pixels::Mix_Over(size_t i, float px, float py, bool solid, float (&screen)[3])
{
    const Drawn& drawn = frame.drawn[i];
    if (drawn.kind == Drawn::CLEAR) {
        const Colour clear = Unpack(drawn.color);
        screen[0] = clear.r, screen[1] = clear.g, screen[2] = clear.b;
        return;
    }
    float source[4];
    if (drawn.kind == Drawn::LINE || !Source(drawn.quad, px, py, solid, source)) return;
    const float keep = drawn.quad.blend & BLEND_ALPHABLEND ? 1 - source[3] : 1;
    for (int c = 0; c < 3; ++c) screen[c] = std::min(screen[c] * keep + source[c] * source[3], 1.0f);
}

// Composites, in draw order, every draw not left out at the pixel's centre, starting from black;
// solid is the index of the one draw whose texels are made opaque.
uint32_t Frame_Pixels::Pixel(int x, int y, const std::function<bool(size_t)>& left_out, size_t solid)
{
    float screen[3] = {0, 0, 0};
    for (size_t i = 0; i < frame.drawn.size(); ++i)
        if (!left_out || !left_out(i)) Mix_Over(i, float(x) + 0.5f, float(y) + 0.5f, i == solid, screen);
    return Pack_Opaque({screen[0], screen[1], screen[2], 1});
}

// Renders a clipped screen rectangle after first keeping only the draws that can reach it: lines
// and left-out draws drop, quads whose corner box misses the rectangle drop, and clears always
// stay.
Pixel_Area Frame_Pixels::Area(int left, int top, int right, int bottom, const std::function<bool(size_t)>& left_out,
                              int step)
{
    // Clipped to a 1024 by 768 screen; a rectangle left empty after clipping gives an area of zero
    // width and height.
    const int screen_w = 1024, screen_h = 768;
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, screen_w), bottom = std::min(bottom, screen_h);
    Pixel_Area area;
    if (right <= left || bottom <= top) return area;
    area.left = left, area.top = top, area.width = right - left, area.height = bottom - top;
    std::vector<size_t> reaching;
    for (size_t i = 0; i < frame.drawn.size(); ++i) {
        const Drawn& drawn = frame.drawn[i];
        if (drawn.kind == Drawn::LINE || (left_out && left_out(i))) continue;
        if (drawn.kind == Drawn::QUAD) {
            float x1 = drawn.quad.v[0].x, x2 = x1, y1 = drawn.quad.v[0].y, y2 = y1;
            for (const hgeVertex& corner : drawn.quad.v) {
                x1 = std::min(x1, corner.x), x2 = std::max(x2, corner.x);
                y1 = std::min(y1, corner.y), y2 = std::max(y2, corner.y);
            }
            if (x2 < float(left) || x1 > float(right) || y2 < float(top) || y1 > float(bottom)) continue;
        }
        reaching.push_back(i);
    }
    // Filled with opaque black first, so pixels passed over by a step above 1 stay black.
    area.pixels.assign(size_t(area.width) * size_t(area.height), 0xFF000000);
    // With step 2 only every other row and column is composited, a quarter of the pixels.
    for (int y = top; y < bottom; y += step)
        for (int x = left; x < right; x += step) {
            float screen[3] = {0, 0, 0};
            for (size_t i : reaching) Mix_Over(i, float(x) + 0.5f, float(y) + 0.5f, false, screen);
            area.pixels[size_t(y - top) * size_t(area.width) + size_t(x - left)] =
                Pack_Opaque({screen[0], screen[1], screen[2], 1});
        }
    return area;
}

// A circle when radius is positive, otherwise a box spread from the centre by the four extents.
hgeRect Object_Zone(const Cls_Location_Object& object)
{
    hgeRect zone;
    if (object.radius > 0)
        zone.SetRadius(object.centre_x, object.centre_y, object.radius);
    else
        zone.Set(object.centre_x - object.left_extent, object.centre_y - object.top_extent,
                 object.centre_x + object.right_extent, object.centre_y + object.bottom_extent);
    return zone;
}

std::string Game_Text(const char16_t* text)
{
    // The byte is cast to unsigned char because isspace on a negative char is undefined.
    std::string line = Utf16_To_Utf8(text);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string Object_Name(const Cls_Location_Object& object)
{
    return Game_Text(object.wide_name);
}

// Relative luminance of the RGB channels after undoing the sRGB transfer curve; alpha is ignored.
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
    // The ratio runs from 1 for equal luminance up to (1 + 0.05) / (0 + 0.05) = 21 for white
    // against black, whichever order the colours are passed in.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// True when red, green and blue each differ by at most slack; alpha is not compared.
bool Near_Colour(uint32_t a, uint32_t b, int slack)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > slack) return false;
    return true;
}

// ---- Reading words

namespace {

// The lightness of an opaque colour as the eye takes it, 0 to 1.
float Grey(uint32_t colour)
{
    // Unlike Luminance, the weights are applied straight to the gamma-encoded bytes, which is
    // cheaper and good enough for thresholding.
    return (0.2126f * float(colour >> 16 & 0xFF) + 0.7152f * float(colour >> 8 & 0xFF) +
            0.0722f * float(colour & 0xFF)) /
           255;
}

// The sizes tried: 6 px and up, each a little larger than the one before.
std::vector<float> Sizes()
{
    std::vector<float> sizes;
    // Each size grows by 3 percent unrounded, and only the stored value is rounded to quarter
    // pixels: 6, then 6.18 stored as 6.25.
    for (float size = 6; size < 100; size *= 1.03f) sizes.push_back(std::round(size * 4) / 4);
    return sizes;
}

// Runs of rows that hold a light pixel: [first, last + 1).
std::vector<std::pair<int, int>> Light_Bands(const std::vector<char>& light, int width, int height)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < height; ++y) {
        bool lit = false;
        for (int x = 0; x < width && !lit; ++x) lit = light[size_t(y) * size_t(width) + size_t(x)];
        if (!lit) continue;
        // Adjacent lit rows extend the last band, so lit rows 3, 4 and 7 give [3, 5) and [7, 8).
        if (!bands.empty() && bands.back().second == y)
            bands.back().second = y + 1;
        else
            bands.emplace_back(y, y + 1);
    }
    return bands;
}

// The part of the area below the row given (the area's own row numbers).
Pixel_Area Below(const Pixel_Area& area, int row)
{
    Pixel_Area part;
    // row counts in the same numbering as area.top and is clamped into the area, so a row past its
    // bottom gives a part of zero height.
    row = std::clamp(row, area.top, area.top + area.height);
    part.left = area.left, part.top = row, part.width = area.width, part.height = area.top + area.height - row;
    part.pixels.assign(area.pixels.begin() + long(size_t(row - area.top) * size_t(area.width)), area.pixels.end());
    return part;
}

// A place where the pattern's ink box may lie, and how alike its pixels are to the whole pattern.
struct Candidate
{
    float size;
    int x, y; // the ink box's top left, in the area from 0
    float score;
};

// The correlation of the pattern's coverage over its ink box with the lightness of the pixels where that box has its
// top left at (x, y).
template <typename Pattern>
float Likeness(const Pixel_Area& area, const std::vector<float>& grey, const Pattern& pattern, int x, int y)
{
    // Pearson correlation over the ink box, from -1 to 1; -1 is also returned when either side is
    // flat, which ranks such places last.
    double sp = 0, sg = 0, spp = 0, sgg = 0, spg = 0, n = 0;
    for (int v = pattern.ink_top; v < pattern.ink_bottom; ++v)
        for (int u = pattern.ink_left; u < pattern.ink_right; ++u) {
            const double p = pattern.At(u, v);
            const double g =
                grey[size_t(y + v - pattern.ink_top) * size_t(area.width) + size_t(x + u - pattern.ink_left)];
            sp += p, sg += g, spp += p * p, sgg += g * g, spg += p * g, n += 1;
        }
    const double var_p = spp - sp * sp / n, var_g = sgg - sg * sg / n;
    return var_p > 1e-6 && var_g > 1e-6 ? float((spg - sp * sg / n) / std::sqrt(var_p * var_g)) : -1;
}

} // namespace

// The best correlation between letter k's column span, from pens[k] to pens[k + 1], and the area,
// over four sub-pixel pen phases and shifts of up to one pixel each way; the letter is placed
// relative to the unshifted pattern's ink box having its top left at (x, y). Pixels outside the
// area are left out of the sums, and best keeps its initial values when no placement has variance
// on both sides.
Words_Reader::Letter_Match Words_Reader::Match_Letter(const Pixel_Area& area, const std::vector<float>& grey,
                                                      const std::string& line, float size, size_t k, int x, int y) const
{
    // The set draws each letter at its pen's own part of a pixel; small letters change shape with it.
    const float phases[] = {0, 0.25f, 0.5f, 0.75f};
    const Pattern& unshifted = Pattern_Of(line, size);
    // The pattern canvas's origin in area coordinates, shared by every phase so that all of them
    // are tried from the same placement.
    const int origin_x = x - unshifted.ink_left, origin_y = y - unshifted.ink_top;
    Letter_Match best;
    for (const float phase : phases) {
        const Pattern& pattern = Pattern_Of(line, size, phase);
        // The span runs over whole columns, from the floor of the letter's pen to the ceiling of
        // the next one, so neighbouring letters' ink may fall inside it.
        const int u1 = int(std::floor(pattern.pens[k])), u2 = int(std::ceil(pattern.pens[k + 1]));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                double sp = 0, sg = 0, spp = 0, sgg = 0, spg = 0, n = 0;
                for (int v = pattern.ink_top; v < pattern.ink_bottom; ++v)
                    for (int u = u1; u < u2; ++u) {
                        const int ax = origin_x + u + dx, ay = origin_y + v + dy;
                        if (ax < 0 || ay < 0 || ax >= area.width || ay >= area.height) continue;
                        const double p = pattern.At(u, v), g = grey[size_t(ay) * size_t(area.width) + size_t(ax)];
                        sp += p, sg += g, spp += p * p, sgg += g * g, spg += p * g, n += 1;
                    }
                if (n == 0) continue;
                const double var_p = spp - sp * sp / n, var_g = sgg - sg * sg / n;
                if (var_p <= 1e-6 || var_g <= 1e-6) continue;
                const double likeness = (spg - sp * sg / n) / std::sqrt(var_p * var_g);
                if (likeness > best.likeness) best = {&pattern, dx, dy, likeness};
            }
    }
    return best;
}

double Words_Reader::Least_Letter_Likeness(const Pixel_Area& area, const std::vector<float>& grey,
                                           const std::string& line, float size, int x, int y, double enough) const
{
    double likeness = 1;
    // Stops once the minimum falls to enough, because a result at or below it cannot beat what the
    // caller already has; spaces are not matched.
    for (size_t k = 0; k < line.size() && likeness > enough; ++k)
        if (line[k] != ' ') likeness = std::min(likeness, Match_Letter(area, grey, line, size, k, x, y).likeness);
    return likeness;
}

double Words_Reader::Letters_Contrast(const Pixel_Area& area, const std::vector<float>& grey, const std::string& line,
                                      float size, int x, int y) const
{
    // Each pixel of the letters' cells is their ground mixed with their colour by the letters' coverage: a straight
    // line through the pixels, channel by channel, tells both colours, however thin the strokes.
    const Pattern& unshifted = Pattern_Of(line, size);
    const int origin_x = x - unshifted.ink_left, origin_y = y - unshifted.ink_top;
    double n = 0, sc = 0, scc = 0, sv[3] = {0, 0, 0}, scv[3] = {0, 0, 0};
    for (size_t k = 0; k < line.size(); ++k) {
        if (line[k] == ' ') continue;
        const Letter_Match match = Match_Letter(area, grey, line, size, k, x, y);
        if (!match.pattern) continue;
        const Pattern& pattern = *match.pattern;
        const int u1 = int(std::floor(pattern.pens[k])), u2 = int(std::ceil(pattern.pens[k + 1]));
        for (int v = pattern.ink_top; v < pattern.ink_bottom; ++v)
            for (int u = u1; u < u2; ++u) {
                const int ax = origin_x + u + match.dx, ay = origin_y + v + match.dy;
                if (ax < 0 || ay < 0 || ax >= area.width || ay >= area.height) continue;
                const uint32_t pixel = area.pixels[size_t(ay) * size_t(area.width) + size_t(ax)];
                const double c = pattern.At(u, v);
                n += 1, sc += c, scc += c * c;
                for (int channel = 0; channel < 3; ++channel) {
                    const double value = double(pixel >> (16 - 8 * channel) & 0xFF);
                    sv[channel] += value, scv[channel] += c * value;
                }
            }
    }
    const double spread = scc - sc * sc / std::max(n, 1.0);
    // When every pixel has the same coverage there is no line to fit, and 1 stands for no
    // contrast.
    if (spread <= 1e-6) return 1;
    uint32_t letters = 0xFF000000, ground = 0xFF000000;
    for (int channel = 0; channel < 3; ++channel) {
        const double slope = (scv[channel] - sc * sv[channel] / n) / spread;
        const double base = (sv[channel] - slope * sc) / n;
        const auto byte = [](double value) { return uint32_t(std::clamp(std::lround(value), 0L, 255L)); };
        ground |= byte(base) << (16 - 8 * channel);
        letters |= byte(base + slope) << (16 - 8 * channel);
    }
    return Contrast(letters, ground);
}

// Renders the line in white at the given size on a canvas with a 3 px margin and the pen shifted
// right by phase, records each letter's pen and the final pen, keeps the coverage of every pixel,
// and sets the ink box to the pixels covered 0.5 or more. Results are stored by (line, size,
// phase), so each rendering is made once.
const Words_Reader::Pattern& Words_Reader::Pattern_Of(const std::string& line, float size, float phase) const
{
    const auto key = std::make_tuple(line, size, phase);
    const auto found = patterns.find(key);
    if (found != patterns.end()) return found->second;
    Pattern& pattern = patterns[key];
    // Each byte is widened to one UTF-16 unit, so only single-byte characters map to the right
    // letters.
    const std::u16string letters(line.begin(), line.end());
    const int margin = 3;
    // The extra column leaves room for a phase shift below one pixel.
    pattern.width = int(std::ceil(face.Text_Width(letters, size))) + 2 * margin + 1;
    pattern.height = int(std::ceil(size)) + 2 * margin;
    Canvas canvas(pattern.width, pattern.height);
    float pen = float(margin) + phase;
    face.Draw(&canvas, pen, float(margin), letters, size, 0xFFFFFFFF, {0, 0, pattern.width, pattern.height});
    for (char16_t letter : letters) {
        pattern.pens.push_back(pen);
        pen += face.Advance(letter, size);
    }
    pattern.pens.push_back(pen);
    // Left and top start at the far edges so that the first ink pixel lowers them.
    pattern.ink_left = pattern.width, pattern.ink_top = pattern.height;
    for (int y = 0; y < pattern.height; ++y)
        for (int x = 0; x < pattern.width; ++x) {
            const float coverage = float(canvas.Pixels()[size_t(y) * size_t(pattern.width) + size_t(x)] >> 24) / 255;
            pattern.coverage.push_back(coverage);
            if (coverage < 0.5f) continue;
            pattern.ink_left = std::min(pattern.ink_left, x), pattern.ink_right = std::max(pattern.ink_right, x + 1);
            pattern.ink_top = std::min(pattern.ink_top, y), pattern.ink_bottom = std::max(pattern.ink_bottom, y + 1);
        }
    return pattern;
}

// Searches the area for one line of text. Lightness is thresholded halfway between a dark level
// and the brightest pixel; each band of lit rows is tried at every size, keeping places where
// sampled ink falls on light and sampled ground on dark. The 12 most alike are then checked letter
// by letter over sizes within 0.75 px, and the best counts as seen only when its likeness and
// contrast both reach their least values.
Words_Seen Words_Reader::Find(const Pixel_Area& area, const std::string& line) const
{
    Words_Seen best;
    if (line.find_first_not_of(' ') == std::string::npos || area.width <= 0 || area.height <= 0) return best;
    const size_t count = area.pixels.size();
    std::vector<float> grey(count);
    for (size_t k = 0; k < count; ++k) grey[k] = Grey(area.pixels[k]);
    std::vector<float> sorted = grey;
    // Index count / 20 is the 5th percentile, which a few stray dark pixels cannot drag down: with
    // 400 pixels it is index 20 of the sorted values.
    std::nth_element(sorted.begin(), sorted.begin() + long(count / 20), sorted.end());
    const float dark = sorted[count / 20], light = *std::max_element(grey.begin(), grey.end());
    const float least_difference = 0.15f;
    // An area with less than 0.15 lightness between its dark level and its lightest pixel holds no
    // text to find.
    if (light - dark < least_difference) return best;
    const float threshold = (dark + light) / 2;
    std::vector<char> lit(count), lit_beside(count);
    for (size_t k = 0; k < count; ++k) lit[k] = grey[k] >= threshold;
    // A letter met a pixel aside still counts: between the sizes tried a long line drifts from its pattern.
    for (size_t k = 0; k < count; ++k) {
        const int x = int(k % size_t(area.width));
        lit_beside[k] = lit[k] || (x > 0 && lit[k - 1]) || (x + 1 < area.width && lit[k + 1]);
    }
    const auto lit_at = [&](int x, int y) { return lit[size_t(y) * size_t(area.width) + size_t(x)] != 0; };
    const auto lit_near = [&](int x, int y) { return lit_beside[size_t(y) * size_t(area.width) + size_t(x)] != 0; };

    // Places where most of the pattern's letters fall on light pixels and little of its ground does, first by
    // a few of its pixels, then by all; the ones most alike to the whole pattern are kept.
    std::vector<Candidate> candidates;
    for (const auto& [band_top, band_bottom] : Light_Bands(lit, area.width, area.height))
        for (float size : Sizes()) {
            const Pattern& pattern = Pattern_Of(line, size);
            const int ink_w = pattern.ink_right - pattern.ink_left, ink_h = pattern.ink_bottom - pattern.ink_top;
            // Letters too faint at the size to show their shapes are not sought.
            const int least_ink = std::max(4, int(size * 0.4f));
            if (ink_w <= 0 || ink_w > area.width || ink_h < least_ink || ink_h > band_bottom - band_top + 1) continue;
            std::vector<std::pair<int, int>> ink, ground, sample;
            for (int v = 0; v < ink_h; ++v)
                for (int u = 0; u < ink_w; ++u) {
                    const float c = pattern.coverage[size_t(v + pattern.ink_top) * size_t(pattern.width) +
                                                     size_t(u + pattern.ink_left)];
                    if (c >= 0.5f) ink.emplace_back(u, v);
                    if (c <= 0.05f) ground.emplace_back(u, v);
                }
            // 24 ink points and 24 ground points, spread evenly through their lists, give a quick
            // test before the full count.
            const size_t sample_count = 24;
            for (size_t k = 0; k < sample_count; ++k) {
                sample.push_back(ink[k * ink.size() / sample_count]);
                if (!ground.empty()) sample.push_back(ground[k * ground.size() / sample_count]);
            }
            // Rows begin one above the band and end one below it, so a pattern sitting a row off
            // the band is still tried.
            for (int y = std::max(band_top - 1, 0); y + ink_h <= std::min(band_bottom + 1, area.height); ++y)
                for (int x = 0; x + ink_w <= area.width; ++x) {
                    size_t wrong = 0;
                    // Ink points must have light within a pixel sideways and ground points must be
                    // dark; the quick test stops once more than a fifth are wrong, e.g. 10 wrong
                    // of 48 since 50 > 48.
                    for (size_t k = 0; k < sample.size() && wrong * 5 <= sample.size(); ++k) {
                        const bool on_ink = k % 2 == 0 || ground.empty();
                        const int u = x + sample[k].first, v = y + sample[k].second;
                        wrong += on_ink ? !lit_near(u, v) : lit_at(u, v);
                    }
                    if (wrong * 5 > sample.size()) continue;
                    size_t hits = 0, false_light = 0;
                    for (const auto& [u, v] : ink) hits += lit_near(x + u, y + v);
                    for (const auto& [u, v] : ground) false_light += lit_at(x + u, y + v);
                    const float hit_share = float(hits) / float(ink.size());
                    const float false_share = ground.empty() ? 0 : float(false_light) / float(ground.size());
                    // Full test: at least 70 percent of the ink near light pixels and at most 20
                    // percent of the ground lit.
                    if (hit_share >= 0.7f && false_share <= 0.2f)
                        candidates.push_back({size, x, y, Likeness(area, grey, pattern, x, y)});
                }
        }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // Only the 12 best scores go on to the costly letter-by-letter check.
    if (candidates.size() > 12) candidates.resize(12);

    // Each candidate checked letter by letter, at its size and the sizes next to it, which the steps between the
    // sizes tried pass over.
    for (const Candidate& candidate : candidates) {
        double likeness = -1;
        float size = candidate.size;
        // 13 sizes, from 0.75 below the candidate's size to 0.75 above, in steps of 0.125.
        for (float step = -0.75f; step <= 0.75f; step += 0.125f) {
            const double alike = Least_Letter_Likeness(area, grey, line, candidate.size + step, candidate.x,
                                                       candidate.y, std::max(likeness, best.likeness));
            if (alike > likeness) likeness = alike, size = candidate.size + step;
        }
        // Only a candidate beating the best so far replaces it; its contrast and box are taken at
        // the size chosen.
        if (likeness <= best.likeness) continue;
        const Pattern& pattern = Pattern_Of(line, size);
        best.likeness = likeness;
        best.contrast = Letters_Contrast(area, grey, line, size, candidate.x, candidate.y);
        best.size = size;
        best.left = area.left + candidate.x, best.top = area.top + candidate.y;
        // Right and bottom are exclusive, one past the ink box.
        best.right = best.left + pattern.ink_right - pattern.ink_left;
        best.bottom = best.top + pattern.ink_bottom - pattern.ink_top;
        best.letter_height = pattern.ink_bottom - pattern.ink_top;
    }
    best.seen = best.likeness >= LEAST_LIKENESS && best.contrast >= LEAST_CONTRAST;
    return best;
}

// Finds each newline-separated line within the part of the area below the previous line's bottom,
// and stops after the first line not seen, which is still returned as the last entry.
std::vector<Words_Seen> Words_Reader::Find_Lines(const Pixel_Area& area, const std::string& text) const
{
    std::vector<Words_Seen> lines;
    int below = area.top;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(Find(Below(area, below), text.substr(start, end == std::string::npos ? end : end - start)));
        if (!lines.back().seen) break;
        below = lines.back().bottom;
    }
    return lines;
}

// When the whole text is not found, its words are sought one by one, each one-letter word joined
// to the word before it, so "A B cat" is tried as "A B" and "cat". The first part not seen is
// returned, or else the last part's result; with fewer than two parts the failed whole is
// returned.
Words_Seen Words_Reader::Shows_Words(const Pixel_Area& area, const std::string& words) const
{
    const Words_Seen whole = Find(area, words);
    if (whole.seen) return whole;
    std::vector<std::string> parts;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = words.find(' ', start);
        const std::string word = words.substr(start, end == std::string::npos ? end : end - start);
        if (word.empty()) continue;
        if (word.size() == 1 && !parts.empty())
            parts.back() += " " + word;
        else
            parts.push_back(word);
    }
    if (parts.size() < 2) return whole;
    Words_Seen last;
    for (const std::string& part : parts) {
        last = Find(area, part);
        if (!last.seen) return last;
    }
    return last;
}

// Describes a result for a failure message: the letter height when seen, the likeness when that
// fell short, and otherwise the contrast.
std::string Told(const Words_Seen& seen)
{
    const auto number = [](double value) {
        char text[16];
        // Two decimals, so 0.613 prints as "0.61".
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    if (seen.seen) return "seen, " + std::to_string(seen.letter_height) + " px high";
    if (seen.likeness < LEAST_LIKENESS) return "not seen: the letters match " + number(seen.likeness) + " at best";
    return "seen at a contrast of only " + number(seen.contrast) + " to their ground";
}
