// Mini-game 18 played in a running chapter 3: the solver's route clicked spot by spot to the goal and
// the reward, the skip, a long frame, and what is drawn where.
#include <cmath>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, LIBRARY = 2, HOTSPOT = 1;
const int NUMBER = 18;
const int ATLAS = 51;
const Box MAGNET = {190, 0, 48, 48}, MARKER = {190, 82, 30, 30}, BALL = {190, 48, 34, 34};
const Box REWARD = {120, 0, 70, 60}, REWARD_LIT = {120, 60, 70, 60}, COVER = {0, 0, 120, 70};

class Magnet_Maze_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Magnet_Maze& Maze() { return game().sub_scenes->magnet_maze; }

    // Opens the maze in the library, and runs the opening's frame and one more, whose click closes
    // the help page.
    void Open_Maze()
    {
        Start(CHAPTER, LIBRARY);
        ASSERT_TRUE(Open(NUMBER));
        Frame();
        Click(100, 100);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    // Clicks the spot, then lets the magnet travel and the ball roll until both rest.
    void Trip(int spot)
    {
        const Cls_Magnet_Spot& target = Maze().Mg18_Spots[spot];
        Click(target.X, target.Y);
        Frame();
        ASSERT_TRUE(Maze().Mg18_Magnet_Moving) << "spot " << spot;
        for (int n = 0; Maze().Mg18_Magnet_Moving; n++) {
            ASSERT_LT(n, 400);
            Updates(1);
        }
        Updates(1); // the pull
        for (int n = 0; Maze().Mg18_Ball_Rolling; n++) {
            ASSERT_LT(n, 400);
            Updates(1);
        }
    }
};

// The solver's shortest route, clicked spot by spot in the game, reaches the goal; the reward slides
// out in 0.7 s, the close button is refused from the winning frame on, and the reward's click earns the
// second collection's third piece, strikes task line 3 through with its sound and marks hotspot 1.
TEST_F(Magnet_Maze_Play_Test, TheSolversRoutePlayedByClicksWinsAndTheRewardIsTaken)
{
    EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, LIBRARY, HOTSPOT).number, NUMBER);
    Open_Maze();
    const std::optional<std::vector<int>> route = Mg18_Solve(Maze());
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->size(), 37u);
    for (int spot : *route) {
        ASSERT_FALSE(Maze().Mg18_Won);
        Trip(spot);
    }
    EXPECT_TRUE(Maze().Mg18_Won);
    EXPECT_EQ(Maze().Mg18_Ball_Column, MG18_GOAL_COLUMN);
    EXPECT_EQ(Maze().Mg18_Ball_Row, MG18_GOAL_ROW);
    EXPECT_EQ(Plays("3_4_magnit"), 37);
    EXPECT_GE(Plays("3_4_sharik"), 37);

    EXPECT_FALSE(game().Close_Permitted(NUMBER));
    Click(892, 102); // the close button
    Frame();
    EXPECT_TRUE(frame().open);
    const int slide = Frames_Until([&] { return frame().solved; });
    EXPECT_NEAR(slide, 70, 2);
    EXPECT_EQ(Maze().Mg18_Reward_Y, 608);

    Frames(5);
    EXPECT_FALSE(Quads_From(ATLAS, REWARD).empty());
    Point(527, 608);
    Frame();
    EXPECT_FALSE(Quads_From(ATLAS, REWARD_LIT).empty()) << "the reward lit under the mouse";
    EXPECT_TRUE(game().over_interactive);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(527, 608);
    Frame();
    EXPECT_FALSE(frame().open) << "a click during the celebration takes the reward";
    EXPECT_TRUE(game().quest_collections.second_pieces[2].obtained);
    EXPECT_TRUE(game().task_panel.lines[3].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[LIBRARY].hotspots[HOTSPOT];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0);
}

TEST_F(Magnet_Maze_Play_Test, TheSkipWinsWithoutMovingTheBallAndTheRewardSlidesOut)
{
    Open_Maze();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click(512, 684);
    Frame();
    EXPECT_TRUE(Maze().Mg18_Won);
    EXPECT_EQ(Maze().Mg18_Ball_Column, 1);
    EXPECT_EQ(Maze().Mg18_Ball_X, 317);
    EXPECT_EQ(frame().skip_button_rect.x2, 0);
    EXPECT_FALSE(game_globals.input_consumed);
    EXPECT_FALSE(game().Close_Permitted(NUMBER));
    EXPECT_NEAR(Frames_Until([&] { return frame().solved; }), 70, 2);

    // Once won no spot answers a click.
    const Cls_Magnet_Spot& spot = Maze().Mg18_Spots[10];
    Click(spot.X, spot.Y);
    Frame();
    EXPECT_FALSE(Maze().Mg18_Magnet_Moving);
    EXPECT_EQ(Plays("3_4_magnit"), 0);
}

