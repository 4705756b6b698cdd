/*
 * Checks the diary book: the blinking icon and new-page mark, the particle bursts when it opens,
 * the page buttons, pages unlocked while it is closed, the states that keep it shut, closing by
 * button or Escape without the click reaching the scene, text cut to its buffers, and the replay
 * of the first video. Diary_Test gives helpers that open the book and find sprites in a frame's
 * quads by where they are cut from their texture. Replay_Test adds a six-second clip and its
 * sounds and starts the replay. Runs turns a flag recorded each frame into run lengths, so blink
 * and subtitle timings can be checked in frames.
 */
#include "tests/panels/pause_panels_test.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/data_writers/theora_clips.h"

namespace {

// Screen points that the tests click on, as distinct from the texture points below.
const float ICON_X = 961, ICON_Y = 693;
const float CLOSE_X = 891, CLOSE_Y = 132;
const float BACK_X = 128, BACK_Y = 641;
const float FORWARD_X = 903, FORWARD_Y = 649;
const float LEFT_VIDEO_X = 330, LEFT_VIDEO_Y = 520;
// Where the sprites are cut from their textures.
const float HIGHLIGHT_TX = 170, ICON_TY = 762;
const float BACK_TX = 0, FORWARD_TX = 60, BUTTON_TY = 1160;
const float BURST_TX = 32, BURST_TY = 64;

// Quads are picked out by colour: white subtitle letters, grey caption letters, and the caption's
// box.
const uint32_t SUBTITLE_INK = 0xFFFFFFFF, CAPTION_INK = 0xFFAFAFAF, CAPTION_BOX = 0xAF4B4B43;
// A subtitle letter at scale 0.6 has its top 3 pixels above the line's y of 604.
const float SUBTITLE_TOP = 601;

class Diary_Test : public Pause_Panels_Test
{
protected:
    std::unique_ptr<Cls_Game> Open_Diary(int chapter = 0)
    {
        // Chapter 2's piece is removed before the fade-in, so the click on the icon can open the
        // book.
        auto game = Make_Chapter_Without_Piece(chapter);
        Fade_In(*game);
        Click(*game, ICON_X, ICON_Y);
        EXPECT_TRUE(game->diary.open);
        return game;
    }

    // Chapter 2 starts with a quest piece on the pointer, whose panel keeps the diary closed: the
    // piece is taken away.
    std::unique_ptr<Cls_Game> Make_Chapter_Without_Piece(int chapter)
    {
        auto game = Make_Chapter(chapter);
        game->quest_collections.first_pieces[4].obtained = false;
        return game;
    }

    // A button counts as drawn if any quad is cut from its column of the button row at y 1160.
    static bool Button_Drawn(const std::vector<Drawn>& drawn, float tx)
    {
        return !Quads_Cut_At(drawn, tx, BUTTON_TY).empty();
    }

