// A floating-point colour that packs to 0xAARRGGBB.
#pragma once

#include <cstdint>

class hgeColorRGB
{
public:
    float r, g, b, a;

    hgeColorRGB(float _r, float _g, float _b, float _a) : r(_r), g(_g), b(_b), a(_a) {}
    hgeColorRGB() : r(0), g(0), b(0), a(0) {}

    hgeColorRGB& operator+=(const hgeColorRGB& c)
    {
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
        return *this;
    }
    hgeColorRGB operator*(float scalar) const { return hgeColorRGB(r * scalar, g * scalar, b * scalar, a * scalar); }

    // Each component times 255, rounded half to even, shifted to its byte and added (not clamped).
    uint32_t GetHWColor() const;
};
