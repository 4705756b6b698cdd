#include "engine_helpers/hgeSprite.h"

#include <cmath>
#include <utility>

// The allocated size of a texture; 1 x 1 when there is none, so texture
// coordinates stay pixel positions.
static void TextureSize(HGE* hge, HTEXTURE texture, float* width, float* height)
{
    int w = 0, h = 0;
    if (texture) {
        w = hge->Texture_GetWidth(texture, false);
        h = hge->Texture_GetHeight(texture, false);
    }
    if (w <= 0 || h <= 0) w = h = 1;
    *width = static_cast<float>(w);
    *height = static_cast<float>(h);
}

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : tx(x), ty(y), width(w), height(h), hot_x(0), hot_y(0), x_flip(false), y_flip(false), hot_spot_flip(false),
      hge(hgeCreate(HGE_VERSION))
{
    TextureSize(hge, texture, &tex_width, &tex_height);
    quad.tex = texture;
    quad.blend = BLEND_DEFAULT;
    for (hgeVertex& v : quad.v) {
        v.x = v.y = 0;
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    SetTextureCoords(x, y, w, h);
}

hgeSprite::hgeSprite(const hgeSprite& other)
    : quad(other.quad), tx(other.tx), ty(other.ty), width(other.width), height(other.height),
      tex_width(other.tex_width), tex_height(other.tex_height), hot_x(other.hot_x), hot_y(other.hot_y),
      x_flip(other.x_flip), y_flip(other.y_flip), hot_spot_flip(other.hot_spot_flip), hge(hgeCreate(HGE_VERSION))
{
}

// Copies every field but keeps this object's own engine reference.
hgeSprite& hgeSprite::operator=(const hgeSprite& other)
{
    if (this != &other) {
        quad = other.quad;
        tx = other.tx;
        ty = other.ty;
        width = other.width;
        height = other.height;
        tex_width = other.tex_width;
        tex_height = other.tex_height;
        hot_x = other.hot_x;
        hot_y = other.hot_y;
        x_flip = other.x_flip;
        y_flip = other.y_flip;
        hot_spot_flip = other.hot_spot_flip;
    }
    return *this;
}

hgeSprite::~hgeSprite()
{
    hge->Release();
}

void hgeSprite::Render(float x, float y)
{
    const float x1 = x - hot_x;
    const float y1 = y - hot_y;
    const float x2 = x + width - hot_x;
    const float y2 = y + height - hot_y;
    Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale)
{
    if (vscale == 0) vscale = hscale;
    TransformedCorners(x, y, rot, hscale, vscale, quad.v);
    hge->Gfx_RenderQuad(&quad);
}

void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2)
{
    Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    quad.v[0].x = x0;
    quad.v[0].y = y0;
    quad.v[1].x = x1;
    quad.v[1].y = y1;
    quad.v[2].x = x2;
    quad.v[2].y = y2;
    quad.v[3].x = x3;
    quad.v[3].y = y3;
    hge->Gfx_RenderQuad(&quad);
}

hgeRect* hgeSprite::GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const
{
    hgeVertex corners[4];
    TransformedCorners(x, y, rot, hscale, vscale, corners);
    rect->Clear();
    for (const hgeVertex& corner : corners) rect->Encapsulate(corner.x, corner.y);
    return rect;
}

// The corners top left, top right, bottom right, bottom left of the sprite
// scaled about its hot spot, turned by rot and placed with the hot spot at (x, y):
// each corner offset (a, b) from the hot spot turns to (a c - b s, a s + b c).
void hgeSprite::TransformedCorners(float x, float y, float rot, float hscale, float vscale, hgeVertex corners[4]) const
{
    const float a1 = -hot_x * hscale;
    const float b1 = -hot_y * vscale;
    const float a2 = (width - hot_x) * hscale;
    const float b2 = (height - hot_y) * vscale;
    if (rot == 0) {
        corners[0].x = x + a1;
        corners[0].y = y + b1;
        corners[1].x = x + a2;
        corners[1].y = y + b1;
        corners[2].x = x + a2;
        corners[2].y = y + b2;
        corners[3].x = x + a1;
        corners[3].y = y + b2;
        return;
    }
    float c, s;
    Turn(rot, &c, &s);
    const float a1c = a1 * c, a1s = a1 * s, a2c = a2 * c, a2s = a2 * s;
    const float b1c = b1 * c, b1s = b1 * s, b2c = b2 * c, b2s = b2 * s;
    corners[0].x = x + a1c - b1s;
    corners[0].y = y + a1s + b1c;
    corners[1].x = x + a2c - b1s;
    corners[1].y = y + a2s + b1c;
    corners[2].x = x + a2c - b2s;
    corners[2].y = y + a2s + b2c;
    corners[3].x = x + a1c - b2s;
    corners[3].y = y + a1s + b2c;
}

