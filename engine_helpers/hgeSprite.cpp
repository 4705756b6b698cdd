#include "engine_helpers/hgeSprite.h"

#include <cmath>
#include <cstdint>
#include <cstring>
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
        turn = other.turn;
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

// Floats compared by their bits: 0 and -0 turn corners differently.
static bool Same(float a, float b)
{
    uint32_t a_bits, b_bits;
    std::memcpy(&a_bits, &a, sizeof a_bits);
    std::memcpy(&b_bits, &b, sizeof b_bits);
    return a_bits == b_bits;
}

// The offsets of the corners top left, top right, bottom right, bottom left from the
// hot spot at these scales, across (a) and down (b).
inline void hgeSprite::CornerOffsets(float hscale, float vscale, float a[4], float b[4]) const
{
    a[0] = a[3] = -hot_x * hscale;
    a[1] = a[2] = (width - hot_x) * hscale;
    b[0] = b[1] = -hot_y * vscale;
    b[2] = b[3] = (height - hot_y) * vscale;
}

// The corners top left, top right, bottom right, bottom left of the sprite
// scaled about its hot spot, turned by rot and placed with the hot spot at (x, y):
// each corner offset (a, b) from the hot spot turns to (a c - b s, a s + b c).
inline void hgeSprite::TransformedCorners(float x, float y, float rot, float hscale, float vscale,
                                          hgeVertex corners[4]) const
{
    if (rot == 0) {
        float a[4], b[4];
        CornerOffsets(hscale, vscale, a, b);
        for (int i = 0; i < 4; i++) {
            corners[i].x = x + a[i];
            corners[i].y = y + b[i];
        }
        return;
    }
    if (!turn.valid || !Same(rot, turn.rot) || !Same(hscale, turn.hscale) || !Same(vscale, turn.vscale))
        TurnCorners(rot, hscale, vscale);
    for (int i = 0; i < 4; i++) {
        corners[i].x = x + turn.across[i][0] + turn.down[i][0];
        corners[i].y = y + turn.across[i][1] + turn.down[i][1];
    }
}

void hgeSprite::TurnCorners(float rot, float hscale, float vscale) const
{
    if (!Same(rot, turn.rot)) {
        turn.rot = rot;
        turn.cos = std::cos(rot);
        turn.sin = std::sin(rot);
    }
    float a[4], b[4];
    CornerOffsets(hscale, vscale, a, b);
    for (int i = 0; i < 4; i++) {
        turn.across[i][0] = a[i] * turn.cos;
        turn.across[i][1] = a[i] * turn.sin;
        turn.down[i][0] = -(b[i] * turn.sin);
        turn.down[i][1] = b[i] * turn.cos;
    }
    turn.hscale = hscale;
    turn.vscale = vscale;
    turn.valid = true;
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
        turn.valid = false;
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
