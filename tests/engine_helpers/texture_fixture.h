// A headless engine and one blank texture of the given size for each test.
#pragma once

#include "engine/headless/headless.h"

#include <gtest/gtest.h>

template <int Width, int Height> class Texture_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hge = hgeCreate(HGE_VERSION);
        texture = hge->Texture_Create(Width, Height);
    }
    void TearDown() override
    {
        hge->Texture_Free(texture);
        hge->Release();
    }

    HGE* hge = nullptr;
    HTEXTURE texture = 0;
};
