/*
 * Tests the chandelier mini-game's functions on a Cls_Chandelier block that is reset by
 * Mg14_Preset before each test. They cover where candles sit under the swing, how a landing is
 * judged, the stone's flight from the slingshot, the skip and the chandelier's fall, the swing's
 * range, the aiming area and the slingshot clamp. Fly drives Mg14_Stone_Step frame by frame, so it
 * only ends early after Mg14_Shoot has started a flight. The skip tests call Mg14_Skip_Action,
 * then Mg14_All_Out_Test, then Mg14_Fall_Step, in the order one frame uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sub_scenes/chandelier.h"

namespace {

const float DT = 0.01f;
const Motion_Frame FRAME = {DT, 100, false};

struct Chandelier_Test : ::testing::Test
{
    Cls_Chandelier block;

    // The slingshot starts under mouse x 512, which lies inside the clamp range 172..852 checked
    // below, so it stands at 512.
    void SetUp() override { Mg14_Preset(block, 512); }

    // Flies the stone until it lands; returns the landing.
    Cls_Mg14_Landing Fly(const Motion_Frame& frame = FRAME, int* frames = nullptr)
    {
        // Counting starts at 1, so *frames includes the step that lands. Every step that does not
        // land must leave the stone flying, for at most 999 steps.
        for (int i = 1; i < 1000; i++) {
            const Cls_Mg14_Stone_Step step = Mg14_Stone_Step(block, frame);
            if (step.Landed) {
                if (frames) *frames = i;
                return step.Landing;
            }
            EXPECT_TRUE(block.Mg14_Stone_Flying);
        }
        ADD_FAILURE() << "the stone never landed";
        // A flight that never lands yields a default-built landing after the failure is recorded.
        return {};
    }
};

TEST_F(Chandelier_Test, TheCandlePointAtSwingAngleZeroIsTheBasePoint)
{
    for (const Cls_Mg14_Candle_Param& candle : Mg14_Candle_Params) {
        float x, y;
        // At swing angle 0 each candle must sit exactly on its base point, compared with EXPECT_EQ
        // rather than a tolerance.
        Mg14_Candle_Point(candle.Base_X, candle.Base_Y, candle.Vertical_Factor, MG14_HANGING_Y, 0, x, y);
        EXPECT_EQ(x, candle.Base_X);
        EXPECT_EQ(y, candle.Base_Y);
    }
    // Swung, a candle moves against the angle's sign in x, and by its vertical factor in y.
    const Cls_Mg14_Candle_Param& candle = Mg14_Candle_Params[1];
    float left_x, left_y, right_x, right_y;
    Mg14_Candle_Point(candle.Base_X, candle.Base_Y, candle.Vertical_Factor, MG14_HANGING_Y, 0.1f, right_x, right_y);
    Mg14_Candle_Point(candle.Base_X, candle.Base_Y, candle.Vertical_Factor, MG14_HANGING_Y, -0.1f, left_x, left_y);
    // The chord is the distance the candle's base point moves when rotated by 0.1 rad about the
    // point (511, MG14_HANGING_Y); sqrt(2(1 - cos a)) equals 2 sin(a/2).
    const float dx = 511 - candle.Base_X, dy = MG14_HANGING_Y - candle.Base_Y;
    const float chord = std::sqrt(dx * dx + dy * dy) * std::sqrt(2 * (1 - std::cos(0.1f)));
    EXPECT_NEAR(right_x, candle.Base_X - chord * std::cos(0.1f), 1e-3);
    EXPECT_NEAR(left_x, candle.Base_X + chord * std::cos(0.1f), 1e-3);
    // The y offset is the chord times sin(0.1) scaled by 7, while the x offset uses cos(0.1)
    // unscaled.
    EXPECT_NEAR(right_y, candle.Base_Y + 7 * chord * std::sin(0.1f), 1e-3);
    EXPECT_NEAR(left_y, candle.Base_Y - 7 * chord * std::sin(0.1f), 1e-3);

    block.Mg14_Swing_Angle = 0.1f;
    Mg14_Place_Candles(block);
    EXPECT_FLOAT_EQ(block.Mg14_Candles[1].X, right_x);
    // The hit rectangle reaches 9.5 px right of the placed candle but not 10 px, so a landing
    // about 10 px off misses.
    EXPECT_TRUE(block.Mg14_Candles[1].Hit_Rect.TestPoint(right_x + 9.5f, right_y - 10));
    EXPECT_FALSE(block.Mg14_Candles[1].Hit_Rect.TestPoint(right_x + 10, right_y));
}

TEST_F(Chandelier_Test, ALandingPutsOutTheFirstLitCandleThereElseRelightsTheLowestDarkOne)
{
    struct Case
    {
        const char* name;
        unsigned lit_before; // bit i: candle i burns
        int target;          // candle whose base point is hit, -1 for a miss
        int put_out, relit;
        unsigned lit_after;
    };
    // In the masks, 0x3F means all six candles burn and 0x3B means all except candle 2. A target
    // of -1 lands at (300, 500), away from every base point.
    const Case cases[] = {
        {"hit a burning candle", 0x3F, 2, 2, -1, 0x3B},
        {"miss with all burning", 0x3F, -1, -1, -1, 0x3F},
        {"miss relights the lowest dark", 0x0F, -1, -1, 4, 0x1F},
        {"a dark candle hit relights the lowest", 0x3A, 2, -1, 0, 0x3B},
        {"the hit dark candle may be the one relit", 0x3E, 0, -1, 0, 0x3F},
        {"the last burning candle goes out", 0x20, 5, 5, -1, 0x00},
    };
    for (const Case& c : cases) {
        Mg14_Preset(block, 512);
        for (int i = 0; i < MG14_CANDLE_COUNT; i++) block.Mg14_Candles[i].Lit = (c.lit_before >> i) & 1;
        const float x = c.target < 0 ? 300 : Mg14_Candle_Params[c.target].Base_X;
        const float y = c.target < 0 ? 500 : Mg14_Candle_Params[c.target].Base_Y;
        const Cls_Mg14_Landing landing = Mg14_Land_Stone(block, x, y);
        EXPECT_EQ(landing.Put_Out, c.put_out) << c.name;
        EXPECT_EQ(landing.Relit, c.relit) << c.name;
        unsigned lit = 0;
        for (int i = 0; i < MG14_CANDLE_COUNT; i++) lit |= unsigned(block.Mg14_Candles[i].Lit) << i;
        EXPECT_EQ(lit, c.lit_after) << c.name;
    }
}

TEST_F(Chandelier_Test, OneStoneFliesAtATimeFromTheSlingshotToTheClickedPoint)
{
    const Cls_Mg14_Candle_Param& candle = Mg14_Candle_Params[3];
    ASSERT_TRUE(Mg14_Shoot(block, candle.Base_X, candle.Base_Y));
    EXPECT_EQ(block.Mg14_Stone_Start_X, 512);
    // The stone starts at the slingshot x of 512, at y 584.
    EXPECT_EQ(block.Mg14_Stone_Start_Y, 584);
    EXPECT_FALSE(Mg14_Shoot(block, 400, 400)) << "a stone already flies";
    EXPECT_EQ(block.Mg14_Stone_Target_X, candle.Base_X);
    int frames = 0;
    const Cls_Mg14_Landing landing = Fly(FRAME, &frames);
    EXPECT_EQ(landing.Put_Out, 3);
    EXPECT_FALSE(block.Mg14_Stone_Flying);
    // 300 px/s on the longer axis, the last 15 px not flown.
    EXPECT_NEAR(frames, (584 - candle.Base_Y - 15) / 3 + 1, 1.5);
    EXPECT_TRUE(Mg14_Shoot(block, 400, 400));
}

TEST_F(Chandelier_Test, TheHitIsJudgedWhereTheCandlesAreAtTheLanding)
{
    const Cls_Mg14_Candle_Param& candle = Mg14_Candle_Params[4];
    ASSERT_TRUE(Mg14_Shoot(block, candle.Base_X, candle.Base_Y));
    // The swing is set after the shot, so only the candle positions at landing time decide the
    // hit.
    block.Mg14_Swing_Angle = 0.1f; // candle 4 swings more than 10 px away before the stone arrives
    Mg14_Place_Candles(block);
    const Cls_Mg14_Landing landing = Fly();
    EXPECT_EQ(landing.Put_Out, -1);
    EXPECT_TRUE(block.Mg14_Candles[4].Lit);
}

TEST_F(Chandelier_Test, AStoneOnALongFrameStillLands)
{
    for (float dt : {0.1f, 0.25f, 0.5f}) {
        Mg14_Preset(block, 700);
        ASSERT_TRUE(Mg14_Shoot(block, 300, 200));
        int frames = 0;
        const Cls_Mg14_Landing landing = Fly({dt, 100, false}, &frames);
        // The flight must end within about 1.2 s however long the frame is. At dt 0.25 this allows
        // ceil(4.8) + 2 = 7 frames.
        EXPECT_LE(frames, int(std::ceil(1.2f / dt)) + 2) << "dt " << dt;
        EXPECT_EQ(landing.Put_Out, -1);
        // The stone ends exactly on the clicked point even when a long frame would carry it past.
        EXPECT_EQ(block.Mg14_Stone_X, 300);
        EXPECT_EQ(block.Mg14_Stone_Y, 200);
    }
}

TEST_F(Chandelier_Test, TheSkipPutsEveryCandleOutAndTheChandelierFallsOnce)
{
    block.Mg14_Candles[2].Lit = false;
    // The returned mask lists the candles that burned before the skip: 0x3F without bit 2 gives
    // 0x3B.
    EXPECT_EQ(Mg14_Skip_Action(block), 0x3B);
    EXPECT_TRUE(block.Mg14_Skip);
    // The same frame: the all-out test and the first step of the fall.
    EXPECT_TRUE(Mg14_All_Out_Test(block));
    Mg14_Fall_Step(block, DT);
    EXPECT_FLOAT_EQ(block.Mg14_Suspension_Y, 132);
    // The all-out test reports true once and then stays false.
    EXPECT_FALSE(Mg14_All_Out_Test(block)) << "latched";

    bool solved = false;
    int sounds = 0, dust_frames = 0, frames = 1;
    // frames already counts the fall step taken above, so it ends one past the step that landed.
    for (; frames < 200 && !solved; frames++) {
        const Cls_Mg14_Fall fall = Mg14_Fall_Step(block, DT);
        dust_frames += fall.Dust;
        if (fall.Landed && !solved) {
            sounds++;
            solved = true;
        }
    }
    // Landed keeps holding after the landing, but the loop above counts only the first one as a
    // sound.
    for (int i = 0; i < 10; i++) EXPECT_TRUE(Mg14_Fall_Step(block, DT).Landed);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(block.Mg14_Suspension_Y, MG14_FALLEN_Y);
    // 89 px at 200 px/s is 0.445 s, about 45 frames of 0.01 s.
    EXPECT_NEAR(frames, 45, 1); // 89 px at 200 px/s
    EXPECT_GE(dust_frames, 4);
    EXPECT_LE(dust_frames, 5);
    EXPECT_FALSE(Mg14_Shoot(block, 400, 400)) << "no shot once all are out";
}

TEST_F(Chandelier_Test, NoStoneFliesOnOnceAllAreOut)
{
    ASSERT_TRUE(Mg14_Shoot(block, 400, 400));
    Mg14_Skip_Action(block);
    Mg14_All_Out_Test(block);
    const float x = block.Mg14_Stone_X;
    // Once every candle is out, a stone that is still flying neither moves nor lands.
    EXPECT_FALSE(Mg14_Stone_Step(block, FRAME).Landed);
    EXPECT_EQ(block.Mg14_Stone_X, x);
}

TEST_F(Chandelier_Test, TheChandelierSwingsATenthOfARadianEachWay)
{
    float lowest = 0, highest = 0;
    int turns = 0;
    bool direction = block.Mg14_Swing_Direction;
    for (int i = 0; i < 1000; i++) {
        // 1000 steps of 0.01 s cover 10 s. A half swing takes about 2.1 s, so at least three
        // direction turns are expected.
        Mg14_Swing_Step(block, DT);
        lowest = std::min(lowest, block.Mg14_Swing_Angle);
        highest = std::max(highest, block.Mg14_Swing_Angle);
        turns += block.Mg14_Swing_Direction != direction;
        direction = block.Mg14_Swing_Direction;
        EXPECT_GT(block.Mg14_Swing_Speed, 0.0f);
        EXPECT_LE(block.Mg14_Swing_Speed, 0.1f);
    }
    EXPECT_GT(highest, 0.1f);
    EXPECT_LT(highest, 0.11f);
    EXPECT_LT(lowest, -0.1f);
    EXPECT_GT(lowest, -0.11f);
    EXPECT_GE(turns, 3); // some 2.1 s per half swing
}

TEST_F(Chandelier_Test, AimingNeedsTheMouseStrictlyInsideTheAreaWhilePlaying)
{
    struct Case
    {
        float x, y;
        bool open, all_out, skip, aiming;
    };
    // The bounds are strict: x must lie between 172 and 852 and y between 90 and 570, exclusive.
    // Aiming also needs the frame open, the candles not all out and no skip.
    const Case cases[] = {
        {500, 300, true, false, false, true},  {172, 300, true, false, false, false},
        {173, 91, true, false, false, true},   {851, 569, true, false, false, true},
        {852, 300, true, false, false, false}, {500, 90, true, false, false, false},
        {500, 570, true, false, false, false}, {500, 300, false, false, false, false},
        {500, 300, true, true, false, false},  {500, 300, true, false, true, false},
    };
    for (const Case& c : cases) {
        block.Mg14_All_Out = c.all_out;
        block.Mg14_Skip = c.skip;
        Mg14_Update_Aiming(block, c.x, c.y, c.open);
        EXPECT_EQ(block.Mg14_Aiming, c.aiming) << c.x << ", " << c.y;
    }
}

TEST_F(Chandelier_Test, TheSlingshotStartsUnderTheClampedMouse)
{
    // The slingshot's x is the mouse x clamped to 172..852, so 0 becomes 172, 1023 becomes 852,
    // and 500.5 is kept as it is.
    const float cases[][2] = {{0, 172}, {172, 172}, {500.5f, 500.5f}, {852, 852}, {1023, 852}};
    for (const auto& c : cases) {
        Mg14_Preset(block, c[0]);
        EXPECT_EQ(block.Mg14_Slingshot_X, c[1]);
        EXPECT_EQ(Mg14_Slingshot_X_For(c[0]), c[1]);
    }
    Mg14_Preset(block, 300);
    ASSERT_TRUE(Mg14_Shoot(block, 600, 300));
    // Before any step the stone still stands at the slingshot, x 300, not at the target.
    EXPECT_EQ(block.Mg14_Stone_X, 300);
}

} // namespace
