/*
 * Tests texture storage in the headless engine: creating textures, loading PNG and JPEG files,
 * locking pixels for reading or writing, and freeing. Pixels are 32-bit values in rows of the
 * texture width. A lock returns a pointer into them until Texture_Unlock, and a texture that is
 * already locked refuses a second lock. Zero or unknown handles give zero sizes and null pointers,
 * and failed loads return zero and log the file name.
 */
#include "tests/engine/engine_test.h"

#include "tools/data_writers/images.h"

#include <string>
#include <vector>

namespace {

using Texture_Store = Engine_Test;

TEST_F(Texture_Store, CreatedTextureHasExactlyItsSizeForBothFlagsAndIsZeroed)
{
    HTEXTURE texture = hge->Texture_Create(100, 50);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(texture), 100);
    // With either value of the second argument, a created texture reports exactly the size asked
    // for.
    EXPECT_EQ(hge->Texture_GetWidth(texture, true), 100);
    EXPECT_EQ(hge->Texture_GetHeight(texture), 50);
    EXPECT_EQ(hge->Texture_GetHeight(texture, true), 50);
    const uint32_t* pixels = hge->Texture_Lock(texture, true);
    ASSERT_NE(pixels, nullptr);
    for (int i = 0; i < 100 * 50; ++i) ASSERT_EQ(pixels[i], 0u) << i;
    hge->Texture_Unlock(texture);
    hge->Texture_Free(texture);
}

TEST_F(Texture_Store, SizeIsZeroForNoOrUnknownTexture)
{
    for (HTEXTURE texture : {HTEXTURE(0), HTEXTURE(12345)}) {
        EXPECT_EQ(hge->Texture_GetWidth(texture), 0);
        EXPECT_EQ(hge->Texture_GetHeight(texture, true), 0);
        EXPECT_EQ(hge->Texture_Lock(texture), nullptr);
        hge->Texture_Unlock(texture);
        hge->Texture_Free(texture);
    }
    // A zero or negative side makes creation fail.
    EXPECT_EQ(hge->Texture_Create(0, 10), 0u);
    EXPECT_EQ(hge->Texture_Create(10, -1), 0u);
}

TEST_F(Texture_Store, PixelsWrittenThroughALockReadBack)
{
    HTEXTURE texture = hge->Texture_Create(8, 6);
    uint32_t* whole = hge->Texture_Lock(texture, false);
    ASSERT_NE(whole, nullptr);
    for (int i = 0; i < 48; ++i) whole[i] = 0xFF000000u + uint32_t(i);
    hge->Texture_Unlock(texture);

    // A rectangle's pointer is at its top-left, rows a texture width apart.
    uint32_t* part = hge->Texture_Lock(texture, false, 2, 3, 4, 2);
    ASSERT_NE(part, nullptr);
    // Worked through: part[0] is pixel (2,3), index 3*8+2. part[8+3] is one row down and three to
    // the right, pixel (5,4), index 4*8+5.
    EXPECT_EQ(part[0], 0xFF000000u + 3 * 8 + 2);
    EXPECT_EQ(part[8 + 3], 0xFF000000u + 4 * 8 + 5);
    // part[8+1] is pixel (3,4), so it lands at index 4*8+3 of the whole texture, as read back
    // below.
    part[8 + 1] = 0x12345678;
    hge->Texture_Unlock(texture);

    const uint32_t* read = hge->Texture_Lock(texture, true);
    EXPECT_EQ(read[4 * 8 + 3], 0x12345678u);
    hge->Texture_Unlock(texture);
    hge->Texture_Free(texture);
}

TEST_F(Texture_Store, SeveralTexturesLockAtOnceButATextureOnlyOnce)
{
    HTEXTURE a = hge->Texture_Create(4, 4);
    HTEXTURE b = hge->Texture_Create(4, 4);
    uint32_t* pa = hge->Texture_Lock(a, false);
    uint32_t* pb = hge->Texture_Lock(b, false);
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    // A second lock of a texture that is still locked gives null.
    EXPECT_EQ(hge->Texture_Lock(a), nullptr);
    pa[0] = 1;
    pb[0] = 2;
    hge->Texture_Unlock(a);
    hge->Texture_Unlock(b);
    EXPECT_EQ(hge->Texture_Lock(a)[0], 1u);
    EXPECT_EQ(hge->Texture_Lock(b)[0], 2u);
    hge->Texture_Free(a);
    hge->Texture_Free(b);
}

