// Chapter 5's close-ups played in a running game: 30 in the clock room, 31 in the glasshouse, 32 on the
// cellar stair. The tool strikes, the part slides down, the pictures cross-fade, the target breaks.
#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const int CU30_ATLAS = 37, CU31_ATLAS = 51, CU32_ATLAS = 49;
const Box CU30_TOOL = {210, 0, 230, 200}, CU30_FALLEN = {220, 560, 210, 120};
const Box CU32_STAGES[] = {{0, 420, 300, 420}, {300, 420, 300, 420}, {0, 0, 300, 420}};
const Box CU31_FADE_IN = {0, 0, 400, 570};

class Close_Ups_30_32_Play_Test : public Chapter_5_Test
{
protected:
    Cls_Close_Ups_30_32& block() const { return game().sub_scenes->close_ups_30_32; }

    // Frames until the zoom and the result fade are over; the frame that ends them goes on with the
    // close-up's own step. The number of that frame.
    int Frames_Until_At_Rest()
    {
        EXPECT_GT(Frames_Until([&] { return !frame().zooming && frame().result_fade == 1.0f; }, 300), 0);
        return Frame_Number() - 1;
    }

    // The stage picture drawn in the last frame: 0 to 2, or -1 for none.
    int Stage_Drawn() const
    {
        for (int k = 0; k < CU32_STAGE_COUNT; ++k)
            if (!Quads_From(CU32_ATLAS, CU32_STAGES[k]).empty()) return k;
        return -1;
    }
};

// Opened from its hotspot with the zoom from (500, 370). A click outside the strike area only swings
// the tool, silently; through a swing the game's mouse stays on the click point, and the tool is drawn
// there. One counted strike starts the slide when its swing ends; the part comes to rest 0.56 s later
// with the strike sound again, and the object can be taken.
TEST_F(Close_Ups_30_32_Play_Test, CloseUp30SlidesThePartDownAfterOneCountedStrike)
{
    Start_And_Open(30);
    EXPECT_EQ(frame().zoom_start_x, 500);
    EXPECT_EQ(frame().zoom_start_y, 370);
    Frames_Until_At_Rest();
    Cls_Cu30_32_Tool& swing = block().Cu30_Swing;
    Click_Frame(300, 500);
    ASSERT_TRUE(swing.Swinging);
    Point(700, 650);
    Frame();
    EXPECT_EQ(game().mouse_x, 300);
    EXPECT_EQ(game().mouse_y, 500);
    const std::vector<hgeQuad> tool = Quads_From(CU30_ATLAS, CU30_TOOL);
    ASSERT_EQ(tool.size(), 1u);
    ASSERT_GT(Frames_Until([&] { return !swing.Swinging; }, 50), 0);
    EXPECT_EQ(swing.Hits, 2);
    EXPECT_EQ(Plays("1_1_derder1"), 0);

    Strike(swing, 681, 127);
    EXPECT_EQ(Plays("1_1_derder1"), 1);
    EXPECT_EQ(swing.Hits, CU30_32_STRIKES_DONE);
    const int slide = Frames_Until([&] { return block().Cu30_Finished; }, 100);
    EXPECT_GE(slide, 55);
    EXPECT_LE(slide, 58);
    EXPECT_EQ(Plays("1_1_derder1"), 2);
    EXPECT_EQ(block().Cu30_Part_Y, 453.0f);
    EXPECT_EQ(Quads_From(CU30_ATLAS, CU30_FALLEN).size(), 1u);
    EXPECT_TRUE(Quads_From(CU30_ATLAS, CU30_TOOL).empty()) << "the tool is put away";
    EXPECT_TRUE(Take_Reward(30));
    EXPECT_TRUE(game().quest_collections.first_pieces[1].obtained);
    EXPECT_TRUE(game().task_panel.lines[2].done);
    EXPECT_TRUE(game().locations[1].hotspots[0].solved);
}

// Sound 78 plays once, in the update that ends the zoom; the picture fades in from a second later, and
// the object can be taken 63 updates after that.
TEST_F(Close_Ups_30_32_Play_Test, CloseUp31CrossFadesASecondAfterTheZoom)
{
    Start_And_Open(31);
    const int at_rest = Frames_Until_At_Rest();
    ASSERT_EQ(Sound_Frames("3_5_kluch"), std::vector<int>{at_rest});
    Frames(98);
    EXPECT_EQ(block().Cu31_Fade_In->GetColor(), 0u) << "unseen for the first second";
    ASSERT_GT(Frames_Until([&] { return block().Cu31_Finished; }, 300), 0);
    EXPECT_NEAR(Frame_Number() - 1 - at_rest, 100 + 63, 1);
    EXPECT_EQ(Plays("3_5_kluch"), 1);
    EXPECT_EQ(block().Cu31_Front->GetColor(), 0u);
    EXPECT_EQ(Quads_From(CU31_ATLAS, CU31_FADE_IN)[0].v[0].col, 0xFF000000u);
    EXPECT_TRUE(Take_Reward(31));
    EXPECT_TRUE(game().quest_collections.first_pieces[2].obtained);
    EXPECT_TRUE(game().task_panel.lines[3].done);
}

// The first and second counted strikes change the target's picture at once, each with its sound; the
// third shows no new picture until its swing ends, when the object is offered. The picture stays
// opaque while the frame fades out.
TEST_F(Close_Ups_30_32_Play_Test, CloseUp32BreaksItsTargetInThreeStrikes)
{
    Start_And_Open(32);
    Frames_Until_At_Rest();
    Frame();
    EXPECT_EQ(Stage_Drawn(), -1);
    Cls_Cu30_32_Tool& swing = block().Cu32_Swing;
    const int expected_at_click[] = {0, 1, 1};
    for (int strike = 0; strike < 3; ++strike) {
        Click_Frame(570, 460);
        EXPECT_EQ(Stage_Drawn(), expected_at_click[strike]) << "strike " << strike + 1;
        EXPECT_EQ(Plays("3_1_tesak1"), strike + 1);
        EXPECT_FALSE(block().Cu32_Finished);
        ASSERT_GT(Frames_Until([&] { return !swing.Swinging; }, 50), 0);
    }
    EXPECT_TRUE(block().Cu32_Finished) << "in the update the third swing ends";
    EXPECT_EQ(Stage_Drawn(), 2);
    EXPECT_TRUE(Take_Reward(32));
    EXPECT_TRUE(game().quest_collections.first_pieces[3].obtained);
    Frames(10);
    EXPECT_LT(block().Cu32_Background->GetColor(), 0xFF000000u);
    EXPECT_EQ(Quads_From(CU32_ATLAS, CU32_STAGES[2])[0].v[0].col, 0xFF000000u);
}

} // namespace
