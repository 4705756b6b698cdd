/*
 * Tests the magnet-maze state functions on a preset block, without a running game. The fixture
 * runs each update in a fixed order: roll, then pull, then spots step. It adds up the pull
 * results, places the ball and the magnet directly, and can run a whole trip from a click until
 * both rest. The tests check that the passage table is closed at the border and agrees in both
 * directions except for two one-way passages. They also check that the solver's route wins at
 * short and long frames, that only a resting magnet pulls, which clicks are refused, the skip and
 * reward slide, and the magnet's facing angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sub_scenes/magnet_maze.h"

namespace {

// Default frame length in seconds, so 200 frames are two seconds of game time.
const float DT = 0.01f;
const float PI = 3.1415927f;

struct Magnet_Maze_Test : ::testing::Test
{
    Cls_Magnet_Maze block;
    // Running total of Mg18_Pull's results over every Frame call in one test.
    int pulls = 0;

    // Each test starts from the preset, and the cases that loop call Mg18_Preset again so that no
    // state carries over between them.
    void SetUp() override { Mg18_Preset(block); }

    // One update in the game's order: roll, pull, spots.
    bool Frame(float x = 0, float y = 0, bool clicked = false, float dt = DT)
    {
        Mg18_Roll_Step(block, dt);
        pulls += Mg18_Pull(block);
        // The return value says whether the spots step took the click, which Trip and the refusal
        // test check.
        return Mg18_Spots_Step(block, x, y, clicked, dt);
    }

    // Clicks a spot and runs updates until the magnet and the ball rest; returns the frames the trip
    // took, the click's frame included.
    int Trip(int spot, float dt = DT)
    {
        const Cls_Magnet_Spot& target = block.Mg18_Spots[spot];
        // EXPECT rather than ASSERT, so a refused click is reported and the trip still runs.
        EXPECT_TRUE(Frame(target.X, target.Y, true, dt)) << "spot " << spot;
        int frames = 1;
        // The 10000 cap keeps a magnet that never stops from hanging the test.
        while (block.Mg18_Magnet_Moving && frames < 10000) {
            Frame(0, 0, false, dt);
            frames++;
        }
        // The trip count covers only the magnet's travel, not the frames in which the ball settles
        // after it.
        const int trip = frames;
        // The pull comes in the next update, and again in each update the ball reaches a cell.
        int n = 0;
        // A do-while, because the ball is not rolling yet when the magnet stops; the first pull
        // only happens in the next update.
        do {
            Frame(0, 0, false, dt);
        } while (block.Mg18_Ball_Rolling && ++n < 10000);
        EXPECT_FALSE(block.Mg18_Ball_Rolling);
        return trip;
    }

    void Put_Ball(int column, int row)
    {
        block.Mg18_Ball_Column = column;
        block.Mg18_Ball_Row = row;
        // Sets the cell indices and the pixel centre together, so that they agree as they would
        // after a roll.
        Mg18_Cell_Centre(column, row, block.Mg18_Ball_X, block.Mg18_Ball_Y);
    }

    void Put_Magnet(int spot)
    {
        // Setting both the current and the target spot makes the magnet count as arrived rather
        // than travelling.
        block.Mg18_Spot_Index = block.Mg18_Target_Spot = spot;
        Mg18_Spot_Point(spot, block.Mg18_Magnet_X, block.Mg18_Magnet_Y);
    }
};

TEST_F(Magnet_Maze_Test, NeighboursAgreeButForTheTwoOneWayPassagesAndTheOuterWallIsClosed)
{
    // Direction d is up, right, down, left for 0 to 3, so (d + 2) % 4 is the opposite direction.
    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    int one_way = 0;
    for (int c = 0; c < MG18_COLUMN_COUNT; c++) {
        for (int r = 0; r < MG18_ROW_COUNT; r++) {
            for (int d = 0; d < MG18_DIRECTION_COUNT; d++) {
                const int nc = c + dx[d], nr = r + dy[d];
                const bool open = block.Mg18_Passages[c][r][d];
                if (nc < 0 || nc >= MG18_COLUMN_COUNT || nr < 0 || nr >= MG18_ROW_COUNT) {
                    EXPECT_FALSE(open) << c << ", " << r << " towards " << d;
                    continue;
                }
                // Counts each open side whose reverse is closed; a pair open both ways adds
                // nothing, and a one-way pair adds 1.
                if (open != block.Mg18_Passages[nc][nr][(d + 2) % 4]) one_way += open;
            }
        }
    }
    EXPECT_EQ(one_way, 2);
    // The two one-way passages: from (2, 4) left into (1, 4) with no way back, and from (1, 4)
    // down into (1, 5) with no way up.
    EXPECT_TRUE(block.Mg18_Passages[2][4][MG18_LEFT]);
    EXPECT_FALSE(block.Mg18_Passages[1][4][MG18_RIGHT]);
    EXPECT_TRUE(block.Mg18_Passages[1][4][MG18_DOWN]);
    EXPECT_FALSE(block.Mg18_Passages[1][5][MG18_UP]);
    // The goal opens only upwards.
    EXPECT_TRUE(block.Mg18_Passages[8][9][MG18_UP]);
    EXPECT_FALSE(block.Mg18_Passages[8][9][MG18_LEFT] || block.Mg18_Passages[8][9][MG18_RIGHT]);
}

TEST_F(Magnet_Maze_Test, OneWayPassagesHoldInPlay)
{
    struct Case
    {
        int column, row, spot;
        int end_column, end_row;
    };
    // Each case gives the start cell, the spot the magnet rests at, and the cell where the ball
    // should end up.
    const Case cases[] = {
        {1, 4, 20, 1, 4}, // pulled right: stays
        {1, 5, 1, 1, 5},  // pulled up: stays
        {2, 4, 47, 0, 4}, // pulled left: into (1, 4) and on
        {1, 4, 40, 1, 5}, // pulled down: into (1, 5)
    };
    for (const Case& c : cases) {
        Mg18_Preset(block);
        Put_Ball(c.column, c.row);
        Put_Magnet(c.spot);
        // 200 frames is enough for every case's ball to settle.
        for (int n = 0; n < 200; n++) Frame();
        EXPECT_EQ(block.Mg18_Ball_Column, c.end_column) << c.column << ", " << c.row << " by spot " << c.spot;
        EXPECT_EQ(block.Mg18_Ball_Row, c.end_row) << c.column << ", " << c.row << " by spot " << c.spot;
        EXPECT_FALSE(block.Mg18_Ball_Rolling);
    }
}

TEST_F(Magnet_Maze_Test, TheSolverNeedsThirtySevenTripsAndItsRouteWins)
{
    const std::optional<std::vector<int>> route = Mg18_Solve(block);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->size(), 37u);
    EXPECT_EQ(route->back(), 33) << "the goal is entered from (8, 8) by bottom spot 33";
    for (size_t i = 0; i < route->size(); i++) {
        // ASSERT, so that a win before the route's last trip stops the test.
        ASSERT_FALSE(block.Mg18_Won) << "trip " << i;
        Trip((*route)[i]);
    }
    EXPECT_TRUE(block.Mg18_Won);
    EXPECT_EQ(block.Mg18_Ball_Column, MG18_GOAL_COLUMN);
    EXPECT_EQ(block.Mg18_Ball_Row, MG18_GOAL_ROW);
    float x, y;
    Mg18_Cell_Centre(MG18_GOAL_COLUMN, MG18_GOAL_ROW, x, y);
    // Exact equality: the ball ends on the goal cell's centre, not near it.
    EXPECT_EQ(block.Mg18_Ball_X, x);
    EXPECT_EQ(block.Mg18_Ball_Y, y);
    // Once won no spot takes a click.
    EXPECT_FALSE(Frame(block.Mg18_Spots[0].X, block.Mg18_Spots[0].Y, true));
}

TEST_F(Magnet_Maze_Test, TheRouteAlsoWinsWithLongFrames)
{
    const std::optional<std::vector<int>> route = Mg18_Solve(block);
    ASSERT_TRUE(route.has_value());
    // Frames ten times the default length.
    for (int spot : *route) Trip(spot, 0.1f);
    EXPECT_TRUE(block.Mg18_Won);
}

TEST_F(Magnet_Maze_Test, AOneTenthSecondFrameStillStopsTheBallInItsCell)
{
    // Pulled right from (6, 3) the ball stops in (7, 3), the wall on its right.
    for (int before = 0; before < 16; before++) {
        Mg18_Preset(block);
        Put_Ball(6, 3);
        Put_Magnet(19);
        Frame(); // the pull
        ASSERT_TRUE(block.Mg18_Ball_Rolling);
        // Varying `before` from 0 to 15 puts the single 0.1 s frame at each stage of the roll.
        for (int n = 0; n < before; n++) Frame();
        Frame(0, 0, false, 0.1f);
        for (int n = 0; n < 200; n++) Frame();
        EXPECT_EQ(block.Mg18_Ball_Column, 7) << before;
        EXPECT_EQ(block.Mg18_Ball_Row, 3) << before;
        // 286 + 30 * 7 = 496 is the x the test expects for column 7's centre.
        EXPECT_EQ(block.Mg18_Ball_X, 286 + 30 * 7) << before;
        EXPECT_FALSE(block.Mg18_Ball_Rolling);
    }
}

TEST_F(Magnet_Maze_Test, TheBallIsPulledOnlyByAMagnetAtRest)
{
    // From spot 4 to spot 0 the magnet passes spot 1 above the ball's column.
    EXPECT_EQ(Trip(0), 20);
    // Zero even though the magnet passed spot 1, because a magnet in transit does not pull.
    EXPECT_EQ(pulls, 0);
    EXPECT_EQ(block.Mg18_Spot_Index, 0);
    EXPECT_EQ(block.Mg18_Magnet_X, 287);
    // At rest above column 1 the magnet pulls, but the ball's top passage is closed.
    Trip(1);
    EXPECT_EQ(pulls, 0);
    // Below it, spot 40 pulls the ball down column 1 to the first closed passage.
    Trip(40);
    EXPECT_EQ(block.Mg18_Ball_Column, 1);
    EXPECT_EQ(block.Mg18_Ball_Row, 2);
    // The ball rolls up column 1 to row 2 over two cells, one pull each.
    EXPECT_EQ(pulls, 2) << "one pull per cell";
}

TEST_F(Magnet_Maze_Test, ATripFromTheLastSpotToTheFirstGoesRoundTheBorder)
{
    Put_Magnet(51);
    Put_Ball(5, 5); // out of the magnet's lines
    const Cls_Magnet_Spot& target = block.Mg18_Spots[0];
    ASSERT_TRUE(Frame(target.X, target.Y, true));
    int frames = 1;
    // Marks every spot index the magnet reports on its way to spot 0.
    bool passed[MG18_SPOT_COUNT] = {};
    while (block.Mg18_Magnet_Moving && frames < 1000) {
        Frame();
        passed[block.Mg18_Spot_Index] = true;
        frames++;
    }
    // The border trip takes 275 frames, give or take 2.
    EXPECT_NEAR(frames, 275, 2);
    for (int spot : {42, 41, 26, 25, 16, 15, 0}) EXPECT_TRUE(passed[spot]) << spot;
}

TEST_F(Magnet_Maze_Test, SpotClicksAreRefusedWhileTheMagnetOrTheBallMoves)
{
    const Cls_Magnet_Spot& spot_4 = block.Mg18_Spots[4];
    // The preset magnet already sits on spot 4, so clicking that spot is refused.
    EXPECT_FALSE(Frame(spot_4.X, spot_4.Y, true)) << "the magnet's own spot";
    const Cls_Magnet_Spot& spot_10 = block.Mg18_Spots[10];
    ASSERT_TRUE(Frame(spot_10.X, spot_10.Y, true));
    const Cls_Magnet_Spot& spot_20 = block.Mg18_Spots[20];
    // While the magnet is heading for spot 10, a click on spot 20 is ignored and the target stays
    // at 10.
    EXPECT_FALSE(Frame(spot_20.X, spot_20.Y, true));
    EXPECT_EQ(block.Mg18_Target_Spot, 10);
    // The flags are forced, and Mg18_Spots_Step is called on its own so that no roll or pull can
    // clear them first; the ball rolling alone is enough to refuse a click.
    block.Mg18_Magnet_Moving = false;
    block.Mg18_Ball_Rolling = true;
    EXPECT_FALSE(Mg18_Spots_Step(block, spot_20.X, spot_20.Y, true, DT));
}

TEST_F(Magnet_Maze_Test, TheSkipWinsWithoutMovingTheBallAndTheRewardSlidesOut)
{
    Mg18_Skip_Action(block);
    EXPECT_TRUE(block.Mg18_Won);
    EXPECT_EQ(block.Mg18_Ball_Column, 1);
    EXPECT_EQ(block.Mg18_Ball_X, 317);
    // Starts at 1 because the call that returns true is also a frame.
    int frames = 1;
    while (!Mg18_Reward_Slide_Step(block, DT)) frames++;
    EXPECT_NEAR(frames, 70, 1);
    EXPECT_EQ(block.Mg18_Reward_Y, 608);
}

TEST_F(Magnet_Maze_Test, TheMagnetTurnsTowardsTheBall)
{
    struct Case
    {
        float magnet_x, magnet_y, ball_x, ball_y, rotation;
    };
    // Above-left gives -π/4 while left gives 3π/2, so the angle is not brought into one fixed
    // range.
    const Case cases[] = {
        {500, 300, 400, 300, PI / 2},     // right of the ball
        {300, 300, 400, 300, 3 * PI / 2}, // left of it
        {400, 200, 400, 300, 0},          // above it
        {400, 400, 400, 300, PI},         // below it
        {300, 200, 400, 300, -PI / 4},    // above left
        {500, 400, 400, 300, 3 * PI / 4}, // below right
    };
    for (const Case& c : cases) {
        const float rotation = Mg18_Magnet_Rotation(c.magnet_x, c.magnet_y, c.ball_x, c.ball_y);
        EXPECT_NEAR(rotation, c.rotation, 1e-5) << c.magnet_x << ", " << c.magnet_y;
    }
}

} // namespace
