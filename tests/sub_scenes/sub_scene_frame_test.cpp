// The frame every sub-scene shares, driven as a mini-game's update drives it: fades, skip bar and skip
// button, help page, close button, the hidden-object scene's bottom band, and its drawing.
#include <algorithm>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// Texture rectangles, colours and positions checked below come from the location this index opens.
const int GARDEN = 1; // chapter 1's second location: mini-game 2 and the hidden-object scene
const int MINI_GAME_2 = 2;
// The test at the close button also clicks 19 px right of and below this point and still closes
// the frame.
const float CLOSE_X = 892, CLOSE_Y = 102;
const float HELP_X = 852, HELP_Y = 102;
// Entries into the game's texture table, which Quads_From looks up through running->textures.
const int FRAME_TEXTURE = 24, HELP_TEXTURE = 0;

class Frame_Test : public Sub_Scene_Test
{
protected:
    // Mini-game 2, opened as its hotspot's click opens it, with its help page closed by a click.
    void Open_Mini_Game()
    {
        Start(0, GARDEN);
        // Open leaves input_consumed set, as the hotspot's click would.
        ASSERT_TRUE(Open(MINI_GAME_2));
        game_globals.input_consumed = false;
        // Away from every button; Begin_Frame delivers the click on the next step only.
        Click(10, 10);
        // Mini_Game_Frame_Step returns the input_consumed flag left after the step, so false means
        // the frame let the click through.
        EXPECT_FALSE(Mini_Game_Frame_Step()) << "the click that closes the help page is not taken";
        EXPECT_FALSE(frame().help_page);
    }

    int Count(const std::vector<Drawn>& drawn, int texture_entry, Box source) const
    {
        // Counts drawn quads of that texture whose texture rectangle matches source to within half
        // a pixel.
        return int(Quads_From(texture_entry, source, drawn).size());
    }
};

TEST_F(Frame_Test, AMiniGameOpensWithItsSoundAndHelpPageAndFadesIn)
{
    Start(0, GARDEN);
    ASSERT_TRUE(Open(MINI_GAME_2));
    EXPECT_EQ(Plays("mini_start"), 1);
    EXPECT_TRUE(frame().help_page);
    EXPECT_TRUE(frame().open);
    EXPECT_FALSE(frame().solved);
    EXPECT_EQ(game().sub_scene, MINI_GAME_2);
    EXPECT_TRUE(game_globals.input_consumed) << "the hotspot takes the click";
    game_globals.input_consumed = false;
    // Each step adds 0x07 to the top byte: after 36 steps it is 36 × 7 = 252 (0xFC), and the 37th
    // step would reach 259, so the alpha stops at 0xFF000000.
    for (int n = 1; n <= 37; ++n) {
        Mini_Game_Frame_Step();
        ASSERT_EQ(frame().alpha, n < 37 ? uint32_t(n) * 0x07000000u : 0xFF000000u) << n;
    }
    // The help panel takes the frame's alpha, so it ends opaque too.
    EXPECT_EQ(frame().help_panel->GetColor(), 0xFF000000u);
    EXPECT_TRUE(frame().help_page);
}

TEST_F(Frame_Test, TheSkipButtonIsOfferedOnlyOnceTheBarIsFull)
{
    Open_Mini_Game();
    // Starts at 1 to count the step inside Open_Mini_Game; the 6000 bound stops a bar that never
    // fills from looping forever.
    int frames = 1;
    while (frame().skip_charge < SKIP_SEGMENT_COUNT && frames < 6000) {
        ASSERT_EQ(frame().skip_button_rect.x2, 0) << "offered at charge " << frame().skip_charge;
        Mini_Game_Frame_Step();
        ++frames;
    }
    // 25 or 26 frames a segment: the timer must pass 0.25 s.
    EXPECT_GE(frames, 5450);
    EXPECT_LE(frames, 5668);
    // The rectangle is set one step after the charge reaches full.
    Mini_Game_Frame_Step();
    const hgeRect& skip = frame().skip_button_rect;
    // A 190 × 20 rectangle; the click at (500, 690) falls inside it.
    EXPECT_EQ(skip.x1, 417);
    EXPECT_EQ(skip.y1, 676);
    EXPECT_EQ(skip.x2, 607);
    EXPECT_EQ(skip.y2, 696);
    Click(500, 690);
    Mini_Game_Frame_Step();
    EXPECT_EQ(frame().skip_button_rect.x2, 0) << "withdrawn by its click";
}

