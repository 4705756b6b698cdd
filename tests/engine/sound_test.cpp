/*
 * Tests sound support in the headless engine. Sound_Length reads the duration of in-memory Ogg
 * Vorbis and WAV data. The HGE effect, stream and channel calls are driven by frame time: the
 * Sound_Play fixture writes two clips and initiates the engine. Tests then load and play clips,
 * advance frames with Run_Frames or a timed script, and check channel state, the engine's record
 * of play calls, its log lines and the live object counts. Each test frees what it loaded.
 */
#include "tests/engine/engine_test.h"

#include "engine/common/decode.h"
#include "tools/data_writers/sounds.h"

#include <string>
#include <vector>

namespace {

// The clips are 0.05 s and 0.2 s long, and the frame counts in the tests below are measured
// against these lengths. TearDown shuts the engine down before the base fixture's teardown, so a
// test that shuts down on its own must initiate again.
class Sound_Play : public Engine_Test
{
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        Write_Ogg(root.Path("sound/clip.ogg"), 0.05);
        Write_Ogg(root.Path("sound/music.ogg"), 0.2);
        ASSERT_TRUE(hge->System_Initiate());
    }

    void TearDown() override
    {
        hge->System_Shutdown();
        Engine_Test::TearDown();
    }

    // Runs frames of the loop with no callback work.
    void Run_Frames(int frames)
    {
        hge->System_SetState(HGE_FRAMEFUNC, []() { return false; });
        // Only the frame limit ends System_Start here. The test messages count each frame as 0.01
        // s of play, so 4 frames are 0.04 s.
        engine->Set_Frame_Limit(frames);
        hge->System_Start();
    }
};

TEST(Sound_Length, OfOggVorbisAndWavClips)
{
    struct Case
    {
        std::string bytes;
        double seconds;
    };
    // The second and fourth cases use other sample rates, so a length that is right only for the
    // default rate would fail.
    const Case cases[] = {
        {Ogg_Vorbis_Bytes(0.2), 0.2},
        {Ogg_Vorbis_Bytes(1.0, 44100), 1.0},
        {Wav_Bytes(0.5), 0.5},
        {Wav_Bytes(0.25, 8000), 0.25},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
        // Starts at -1, so a true result that left the value unwritten cannot pass the near check.
        double seconds = -1;
        ASSERT_TRUE(Sound_Length(bytes, &seconds));
        EXPECT_NEAR(seconds, c.seconds, 1e-6);
    }
}

TEST(Sound_Length, RejectsWhatIsNoSound)
{
    std::string ogg = Ogg_Vorbis_Bytes(0.2);
    std::string wav = Wav_Bytes(0.2);
    // In order: nothing, a bare Ogg signature, an Ogg stream cut to 60 bytes, a RIFF/WAVE header
    // with nothing after it, a WAV cut to 36 bytes, and 100 bytes of text.
    const std::string cases[] = {
        "", "OggS", ogg.substr(0, 60), "RIFF\x10\0\0\0WAVE", wav.substr(0, 36), std::string(100, 'x')};
    for (const std::string& text : cases) {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        double seconds = -1;
        EXPECT_FALSE(Sound_Length(bytes, &seconds)) << text.size() << " bytes";
    }
}

TEST_F(Sound_Play, ChannelStopsPlayingWhenTheClipHasRunOutInFrameTime)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    ASSERT_NE(effect, 0u);
    HCHANNEL channel = hge->Effect_PlayEx(effect, 50);
    ASSERT_NE(channel, 0u);
    EXPECT_TRUE(hge->Channel_IsPlaying(channel));
    Run_Frames(4);
    EXPECT_TRUE(hge->Channel_IsPlaying(channel)) << "0.04 s of a 0.05 s clip";
    // The fifth 0.01 s frame brings the position to exactly 0.05 s, the clip's end. That ends the
    // channel and drops the live channel count to zero.
    Run_Frames(1);
    EXPECT_FALSE(hge->Channel_IsPlaying(channel));
    EXPECT_EQ(headless::Live_Counts().channels, 0);
    hge->Effect_Free(effect);
}

TEST_F(Sound_Play, ChannelsMoveOnByTheFramesOwnTime)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HCHANNEL channel = hge->Effect_PlayEx(effect);
    hge->System_SetState(HGE_FRAMEFUNC, []() { return false; });
    // Twelve scripted frames of 0.004 s each add up to 0.048 s, still short of the clip, so the
    // channel follows the frames' own time and not a fixed step.
    engine->Set_Script(std::vector<Frame_Input>(12, Timed(Frame_Input(), 0.004f, 250)));
    hge->System_Start();
    EXPECT_TRUE(hge->Channel_IsPlaying(channel)) << "0.048 s of a 0.05 s clip";
    // A single 0.1 s frame carries it past 0.05 s.
    engine->Set_Script({Timed(Frame_Input(), 0.1f, 10)});
    hge->System_Start();
    EXPECT_FALSE(hge->Channel_IsPlaying(channel));
    hge->Effect_Free(effect);
}