    static bool Subtitle_Shown(const std::vector<Drawn>& drawn)
    {
        // A white quad counts as a subtitle letter only if its top is near 601. This keeps other
        // white ink out of the count.
        for (float top : Quad_Tops(drawn, SUBTITLE_INK))
            if (Near(top, SUBTITLE_TOP)) return true;
        return false;
    }
};

// Run lengths of a sequence of flags, starting with the run of the first value.
std::vector<int> Runs(const std::vector<bool>& flags)
{
    // For example, {true, true, false, true} gives {2, 1, 1}. An empty input gives an empty
    // result.
    std::vector<int> runs;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i == 0 || flags[i] != flags[i - 1]) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

TEST_F(Diary_Test, AtTheFirstChapterStartPageZeroIsNewAndTheIconBlinksUntilTheDiaryOpens)
{
    auto game = Make_Chapter(0);
    EXPECT_TRUE(game->diary.pages[0].unlocked);
    EXPECT_FALSE(game->diary.pages[1].unlocked);
    EXPECT_TRUE(game->diary.new_page_mark);
    EXPECT_EQ(game->diary.spread, 0);

    std::vector<bool> lit;
    for (int i = 0; i < 300; ++i)
        lit.push_back(!Quads_Cut_At(Frame(*game, Mouse_At(500, 300)), HIGHLIGHT_TX, ICON_TY).empty());
    const std::vector<int> runs = Runs(lit);
    ASSERT_GE(runs.size(), 5u);
    EXPECT_TRUE(lit[0]);
    // The first and last runs are skipped, since the 300-frame window may cut them short. Odd runs
    // are dark, about 30 frames, and even runs are lit, about 50.
    for (size_t k = 1; k + 1 < runs.size(); ++k)
        EXPECT_NEAR(runs[k], k % 2 ? 30 : 50, 1) << (k % 2 ? "dark" : "lit") << " run " << k;

    Click(*game, ICON_X, ICON_Y);
    EXPECT_TRUE(game->diary.open);
    EXPECT_FALSE(game->diary.new_page_mark);
    EXPECT_TRUE(game->diary.open_burst_pending);
}

TEST_F(Diary_Test, OpeningFiresTheBurstsOverTheNewPage)
{
    // Sparks that stay where they are born, for five seconds.
    hgeParticleSystemInfo still{};
    // An emission of 100 with a lifetime of 0.1 s gives a short spurt. Particles that live 5 s
    // outlast the 60 frames, so every spark is still drawn at the end.
    still.emission = 100;
    still.lifetime = 0.1f;
    still.particle_life_min = still.particle_life_max = 5;
    still.size_start = still.size_end = 1;
    still.color_start = still.color_end = hgeColorRGB(1, 1, 1, 1);
    // The preset is written to the path the diary's bursts load, before the game is built.
    root.Write_File("textures/diary_par.psi", Particle_Preset_Bytes(still));
    auto game = Open_Diary();
    std::vector<Drawn> drawn;
    // Only the last frame's quads are kept for the checks below.
    for (int i = 0; i < 60; ++i) drawn = Frame(*game);
    EXPECT_FALSE(game->diary.open_burst_pending) << "every burst has fired";
    for (const Cls_Diary_Burst& burst : game->diary.bursts) EXPECT_GT(burst.system->GetParticlesAlive(), 0);
    const std::vector<hgeQuad> sparks = Quads_Cut_At(drawn, BURST_TX, BURST_TY);
    // At least one spark is drawn for each burst.
    EXPECT_GE(sparks.size(), size_t(DIARY_BURST_COUNT));
    // A spark is born within 2 pixels of its burst's point.
    for (const hgeQuad& spark : sparks) {
        // v[0] and v[2] are opposite corners of a quad, so their midpoint is the spark's centre.
        const float x = (spark.v[0].x + spark.v[2].x) / 2, y = (spark.v[0].y + spark.v[2].y) / 2;
        EXPECT_TRUE(x >= 208 && x <= 452 && y >= 98 && y <= 642) << x << ", " << y;
    }
}

TEST_F(Diary_Test, ThePageButtonsTurnBetweenTheReachedSpreadsOnly)
{
    Write_Sounds({"1_2_shoroh2"});
    // Chapter index 1 opens on spread 1, its own spread, and that is the last one reached.
    auto game = Open_Diary(1);
    EXPECT_EQ(game->diary.spread, 1);
    std::vector<Drawn> drawn = Frame(*game);
    EXPECT_TRUE(Button_Drawn(drawn, BACK_TX));
    EXPECT_FALSE(Button_Drawn(drawn, FORWARD_TX)) << "the chapter's own spread is the last";
    Click(*game, FORWARD_X, FORWARD_Y);
    EXPECT_EQ(game->diary.spread, 1);

    // The count is taken before the back click, so exactly one page-turn sound can be checked.
    const size_t plays = engine->Sound_Calls().size();
    Click(*game, BACK_X, BACK_Y);
    EXPECT_EQ(game->diary.spread, 0);
    ASSERT_EQ(engine->Sound_Calls().size(), plays + 1);
    EXPECT_EQ(engine->Sound_Calls().back().name, "sound/1_2_shoroh2.ogg");
    drawn = Frame(*game);
    EXPECT_FALSE(Button_Drawn(drawn, BACK_TX));
    EXPECT_TRUE(Button_Drawn(drawn, FORWARD_TX));
    // On spread 0 the back button is ignored, and the spread stays at 0.
    Click(*game, BACK_X, BACK_Y);
    EXPECT_EQ(game->diary.spread, 0);
    Click(*game, FORWARD_X, FORWARD_Y);
    EXPECT_EQ(game->diary.spread, 1);

    // In the third chapter, before its first page: the second spread is the last to be reached.
    auto third = Open_Diary(2);
    EXPECT_EQ(third->diary.spread, 1);
    EXPECT_FALSE(Button_Drawn(Frame(*third), FORWARD_TX));
    Click(*third, FORWARD_X, FORWARD_Y);
    EXPECT_EQ(third->diary.spread, 1);
}

TEST_F(Diary_Test, AClickWhereTheIconMeetsTheForwardButtonOpensTheDiaryAndTurnsThePage)
{
    auto game = Make_Chapter_Without_Piece(1);
    Fade_In(*game);
    game->diary.spread = 0;
    // This point lies where the icon and the forward button overlap. One click both opens the book
    // and moves from spread 0 to spread 1.
    Click(*game, 925, 660);
    EXPECT_TRUE(game->diary.open);
    EXPECT_EQ(game->diary.spread, 1);
}

TEST_F(Diary_Test, APageUnlockedWhileTheDiaryIsClosedTurnsItToTheChaptersSpread)
{
    auto game = Make_Chapter(2);
    EXPECT_FALSE(game->diary.pages[4].unlocked);
    EXPECT_FALSE(game->diary.new_page_mark);
    game->diary.spread = 0;
    // Stage 3 of location 0 unlocks page 4 on the next update. The numbers fit two pages to a
    // spread: page 4 gives spread 2, side 0, and page 5 gives side 1.
    game->locations[0].stage_index = 3;
    Update(*game);
    EXPECT_TRUE(game->diary.pages[4].unlocked);
    EXPECT_TRUE(game->diary.new_page_mark);
    EXPECT_EQ(game->diary.spread, 2);
    EXPECT_EQ(game->diary.new_page_side, 0);
    game->locations[4].stage_index = 3;
    Update(*game);
    EXPECT_TRUE(game->diary.pages[5].unlocked);
    EXPECT_EQ(game->diary.new_page_side, 1);
}

TEST_F(Diary_Test, TheDiaryOpensOnlyOverAPlainSceneAndItsIconHidesUnderASubScene)
{
    for (int blocker = 0; blocker < 3; ++blocker) {
        SCOPED_TRACE(blocker);
        auto game = Make_Chapter(0);
        Fade_In(*game);
        if (blocker == 0) game->options_panel.open = true;
        if (blocker == 1) game->sub_scene_frame.open = true;
        if (blocker == 2) game->quest_collections.panel_shown = true;
        Click(*game, ICON_X, ICON_Y);
        EXPECT_FALSE(game->diary.open);
        // The icon's sprite, cut at x 290, is drawn once over the options panel or the quest
        // panel, but not at all under a sub-scene.
        EXPECT_EQ(Quads_Cut_At(Frame(*game), 290, ICON_TY).size(), blocker == 1 ? 0u : 1u) << "the icon";
    }
}

TEST_F(Diary_Test, TheClickThatClosesTheDiaryDoesNotReachTheScene)
{
    auto game = Make_Chapter(0, "12");
    Fade_In(*game);
    Click(*game, ICON_X, ICON_Y);
    // The scene's click zone is placed over the close button. A click that leaked through would
    // move stage_index from 0 to 1.
    game->stage_click_zone.Set(850, 90, 930, 170);
    Click(*game, CLOSE_X, CLOSE_Y);
    EXPECT_FALSE(game->diary.open);
    EXPECT_EQ(game->locations[0].stage_index, 0);
    Click(*game, CLOSE_X, CLOSE_Y);
    EXPECT_EQ(game->locations[0].stage_index, 1) << "the next click reaches the scene";
}

TEST_F(Diary_Test, EscapeClosesTheBookAsTheCloseButtonDoes)
{
    auto game = Make_Chapter(0, "12");
    Fade_In(*game);
    // Escape with the book closed must not open it.
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->diary.open) << "nothing to close";
    Click(*game, ICON_X, ICON_Y);
    ASSERT_TRUE(game->diary.open);
    // The same zone as above: if Escape closes the book, the next click on that point must reach
    // the scene.
    game->stage_click_zone.Set(850, 90, 930, 170);
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->diary.open);
    Click(*game, CLOSE_X, CLOSE_Y);
    EXPECT_EQ(game->locations[0].stage_index, 1) << "the scene plays on";
}