// The skip button's rectangle stays set when a puzzle finishes by play or the frame closes with the bar
// full: a click in it skips nothing while the button is not offered.
TEST_F(Frame_Test, AStaleSkipRectangleTakesNoClick)
{
    Open_Mini_Game();
    // Set by hand, as if left over from an earlier offering.
    frame().skip_button_rect.Set(417, 676, 607, 696);
    bool skipped = true;
    Click(500, 690);
    // The argument is the solved flag that the skip test is given; the step runs only the skip
    // test.
    Step_With([&] { skipped = game().Update_Skip_Test(false); });
    EXPECT_FALSE(skipped) << "the bar is not full";

    // With the bar full, only the solved flag passed in decides whether the leftover rectangle
    // takes the click.
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click(500, 690);
    Step_With([&] { skipped = game().Update_Skip_Test(true); });
    EXPECT_FALSE(skipped) << "the puzzle is solved";
    Click(500, 690);
    Step_With([&] { skipped = game().Update_Skip_Test(false); });
    EXPECT_TRUE(skipped) << "offered";
}

TEST_F(Frame_Test, TheCloseButtonIsRefusedWhileBlockedSolvedOrCelebrating)
{
    Open_Mini_Game();
    // Close_Permitted depends on the sub-scene number passed: 16 and 37 are refused here, 22 is
    // allowed.
    EXPECT_FALSE(game().Close_Permitted(16));
    EXPECT_FALSE(game().Close_Permitted(37));
    EXPECT_TRUE(game().Close_Permitted(22));

    // Each blocking flag is set alone and then put back, so each refusal has a single cause.
    frame().solved = true;
    Click(CLOSE_X, CLOSE_Y);
    EXPECT_FALSE(Mini_Game_Frame_Step());
    EXPECT_TRUE(frame().open);
    frame().solved = false;

    game_globals.celebration_done = false;
    Click(CLOSE_X, CLOSE_Y);
    EXPECT_FALSE(Mini_Game_Frame_Step());
    EXPECT_TRUE(frame().open);
    game_globals.celebration_done = true;

    // Close-up 3's block flag refuses it while set.
    game().sub_scene = 3;
    game().sub_scenes->close_up_3.object_out = true;
    Click(CLOSE_X, CLOSE_Y);
    EXPECT_FALSE(Mini_Game_Frame_Step());
    EXPECT_TRUE(frame().open);
    game().sub_scenes->close_up_3.object_out = false;
    game().sub_scene = MINI_GAME_2;

    // Still inside the close button, 19 px from the point used above.
    Click(CLOSE_X + 19, CLOSE_Y + 19);
    // True means the frame took the click, and the frame is then marked closed.
    EXPECT_TRUE(Mini_Game_Frame_Step());
    EXPECT_FALSE(frame().open);
}

TEST_F(Frame_Test, AClosedMiniGameFadesOutAndReopensWithItsChargeOnlyAfterTheFadeEnds)
{
    Open_Mini_Game();
    // At 25 or 26 steps a segment, 600 steps charge 23 or 24 segments, safely past 20.
    for (int n = 0; n < 600; ++n) Mini_Game_Frame_Step();
    const int charge = frame().skip_charge;
    ASSERT_GT(charge, 20);
    Click(CLOSE_X, CLOSE_Y);
    ASSERT_TRUE(Mini_Game_Frame_Step());
    // While fading out, the charge is held and the segments take the falling alpha.
    for (int n = 0; n < 10; ++n) Mini_Game_Frame_Step();
    EXPECT_EQ(frame().skip_charge, charge);
    EXPECT_EQ(frame().skip_segments[0]->GetColor(), frame().alpha);

    // Reopened during the fade: the alpha rises from where it was and the charge goes on.
    const uint32_t alpha = frame().alpha;
    // Reopened before sub_scene returns to 0.
    ASSERT_TRUE(Open(MINI_GAME_2));
    game_globals.input_consumed = false;
    Mini_Game_Frame_Step();
    // Rises one 0x07000000 step from the faded value instead of restarting at 0.
    EXPECT_EQ(frame().alpha, alpha + 0x07000000u);
    EXPECT_EQ(frame().skip_charge, charge);
    EXPECT_TRUE(frame().help_page);

    Click(CLOSE_X, CLOSE_Y);
    Mini_Game_Frame_Step(); // closes the help page and the mini-game
    EXPECT_FALSE(frame().open);
    int frames = 0;
    // The mini-game has ended once sub_scene drops back to 0; the bound of 100 keeps the loop
    // finite.
    while (game().sub_scene != 0 && frames < 100) {
        Mini_Game_Frame_Step();
        ++frames;
    }
    // At most the 37 steps of a full fade.
    EXPECT_LE(frames, 37);
    EXPECT_EQ(frame().alpha, 0u);
    // Only the end of the fade clears the charge, and segment colours return to opaque black.
    EXPECT_EQ(frame().skip_charge, 0);
    EXPECT_EQ(frame().skip_segments[5]->GetColor(), 0xFF000000u);
}

