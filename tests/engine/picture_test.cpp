// Pictures loaded into textures: every PNG form and JPEG kind with the pixels it must give, and
// files that must be refused with a log line and no texture.
#include "tests/engine/engine_test.h"

#include "tests/fixtures/allocation_watch.h"
#include "tests/fixtures/picture_forms.h"
#include "tools/data_writers/images.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Picture_Test : public Engine_Test
{
protected:
    // The texture's size, pixels and whether the engine knows it to be opaque, then the texture is
    // freed; empty when it did not load.
    std::vector<uint32_t> Load_Pixels(const std::string& name, int* width = nullptr, int* height = nullptr,
                                      bool* opaque = nullptr)
    {
        HTEXTURE texture = hge->Texture_Load(name.c_str());
        std::vector<uint32_t> pixels;
        if (!texture) return pixels;
        if (opaque) *opaque = engine->Find_Texture(texture)->opaque;
        const int w = hge->Texture_GetWidth(texture), h = hge->Texture_GetHeight(texture);
        const uint32_t* locked = hge->Texture_Lock(texture);
        pixels.assign(locked, locked + size_t(w) * size_t(h));
        hge->Texture_Unlock(texture);
        hge->Texture_Free(texture);
        if (width) *width = w;
        if (height) *height = h;
        return pixels;
    }

    std::string Last_Log_Line() const { return engine->Log_Lines().empty() ? "" : engine->Log_Lines().back(); }
};

TEST_F(Picture_Test, EveryPngFormGivesItsExactPixels)
{
    std::vector<Png_Form> forms;
    for (bool interlaced : {false, true}) {
        for (int depth : {1, 2, 4, 8, 16}) {
            forms.push_back({PNG_GREY, depth, interlaced, false, false});
            forms.push_back({PNG_GREY, depth, interlaced, true, false});
            if (depth <= 8) {
                forms.push_back({PNG_PALETTE, depth, interlaced, false, false});
                forms.push_back({PNG_PALETTE, depth, interlaced, true, false});
            }
        }
        for (int depth : {8, 16}) {
            forms.push_back({PNG_GREY_ALPHA, depth, interlaced, false, false});
            forms.push_back({PNG_RGB, depth, interlaced, false, false});
            forms.push_back({PNG_RGB, depth, interlaced, true, false});
            forms.push_back({PNG_RGBA, depth, interlaced, false, false});
        }
        forms.push_back({PNG_RGBA, 8, interlaced, false, true});
    }
    // Odd sizes leave Adam7 passes partly filled, and a single pixel leaves most of them empty.
    const int sizes[][2] = {{13, 11}, {1, 1}, {3, 2}};
    uint32_t seed = 1;
    for (const Png_Form& form : forms) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(Png_Form_Name(form) + ", " + std::to_string(size[0]) + " x " + std::to_string(size[1]));
            const std::vector<uint32_t> expected =
                Write_Png_Form(root.Path("form.png"), form, size[0], size[1], seed++);
            ASSERT_FALSE(expected.empty());
            int width = 0, height = 0;
            bool opaque = false;
            EXPECT_EQ(Load_Pixels("form.png", &width, &height, &opaque), expected);
            EXPECT_EQ(width, size[0]);
            EXPECT_EQ(height, size[1]);
            EXPECT_EQ(opaque,
                      std::all_of(expected.begin(), expected.end(), [](uint32_t p) { return p >> 24 == 0xFF; }));
        }
    }
}

// Grey cells on the 8-pixel grid survive a JPEG of quality 100 unchanged, whatever the decoder.
TEST_F(Picture_Test, BaselineAndProgressiveJpegsGiveExactGreyCells)
{
    const int width = 37, height = 21;
    const std::vector<uint32_t> cells = Grey_Cells(width, height);
    for (bool progressive : {false, true}) {
        for (E_Jpeg_Chroma chroma : {JPEG_CHROMA_444, JPEG_CHROMA_420, JPEG_GREY}) {
            SCOPED_TRACE(std::string(progressive ? "progressive" : "baseline") + ", chroma " + std::to_string(chroma));
            ASSERT_TRUE(Write_Jpeg_Form(root.Path("cells.jpg"), width, height, cells, progressive, chroma, 100));
            int w = 0, h = 0;
            EXPECT_EQ(Load_Pixels("cells.jpg", &w, &h), cells);
            EXPECT_EQ(w, width);
            EXPECT_EQ(h, height);
        }
    }
}