void hgeSprite::Turn(float rot, float* c, float* s) const
{
    if (rot != last_rot) {
        last_rot = rot;
        last_cos = std::cos(rot);
        last_sin = std::sin(rot);
    }
    *c = last_cos;
    *s = last_sin;
}

void hgeSprite::SetTexture(HTEXTURE texture)
{
    float new_width, new_height;
    TextureSize(hge, texture, &new_width, &new_height);
    quad.tex = texture;
    if (new_width == tex_width && new_height == tex_height) return;

    // The top-left and bottom-right vertices carry the edges, flips included.
    const float left = quad.v[0].tx * tex_width;
    const float top = quad.v[0].ty * tex_height;
    const float right = quad.v[2].tx * tex_width;
    const float bottom = quad.v[2].ty * tex_height;
    tex_width = new_width;
    tex_height = new_height;
    SetVertexCoords(left, top, right, bottom);
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjust_size)
{
    tx = x;
    ty = y;
    if (adjust_size) {
        width = w;
        height = h;
    }
    SetTextureCoords(x, y, w, h);
}

void hgeSprite::SetColor(uint32_t color, int i)
{
    if (i == -1) {
        for (hgeVertex& v : quad.v) v.col = color;
    } else
        quad.v[i].col = color;
}

void hgeSprite::SetZ(float z, int i)
{
    if (i == -1) {
        for (hgeVertex& v : quad.v) v.z = z;
    } else
        quad.v[i].z = z;
}

// The hot-spot flag is only kept and passed on; the hot spot itself stays.
void hgeSprite::SetFlip(bool flip_x, bool flip_y, bool flip_hot_spot)
{
    hot_spot_flip = flip_hot_spot;
    if (flip_x != x_flip) {
        SwapCoords(quad.v[0], quad.v[1]);
        SwapCoords(quad.v[3], quad.v[2]);
        x_flip = !x_flip;
    }
    if (flip_y != y_flip) {
        SwapCoords(quad.v[0], quad.v[3]);
        SwapCoords(quad.v[1], quad.v[2]);
        y_flip = !y_flip;
    }
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = tx;
    *y = ty;
    *w = width;
    *h = height;
}

// Texture coordinates of the rectangle (x, y, w, h) in texture pixels, with the
// flips in force applied again.
void hgeSprite::SetTextureCoords(float x, float y, float w, float h)
{
    const bool keep_x_flip = x_flip;
    const bool keep_y_flip = y_flip;
    SetVertexCoords(x, y, x + w, y + h);
    x_flip = y_flip = false;
    SetFlip(keep_x_flip, keep_y_flip, hot_spot_flip);
}

void hgeSprite::SetVertexCoords(float left, float top, float right, float bottom)
{
    const float u1 = left / tex_width;
    const float v1 = top / tex_height;
    const float u2 = right / tex_width;
    const float v2 = bottom / tex_height;
    quad.v[0].tx = u1;
    quad.v[0].ty = v1;
    quad.v[1].tx = u2;
    quad.v[1].ty = v1;
    quad.v[2].tx = u2;
    quad.v[2].ty = v2;
    quad.v[3].tx = u1;
    quad.v[3].ty = v2;
}

void hgeSprite::SwapCoords(hgeVertex& a, hgeVertex& b)
{
    std::swap(a.tx, b.tx);
    std::swap(a.ty, b.ty);
}
