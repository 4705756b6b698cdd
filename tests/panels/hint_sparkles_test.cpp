/*
 * Checks the sparkles that mark a hint target, along with the table of target records they choose
 * from. The sparkles run as a repeating cycle: a wait, then a burst of stars over one armed,
 * untouched object. Drawn_Frames calls Update_Hint_Sparkles and then Render_Hint_Sparkles once per
 * frame and captures what each render drew. It returns the numbers of the frames that drew
 * anything, and it checks that every star lies near the cupboard. Some tests change the stage
 * type, an object's flags or the current location and expect no frames back. Others build crowded
 * chapters and read hint_sparkle_state or hint_targets directly.
 */
#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

// A cycle: 5 s of waiting, then 1.8 s of stars; the first frame after the wait and the frame that
// ends the cycle, counted from the chapter's first update.
const int CYCLE_FRAMES = 681;
// Stars are drawn on frames 501 to 680, which is 180 frames. A whole cycle is 681 frames.
const int FIRST_DRAWN = 501, LAST_DRAWN = 680;

class Sparkles_Test : public Panels_Test
{
protected:
    // The hall: the cupboard (object 0) armed and untouched, the clock (object 1) not armed.
    void SetUp() override
    {
        Panels_Test::SetUp();
        game = Make_Chapter(0, {"<sc>2<kms>2 <xm0>330<ym0>430<rm0>60<xm1>880<ym1>560<rm1>40<end>", "<sc>2<end>"});
        // Only object 0 is armed, so it is the only candidate the sparkles can choose, and the
        // tests below expect target 0.
        game->locations[0].objects[0].armed = true;
    }

    // Runs the sparkles for the frames; the frames (from 1) on which stars were drawn.
    std::vector<int> Drawn_Frames(int frames)
    {
        std::vector<int> drawn_frames;
        // Frames are counted from 1 so that they line up with FIRST_DRAWN and LAST_DRAWN.
        for (int frame = 1; frame <= frames; ++frame) {
            game->Update_Hint_Sparkles();
            const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Hint_Sparkles(); });
            if (drawn.empty()) continue;
            drawn_frames.push_back(frame);
            // Within 30 px of the object at first, within its radius after a cycle, wobbling and rising.
            for (const Drawn& quad : drawn) {
                // These bounds are the cupboard's centre, 330, 430, widened enough to hold its 60
                // px radius, the wobble and the rise.
                EXPECT_TRUE(Quad_X(quad.quad) > 260 && Quad_X(quad.quad) < 400) << frame;
                EXPECT_TRUE(Quad_Y(quad.quad) > 300 && Quad_Y(quad.quad) < 500) << frame;
            }
        }
        return drawn_frames;
    }

    std::unique_ptr<Cls_Game> game;
};

TEST_F(Sparkles_Test, StarsRiseOverTheUntouchedObjectOnlyInTheLastSecondsOfEachCycle)
{
    const std::vector<int> frames = Drawn_Frames(3 * CYCLE_FRAMES);
    ASSERT_FALSE(frames.empty());
    for (int frame : frames) {
        // This maps a frame to its place in its own cycle. For example, frame 682 gives (681 %
        // 681) + 1 = 1, and frame 1182 gives (1181 % 681) + 1 = 501.
        const int in_cycle = (frame - 1) % CYCLE_FRAMES + 1;
        // One frame of slack is allowed at each end of the drawn span.
        EXPECT_GE(in_cycle, FIRST_DRAWN - 1) << frame;
        EXPECT_LE(in_cycle, LAST_DRAWN + 1) << frame;
    }
    EXPECT_EQ(game->hint_sparkle_state.target, 0);
}

TEST_F(Sparkles_Test, NothingSparklesOutsideExplorationOrOverAnObjectActivatedOnce)
{
    // Neither a click task nor a to-exit stage draws stars, and in both the target is left at -1.
    for (int type : {STAGE_CLICK_TASK, STAGE_TO_EXIT}) {
        game->locations[0].stage_types[0] = type;
        EXPECT_TRUE(Drawn_Frames(2 * CYCLE_FRAMES).empty()) << type;
        EXPECT_EQ(game->hint_sparkle_state.target, -1);
    }
    game->locations[0].stage_types[0] = STAGE_EXPLORATION;
    // Back in exploration, an object that has been activated once is no longer a candidate, so
    // nothing is drawn.
    game->locations[0].objects[0].first_activation = true;
    EXPECT_TRUE(Drawn_Frames(2 * CYCLE_FRAMES).empty());
}

