// Sub-scene 55 played in a running game: chapter 5's fourth location, its second hotspot. Clicks on the
// turn points turn the blocks, the finished board turns solved a second later, the skip finishes
// without touching the board.
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_5 = 4, LOCATION_4 = 3;
const int FON = 56, ATLAS = 57;
const float CLOSE_X = 892, CLOSE_Y = 102;
const float SKIP_X = 512, SKIP_Y = 686;
// A quarter turn at 10 rad/s, at 100 updates a second, after the update of its click.
const int TURN_UPDATES = 16;
const int script[] = {1, 3, 3, 4, 0, 1, 1, 4, 2, 2, 1, 0, 4, 2, 4, 3, 4};

class Turning_Blocks_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Turning_Blocks& block() const { return game().sub_scenes->turning_blocks; }

    // Opened at its hotspot; the help page is left to the first click of the puzzle.
    void Open_Turning_Blocks()
    {
        Start(CHAPTER_5, LOCATION_4);
        ASSERT_TRUE(Open(55));
        Frame();
    }

    void Click_Point(int k)
    {
        Click(Mg55_Point_Params[k].x, Mg55_Point_Params[k].y);
        Frame();
    }

    // Members of the blocks and every piece's point and angle.
    std::vector<float> Snapshot() const
    {
        std::vector<float> values;
        for (const Cls_Mg55_Point& point : block().Mg55_Points)
            for (int member : point.Members) values.push_back(float(member));
        for (const Cls_Mg55_Piece& piece : block().Mg55_Pieces)
            values.insert(values.end(), {piece.X, piece.Y, piece.Angle});
        return values;
    }
};

TEST_F(Turning_Blocks_Play_Test, EveryPictureIsCutFromArt)
{
    Open_Turning_Blocks();
    const Cls_Turning_Blocks& b = block();
    HGE* hge = game().hge;
    for (const hgeSprite* sprite : {b.Mg55_Background.get(), b.Mg55_Reward.get(), b.Mg55_Reward_Hover.get(),
                                    b.Mg55_Result_Picture.get(), b.Mg55_Result_Strip.get()})
        Expect_Sprite_Art(hge, *sprite, "mini-game 55");
    for (const Cls_Mg55_Point& point : b.Mg55_Points) Expect_Sprite_Art(hge, *point.Sprite, "turn point");
    for (const Cls_Mg55_Piece& piece : b.Mg55_Pieces) Expect_Sprite_Art(hge, *piece.Sprite, "piece");
    EXPECT_EQ(game().textures[FON], b.Mg55_Background->GetTexture());
}

// The seventeen clicks of the shortest solution, each given while no block turns, complete the board:
// each turn ends on its 16th update, and a click during a turn or in its last update does nothing. The
// board is finished the update after the last turn ends and solved a second later; the result picture
// then covers it.
TEST_F(Turning_Blocks_Play_Test, TheSeventeenClicksCompleteTheBoardSolvedASecondLater)
{
    Open_Turning_Blocks();
    for (int point : script) {
        Click_Point(point);
        ASSERT_TRUE(block().Mg55_Turning);
        ASSERT_EQ(block().Mg55_Active_Point, point);
        const std::vector<float> turning = Snapshot();
        for (int update = 1; update < TURN_UPDATES; ++update) {
            // A click on another point while the block turns is not queued.
            if (update == 1 || update == TURN_UPDATES - 1)
                Click_Point((point + 1) % MG55_POINT_COUNT);
            else
                Frame();
            ASSERT_TRUE(block().Mg55_Turning) << "update " << update;
            ASSERT_EQ(block().Mg55_Active_Point, point);
        }
        Click_Point(point); // the turn's last update takes no click
        ASSERT_FALSE(block().Mg55_Turning);
        EXPECT_NE(Snapshot(), turning);
        EXPECT_FALSE(block().Mg55_Finished) << "the win test runs before the turn's end";
    }
    EXPECT_EQ(Plays("2_2_skrejet"), 17);
    Frame();
    ASSERT_TRUE(block().Mg55_Finished);
    const int solved = 1 + Frames_Until([&] { return frame().solved; }, 200);
    EXPECT_GE(solved, 99);
    EXPECT_LE(solved, 101);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, {340, 0, 610, 480}).size(), 1u) << "the finished board";
    EXPECT_EQ(Quads_From(ATLAS, {290, 480, 660, 100}).size(), 1u) << "the result strip";
    EXPECT_EQ(Quads_From(ATLAS, {0, 650, 110, 110}).size(), 1u) << "the reward";
}

