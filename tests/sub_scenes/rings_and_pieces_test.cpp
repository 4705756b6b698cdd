/*
 * Unit tests of the five-ring, seven-piece puzzle that call its functions directly. After
 * Mg15_Preset, each Frame helper call runs one 0.01 s update. The update runs the won test, then
 * the piece updates, then the alignment test, and then, while the rings are unaligned, the ring
 * clicks and turns. Each click steps a ring by one Ring_Step until Mg15_Alignment_Test latches the
 * rings as aligned. Only then do pieces leave their homes, and the win shows in the update after
 * the seventh placement. The skip, used before or after alignment, drives the same path to a win.
 */
#include <gtest/gtest.h>

#include "sub_scenes/rings_and_pieces.h"

namespace {

// Each update lasts 0.01 s; FRAME hands this to pieces and rings as delta_time.
const float DT = 0.01f;
const Motion_Frame FRAME = {DT, 100, false};

struct Rings_And_Pieces_Test : ::testing::Test
{
    Cls_Rings_And_Pieces block;

    void SetUp() override { Mg15_Preset(block); }

    // One update in the game's order from the won test on: pieces, alignment test, rings. Returns the
    // rings the click started.
    int Frame(float x = 0, float y = 0, bool clicked = false, const Motion_Frame& frame = FRAME)
    {
        // The won test comes first, so the win from the last placement is seen only in the next
        // update.
        Mg15_Won_Test(block);
        // Pieces see the same click in index order. A piece dropped by the click frees the hand
        // for a higher-numbered piece in that update, but not for a lower-numbered one.
        for (int i = 0; i < MG15_PIECE_COUNT; i++) Mg15_Update_Piece(block, i, x, y, clicked, frame);
        Mg15_Alignment_Test(block);
        // Once aligned, the rings are neither clicked nor turned, and the update reports no start.
        if (block.Mg15_Rings_Aligned) return 0;
        int started = 0;
        for (int i = 0; i < MG15_RING_COUNT; i++) {
            if (clicked) started += Mg15_Click_Ring(block, i, x, y, frame.delta_time);
            Mg15_Turn_Ring(block, i, frame.delta_time);
        }
        return started;
    }

