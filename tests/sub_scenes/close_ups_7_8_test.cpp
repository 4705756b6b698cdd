// The close-ups of chapters 7 and 8 opened by their hotspots on the sample chapters: the zoom ignores
// clicks, the close button never closes them, each script runs to the object, and the object gives its
// rewards; the timings and flights of each script.
#include <cmath>

#include "tests/sub_scenes/chapters_7_8_seam.h"

namespace {

const int ATLAS_65 = 25;
const Box CLOSED_65 = {0, 160, 200, 190};

class Close_Ups_7_8_Test : public Chapters_7_8_Test
{
protected:
    void Expect_Open(int number) { EXPECT_TRUE(frame().open && game().sub_scene == number) << number; }
};

class Close_Up_Play_Test : public Close_Ups_7_8_Test, public testing::WithParamInterface<int>
{
};

// Opened from (500, 370), next to the screen centre, the close-up has ended its zoom by the frame after
// the opening. A longer zoom (here from (100, 80)) ignores clicks on the object and on the script's
// areas: its last step, which ends it, already runs the script. After it,
// the close button does not close the close-up, its script runs to the object, and a click on the object
// during the celebration ends it and takes the object with its rewards.
TEST_P(Close_Up_Play_Test, OpenedByItsHotspotItPlaysToItsRewardAndNeverClosesByItsButton)
{
    const int number = GetParam();
    Open_From_Hotspot(number);
    EXPECT_EQ(Plays("mini_start"), 0) << "a close-up opens without the mini-game sound";
    Cls_Close_Up_Base& close_up = Close_Up(number);
    EXPECT_EQ(celebration().centre_x, number == 66 ? 308.0f : close_up.Reward_X);
    EXPECT_EQ(celebration().centre_y, number == 66 ? 223.0f : close_up.Reward_Y);
    EXPECT_FALSE(frame().zooming);
    EXPECT_EQ(frame().result_fade, 1.0f);

    const bool done = close_up.Script_Done;
    Cls_Sub_Scene_Frame& zoom = frame();
    zoom.zooming = true;
    zoom.zoom_x = zoom.zoom_start_x = 100;
    zoom.zoom_y = zoom.zoom_start_y = 80;
    game().Compute_Axis_Ratios(100, 512, 80, 384, zoom.zoom_ratio_x, zoom.zoom_ratio_y);
    const float points[][2] = {{close_up.Reward_X, close_up.Reward_Y}, {470, 340}, {600, 430}, {500, 650}};
    for (const auto& point : points) {
        Click(point[0], point[1]);
        EXPECT_FALSE(Sub_Scene_Step());
        ASSERT_TRUE(frame().zooming);
    }
    Wait_For_Zoom();
    EXPECT_EQ(close_up.Script_Done, done);
    Click(892, 102);
    Frame();
    Expect_Open(number);
    Play_Close_Up_Script(number);
    Click(892, 102);
    Frame();
    Expect_Open(number);
    EXPECT_NEAR(celebration().timer, 3.99f, 0.001f) << "the celebration starts with the reward step";
    Take_Reward_And_Check(number, close_up.Reward_X, close_up.Reward_Y);
}

INSTANTIATE_TEST_SUITE_P(Chapters7And8, Close_Up_Play_Test, testing::Values(42, 43, 44, 65, 66, 67));

// Close-up 42 opens on a click in (310, 180)-(630, 500) only: its right and bottom edges are outside.
TEST_F(Close_Ups_7_8_Test, Close_Up_42_OpensOnAClickInItsAreaOnly)
{
    Open_From_Hotspot(42);
    Wait_For_Zoom();
    const Cls_Close_Up_42& block = game().sub_scenes->close_up_42;
    const float outside[][2] = {{630, 500}, {630, 340}, {470, 500}, {309, 340}, {470, 179}};
    for (const auto& point : outside) {
        Click(point[0], point[1]);
        Frame();
        EXPECT_FALSE(block.Script_Done) << point[0] << "," << point[1];
    }
    Click(310, 180);
    Frame();
    EXPECT_TRUE(block.Script_Done);
}

// A piece follows the cursor and flies from wherever the click launched it; where it lands it fades
// for 36 updates, and the 37th hands on to the next piece. A piece that one 0.2 s frame carries past its
// place still lands there.
TEST_F(Close_Ups_7_8_Test, Close_Up_43_PiecesLandFadeAndHandOnEvenAfterALongFrame)
{
    Open_From_Hotspot(43);
    Wait_For_Zoom();
    Cls_Close_Up_43& block = game().sub_scenes->close_up_43;
    const Cls_Cu43_Piece& first = block.Cu43_Pieces[0];
    Point(120, 640);
    Frame();
    EXPECT_FALSE(first.Flying);
    EXPECT_EQ(first.X, 120.0f);
    EXPECT_EQ(first.Y, 640.0f);
    Click(120, 640);
    Sub_Scene_Step();
    ASSERT_TRUE(first.Flying);
    EXPECT_NE(first.X, 120.0f) << "it flies from the launching frame on";
    int updates = 0;
    while (first.Sprite->GetColor() == 0xFF000000 && updates < 200) {
        Sub_Scene_Step();
        updates++;
    }
    EXPECT_EQ(first.X, 312.0f);
    EXPECT_EQ(first.Y, 352.0f);
    for (int fading = 2; fading <= 36; fading++) {
        Sub_Scene_Step();
        ASSERT_EQ(block.Cu43_Current, 0) << "fading update " << fading;
    }
    Sub_Scene_Step();
    EXPECT_EQ(block.Cu43_Current, 1);
    EXPECT_EQ(first.Sprite->GetColor(), 0u);

    // 100 px left of its place; a 0.2 s frame moves it 180 px, past the place.
    const Cls_Cu43_Piece& second = block.Cu43_Pieces[1];
    Click(289, 329);
    Sub_Scene_Step();
    ASSERT_TRUE(second.Flying);
    Sub_Scene_Step(0.2f);
    EXPECT_GT(second.X, 389.0f + 15);
    Sub_Scene_Step();
    EXPECT_EQ(second.X, 389.0f);
    EXPECT_EQ(second.Y, 329.0f);
    EXPECT_EQ(second.Sprite->GetColor(), 0xF8000000u) << "landed and fading";
}

// The cover turns opaque in 124 updates whatever the frame time; the object then slides 56 px at
// 100 px/s and is free.
TEST_F(Close_Ups_7_8_Test, Close_Up_44_TheCoverFadesInThenTheObjectSlidesOut)
{
    Open_From_Hotspot(44);
    const Cls_Close_Up_44& block = game().sub_scenes->close_up_44;
    const int earlier = int(block.Cu44_Cover->GetColor() >> 24) / 2; // steps since the opening
    int fading = 0;
    for (int n = 0; block.Cu44_Cover->GetColor() != 0xFF000000 && n < 500; n++) {
        const uint32_t before = block.Cu44_Cover->GetColor();
        Sub_Scene_Step(n % 2 ? 0.02f : 0.005f);
        fading += block.Cu44_Cover->GetColor() != before;
    }
    EXPECT_EQ(earlier + fading, 124);
    EXPECT_EQ(block.Reward_Y, 463.0f);
    int sliding = 0;
    while (!block.Script_Done && sliding < 500) {
        Sub_Scene_Step();
        sliding++;
    }
    EXPECT_NEAR(sliding, 56, 1);
    EXPECT_EQ(block.Reward_Y, 519.0f);
}

// The closed picture is lit (0xFF808080) while the mouse is in the click rectangle and plain otherwise;
// after the click it is gone and the opened picture shows.
TEST_F(Close_Ups_7_8_Test, Close_Up_65_TheClosedPictureLightsUnderTheMouse)
{
    Open_From_Hotspot(65);
    Wait_For_Zoom();
    const struct
    {
        float x, y;
        uint32_t colour;
    } cases[] = {{520, 390, 0xFF808080}, {699, 469, 0xFF808080}, {700, 430, 0xFF000000}, {600, 470, 0xFF000000}};
    for (const auto& c : cases) {
        Point(c.x, c.y);
        Frame();
        const std::vector<hgeQuad> closed = Quads_From(ATLAS_65, CLOSED_65);
        ASSERT_EQ(closed.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(closed[0].v[0].col, c.colour) << c.x << "," << c.y;
    }
    Click(600, 430);
    Frame();
    Frame();
    EXPECT_TRUE(game().sub_scenes->close_up_65.Script_Done);
    EXPECT_TRUE(Quads_From(ATLAS_65, CLOSED_65).empty());
    EXPECT_EQ(Quads_From(ATLAS_65, {410, 160, 200, 240}).size(), 1u);
}

// With no input the object arrives and stands exactly on (527, 340), its box (487, 300)-(567, 380); a
// 0.2 s frame that carries it past its place does not lose it.
TEST_F(Close_Ups_7_8_Test, Close_Up_66_TheObjectArrivesByItselfEvenAfterALongFrame)
{
    for (bool long_frame : {false, true}) {
        SCOPED_TRACE(long_frame ? "a long frame" : "short frames");
        Open_From_Hotspot(66);
        Wait_For_Zoom();
        Cls_Close_Up_66& block = game().sub_scenes->close_up_66;
        int updates = 0;
        while (!block.Script_Done && updates < 500) {
            const bool long_step = long_frame && block.Reward_X > 527 - 45 && block.Reward_X < 527 - 15;
            Sub_Scene_Step(long_step ? 0.2f : 0.01f);
            if (long_step) {
                EXPECT_GT(block.Reward_X, 527.0f + 15);
                long_frame = false;
            }
            updates++;
        }
        ASSERT_TRUE(block.Script_Done);
        EXPECT_EQ(block.Reward_X, 527.0f);
        EXPECT_EQ(block.Reward_Y, 340.0f);
        Frame();
        EXPECT_EQ(block.Reward_Box.x1, 487.0f);
        EXPECT_EQ(block.Reward_Box.y1, 300.0f);
        EXPECT_EQ(block.Reward_Box.x2, 567.0f);
        EXPECT_EQ(block.Reward_Box.y2, 380.0f);
    }
}

// For 0.7 s after the zoom a click on the object takes nothing; then a click on it ends the celebration
// and takes it at once.
TEST_F(Close_Ups_7_8_Test, Close_Up_67_RefusesTheTakeFor0_7Seconds)
{
    Open_From_Hotspot(67);
    Wait_For_Zoom();
    const Cls_Close_Up_67& block = game().sub_scenes->close_up_67;
    int updates = int(std::lrintf(block.Cu67_Timer / 0.01f)); // since the zoom ended
    while (!block.Script_Done && updates < 200) {
        Click(570, 433);
        EXPECT_FALSE(Sub_Scene_Step());
        updates++;
    }
    EXPECT_NEAR(updates, 70, 1);
    EXPECT_GT(celebration().timer, 0.0f);
    Click(570, 433);
    EXPECT_TRUE(Sub_Scene_Step());
    EXPECT_FALSE(frame().open);
}

// Close-ups 42 and 44 both complete task line 1: the second completion sweeps the line again, and it
// ends done.
TEST_F(Close_Ups_7_8_Test, ALineCompletedTwiceSweepsAgainAndEndsDone)
{
    Start(CHAPTER_7_INDEX, 0);
    const Cls_Task_Line& line = game().task_panel.lines[1];
    for (int number : {42, 44}) {
        Click_Hotspot(number);
        Wait_For_Zoom();
        Play_Close_Up_Script(number);
        Take_Reward_And_Check(number, Close_Up(number).Reward_X, Close_Up(number).Reward_Y);
        ASSERT_GT(Frames_Until([&] { return !line.sweeping; }, 1000), 0) << number;
        EXPECT_TRUE(line.done);
        EXPECT_TRUE(line.revealed);
        // The earned piece of the first collection hangs on the pointer until a click lets it go.
        Click(900, 200);
        Frame();
    }
}

} // namespace
