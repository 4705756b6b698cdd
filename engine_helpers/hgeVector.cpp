#include "engine_helpers/hgeVector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

float InvSqrt(float x)
{
    int32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // The shift is arithmetic on the signed bits; the subtraction wraps like the
    // 32-bit integer arithmetic it stands for.
    const uint32_t guess = 0x5F3759DFu - static_cast<uint32_t>(bits >> 1);
    float y;
    std::memcpy(&y, &guess, sizeof y);
    return y * (1.5f - 0.4999f * x * y * y);
}

float hgeVector::Angle(const hgeVector* v) const
{
    if (!v) return std::atan2(y, x);
    hgeVector a = *this;
    hgeVector b = *v;
    a.Normalize();
    b.Normalize();
    return std::acos(a.Dot(&b));
}

hgeVector* hgeVector::Normalize()
{
    const float scale = InvSqrt(Dot(this));
    x *= scale;
    y *= scale;
    return this;
}

hgeVector* hgeVector::Rotate(float a)
{
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float rx = x * c - y * s;
    const float ry = x * s + y * c;
    x = rx;
    y = ry;
    return this;
}
