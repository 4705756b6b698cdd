/*
 * Packs a floating-point colour into one 32-bit alpha, red, green, blue word, one byte per
 * channel.
 */
#include "engine_helpers/hgeColorRGB.h"

#include <cmath>

static uint32_t ComponentByte(float component)
{
    return static_cast<uint32_t>(std::lrintf(component * 255.0f));
}

uint32_t hgeColorRGB::GetHWColor() const
{
    return (ComponentByte(a) << 24) + (ComponentByte(r) << 16) + (ComponentByte(g) << 8) + ComponentByte(b);
}
