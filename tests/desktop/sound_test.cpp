// Sound through SDL2_mixer: what the mixer's channels do for the engine's channels.
#include "tests/desktop/desktop_test.h"

#include "tools/data_writers/sounds.h"

#include <SDL_mixer.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The mixer channels that hold a clip, with their state.
struct Mixer_Channel
{
    // Whether Mix_Paused reports the channel paused.
    bool paused;
    // The mixer's own volume, 0 to 128, as Mix_Volume reports it.
    int volume;
    bool operator==(const Mixer_Channel& o) const { return paused == o.paused && volume == o.volume; }
};

std::ostream& operator<<(std::ostream& out, const Mixer_Channel& c)
{
    return out << (c.paused ? "{paused " : "{playing ") << c.volume << "}";
}

// Mix_AllocateChannels(-1) and Mix_Volume(i, -1) only query; channels are listed in the mixer's
// index order, and a paused channel still counts to Mix_Playing, so it is listed.
std::vector<Mixer_Channel> Mixer_Channels()
{
    std::vector<Mixer_Channel> playing;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i)) playing.push_back({Mix_Paused(i) != 0, Mix_Volume(i, -1)});
    return playing;
}

class Sound : public Desktop_Test
{
protected:
    // Writes a 0.05 s click and a 0.5 s piece of music for each test, and requires the dummy
    // driver so the mixer runs without a sound device.
    void SetUp() override
    {
        Desktop_Test::SetUp();
        // Stops if the base fixture skipped or failed.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(Write_Ogg(root.Path("sound/click.ogg"), 0.05));
        ASSERT_TRUE(Write_Ogg(root.Path("sound/music.ogg"), 0.5));
        ASSERT_EQ(engine->Sound_Driver(), "dummy");
    }
};

TEST_F(Sound, EffectsOverlapAndStreamsPlayOnChannelsOfTheirOwn)
{
    HEFFECT click = hge->Effect_Load("sound/click.ogg");
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    HSTREAM voice = hge->Stream_Load("sound/music.ogg");
    ASSERT_NE(click, 0u);
    ASSERT_NE(music, 0u);
    // Two plays of one effect must get separate channels.
    HCHANNEL first = hge->Effect_PlayEx(click, 100);
    HCHANNEL second = hge->Effect_PlayEx(click, 100);
    HCHANNEL menu = hge->Stream_Play(music, true, 100);
    HCHANNEL video = hge->Stream_Play(voice, false, 100);
    EXPECT_NE(first, second);
    for (HCHANNEL channel : {first, second, menu, video}) EXPECT_TRUE(hge->Channel_IsPlaying(channel));
    // Plays reach the mixer once decoded; after the wait, the two effects and two streams hold
    // four mixer channels.
    engine->Wait_For_Decoding();
    EXPECT_EQ(Mixer_Channels().size(), 4u);

    // Frees the effect under both its channels at once.
    hge->Effect_Free(click);
    EXPECT_FALSE(hge->Channel_IsPlaying(first));
    EXPECT_EQ(Mixer_Channels().size(), 2u) << "freeing an effect halts its channels";
    hge->Stream_Free(music);
    hge->Stream_Free(voice);
    EXPECT_EQ(Mixer_Channels().size(), 0u);
}

// Sounds are decoded behind the loader: one loaded last plays as soon as it is decoded, sounds freed
// before or during their decoding are let go, and the engine shuts down with decodings still waiting.
TEST_F(Sound, SoundsLoadWithoutWaitingForTheirDecoding)
{
    std::vector<HEFFECT> effects;
    // 24 loads of the longer clip keep the decoder busy while the rest runs.
    for (int i = 0; i < 24; ++i) effects.push_back(hge->Effect_Load("sound/music.ogg"));
    hge->Effect_Free(0); // no sound: returns at once, whatever is being decoded
    hge->Stream_Free(0);
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    HCHANNEL playing = hge->Stream_Play(music, true, 100);
    EXPECT_TRUE(hge->Channel_IsPlaying(playing));
    // Frees the 12 effects at even indices, some perhaps still decoding.
    for (size_t i = 0; i < effects.size(); i += 2) hge->Effect_Free(effects[i]);
    // effects[1] was not freed; playing it counts as playing before its decoding ends.
    HCHANNEL effect = hge->Effect_PlayEx(effects[1], 100);
    EXPECT_TRUE(hge->Channel_IsPlaying(effect));
    engine->Wait_For_Decoding();
    EXPECT_EQ(Mixer_Channels().size(), 2u);
    // 24 more loads leave decodings waiting when the engine shuts down.
    for (int i = 0; i < 24; ++i) effects.push_back(hge->Effect_Load("sound/music.ogg"));
    hge->System_Shutdown();
}

