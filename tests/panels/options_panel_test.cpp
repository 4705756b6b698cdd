/*
 * Tests the options panel that the HUD button opens during a chapter. It checks that the open
 * panel pauses the scene and eats its clicks, that Back or Escape close it, and that the diary or
 * a sub-scene blocks the button. It also checks that the button tests the pointer read in the
 * frame before, and which picture the button shows. The music and effects sliders set the volumes,
 * channels and the shell's values, Exit saves and ends the update, and the check boxes switch
 * windowed mode and the system cursor. Open_Panel builds a faded-in chapter and clicks the button
 * through the fixture's two-frame Click. Segments counts the filled slider segments in a drawn
 * frame.
 */
#include "tests/panels/pause_panels_test.h"

namespace {

const float HUD_X = 964, HUD_Y = 748;
const float BACK_X = 392, BACK_Y = 504;
const float EXIT_X = 632, EXIT_Y = 504;
// Centres of the two check boxes, which share one row.
const float FULLSCREEN_BOX_X = 336, CURSOR_BOX_X = 536, BOX_Y = 456;
const float MUSIC_Y = 340, EFFECTS_Y = 410;
// The middle of slider step i: the steps run from x 444 in 22-pixel steps.
float Step_X(int i)
{
    // Step i sits 11 px past its left edge. For example, step 3 gives 455 + 66 = 521, and step 10
    // gives 675.
    return 455 + 22.0f * i;
}
// The slider segments are cut from (22 j, 412) and drawn 22 x 8 from (466 + 22 j, row y - 4).
const float SEGMENT_TY = 412;
// Texture x positions of the button's three pictures on the texture row at y 702.
const float HUD_PRESSED_TX = 180, HUD_HOVER_TX = 90, HUD_NORMAL_TX = 0, HUD_TY = 702;

class Options_Panel_Test : public Pause_Panels_Test
{
protected:
    // Chapter 1's first location with a click-zone stage, faded in, the panel opened.
    std::unique_ptr<Cls_Game> Open_Panel()
    {
        // The track is on disk before Make_Chapter builds the game; the music test below expects
        // game->music_channel to be a channel the engine knows.
        root.Write_File("sound/track03_trevoga.ogg", Ogg_Vorbis_Bytes(0.5));
        auto game = Make_Chapter(0, "12");
        // Fade_In runs 32 plain updates so the location has finished fading in before the button
        // is clicked.
        Fade_In(*game);
        Click(*game, HUD_X, HUD_Y);
        EXPECT_TRUE(game->options_panel.open);
        return game;
    }

    // The segments drawn on a slider row.
    static int Segments(const std::vector<Drawn>& drawn, float row_y)
    {
        int count = 0;
        // Segment j counts only when a quad cut at (22 j, 412) is drawn at (466 + 22 j, row_y -
        // 4). A volume of 30 therefore gives 3.
        for (int j = 0; j < VOLUME_SEGMENTS; ++j)
            for (const hgeQuad& quad : Quads_Cut_At(drawn, 22.0f * j, SEGMENT_TY))
                if (Near(quad.v[0].x, 466 + 22.0f * j) && Near(quad.v[0].y, row_y - 4)) ++count;
        return count;
    }
};

TEST_F(Options_Panel_Test, TheOpenPanelPausesTheSceneAndBackClosesItWithoutItsClickReachingTheScene)
{
    auto game = Open_Panel();
    // The click zone of the stage lies under the Back button.
    game->stage_click_zone.Set(300, 470, 480, 540);
    // The click falls inside the stage's click zone, yet the stage stays at 0 while the panel is
    // open.
    Click(*game, 400, 480);
    EXPECT_EQ(game->locations[0].stage_index, 0) << "paused";
    EXPECT_TRUE(game->options_panel.open);

    Click(*game, BACK_X, BACK_Y);
    EXPECT_FALSE(game->options_panel.open);
    EXPECT_EQ(game->locations[0].stage_index, 0) << "the Back click is taken";
    // With the panel closed, the same point now reaches the click zone and advances the stage.
    Click(*game, BACK_X, BACK_Y);
    EXPECT_EQ(game->locations[0].stage_index, 1) << "the next click reaches the scene";
}

TEST_F(Options_Panel_Test, EscapeClosesThePanelAsBackDoes)
{
    auto game = Open_Panel();
    // The panel's own picture, 530 x 370 at (247, 199), is drawn once while the panel is open.
    EXPECT_EQ(Quads_At(Frame(*game), 247, 199, 530, 370), 1);
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->options_panel.open);
    EXPECT_EQ(Quads_At(Frame(*game), 247, 199, 530, 370), 0) << "the panel is gone";
    Frame(*game, Key_Press(HGEK_ESCAPE));
    EXPECT_FALSE(game->options_panel.open) << "and stays closed";
    EXPECT_FALSE(game->save_and_leave);
}

