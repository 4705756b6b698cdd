// Sprites as the program builds nearly all of them: blend mode 3, so that the texture shows
// unchanged and the vertex colour's alpha alone fades it.
#pragma once

#include <memory>

#include "engine_helpers/hgeSprite.h"

const int BLEND_FADE = BLEND_COLORADD | BLEND_ALPHABLEND;
const uint32_t SPRITE_OPAQUE = 0xFF000000;

inline std::unique_ptr<hgeSprite> Make_Sprite(HTEXTURE texture, float x, float y, float w, float h, float hot_x,
                                              float hot_y, uint32_t colour = SPRITE_OPAQUE)
{
    auto sprite = std::make_unique<hgeSprite>(texture, x, y, w, h);
    sprite->SetHotSpot(hot_x, hot_y);
    sprite->SetColor(colour);
    sprite->SetBlendMode(BLEND_FADE);
    return sprite;
}

// The same with its hot spot at its centre.
inline std::unique_ptr<hgeSprite> Make_Centred_Sprite(HTEXTURE texture, float x, float y, float w, float h,
                                                      uint32_t colour = SPRITE_OPAQUE)
{
    return Make_Sprite(texture, x, y, w, h, w / 2, h / 2, colour);
}