TEST_F(Sound_Play, PausedTimeDoesNotCountAndALoopedStreamNeverEnds)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    HCHANNEL effect_channel = hge->Effect_PlayEx(effect);
    HCHANNEL music = hge->Stream_Play(stream, true);
    hge->Channel_Pause(effect_channel);
    // 100 frames are 1 s, five times the 0.2 s music, which loops. The paused effect must not move
    // during them.
    Run_Frames(100);
    EXPECT_TRUE(hge->Channel_IsPlaying(music));
    hge->Channel_Resume(effect_channel);
    EXPECT_TRUE(hge->Channel_IsPlaying(effect_channel));
    // Five frames are 0.05 s, the whole clip, so none of the paused second counted.
    Run_Frames(5);
    EXPECT_FALSE(hge->Channel_IsPlaying(effect_channel));
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
}

TEST_F(Sound_Play, OwnPauseOutlastsTheGlobalPauseAndResume)
{
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HCHANNEL menu_music = hge->Stream_Play(stream, true);
    HCHANNEL other = hge->Effect_PlayEx(effect, 100, 0, 1.0f, true);
    hge->Channel_Pause(menu_music);

    // The global pause and resume must leave the music's own pause in place, while the looped
    // effect comes back.
    hge->Channel_PauseAll();
    EXPECT_FALSE(hge->Channel_IsPlaying(menu_music));
    EXPECT_FALSE(hge->Channel_IsPlaying(other));
    hge->Channel_ResumeAll();
    EXPECT_FALSE(hge->Channel_IsPlaying(menu_music)) << "paused on its own before the global pause";
    EXPECT_TRUE(hge->Channel_IsPlaying(other));

    hge->Channel_Resume(menu_music);
    EXPECT_TRUE(hge->Channel_IsPlaying(menu_music));
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
}

TEST_F(Sound_Play, StopAllEndsEffectsAndAStoppedStreamContinuesOnResume)
{
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HCHANNEL music = hge->Stream_Play(stream, false);
    HCHANNEL click = hge->Effect_PlayEx(effect);
    // Ten frames put the unlooped music at 0.10 s, the position expected after the stop below.
    Run_Frames(10);

    hge->Channel_StopAll();
    EXPECT_FALSE(hge->Channel_IsPlaying(music));
    EXPECT_FALSE(hge->Channel_IsPlaying(click));
    // These 30 frames pass while both are stopped and must not move the music's position.
    Run_Frames(30);
    hge->Channel_Resume(click);
    EXPECT_FALSE(hge->Channel_IsPlaying(click)) << "an effect stopped by StopAll is gone";
    hge->Channel_Resume(music);
    EXPECT_TRUE(hge->Channel_IsPlaying(music));
    ASSERT_NE(engine->Find_Channel(music), nullptr);
    EXPECT_NEAR(engine->Find_Channel(music)->position, 0.10, 1e-9) << "continues where it stopped";
    // Nine more frames reach 0.19 s, and the tenth reaches the 0.2 s end.
    Run_Frames(9);
    EXPECT_TRUE(hge->Channel_IsPlaying(music));
    Run_Frames(1);
    EXPECT_FALSE(hge->Channel_IsPlaying(music)) << "0.2 s in all";
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
}

TEST_F(Sound_Play, EveryPlayHasItsOwnChannelAndStaleHandlesDoNothing)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    HCHANNEL first = hge->Effect_PlayEx(effect);
    HCHANNEL second = hge->Effect_PlayEx(effect);
    EXPECT_NE(first, second);
    EXPECT_TRUE(hge->Channel_IsPlaying(first));
    EXPECT_TRUE(hge->Channel_IsPlaying(second));

    HCHANNEL music = hge->Stream_Play(stream, true);
    // Playing the same stream again gives a new channel and ends the earlier one.
    HCHANNEL again = hge->Stream_Play(stream, true);
    EXPECT_NE(music, again);
    EXPECT_FALSE(hge->Channel_IsPlaying(music)) << "a stream plays once at a time";
    EXPECT_TRUE(hge->Channel_IsPlaying(again));

    hge->Effect_Free(effect);
    EXPECT_FALSE(hge->Channel_IsPlaying(first)) << "freeing the effect ends its channels";
    // None of these is a live channel: an ended effect channel, a replaced music channel, an
    // effect handle, zero, and a number never handed out. The calls on them must leave the live
    // channel again untouched.
    for (HCHANNEL stale : {first, music, HCHANNEL(effect), HCHANNEL(0), HCHANNEL(99999)}) {
        hge->Channel_Pause(stale);
        hge->Channel_Resume(stale);
        hge->Channel_SetVolume(stale, 30);
        EXPECT_FALSE(hge->Channel_IsPlaying(stale));
    }
    EXPECT_TRUE(hge->Channel_IsPlaying(again));
    hge->Stream_Free(stream);
}

