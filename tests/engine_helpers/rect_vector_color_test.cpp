/*
 * Tests for hgeRect, InvSqrt, hgeVector and hgeColorRGB, with no engine. hgeRect carries a clean
 * flag: a default rect, or one after Clear, has its corners replaced by the first Encapsulate,
 * while Set and SetRadius clear the flag so that Encapsulate stretches. TestPoint is half-open and
 * ignores the flag, and Intersect needs overlap of positive area. Vector normalising and angles go
 * through the approximate InvSqrt, so lengths come out slightly short. GetHWColor packs ARGB,
 * rounding half to even without clamping.
 */
#include "engine_helpers/hgeColorRGB.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kPi = 3.14159265f;

// Exact float equality; every expected corner here is a whole number.
void ExpectCorners(const hgeRect& r, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
}

TEST(RectTest, DefaultIsCleanWithZeroCorners)
{
    hgeRect r;
    ExpectCorners(r, 0, 0, 0, 0);
    // The range [0, 0) is empty, so even the origin is outside a default rect.
    EXPECT_FALSE(r.TestPoint(0, 0));
    // Clean: the first point replaces the corners instead of stretching them from 0.
    r.Encapsulate(5, 6);
    ExpectCorners(r, 5, 6, 5, 6);
}

TEST(RectTest, TestPointIsHalfOpen)
{
    const hgeRect r(10, 20, 30, 40);
    struct Case
    {
        float x, y;
        bool inside;
    };
    // Inside means x in [10, 30) and y in [20, 40).
    const Case cases[] = {
        {10, 20, true},      {30, 20, false},      {10, 40, false}, {29.999f, 39.999f, true},
        {9.999f, 20, false}, {10, 19.999f, false}, {20, 30, true},
    };
    for (const Case& c : cases) EXPECT_EQ(r.TestPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(RectTest, TestPointIgnoresCleanFlag)
{
    hgeRect r(0, 0, 10, 10);
    r.Clear();
    // Clear only sets the flag; the corners 0..10 still decide TestPoint.
    EXPECT_TRUE(r.TestPoint(5, 5));
}

TEST(RectTest, SetAndSetRadiusClearTheCleanFlag)
{
    hgeRect r;
    // Corners are centre ± radius: 50±15 and 60±15.
    r.SetRadius(50, 60, 15);
    ExpectCorners(r, 35, 45, 65, 75);
    // SetRadius cleared the flag, so this point stretches the rect rather than replacing it.
    r.Encapsulate(100, 0);
    ExpectCorners(r, 35, 0, 100, 75);

    hgeRect s;
    s.Set(1, 2, 3, 4);
    s.Encapsulate(0, 0);
    ExpectCorners(s, 0, 0, 3, 4);
}

TEST(RectTest, EncapsulateGrowsFromTheFirstPoint)
{
    hgeRect r(-100, -100, 100, 100);
    r.Clear();
    r.Encapsulate(5, 5);
    ExpectCorners(r, 5, 5, 5, 5);
    // A single point has zero area, and the half-open test rejects it.
    EXPECT_FALSE(r.TestPoint(5, 5));
    r.Encapsulate(1, 9);
    r.Encapsulate(7, 3);
    ExpectCorners(r, 1, 3, 7, 9);
}

TEST(RectTest, IntersectNeedsOverlapOfPositiveArea)
{
    struct Case
    {
        hgeRect other;
        bool overlaps;
    };
    const hgeRect r(0, 0, 10, 10);
    // Shared edges give zero-area overlap and count as apart. The 9.5 cases overlap 0.5 in x, but
    // the last one only touches in y.
    const Case cases[] = {
        {hgeRect(10, 0, 20, 10), false},                                     // touching on the right edge
        {hgeRect(9.5f, 0, 20, 10), true},   {hgeRect(0, 10, 10, 20), false}, // touching on the bottom edge
        {hgeRect(2, 2, 4, 4), true},                                         // inside
        {hgeRect(-5, -5, 20, 20), true},                                     // around
        {hgeRect(9.5f, 10, 20, 20), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Intersect(&c.other), c.overlaps) << c.other.x1 << ", " << c.other.y1;
        // Tested both ways round; the result must not depend on which rect is asked.
        EXPECT_EQ(c.other.Intersect(&r), c.overlaps) << c.other.x1 << ", " << c.other.y1;
    }
}

TEST(RectTest, AllZeroRectangleOverlapsOnlyRectanglesReachingTheOrigin)
{
    // A default rect with all-zero corners, tested as a real rectangle at the origin.
    const hgeRect zero;
    const hgeRect around(-1, -1, 1, 1);
    const hgeRect away(1, 1, 3, 3);
    EXPECT_TRUE(zero.Intersect(&around));
    EXPECT_FALSE(zero.Intersect(&away));
}

TEST(InvSqrtTest, GivesTheDocumentedApproximations)
{
    // Both results lie about 0.16% below the exact roots 0.5 and 1.
    EXPECT_NEAR(InvSqrt(4), 0.49920f, 1e-5);
    EXPECT_NEAR(InvSqrt(1), 0.99840f, 1e-5);
    // Slightly below the exact root, within 0.2 %.
    for (float x : {0.01f, 1.0f, 2.0f, 4.0f, 25.0f, 1000.0f}) {
        const float exact = 1.0f / std::sqrt(x);
        EXPECT_LT(InvSqrt(x), exact) << x;
        EXPECT_GT(InvSqrt(x), exact * 0.998f) << x;
    }
}

TEST(VectorTest, Operators)
{
    const hgeVector a(1, 2), b(3, 5);
    const hgeVector sum = a + b, diff = b - a, scaled = a * 3, scaled_left = 3 * a, divided = b / 2;
    EXPECT_EQ(sum.x, 4);
    EXPECT_EQ(sum.y, 7);
    EXPECT_EQ(diff.x, 2);
    EXPECT_EQ(diff.y, 3);
    EXPECT_EQ(scaled.x, 3);
    EXPECT_EQ(scaled.y, 6);
    EXPECT_EQ(scaled_left.x, 3);
    EXPECT_EQ(scaled_left.y, 6);
    EXPECT_EQ(divided.x, 1.5f);
    EXPECT_EQ(divided.y, 2.5f);
    EXPECT_EQ(a.Dot(&b), 13);

    hgeVector c;
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    c += b;
    c *= 2;
    EXPECT_EQ(c.x, 6);
    EXPECT_EQ(c.y, 10);
}

TEST(VectorTest, NormalizeUsesTheApproximateRootAndKeepsZero)
{
    hgeVector v(3, 4);
    EXPECT_EQ(v.Normalize(), &v);
    // Normalize scales by InvSqrt(25), so x comes out near 0.599 rather than exactly 0.6.
    EXPECT_FLOAT_EQ(v.x, 3 * InvSqrt(25));
    EXPECT_FLOAT_EQ(v.y, 4 * InvSqrt(25));
    EXPECT_NEAR(v.x, 0.6f, 0.002f);

    hgeVector zero;
    // A zero vector stays zero rather than becoming NaN.
    zero.Normalize();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
}

TEST(VectorTest, RotateTurnsTowardsPositiveY)
{
    hgeVector v(1, 0);
    EXPECT_EQ(v.Rotate(kPi / 2), &v);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    v.Rotate(kPi / 2);
    EXPECT_NEAR(v.x, -1, 1e-6);
    EXPECT_NEAR(v.y, 0, 1e-6);
}

TEST(VectorTest, Angle)
{
    // Angle is measured from +x, with π/2 towards +y.
    EXPECT_FLOAT_EQ(hgeVector(0, 1).Angle(), kPi / 2);
    EXPECT_FLOAT_EQ(hgeVector(-1, 0).Angle(), kPi);

    const hgeVector a(1, 0), b(0, 2);
    EXPECT_NEAR(a.Angle(&b), kPi / 2, 1e-6);

    // The normalised copies are a little short, so parallel vectors give a small
    // angle rather than 0; the vectors themselves stay as they were.
    const hgeVector c(3, 0), d(2, 0);
    EXPECT_NEAR(c.Angle(&d), 0.0726f, 1e-4);
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(d.x, 2);
}

TEST(ColorTest, GetHWColorRoundsHalfToEvenAndDoesNotClamp)
{
    struct Case
    {
        hgeColorRGB color;
        uint32_t packed;
    };
    // 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153, i.e. 0x33, 0x66 and 0x99.
    const Case cases[] = {
        {hgeColorRGB(1, 0, 0, 1), 0xFFFF0000},
        {hgeColorRGB(0, 0, 0, 0.5f), 0x80000000},            // 127.5 rounds up to 128
        {hgeColorRGB(0, 126.5f / 255.0f, 0, 0), 0x00007E00}, // 126.5 rounds down to 126
        {hgeColorRGB(0.2f, 0.4f, 0.6f, 1), 0xFF336699},
        {hgeColorRGB(0, 0, 1.5f, 0), 0x0000017E}, // 382.5 gives 382, spilling into green
    };
    for (const Case& c : cases) EXPECT_EQ(c.color.GetHWColor(), c.packed) << std::hex << c.packed;
}

TEST(ColorTest, Arithmetic)
{
    hgeColorRGB c(0.1f, 0.2f, 0.3f, 0.4f);
    c += hgeColorRGB(0.1f, 0.1f, 0.1f, 0.1f);
    // c is now 0.2, 0.3, 0.4, 0.5 before halving.
    const hgeColorRGB half = c * 0.5f;
    EXPECT_FLOAT_EQ(half.r, 0.1f);
    EXPECT_FLOAT_EQ(half.g, 0.15f);
    EXPECT_FLOAT_EQ(half.b, 0.2f);
    EXPECT_FLOAT_EQ(half.a, 0.25f);
    const hgeColorRGB zero;
    EXPECT_EQ(zero.GetHWColor(), 0u);
}

} // namespace
