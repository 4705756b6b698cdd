/*
 * Checks the message a click on one of a chapter's zones brings up: its timing and fade, its
 * banner and text, which states block it, which zones speak only in certain phases, and the garden
 * zone that also restarts an animation and two sounds. Each test builds a fresh chapter with the
 * fixture's helpers, moves the pointer onto a point before clicking it, and then reads the game's
 * click_messages state or the quads of a rendered frame. Chapter indices are zero-based, so
 * chapter 1 is index 0.
 */
#include "tests/panels/pause_panels_test.h"

namespace {

// Points inside chapter 1's zones: zone 0 of the hall, zone 2 of the hall (beside zone 3), and
// zone 4 of the garden, which no zone of the hall covers.
const float ZONE_0_X = 440, ZONE_0_Y = 300;
const float ZONE_2_X = 950, ZONE_2_Y = 200;
const float ZONE_4_X = 900, ZONE_4_Y = 400;
const float BANNER_TX = 410, BANNER_TY = 702;

class Click_Messages_Test : public Pause_Panels_Test
{
protected:
    // Chapter 1 in the location, its fade over.
    std::unique_ptr<Cls_Game> Chapter_1_In(int location, const std::string& script = "2")
    {
        // The location index is set before the fade flag, so the flag is cleared on the location
        // the test will use.
        auto game = Make_Chapter(0, script);
        game->location_index = location;
        game->locations[location].fading_in = false;
        return game;
    }

    // The frames from the click until the message is hidden again, at most 1000.
    int Frames_Shown(Cls_Game& game, float x, float y, uint32_t* colour_at_37)
    {
        // The pointer is moved onto the point a frame before the click, so the click lands on a
        // zone that is already under the pointer.
        Update(game, Mouse_At(x, y));
        Update(game, Click_At(x, y));
        // The click's own frame counts as frame 1. The cap of 1000 makes a message that never
        // hides end the loop instead of hanging the test.
        int frames = 1;
        for (; game.click_messages.shown && frames < 1000; ++frames) {
            // The colour is sampled only when the count reaches 37, so the caller's variable keeps
            // its old value if the message hides sooner.
            if (frames == 37) *colour_at_37 = game.click_messages.colour;
            Update(game);
        }
        return frames;
    }
};

TEST_F(Click_Messages_Test, AZoneShowsItsMessageForThreeSecondsWithAFadeInAndOut)
{
    auto game = Chapter_1_In(0);
    EXPECT_EQ(game->click_messages.zone_count, 12);
    uint32_t colour = 0;
    const int frames = Frames_Shown(*game, ZONE_0_X, ZONE_0_Y, &colour);
    EXPECT_EQ(colour, 0xFFF0F0F0u) << "opaque by the 37th frame";
    // 300 frames are the three seconds of the test's name, and about 37 more are the fade-in
    // before the message holds opaque.
    EXPECT_NEAR(frames, 300 + 37, 1);
    EXPECT_EQ(game->click_messages.current, 0);
    // Once the message has hidden, the colour keeps its ink but its top byte has dropped to zero.
    EXPECT_EQ(game->click_messages.colour, 0x00F0F0F0u);
}

TEST_F(Click_Messages_Test, TheBannerAndTheTextTakeTheMessagesAlphaAndHideWhileThePortalShows)
{
    // Entry 01 gets a 300-character line, so the cut to 199 characters can be seen.
    root.Write_File("data/ALL_TEXT.txt", "[fb_chap_0]\n<00>A\n<01>" + std::string(300, 'A') + "\n");
    auto game = Chapter_1_In(0);
    EXPECT_EQ(std::char_traits<char16_t>::length(game->click_messages.texts[1]), 199u) << "cut to its buffer";
    Update(*game, Mouse_At(ZONE_0_X, ZONE_0_Y));
    Update(*game, Click_At(ZONE_0_X, ZONE_0_Y));
    game->Render();
    // The banner is drawn as tiles cut from the same texture point. For 20 tiles, each 54 pixels
    // wide, tile 19 starts at x = 54 × 19 = 1026.
    std::vector<hgeQuad> tiles = Quads_Cut_At(engine->Presented().back().drawn, BANNER_TX, BANNER_TY);
    ASSERT_EQ(tiles.size(), 20u);
    // The banner's tile and the text quad both carry 07 in their top byte: the message's alpha one
    // frame into its fade-in.
    EXPECT_EQ(tiles[0].v[0].col, 0x07000000u);
    EXPECT_EQ(tiles[19].v[0].x, 54 * 19);
    EXPECT_EQ(Quad_Tops(engine->Presented().back().drawn, 0x07F0F0F0).size(), 1u) << "the text";

    game->chapter_portal.shown = true;
    game->Render();
    EXPECT_TRUE(Quads_Cut_At(engine->Presented().back().drawn, BANNER_TX, BANNER_TY).empty());
}

TEST_F(Click_Messages_Test, NoMessageWhileDraggingOverTheQuestPanelUnderASubSceneOrForAnotherLocationsZone)
{
    // Each blocker gets a fresh game, so no blocker carries over into the next case.
    for (int blocker = 0; blocker < 4; ++blocker) {
        SCOPED_TRACE(blocker);
        auto game = Chapter_1_In(0);
        float x = ZONE_0_X, y = ZONE_0_Y;
        if (blocker == 0) game->held_item.dragging = true;
        if (blocker == 1) game->quest_collections.panel_shown = true;
        if (blocker == 2) game->sub_scene_frame.open = true;
        // Zone 4 belongs to the garden, but the game is in the hall (location 0), so this point
        // must not bring up a message.
        if (blocker == 3) x = ZONE_4_X, y = ZONE_4_Y;
        Update(*game, Mouse_At(x, y));
        Update(*game, Click_At(x, y));
        EXPECT_FALSE(game->click_messages.shown);
    }
}

TEST_F(Click_Messages_Test, SomeZonesOfTheFirstChapterSpeakOnlyInTheirPhase)
{
    const struct
    {
        const char* script;
        bool second_part;
        float x, y;
        bool shown;
    } cases[] = {
        {"2", false, ZONE_2_X, ZONE_2_Y, false},
        {"3", false, ZONE_2_X, ZONE_2_Y, true},
        {"2", false, 330, 380, false},
        {"2", true, 330, 380, true}, // zone 1
    };
    // The point 950,200 in zone 2 speaks only with script "3". The point 330,380 in zone 1 speaks
    // only when the second part is on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + (c.second_part ? " second part" : ""));
        auto game = Chapter_1_In(0, c.script);
        // game_globals is shared state, so every case sets the flag itself, after building its
        // game.
        game_globals.second_part = c.second_part;
        Update(*game, Mouse_At(c.x, c.y));
        Update(*game, Click_At(c.x, c.y));
        EXPECT_EQ(game->click_messages.shown, c.shown);
    }
}

