#include <gtest/gtest.h>

#include "sub_scenes/close_ups_30_32.h"

namespace {

const float DT = 0.01f;

// Runs one swing's updates from a click at (x, y) while the real mouse wanders off, clicking on every
// update; returns the number of updates the swing took and checks the cursor stays held.
int Swing(Cls_Cu30_32_Tool& swing, float x, float y, bool& counted)
{
    float mouse_x = x, mouse_y = y;
    counted = Cu30_32_Tool_Update(swing, true, mouse_x, mouse_y, DT);
    int updates = 1;
    while (swing.Swinging && updates < 100) {
        mouse_x = x + 50.0f * float(updates);
        mouse_y = y - 7.0f;
        const int hits = swing.Hits;
        EXPECT_FALSE(Cu30_32_Tool_Update(swing, true, mouse_x, mouse_y, DT)); // clicks in a swing are ignored
        EXPECT_EQ(mouse_x, x);
        EXPECT_EQ(mouse_y, y);
        if (swing.Swinging) {
            EXPECT_EQ(swing.Hits, hits);
        }
        updates++;
    }
    return updates;
}

TEST(CloseUps30To32, AClickOutsideTheStrikeBoxOnlySwingsTheTool)
{
    Cls_Close_Ups_30_32 block;
    Cu30_Preset(block);
    Cu32_Preset(block);
    struct Case
    {
        Cls_Cu30_32_Tool* swing;
        float x, y;
        int hits;
    };
    // Each strike area's corners: the right and bottom edges lie outside.
    const Case cases[] = {{&block.Cu30_Swing, 921, 200, 2},
                          {&block.Cu30_Swing, 300, 100, 2},
                          {&block.Cu32_Swing, 610, 450, 0},
                          {&block.Cu32_Swing, 570, 500, 0}};
    for (const Case& c : cases) {
        bool counted = true;
        const int updates = Swing(*c.swing, c.x, c.y, counted);
        EXPECT_FALSE(counted);
        EXPECT_EQ(c.swing->Hits, c.hits);
        EXPECT_GE(updates, 11); // about a tenth of a second
        EXPECT_LE(updates, 14);
        EXPECT_EQ(c.swing->Swing_Angle, 0.0f);
        EXPECT_FALSE(c.swing->Swing_Back);
    }
}

TEST(CloseUps30To32, OneCountedStrikeLoosensThePartWhichSlidesDownInAboutHalfASecond)
{
    Cls_Close_Ups_30_32 block;
    Cu30_Preset(block);
    float mouse_x = 441, mouse_y = -113; // the strike area's top-left corner is inside
    const bool counted = Cu30_32_Tool_Update(block.Cu30_Swing, true, mouse_x, mouse_y, DT);
    EXPECT_TRUE(counted);
    EXPECT_EQ(block.Cu30_Swing.Hits, 3);
    while (block.Cu30_Swing.Swinging) Cu30_32_Tool_Update(block.Cu30_Swing, false, mouse_x, mouse_y, DT);
    EXPECT_EQ(block.Cu30_Swing.Hits, CU30_32_STRIKES_DONE);

    int updates = 1;
    while (!Cu30_Slide_Step(block.Cu30_Part_Y, DT)) updates++;
    EXPECT_GE(updates, 55);
    EXPECT_LE(updates, 58);
    EXPECT_EQ(block.Cu30_Part_Y, 453.0f);
    // A long frame ends the slide at once, on the rest point.
    float part_y = 173;
    EXPECT_TRUE(Cu30_Slide_Step(part_y, 1.0f));
    EXPECT_EQ(part_y, 453.0f);
}

TEST(CloseUps30To32, ThreeStrikesChangeTheTargetTwiceAndEndWithTheThirdSwing)
{
    Cls_Close_Ups_30_32 block;
    Cu32_Preset(block);
    Cls_Cu30_32_Tool& swing = block.Cu32_Swing;
    EXPECT_EQ(Cu32_Stage(swing.Hits), -1);
    const int stage_after_click[] = {0, 1, 1};
    for (int strike = 0; strike < 3; strike++) {
        float mouse_x = 530, mouse_y = 420;
        EXPECT_TRUE(Cu30_32_Tool_Update(swing, true, mouse_x, mouse_y, DT));
        EXPECT_EQ(Cu32_Stage(swing.Hits), stage_after_click[strike]) << "strike " << strike + 1;
        while (swing.Swinging) {
            Cu30_32_Tool_Update(swing, false, mouse_x, mouse_y, DT);
            if (swing.Swinging) {
                EXPECT_EQ(swing.Hits, strike + 1);
            }
        }
    }
    EXPECT_EQ(swing.Hits, CU30_32_STRIKES_DONE);
    EXPECT_EQ(Cu32_Stage(swing.Hits), 2);
}

} // namespace
