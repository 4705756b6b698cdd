// Chapter 2's close-ups in a running game, opened as their hotspots open them: the zoom, the script and the
// reward with what taking it marks.
#include "tests/sub_scenes/chapter_2_test.h"

namespace {

const int COURTYARD = 0, GATE = 1, TOWER = 2, CHAPEL = 3;
const char* const TASK_SOUND = "task_recived";

class Chapter_2_Close_Ups_Test : public Chapter_2_Test
{
protected:
    // Frames with a click on the reward point until the script is done; nothing may be taken.
    int Clicking_Until(const bool& script_done, float x, float y, int record)
    {
        int frames = 0;
        while (!script_done && frames++ < 1000) {
            Click_Frame(x, y);
            EXPECT_FALSE(Earned(record)) << "taken in frame " << frames;
        }
        return frames;
    }
};

TEST_F(Chapter_2_Close_Ups_Test, CloseUp9ShowsItsObjectAfterTheZoomAndGivesItsPieceAgainWhenReopened)
{
    Start(CHAPTER, CHAPEL);
    ASSERT_TRUE(Open(9));
    EXPECT_EQ(celebration().centre_x, 518);
    EXPECT_EQ(celebration().centre_y, 427);
    Cls_Close_Up_9& block = game().sub_scenes->close_up_9;
    // The clicks go on into the frame that first shows the object, which takes nothing either.
    ASSERT_GT(Clicking_Until(block.Cu9_Script_Done, 518, 427, 3), 1);
    EXPECT_FALSE(game().Close_Permitted(9));
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(518 - 89, 427 + 69); // the box (428, 357, 608, 497)
    EXPECT_TRUE(Earned(3));
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(Marked_Count(), 0);
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds);
    for (int line = 0; line < TASK_LINE_COUNT; ++line) EXPECT_FALSE(Line_Done(line)) << line;

    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0);
    game().quest_collections.first_pieces[3].obtained = false;
    ASSERT_TRUE(Open(9));
    Frame();
    EXPECT_EQ(block.Cu9_Background->GetColor(), 0xFF000000u) << "opaque from the zoom's first frame";
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    EXPECT_EQ(block.Cu9_Background->GetColor(), 0xFF000000u) << "opaque while the reward waits";
    Click_Frame(518, 427);
    EXPECT_TRUE(Earned(3));
}

// Opened away from its own location, close-up 11 still marks the courtyard's hotspot.
TEST_F(Chapter_2_Close_Ups_Test, CloseUp11PoursWithItsSoundAtFullWidthAndMarksTheCourtyardsHotspot)
{
    Start(CHAPTER, TOWER);
    ASSERT_TRUE(Open(11));
    Cls_Close_Ups_11_12& block = game().sub_scenes->close_ups_11_12;
    int full_width_frame = -1;
    while (!block.Cu11_Script_Done && Frame_Number() < 2000) {
        Click_Frame(529, 554);
        if (full_width_frame < 0 && block.Cu11_Pour_Ending) {
            full_width_frame = Frame_Number() - 1;
            EXPECT_EQ(block.Cu11_Pour_Width, 1.0f);
        }
        EXPECT_FALSE(Earned(7));
    }
    EXPECT_EQ(Sound_Frames("1_1_nalivaem1"), std::vector<int>{full_width_frame});
    EXPECT_NEAR(Frame_Number() - 1 - full_width_frame, 200, 2) << "the pour narrows for two seconds";
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(529 + 89, 554 - 69);
    EXPECT_TRUE(Earned(7));
    EXPECT_TRUE(Line_Done(1));
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds + 1);
    EXPECT_TRUE(Marked(COURTYARD, 3));
    EXPECT_EQ(Marked_Count(), 1);
    // The reward vanishes at once; the background fades out with the frame.
    Frame();
    EXPECT_TRUE(Quads_From(49, {0, 0, 180, 210}).empty());
    EXPECT_FALSE(Quads_From(44, {0, 0, 800, 600}).empty());
}

// The cover fades in 84 updates whatever their length, with the burst and sound 49 in the first.
TEST_F(Chapter_2_Close_Ups_Test, CloseUp12FadesItsCoverInEightyFourUpdatesAndMarksTheGatesHotspot)
{
    for (float dt : {0.01f, 0.05f}) {
        SCOPED_TRACE(dt);
        Start(CHAPTER, COURTYARD);
        ASSERT_TRUE(Open(12));
        Cls_Close_Ups_11_12& block = game().sub_scenes->close_ups_11_12;
        // The sounds of an earlier game are still in the engine's record.
        const int earlier = Plays("2_4_statuya");
        int steps = 0;
        for (int n = 0; n < 1000 && !block.Cu12_Script_Done; ++n) {
            Sub_Scene_Step(dt);
            if (Plays("2_4_statuya") > earlier) ++steps;
        }
        EXPECT_EQ(steps, 84);
        EXPECT_EQ(Plays("2_4_statuya"), earlier + 1);
        EXPECT_EQ(block.Cu12_Cover->GetColor(), 0u);
        EXPECT_NE(block.Cu12_Burst->GetAge(), -2.0f) << "the burst fired";
    }
    ASSERT_GT(Frames_Until_Reward_Waits(), 0);
    const int task_sounds = Plays(TASK_SOUND);
    Click_Frame(584, 463);
    EXPECT_TRUE(Earned(8));
    EXPECT_TRUE(Line_Done(2));
    EXPECT_EQ(Plays(TASK_SOUND), task_sounds + 1);
    EXPECT_TRUE(Marked(GATE, 1));
    EXPECT_EQ(Marked_Count(), 1);
}

} // namespace