TEST_F(Texture_Store, LockRectangleOutsideTheTextureIsRefused)
{
    HTEXTURE texture = hge->Texture_Create(8, 6);
    struct Case
    {
        int left, top, width, height;
    };
    // On the 8x6 texture these rectangles either start left of or above the edge, end one past the
    // right edge (7+2) or the bottom edge (5+2), are wider than the texture, or have a negative
    // width.
    const Case cases[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {7, 0, 2, 1}, {0, 5, 1, 2}, {0, 0, 9, 6}, {2, 2, -1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(hge->Texture_Lock(texture, true, c.left, c.top, c.width, c.height), nullptr)
            << c.left << "," << c.top << " " << c.width << "x" << c.height;
    }
    // 6+2 and 4+2 equal the width and height exactly, so this rectangle is accepted.
    EXPECT_NE(hge->Texture_Lock(texture, true, 6, 4, 2, 2), nullptr) << "the bottom-right corner fits";
    hge->Texture_Unlock(texture);
    hge->Texture_Free(texture);
}

TEST_F(Texture_Store, PngLoadsWithItsOwnSizeAndExactPixels)
{
    ASSERT_TRUE(Write_Png_Pixels(root.Path("textures/pattern.png"), 37, 21, Coordinate_Pattern(37, 21)));
    HTEXTURE texture = hge->Texture_Load("textures/pattern.png");
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(texture), 37);
    EXPECT_EQ(hge->Texture_GetHeight(texture, true), 21);
    const uint32_t* pixels = hge->Texture_Lock(texture);
    EXPECT_EQ(pixels[0], 0xFF000000u);
    // The expected values put the column from bit 12 up and the row in the low bits, so the last
    // pixel, column 36 and row 20, reads as below.
    EXPECT_EQ(pixels[20 * 37 + 36], 0xFF000000u | 36u << 12 | 20u);
    hge->Texture_Unlock(texture);
    EXPECT_EQ(engine->Find_Texture(texture)->name, "textures/pattern.png");
    hge->Texture_Free(texture);
}

TEST_F(Texture_Store, PngKeepsAlphaAndJpegIsOpaque)
{
    Write_Png(root.Path("a.png"), 2, 2, 0x80FF0000);
    Write_Jpeg(root.Path("logo/b.jpg"), 64, 48, 0xFFFFFFFF);
    HTEXTURE png = hge->Texture_Load("a.png");
    HTEXTURE jpeg = hge->Texture_Load("logo/b.jpg");
    ASSERT_NE(png, 0u);
    ASSERT_NE(jpeg, 0u);
    // Index 3 is the last pixel of the 2x2 PNG, and its alpha must survive loading.
    EXPECT_EQ(hge->Texture_Lock(png)[3], 0x80FF0000u);
    EXPECT_EQ(hge->Texture_GetWidth(jpeg), 64);
    EXPECT_EQ(hge->Texture_GetHeight(jpeg), 48);
    EXPECT_EQ(hge->Texture_Lock(jpeg)[64 * 48 - 1], 0xFFFFFFFFu);
    hge->Texture_Free(png);
    hge->Texture_Free(jpeg);
}

TEST_F(Texture_Store, MissingOrDamagedFileGivesZeroAndALogLineNamingIt)
{
    hge->System_SetState(HGE_LOGFILE, "data/engine.log");
    // The log folder must exist before Initiate, so the log is written to the file and can be read
    // back.
    root.Make_Folder("data");
    ASSERT_TRUE(hge->System_Initiate());
    root.Write_File("textures/damaged.png", "\x89PNG\r\n\x1a\n not really");

    EXPECT_EQ(hge->Texture_Load("textures/missing.png"), 0u);
    EXPECT_EQ(hge->Texture_Load("textures/damaged.png"), 0u);
    EXPECT_EQ(headless::Live_Counts().textures, 0);

    std::string log;
    ASSERT_TRUE(Read_Whole_File(root.Path("data/engine.log"), &log));
    EXPECT_NE(log.find("textures/missing.png"), std::string::npos) << log;
    EXPECT_NE(log.find("textures/damaged.png"), std::string::npos) << log;
    hge->System_Shutdown();
}

TEST_F(Texture_Store, NameIsFoundIgnoringCase)
{
    Write_Png(root.Path("Textures/Interf.PNG"), 3, 2, 0xFFFFFFFF);
    // Loaded with lower case and a backslash, though the names on disk use mixed case.
    HTEXTURE texture = hge->Texture_Load("textures\\interf.png");
    EXPECT_EQ(hge->Texture_GetWidth(texture), 3);
    hge->Texture_Free(texture);
}

TEST_F(Texture_Store, ShutdownFreesEveryTexture)
{
    ASSERT_TRUE(hge->System_Initiate());
    hge->Texture_Create(4, 4);
    hge->Texture_Create(8, 8);
    EXPECT_EQ(headless::Live_Counts().textures, 2);
    hge->System_Shutdown();
    EXPECT_EQ(headless::Live_Counts().textures, 0);
}

} // namespace
