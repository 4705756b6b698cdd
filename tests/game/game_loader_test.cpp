/*
 * Checks what building a game object does: the preload frames it presents while loading, the files
 * it asks for, the music it starts, the chapter and location it restores from the profile, the
 * diary pages it opens and the program-wide variables it resets. Most tests write a profile, build
 * the game through the shared fixture, then read the headless engine's record of presented frames,
 * log lines and sound calls. The file checks work from the log: each texture or sound that is
 * absent logs a "cannot open" line, so with the files left out the log lists the loader's
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"

namespace {

// Opaque black, used both as the clear colour and as every vertex colour of the preload quads.
const uint32_t BLACK = 0xFF000000;
// Side in pixels of the square preload texture. It turns texture coordinates from the 0..1 range
// into pixels.
const int PRELOAD_SIZE = 1024;

using Loader_Test = Game_Test;

struct Quad_Box
{
    float x1, y1, x2, y2;     // on screen
    float tx1, ty1, tx2, ty2; // texture pixels of the preload picture
};

// Checks that one recorded draw is a quad on the given texture whose corners v[0] and v[2] and
// texture coordinates match the box. With colour-add blending, black vertex colours add nothing,
// so the picture shows in its own colours.
void Expect_Quad(const Drawn& drawn, HTEXTURE texture, const Quad_Box& box)
{
    ASSERT_EQ(drawn.kind, Drawn::QUAD);
    const hgeQuad& quad = drawn.quad;
    EXPECT_EQ(quad.tex, texture);
    EXPECT_EQ(quad.blend, BLEND_COLORADD | BLEND_ALPHABLEND);
    EXPECT_FLOAT_EQ(quad.v[0].x, box.x1);
    EXPECT_FLOAT_EQ(quad.v[0].y, box.y1);
    EXPECT_FLOAT_EQ(quad.v[2].x, box.x2);
    EXPECT_FLOAT_EQ(quad.v[2].y, box.y2);
    EXPECT_FLOAT_EQ(quad.v[0].tx * PRELOAD_SIZE, box.tx1);
    EXPECT_FLOAT_EQ(quad.v[0].ty * PRELOAD_SIZE, box.ty1);
    EXPECT_FLOAT_EQ(quad.v[2].tx * PRELOAD_SIZE, box.tx2);
    EXPECT_FLOAT_EQ(quad.v[2].ty * PRELOAD_SIZE, box.ty2);
    for (const hgeVertex& v : quad.v) EXPECT_EQ(v.col, BLACK);
}

TEST_F(Loader_Test, ShowsABlackFrameThenEveryLoadingStepWithItsProgressPicture)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    Write_Png(root.Path("textures/preload.png"), PRELOAD_SIZE, PRELOAD_SIZE, 0xFFFFFFFF);
    // The preload picture is written as a blank white 1024 square so that it loads. The frames
    // checked below are all presented while the game object is being built.
    auto game = Make_Game();
    HTEXTURE preload = game->textures[TEXTURE_PRELOAD];
    ASSERT_NE(preload, 0u);

    // Nine frames: a black clear, then the background alone, then seven frames that each add one
    // progress piece.
    const std::vector<Presented_Frame>& frames = engine->Presented();
    ASSERT_EQ(frames.size(), 9u);
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const std::vector<Drawn>& drawn = frames[f].drawn;
        // Frame 0 holds only the clear, frame 1 adds the background, and every later frame adds
        // the progress piece as well. Each frame starts with the black clear.
        ASSERT_EQ(drawn.size(), f == 0 ? 1u : f == 1 ? 2u : 3u);
        EXPECT_EQ(drawn[0].kind, Drawn::CLEAR);
        EXPECT_EQ(drawn[0].color, BLACK);
        if (f == 0) continue;
        // The 750 by 450 texture region is drawn at 1:1, with its centre on screen at 512, 384.
        Expect_Quad(drawn[1], preload, {137, 159, 887, 609, 0, 0, 750, 450});
        if (f == 1) continue;
        // Each step takes the next 128-pixel column of the strip below the background: frame 2
        // uses pixels 0 to 128 and frame 8 pixels 768 to 896. The box on screen stays the same.
        float left = 128.0f * (f - 2);
        Expect_Quad(drawn[2], preload, {448, 209, 576, 489, left, 450, left + 128, 730});
    }
}

// One chapter's expected load: the profile that selects it, its looped music file, its location
// count and the textures that only this chapter asks for.
struct Chapter_Files
{
    const char* profile;
    const char* music;
    int location_count;
    std::vector<std::string> textures; // in the folder "textures/"
};

const std::vector<std::string> common_textures = {
    "textures/preload.png",         "textures/diary_fon.png",     "textures/diary_img.png", "textures/cursor_a.png",
    "textures/small_particles.png", "textures/particles_hge.png", "textures/interf.png",    "textures/interf2.png",
    "textures/obj_around.png",      "textures/shtraf.png",        "textures/mini_game.png", "textures/dialog.png",
    "textures/main_sub_circle.png", "data/en_font.png",
};

// The <ns> value is the chapter index, one below the number the texture names start with: 0 loads
// the 1_ files and 7 the 8_ files. The second entry also saves location 1 with <nl>.
const Chapter_Files chapter_files[] = {
    {"<nm>Tester<ns>0<end>",
     "sound/track03_trevoga.ogg",
     4,
     {"1_mg_help.png",       "1_1_rnd.jpg",         "1_2_rnd.jpg",         "1_3_rnd.jpg",         "1_4_rnd.jpg",
      "1_1_mg1_sub1.png",    "1_1_mg1_fon1.jpg",    "1_1_mg1_fon2.jpg",    "1_2_mg_fon.jpg",      "1_2_mg_sub.png",
      "1_3_closeup_fon.jpg", "1_3_closeup_img.png", "1_4_closeup_fon.jpg", "1_4_closeup_img.png", "1_4_mg_1_img.png",
      "1_1_mg2_fon.jpg",     "1_2_mg2_fon.jpg",     "1_2_mg2_img.png",     "1_1_mg2_img.png",     "1_4_mg_1_fon.jpg",
      "1_3_mg_1_fon.jpg",    "1_3_mg_1_img.png",    "1_2_hog_fon.jpg",     "1_2_hog_img_1.png",   "1_2_hog_img_2.png",
      "1_3_hog_fon.jpg",     "1_3_hog_img_1.png",   "1_3_hog_img_2.png",   "1_quest.png",         "1_quest_2.png",
      "1_1_icons_1.png",     "1_1_icons_2.png",     "1_1_img.png",         "1_2_img.png",         "1_3_img.png",
      "1_4_img.png",         "1_4_icons_1.png",     "1_4_icons_2.png",     "1_2_icons_1.png",     "1_2_icons_2.png",
      "1_3_icons_1.png",     "1_3_icons_2.png"}},
    {"<nm>Tester<ns>2<nl>1<end>",
     "sound/track01_neutral.ogg",
     5,
     {"3_mg_help.png",         "3_1_rnd.png",           "3_1_sky.jpg",           "3_2_rnd.jpg",
      "3_3_rnd.jpg",           "3_4_rnd.jpg",           "3_5_rnd.jpg",           "clouds.png",
      "3_2_mg_1_img.png",      "3_2_mg_1_fon.jpg",      "3_3_mg_1_fon.jpg",      "3_3_mg_1_img.png",
      "3_1_closeup_1_fon.jpg", "3_1_closeup_1_img.png", "3_4_mg_1_fon.jpg",      "3_4_mg_1_img.png",
      "3_2_closeup_1_img.png", "3_3_mg_2_fon.jpg",      "3_1_closeup_2_fon.jpg", "3_1_closeup_2_img.png",
      "3_3_mg_2_img.png",      "3_2_closeup_1_fon.jpg", "3_4_mg_2_fon.jpg",      "3_4_mg_2_img.png",
      "3_5_mg_1_fon.jpg",      "3_5_mg_1_img.png",      "3_3_hog_fon.jpg",       "3_3_hog_img_1.png",
      "3_3_hog_img_2.png",     "3_1_hog_fon.jpg",       "3_1_hog_img_1.png",     "3_1_hog_img_2.png",
      "3_quest.png",           "3_quest_2.png",         "3_1_icons_1.png",       "3_1_img.png",
      "3_2_img.png",           "3_3_img.png",           "3_4_img.png",           "3_5_img.png",
      "3_2_icons_1.png",       "3_2_icons_2.png",       "3_3_icons_1.png",       "3_3_icons_2.png",
      "3_4_icons_1.png",       "3_4_icons_2.png",       "3_1_icons_2.png",       "3_5_icons_1.png"}},
    {"<nm>Tester<ns>7<end>",
     "sound/track00_menu.ogg",
     4,
     {"8_mg_help.png",       "8_1_rnd.png",         "8_2_rnd.png",      "8_3_rnd.png",         "8_4_rnd.png",
      "8_1_closeup_img.png", "8_1_closeup_fon.jpg", "8_4_mg_1_fon.jpg", "8_4_mg_1_img.png",    "8_3_mg_2_fon.jpg",
      "8_3_mg_2_img.png",    "8_3_mg_1_fon.jpg",    "8_3_mg_1_img.png", "8_2_closeup_fon.jpg", "8_4_closeup_fon.jpg",
      "8_4_closeup_img.png", "8_2_closeup_img.png", "8_2_hog_fon.jpg",  "8_2_hog_img1.png",    "8_2_hog_img2.png",
      "8_3_hog_fon.jpg",     "8_3_hog_img1.png",    "8_3_hog_img2.png", "8_quest.png",         "8_quest_2.png",
      "8_1_icons_1.png",     "8_1_img.png",         "8_2_img.png",      "8_3_img.png",         "8_4_img.png",
      "8_2_icons_1.png",     "8_2_icons_2.png",     "8_3_icons_1.png",  "8_3_icons_2.png",     "8_4_icons_1.png",
      "8_4_icons_2.png",     "8_1_icons_2.png"}},
};

// Runs the load test once for each chapter_files entry.
class Chapter_Files_Test : public Game_Test, public testing::WithParamInterface<Chapter_Files>
{
};

// Only the chapter music exists: every other file the loader asks for shows in the engine log.
TEST_P(Chapter_Files_Test, LoadsTheChaptersTexturesMusicEffectsAndLocations)
{
    const Chapter_Files& chapter = GetParam();
    Write_Profile(chapter.profile);
    // Only the music is written, so it can be streamed; every other file is missing and logged.
    ASSERT_TRUE(Write_Ogg(root.Path(chapter.music), 0.2));
    // 70 is the music volume. It shows up both in the sound call and in the options panel.
    auto game = Make_Game(70);

    // The expected list is the textures that every chapter loads plus this chapter's own, with
    // their folder added.
    std::vector<std::string> expected = common_textures;
    for (const std::string& file : chapter.textures) expected.push_back("textures/" + file);
    std::vector<std::string> loaded = Logged_Files("Texture_Load: cannot open ");
    // Sorting both sides makes the comparison ignore load order while still counting each file, so
    // a repeated or missing request fails.
    std::sort(expected.begin(), expected.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, expected);

    std::vector<std::string> sounds = Logged_Files("Sound: cannot open ");
    EXPECT_EQ(sounds.size(), 3u + 90u) << "three video sound streams and the 90 effects";
    for (const char* video_sound : {"sound/rolik1.ogg", "sound/rolik2.ogg", "sound/rolik3.ogg"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), video_sound), sounds.end()) << video_sound;

    // Only the chapter music is played at load, as a looped stream, and its channel is kept in
    // music_channel.
    const std::vector<Sound_Call>& plays = engine->Sound_Calls();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].kind, Sound_Call::STREAM);
    EXPECT_EQ(plays[0].name, chapter.music);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].volume, 70);
    EXPECT_EQ(game->music_channel, plays[0].channel);

    EXPECT_EQ(game->location_count, chapter.location_count);
    std::string profile = chapter.profile;
    size_t saved_location = profile.find("<nl>");
    // Reads the single digit after <nl>: <nl>1 gives location 1, and a profile without <nl> starts
    // at location 0.
    int location = saved_location == std::string::npos ? 0 : profile[saved_location + 4] - '0';
    EXPECT_EQ(game->location_index, location) << "the saved location is restored";
    EXPECT_EQ(game->hog_slot, 0);
    EXPECT_EQ(game->options_panel.music_volume, 70);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Files_Test, testing::ValuesIn(chapter_files));

TEST_F(Loader_Test, AProfileValueThatNamesNoChapterIsIgnored)
{
    struct Case
    {
        const char* profile; // null: no profile file
        int chapter;
        int locations;
        int location;
    };
    // The first case selects chapter index 5 with saved location 4. The others fall back to
    // chapter index 0 with its 4 locations and location 0: index 9 names no chapter, '/' is the
    // character just below '0', the fourth profile ends before any value, and the last has no file
    // at all.
    const Case cases[] = {
        {"<nm>Tester<ns>5<nl>4<end>", 5, 5, 4},
        {"<nm>Tester<ns>9<end>", 0, 4, 0},
        {"<nm>Tester<ns>/<end>", 0, 4, 0},
        {"<nm>Tester<ns>", 0, 4, 0},
        {nullptr, 0, 4, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.profile ? test.profile : "no profile");
        // Removes the previous case's profile, so each case starts from only what it writes
        // itself.
        remove(paths[0].c_str());
        if (test.profile) Write_Profile(test.profile);
        auto game = Make_Game();
        EXPECT_EQ(game->chapter_index, test.chapter);
        EXPECT_EQ(game->location_count, test.locations);
        EXPECT_EQ(game->location_index, test.location);
    }
}

// The stages of a new chapter are all 0: what opens depends on the chapter's conditions alone.
TEST_F(Loader_Test, OpensTheDiaryPagesOfTheChapterReached)
{
    struct Case
    {
        int chapter_index;
        int open_pages; // pages 0 to open_pages - 1 are open, the rest closed
        bool new_page_mark;
        int spread;
    };
    // In every case the spread is (open_pages - 1) / 2, the pair of pages that holds the last open
    // one: 14 open pages put page 13 in spread 6.
    const Case cases[] = {
        {0, 1, true, 0},  // first page always, second from stage 4 of location 1
        {3, 6, false, 2}, // both pages of chapter 4 wait for location 1's stages 3 and 5
        {4, 9, true, 4},  // first page always, second from stage 1 of location 1
        {7, 14, false, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("chapter index " + std::to_string(test.chapter_index));
        Write_Profile("<nm>Tester<ns>" + std::to_string(test.chapter_index) + "<end>");
        auto game = Make_Game();
        for (int page = 0; page < DIARY_PAGE_COUNT; ++page)
            EXPECT_EQ(game->diary.pages[page].unlocked, page < test.open_pages) << "page " << page;
        EXPECT_EQ(game->diary.new_page_mark, test.new_page_mark);
        EXPECT_EQ(game->diary.new_page_side, 0);
        EXPECT_EQ(game->diary.spread, test.spread);
    }
}

TEST_F(Loader_Test, ChapterTwoStartsWithTheFirstCollectionsFifthPieceInHand)
{
    Write_Profile("<nm>Tester<ns>1<end>");
    auto game = Make_Game();
    EXPECT_TRUE(game->quest_collections.first_pieces[4].obtained);
    EXPECT_FALSE(game->quest_collections.first_pieces[4].placed);
}

TEST_F(Loader_Test, EveryGameObjectStartsTheProgramWideVariablesAfresh)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    auto first = Make_Game();
    // Changes the globals after one game is built. The second game must set each one back to its
    // starting value, whatever the first game left.
    game_globals.second_part = true;
    game_globals.celebration_done = false;
    game_globals.input_consumed = true;
    game_globals.misclick_count = 3;
    game_globals.diary_caption_timer = 0.5f;
    game_globals.diary_caption_index = 4;
    first.reset();

    auto second = Make_Game();
    EXPECT_FALSE(game_globals.second_part);
    EXPECT_FALSE(game_globals.second_part_copy);
    EXPECT_TRUE(game_globals.celebration_done);
    EXPECT_FALSE(game_globals.input_consumed);
    EXPECT_EQ(game_globals.misclick_count, 0);
    EXPECT_FLOAT_EQ(game_globals.diary_caption_timer, 3.0f);
    EXPECT_EQ(game_globals.diary_caption_index, 0);
    // The frame delta starts at the headless engine's fixed frame time.
    EXPECT_FLOAT_EQ(game_globals.frame_delta_time, Headless_Engine::Frame_Time);
    EXPECT_FALSE(second->cut_scene_flag);
}

// A cut-scene flag without a cut-scene ends at once rather than playing nothing.
TEST_F(Loader_Test, ACutSceneFlagWithoutACutSceneIsCleared)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    auto game = Make_Game();
    bool chapter_finished = false, fullscreen = false;
    int music = 50, effects = 50;
    // The flag is set with no cut-scene loaded. The update returns false, so the game keeps
    // running, and the flag is cleared by that update.
    game->cut_scene_flag = true;
    EXPECT_FALSE(game->Update(chapter_finished, music, effects, fullscreen));
    EXPECT_FALSE(game->cut_scene_flag);
}

} // namespace