TEST_F(Options_Panel_Test, TheButtonOpensNothingWhileTheDiaryOrASubSceneIsOpen)
{
    for (int blocker = 0; blocker < 2; ++blocker) {
        auto game = Make_Chapter(0);
        Fade_In(*game);
        (blocker == 0 ? game->diary.open : game->sub_scene_frame.open) = true;
        Click(*game, HUD_X, HUD_Y);
        EXPECT_FALSE(game->options_panel.open) << (blocker == 0 ? "diary" : "sub-scene");
    }
}

// The button is tested before the update reads the pointer: a click counts where the pointer was
// read in the frame before, so a pointer that moves and clicks in one frame is tested where it came
// from. The rectangle, (929, 733)-(999, 763), is smaller than the button's picture.
TEST_F(Options_Panel_Test, TheButtonTestsTheClickAtThePointerOfTheFrameBefore)
{
    const struct
    {
        float before_x, before_y; // the pointer the frame before the click
        float click_x, click_y;
        bool opens;
    } cases[] = {
        {497, 490, 960, 745, false}, // moved onto the button in the click's frame
        {960, 745, 964, 748, true},  // already on it
        {960, 745, 497, 490, true},  // moved off it in the click's frame
        {929, 733, 929, 733, true},  // the rectangle's first corner
        {999, 763, 999, 763, false}, // its far corner lies outside
        {924, 745, 924, 745, false}, // the picture's rim, outside the rectangle
    };
    // Each case gets a new game, so a panel opened by one case cannot carry into the next.
    for (const auto& c : cases) {
        auto game = Make_Chapter(0);
        Fade_In(*game);
        // First frame: the pointer rests at the before point. Second frame: the click at the click
        // point, which the button judges by the pointer of the first frame.
        Frame(*game, Mouse_At(c.before_x, c.before_y));
        Frame(*game, Click_At(c.click_x, c.click_y));
        EXPECT_EQ(game->options_panel.open, c.opens)
            << "from (" << c.before_x << ", " << c.before_y << ") to (" << c.click_x << ", " << c.click_y << ")";
    }
}

TEST_F(Options_Panel_Test, TheButtonShowsItsPressedPictureForHalfASecondThenTheDarkNormalOne)
{
    auto game = Open_Panel();
    // The first frame after opening shows the pressed picture.
    EXPECT_EQ(Quads_Cut_At(Frame(*game, Mouse_At(HUD_X, HUD_Y)), HUD_PRESSED_TX, HUD_TY).size(), 1u);
    std::vector<Drawn> drawn;
    // 50 more frames, the half second the test's name gives, pass with the pointer over the
    // button.
    for (int i = 0; i < 50; ++i) drawn = Frame(*game, Mouse_At(HUD_X, HUD_Y));
    EXPECT_EQ(Quads_Cut_At(drawn, HUD_PRESSED_TX, HUD_TY).size(), 0u);
    EXPECT_EQ(Quads_Cut_At(drawn, HUD_HOVER_TX, HUD_TY).size(), 0u) << "no hover while open";
    EXPECT_EQ(Quads_Cut_At(drawn, HUD_NORMAL_TX, HUD_TY).size(), 1u);
    // A single quad is drawn in 0xFFA0A0A0 while the panel is open.
    EXPECT_EQ(Quad_Tops(drawn, 0xFFA0A0A0).size(), 1u) << "the darker label";

    game->sub_scene_frame.open = true;
    EXPECT_EQ(Quads_Cut_At(Frame(*game), HUD_NORMAL_TX, HUD_TY).size(), 0u) << "hidden under a sub-scene";
}

TEST_F(Options_Panel_Test, AMusicStepSetsTheVolumeAndTheMusicChannelAndFillsThatManySegments)
{
    const struct
    {
        int step, volume;
    } cases[] = {{3, 30}, {0, 0}, {10, 100}};
    auto game = Open_Panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Click(*game, Step_X(c.step), MUSIC_Y);
        EXPECT_EQ(game->options_panel.music_volume, c.volume);
        EXPECT_EQ(music, c.volume) << "handed to the shell";
        const Channel_State* channel = engine->Find_Channel(game->music_channel);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->volume, c.volume);
        const std::vector<Drawn>& drawn = Frame(*game, Mouse_At(600, 600));
        EXPECT_EQ(Segments(drawn, MUSIC_Y), c.volume / 10);
        // The effects row keeps the fixture's 70, so 7 of its segments stay filled.
        EXPECT_EQ(Segments(drawn, EFFECTS_Y), effects / 10);
    }
}

