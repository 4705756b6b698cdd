/*
 * Tests Cls_Video_Player and Cls_Theora_Decoder against the headless engine, with Theora clips
 * built by the data-writer tool and written below a temporary asset root. Each test acquires a
 * Lock_Counting_Engine, whose count of texture write locks serves as the number of picture
 * conversions, and at teardown the engine's live counts must match those taken before the test
 * began. Pictures are read back through the quad that Render draws or by a read lock on the frame
 * texture, and compared with Grey, which repeats the fixed-point conversion of a flat picture. The
 * tests cover timing by granule position, late pictures, post-processing, stop keys, failed opens,
 * clip ends and switching clips.
 */
#include "shell/video_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/theora_decoder.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/sounds.h"
#include "tools/data_writers/theora_clips.h"

namespace {
// Resolved against the asset root that SetUp points at root.
const char* const Clip_Name = "textures/clip.ogv";
// Each Update advances play time by 0.01 s, a quarter of one frame at 25 frames per second.
const float Frame_Delta = 0.01f;

// The headless engine, counting the locks that write into a texture: the player
// converts a picture through exactly one such lock.
class Lock_Counting_Engine : public Headless_Engine
{
public:
    // Only write locks are counted and their rectangle kept; the read locks Pixel takes pass
    // through uncounted.
    uint32_t* Texture_Lock(HTEXTURE texture, bool read_only = true, int left = 0, int top = 0, int width = 0,
                           int height = 0) override
    {
        if (!read_only) {
            write_locks++;
            last_rect = {left, top, width, height};
        }
        return Headless_Engine::Texture_Lock(texture, read_only, left, top, width, height);
    }

    int write_locks = 0;
    // Left, top, width and height of the last write lock; empty until one happens.
    std::vector<int> last_rect;
};

class Video_Player_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The baseline is taken before the engine exists, so TearDown compares after its release.
        baseline = headless::Live_Counts();
        Engine_Base* live = Engine_Base::Acquire([]() -> Engine_Base* { return new Lock_Counting_Engine; });
        hge = dynamic_cast<Lock_Counting_Engine*>(live);
        // An engine of another type is released again before the assertion stops the test, so it
        // is not left held.
        if (!hge) live->Release();
        ASSERT_NE(hge, nullptr) << "another engine is still alive";
        Set_Asset_Root(root.Path());
    }

    void TearDown() override
    {
        if (hge) hge->Release();
        // Nothing the test created may outlive the release of the engine.
        EXPECT_EQ(headless::Live_Counts(), baseline);
    }

    void Write_Clip(const std::string& bytes, const std::string& name = Clip_Name) { root.Write_File(name, bytes); }

    // The frame texture, found through what Render draws.
    HTEXTURE Drawn_Texture(Cls_Video_Player& player)
    {
        const hgeQuad* quad = Render_Quad(player);
        // Zero when Render drew nothing.
        return quad ? quad->tex : 0;
    }

    // The one quad Render draws, or null when it draws nothing.
    const hgeQuad* Render_Quad(Cls_Video_Player& player)
    {
        // Render runs in a scene of its own, so Presented().back() holds only what it drew.
        hge->Gfx_BeginScene();
        player.Render();
        hge->Gfx_EndScene();
        const std::vector<Drawn>& drawn = hge->Presented().back().drawn;
        // Anything other than exactly one quad counts as nothing drawn.
        if (drawn.size() != 1 || drawn[0].kind != Drawn::QUAD) return nullptr;
        return &drawn[0].quad;
    }

    uint32_t Pixel(HTEXTURE texture, int x = 0, int y = 0)
    {
        // A read-only lock, so it never counts as a conversion.
        const uint32_t* pixels = hge->Texture_Lock(texture, true);
        if (!pixels) return 0;
        // Row-major index over the texture's width, computed in size_t.
        uint32_t pixel = pixels[size_t(y) * size_t(hge->Texture_GetWidth(texture)) + size_t(x)];
        hge->Texture_Unlock(texture);
        return pixel;
    }

    // Updates until the play time has grown by seconds (in whole frames).
    void Play_For(Cls_Video_Player& player, float seconds)
    {
        // Rounds to whole updates: 0.38 s gives 38 and 0.05 s gives 5.
        for (int i = 0; i < int(seconds / Frame_Delta + 0.5f); i++) player.Update(Frame_Delta, false);
    }

    Temp_Folder root;
    Lock_Counting_Engine* hge = nullptr;
    Engine_Counts baseline;
};