TEST_F(Frame_Test, AClosedHelpPageFliesOutAndTheHelpButtonShowsItAgain)
{
    Start(0, GARDEN);
    ASSERT_TRUE(Open(MINI_GAME_2));
    game_globals.input_consumed = false;
    // 40 steps, more than the 37 the fade-in needs, so the panel starts opaque.
    for (int n = 0; n < 40; ++n) Mini_Game_Frame_Step();
    ASSERT_EQ(frame().help_panel->GetColor(), 0xFF000000u);
    Click(10, 10);
    EXPECT_FALSE(Mini_Game_Frame_Step());
    EXPECT_FALSE(frame().help_page);
    // It shrinks and fades towards the help button; once faded it is back in the middle at full size.
    int frames = 1;
    float furthest = 0;
    // The scale returns to 1 only once the flight ends and the panel is put back.
    while (frame().help_scale != 1.0f && frames < 100) {
        // The largest x reached shows the panel flying right, towards the help button at x 852.
        furthest = std::max(furthest, frame().help_x);
        Mini_Game_Frame_Step();
        ++frames;
    }
    // The flight takes 37 steps, as long as a fade.
    EXPECT_EQ(frames, 37);
    EXPECT_GT(furthest, 850);
    EXPECT_EQ(frame().help_panel->GetColor(), 0u);
    EXPECT_EQ(frame().help_x, 512);
    EXPECT_EQ(frame().help_y, 384);

    // The help button reopens the page once the flight has ended.
    Click(HELP_X, HELP_Y);
    EXPECT_FALSE(Mini_Game_Frame_Step());
    EXPECT_TRUE(frame().help_page);
}

TEST_F(Frame_Test, TheHiddenObjectBandTakesTheHoverAndClosesOnAClickUnlessThePenaltyRuns)
{
    Start(0, GARDEN);
    ASSERT_TRUE(Open(SUB_SCENE_HOG));
    EXPECT_TRUE(frame().hog_band);
    EXPECT_TRUE(frame().skip_all);
    EXPECT_EQ(Plays("mini_start"), 0);
    game_globals.input_consumed = false;
    // skip_all fills the bar on the first step.
    Frame_Step();
    EXPECT_EQ(frame().skip_charge, SKIP_SEGMENT_COUNT);

    // Repeated to show that the band takes the hover on every step, not only the first.
    for (int n = 0; n < 3; ++n) {
        game_globals.misclick_count = 4;
        game().locations[GARDEN].exits.cursor_angle = 1.5f;
        // Over the bottom band; the pointer is not clicked.
        Point(500, 700);
        EXPECT_TRUE(Frame_Step());
        // Hovering the band sets over_exit and clears the misclick count and the exit cursor's
        // angle.
        EXPECT_TRUE(game().over_exit);
        EXPECT_EQ(game_globals.misclick_count, 0);
        EXPECT_EQ(game().locations[GARDEN].exits.cursor_angle, 0.0f);
        game().over_exit = false;
    }
    // Above the band, so the frame takes nothing.
    Point(500, 600);
    EXPECT_FALSE(Frame_Step());
    EXPECT_FALSE(game().over_exit);

    // The help button does nothing here.
    Click(HELP_X, HELP_Y);
    Frame_Step();
    EXPECT_FALSE(frame().help_page);

    // With the misclick penalty running, the click is still taken but the frame stays open.
    game_globals.misclick_penalty = true;
    Click(150, 700);
    EXPECT_TRUE(Frame_Step());
    EXPECT_TRUE(frame().open);
    game_globals.misclick_penalty = false;
    Click(150, 700);
    EXPECT_TRUE(Frame_Step());
    EXPECT_FALSE(frame().open);
}

