/*
 * Tests hgeAnimation, which shows one of a run of equal frames cut from a texture and steps
 * through them by frame rate. Frames are read back by rendering through DrawnQuad and turning
 * texture coordinates into texture pixels, on the fixture's 256x128 texture unless another size is
 * passed. The first Update after Play does not step. Later Updates step by elapsed time times
 * frame rate, and the mode sets the direction, the ping-pong turn and whether the animation loops
 * or stops.
 */
#include "engine_helpers/hgeAnimation.h"

#include "drawn_quad.h"
#include "engine/headless/headless.h"
#include "texture_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AnimationTest : public Texture_Fixture<256, 128>
{
protected:
    // The top-left texture pixel of the frame shown now, flips aside.
    Point FrameCorner(hgeAnimation& anim, float tex_width = 256, float tex_height = 128)
    {
        // With no flip set, q.v[0] is the frame's top-left corner, and its texture coordinates are
        // fractions of the texture size.
        const hgeQuad q = DrawnQuad(hge, [&] { anim.Render(0, 0); });
        return {q.v[0].tx * tex_width, q.v[0].ty * tex_height};
    }
};

TEST_F(AnimationTest, StartsOnFrameZeroLoopingAndNotPlaying)
{
    hgeAnimation anim(texture, 3, 10, 0, 0, 64, 64);
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FLOAT_EQ(anim.GetSpeed(), 10);
    anim.Play();
    anim.Update(0);
    // 0.3 s at 10 frames a second is 3 steps, which on 3 looping frames comes back to frame 0.
    anim.Update(0.3f);
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_TRUE(anim.IsPlaying());

    anim.SetSpeed(25);
    EXPECT_FLOAT_EQ(anim.GetSpeed(), 25);
}

TEST_F(AnimationTest, FramesRunRightThenWrapToTheTextureLeftEdge)
{
    struct Case
    {
        float rx;
        int frame;
        Point corner;
    };
    // Starting at x 0, four 64-pixel frames fit in the 256-pixel row, so frame 4 starts the next
    // row. Starting at x 32 only three fit, since 224+64 passes 256, so frame 3 wraps to x 0 of
    // the next row.
    const Case cases[] = {
        {0, 0, {0, 0}},   {0, 1, {64, 0}},  {0, 3, {192, 0}},  {0, 4, {0, 64}},  {0, 7, {192, 64}},
        {32, 0, {32, 0}}, {32, 1, {96, 0}}, {32, 2, {160, 0}}, {32, 3, {0, 64}}, {32, 6, {192, 64}},
    };
    for (const Case& c : cases) {
        hgeAnimation anim(texture, 8, 10, c.rx, 0, 64, 64);
        anim.SetFrame(c.frame);
        const Point corner = FrameCorner(anim);
        EXPECT_EQ(corner.x, c.corner.x) << "rx " << c.rx << " frame " << c.frame;
        EXPECT_EQ(corner.y, c.corner.y) << "rx " << c.rx << " frame " << c.frame;
    }
}

TEST_F(AnimationTest, SetFrameWrapsBothWaysAndKeepsTheFlips)
{
    hgeAnimation anim(texture, 5, 10, 0, 0, 32, 32);
    // -1 wraps to the last of 5 frames, and 7 wraps to 7-5=2.
    anim.SetFrame(-1);
    EXPECT_EQ(anim.GetFrame(), 4);
    anim.SetFrame(7);
    EXPECT_EQ(anim.GetFrame(), 2);

    anim.SetFlip(true, false, false);
    anim.SetFrame(1);
    const hgeQuad q = DrawnQuad(hge, [&] { anim.Render(0, 0); });
    // The horizontal flip swaps the left and right texture x of frame 1, which spans 32 to 64.
    ExpectTexturePixels(q, 256, 128, {{64, 0}, {32, 0}, {32, 32}, {64, 32}});

    // The texture rectangle stays the first frame's.
    float x, y, w, h;
    anim.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
}

