/*
 * Tests the sound-effect table against the headless engine. SetUp writes one 0.2-second clip under
 * each of twelve effect files, loads the effects, and sets the effects volume to 30. Each test
 * reads the engine's recorded sound calls and matches them to effects by file name. A local
 * Fake_Game answers the game-state queries of Sound_Game_Queries, so tests can steer the ambient
 * rules through its plain fields. The tests cover loading and freeing, channel keeping, rejected
 * numbers, rain volume and repetition, the ambient clock, and per-location conditions.
 */
#include "shell/sound_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/sounds.h"

namespace {

// Clips of 0.2 s: a channel plays for 20 frames.
const double clip_seconds = 0.2;

// Pairs an effect number with the file written for it, so recorded calls can be traced back to
// effects by name.
struct Named_Effect
{
    E_Sound_Effect id;
    const char* file;
};

// The effects these tests listen for, with their files.
const Named_Effect test_effects[] = {
    {13, "sound/1_1_smeh1.ogg"},   {21, "sound/1_2_shepot1.ogg"},  {24, "sound/1_2_potresk1.ogg"},
    {35, "sound/2_vse_grom1.ogg"}, {36, "sound/2_vse_liven1.ogg"}, {40, "sound/2_2_pomehi.ogg"},
    {44, "sound/2_2_skrip1.ogg"},  {61, "sound/3_2_tictac1.ogg"},  {89, "sound/4_2_karr.ogg"},
    {93, "sound/4_2_lopasti.ogg"}, {94, "sound/4_3_krolik.ogg"},   {150, "sound/6_4_organi.ogg"},
};

std::string File_Of(E_Sound_Effect id)
{
    for (const Named_Effect& effect : test_effects)
        if (effect.id == id) return effect.file;
    return "";
}

class Fake_Game final : public Sound_Game_Queries
{
public:
    int Chapter_Index() const override { return chapter; }
    int Location_Index() const override { return location; }
    // Indices outside the arrays answer false instead of reading past them.
    bool Object_Done(int object) const override { return object >= 0 && object < 4 && objects_done[object]; }
    bool Hotspot_Opened(int hotspot) const override { return hotspot >= 0 && hotspot < 8 && hotspots_opened[hotspot]; }
    bool Second_Part() const override { return second_part; }
    int Rain_Drop_Count() const override { return drops; }

    int chapter = 0;
    int location = 0;
    bool objects_done[4] = {};
    bool hotspots_opened[8] = {};
    bool second_part = false;
    int drops = 0;
};

class Sound_Effects_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_asset_root = Asset_Root();
        Set_Asset_Root(root.Path());
        const std::string clip = Ogg_Vorbis_Bytes(clip_seconds);
        for (const Named_Effect& effect : test_effects) root.Write_File(effect.file, clip);
        // Counts are taken after the clips are written and before the engine and effects exist, so
        // the load test sees only the effects' own objects.
        counts_before = headless::Live_Counts();
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        ASSERT_NE(nullptr, engine);
        sounds.reset(new Cls_Sound_Effects(game));
        sounds->Load_Sound_Effects();
        sounds->Set_Effects_Volume(30);
    }

    void TearDown() override
    {
        // The effects object is destroyed first, then the engine is released.
        sounds.reset();
        hge->Release();
        Set_Asset_Root(saved_asset_root);
    }

    // The plays of the effect since the test began.
    std::vector<Sound_Call> Plays_Of(E_Sound_Effect id) const
    {
        std::vector<Sound_Call> plays;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == File_Of(id)) plays.push_back(call);
        return plays;
    }

    Temp_Folder root;
    std::string saved_asset_root;
    Engine_Counts counts_before;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
    Fake_Game game;
    std::unique_ptr<Cls_Sound_Effects> sounds;
};

TEST_F(Sound_Effects_Test, LoadsNinetyFilesAndFreesWhatItLoaded)
{
    int missing = 0;
    // Each effect whose file was not written logs a line naming its sound/ .ogg path: with 90
    // effects and 12 files, 78 such lines are expected.
    for (const std::string& line : engine->Log_Lines())
        if (line.find("sound/") != std::string::npos && line.find(".ogg") != std::string::npos) ++missing;
    EXPECT_EQ(90 - int(sizeof test_effects / sizeof test_effects[0]), missing);
    EXPECT_EQ(counts_before.effects + int(sizeof test_effects / sizeof test_effects[0]),
              headless::Live_Counts().effects);

    // Destroying the effects object must bring the effect count back to its value from before
    // loading.
    sounds.reset();
    EXPECT_EQ(counts_before.effects, headless::Live_Counts().effects);
}