TEST_F(Diary_Test, OverlongPageLinesAndLabelsAreCutToTheirBuffers)
{
    const std::string word(150, 'A');
    // Other text 12 and diary entries 00 and 17 each get 150 characters, and each is cut to 99.
    root.Write_File("data/ALL_TEXT.txt", "[ot]\n<12>" + word + "\n[diary]\n<00>" + word + "\n<17>" + word + "\n");
    auto game = Open_Diary();
    EXPECT_EQ(std::char_traits<char16_t>::length(other_texts[12]), 99u);
    EXPECT_EQ(std::char_traits<char16_t>::length(game->diary.pages[0].lines[0]), 99u);
    EXPECT_EQ(std::char_traits<char16_t>::length(game->diary.pages[DIARY_LABEL_RECORD].lines[0]), 99u);
    // At least one black quad for each letter of the page line and the label.
    EXPECT_GE(Quad_Tops(Frame(*game), 0xFF000000).size(), 99u + 99u) << "the page and its label are drawn";
}

class Replay_Test : public Diary_Test
{
protected:
    // The clip runs 12 frames at 2 frames a second, which is six seconds.
    void SetUp() override
    {
        Diary_Test::SetUp();
        // Six seconds of video.
        Theora_Clip_Options clip;
        clip.fps = 2;
        clip.frames = 12;
        root.Write_File("textures/rolik_1.ogv", Make_Theora_Clip(clip));
        root.Write_File("sound/rolik1.ogg", Ogg_Vorbis_Bytes(0.5));
        root.Write_File("sound/track03_trevoga.ogg", Ogg_Vorbis_Bytes(0.5));
        Write_Sounds({"task_recived"});
    }

