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

// The sprite a particle system draws its particles with: a 32 x 32 cell of the particle picture,
// multiplied by the particle's colour and added to what lies below.
const int BLEND_PARTICLE = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const float PARTICLE_CELL = 32;

inline std::unique_ptr<hgeSprite> Make_Particle_Sprite(HTEXTURE texture, float x, float y,
                                                       uint32_t colour = SPRITE_OPAQUE)
{
    auto sprite = Make_Centred_Sprite(texture, x, y, PARTICLE_CELL, PARTICLE_CELL, colour);
    sprite->SetBlendMode(BLEND_PARTICLE);
    return sprite;
}