TEST_F(Sound_Effects_Test, EachPlayKeepsItsLatestChannel)
{
    // Playing effect 150 twice gives two different nonzero channels, and the effect keeps only the
    // second.
    const HCHANNEL first = sounds->Play_Sound_Effect(150);
    const HCHANNEL second = sounds->Play_Sound_Effect(150);
    EXPECT_NE(0u, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(second, sounds->Effect_Channel(150));
    ASSERT_EQ(2u, Plays_Of(150).size());
    EXPECT_EQ(30, Plays_Of(150)[1].volume);
    EXPECT_FALSE(Plays_Of(150)[1].loop);
}

TEST_F(Sound_Effects_Test, NumbersWithoutAFileOrOutOfRangePlayNothing)
{
    const size_t calls = engine->Sound_Calls().size();
    // 23, 100 and 199 have no written file, while -1, 200 and 100000 lie outside the numbers the
    // effects accept; none of them may reach the engine.
    for (E_Sound_Effect id : {23, 100, 199, -1, 200, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(0u, sounds->Play_Sound_Effect(id));
        EXPECT_EQ(0u, sounds->Effect_Channel(id));
    }
    EXPECT_EQ(calls, engine->Sound_Calls().size());
}

TEST_F(Sound_Effects_Test, RainPlaysAtHalfTheDropsAsAShareOfTheEffectsVolume)
{
    const struct
    {
        int drops;
        int volume;
        int expected;
    } cases[] = {{0, 30, 0}, {200, 30, 30}, {101, 30, 15}, {200, 100, 100}, {57, 70, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drops);
        Cls_Sound_Effects rain(game);
        rain.Load_Sound_Effects();
        game.drops = c.drops;
        rain.Set_Effects_Volume(c.volume);
        EXPECT_EQ(c.expected, rain.Rain_Volume());
        // Rain (36) goes to the rain channel, while its ordinary effect channel stays 0.
        const HCHANNEL channel = rain.Play_Sound_Effect(36);
        EXPECT_EQ(channel, rain.Rain_Channel());
        EXPECT_EQ(0u, rain.Effect_Channel(36));
        EXPECT_EQ(c.expected, engine->Sound_Calls().back().volume);
    }
}

// The frame function is a plain function pointer, so it reaches the effects through this global.
Cls_Sound_Effects* frame_sounds = nullptr;

bool Request_Rain_Every_Frame()
{
    frame_sounds->Play_Sound_Effect(36);
    // Returning false keeps the engine running until the frame limit.
    return false;
}

TEST_F(Sound_Effects_Test, RainIsNotPlayedAgainWhileItsChannelPlays)
{
    game.drops = 200;
    frame_sounds = sounds.get();
    engine->System_Initiate();
    engine->System_SetState(HGE_FRAMEFUNC, Request_Rain_Every_Frame);
    engine->Set_Frame_Limit(50);
    engine->System_Start();

    std::vector<int> frames;
    for (const Sound_Call& play : Plays_Of(36)) frames.push_back(play.frame);
    // With 20-frame clips, a request in every frame starts the rain only in frames 0, 20 and 40 of
    // the 50.
    EXPECT_EQ((std::vector<int>{0, 20, 40}), frames);
}

TEST_F(Sound_Effects_Test, AmbientSlotsPlayOnceTheClockHasPassedTheirDueTime)
{
    game.chapter = 1;
    game.location = 2; // slot 4: effect 40 every 5 s, due at 3; slot 5: effect 44 every 15 s, due at 4

    // The clock must pass the due time, not just reach it.
    sounds->Update_Ambient_Sounds(3.0f); // equal to the due time: not yet
    EXPECT_EQ(0u, Plays_Of(40).size());

    sounds->Update_Ambient_Sounds(1.6f); // clock 4.6: due again at 5 + 5
    EXPECT_EQ(1u, Plays_Of(40).size());
    EXPECT_EQ(1u, Plays_Of(44).size());
    EXPECT_EQ(30, Plays_Of(40)[0].volume);

    sounds->Update_Ambient_Sounds(5.0f); // clock 9.6
    EXPECT_EQ(1u, Plays_Of(40).size());
    sounds->Update_Ambient_Sounds(0.5f); // clock 10.1
    EXPECT_EQ(2u, Plays_Of(40).size());  // due again at 10 + 5

    sounds->Update_Ambient_Sounds(4.4f); // clock 14.5
    EXPECT_EQ(2u, Plays_Of(40).size());
    sounds->Update_Ambient_Sounds(1.0f); // clock 15.5
    EXPECT_EQ(3u, Plays_Of(40).size());
    EXPECT_EQ(1u, Plays_Of(44).size()); // due again at 5 + 15
}

// 4.5 rounds to the even 4, so slot 4 is next due at 9 and the clock at 9.25 gives a second play;
// rounding up to 5 would leave one play.
TEST_F(Sound_Effects_Test, AmbientClockRoundsHalvesToTheEvenSecond)
{
    game.chapter = 1;
    game.location = 2;
    sounds->Update_Ambient_Sounds(4.5f);  // slot 4 plays; due again at 4 + 5, not 5 + 5
    sounds->Update_Ambient_Sounds(4.75f); // clock 9.25
    EXPECT_EQ(2u, Plays_Of(40).size());
}

TEST_F(Sound_Effects_Test, AmbientConditionsFollowTheCurrentLocation)
{
    const struct
    {
        const char* what;
        int chapter, location;
        E_Sound_Effect effect;
        void (*make_true)(Fake_Game&);
        // Each case runs twice, before and after make_true flips its condition; the effect must
        // play exactly when plays_at_start differs from changed, so a condition that starts false
        // plays only once set, and one that starts true stops.
        bool plays_at_start;
    } cases[] = {
        {"hotspot 3 opened", 0, 1, 24, [](Fake_Game& g) { g.hotspots_opened[3] = true; }, false},
        {"object 0 not done", 0, 3, 21, [](Fake_Game& g) { g.objects_done[0] = true; }, true},
        {"hotspot 0 not opened", 3, 1, 89, [](Fake_Game& g) { g.hotspots_opened[0] = true; }, true},
        {"second part", 3, 1, 93, [](Fake_Game& g) { g.second_part = true; }, false},
        {"object 0 done", 3, 2, 94, [](Fake_Game& g) { g.objects_done[0] = true; }, false},
        {"object 1 done", 4, 1, 61, [](Fake_Game& g) { g.objects_done[1] = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool changed : {false, true}) {
            Fake_Game local;
            local.chapter = c.chapter;
            local.location = c.location;
            if (changed) c.make_true(local);
            const size_t before = Plays_Of(c.effect).size();
            Cls_Sound_Effects ambience(local);
            ambience.Load_Sound_Effects();
            ambience.Update_Ambient_Sounds(6.5f);
            EXPECT_EQ(c.plays_at_start != changed ? 1u : 0u, Plays_Of(c.effect).size() - before) << changed;
        }
    }
}

TEST_F(Sound_Effects_Test, RainAndThunderNeedFallingDrops)
{
    game.chapter = 1;
    game.location = 1;
    // With no drops falling, neither rain nor thunder may start.
    game.drops = 0;
    sounds->Update_Ambient_Sounds(2.5f);
    EXPECT_EQ(0u, Plays_Of(36).size());
    EXPECT_EQ(0u, Plays_Of(35).size());

    game.drops = 120;
    sounds->Update_Ambient_Sounds(0.01f);
    ASSERT_EQ(1u, Plays_Of(36).size());
    // 120 drops give 60, taken as a share of volume 30: 60 * 30 / 100 = 18.
    EXPECT_EQ(60 * 30 / 100, Plays_Of(36)[0].volume);
    EXPECT_EQ(1u, Plays_Of(35).size());

    sounds->Update_Ambient_Sounds(0.01f); // the rain still sounds, the thunder waits 12 s
    EXPECT_EQ(1u, Plays_Of(36).size());
    EXPECT_EQ(1u, Plays_Of(35).size());

    game.chapter = 7;
    game.location = 0;
    // At chapter 7, location 0, effect 13 plays once after a 20-second step.
    sounds->Update_Ambient_Sounds(20.0f);
    EXPECT_EQ(1u, Plays_Of(13).size());
}

TEST_F(Sound_Effects_Test, PlacesWithoutRulesPlayNothing)
{
    const size_t calls = engine->Sound_Calls().size();
    // None of these chapter and location pairs, nor chapter 7 at location 1, may make any sound
    // call, even with 30 seconds passing per update.
    for (int chapter : {-1, 8, 100})
        for (int location : {-1, 0, 1, 2, 3, 4, 5, 40}) {
            game.chapter = chapter;
            game.location = location;
            sounds->Update_Ambient_Sounds(30.0f);
        }
    game.chapter = 7;
    game.location = 1;
    sounds->Update_Ambient_Sounds(30.0f);
    EXPECT_EQ(calls, engine->Sound_Calls().size());
}

} // namespace
