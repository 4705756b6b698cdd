/*
 * Unit tests of the wardrobe-figure puzzle's state functions, run on a bare block with no game
 * around it. Each test starts from Mg58_Preset, then drives Mg58_Click with points on a piece's
 * hit rectangle or in the drop area and checks the returned outcome and the block's fields.
 * Placements must follow placement_order. After each placement, a piece with uses still to come is
 * sent flying home, and the tests end that flight at once with Mg58_Land_Flight. The skip path is
 * compared field by field with a figure built by play, and the leave effect is stepped frame by
 * frame between two calls of Mg58_End_Placing.
 */
#include <gtest/gtest.h>

#include "sub_scenes/clothes_order.h"

namespace {

// The fixed order of the fifteen placements by piece index; piece 1 comes three times and piece 7
// five times, so these are the pieces that fly home between uses.
const int placement_order[MG58_PLACEMENTS] = {1, 7, 1, 7, 1, 7, 5, 7, 6, 7, 9, 2, 3, 4, 8};

struct Clothes_Order_Test : ::testing::Test
{
    Cls_Clothes_Order block;

    // Every test gets a freshly preset block; tests that need several starts call Mg58_Preset
    // again themselves.
    void SetUp() override { Mg58_Preset(block); }

    E_Mg58_Click Click_Piece(int piece)
    {
        const hgeRect& r = block.Mg58_Pieces[piece].Hit_Rects[0];
        // The centre of the piece's first hit rectangle, so the click falls on that piece.
        return Mg58_Click(block, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    }

    // A point inside the figure's drop area: a piece in its turn returns MG58_PLACED here, a piece
    // out of turn returns MG58_SENT_HOME.
    E_Mg58_Click Click_Drop_Area() { return Mg58_Click(block, 620.5f, 240.5f); }

    // Picks the piece up and puts it on the figure; a flight home ends at once.
    void Place(int piece)
    {
        ASSERT_EQ(Click_Piece(piece), MG58_PICKED_UP) << "piece " << piece;
        ASSERT_EQ(Click_Drop_Area(), MG58_PLACED) << "piece " << piece;
        // Ending the flight here leaves no piece in the air, so the next Click_Piece starts from a
        // resting state.
        if (block.Mg58_Flying) Mg58_Land_Flight(block);
    }
};

TEST_F(Clothes_Order_Test, FifteenPlacementsInTheFixedOrderBuildTheFigure)
{
    struct Shown
    {
        int piece, stage;
    };
    // The stage picture that each placement brings up.
    const Shown shown[MG58_PLACEMENTS] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {5, 0}, {7, 0},
                                          {6, 0}, {6, 1}, {9, 0}, {2, 0}, {2, 1}, {2, 2}, {8, 0}};
    for (int step = 0; step < MG58_PLACEMENTS; step++) {
        const int piece = placement_order[step];
        ASSERT_EQ(Click_Piece(piece), MG58_PICKED_UP);
        EXPECT_TRUE(block.Mg58_Carrying);
        EXPECT_FALSE(block.Mg58_Pieces[piece].At_Home);
        ASSERT_EQ(Click_Drop_Area(), MG58_PLACED) << "step " << step + 1;
        EXPECT_EQ(block.Mg58_Step, step + 1);
        const Cls_Mg58_Piece& p = block.Mg58_Pieces[piece];
        EXPECT_EQ(block.Mg58_Flying, !p.Done) << "a piece with placements to come flies home";
        EXPECT_EQ(p.Done, p.Uses_Done == p.Use_Count);
        EXPECT_EQ(block.Mg58_Pieces[shown[step].piece].Stage, shown[step].stage) << "step " << step + 1;
        if (block.Mg58_Flying) Mg58_Land_Flight(block);
    }
    EXPECT_EQ(block.Mg58_Pieces[5].Stage, 1) << "piece 7's fourth placement";
    // Pieces 3 and 4 end done but with stage -1: in the table, their placements (steps 13 and 14)
    // advance piece 2's stage instead.
    EXPECT_EQ(block.Mg58_Pieces[3].Stage, -1);
    EXPECT_EQ(block.Mg58_Pieces[4].Stage, -1);
    // Pieces are indexed from 1 to MG58_PIECE_COUNT, so index 0 is not checked.
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) EXPECT_TRUE(block.Mg58_Pieces[i].Done) << i;
}