// A frame of a tenth of a second while the ball rolls would carry it 6 px past the centre of its next
// cell, whose lower wall is closed: it stops on the centre all the same.
TEST_F(Magnet_Maze_Play_Test, OneLongFrameStillStopsTheBallInItsCell)
{
    Open_Maze();
    const Cls_Magnet_Spot& below_column_1 = Maze().Mg18_Spots[40];
    Click(below_column_1.X, below_column_1.Y);
    Frame();
    for (int n = 0; n < 1000 && Maze().Mg18_Ball_Row < 1; n++) Updates(1);
    ASSERT_EQ(Maze().Mg18_Ball_Row, 1);
    ASSERT_TRUE(Maze().Mg18_Ball_Rolling) << "pulled on from (1, 1)";
    Updates(8);
    Sub_Scene_Step(0.1f);
    EXPECT_FALSE(Maze().Mg18_Ball_Rolling);
    EXPECT_EQ(Maze().Mg18_Ball_Column, 1);
    EXPECT_EQ(Maze().Mg18_Ball_Row, 2);
    float x, y;
    Mg18_Cell_Centre(1, 2, x, y);
    EXPECT_EQ(Maze().Mg18_Ball_Y, y);
    Updates(50);
    EXPECT_EQ(Maze().Mg18_Ball_Y, y);
}

// The marker shows on the spot under the mouse, the magnet turns to the ball, the ball and the cover
// are drawn and the reward stays hidden until the win; the help page is drawn while unsolved.
TEST_F(Magnet_Maze_Play_Test, TheMarkerTheMagnetAndTheBallAreDrawnWhereTheyAre)
{
    Open_Maze();
    const Cls_Magnet_Spot& spot = Maze().Mg18_Spots[20];
    Point(spot.X + 5, spot.Y - 5);
    Frame();
    const std::vector<hgeQuad> markers = Quads_From(ATLAS, MARKER);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_FLOAT_EQ(Quad_Centre_X(markers[0]), spot.X);
    EXPECT_FLOAT_EQ(Quad_Centre_Y(markers[0]), spot.Y);
    const std::vector<hgeQuad> magnets = Quads_From(ATLAS, MAGNET);
    ASSERT_EQ(magnets.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(magnets[0]), 407, 0.01);
    EXPECT_NEAR(Quad_Centre_Y(magnets[0]), 192, 0.01);
    // Above the ball and right of it, turned towards it.
    const float rotation = Mg18_Magnet_Rotation(407, 192, 317, 263);
    EXPECT_NEAR(std::atan2(magnets[0].v[1].y - magnets[0].v[0].y, magnets[0].v[1].x - magnets[0].v[0].x), rotation,
                1e-3);
    const std::vector<hgeQuad> balls = Quads_From(ATLAS, BALL);
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(balls[0]), 317, 0.01);
    EXPECT_FALSE(Quads_From(ATLAS, COVER).empty());
    EXPECT_TRUE(Quads_From(ATLAS, REWARD).empty());
}

TEST_F(Magnet_Maze_Play_Test, TheSampleArtCoversEveryCut)
{
    Start(CHAPTER, LIBRARY);
    const Cls_Magnet_Maze& maze = Maze();
    const std::pair<const hgeSprite*, const char*> sprites[] = {
        {maze.Mg18_Background.get(), "background"},
        {maze.Mg18_Reward.get(), "reward"},
        {maze.Mg18_Reward_Hover.get(), "lit reward"},
        {maze.Mg18_Magnet.get(), "magnet"},
        {maze.Mg18_Spot_Marker.get(), "marker"},
        {maze.Mg18_Ball.get(), "ball"},
        {maze.Mg18_Cover.get(), "cover"},
        {maze.Mg18_Slide.get(), "slide"},
    };
    for (const auto& sprite : sprites) Expect_Sprite_Art(engine, *sprite.first, sprite.second);
}

} // namespace
