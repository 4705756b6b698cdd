// A rectangle of a texture drawn as one quad at a point, with a hot spot,
// rotation, scale, flips, per-vertex colour and z, and a blend mode.
#pragma once

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeRect.h"

class hgeSprite
{
public:
    hgeSprite(HTEXTURE texture, float x, float y, float w, float h);
    hgeSprite(const hgeSprite& other);
    hgeSprite& operator=(const hgeSprite& other);
    ~hgeSprite();

    void Render(float x, float y);
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
    void RenderStretch(float x1, float y1, float x2, float y2);
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    void SetTexture(HTEXTURE texture);
    void SetTextureRect(float x, float y, float w, float h, bool adjust_size = true);
    void SetColor(uint32_t color, int i = -1);
    void SetZ(float z, int i = -1);
    void SetBlendMode(int blend) { quad.blend = blend; }
    void SetHotSpot(float x, float y)
    {
        hot_x = x;
        hot_y = y;
        turn.valid = false;
    }
    void SetFlip(bool flip_x, bool flip_y, bool flip_hot_spot = false);

    HTEXTURE GetTexture() const { return quad.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    uint32_t GetColor(int i = 0) const { return quad.v[i].col; }
    float GetZ(int i = 0) const { return quad.v[i].z; }
    int GetBlendMode() const { return quad.blend; }
    void GetHotSpot(float* x, float* y) const
    {
        *x = hot_x;
        *y = hot_y;
    }
    void GetFlip(bool* flip_x, bool* flip_y) const
    {
        *flip_x = x_flip;
        *flip_y = y_flip;
    }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    // The box of the corners RenderEx would draw; here a vscale of 0 is a box of no height.
    hgeRect* GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const;

protected:
    // Texture coordinates of the rectangle (x, y, w, h), flips in force kept.
    void SetTextureCoords(float x, float y, float w, float h);

    hgeQuad quad;
    float tx, ty, width, height;
    float tex_width, tex_height;
    float hot_x, hot_y;
    bool x_flip, y_flip, hot_spot_flip;

    HGE* hge;

private:
    // The last turn: the cosine and sine of its angle, and for each corner (top left, top right,
    // bottom right, bottom left) its offset from the hot spot at the turn's scales, across (a) and
    // down (b), multiplied by them. A corner turns to (x + a cos - b sin, y + a sin + b cos): its
    // terms are kept as pairs (x, y) in that order, a - b sin as a + (-b sin), which rounds alike,
    // so that a corner is two additions of pairs. A sprite drawn again and again at one angle and
    // scale turns its corners without working them out anew; the cosine and sine outlive a change
    // of scale, hot spot or size.
    struct Turn
    {
        float rot = 0, cos = 1, sin = 0;
        bool valid = false; // the terms below belong to the scales, hot spot and size in force
        float hscale = 0, vscale = 0;
        float across[4][2] = {}; // (a cos, a sin)
        float down[4][2] = {};   // (-b sin, b cos)
    };
    mutable Turn turn;

    void CornerOffsets(float hscale, float vscale, float a[4], float b[4]) const;
    // Works out the turn of the corners at this angle and these scales.
    void TurnCorners(float rot, float hscale, float vscale) const;
    // Sets the positions of the corners top left, top right, bottom right, bottom left.
    void TransformedCorners(float x, float y, float rot, float hscale, float vscale, hgeVertex corners[4]) const;
    void SetVertexCoords(float left, float top, float right, float bottom);
    static void SwapCoords(hgeVertex& a, hgeVertex& b);
};
