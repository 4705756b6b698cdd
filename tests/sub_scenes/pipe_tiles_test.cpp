/*
 * Unit tests of the pipe-tile puzzle that call its functions directly, with no running game. Each
 * test starts from Mg22_Preset, clicks tiles at their screen centres through Mg22_Click_Tile, and
 * advances turns with Mg22_Turn_Tile by one 0.1 rad frame per call. Mg22_Accepts and
 * Mg22_Flow_Walk then report which tiles along the Mg22_Path_Params course sit at an accepted
 * orientation. The tests pin the preset layout, the 39-click minimum, the turning rules, the skip
 * and the freeze once water flows.
 */
#include <gtest/gtest.h>

#include "sub_scenes/pipe_tiles.h"

namespace {

// A turn advances 10 radians per second; one frame at 100 fps.
const float FRAME_TURN = 0.1f;

struct Pipe_Tiles_Test : ::testing::Test
{
    Cls_Pipe_Tiles block;

    // Each test gets a freshly preset block, so no tile state carries over between tests.
    void SetUp() override { Mg22_Preset(block); }

    Cls_Mg22_Tile& Tile(int col, int row) { return block.Mg22_Tiles[col][row]; }

    // Runs frames until no tile turns; returns the quarter turns that ended.
    int Run_Turns()
    {
        int quarters = 0;
        for (int frame = 0; frame < 10000; frame++) {
            bool any = false;
            for (int col = 0; col < MG22_COLUMNS; col++)
                for (int row = 0; row < MG22_ROWS; row++) {
                    // A tile's Turning is read before its own turn step, so the loop ends only
                    // after a whole frame in which no tile was turning. A tile that ends one
                    // quarter and starts another, as under the skip, keeps it going.
                    any = any || Tile(col, row).Turning;
                    quarters += Mg22_Turn_Tile(block, col, row, FRAME_TURN);
                }
            if (!any) return quarters;
        }
        // Bounding the loop makes a turn that never ends fail the test instead of hanging it.
        ADD_FAILURE() << "tiles never stopped turning";
        return quarters;
    }

    // True only when the click started a turn; clicks on a corner, on a turning tile or after the
    // flow or skip return false.
    bool Click(int col, int row) { return Mg22_Click_Tile(block, Tile(col, row).X, Tile(col, row).Y); }
};

TEST_F(Pipe_Tiles_Test, SixTilesStartAccepted)
{
    int accepted = 0;
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const Cls_Mg22_Path_Param& p = Mg22_Path_Params[k];
        if (!Mg22_Accepts(block, p.Col, p.Row, Tile(p.Col, p.Row).Orientation)) continue;
        accepted++;
        const bool listed = (p.Col == 1 && p.Row == 0) || (p.Col == 1 && p.Row == 3) || (p.Col == 3 && p.Row == 1) ||
                            (p.Col == 5 && p.Row == 3) || (p.Col == 6 && p.Row == 1) || (p.Col == 6 && p.Row == 2);
        EXPECT_TRUE(listed) << p.Col << "," << p.Row;
    }
    EXPECT_EQ(accepted, 6);
    // A walk of 0 means the first course tile is not accepted, so none of the six accepted tiles
    // feeds the flow yet.
    EXPECT_EQ(Mg22_Flow_Walk(block), 0);
}

TEST_F(Pipe_Tiles_Test, CornersHoldNoTileAndEveryOtherPlaceIsOnTheCourse)
{
    int present = 0;
    for (int col = 0; col < MG22_COLUMNS; col++)
        for (int row = 0; row < MG22_ROWS; row++) present += Tile(col, row).Present;
    EXPECT_EQ(present, MG22_PATH_LENGTH);
    for (const Cls_Mg22_Path_Param& p : Mg22_Path_Params) EXPECT_TRUE(Tile(p.Col, p.Row).Present);
    EXPECT_FALSE(Click(0, 0));
    EXPECT_FALSE(Click(7, 3));
    EXPECT_EQ(Tile(2, 1).X, 411);
    EXPECT_EQ(Tile(2, 1).Y, 324);
}