TEST_F(Clothes_Order_Test, APieceOutOfTurnFliesHomeAndTheStepStays)
{
    // Piece 7 is second in the order, so at step 0 it is out of turn.
    ASSERT_EQ(Click_Piece(7), MG58_PICKED_UP);
    EXPECT_EQ(Click_Drop_Area(), MG58_SENT_HOME);
    EXPECT_EQ(block.Mg58_Step, 0);
    EXPECT_EQ(block.Mg58_Pieces[7].Uses_Done, 0);
    EXPECT_EQ(block.Mg58_Pieces[1].Stage, -1);
    EXPECT_FALSE(block.Mg58_Carrying);
    EXPECT_EQ(block.Mg58_Carried_Index, -1);
    ASSERT_TRUE(block.Mg58_Flying);
    EXPECT_EQ(block.Mg58_Flying_Index, 7);
    EXPECT_EQ(block.Mg58_Flight_Angle, 0);
    // Start at the click, rounded half to even; target the piece's home.
    EXPECT_EQ(block.Mg58_Flight_X, 620.5f);
    EXPECT_EQ(block.Mg58_Flight_Start_X, 620);
    EXPECT_EQ(block.Mg58_Flight_Start_Y, 240);
    EXPECT_EQ(block.Mg58_Flight_Target_X, 175);
    EXPECT_EQ(block.Mg58_Flight_Target_Y, 625);
    // The home (175, 625) lies left of and below the start (620, 240), so x moves down and y moves
    // up.
    EXPECT_TRUE(block.Mg58_Flight_Directions.X_Moves);
    EXPECT_FALSE(block.Mg58_Flight_Directions.X_Increases);
    EXPECT_TRUE(block.Mg58_Flight_Directions.Y_Moves);
    EXPECT_FALSE(block.Mg58_Flight_Directions.Y_Decreases);
    // The spans are 620 - 175 = 445 in x and 625 - 240 = 385 in y; the longer axis gets ratio 1
    // and the other gets 385 / 445.
    EXPECT_EQ(block.Mg58_Flight_Ratio_X, 1.0f);
    EXPECT_FLOAT_EQ(block.Mg58_Flight_Ratio_Y, 385.0f / 445.0f);
    // Landing puts the piece at home, clears the flying index and leaves the flight position on
    // the target.
    Mg58_Land_Flight(block);
    EXPECT_TRUE(block.Mg58_Pieces[7].At_Home);
    EXPECT_EQ(block.Mg58_Flying_Index, -1);
    EXPECT_EQ(block.Mg58_Flight_X, 175.0f);
}

TEST_F(Clothes_Order_Test, AClickWhileCarryingSendsTheCarriedPieceHome)
{
    ASSERT_EQ(Click_Piece(1), MG58_PICKED_UP);
    // Outside the drop area, on another piece: the carried piece goes home, the other stays.
    EXPECT_EQ(Click_Piece(7), MG58_SENT_HOME);
    EXPECT_EQ(block.Mg58_Flying_Index, 1);
    EXPECT_TRUE(block.Mg58_Pieces[7].At_Home);
    EXPECT_EQ(block.Mg58_Step, 0);
    // A click on no piece with nothing carried does nothing.
    Mg58_Land_Flight(block);
    EXPECT_EQ(Mg58_Click(block, 10, 10), MG58_NO_EFFECT);
    EXPECT_FALSE(block.Mg58_Carrying);
}

TEST_F(Clothes_Order_Test, EveryTargetRectangleTakesAPlacement)
{
    // One point in each of the three target rectangles; the preset before each one makes piece 1
    // the piece in turn again.
    const float points[][2] = {{600, 130}, {760, 260}, {644, 460}};
    for (const auto& point : points) {
        Mg58_Preset(block);
        ASSERT_EQ(Click_Piece(1), MG58_PICKED_UP);
        EXPECT_EQ(Mg58_Click(block, point[0], point[1]), MG58_PLACED) << point[0] << ", " << point[1];
    }
    Mg58_Preset(block);
    ASSERT_EQ(Click_Piece(1), MG58_PICKED_UP);
    EXPECT_EQ(Mg58_Click(block, 682, 130), MG58_SENT_HOME) << "the right edge is outside";
}

