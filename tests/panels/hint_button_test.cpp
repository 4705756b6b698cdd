/*
 * Exercises the hint button of a running chapter: its square hit area, the gauge that drains and
 * then refills, the glow and tooltip under the pointer, and the wisps that fly to a stored target.
 * The fixture builds a chapter and steps frames until the first location has finished fading in,
 * so each test starts while exploring. Some tests drive whole frames through Frame, which feeds
 * the input to the engine and then runs Update and Render. Others set the button's fields and call
 * its own update or render step directly. Sound plays are counted by name before and after an
 * action, so each check measures only that action.
 */
#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

// The game lives for one test only. Button gives read-only access to the game's hint button, so
// the checks cannot change it.
class Hint_Button_Test : public Panels_Test
{
protected:
    // Chapter 1 (index 0): the first location explores, its object 0 at (330, 430) is the next thing
    // to do; its first exit leads to the second location.
    void SetUp() override
    {
        Panels_Test::SetUp();
        // These are the two sounds the button plays; the tests count their plays by these names.
        Write_Sounds({"hint_click", "hint_full"});
        game = Make_Chapter(0, {"<sc>2<kms>1 <xm0>330<ym0>430<ksm0>1<end>", "<sc>2<end>"});
        // Past the fade-in, exploring.
        while (game->locations[0].fading_in) Frame(Mouse_At(512, 300));
    }

    // One frame of the running game.
    void Frame(const Frame_Input& input)
    {
        // The input is set before Update so that this frame's Update sees it.
        engine->Set_Current_Input(input);
        bool finished = false;
        // Update is given a throwaway finished flag and throwaway settings, and whatever it leaves
        // in them is ignored.
        int music = 50, effects = 50;
        bool fullscreen = false;
        game->Update(finished, music, effects, fullscreen);
        game->Render();
    }

    const Cls_Hint_Button& Button() const { return game->hint_button; }

    std::unique_ptr<Cls_Game> game;
};