TEST_F(Pipe_Tiles_Test, ThirtyNineClicksAtLeastMakeTheWaterFlow)
{
    ASSERT_EQ(Mg22_Fewest_Clicks(block), 39);
    int clicks = 0;
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const Cls_Mg22_Path_Param& p = Mg22_Path_Params[k];
        while (!Mg22_Accepts(block, p.Col, p.Row, Tile(p.Col, p.Row).Orientation)) {
            // Tiles are fixed in course order, so before tile k is clicked the walk has passed
            // exactly the k tiles before it.
            EXPECT_EQ(Mg22_Flow_Walk(block), k) << "the walk stops at the first tile not accepted";
            ASSERT_TRUE(Click(p.Col, p.Row));
            clicks++;
            EXPECT_EQ(Run_Turns(), 1);
        }
    }
    EXPECT_EQ(clicks, 39);
    EXPECT_EQ(Mg22_Flow_Walk(block), MG22_PATH_LENGTH);
    EXPECT_EQ(Mg22_Fewest_Clicks(block), 0);
}

TEST_F(Pipe_Tiles_Test, AClickOnATurningTileDoesNothingAndSeveralTurnAtOnce)
{
    ASSERT_TRUE(Click(0, 1));
    EXPECT_FALSE(Click(0, 1));
    ASSERT_TRUE(Click(1, 1));
    // One 0.1 rad step is short of a quarter, so no quarter ends and the orientation stays put.
    EXPECT_FALSE(Mg22_Turn_Tile(block, 0, 1, FRAME_TURN));
    EXPECT_EQ(Tile(0, 1).Orientation, 0) << "the orientation changes only when the quarter ends";
    EXPECT_EQ(Run_Turns(), 2);
    EXPECT_EQ(Tile(0, 1).Orientation, 1);
    // Tile (1,1) started at orientation 1; at rest its Angle is its orientation times a quarter
    // turn, here 2 × π/2.
    EXPECT_EQ(Tile(1, 1).Orientation, 2);
    EXPECT_FLOAT_EQ(Tile(1, 1).Angle, 2 * 1.57079632679f);
}

TEST_F(Pipe_Tiles_Test, AFullTurnComesBackToZero)
{
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(Click(0, 1));
        Run_Turns();
    }
    EXPECT_EQ(Tile(0, 1).Orientation, 0);
    // Exactly 0, not a full turn: the angle wraps after the fourth quarter instead of growing.
    EXPECT_EQ(Tile(0, 1).Angle, 0.0f);
}

TEST_F(Pipe_Tiles_Test, SkipTurnsEveryTileOnToAnAcceptedOrientationInFiftySevenQuarters)
{
    int start[MG22_COLUMNS][MG22_ROWS];
    for (int col = 0; col < MG22_COLUMNS; col++)
        for (int row = 0; row < MG22_ROWS; row++) start[col][row] = Tile(col, row).Orientation;
    ASSERT_TRUE(Mg22_Start_Skip(block));
    EXPECT_FALSE(Click(0, 2)) << "clicks are refused after the skip";
    EXPECT_EQ(Run_Turns(), 57);
    EXPECT_EQ(Mg22_Flow_Walk(block), MG22_PATH_LENGTH);
    // Tiles that started accepted still turned: kind 1 a half turn on, kind 0 a full turn.
    EXPECT_EQ(Tile(1, 0).Orientation, start[1][0]);
    EXPECT_EQ(Tile(3, 1).Orientation, (start[3][1] + 2) % 4);
    EXPECT_EQ(Tile(6, 2).Orientation, (start[6][2] + 2) % 4);
    EXPECT_FALSE(Mg22_Start_Skip(block)) << "a second skip click does nothing";
}

TEST_F(Pipe_Tiles_Test, NoClickOrSkipOnceTheWaterFlows)
{
    block.Mg22_Flowing = true;
    EXPECT_FALSE(Click(0, 2));
    EXPECT_FALSE(Mg22_Start_Skip(block));
    EXPECT_FALSE(block.Mg22_Skip);
}

TEST_F(Pipe_Tiles_Test, FlowReadsOnlyFinishedQuarters)
{
    for (int k = 0; k < MG22_PATH_LENGTH; k++) {
        const Cls_Mg22_Path_Param& p = Mg22_Path_Params[k];
        Tile(p.Col, p.Row).Orientation = p.Accept_A;
    }
    ASSERT_TRUE(Click(1, 0));
    // Tile (1,0) has left its accepted orientation only by angle, so the walk, which reads
    // Orientation, still runs the whole course.
    Mg22_Turn_Tile(block, 1, 0, FRAME_TURN);
    EXPECT_EQ(Mg22_Flow_Walk(block), MG22_PATH_LENGTH) << "a tile mid-turn from an accepted orientation counts";
}

} // namespace