TEST_F(Sound, VolumesScaleEffectsByTheEffectVolumeAndStreamsNot)
{
    hge->System_SetState(HGE_FXVOLUME, 50);
    HEFFECT click = hge->Effect_Load("sound/click.ogg");
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    // Looped so that the 0.05 s clip still plays when the mixer is read.
    HCHANNEL effect = hge->Effect_PlayEx(click, 50, 0, 1.0f, true);
    HCHANNEL stream = hge->Stream_Play(music, true, 50);
    engine->Wait_For_Decoding();
    // The effect is scaled twice, 50 % of 50 % of 128 = 32, the stream only by its own 50 %, 64;
    // the effect comes first as it holds the lower mixer channel.
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 32}, {false, 64}}));

    hge->System_SetState(HGE_FXVOLUME, 100);
    hge->Channel_SetVolume(stream, 100);
    // Effect volume 100 leaves the effect at its own 50 %, 64; the stream at 100 is the full 128.
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 64}, {false, 128}}));
    hge->Channel_SetVolume(effect, 0);
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 0}, {false, 128}}));
    hge->Effect_Free(click);
    hge->Stream_Free(music);
}

TEST_F(Sound, PausesAndStopsReachTheMixer)
{
    HEFFECT click = hge->Effect_Load("sound/click.ogg");
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    HCHANNEL effect = hge->Effect_PlayEx(click, 100, 0, 1.0f, true);
    HCHANNEL stream = hge->Stream_Play(music, true, 100);
    engine->Wait_For_Decoding();

    hge->Channel_Pause(stream);
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 128}, {true, 128}}));
    hge->Channel_PauseAll();
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{true, 128}, {true, 128}}));
    hge->Channel_ResumeAll();
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 128}, {true, 128}}))
        << "the stream paused on its own stays paused";
    // A paused channel does not count as playing to the engine, though the mixer lists it.
    EXPECT_FALSE(hge->Channel_IsPlaying(stream));

    hge->Channel_StopAll();
    EXPECT_FALSE(hge->Channel_IsPlaying(effect));
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{true, 128}})) << "the effect ends, the stream waits";
    // Resuming the stream after the stop shows it was kept, not ended.
    hge->Channel_Resume(stream);
    EXPECT_TRUE(hge->Channel_IsPlaying(stream));
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{false, 128}}));

    hge->Channel_PauseAll();
    // Played while everything is paused, the channel starts paused, in the mixer too once decoded.
    HCHANNEL during_pause = hge->Effect_PlayEx(click, 100);
    EXPECT_FALSE(hge->Channel_IsPlaying(during_pause));
    engine->Wait_For_Decoding();
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{true, 128}, {true, 128}}));
    hge->Channel_ResumeAll();
    hge->Effect_Free(click);
    hge->Stream_Free(music);
}

// A play does not wait for its sound's decoding: the channel sounds once the sound is decoded, as it
// stands by then, and one whose sound is freed in between never sounds.
TEST_F(Sound, ChannelsWaitingForTheirSoundSoundAsTheyStandOnceItIsDecoded)
{
    std::vector<HEFFECT> busy;
    // Eight loads ahead make the sounds below wait for decoding.
    for (int i = 0; i < 8; ++i) busy.push_back(hge->Effect_Load("sound/music.ogg"));
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    HSTREAM voice = hge->Stream_Load("sound/music.ogg");
    HEFFECT click = hge->Effect_Load("sound/click.ogg");
    HCHANNEL paused = hge->Stream_Play(music, true, 100);
    hge->Channel_Pause(paused);
    hge->Channel_SetVolume(paused, 50);
    hge->Stream_Play(voice, true, 100);
    // The voice stream is freed before its decoding, so its channel never reaches the mixer,
    // leaving two engine channels.
    hge->Stream_Free(voice);
    HCHANNEL effect = hge->Effect_PlayEx(click, 100);
    EXPECT_TRUE(hge->Channel_IsPlaying(effect));
    engine->Wait_For_Decoding();
    EXPECT_EQ(Mixer_Channels(), (std::vector<Mixer_Channel>{{true, 64}, {false, 128}}));
    EXPECT_EQ(Engine_Base::Counts().channels, 2);
    for (HEFFECT sound : busy) hge->Effect_Free(sound);
    hge->Effect_Free(click);
    hge->Stream_Free(music);
}