// A progressive JPEG holds the same coefficients as the baseline one of the same quality, so it
// decodes to the same pixels; both stay near the painted picture and are opaque.
TEST_F(Picture_Test, ColourJpegsAreOpaqueNearTheirPictureAndProgressiveMatchesBaseline)
{
    const int width = 45, height = 30;
    std::vector<uint32_t> picture = Dense_Picture(width, height, 3);
    for (uint32_t& pixel : picture) pixel |= 0xFF000000u;
    for (E_Jpeg_Chroma chroma : {JPEG_CHROMA_444, JPEG_CHROMA_420}) {
        SCOPED_TRACE("chroma " + std::to_string(chroma));
        ASSERT_TRUE(Write_Jpeg_Form(root.Path("a.jpg"), width, height, picture, false, chroma, 95));
        ASSERT_TRUE(Write_Jpeg_Form(root.Path("b.jpg"), width, height, picture, true, chroma, 95));
        bool opaque = false;
        const std::vector<uint32_t> baseline = Load_Pixels("a.jpg", nullptr, nullptr, &opaque);
        ASSERT_EQ(baseline.size(), picture.size());
        EXPECT_TRUE(opaque);
        EXPECT_EQ(Load_Pixels("b.jpg"), baseline);
        long error = 0;
        for (size_t i = 0; i < picture.size(); ++i) {
            ASSERT_EQ(baseline[i] >> 24, 0xFFu) << i;
            for (int shift : {0, 8, 16})
                error += std::abs(int(baseline[i] >> shift & 0xFF) - int(picture[i] >> shift & 0xFF));
        }
        EXPECT_LT(double(error) / double(picture.size() * 3), 6.0) << "mean error per sample";
    }
}

std::string Be16(int value)
{
    return {char(value >> 8), char(value & 0xFF)};
}

// Start of image and a baseline frame header of the size with one or three components.
std::string Jpeg_Header(int width, int height, int components)
{
    std::string frame = std::string("\x08", 1) + Be16(height) + Be16(width) + char(components);
    for (int c = 1; c <= components; ++c) frame += {char(c), char(c == 1 ? 0x22 : 0x11), 0};
    return std::string("\xFF\xD8\xFF\xC0", 4) + Be16(int(frame.size()) + 2) + frame;
}

const std::string png_end = Png_Chunk("IEND", "");
const std::string jpeg_scan = std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);

// Headers that claim far more pixels than their files hold data for.
struct Picture_Bomb
{
    const char* name;
    std::string bytes;
};
const Picture_Bomb picture_bombs[] = {
    {"square_8192.png", Png_Start(8192, 8192, PNG_RGBA) + png_end},                      // 45 bytes
    {"palette_9_x_4194311.png", Png_Start(9, 4194311, PNG_PALETTE) + std::string(3, 0)}, // 36 bytes
    {"square_8192.jpg", Jpeg_Header(8192, 8192, 3) + jpeg_scan + std::string(64, '\x55') + "\xFF\xD9"},
};