TEST_F(Options_Panel_Test, AnEffectsStepPlaysTheSampleAndBringsThePlayingEffectsAndTheRainToTheNewVolume)
{
    Write_Sounds({"main_subject_click", "task_recived", "2_2_metall1", "2_vse_liven1"});
    auto game = Open_Panel();
    game->rain.drop_count = 120;
    // Effects 3 and 41 are played so that both sides of the 40 limit named below are watched.
    const HCHANNEL low = game->Play_Sound_Effect(3), high = game->Play_Sound_Effect(41);
    game->Play_Sound_Effect(36);
    const HCHANNEL rain = game->sound_effects->Rain_Channel();
    ASSERT_NE(rain, 0u);
    // At effects 70 the rain plays at 60 * 70 / 100 = 42.
    EXPECT_EQ(engine->Find_Channel(rain)->volume, 60 * 70 / 100);

    Click(*game, Step_X(5), EFFECTS_Y);
    EXPECT_EQ(game->options_panel.effects_volume, 50);
    EXPECT_EQ(effects, 50);
    ASSERT_FALSE(engine->Sound_Calls().empty());
    EXPECT_EQ(engine->Sound_Calls().back().name, "sound/main_subject_click.ogg");
    EXPECT_EQ(engine->Sound_Calls().back().volume, 50);
    EXPECT_EQ(engine->Find_Channel(low)->volume, 50);
    EXPECT_EQ(engine->Find_Channel(high)->volume, 70) << "numbers above 40 keep their volume";
    // At effects 50 the rain drops to 60 * 50 / 100 = 30.
    EXPECT_EQ(engine->Find_Channel(rain)->volume, 60 * 50 / 100);

    const size_t plays = engine->Sound_Calls().size();
    Click(*game, Step_X(0), EFFECTS_Y);
    // Step 0 still plays the sample, once, at volume 0.
    ASSERT_EQ(engine->Sound_Calls().size(), plays + 1) << "the sample plays once per click";
    EXPECT_EQ(engine->Sound_Calls().back().volume, 0) << "also at volume 0";
}

TEST_F(Options_Panel_Test, ExitSavesAndTheNextUpdateLeavesWithTheChapterNotFinished)
{
    auto game = Open_Panel();
    // The profile holds other text before Exit, so the check below sees what Exit wrote.
    root.Write_File("user/profile_01.txt", "before");
    Click(*game, EXIT_X, EXIT_Y);
    std::string saved;
    ASSERT_TRUE(Read_Whole_File(paths[0], &saved));
    // The saved profile starts with the 14 characters of the fixture's name header.
    EXPECT_EQ(saved.compare(0, 14, "<nm>Tester<ns>"), 0) << saved;
    EXPECT_TRUE(game->options_panel.open) << "the panel stays open";

    bool finished = true;
    engine->Set_Current_Input(Frame_Input());
    // Update returns true to hand control back to the shell, with finished left false because the
    // chapter was not completed.
    EXPECT_TRUE(game->Update(finished, music, effects, fullscreen));
    EXPECT_FALSE(finished);
}

TEST_F(Options_Panel_Test, TheCheckBoxesSwitchFullScreenAndTheSystemCursor)
{
    ASSERT_TRUE(hge->System_Initiate());
    hge->System_SetState(HGE_WINDOWED, false);
    // The game starts in full screen with the mouse hidden, matching the shell's fullscreen value
    // of true.
    hge->System_SetState(HGE_HIDEMOUSE, true);
    auto game = Open_Panel();
    EXPECT_TRUE(fullscreen);

    Click(*game, FULLSCREEN_BOX_X, BOX_Y);
    EXPECT_TRUE(hge->System_GetState(HGE_WINDOWED));
    EXPECT_FALSE(fullscreen) << "handed to the shell";
    ASSERT_EQ(engine->Window_Moves().size(), 1u);
    // Margins of 448 and 156 leave 1024 x 768 in the middle of a 1920 x 1080 display.
    EXPECT_EQ(engine->Window_Moves()[0].x, 448) << "centred on the 1920 x 1080 display";
    EXPECT_EQ(engine->Window_Moves()[0].y, 156);
    Click(*game, FULLSCREEN_BOX_X, BOX_Y);
    EXPECT_FALSE(hge->System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(engine->Window_Moves().size(), 1u) << "full screen needs no move";

    Click(*game, CURSOR_BOX_X, BOX_Y);
    EXPECT_FALSE(hge->System_GetState(HGE_HIDEMOUSE));
    EXPECT_TRUE(game->options_panel.system_cursor);
    Click(*game, CURSOR_BOX_X, BOX_Y);
    EXPECT_TRUE(hge->System_GetState(HGE_HIDEMOUSE));
}

} // namespace