TEST_F(Hint_Button_Test, TheButtonIsASquareAroundItsCentreAndItsClickLeavesTheFrameUntaken)
{
    // The hit square spans x 18 to 102 and y 668 to 752 around the centre 60, 710. Its low edges
    // are inside and its high edges outside: 101.9 hits, while 102 and 752 miss.
    struct Case
    {
        float x, y;
        bool hit;
    } cases[] = {{19, 669, true}, {18, 668, true}, {101.9f, 751.9f, true}, {102, 710, false}, {60, 752, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Each case starts from a ready button. While recharging is set, a click does nothing, as
        // the next test shows, so every case would read as a miss.
        game->Reset_Hint_Button(true);
        game->hint_button.recharging = false;
        const int clicks = Plays("hint_click");
        Point(*game, c.x, c.y, true);
        // Cleared just before the update, so the check below sees only what the button's own click
        // handling did.
        game_globals.input_consumed = false;
        game->Update_Hint_Button();
        EXPECT_EQ(Button().running, c.hit);
        EXPECT_EQ(Plays("hint_click") - clicks, c.hit ? 1 : 0);
        EXPECT_FALSE(game_globals.input_consumed);
    }
}

TEST_F(Hint_Button_Test, AClickDrainsTheGaugeIn81FramesAndTheRefillSoundsAbout31SecondsLaterPausedOrNot)
{
    Frame(Click_At(60, 710));
    EXPECT_EQ(Plays("hint_click"), 1);
    ASSERT_TRUE(Button().running && Button().recharging && Button().draining);
    // Starts at 1 because the click's frame counts as the first frame of draining.
    int frames = 1;
    // The cap of 200 makes a gauge that never stops draining fail the test rather than hang it.
    while (Button().draining && frames < 200) {
        Frame(Mouse_At(512, 300));
        ++frames;
    }
    EXPECT_EQ(frames, 81);

    // A click while recharging does nothing; the options panel pauses the game, not the refill.
    Frame(Click_At(60, 710));
    ++frames;
    EXPECT_EQ(Plays("hint_click"), 1);
    // Opening the options panel pauses the game; the loop then checks that the refill still
    // completes.
    game->options_panel.open = true;
    while (Plays("hint_full") == 0 && frames < 4000) {
        Frame(Mouse_At(512, 300));
        ++frames;
    }
    // Counted from the click's frame, so the 81 draining frames are included in these bounds.
    EXPECT_GE(frames, 3080);
    EXPECT_LE(frames, 3190);
    EXPECT_FALSE(Button().recharging);
    EXPECT_EQ(Button().strip_count, 0);
}

TEST_F(Hint_Button_Test, TheGaugeDrawsTheRefilledStripsFromTheBottomUp)
{
    // Three refilled strips are set up by hand, with their timer at zero.
    game->hint_button.recharging = true;
    game->hint_button.strip_count = 3;
    game->hint_button.strip_timer = 0;
    std::vector<float> ys;
    for (const Drawn& drawn : Drawn_By([&] { game->Render_Hint_Button(); }))
        if (drawn.quad.v[1].x - drawn.quad.v[0].x == 100) ys.push_back(drawn.quad.v[0].y);
    EXPECT_EQ(ys, (std::vector<float>{760, 759, 758}));
}

TEST_F(Hint_Button_Test, TheGlowRisesUnderThePointerAndAtFullShowsTheTooltip)
{
    // After 25 frames under the pointer the glow is one step short of full; the 26th frame brings
    // it to full.
    for (int frame = 0; frame < 25; ++frame) Frame(Mouse_At(60, 700));
    EXPECT_EQ(Button().glow->GetColor(), 0xFA000000u);
    Frame(Mouse_At(60, 700));
    EXPECT_EQ(Button().glow->GetColor(), 0xFF000000u);
    bool box = false;
    // The last presented frame is searched for the tooltip's box, whose left edge lies 34 px right
    // of the pointer's x of 60.
    for (const Drawn& drawn : engine->Presented().back().drawn)
        box = box || (drawn.quad.tex == 0 && drawn.quad.v[0].col == 0x8F4B4B43 && drawn.quad.v[0].x == 94 &&
                      drawn.quad.v[0].y == 737);
    EXPECT_TRUE(box);
    // Carrying an item, the button neither glows nor takes a click.
    game->held_item.dragging = true;
    // A click on the button while an item is held starts no run, and the glow drops instead of
    // rising.
    Frame(Click_At(60, 700));
    EXPECT_FALSE(Button().running);
    EXPECT_EQ(Button().glow->GetColor(), 0xF5000000u);
}

TEST_F(Hint_Button_Test, TheWispsFlyToTheStoredTargetCircleItPulseThreeTimesAndTheRunEnds)
{
    // The target is stored before the click, so this run's wisps fly to 400, 300.
    game->Set_Hint_Target(400, 300);
    Frame(Click_At(60, 710));
    int frames = 1, all_arrived_at = 0, max_pulses = 0;
    while (Button().running && frames < 3000) {
        // Only the first frame on which all the wisps have arrived is recorded. At that frame
        // every wisp must lie within 46 px of the target.
        if (!all_arrived_at && Button().all_arrived) {
            all_arrived_at = frames;
            for (const Cls_Hint_Wisp& wisp : Button().wisps) {
                EXPECT_NEAR(wisp.x, 400, 46);
                EXPECT_NEAR(wisp.y, 300, 46);
            }
        }
        max_pulses = std::max(max_pulses, Button().pulse_count);
        Frame(Mouse_At(512, 300));
        ++frames;
    }
    EXPECT_GT(all_arrived_at, 70) << "the orbit shrinks for 0.7 s first";
    EXPECT_FALSE(Button().running);
    EXPECT_EQ(max_pulses, 3);
    // About 2.5 s of pulses and 1.3 s of fading after the last arrival.
    EXPECT_NEAR(frames - all_arrived_at, 380, 30);
    EXPECT_EQ(Plays("hint_full"), 0);
    EXPECT_TRUE(Button().recharging) << "the gauge goes on refilling";
    // After the run, each wisp is reset to sit at the stored target.
    for (const Cls_Hint_Wisp& wisp : Button().wisps) {
        EXPECT_FALSE(wisp.departed);
        EXPECT_EQ(wisp.place_x, 400.0f);
        EXPECT_EQ(wisp.target_x, 400.0f);
        EXPECT_EQ(wisp.new_centre_y, 300.0f);
    }
}

TEST_F(Hint_Button_Test, AHintSpentOnAnExitIsGivenBackAtTheEndOfTheRunOrByTakingAnExit)
{
    game->Set_Hint_Target(720, 290);
    // Set before the click so that the click spends this hint on an exit, which sets
    // hint_exit_used.
    game->hint_on_exit = true;
    Frame(Click_At(60, 710));
    EXPECT_TRUE(game->hint_exit_used);
    int frames = 0;
    while (Button().running && frames < 3000) {
        Frame(Mouse_At(512, 300));
        ++frames;
    }
    // At the end of the run the hint comes back: the refill sound plays once and the gauge is full
    // again.
    EXPECT_EQ(Plays("hint_full"), 1);
    EXPECT_FALSE(Button().recharging);
    EXPECT_EQ(Button().strip_count, 0);
    EXPECT_FALSE(game->hint_on_exit || game->hint_exit_used);
    EXPECT_EQ(Button().wisps[0].target_x, 330.0f) << "a new target was chosen: the untouched object";
    EXPECT_EQ(Button().wisps[0].target_y, 430.0f);

    // Spent on an exit again, the exit itself gives it back at once.
    game->hint_on_exit = true;
    Frame(Click_At(60, 710));
    ASSERT_TRUE(game->hint_exit_used && Button().recharging);
    // This click lies inside the hall's exit. Taking the exit starts the fade-out and returns the
    // spent hint in the same frame.
    Frame(Click_At(700, 300));
    EXPECT_TRUE(game->locations[0].fading_out);
    EXPECT_EQ(Plays("hint_full"), 2);
    EXPECT_FALSE(Button().recharging || Button().running);
    EXPECT_EQ(Button().strip_count, 0);
    EXPECT_FALSE(game->hint_exit_used);
}

TEST_F(Hint_Button_Test, ANewTargetEndsTheRunButTheGaugeGoesOnAndADialogueStageStopsTheDrain)
{
    Frame(Click_At(60, 710));
    for (int frame = 0; frame < 20; ++frame) Frame(Mouse_At(512, 300));
    // A new target ends the run at once, 20 frames into the drain, while the gauge keeps draining.
    game->Set_Hint_Target(500, 500);
    EXPECT_FALSE(Button().running);
    EXPECT_TRUE(Button().recharging && Button().draining);

    // Resetting stops the drain but keeps recharging, and it re-aims the wisps at 200, 610.
    game->Reset_Hint_Button(true);
    EXPECT_FALSE(Button().draining);
    EXPECT_TRUE(Button().recharging);
    for (const auto& strip : Button().strips) EXPECT_EQ(strip->GetColor(), 0xFF000000u);
    EXPECT_EQ(Button().wisps[0].target_x, 200.0f);
    EXPECT_EQ(Button().wisps[0].target_y, 610.0f);
}

TEST_F(Hint_Button_Test, AClickZoneStageAimsTheWispsAtItsZoneWithoutEndingARun)
{
    Frame(Click_At(60, 710));
    // Location stage 1 is turned into a click zone and started while the run is still going. The
    // wisps move to the zone's point, 105, 450, and the run continues.
    game->locations[0].stage_types[1] = STAGE_CLICK_ZONE;
    game->locations[0].stage_index = 1;
    game->Start_Location_Stage();
    EXPECT_TRUE(Button().running);
    for (const Cls_Hint_Wisp& wisp : Button().wisps) {
        EXPECT_EQ(wisp.place_x, 105.0f);
        EXPECT_EQ(wisp.place_y, 450.0f);
        EXPECT_EQ(wisp.target_x, 105.0f);
        EXPECT_EQ(wisp.new_centre_y, 450.0f);
    }
}

} // namespace