TEST_F(Picture_Test, FilesThatCannotBeTexturesGiveZeroAndALogLineNamingThem)
{
    const struct
    {
        const char* name;
        std::string bytes;
        const char* logged; // the end of the log line
    } cases[] = {
        // The header claims more pixels than a texture may have: refused before any allocation.
        {"wide.jpg", Jpeg_Header(64015, 4481, 3) + jpeg_scan, "(too large: 64015 x 4481 pixels)"},
        {"tall.jpg", Jpeg_Header(65005, 6898, 1) + std::string("\xFF\xD9", 2), "(damaged: "},
        {"huge.png", Png_Start(10000, 10000, PNG_RGBA), "(too large: 10000 x 10000 pixels)"},
        {"just_over.png", Png_Start(8193, 8192, PNG_RGBA), "(too large: 8193 x 8192 pixels)"},
        {"cut.jpg", Jpeg_Header(16, 16, 3), "(damaged: "},
        {"empty.png", "", "(neither a PNG nor a JPEG file)"},
        {"picture.bmp", std::string("BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14),
         "(neither a PNG nor a JPEG file)"},
        {"picture.gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "(neither a PNG nor a JPEG file)"},
    };
    const auto expect_refused = [&](const char* name, const std::string& bytes, const char* logged) {
        SCOPED_TRACE(name);
        root.Write_File(name, bytes);
        EXPECT_EQ(hge->Texture_Load(name), 0u);
        const std::string line = Last_Log_Line();
        EXPECT_EQ(line.rfind(std::string("Texture_Load: cannot decode ") + name + " ", 0), 0u) << line;
        EXPECT_NE(line.find(logged), std::string::npos) << line;
    };
    for (const auto& c : cases) expect_refused(c.name, c.bytes, c.logged);
    for (const Picture_Bomb& bomb : picture_bombs)
        expect_refused(bomb.name, bomb.bytes, "(damaged: too little pixel data for its size)");
    EXPECT_EQ(headless::Live_Counts().textures, 0);
}

// A picture whose file cannot hold the pixels its header claims is refused before its pixels are
// allocated.
TEST_F(Picture_Test, AHeaderClaimingMorePixelsThanItsFileHoldsAllocatesNoPixels)
{
    if (!Allocation_Watch::Available()) GTEST_SKIP() << "allocations are watched in the sanitizer build";
    for (const Picture_Bomb& bomb : picture_bombs) {
        SCOPED_TRACE(bomb.name);
        root.Write_File(bomb.name, bomb.bytes);
        const Allocation_Watch watch;
        EXPECT_EQ(hge->Texture_Load(bomb.name), 0u);
        EXPECT_LE(watch.Largest(), size_t(1) << 20);
    }
}

// Progressive JPEGs of up to 100 scans decode, as does a sequential one of a scan per component
// (whose coefficients the decoder keeps whole); more scans are refused.
TEST_F(Picture_Test, JpegsOfAtMostAHundredScansDecodeAndMoreAreRefused)
{
    const struct
    {
        int components;
        bool progressive;
        int scans;
    } cases[] = {{1, true, 1}, {1, true, 100}, {3, true, 100}, {3, false, 3}, {1, true, 101}, {3, true, 885}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.components) + " components, " + std::to_string(c.scans) + " scans" +
                     (c.progressive ? ", progressive" : ""));
        const std::string bytes = Flat_Grey_Jpeg(24, 16, c.components, c.progressive, c.scans);
        ASSERT_FALSE(bytes.empty());
        root.Write_File("flat.jpg", bytes);
        const std::vector<uint32_t> pixels = Load_Pixels("flat.jpg");
        if (c.scans <= MAX_JPEG_SCANS) {
            EXPECT_EQ(pixels, std::vector<uint32_t>(24 * 16, 0xFF808080u));
        } else {
            EXPECT_TRUE(pixels.empty());
            EXPECT_EQ(Last_Log_Line(), "Texture_Load: cannot decode flat.jpg (too many scans: more than 100)");
        }
    }
}

// A JPEG of too many scans is refused from its markers alone: its pixels and coefficients are not
// allocated, nor any scan decoded.
TEST_F(Picture_Test, AJpegOfTooManyScansAllocatesNoPixels)
{
    if (!Allocation_Watch::Available()) GTEST_SKIP() << "allocations are watched in the sanitizer build";
    root.Write_File("scans.jpg", Flat_Grey_Jpeg(8192, 8192, 1, true, 499));
    const Allocation_Watch watch;
    EXPECT_EQ(hge->Texture_Load("scans.jpg"), 0u);
    EXPECT_LE(watch.Largest(), size_t(1) << 20);
}