// The pixel a flat picture of this Y'CbCr converts to.
uint32_t Grey(int luma)
{
    // With both chroma values at 128 only luma matters: 9535 / 8192 is about 1.164 per step above
    // 15, so luma 16 gives 1 and luma 255 gives 279, which clamps to 255.
    int y = (9535 * (luma - 15)) >> 13;
    uint32_t level = uint32_t(y < 0 ? 0 : y > 255 ? 255 : y);
    // Opaque alpha with the same level in red, green and blue.
    return 0xFF000000u | level << 16 | level << 8 | level;
}

TEST_F(Video_Player_Test, PicturesFollowTheirGranuleTimeAtTwentyFiveFramesPerSecond)
{
    Theora_Clip_Options options;
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    // Opening alone converts nothing.
    EXPECT_EQ(hge->write_locks, 0);

    // Update n (play time n * 0.01 s): conversions so far and the picture shown.
    const struct
    {
        int conversions;
        int frame;
    } expected[] = {{1, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 1}};
    HTEXTURE texture = Drawn_Texture(player);
    ASSERT_NE(texture, 0u);
    for (size_t n = 0; n < sizeof(expected) / sizeof(expected[0]); n++) {
        EXPECT_TRUE(player.Update(Frame_Delta, false));
        EXPECT_EQ(hge->write_locks, expected[n].conversions) << "update " << n + 1;
        EXPECT_EQ(Pixel(texture, 63, 47), Grey(Clip_Luma(options, expected[n].frame))) << "update " << n + 1;
    }
    // Every conversion locks the whole 64 by 48 picture.
    EXPECT_EQ(hge->last_rect, (std::vector<int>{0, 0, 64, 48}));
}

TEST_F(Video_Player_Test, LatePicturesAreDecodedButOnlyTheCurrentOneIsConverted)
{
    Theora_Clip_Options options;
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    HTEXTURE texture = Drawn_Texture(player);

    // Frames 0 to 3 end before 0.2 s; frame 4 covers it.
    EXPECT_TRUE(player.Update(0.2f, false));
    // One jump to 0.2 s decodes frames 0 to 4, yet only frame 4 is converted, so there is one
    // write lock.
    EXPECT_EQ(hge->write_locks, 1);
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 4)));
}

TEST_F(Video_Player_Test, EachLatePictureLowersThePostProcessingLevelDownToZero)
{
    std::string clip = Make_Theora_Clip();
    HTEXTURE texture = hge->Texture_Create(64, 48);
    const struct
    {
        float time;
        int late_pictures;
    } cases[] = {{0.01f, 0}, {0.2f, 4}, {0.5f, 12}, {0.9f, 22}};
    // Each case uses a fresh decoder that starts at its highest level; every late picture lowers
    // the level by one, stopping at zero.
    for (const auto& c : cases) {
        Cls_Theora_Decoder decoder(clip.data(), uint32_t(clip.size()), hge);
        ASSERT_TRUE(decoder.Read_Headers());
        int maximum = decoder.Post_Processing_Level();
        // The bounds make 0.2 s leave a level above zero and 0.9 s drive it to zero.
        ASSERT_GT(maximum, 4);
        ASSERT_LT(maximum, 22);
        EXPECT_TRUE(decoder.Decode_To_Time(c.time, texture));
        // With a maximum of 6, for example, 0.2 s leaves 2 and 0.5 s leaves 0.
        int expected = maximum > c.late_pictures ? maximum - c.late_pictures : 0;
        EXPECT_EQ(decoder.Post_Processing_Level(), expected) << "time " << c.time;
    }
    hge->Texture_Free(texture);
}