// The skip finishes without changing the board; the close button is refused from then on; a second later
// the sub-scene is solved. Turns still work: the click that takes the reward, inside the middle
// point's square, also turns the middle block, with its sound.
TEST_F(Turning_Blocks_Play_Test, TheSkipLeavesTheBoardAndTheRewardClickTurnsTheMiddle)
{
    Open_Turning_Blocks();
    Click_Point(2);
    Frames(TURN_UPDATES);
    const std::vector<float> board = Snapshot();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    ASSERT_TRUE(block().Mg55_Finished);
    EXPECT_EQ(Snapshot(), board);
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open) << "the close button is refused once finished";
    const int solved = 2 + Frames_Until([&] { return frame().solved; }, 200);
    EXPECT_GE(solved, 99) << "a second after the skip";
    EXPECT_LE(solved, 101);
    EXPECT_EQ(Snapshot(), board);

    const int turns = Plays("2_2_skrejet");
    Click(510, 420);
    Frame();
    EXPECT_FALSE(frame().open) << "the reward is taken";
    EXPECT_TRUE(block().Mg55_Turning);
    EXPECT_EQ(block().Mg55_Active_Point, MG55_MIDDLE_POINT);
    EXPECT_EQ(Plays("2_2_skrejet"), turns + 1);
}

// The pieces stand at their blocks' points in their kinds' pictures; during a middle turn its four
// pieces stand at the middle point, half a turn on, about the other corner of their pictures.
TEST_F(Turning_Blocks_Play_Test, PiecesAreDrawnAtTheirPointsAndTheMiddleTurnAboutItsPoint)
{
    Open_Turning_Blocks();
    Frames(40);
    for (int kind = 0; kind < MG55_KIND_COUNT; ++kind) {
        const std::vector<hgeQuad> quads =
            Quads_From(ATLAS, {int(Mg55_Kind_Sources[kind][0]), int(Mg55_Kind_Sources[kind][1]), 90, 90});
        EXPECT_EQ(quads.size(), 4u) << "kind " << kind;
        for (const hgeQuad& quad : quads) EXPECT_EQ(quad.v[0].col, 0xFF000000u) << "faded in with the frame";
    }
    // Piece 0 (kind 3) in the top-left quarter of point 0: its picture reaches 4 px past the point.
    const std::vector<hgeQuad> kind_3 = Quads_From(ATLAS, {410, 670, 90, 90});
    ASSERT_FALSE(kind_3.empty());
    EXPECT_NEAR(Quad_Centre_X(kind_3[0]), 425 + 4 - 45, 0.01);
    EXPECT_NEAR(Quad_Centre_Y(kind_3[0]), 338 + 4 - 45, 0.01);

    Click_Point(MG55_MIDDLE_POINT);
    Frame();
    for (int member : block().Mg55_Points[MG55_MIDDLE_POINT].Members) {
        const Cls_Mg55_Piece& piece = block().Mg55_Pieces[member];
        EXPECT_EQ(piece.X, 507.0f);
        float hot_x, hot_y;
        piece.Sprite->GetHotSpot(&hot_x, &hot_y);
        EXPECT_EQ(hot_x, 4.0f);
    }
    Frames(TURN_UPDATES);
    for (int member : block().Mg55_Points[MG55_MIDDLE_POINT].Members) {
        float hot_x, hot_y;
        block().Mg55_Pieces[member].Sprite->GetHotSpot(&hot_x, &hot_y);
        EXPECT_EQ(hot_x, 86.0f);
    }
}

} // namespace
