#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "panels/motion.h"
#include "tests/panels/panels_test.h"

namespace {

const Motion_Frame AT_100_FPS = {0.01f, 100, false};

TEST(Motion, AxisRatiosKeepThePointOnItsLine)
{
    struct Case
    {
        float sx, tx, sy, ty, rx, ry;
    } cases[] = {
        {0, 100, 0, 50, 1.0f, 0.5f}, {0, 50, 0, 100, 0.5f, 1.0f}, {10, 60, 10, 60, 1.0f, 1.0f},
        {0, 100, 7, 7, 1.0f, 0.0f},  {7, 7, 0, 100, 0.0f, 1.0f},  {5, 5, 5, 5, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float rx = -1, ry = -1;
        Axis_Ratios(c.sx, c.tx, c.sy, c.ty, rx, ry);
        EXPECT_FLOAT_EQ(rx, c.rx) << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty;
        EXPECT_FLOAT_EQ(ry, c.ry) << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty;
    }
    float rx, ry;
    Axis_Ratios_Int(0, 100, 3, 3, rx, ry);
    EXPECT_EQ(rx, 1.0f);
    EXPECT_EQ(ry, 0.0f);
    Axis_Ratios_Int(4, 4, 0, 100, rx, ry);
    EXPECT_EQ(rx, 0.0f);
    EXPECT_EQ(ry, 1.0f);
    Axis_Ratios_Int(0, 100, 0, 50, rx, ry);
    EXPECT_EQ(rx, 1.0f);
    EXPECT_EQ(ry, 0.5f);
}

TEST(Motion, AStartOnItsTargetStaysStill)
{
    float rx, ry, x = 5, y = 5;
    Axis_Ratios(5, 5, 5, 5, rx, ry);
    Step_Towards(AT_100_FPS, 5, 5, 5, 5, rx, ry, 1.0f, x, y);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 5.0f);
}

TEST(Motion, OneStepIsThreeHundredPixelsASecondOrHalfAPixelNearTheTargetInSlowSubScenes)
{
    struct Case
    {
        Motion_Frame frame;
        float speed;
        float expected_x;
    } cases[] = {
        {{0.01f, 100, false}, 1.0f, 3.0f},  // full step at 100 fps
        {{0.008f, 110, true}, 1.0f, 2.4f},  // 110 fps and above: always the full step
        {{0.01f, 100, true}, 1.0f, 0.5f},   // slow step near the target
        {{0.01f, 100, false}, 7.0f, 15.0f}, // speed capped at 5
        {{0.01f, 100, true}, 7.0f, 2.5f},
    };
    for (const Case& c : cases) {
        // 40 px from the target on x, 200 on y: near on one axis.
        float x = 0, y = 0;
        Step_Towards(c.frame, 0, 40, 0, 200, 1.0f, 0.0f, c.speed, x, y);
        EXPECT_NEAR(x, c.expected_x, 1e-4) << c.frame.fps << " fps, slow " << c.frame.slow_step_allowed;
        EXPECT_EQ(y, 0.0f);
    }
    // Far from the target on both axes the slow step does not apply.
    float x = 0, y = 0;
    Step_Towards({0.01f, 100, true}, 0, 400, 0, 400, 1.0f, 1.0f, 1.0f, x, y);
    EXPECT_NEAR(x, 3.0f, 1e-4);
    EXPECT_NEAR(y, 3.0f, 1e-4);
}

TEST(Motion, TheSlowStepAppliesOnlyInAnOpenFrameOfTheSlowSubScenes)
{
    EXPECT_TRUE(Slow_Step_Allowed(true, 1));
    EXPECT_FALSE(Slow_Step_Allowed(false, 1));
    EXPECT_FALSE(Slow_Step_Allowed(true, 0));
    const int full_step[] = {3,  5,  7,  11, 12, 14, 15, 20, 21, 29, 34, 36, 37, 38, 39, 40, 41, 43, 45,
                             47, 48, 50, 51, 53, 56, 57, 58, 61, 62, 63, 64, 65, 66, 68, 71, 74, 75};
    for (int n = 1; n <= 75; ++n) {
        const bool listed = std::find(std::begin(full_step), std::end(full_step), n) != std::end(full_step);
        EXPECT_EQ(Slow_Step_Allowed(true, n), !listed) << n;
    }
}

TEST(Motion, APointPastItsTargetKeepsGoing)
{
    float x = 99, y = 0;
    Step_Towards(AT_100_FPS, 0, 100, 0, 0, 1.0f, 0.0f, 1.0f, x, y);
    EXPECT_NEAR(x, 102.0f, 1e-4);
    Step_Towards(AT_100_FPS, 0, 100, 0, 0, 1.0f, 0.0f, 1.0f, x, y);
    EXPECT_NEAR(x, 105.0f, 1e-4);
    // Towards smaller values when the target is not above the start.
    x = 50;
    Step_Towards(AT_100_FPS, 100, 0, 0, 0, 1.0f, 0.0f, 1.0f, x, y);
    EXPECT_NEAR(x, 47.0f, 1e-4);
}

TEST(Motion, AFlightToItsTargetClearsItsFlagOnTheCallAfterArrivalWithoutSnapping)
{
    bool x_moves, x_increases, y_moves, y_decreases = false;
    Move_Directions(0, 10, 30, 0, x_moves, x_increases, y_moves, y_decreases);
    EXPECT_TRUE(x_moves && x_increases && y_moves && y_decreases);
    float rx, ry;
    Axis_Ratios_Int(0, 30, 10, 0, rx, ry);
    bool moving = true;
    float x = 0, y = 10;
    int reached_on = 0, cleared_on = 0;
    for (int call = 1; call <= 100 && moving; ++call) {
        const float before_x = x, before_y = y;
        Step_To_Target(AT_100_FPS, 0, 10, 30, 0, moving, x_moves, x_increases, y_moves, y_decreases, rx, ry, 300.0f, x,
                       y);
        if (!moving) {
            cleared_on = call;
            EXPECT_EQ(x, before_x); // no step and no snap on the clearing call
            EXPECT_EQ(y, before_y);
        } else if (!reached_on && x >= 30.0f && y <= 0.0f) {
            reached_on = call;
        }
    }
    EXPECT_GE(reached_on, 10);
    EXPECT_EQ(cleared_on, reached_on + 1);
    EXPECT_NEAR(x, 30.0f, 3.01f);

    // A flight along one axis moves that axis alone at the full speed and stops past the target.
    Move_Directions(0, 5, 10, 5, x_moves, x_increases, y_moves, y_decreases);
    EXPECT_FALSE(y_moves);
    moving = true;
    x = 0;
    y = 5;
    Step_To_Target(AT_100_FPS, 0, 5, 10, 5, moving, x_moves, x_increases, y_moves, y_decreases, 1, 0, 600.0f, x, y);
    Step_To_Target(AT_100_FPS, 0, 5, 10, 5, moving, x_moves, x_increases, y_moves, y_decreases, 1, 0, 600.0f, x, y);
    EXPECT_NEAR(x, 12.0f, 1e-4);
    EXPECT_TRUE(moving);
    Step_To_Target(AT_100_FPS, 0, 5, 10, 5, moving, x_moves, x_increases, y_moves, y_decreases, 1, 0, 600.0f, x, y);
    EXPECT_FALSE(moving);
    EXPECT_NEAR(x, 12.0f, 1e-4);
}

TEST(Motion, AnglesWrapOnce)
{
    struct Case
    {
        float angle, wrapped;
    } cases[] = {{-10, 350}, {370, 10}, {360, 360}, {0, 0}, {-400, -40}, {725, 365}};
    for (const Case& c : cases) {
        float a = c.angle;
        Wrap_Degrees(a);
        EXPECT_EQ(a, c.wrapped) << c.angle;
    }
}

// Frames of 0.01 s: 150 and 200 degrees per second step exactly, so those turns land on their targets.
TEST(Motion, ATurnEndsOnItsTargetOnReachingItOrOnlyOncePastIt)
{
    struct Case
    {
        float from, target;
        bool decreasing;
        float speed;
        Turn_End end;
        int frames;
        float ended_at;
    } cases[] = {
        {350, 380, false, 90, Turn_End::ON_PASSING, 34, 20},    // through 360, wrapped once it ends
        {350, 380, false, 90, Turn_End::ON_REACHING, 34, 20},   // never lands exactly
        {90, 0, true, 200, Turn_End::ON_REACHING, 45, 0},       // lands on 0 in frame 45
        {90, 0, true, 200, Turn_End::ON_PASSING, 46, 0},        // and passes it in frame 46
        {90, -270, true, 150, Turn_End::ON_REACHING, 240, 90},  // a whole circle down, wrapped
        {0, -90, true, 150, Turn_End::ON_PASSING, 61, 270},     // a quarter down from 0, wrapped
        {170, 290, false, 150, Turn_End::ON_REACHING, 80, 290}, // 120 degrees up
    };
    for (const Case& c : cases) {
        bool running = true;
        float angle = c.from;
        int frames = 0;
        while (running && frames < 1000) {
            Turn_Towards(0.01f, running, c.decreasing, c.speed, angle, c.target, c.end);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.from << " -> " << c.target;
        EXPECT_EQ(angle, c.ended_at) << c.from << " -> " << c.target;
        // A stopped turn does nothing.
        Turn_Towards(0.01f, running, c.decreasing, c.speed, angle, c.target, c.end);
        EXPECT_EQ(angle, c.ended_at);
    }
}

TEST(Motion, ArriveOrSnapEndsAFlightWithinItsWindowOrPastItsTarget)
{
    struct Case
    {
        float x, y;
        bool arrived;
    } cases[] = {
        {95, 45, false},   // 5 px away on both axes, window 2
        {99, 49.5f, true}, // inside the window
        {130, 49, true},   // a long frame carried it past on x, inside on y
        {130, 20, false},  // past on x, still short on y
        {140, 70, true},   // past on both
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        EXPECT_EQ(Arrive_Or_Snap(0, 0, 100, 50, 2.0f, x, y), c.arrived) << c.x << "," << c.y;
        if (c.arrived) {
            EXPECT_EQ(x, 100.0f);
            EXPECT_EQ(y, 50.0f);
        } else {
            EXPECT_EQ(x, c.x);
        }
    }
    // Towards smaller values, and along one axis.
    float x = -5, y = 10;
    EXPECT_TRUE(Arrive_Or_Snap(100, 10, 0, 10, 2.0f, x, y));
    EXPECT_EQ(x, 0.0f);
}

// The game's own motion methods read the frame from the running game: its delta time, the engine's
// frame rate (0 read as 100) and the open sub-scene.
TEST_F(Panels_Test, TheGamesStepSlowsNearItsTargetOnlyInAnOpenFrameOfASlowSubScene)
{
    auto game = Make_Chapter(0, {"<sc>2<end>"});
    struct Case
    {
        bool frame_open;
        int sub_scene;
        int fps_zero_frames;
        float expected_x;
    } cases[] = {
        {true, 1, 0, 0.5f}, {true, 3, 0, 3.0f}, {true, 68, 0, 3.0f}, {false, 0, 0, 3.0f}, {true, 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        game->sub_scene_frame.open = c.frame_open;
        game->sub_scene = c.sub_scene;
        engine->Set_Fps_Zero_Frames(c.fps_zero_frames);
        float x = 0, y = 0;
        game->Move_Point_Towards(0, 40, 0, 200, 1.0f, 0.0f, 1.0f, x, y);
        EXPECT_NEAR(x, c.expected_x, 1e-4) << "sub-scene " << c.sub_scene << ", frame open " << c.frame_open;
    }
}

// The game's own turn ends only once the angle has passed its target.
TEST_F(Panels_Test, TheGamesTurnRunsOneFrameMoreWhenItLandsOnItsTarget)
{
    auto game = Make_Chapter(0, {"<sc>2<end>"});
    bool running = true;
    float angle = 90;
    int frames = 0;
    while (running && frames < 1000) {
        game->Rotate_Angle_Towards(running, true, 200.0f, angle, 0.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 46);
    EXPECT_EQ(angle, 0.0f);
}

} // namespace