TEST_F(Video_Player_Test, FixedPointConversionOfFlatPictures)
{
    const struct
    {
        int y, cb, cr;
        uint32_t pixel;
    } cases[] = {
        {15, 128, 128, 0xFF000000u},                                                            // black at luma 15
        {255, 128, 128, 0xFFFFFFFFu},                                                           // 279 clamped to 255
        {16, 128, 128, 0xFF010101u},  {100, 128, 200, 0xFFD52862u}, {20, 128, 40, 0xFF004D05u}, // red below 0
        {120, 60, 128, 0xFF7A9400u},                                                            // blue below 0
    };
    // Each case is a flat one-frame clip; both corners must match, so the whole picture is one
    // colour.
    for (const auto& c : cases) {
        Theora_Clip_Options options;
        options.frames = 1;
        options.first_luma = c.y;
        options.cb = c.cb;
        options.cr = c.cr;
        Write_Clip(Make_Theora_Clip(options));
        Cls_Video_Player player(hge, hgeVector(1024, 768), true);
        ASSERT_TRUE(player.Open(Clip_Name, true));
        // One update converts the only frame.
        player.Update(Frame_Delta, false);
        HTEXTURE texture = Drawn_Texture(player);
        EXPECT_EQ(Pixel(texture, 0, 0), c.pixel) << "Y " << c.y << " Cb " << c.cb << " Cr " << c.cr;
        EXPECT_EQ(Pixel(texture, 63, 47), c.pixel) << "Y " << c.y << " Cb " << c.cb << " Cr " << c.cr;
    }
}