    // A click on ring i's first box, then updates until the ring rests again or the rings align (the
    // last ring counts as soon as it turns into the window).
    void Click_Ring(int i)
    {
        const hgeRect& box = block.Mg15_Rings[i].Hit_Rects[0];
        ASSERT_EQ(Frame((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, true), 1) << "ring " << i;
        // A ring caught mid-step when the rings align is never turned again and stays Turning,
        // hence the alignment check; 200 updates bound the wait.
        for (int n = 0; n < 200 && block.Mg15_Rings[i].Turning && !block.Mg15_Rings_Aligned; n++) Frame();
        ASSERT_TRUE(!block.Mg15_Rings[i].Turning || block.Mg15_Rings_Aligned);
    }

    void Align()
    {
        // These are 54 clicks in all. Each ring reaches its aligned angle only with its own last
        // click, so no earlier click may find the rings aligned.
        const int clicks[MG15_RING_COUNT] = {7, 11, 10, 13, 13};
        for (int i = 0; i < MG15_RING_COUNT; i++) {
            for (int n = 0; n < clicks[i]; n++) {
                EXPECT_FALSE(block.Mg15_Rings_Aligned) << "ring " << i << " click " << n;
                Click_Ring(i);
            }
        }
        Frame();
    }

    void Click_At(float x, float y) { Frame(x, y, true); }

    void Click_Home(int i) { Click_At(Mg15_Piece_Params[i].Home_X, Mg15_Piece_Params[i].Home_Y); }
    void Click_Place(int i) { Click_At(Mg15_Piece_Params[i].Place_X, Mg15_Piece_Params[i].Place_Y); }
};

TEST_F(Rings_And_Pieces_Test, TheRingsStartAtTheirStepsAndAlignAfterSevenElevenTenThirteenThirteen)
{
    for (int i = 0; i < MG15_RING_COUNT; i++) {
        const Cls_Mg15_Ring_Param& param = Mg15_Ring_Params[i];
        // Ring_Step splits a full turn by the ring's Positions; for example, twelve positions give
        // a twelfth of MG15_FULL_TURN.
        EXPECT_FLOAT_EQ(param.Ring_Step, MG15_FULL_TURN / float(param.Positions));
        EXPECT_EQ(block.Mg15_Rings[i].Angle, param.Start_Angle);
        EXPECT_EQ(block.Mg15_Rings[i].Rest_Angle, param.Start_Angle);
    }
    Align();
    EXPECT_TRUE(block.Mg15_Rings_Aligned);
    for (const Cls_Turn_Ring& ring : block.Mg15_Rings) EXPECT_EQ(ring.Angle, 0.0f);
    // The rings no longer react.
    const hgeRect& box = block.Mg15_Rings[2].Hit_Rects[0];
    EXPECT_EQ(Frame(box.x1 + 1, box.y1 + 1, true), 0);
    EXPECT_EQ(block.Mg15_Rings[2].Angle, 0.0f);
}

TEST_F(Rings_And_Pieces_Test, OneClickTurnsAtMostOneRingAndATurningRingIgnoresClicks)
{
    // A fresh preset at every point of a 3 px grid over x 290–730, y 160–600 shows that no single
    // point's click starts two rings.
    for (float y = 160; y < 600; y += 3) {
        for (float x = 290; x < 730; x += 3) {
            Mg15_Preset(block);
            int started = 0;
            for (int i = 0; i < MG15_RING_COUNT; i++) started += Mg15_Click_Ring(block, i, x, y, DT);
            ASSERT_LE(started, 1) << x << ", " << y;
        }
    }
    Mg15_Preset(block);
    const hgeRect& box = block.Mg15_Rings[1].Hit_Rects[3];
    ASSERT_TRUE(Mg15_Click_Ring(block, 1, box.x1, box.y1, DT));
    EXPECT_EQ(Mg15_Turn_Ring(block, 1, DT), MG15_RING_TURNED);
    // One 0.01 s update moves ring 1 by 2 × DT, that is 0.02 rad.
    EXPECT_FLOAT_EQ(block.Mg15_Rings[1].Angle, Mg15_Ring_Params[1].Start_Angle + 2 * DT);
    EXPECT_FALSE(Mg15_Click_Ring(block, 1, box.x1, box.y1, DT));
    // Another ring starts beside it.
    const hgeRect& other = block.Mg15_Rings[4].Hit_Rects[0];
    EXPECT_TRUE(Mg15_Click_Ring(block, 4, other.x1, other.y1, DT));
}

TEST_F(Rings_And_Pieces_Test, AStepEndsOnItsNextPositionAndWrapsPastAFullTurn)
{
    Cls_Turn_Ring& ring = block.Mg15_Rings[0];
    // Ring 0 rests on step 11. The first step ends on step 12 unwrapped, and the second ends on
    // step 13 lowered by a full turn to step 1.
    ring.Angle = ring.Rest_Angle = 11 * ring.Ring_Step;
    const hgeRect& box = ring.Hit_Rects[0];
    ASSERT_TRUE(Mg15_Click_Ring(block, 0, box.x1, box.y1, DT));
    // Counting starts at 1, so the update that returns MG15_RING_STEP_ENDED is counted too.
    int frames = 1;
    while (Mg15_Turn_Ring(block, 0, DT) != MG15_RING_STEP_ENDED) frames++;
    EXPECT_NEAR(frames, 52, 1); // 0.52 rad at 1 rad/s
    EXPECT_NEAR(ring.Angle, 12 * ring.Ring_Step, 1e-5);
    EXPECT_EQ(ring.Angle, ring.Rest_Angle);
    ASSERT_TRUE(Mg15_Click_Ring(block, 0, box.x1, box.y1, DT));
    while (Mg15_Turn_Ring(block, 0, DT) != MG15_RING_STEP_ENDED) {
    }
    EXPECT_NEAR(ring.Angle, ring.Ring_Step, 1e-5) << "lowered by a full turn";
}

TEST_F(Rings_And_Pieces_Test, PiecesIgnoreClicksUntilTheRingsAlign)
{
    Click_Home(3);
    EXPECT_TRUE(block.Mg15_Pieces[3].Waiting);
    EXPECT_FALSE(block.Mg15_Piece_Held);
    Align();
    Click_Home(4);
    EXPECT_TRUE(block.Mg15_Pieces[4].Held);
    EXPECT_TRUE(block.Mg15_Piece_Held);
    // A held piece follows the cursor: the update with the mouse at x 600 puts it at X 600.
    Frame(600, 600);
    EXPECT_EQ(block.Mg15_Pieces[4].X, 600);
    // Only one piece is held: an earlier piece is not taken while piece 4 hangs on the cursor, and the
    // same click drops piece 4.
    Click_Home(3);
    EXPECT_TRUE(block.Mg15_Pieces[3].Waiting);
    EXPECT_TRUE(block.Mg15_Pieces[4].Flying);
}

TEST_F(Rings_And_Pieces_Test, ADropOffItsPlaceSendsThePieceHomeAndMayPickUpALaterPiece)
{
    Align();
    Click_Home(0);
    Click_Place(1); // another piece's place
    Cls_Drop_Piece& piece = block.Mg15_Pieces[0];
    EXPECT_TRUE(piece.Flying);
    EXPECT_FALSE(block.Mg15_Piece_Held);
    int frames = 0;
    while (piece.Flying && frames++ < 1000) Frame();
    EXPECT_TRUE(piece.Waiting);
    EXPECT_EQ(piece.X, Mg15_Piece_Params[0].Home_X);
    EXPECT_EQ(piece.Y, Mg15_Piece_Params[0].Home_Y);
    // 300 px/s along the longer axis, stopping 15 px short.
    const float distance = Mg15_Piece_Params[0].Home_X - Mg15_Piece_Params[1].Place_X;
    // At 0.01 s per update the flight covers 3 px per frame. For example, 315 px needs (315 − 15)
    // / 3 = 100 moving frames plus one, 101 in all.
    EXPECT_NEAR(frames, (distance - 15) / 3 + 1, 1.5);

    // The drop on the waiting piece 2 picks it up in the same click.
    Click_Home(0);
    // Piece 0 is dropped first in index order, which frees the hand before piece 2 takes the same
    // click.
    Click_Home(2);
    EXPECT_TRUE(block.Mg15_Pieces[0].Flying);
    EXPECT_TRUE(block.Mg15_Pieces[2].Held);
    EXPECT_TRUE(block.Mg15_Piece_Held);
}

TEST_F(Rings_And_Pieces_Test, AFlightHomeEndsOnALongFrame)
{
    Align();
    Click_Home(5);
    Click_At(600, 300);
    // Quarter-second updates move the piece 75 px at a time, yet the flight ends exactly at home
    // instead of past it.
    for (int n = 0; n < 20 && block.Mg15_Pieces[5].Flying; n++) Frame(0, 0, false, {0.25f, 100, false});
    EXPECT_TRUE(block.Mg15_Pieces[5].Waiting);
    EXPECT_EQ(block.Mg15_Pieces[5].X, Mg15_Piece_Params[5].Home_X);
}

TEST_F(Rings_And_Pieces_Test, PlacingAllSevenWinsTheNextFrameAndTheBoardFadesIn37Frames)
{
    Align();
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        Click_Home(i);
        Click_Place(i);
        EXPECT_TRUE(block.Mg15_Pieces[i].Placed) << i;
        // A piece dropped on its own place is placed at once, exactly on its Place_X.
        EXPECT_EQ(block.Mg15_Pieces[i].X, Mg15_Piece_Params[i].Place_X);
    }
    EXPECT_FALSE(block.Mg15_Won);
    EXPECT_TRUE(Mg15_Won_Test(block));
    EXPECT_FALSE(Mg15_Won_Test(block)) << "latched";

