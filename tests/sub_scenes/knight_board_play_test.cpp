// The knight's-jump board 75 played in a running chapter 7 from its hotspot: the markers the board
// offers, the documented jumps clicked marker by marker, the link tile, the panel's slide, the reward;
// and a skip asked for in mid-jump.
#include <utility>

#include "tests/sub_scenes/chapters_7_8_seam.h"

namespace {

const int ATLAS = 54;
const Box MARKER = {20, 500, 90, 60}, LINK_TILE = {110, 500, 90, 60};
const int JUMP_LIMIT = 300;
using Cell = std::pair<int, int>;

class Knight_Board_Play_Test : public Chapters_7_8_Test
{
protected:
    Cls_Knight_Board& Board() { return game().sub_scenes->knight_board; }

    // Clicks the marker of the offered cell and runs frames until the figure has landed there.
    void Jump_To(Cell cell)
    {
        const Cls_Knight_Cell& target = Board().Mg75_Board[cell.first][cell.second];
        Click(target.Marker_X, target.Marker_Y);
        Frame();
        ASSERT_TRUE(Board().Mg75_Jumping) << cell.first << "," << cell.second;
        for (int n = 0; Board().Mg75_Jumping; n++) {
            ASSERT_LT(n, JUMP_LIMIT);
            Frame();
        }
        EXPECT_EQ(Cell(Board().Mg75_Current_Row, Board().Mg75_Current_Column), cell);
    }

    std::vector<std::pair<float, float>> Drawn_Markers()
    {
        std::vector<std::pair<float, float>> centres;
        for (const hgeQuad& quad : Quads_From(ATLAS, MARKER))
            centres.emplace_back(Quad_Centre_X(quad), Quad_Centre_Y(quad));
        return centres;
    }
};

// The start offers (4, 2) and (5, 1); nothing of rows 0 to 2 is offered before the figure has landed
// on (4, 0), from which on the link tile is drawn. The nine cells of the documented path reach the goal
// silently; the panel slides to (674, 521) and the reward to its rest, and the reward is taken by a
// click in (613, 436)-(802, 627).
TEST_F(Knight_Board_Play_Test, TheDocumentedJumpsReachTheGoalAndTheRewardIsTaken)
{
    Open_From_Hotspot(75);
    Close_Help();
    EXPECT_EQ(Drawn_Markers(), (std::vector<std::pair<float, float>>{{377, 379}, {286, 379}}));
    const size_t sounds = engine->Sound_Calls().size();
    const Cell jumps[] = {{4, 2}, {6, 1}, {4, 0}, {3, 2}, {5, 3}, {4, 1}, {2, 2}, {0, 1}};
    bool unlocked = false;
    for (const Cell& cell : jumps) {
        const Cls_Knight_Board& board = Board();
        for (int i = 0; i < board.Mg75_Accessible_Count && !unlocked; i++)
            EXPECT_GE(board.Mg75_Accessible_Places[i][0], 3) << "from " << board.Mg75_Current_Row;
        EXPECT_EQ(Quads_From(ATLAS, LINK_TILE).size(), unlocked ? 1u : 0u);
        Jump_To(cell);
        unlocked = unlocked || cell == Cell(4, 0);
    }
    EXPECT_EQ(engine->Sound_Calls().size(), sounds) << "the board plays no sound of its own";
    ASSERT_TRUE(Board().Mg75_Sliding);
    EXPECT_TRUE(Drawn_Markers().empty());
    const int slide = Frames_Until([&] { return Board().Mg75_Board_Done; }, 200);
    EXPECT_NEAR(slide, 60, 1) << "100 px at 170 px/s";
    EXPECT_EQ(Board().Mg75_Panel_X, 674.0f);
    EXPECT_EQ(Board().Mg75_Panel_Y, 521.0f);
    EXPECT_FALSE(frame().solved) << "one update after the slide";
    Frame();
    EXPECT_TRUE(frame().solved);
    Take_Reward_And_Check(75, 613, 436);
}

// A skip asked for while the figure jumps waits for the landing and then lays the link, puts the figure
// on the goal and slides the panel.
TEST_F(Knight_Board_Play_Test, ASkipAskedForMidJumpRunsWhenItLands)
{
    Open_From_Hotspot(75);
    Close_Help();
    const Cls_Knight_Cell& target = Board().Mg75_Board[4][2];
    Click(target.Marker_X, target.Marker_Y);
    Frame();
    ASSERT_TRUE(Board().Mg75_Jumping);
    Click_Skip();
    EXPECT_TRUE(Board().Mg75_Skip_Request);
    EXPECT_TRUE(Board().Mg75_Jumping);
    for (int n = 0; Board().Mg75_Jumping; n++) {
        ASSERT_LT(n, JUMP_LIMIT);
        Frame();
    }
    EXPECT_EQ(Cell(Board().Mg75_Current_Row, Board().Mg75_Current_Column), Cell(4, 2));
    Frame();
    EXPECT_FALSE(Board().Mg75_Skip_Request);
    EXPECT_EQ(Board().Mg75_Figure_X, 509.0f);
    EXPECT_EQ(Board().Mg75_Figure_Y, 209.0f);
    EXPECT_TRUE(Board().Mg75_Sliding);
    EXPECT_EQ(Quads_From(ATLAS, LINK_TILE).size(), 1u);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 200), 0);
    Take_Reward_And_Check(75, 800, 620);
}

} // namespace