TEST_F(Sound_Play, PlaysAreRecordedWithTheirVolumes)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    // A zero effect handle plays nothing, returns zero and leaves no record, which is why only two
    // calls are counted below.
    EXPECT_EQ(hge->Effect_PlayEx(0), 0u);
    HCHANNEL click = hge->Effect_PlayEx(effect, 40);
    HCHANNEL music = hge->Stream_Play(stream, true, 70);

    const auto& calls = engine->Sound_Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Sound_Call::EFFECT);
    EXPECT_EQ(calls[0].name, "sound/clip.ogg");
    EXPECT_EQ(calls[0].channel, click);
    EXPECT_EQ(calls[0].volume, 40);
    EXPECT_EQ(calls[1].kind, Sound_Call::STREAM);
    EXPECT_EQ(calls[1].channel, music);
    EXPECT_EQ(calls[1].volume, 70);
    EXPECT_TRUE(calls[1].loop);
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
}

TEST_F(Sound_Play, WithSoundOffEveryCallDoesNothing)
{
    // Sound is turned off after SetUp has already initiated the engine, and the calls below must
    // still do nothing.
    hge->System_SetState(HGE_USESOUND, false);
    EXPECT_EQ(hge->Effect_Load("sound/clip.ogg"), 0u);
    EXPECT_EQ(hge->Stream_Load("sound/music.ogg"), 0u);
    EXPECT_EQ(hge->Effect_PlayEx(1), 0u);
    EXPECT_EQ(hge->Stream_Play(1, true), 0u);
    EXPECT_FALSE(hge->Channel_IsPlaying(1));
    EXPECT_EQ(headless::Live_Counts().effects, 0);
    EXPECT_TRUE(engine->Sound_Calls().empty());
}

TEST_F(Sound_Play, MissingOrDamagedFileGivesZeroAndALogLine)
{
    // The broken file starts with the Ogg signature but holds only text after it.
    root.Write_File("sound/broken.ogg", "OggS but nothing more");
    EXPECT_EQ(hge->Effect_Load("sound/none.ogg"), 0u);
    EXPECT_EQ(hge->Stream_Load("sound/broken.ogg"), 0u);
    // One line per failed load, in the order of the calls, each naming its file.
    ASSERT_EQ(engine->Log_Lines().size(), 2u);
    EXPECT_NE(engine->Log_Lines()[0].find("sound/none.ogg"), std::string::npos);
    EXPECT_NE(engine->Log_Lines()[1].find("sound/broken.ogg"), std::string::npos);
}

TEST_F(Sound_Play, ShutdownFreesWhatIsStillLoaded)
{
    HEFFECT effect = hge->Effect_Load("sound/clip.ogg");
    HSTREAM stream = hge->Stream_Load("sound/music.ogg");
    hge->Effect_PlayEx(effect);
    hge->Stream_Play(stream, true);
    Engine_Counts loaded = headless::Live_Counts();
    EXPECT_EQ(loaded.effects, 1);
    EXPECT_EQ(loaded.streams, 1);
    EXPECT_EQ(loaded.channels, 2);
    hge->System_Shutdown();
    Engine_Counts after = headless::Live_Counts();
    EXPECT_EQ(after.effects + after.streams + after.channels, 0);
    hge->Effect_Free(effect); // already gone: harmless
    // Initiating again leaves the engine as SetUp did, since TearDown calls System_Shutdown.
    ASSERT_TRUE(hge->System_Initiate());
}

using Sound_Files = Engine_Test;

TEST_F(Sound_Files, NamesAreFoundIgnoringCase)
{
    // The names on disk are in mixed case. Both lookups differ in case, and the second also uses a
    // backslash separator.
    Write_Ogg(root.Path("Sound/X.OGG"), 0.1);
    HEFFECT effect = hge->Effect_Load("sound/x.ogg");
    EXPECT_NE(effect, 0u);
    HSTREAM stream = hge->Stream_Load("SOUND\\x.ogg");
    EXPECT_NE(stream, 0u);
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
}

} // namespace