    // The fade starts at 0xFF000000. Mg15_Fade_Step returns true on the step that reaches 0, and
    // frames counts that step.
    uint32_t colour = 0xFF000000;
    int frames = 1;
    while (!Mg15_Fade_Step(colour)) frames++;
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(colour, 0u);
}

TEST_F(Rings_And_Pieces_Test, ASkipBeforeAlignmentEndsWithEveryRingAtZeroAndEveryPiecePlaced)
{
    Click_Ring(3);
    const hgeRect& box = block.Mg15_Rings[1].Hit_Rects[0];
    // Ring 3 is back at rest, while this click leaves ring 1 mid-step when the skip comes.
    Frame(box.x1, box.y1, true); // ring 1 caught turning
    ASSERT_TRUE(block.Mg15_Rings[1].Turning);
    // Before alignment the skip returns true and sends every piece flying at once.
    EXPECT_TRUE(Mg15_Skip_Action(block, DT));
    for (const Cls_Drop_Piece& piece : block.Mg15_Pieces) EXPECT_TRUE(piece.Flying);
    int frames = 0;
    int placed_sounds = 0;
    // The Frame update order is repeated inline so that each MG15_FLEW_PLACE event can be counted;
    // 2000 updates bound the loop.
    while (!block.Mg15_Won && frames++ < 2000) {
        Mg15_Won_Test(block);
        for (int i = 0; i < MG15_PIECE_COUNT; i++) {
            const E_Mg15_Piece event = Mg15_Update_Piece(block, i, 0, 0, false, FRAME);
            placed_sounds += event == MG15_FLEW_PLACE;
        }
        Mg15_Alignment_Test(block);
        if (block.Mg15_Rings_Aligned) continue;
        for (int i = 0; i < MG15_RING_COUNT; i++) {
            EXPECT_FALSE(block.Mg15_Pieces[i].Placed) << "pieces wait for the alignment";
            // Every ring refuses clicks while the skip runs.
            EXPECT_FALSE(Mg15_Click_Ring(block, i, box.x1, box.y1, DT));
            Mg15_Turn_Ring(block, i, DT);
        }
    }
    EXPECT_TRUE(block.Mg15_Won);
    EXPECT_EQ(placed_sounds, MG15_PIECE_COUNT);
    for (const Cls_Turn_Ring& ring : block.Mg15_Rings) EXPECT_EQ(ring.Angle, 0.0f);
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        EXPECT_TRUE(block.Mg15_Pieces[i].Placed);
        EXPECT_EQ(block.Mg15_Pieces[i].X, Mg15_Piece_Params[i].Place_X);
        EXPECT_EQ(block.Mg15_Pieces[i].Y, Mg15_Piece_Params[i].Place_Y);
    }
}