TEST_F(AnimationTest, FirstUpdateAfterPlayOnlyStartsTheClock)
{
    hgeAnimation anim(texture, 3, 10, 0, 0, 32, 32);
    anim.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    anim.Play();
    anim.Update(0.25f);
    EXPECT_EQ(anim.GetFrame(), 0);
    // 0.25 s is 2.5 steps, reaching frame 2, the last. The animation still plays until a later
    // step would go past the end.
    anim.Update(0.25f);
    EXPECT_EQ(anim.GetFrame(), 2);
    EXPECT_TRUE(anim.IsPlaying());
    anim.Update(0.1f);
    EXPECT_EQ(anim.GetFrame(), 2);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(AnimationTest, ModesStopTurnOrWrapAtTheEnds)
{
    struct Case
    {
        int mode;
        std::vector<int> frames;
        bool playing_after;
    };
    // The frame after Play, then after each of eight frame times.
    const Case cases[] = {
        {0, {0, 1, 2, 2, 2, 2, 2, 2, 2}, false}, {1, {2, 1, 0, 0, 0, 0, 0, 0, 0}, false},
        {2, {0, 1, 2, 1, 0, 0, 0, 0, 0}, false}, {3, {2, 1, 0, 1, 2, 2, 2, 2, 2}, false},
        {4, {0, 1, 2, 0, 1, 2, 0, 1, 2}, true},  {5, {2, 1, 0, 2, 1, 0, 2, 1, 0}, true},
        {6, {0, 1, 2, 1, 0, 1, 2, 1, 0}, true},  {7, {2, 1, 0, 1, 2, 1, 0, 1, 2}, true},
    };
    // Per the expected frames: modes 0 to 3 stop at an end, while 4 to 7 keep playing. Odd modes
    // start from the last frame, and 2, 3, 6 and 7 turn back at the ends.
    for (const Case& c : cases) {
        hgeAnimation anim(texture, 3, 10, 0, 0, 32, 32);
        anim.SetMode(c.mode);
        anim.Play();
        anim.Update(0);
        std::vector<int> shown = {anim.GetFrame()};
        for (int i = 0; i < 8; i++) {
            anim.Update(0.1f);
            shown.push_back(anim.GetFrame());
        }
        EXPECT_EQ(shown, c.frames) << "mode " << c.mode;
        EXPECT_EQ(anim.IsPlaying(), c.playing_after) << "mode " << c.mode;
    }
}

TEST_F(AnimationTest, SetModeRewindsWithoutPlaying)
{
    hgeAnimation anim(texture, 4, 10, 0, 0, 32, 32);
    anim.SetMode(HGEANIM_REV | HGEANIM_LOOP);
    // A reverse mode sets the last frame at once, yet Update(10) below moves nothing because Play
    // was never called.
    EXPECT_EQ(anim.GetFrame(), 3);
    EXPECT_FALSE(anim.IsPlaying());
    anim.Update(10);
    EXPECT_EQ(anim.GetFrame(), 3);
    anim.SetMode(HGEANIM_FWD);
    EXPECT_EQ(anim.GetFrame(), 0);
}

TEST_F(AnimationTest, NonPositiveFrameRatesNeverStep)
{
    for (float fps : {0.0f, -5.0f}) {
        hgeAnimation anim(texture, 4, fps, 0, 0, 32, 32);
        anim.Play();
        anim.Update(0.01f);
        // A zero or negative rate leaves frame 0 however long the Update, while the animation
        // still counts as playing.
        anim.Update(1.0f);
        EXPECT_EQ(anim.GetFrame(), 0) << fps;
        EXPECT_TRUE(anim.IsPlaying()) << fps;

        anim.SetSpeed(fps);
        anim.Update(1.0f);
        EXPECT_EQ(anim.GetFrame(), 0) << fps;
    }
}

TEST_F(AnimationTest, MissingTextureAndNoFramesStillPlayAndDraw)
{
    hgeAnimation anim(0, 0, 10, 0, 0, 64, 64);
    anim.SetMode(HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP);
    anim.Play();
    for (int i = 0; i < 10; i++) anim.Update(0.25f);
    anim.SetFrame(5);
    anim.SetFrame(-3);
    // With no frames, SetFrame(5) and SetFrame(-3) both leave frame 0.
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_TRUE(anim.IsPlaying());
    const hgeQuad q = DrawnQuad(hge, [&] { anim.RenderEx(10, 20, 0.5f, 2); });
    EXPECT_EQ(q.tex, 0u);
    // The quad has no texture. With a size of 1 the check compares raw texture coordinates, which
    // span the 64x64 frame.
    ExpectTexturePixels(q, 1, 1, {{0, 0}, {64, 0}, {64, 64}, {0, 64}});
}

TEST_F(AnimationTest, RowsWithoutAWholeFrameDoNotWrap)
{
    // A frame wider than the image, and a frame width that rounds to 0.
    const HTEXTURE narrow = hge->Texture_Create(32, 32);
    hgeAnimation wide(narrow, 4, 10, 0, 0, 64, 16);
    wide.SetFrame(2);
    // 64-pixel frames never fit the 32-pixel texture, so frames go on to the right without
    // wrapping: frame 2 starts at x 128.
    EXPECT_EQ(FrameCorner(wide, 32, 32).x, 128);
    EXPECT_EQ(FrameCorner(wide, 32, 32).y, 0);

    hgeAnimation thin(texture, 4, 10, 0, 0, 0.25f, 8);
    thin.Play();
    thin.Update(0);
    thin.Update(0.35f);
    // 0.35 s at 10 frames a second gives 3 steps, reaching frame 3 with no wrap.
    EXPECT_EQ(thin.GetFrame(), 3);
    hge->Texture_Free(narrow);
}

TEST_F(AnimationTest, CopyGoesOnWhereTheOriginalWasAndTakesItsOwnReference)
{
    hgeAnimation anim(texture, 8, 10, 0, 0, 64, 64);
    anim.SetMode(HGEANIM_FWD | HGEANIM_PINGPONG);
    anim.Play();
    anim.Update(0);
    anim.SetFrame(5);
    anim.Update(0.2f);
    // From frame 5, the 0.2 s Update is two steps, reaching frame 7, the last of 8.
    EXPECT_EQ(anim.GetFrame(), 7);

    const int before = headless::Live_Counts().references;
    {
        hgeAnimation copy(anim);
        // The copy adds one to the references in Live_Counts and gives it back when it leaves
        // scope.
        EXPECT_EQ(headless::Live_Counts().references, before + 1);
        EXPECT_EQ(copy.GetFrame(), 7);
        const Point corner = FrameCorner(copy);
        EXPECT_EQ(corner.x, 192);
        // With four frames a row, frame 7 is row 1, column 3, so its corner is (192, 64).
        EXPECT_EQ(corner.y, 64);
        // Mode, direction and clock come along: back down from the end.
        copy.Update(0.1f);
        EXPECT_EQ(copy.GetFrame(), 6);
        EXPECT_TRUE(copy.IsPlaying());

        anim.SetFrame(0);
        copy = anim;
        EXPECT_EQ(copy.GetFrame(), 0);
        // Assigning over an existing copy leaves the reference count where it was.
        EXPECT_EQ(headless::Live_Counts().references, before + 1);
    }
    EXPECT_EQ(headless::Live_Counts().references, before);
}

} // namespace