TEST_F(Clothes_Order_Test, SkipShowsTheSameFinalPicturesAsPlay)
{
    for (int piece : placement_order) Place(piece);
    Cls_Clothes_Order skipped;
    Mg58_Preset(skipped);
    // A piece is in hand when the skip starts, so the skip must also drop the carry.
    ASSERT_EQ(Mg58_Click(skipped, 191, 550), MG58_PICKED_UP);
    skipped.Mg58_Skip = true;
    // Completion clears the skip flag itself and leaves nothing carried or flying.
    Mg58_Complete_Figure(skipped);
    EXPECT_FALSE(skipped.Mg58_Skip);
    EXPECT_FALSE(skipped.Mg58_Carrying);
    EXPECT_FALSE(skipped.Mg58_Flying);
    EXPECT_EQ(skipped.Mg58_Carried_Index, -1);
    EXPECT_EQ(skipped.Mg58_Flying_Index, -1);
    EXPECT_EQ(skipped.Mg58_Step, block.Mg58_Step);
    for (int i = 1; i <= MG58_PIECE_COUNT; i++) {
        EXPECT_EQ(skipped.Mg58_Pieces[i].Stage, block.Mg58_Pieces[i].Stage) << "piece " << i;
        EXPECT_EQ(skipped.Mg58_Pieces[i].Uses_Done, block.Mg58_Pieces[i].Uses_Done) << "piece " << i;
        EXPECT_TRUE(skipped.Mg58_Pieces[i].Done);
    }
}

TEST_F(Clothes_Order_Test, LeaveEffectLastsOneHundredTwentySevenFramesThenTheFinish)
{
    for (int piece : placement_order) Place(piece);
    // After the last placement, the first call starts the leave effect with an opaque colour; the
    // finish is not set yet.
    Mg58_End_Placing(block);
    ASSERT_TRUE(block.Mg58_Leave_Running);
    EXPECT_FALSE(block.Mg58_Idle_Shown);
    EXPECT_EQ(block.Mg58_Leave_Colour, 0xFF000000u);
    int frames = 0;
    while (block.Mg58_Leave_Running) {
        Mg58_Step_Leave_Effect(block);
        // The step that stops the effect is not counted, so frames counts only the steps after
        // which it still runs.
        if (!block.Mg58_Leave_Running) break;
        frames++;
        const uint32_t alpha = block.Mg58_Leave_Colour >> 24;
        if (frames == 70) {
            EXPECT_EQ(alpha, 231u) << "after frame 69";
        } else if (frames == 125) {
            EXPECT_EQ(alpha, 69u) << "after frame 124";
        } else if (frames == 126) {
            EXPECT_EQ(block.Mg58_Leave_Colour, 0u);
        }
        ASSERT_LT(frames, 1000);
    }
    EXPECT_EQ(frames, 127);
    // The picture drifts 0.85 px left and 2 px up per counted frame from (403, 446): 127 frames
    // give 403 - 107.95 and 446 - 254.
    EXPECT_NEAR(block.Mg58_Leave_X, 403 - 127 * 0.85f, 0.01f);
    EXPECT_NEAR(block.Mg58_Leave_Y, 446 - 254.0f, 0.01f);
    EXPECT_FALSE(block.Mg58_Finished);
    // The second call, made once the effect has stopped, sets the finish.
    Mg58_End_Placing(block);
    EXPECT_TRUE(block.Mg58_Finished);
}

TEST_F(Clothes_Order_Test, CarriedCellsLieBesideOrAbove)
{
    int x, y;
    // x and y are out-parameters filled with the cell of the given piece index.
    Mg58_Carried_Cell(1, x, y);
    EXPECT_EQ(x, 1150);
    EXPECT_EQ(y, 430);
    Mg58_Carried_Cell(5, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 380);
    Mg58_Carried_Cell(9, x, y);
    EXPECT_EQ(x, 1090);
    EXPECT_EQ(y, 627);
}

} // namespace