TEST_F(Sound, ChannelEndsWhenTheMixerHasPlayedItsClip)
{
    HEFFECT click = hge->Effect_Load("sound/click.ogg");
    HSTREAM music = hge->Stream_Load("sound/music.ogg");
    HCHANNEL effect = hge->Effect_PlayEx(click, 100);
    HCHANNEL stream = hge->Stream_Play(music, true, 100);
    // The dummy driver plays in real time: a 0.05 s clip is over well within 3 s.
    int frames = 0;
    // Counts the frames in which the effect still plays; fewer than 300 shows it ended.
    Run_Frames(300, [&](int) {
        if (hge->Channel_IsPlaying(effect)) ++frames;
    });
    EXPECT_LT(frames, 300);
    EXPECT_FALSE(hge->Channel_IsPlaying(effect));
    EXPECT_TRUE(hge->Channel_IsPlaying(stream)) << "a looped stream goes on";
    // Only the looped stream's channel is left.
    EXPECT_EQ(Engine_Base::Counts().channels, 1);
    hge->Effect_Free(click);
    hge->Stream_Free(music);
}

TEST_F(Sound, SoundOffMakesEverySoundCallANoOp)
{
    hge->System_Shutdown();
    // Sound is turned off between shutdown and start, where the state is read.
    hge->System_SetState(HGE_USESOUND, false);
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_EQ(engine->Sound_Driver(), "");
    EXPECT_EQ(hge->Effect_Load("sound/click.ogg"), 0u);
    EXPECT_EQ(hge->Stream_Load("sound/music.ogg"), 0u);
}

// Start-up with the given SDL_AUDIODRIVER (null: none set), in a child process
// so that no audio state of this process is involved; the child's exit code
// tells what went wrong. expected: the driver that must play, or null for any.
int Start_Up_With_Sound_Driver(const char* driver, const char* expected, const std::string& root)
{
    // fork copies this process; the child ends with _exit, which runs no exit handlers and flushes
    // no copied stdio buffers.
    pid_t child = fork();
    if (child == 0) {
        Environment_Guard::Set("SDL_AUDIODRIVER", driver);
        Set_Asset_Root(root);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_WINDOWED, true);
        // Exit codes: 2 start-up failed, 4 no driver or the wrong one, 3 the click did not load or
        // play, 0 all went well.
        if (!hge->System_Initiate()) _exit(2);
        std::string playing = Desktop()->Sound_Driver();
        if (playing.empty() || (expected && playing != expected)) _exit(4);
        HEFFECT click = hge->Effect_Load("sound/click.ogg");
        HCHANNEL channel = hge->Effect_PlayEx(click, 0);
        if (!click || !channel) _exit(3);
        hge->Channel_SetVolume(channel, 0);
        hge->Channel_StopAll();
        hge->System_Shutdown();
        hge->Release();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal reports 100 plus the signal number, apart from any exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(Sound_Device, MissingDeviceFallsBackToSilenceAndStartUpSucceeds)
{
    Environment_Guard guard{{"SDL_AUDIODRIVER"}};
    Temp_Folder root;
    ASSERT_TRUE(Write_Ogg(root.Path("sound/click.ogg"), 0.05));
    // The child opens a window, so there must be a display.
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    EXPECT_EQ(Start_Up_With_Sound_Driver(nullptr, nullptr, root.Path()), 0) << "no driver named";
    // A driver that cannot open must give way to dummy.
    EXPECT_EQ(Start_Up_With_Sound_Driver("no_such_driver", "dummy", root.Path()), 0) << "a driver that cannot open";
}

} // namespace