TEST_F(Click_Messages_Test, TheGardenZoneWakesItsAnimationOnceAChapterStartWhenTheSecondPartIsOn)
{
    Write_Sounds({"1_1_smeh1", "1_2_zabiv"});
    auto game = Chapter_1_In(1);
    // A second-part game as loaded from its profile: the mark still says first part.
    game_globals.second_part = true;
    Cls_Animation_Group& animations = game->locations[1].animations;
    animations.count = 1;
    // The animation has 4 frames at 10 frames a second, so it takes 0.4 s. The 100 updates of 0.01
    // s give it 1 s, so it stops unlooped and the click is what must wake it.
    animations.slots[0].animation = std::make_unique<hgeAnimation>(0, 4, 10.0f, 0.0f, 0.0f, 8.0f, 8.0f);
    hgeAnimation& animation = *animations.slots[0].animation;
    animation.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    for (int i = 0; i < 100; ++i) animation.Update(0.01f);
    ASSERT_FALSE(animation.IsPlaying());

    // Every recorded sound call is scanned, and only the two sounds of the garden zone are kept,
    // in the order they were played.
    auto plays = [&] {
        std::vector<std::string> names;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == "sound/1_1_smeh1.ogg" || call.name == "sound/1_2_zabiv.ogg") names.push_back(call.name);
        return names;
    };
    Update(*game, Mouse_At(ZONE_4_X, ZONE_4_Y));
    Update(*game, Click_At(ZONE_4_X, ZONE_4_Y));
    EXPECT_TRUE(game->click_messages.shown);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_EQ(plays(), (std::vector<std::string>{"sound/1_1_smeh1.ogg", "sound/1_2_zabiv.ogg"}));

    // The animation is run to its end again before the second click, so IsPlaying can only be true
    // if that click restarted it.
    for (int i = 0; i < 100; ++i) animation.Update(0.01f);
    Update(*game, Click_At(ZONE_4_X, ZONE_4_Y));
    EXPECT_FALSE(animation.IsPlaying()) << "once per chapter start";
    EXPECT_EQ(plays().size(), 2u);
}

TEST_F(Click_Messages_Test, TheLastThreeChaptersHaveNoZones)
{
    // Indices 5 to 7 are the last three chapters.
    for (int chapter = 5; chapter <= 7; ++chapter) {
        auto game = Make_Chapter(chapter);
        EXPECT_EQ(game->click_messages.zone_count, 0) << chapter;
    }
}

} // namespace