TEST_F(Rings_And_Pieces_Test, ASkipAfterAlignmentFliesTheHeldPieceToItsPlace)
{
    Align();
    Click_Home(6);
    ASSERT_TRUE(block.Mg15_Pieces[6].Held);
    // After alignment the skip returns false; it releases the held piece, which flies to its
    // place.
    EXPECT_FALSE(Mg15_Skip_Action(block, DT));
    EXPECT_FALSE(block.Mg15_Piece_Held);
    EXPECT_TRUE(block.Mg15_Pieces[6].Flying);
    for (const Cls_Turn_Ring& ring : block.Mg15_Rings) EXPECT_EQ(ring.Angle, 0.0f);
    // This click is ignored, so piece 6 keeps flying.
    Click_Home(6); // no click acts after the skip
    for (int n = 0; n < 300 && !block.Mg15_Won; n++) Frame();
    EXPECT_TRUE(block.Mg15_Won);
}

TEST_F(Rings_And_Pieces_Test, TheSparkCirclesItsRing)
{
    // With Spark_Angle at 0, the spark lies 120 px right of x 512, on y 381.
    block.Mg15_Rings[2].Spark_Angle = 0;
    float x, y;
    Mg15_Spark_Point(block, 2, x, y);
    EXPECT_FLOAT_EQ(x, 512 + 120);
    EXPECT_FLOAT_EQ(y, 381);
}

} // namespace