// What a decoding is counted to allocate (its pixels, and the decoder's own buffers while it
// works, a JPEG's whole coefficients among them) is within a tenth of the most it does allocate.
TEST_F(Picture_Test, ADecodingAllocatesWhatItIsCountedToWithinATenth)
{
    if (!Allocation_Watch::Available()) GTEST_SKIP() << "allocations are watched in the sanitizer build";
    const int size = 1024;
    const std::vector<uint32_t> cells = Grey_Cells(size, size);
    ASSERT_FALSE(Write_Png_Form(root.Path("rgba.png"), {PNG_RGBA, 8, false, false, false}, size, size, 1).empty());
    ASSERT_FALSE(Write_Png_Form(root.Path("palette.png"), {PNG_PALETTE, 2, true, true, false}, size, size, 2).empty());
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("baseline.jpg"), size, size, cells, false, JPEG_CHROMA_420, 90));
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("progressive_420.jpg"), size, size, cells, true, JPEG_CHROMA_420, 90));
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("progressive_444.jpg"), size, size, cells, true, JPEG_CHROMA_444, 90));
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("progressive_grey.jpg"), size, size, cells, true, JPEG_GREY, 90));
    root.Write_File("scan_per_component.jpg", Flat_Grey_Jpeg(size, size, 3, false, 3));
    for (const char* name : {"rgba.png", "palette.png", "baseline.jpg", "progressive_420.jpg", "progressive_444.jpg",
                             "progressive_grey.jpg", "scan_per_component.jpg"}) {
        SCOPED_TRACE(name);
        std::string bytes;
        ASSERT_TRUE(Read_Whole_File(root.Path(name), &bytes));
        Decoded_Picture picture;
        int64_t counted = 0;
        size_t peak = 0;
        {
            const Allocation_Watch watch;
            EXPECT_EQ(Decode_Picture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &picture,
                                     [&](const Decode_Cost& cost, Budget_Claim*) {
                                         counted = cost.Total();
                                         return true;
                                     }),
                      PICTURE_DECODED);
            peak = watch.Peak();
        }
        EXPECT_NEAR(double(counted), double(peak), 0.1 * double(peak)) << "counted " << counted << ", peak " << peak;
    }
}

// Rows of zeros packed as tightly as zlib packs anything: the file holds just enough data and loads.
TEST_F(Picture_Test, APictureCompressedAsFarAsZlibGoesStillLoads)
{
    const uint32_t width = 1024, height = 1024;
    const std::string rows(size_t(height) * (1 + width), '\0');
    std::string packed(compressBound(uLong(rows.size())), '\0');
    uLongf packed_size = uLongf(packed.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(&packed[0]), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
                        uLong(rows.size()), Z_BEST_COMPRESSION),
              Z_OK);
    packed.resize(packed_size);
    root.Write_File("zeros.png", Png_Start(width, height, PNG_GREY) + Png_Chunk("IDAT", packed) + png_end);
    int w = 0, h = 0;
    const std::vector<uint32_t> pixels = Load_Pixels("zeros.png", &w, &h);
    EXPECT_EQ(w, int(width));
    EXPECT_EQ(h, int(height));
    EXPECT_EQ(pixels, std::vector<uint32_t>(size_t(width) * height, 0xFF000000u));
}

// Every cut of a file is refused or decoded cleanly (the sanitizers watch); a cut PNG that still
// holds all its pixel data may load, and then with the whole picture.
TEST_F(Picture_Test, EveryCutOfAPictureFileIsRefusedOrWhole)
{
    const std::vector<uint32_t> cells = Grey_Cells(24, 16);
    ASSERT_TRUE(Write_Jpeg_Form(root.Path("whole.jpg"), 24, 16, cells, true, JPEG_CHROMA_420, 100));
    const std::vector<uint32_t> png =
        Write_Png_Form(root.Path("whole.png"), {PNG_PALETTE, 4, true, true, false}, 9, 7, 5);
    for (const char* name : {"whole.jpg", "whole.png"}) {
        std::string bytes;
        ASSERT_TRUE(Read_Whole_File(root.Path(name), &bytes));
        const std::vector<uint32_t>& whole = name[6] == 'j' ? cells : png;
        for (size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(length) + " bytes");
            HTEXTURE texture =
                engine->Texture_Load_Bytes(name, reinterpret_cast<const unsigned char*>(bytes.data()), length);
            if (!texture) continue;
            const uint32_t* pixels = hge->Texture_Lock(texture);
            EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + whole.size()), whole);
            hge->Texture_Unlock(texture);
            hge->Texture_Free(texture);
        }
    }
    EXPECT_EQ(headless::Live_Counts().textures, 0);
}

} // namespace
