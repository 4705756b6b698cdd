// Whether the sample data set has art where a sub-scene's sprite cuts its texture: the sprite's
// rectangle lies inside the texture and some pixel of it is not clear.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine_helpers/hgeSprite.h"

inline void Expect_Sprite_Art(HGE* hge, const hgeSprite& sprite, const std::string& what)
{
    const HTEXTURE texture = sprite.GetTexture();
    ASSERT_NE(texture, 0u) << what;
    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    const int left = int(x), top = int(y), right = int(x + w), bottom = int(y + h);
    const int width = hge->Texture_GetWidth(texture, true), height = hge->Texture_GetHeight(texture, true);
    ASSERT_TRUE(left >= 0 && top >= 0 && right <= width && bottom <= height)
        << what << ": " << left << "," << top << " " << w << "x" << h << " outside " << width << "x" << height;
    const uint32_t* pixels = hge->Texture_Lock(texture, true);
    bool drawn = false;
    for (int row = top; row < bottom && !drawn; row++)
        for (int column = left; column < right && !drawn; column++)
            drawn = pixels[size_t(row) * size_t(width) + size_t(column)] >> 24 != 0;
    hge->Texture_Unlock(texture);
    EXPECT_TRUE(drawn) << what << ": nothing drawn at " << left << "," << top;
}