    std::unique_ptr<Cls_Game> Start_Replay(HCHANNEL* effect)
    {
        // An effect is started before the click, so the test can check that the replay stops it.
        auto game = Open_Diary();
        *effect = game->Play_Sound_Effect(3);
        Click(*game, LEFT_VIDEO_X, LEFT_VIDEO_Y);
        EXPECT_TRUE(game->diary.video_replay);
        return game;
    }
};

TEST_F(Replay_Test, TheFirstVideoPlaysToItsEndWithItsSoundCaptionAndSubtitlesWhileTheEffectsAreSilent)
{
    HCHANNEL effect = 0;
    auto game = Start_Replay(&effect);
    EXPECT_FALSE(hge->Channel_IsPlaying(effect)) << "every channel stopped";
    EXPECT_TRUE(engine->Find_Channel(game->music_channel)->paused);
    const Sound_Call& sound = engine->Sound_Calls().back();
    EXPECT_EQ(sound.name, "sound/rolik1.ogg");
    // The replay's sound plays at 40, the music volume, not at the effects volume.
    EXPECT_EQ(sound.volume, 40) << "at the music volume";
    EXPECT_TRUE(hge->Channel_IsPlaying(game->diary.replay_channel));

    std::vector<bool> subtitled;
    int frames = 0;
    // The loop breaks on the frame the replay ends, so the checks inside see only frames of the
    // replay. The cap of 1000 keeps a replay that never ends from hanging the test.
    for (; game->diary.video_replay && frames < 1000; ++frames) {
        const std::vector<Drawn>& drawn = Frame(*game);
        if (!game->diary.video_replay) break;
        EXPECT_EQ(game->options_panel.effects_volume, 0);
        EXPECT_EQ(game->sound_effects->Effects_Volume(), 0);
        EXPECT_EQ(effects, 70) << "the shell keeps its volume";
        EXPECT_EQ(Quad_Tops(drawn, CAPTION_BOX).size(), 1u);
        EXPECT_FALSE(Quad_Tops(drawn, CAPTION_INK).empty()) << "the caption";
        subtitled.push_back(Subtitle_Shown(drawn));
    }
    // Six seconds at 100 frames a second, the rate the subtitle runs below imply, is about 600
    // frames.
    EXPECT_GT(frames, 570) << "to the end of the video";
    EXPECT_LT(frames, 1000);
    const std::vector<int> runs = Runs(subtitled);
    ASSERT_GE(runs.size(), 4u);
    // Hidden 0.3 s, shown 2.4 s, hidden 0.6 s, shown 2.4 s.
    EXPECT_FALSE(subtitled[0]);
    EXPECT_NEAR(runs[0], 30, 1);
    EXPECT_NEAR(runs[1], 240, 1);
    EXPECT_NEAR(runs[2], 60, 2);
    EXPECT_NEAR(runs[3], 240, 1);
    // The caption index is back at 0 after the replay.
    EXPECT_EQ(game_globals.diary_caption_index, 0) << "the subtitles start again next time";

    EXPECT_EQ(game->options_panel.effects_volume, 70) << "restored";
    EXPECT_FALSE(engine->Find_Channel(game->music_channel)->paused);
    // The replay channel is left paused, and the music resumes.
    EXPECT_TRUE(engine->Find_Channel(game->diary.replay_channel)->paused);
    EXPECT_TRUE(game->diary.open);
}

TEST_F(Replay_Test, AClickStopsTheReplayWithoutStartingItAgain)
{
    HCHANNEL effect = 0;
    auto game = Start_Replay(&effect);
    Frame(*game);
    // The click falls on the same point that started the replay. Checking the next frame shows
    // that it did not start the replay again.
    Frame(*game, Click_At(LEFT_VIDEO_X, LEFT_VIDEO_Y));
    EXPECT_FALSE(game->diary.video_replay);
    EXPECT_TRUE(game->diary.open);
    EXPECT_EQ(game->sound_effects->Effects_Volume(), 70);
    Frame(*game);
    EXPECT_FALSE(game->diary.video_replay);
}

// During a replay Escape stops the video, as a click does, and the book stays open for the next.
TEST_F(Replay_Test, EscapeStopsTheReplayFirstAndClosesTheBookNext)
{
    HCHANNEL effect = 0;
    auto game = Start_Replay(&effect);
    Frame(*game);
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->diary.video_replay);
    EXPECT_TRUE(game->diary.open);
    EXPECT_EQ(game->sound_effects->Effects_Volume(), 70);
    // Only the second Escape reaches the book, because the first one was used up stopping the
    // video.
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->diary.open);
}

} // namespace