TEST_F(Video_Player_Test, RenderStretchesThePictureOverTheDisplayArea)
{
    Theora_Clip_Options options;
    options.width = 80;
    options.height = 40;
    Write_Clip(Make_Theora_Clip(options));
    // The quad spans the whole 800 by 600 area from (0, 0), whatever the 80 by 40 picture size.
    Cls_Video_Player player(hge, hgeVector(800, 600), false);
    ASSERT_TRUE(player.Open(Clip_Name, false));
    player.Update(Frame_Delta, false);

    const hgeQuad* quad = Render_Quad(player);
    ASSERT_NE(quad, nullptr);
    // The texture has the picture's own size, so the texture coordinates reach 1 at the far
    // corner.
    EXPECT_EQ(hge->Texture_GetWidth(quad->tex), 80);
    EXPECT_EQ(hge->Texture_GetHeight(quad->tex), 40);
    EXPECT_FLOAT_EQ(quad->v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(quad->v[0].y, 0.0f);
    EXPECT_FLOAT_EQ(quad->v[2].x, 800.0f);
    EXPECT_FLOAT_EQ(quad->v[2].y, 600.0f);
    EXPECT_FLOAT_EQ(quad->v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(quad->v[2].ty, 1.0f);
}

TEST_F(Video_Player_Test, StopKeysStopUntilTheNextOpen)
{
    const struct
    {
        bool controls;
        int key;
        bool stops;
    } cases[] = {
        {true, HGEK_ESCAPE, true},    {false, HGEK_ESCAPE, true}, {true, HGEK_LBUTTON, true},
        {false, HGEK_LBUTTON, false}, {true, HGEK_SPACE, false},
    };
    // One clip serves every case; each case builds its own player.
    Write_Clip(Make_Theora_Clip());
    // Escape always stops, the left button stops only with controls, and space never does.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "controls " << c.controls << " key " << c.key);
        // The flag given to Open is the one that counts.
        Cls_Video_Player player(hge, hgeVector(1024, 768), !c.controls);
        ASSERT_TRUE(player.Open(Clip_Name, c.controls));
        EXPECT_TRUE(player.Update(Frame_Delta, false));

        hge->Set_Current_Input(Key_Press(c.key));
        // Is_Playing sees the key press at once, without another Update.
        EXPECT_EQ(player.Is_Playing(), !c.stops);
        // Back to plain frame input the stop stays in force.
        hge->Set_Current_Input(Frame_Input());
        EXPECT_EQ(player.Is_Playing(), !c.stops);
        EXPECT_EQ(player.Update(Frame_Delta, false), !c.stops);
        EXPECT_EQ(Render_Quad(player) != nullptr, !c.stops);

        // Reopening plays again.
        ASSERT_TRUE(player.Open(Clip_Name, c.controls));
        EXPECT_TRUE(player.Is_Playing());
    }
}

TEST_F(Video_Player_Test, FailedOpenReturnsFalseAndHoldsNothing)
{
    Theora_Clip_Options chroma_444;
    chroma_444.chroma_444 = true;
    Theora_Clip_Options damaged_setup;
    damaged_setup.damaged_setup = true;
    std::string clip = Make_Theora_Clip();
    const struct
    {
        const char* what;
        bool exists;
        std::string bytes;
    } cases[] = {
        {"missing file", false, ""},
        {"empty file", true, ""},
        {"not an Ogg file", true, std::string(5000, 'x')},
        {"truncated headers", true, Make_Truncated_Theora_Clip()},
        {"identification header only", true, clip.substr(0, 100)},
        {"damaged setup header", true, Make_Theora_Clip(damaged_setup)},
        {"Vorbis only", true, Ogg_Vorbis_Bytes(0.2)},
        {"4:4:4 pictures", true, Make_Theora_Clip(chroma_444)},
    };
    // Clip_Name holds a good clip, so each case opens it first and then fails to open over it.
    Write_Clip(clip);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The missing-file case uses a name that is never written.
        std::string name = c.exists ? "textures/bad.ogv" : "textures/none.ogv";
        if (c.exists) Write_Clip(c.bytes, name);
        Engine_Counts before = headless::Live_Counts();
        {
            Cls_Video_Player player(hge, hgeVector(1024, 768), true);
            ASSERT_TRUE(player.Open(Clip_Name, true));
            EXPECT_FALSE(player.Open(name, true));
            EXPECT_FALSE(player.Is_Playing());
            EXPECT_FALSE(player.Update(Frame_Delta, false));
            EXPECT_EQ(Render_Quad(player), nullptr);
            // Even inside the player's scope the counts match those taken before it opened
            // anything, so the failed open also released the first clip.
            EXPECT_EQ(headless::Live_Counts(), before);
        }
        // Destroying the player afterwards changes nothing further.
        EXPECT_EQ(headless::Live_Counts(), before);
    }
}

TEST_F(Video_Player_Test, ConstructorWithAFileOpensIt)
{
    Write_Clip(Make_Theora_Clip());
    Cls_Video_Player player(hge, Clip_Name, hgeVector(1024, 768), true);
    EXPECT_TRUE(player.Is_Playing());
    EXPECT_TRUE(player.Update(Frame_Delta, false));

    // A missing file leaves the constructed player not playing, without an error.
    Cls_Video_Player missing(hge, "textures/none.ogv", hgeVector(1024, 768), true);
    EXPECT_FALSE(missing.Is_Playing());
}

TEST_F(Video_Player_Test, VideoEndsAfterItsLastPicture)
{
    Theora_Clip_Options options;
    options.frames = 10; // 0.4 s
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    HTEXTURE texture = Drawn_Texture(player);
    // 38 updates reach 0.38 s, inside frame 9 (0.36 to 0.40 s).
    Play_For(player, 0.38f);
    EXPECT_TRUE(player.Is_Playing());
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 9)));
    const int conversions = hge->write_locks;

    // Five more updates pass the clip's end at 0.4 s.
    Play_For(player, 0.05f);
    EXPECT_FALSE(player.Is_Playing());
    EXPECT_EQ(hge->write_locks, conversions) << "the last picture is not converted again at the end";
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 9)));
    EXPECT_FALSE(player.Update(Frame_Delta, false));
    player.Close();
    // Close on an ended player keeps it stopped.
    EXPECT_FALSE(player.Is_Playing());
}

