/*
 * Runs the combination lock's puzzle functions without the game, feeding them one mouse position
 * per update. The helpers build mouse paths round the dial centre (512, 279), and Update calls the
 * lock's steps in a fixed order. Each test starts from a preset block and checks the turns
 * counted, the dial window, the wheel values and the skip's spin. The finish comes one update
 * after the unlock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sub_scenes/combination_lock.h"

namespace {

// Each update is taken as 10 ms, so 370 updates make the 3.7 s the skip test allows.
const float DT = 0.01f;

// A click both grabs and lets go of the hand, so a release is a second click, not a button-up.
struct Mouse_Frame
{
    float x, y;
    bool click;
};

// Screen y grows downward, so angles run clockwise from twelve: 0 gives (512, 179), 90 gives (612,
// 279) and 270 gives (412, 279), left of the centre row.
Mouse_Frame On_Circle(double degrees, bool click = false)
{
    const double radians = degrees * M_PI / 180.0;
    return {float(512.0 + 100.0 * std::sin(radians)), float(279.0 - 100.0 * std::cos(radians)), click};
}

// The mouse going round the dial centre at radius 100, 5 degrees per frame, clockwise from twelve
// o'clock, from one angle to another (either way), the last frame included.
std::vector<Mouse_Frame> Dial_Path(double from_degrees, double to_degrees)
{
    std::vector<Mouse_Frame> path;
    const double step = to_degrees >= from_degrees ? 5.0 : -5.0;
    // Rounding keeps the count whole: 0 to 2400 gives 480 frames, and 2760 back to 2400 gives 72
    // frames of -5 degrees.
    const int count = int(std::lround((to_degrees - from_degrees) / step));
    for (int i = 1; i <= count; i++) path.push_back(On_Circle(from_degrees + step * i));
    return path;
}

// Grabs the hand at twelve, turns it to the given angle and lets it go there.
std::vector<Mouse_Frame> Grab_Turn_Release(double to_degrees)
{
    std::vector<Mouse_Frame> path = {On_Circle(0, true)};
    for (const Mouse_Frame& frame : Dial_Path(0, to_degrees)) path.push_back(frame);
    path.push_back(On_Circle(to_degrees, true));
    return path;
}

// The puzzle steps of the lock's update, in their order.
bool Update(Cls_Combination_Lock& block, const Mouse_Frame& mouse, float delta_time = DT)
{
    // The finish check runs before the opening check, so the tests idle once to see the lock
    // unlocked and once more to see it finished.
    Mg28_Finish_Test(block);
    Mg28_Dial_Opening_Test(block, delta_time);
    Mg28_Set_Hand_Boxes(block.Mg28_Hand_Boxes, block.Mg28_Angle);
    for (Cls_Mg28_Wheel& wheel : block.Mg28_Wheels) {
        if (mouse.click && wheel.Hit_Rect.TestPoint(mouse.x, mouse.y) && Mg28_Accepts_Clicks(block))
            Mg28_Advance_Wheel(wheel);
    }
    // The result is true on an update that counts a turn or cancels one; the turns test adds these
    // up as sounds.
    return Mg28_Dial_Step(block, mouse.x, mouse.y, mouse.click);
}

void Play(Cls_Combination_Lock& block, const std::vector<Mouse_Frame>& path)
{
    for (const Mouse_Frame& frame : path) Update(block, frame);
}

void Idle(Cls_Combination_Lock& block, int updates)
{
    // With no click and the mouse far from the dial, idle updates only let the timed steps run.
    for (int i = 0; i < updates; i++) Update(block, {900, 700, false});
}

Cls_Combination_Lock Fresh_Block()
{
    Cls_Combination_Lock block;
    Mg28_Preset(block);
    return block;
}

TEST(CombinationLock, DialOpensOnlyWhenLetGoAt640AfterSixTurnsOrEighteen)
{
    struct Case
    {
        double degrees;
        bool opens;
    };
    // A turn is counted at each crossing of 270 + 360k degrees, so 2400 gives six turns and 2040
    // five. Only six or eighteen turns open, and only when let go between 225 and 255 past them.
    const Case cases[] = {
        {6 * 360 + 240, true},   {5 * 360 + 240, false}, {7 * 360 + 240, false}, {18 * 360 + 240, true},
        {6 * 360 + 225, true},   {6 * 360 + 255, true},  {6 * 360 + 215, false}, {6 * 360 + 265, false},
        {12 * 360 + 240, false}, {240, false},
    };
    for (const Case& c : cases) {
        Cls_Combination_Lock block = Fresh_Block();
        Play(block, Grab_Turn_Release(c.degrees));
        EXPECT_FALSE(block.Mg28_Dragging);
        Idle(block, 1);
        EXPECT_EQ(block.Mg28_Unlocked, c.opens) << c.degrees << " degrees";
        EXPECT_TRUE(std::isfinite(block.Mg28_Angle));
    }
}

TEST(CombinationLock, TurnsAreCountedOnTheLeftCrossingAndAnAnticlockwiseTurnCancelsOne)
{
    Cls_Combination_Lock block = Fresh_Block();
    std::vector<Mouse_Frame> path = {On_Circle(0, true)};
    int sounds = 0;
    // Forward to 2760 crosses 270 + 360k for k from 0 to 6, seven turns. Going back to 2400
    // recrosses 2430 once, so 6 turns remain after 8 sound updates.
    for (const Mouse_Frame& frame : Dial_Path(0, 7 * 360 + 240)) path.push_back(frame);
    for (const Mouse_Frame& frame : Dial_Path(7 * 360 + 240, 6 * 360 + 240)) path.push_back(frame);
    path.push_back(On_Circle(6 * 360 + 240, true));
    for (const Mouse_Frame& frame : path) sounds += Update(block, frame);
    EXPECT_EQ(block.Mg28_Turns, 6);
    EXPECT_EQ(sounds, 8);
    Idle(block, 1);
    EXPECT_TRUE(block.Mg28_Unlocked);
}

TEST(CombinationLock, PassingTheWindowWhileHoldingDoesNothing)
{
    Cls_Combination_Lock block = Fresh_Block();
    std::vector<Mouse_Frame> path = {On_Circle(0, true)};
    for (const Mouse_Frame& frame : Dial_Path(0, 6 * 360 + 240)) path.push_back(frame);
    for (int i = 0; i < 20; i++) path.push_back(On_Circle(6 * 360 + 240));
    for (const Mouse_Frame& frame : Dial_Path(6 * 360 + 240, 6 * 360 + 300)) path.push_back(frame);
    path.push_back(On_Circle(6 * 360 + 300, true));
    Play(block, path);
    Idle(block, 5);
    EXPECT_FALSE(block.Mg28_Unlocked);
    EXPECT_FALSE(block.Mg28_Dragging);
}

TEST(CombinationLock, MouseOnTheDialCentreKeepsTheHandWhereItWas)
{
    Cls_Combination_Lock block = Fresh_Block();
    Play(block, {On_Circle(0, true), On_Circle(5), On_Circle(10), On_Circle(15)});
    const float angle = block.Mg28_Angle;
    Update(block, {512, 279, false});
    EXPECT_EQ(block.Mg28_Angle, angle);
    Update(block, {512, 279, true}); // let go on the centre
    EXPECT_EQ(block.Mg28_Angle, angle);
    EXPECT_FALSE(block.Mg28_Dragging);

    // The skip's spin from there still reaches the window.
    Mg28_Skip_Action(block);
    for (int i = 0; i < 370 && !block.Mg28_Unlocked; i++) Idle(block, 1);
    EXPECT_TRUE(block.Mg28_Unlocked);
}

TEST(CombinationLock, ThePreviousMouseRowIsKeptAcrossGrabs)
{
    Cls_Combination_Lock block = Fresh_Block();
    // At 80 degrees the mouse is near y 262, above the centre row, and that row side is still
    // remembered after the release.
    Play(block, Grab_Turn_Release(80)); // let go above the centre row
    // Grabbed again by the root of the hand, below the row and left of the centre: the first held
    // update counts a turn backwards.
    Update(block, {505, 285, true});
    ASSERT_TRUE(block.Mg28_Dragging);
    // The move from above the row to below it, left of the centre, counts as a backward crossing:
    // 0 becomes -1.
    EXPECT_TRUE(Update(block, {505, 285, false}));
    EXPECT_EQ(block.Mg28_Turns, -1);
}

TEST(CombinationLock, WheelsNeedOneFiveSevenAndNineClicks)
{
    Cls_Combination_Lock block = Fresh_Block();
    // The wheels start at 0 to 3, so 1, 5, 7 and 9 clicks make 1, 6, 9 and 12, and the last wraps
    // to 2.
    const int clicks[MG28_WHEEL_COUNT] = {1, 5, 7, 9};
    for (int i = 0; i < MG28_WHEEL_COUNT; i++) {
        const Cls_Mg28_Wheel& wheel = block.Mg28_Wheels[i];
        EXPECT_EQ(wheel.Value, i);
        for (int k = 0; k < clicks[i]; k++) Update(block, {wheel.X + 14, wheel.Y - 15, true});
    }
    EXPECT_TRUE(Mg28_Wheels_Right(block));
    Update(block, {block.Mg28_Wheels[0].X + 15, block.Mg28_Wheels[0].Y, true}); // just outside
    EXPECT_TRUE(Mg28_Wheels_Right(block));
    Idle(block, 3);
    EXPECT_FALSE(block.Mg28_Finished); // the dial is still shut

    Play(block, Grab_Turn_Release(6 * 360 + 240));
    Idle(block, 1);
    ASSERT_TRUE(block.Mg28_Unlocked);
    EXPECT_FALSE(block.Mg28_Finished);
    Idle(block, 1);
    EXPECT_TRUE(block.Mg28_Finished);
    EXPECT_FALSE(Mg28_Accepts_Clicks(block));
}

TEST(CombinationLock, NineAdvancesToZero)
{
    Cls_Mg28_Wheel wheel;
    wheel.Value = 9;
    Mg28_Advance_Wheel(wheel);
    EXPECT_EQ(wheel.Value, 0);
}

TEST(CombinationLock, SkipSetsTheWheelsAndSpinsTheDialOpen)
{
    struct Case
    {
        float angle;
        float within_seconds;
    };
    // From 0, and from just above the window (on through 24 pi and up again), the longest way.
    const Case cases[] = {{0.0f, 3.7f}, {42.2f, 3.8f}};
    for (const Case& c : cases) {
        Cls_Combination_Lock block = Fresh_Block();
        block.Mg28_Angle = c.angle;
        block.Mg28_Dragging = true;
        Mg28_Skip_Action(block);
        EXPECT_TRUE(Mg28_Wheels_Right(block));
        EXPECT_FALSE(block.Mg28_Dragging);
        int updates = 0;
        while (!block.Mg28_Unlocked && updates < 1000) {
            Idle(block, 1);
            updates++;
        }
        EXPECT_LE(updates * DT, c.within_seconds) << "from " << c.angle;
        // These bounds bracket the window the hand must rest in. The start at 42.2 lies just above
        // the upper one.
        EXPECT_GT(block.Mg28_Angle, 41.587905f);
        EXPECT_LT(block.Mg28_Angle, 42.187905f);
        Idle(block, 1);
        EXPECT_TRUE(block.Mg28_Finished);
    }
}

} // namespace