TEST_F(Frame_Test, TheBorderSkipBarButtonsAndHelpPageAreDrawnFromTheFramePicture)
{
    Open_Mini_Game();
    // About 11 or 12 segments of charge, so the segment count below checks a partly filled bar.
    for (int n = 0; n < 300; ++n) Mini_Game_Frame_Step();
    const int charge = frame().skip_charge;
    // Hovering the help button, so it is drawn lit.
    Point(HELP_X, HELP_Y);
    Mini_Game_Frame_Step();
    std::vector<Drawn> drawn = Render_Frame(MINI_GAME_2, FRAME_PASS_BORDER);
    // The 13 × 1 border strip is drawn 2 × 776 + 2 × 576 = 2704 times.
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {243, 25, 13, 1}), 2 * 776 + 2 * 576);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {230, 0, 26, 26}), 4);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {0, 0, 218, 45}), 1);
    int segments = 0;
    // Segment k is the 1 px column k of the bar picture's lower row, and only charged segments are
    // drawn.
    for (int k = 0; k < SKIP_SEGMENT_COUNT; ++k) segments += Count(drawn, FRAME_TEXTURE, {k, 45, 1, 45});
    EXPECT_EQ(segments, charge);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {298, 0, 40, 42}), 1) << "the help button lit under the mouse";
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {258, 42, 40, 40}), 1);

    // Solved: border and title only.
    frame().solved = true;
    // Drawn for number 0 with solved set: the skip bar and the 40 × 40 piece drop out and the
    // border stays.
    drawn = Render_Frame(0, FRAME_PASS_BORDER);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {243, 25, 13, 1}), 2 * 776 + 2 * 576);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {0, 0, 218, 45}), 0);
    EXPECT_EQ(Count(drawn, FRAME_TEXTURE, {258, 42, 40, 40}), 0);
    // The help page was closed in Open_Mini_Game, so the help pass draws nothing.
    EXPECT_TRUE(Render_Frame(MINI_GAME_2, FRAME_PASS_HELP).empty());
}

TEST_F(Frame_Test, TheHelpPageShowsThePictureOfTheMiniGamesPage)
{
    Start(0, GARDEN);
    ASSERT_TRUE(Open(MINI_GAME_2));
    game_globals.input_consumed = false;
    for (int n = 0; n < 40; ++n) Mini_Game_Frame_Step();
    // The page drawn depends on the number passed, not on the open mini-game.
    const std::vector<Drawn> drawn = Render_Frame(50, FRAME_PASS_HELP); // mini-game 50: page 3
    // Exactly one quad of the help texture: the page picture alone.
    ASSERT_EQ(Quads_Of(HELP_TEXTURE, drawn).size(), 1u);
    const std::vector<hgeQuad> page = Quads_From(HELP_TEXTURE, {0, 360, 440, 120}, drawn);
    ASSERT_EQ(page.size(), 1u);
    // Vertex colour is opaque black, the alpha after the fade-in.
    EXPECT_EQ(page[0].v[0].col, 0xFF000000u);
    EXPECT_NEAR(Quad_Centre_X(page[0]), 510, 0.01f);
    EXPECT_NEAR(Quad_Centre_Y(page[0]), 289, 0.01f);
}

TEST_F(Frame_Test, FramesPerSecondReadAsZeroCountAsOneHundred)
{
    Start(0, 2);
    // The headless engine reports zero frames per second for this many frames, which covers the
    // whole test.
    engine->Set_Fps_Zero_Frames(1000000);
    ASSERT_TRUE(Open(3));
    // With the rate read as zero, the result fade speed still comes out as 1.
    EXPECT_FLOAT_EQ(frame().result_fade_speed, 1.0f);
    Sub_Scene_Step();
    // One step at speed 1 brings the result fade to 0.1.
    EXPECT_FLOAT_EQ(frame().result_fade, 0.1f);
    EXPECT_FALSE(frame().zooming);
}

} // namespace