TEST_F(Video_Player_Test, ClipCutAmongItsPicturesEndsEarly)
{
    Theora_Clip_Options options;
    options.page_per_frame = true;
    options.patterned = true; // the pictures outweigh the headers
    std::string clip = Make_Theora_Clip(options);
    // The cut keeps the headers and some of the pictures.
    Write_Clip(clip.substr(0, clip.size() * 3 / 4));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    EXPECT_TRUE(player.Update(Frame_Delta, false));
    int updates = 1;
    while (player.Update(Frame_Delta, false)) updates++;
    // The player must show several pictures and then stop at the cut, neither failing at once nor
    // running on.
    EXPECT_GT(updates, 4);
    EXPECT_LT(updates, 100);
}

TEST_F(Video_Player_Test, ClipWithoutPicturesOpensAndEndsAtOnce)
{
    Theora_Clip_Options options;
    options.frames = 0;
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    player.Update(Frame_Delta, false);
    // A clip without pictures converts nothing and has ended after its first update.
    EXPECT_EQ(hge->write_locks, 0);
    EXPECT_FALSE(player.Is_Playing());
}

TEST_F(Video_Player_Test, DuplicateFramesHoldThePreviousPictureForTheirTime)
{
    Theora_Clip_Options options;
    options.frames = 5;
    options.duplicated_frame = 1; // frame 1 covers 0.04 to 0.08 s, its three copies 0.08 to 0.20 s
    options.duplicates = 3;
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    HTEXTURE texture = Drawn_Texture(player);

    // 0.10 s falls in the copies' time, which still shows frame 1.
    Play_For(player, 0.10f);
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 1)));
    Play_For(player, 0.08f); // 0.18 s
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 1)));
    Play_For(player, 0.04f); // 0.22 s
    // At 0.22 s frame 2 shows, as it covers 0.20 to 0.24 s.
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 2)));
}

TEST_F(Video_Player_Test, PagesOfAnotherStreamAreSkipped)
{
    Theora_Clip_Options options;
    options.other_stream = true;
    options.page_per_frame = true;
    Write_Clip(Make_Theora_Clip(options));
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    HTEXTURE texture = Drawn_Texture(player);
    Play_For(player, 0.5f); // frame 12 covers 0.48 to 0.52 s
    // The other stream's pages neither end playback nor disturb the timing.
    EXPECT_TRUE(player.Is_Playing());
    EXPECT_EQ(Pixel(texture), Grey(Clip_Luma(options, 12)));
}

TEST_F(Video_Player_Test, OpeningAnotherVideoClosesTheFirst)
{
    Theora_Clip_Options second;
    second.first_luma = 200;
    second.width = 32;
    second.height = 32;
    Write_Clip(Make_Theora_Clip());
    Write_Clip(Make_Theora_Clip(second), "textures/second.ogv");
    Cls_Video_Player player(hge, hgeVector(1024, 768), true);
    ASSERT_TRUE(player.Open(Clip_Name, true));
    Play_For(player, 0.3f);
    // Counts while the first clip plays.
    Engine_Counts playing = headless::Live_Counts();

    ASSERT_TRUE(player.Open("textures/second.ogv", true));
    // Opening the second clip leaves the counts as they were, so the first clip's objects were
    // freed as the second's were made.
    EXPECT_EQ(headless::Live_Counts(), playing);
    player.Update(Frame_Delta, false);
    HTEXTURE texture = Drawn_Texture(player);
    // The frame texture takes the second clip's 32 by 32 size.
    EXPECT_EQ(hge->Texture_GetWidth(texture), 32);
    EXPECT_EQ(Pixel(texture), Grey(200));
}
} // namespace