TEST_F(Sparkles_Test, ATargetIsNotDrawnOnceThePlayerIsInAnotherLocation)
{
    ASSERT_FALSE(Drawn_Frames(FIRST_DRAWN + 120).empty());
    // Stars were shown in location 0, and then the player moves; the stored target must not be
    // drawn in location 1.
    game->location_index = 1;
    EXPECT_TRUE(Drawn_Frames(CYCLE_FRAMES).empty());
}

TEST_F(Sparkles_Test, OnlyTheFirstSixtyAvailableTargetsCanBeChosen)
{
    auto crowded = Make_Chapter(0, {"<sc>2<kms>v <end>"});
    // The crowded location has 70 objects, and all of them are armed below.
    ASSERT_EQ(crowded->locations[0].object_count, 70);
    for (int o = 0; o < 70; ++o) crowded->locations[0].objects[o].armed = true;
    int highest = -1;
    for (int cycle = 0; cycle < 300; ++cycle) {
        // Both times are set past the cycle's 5 s and 1.8 s before each update, so each of the 300
        // updates starts from the end of a cycle.
        crowded->hint_sparkle_state.wait_time = 5.5f;
        crowded->hint_sparkle_state.run_time = 1.85f;
        crowded->Update_Hint_Sparkles();
        highest = std::max(highest, crowded->hint_sparkle_state.target);
    }
    // With only the first 60 targets open, the highest index must stay at or below 59. Over 300
    // choices it should reach at least 55.
    EXPECT_LE(highest, 59);
    EXPECT_GE(highest, 55);
}

TEST_F(Sparkles_Test, TheRecordsFollowTheObjectsThenTheHotspotsOfEachLocationUpToAHundred)
{
    auto crowded = Make_Chapter(0, {"<sc>2<kms>v <rm0>60<dx1m1>5<dy1m1>6<dx2m1>7<dy2m1>8"
                                    "<kob>1<xnob0>200<ynob0>220<wnob0>160<hnob0>120<xd1ob0>10<xd2ob0>20<yd1ob0>5"
                                    "<yd2ob0>15<end>",
                                    "<sc>2<kms>X <end>"});
    ASSERT_EQ(crowded->locations[1].object_count, 40);
    const Cls_Hint_Target* targets = crowded->hint_targets;
    // The records fill up to the cap exactly.
    EXPECT_EQ(crowded->hint_target_count, HINT_TARGET_COUNT);
    EXPECT_EQ(targets[0].left_extent, 60.0f) << "without extents the radius";
    EXPECT_EQ(targets[0].lower_extent, 60.0f);
    EXPECT_EQ(targets[1].left_extent, 5.0f);
    EXPECT_EQ(targets[1].upper_extent, 6.0f);
    EXPECT_EQ(targets[1].right_extent, 7.0f);
    EXPECT_EQ(targets[1].lower_extent, 8.0f);
    // The 70 object records of location 0 come first, so its hotspot is record 70.
    const Cls_Hint_Target& hotspot = targets[70];
    EXPECT_EQ(hotspot.kind, HINT_TARGET_HOTSPOT);
    EXPECT_EQ(hotspot.centre_x, 200.0f);
    EXPECT_EQ(hotspot.left_extent, 70.0f);
    EXPECT_EQ(hotspot.right_extent, 60.0f);
    EXPECT_EQ(hotspot.upper_extent, 55.0f);
    EXPECT_EQ(hotspot.lower_extent, 45.0f);
    for (int i = 0; i < HINT_TARGET_STAR_COUNT; ++i) {
        // The stars stay within the extents around the centre: 200 − 70 = 130 to 200 + 60 = 260
        // across, and 165 to 265 down, which puts the centre at 220 with 55 above and 45 below.
        EXPECT_TRUE(hotspot.stars[i].x >= 130 && hotspot.stars[i].x <= 260);
        EXPECT_TRUE(hotspot.stars[i].y >= 165 && hotspot.stars[i].y <= 265);
    }
    // The records reach the cap at 70 objects plus 1 hotspot plus 29 objects of location 1, which
    // is 100. The last record is therefore location 1's object 28.
    const Cls_Hint_Target& last = targets[HINT_TARGET_COUNT - 1];
    EXPECT_EQ(last.kind, HINT_TARGET_OBJECT);
    EXPECT_EQ(last.location, 1);
    EXPECT_EQ(last.object, 28);
}

} // namespace
