/*
 * Tests for a ten-hole token-jumping board that the fixture presets before each test. A jump is
 * driven in a fixed order: a click selects a token, a click on a hole starts the flight, then
 * Mg21_Pass_Jumped_Token and Mg21_Land_Jump finish it, and undo replays the same two steps in
 * reverse. Expect_Board compares holes and tokens in both directions against an expected board.
 * The tests cover the start layout, jump lines, a seven-jump script, undo, clicks on non-targets,
 * a finished board, the skip, the scale rate and the solution search.
 */
#include <gtest/gtest.h>

#include "sub_scenes/token_jumps.h"

namespace {

struct Token_Jumps_Test : ::testing::Test
{
    Cls_Token_Jumps block;

    void SetUp() override { Mg21_Preset(block); }

    float Hole_X(int hole) const { return Mg21_Hole_Params[hole].X; }
    float Hole_Y(int hole) const { return Mg21_Hole_Params[hole].Y; }

    // Clicks the token in `from`, then the hole `to`; returns the jumped token or -1.
    int Click_Jump(int from, int to)
    {
        // The select click is made only when nothing is selected yet; a selection already in place
        // is used as it is, whatever hole it sits in.
        if (!block.Mg21_Selected) Mg21_Select_Token_At(block, Hole_X(from), Hole_Y(from));
        return Mg21_Click_Hole(block, Hole_X(to), Hole_Y(to));
    }

    // A whole jump: the flight meets the jumped token on the way, then lands.
    void Jump(int from, int to)
    {
        // Only the forward path is covered: both flight steps are expected to return false, while
        // the undo tests show true when the jumped token comes back.
        ASSERT_GE(Click_Jump(from, to), 0) << from << " -> " << to;
        EXPECT_FALSE(Mg21_Pass_Jumped_Token(block));
        EXPECT_FALSE(Mg21_Land_Jump(block));
    }

    void Expect_Board(const Cls_Mg21_Board& expected)
    {
        // For an occupied hole this checks the hole's token, the token's back-reference to the
        // hole and its exact hole position; for an empty hole it checks only that the hole is
        // free.
        for (int hole = 0; hole < MG21_HOLE_COUNT; hole++) {
            const int token = expected.Hole_Token[hole];
            EXPECT_EQ(block.Mg21_Holes[hole].Occupied, token >= 0) << "hole " << hole;
            if (token < 0) continue;
            EXPECT_EQ(block.Mg21_Holes[hole].Token, token) << "hole " << hole;
            EXPECT_TRUE(block.Mg21_Tokens[token].On_Board) << "token " << token;
            EXPECT_EQ(block.Mg21_Tokens[token].Hole, hole) << "token " << token;
            EXPECT_EQ(block.Mg21_Tokens[token].X, Hole_X(hole));
            EXPECT_EQ(block.Mg21_Tokens[token].Y, Hole_Y(hole));
        }
    }
};

// Each entry is read as from, to and the hole jumped over; played in order from the preset, the
// seven jumps end in the finished layout.
const Cls_Mg21_Jump seven_jumps[] = {{3, 8, 6}, {1, 3, 2}, {4, 6, 5}, {9, 4, 7}, {0, 7, 4}, {6, 9, 8}, {9, 4, 7}};

TEST_F(Token_Jumps_Test, StartsWithNineTokensAndHoleEightFree)
{
    const Cls_Mg21_Board board = Mg21_Board_Of(block);
    // Holes 0 to 7 hold tokens 0 to 7, hole 8 is empty and hole 9 holds token 8.
    const Cls_Mg21_Board expected = {{0, 1, 2, 3, 4, 5, 6, 7, -1, 8}};
    for (int hole = 0; hole < MG21_HOLE_COUNT; hole++) EXPECT_EQ(board.Hole_Token[hole], expected.Hole_Token[hole]);
    Expect_Board(expected);
    // A top of -1 means an empty history; after seven jumps it is 6, the index of the last entry.
    EXPECT_EQ(block.Mg21_History_Top, -1);
    EXPECT_FALSE(Mg21_Finish_Test(block));
}

TEST_F(Token_Jumps_Test, EveryLineRunsBothWaysOverTheSameHole)
{
    for (const Cls_Mg21_Jump& jump : Mg21_Jumps) {
        // Asking with the ends swapped must give the same middle hole, so each line is usable in
        // both directions.
        EXPECT_EQ(Mg21_Jumped_Hole(jump.To, jump.From), jump.Over) << jump.From << " -> " << jump.To;
        EXPECT_NE(jump.From, 5);
    }
    // Pairs of holes on no line give -1.
    EXPECT_EQ(Mg21_Jumped_Hole(5, 0), -1);
    EXPECT_EQ(Mg21_Jumped_Hole(0, 1), -1);
}

TEST_F(Token_Jumps_Test, SevenJumpScriptFinishesOnlyAtTheLastJump)
{
    for (const Cls_Mg21_Jump& jump : seven_jumps) {
        EXPECT_FALSE(Mg21_Finish_Test(block));
        // Read before the click, because the flight takes the jumped token off its hole.
        const int jumped = block.Mg21_Holes[jump.Over].Token;
        ASSERT_EQ(Click_Jump(jump.From, jump.To), jumped);
        EXPECT_TRUE(block.Mg21_Moving);
        EXPECT_FALSE(Mg21_Finish_Test(block)) << "never while a jump is under way";
        EXPECT_FALSE(Mg21_Pass_Jumped_Token(block));
        // Passing the jumped token takes it off the board and frees its hole.
        EXPECT_FALSE(block.Mg21_Tokens[jumped].On_Board);
        EXPECT_FALSE(block.Mg21_Holes[jump.Over].Occupied);
        EXPECT_FALSE(Mg21_Land_Jump(block));
        EXPECT_FALSE(block.Mg21_Selected);
    }
    EXPECT_TRUE(Mg21_Finish_Test(block));
    EXPECT_EQ(block.Mg21_History_Top, 6);
}

// A flight that lands without the pass step still removes token 6 and records hole 6 as jumped in
// history entry 0.
TEST_F(Token_Jumps_Test, ALandingPastTheJumpedTokenStillTakesItOff)
{
    ASSERT_EQ(Click_Jump(3, 8), 6);
    EXPECT_FALSE(Mg21_Land_Jump(block));
    EXPECT_FALSE(block.Mg21_Tokens[6].On_Board);
    EXPECT_FALSE(block.Mg21_Holes[6].Occupied);
    EXPECT_EQ(block.Mg21_Holes[8].Token, 3);
    EXPECT_EQ(block.Mg21_History_Jumped_Hole[0], 6);
}

TEST_F(Token_Jumps_Test, UndoRestoresHolesAndHistory)
{
    Jump(3, 8);
    const Cls_Mg21_Board after_first = Mg21_Board_Of(block);
    Jump(1, 3);
    ASSERT_EQ(block.Mg21_History_Top, 1);

    // (630, 520) lies on the undo button; the click returns token 2, the one that comes back,
    // starts the reverse flight of token 1 and pops the history entry at once.
    ASSERT_EQ(Mg21_Click_Undo(block, 630, 520), 2);
    EXPECT_TRUE(block.Mg21_Undoing);
    EXPECT_EQ(block.Mg21_Selected_Token, 1);
    EXPECT_EQ(block.Mg21_History_Top, 0);
    // A second undo during the reverse flight is refused.
    EXPECT_EQ(Mg21_Click_Undo(block, 630, 520), -1) << "ignored mid-jump";
    // Unlike the forward flight, the pass step reports true the first time, when it puts the token
    // back, and false afterwards.
    EXPECT_TRUE(Mg21_Pass_Jumped_Token(block)) << "the jumped token comes back";
    EXPECT_FALSE(Mg21_Pass_Jumped_Token(block));
    EXPECT_FALSE(Mg21_Land_Jump(block));
    EXPECT_FALSE(block.Mg21_Undoing);
    Expect_Board(after_first);
    EXPECT_EQ(block.Mg21_History_Top, 0);

    // The same move can be made again and is recorded again.
    Jump(1, 3);
    // The popped slot 1 is reused for the repeated move.
    EXPECT_EQ(block.Mg21_History_Top, 1);
    EXPECT_EQ(block.Mg21_History_From[1], 1);
    EXPECT_EQ(block.Mg21_History_To[1], 3);
    EXPECT_EQ(block.Mg21_History_Jumped[1], 2);
}

TEST_F(Token_Jumps_Test, AnUndoLandingPastTheJumpedTokenBringsItBack)
{
    Jump(3, 8);
    ASSERT_EQ(Mg21_Click_Undo(block, 630, 520), 6);
    // Landing the undo without a pass step still puts token 6 back and returns true, giving the
    // start board.
    EXPECT_TRUE(Mg21_Land_Jump(block));
    Expect_Board({{0, 1, 2, 3, 4, 5, 6, 7, -1, 8}});
}

TEST_F(Token_Jumps_Test, UndoIsIgnoredBeforeAMoveOutsideItsButtonAndMidJump)
{
    EXPECT_FALSE(Mg21_Undo_Offered(block));
    EXPECT_EQ(Mg21_Click_Undo(block, 630, 520), -1);
    Jump(3, 8);
    EXPECT_TRUE(Mg21_Undo_Offered(block));
    // x = 661 lies outside the undo button.
    EXPECT_EQ(Mg21_Click_Undo(block, 661, 520), -1);
    ASSERT_GE(Click_Jump(1, 3), 0);
    EXPECT_FALSE(Mg21_Undo_Offered(block));
    EXPECT_EQ(Mg21_Click_Undo(block, 630, 520), -1);
    // The jump still in flight has not been added to the history.
    EXPECT_EQ(block.Mg21_History_Top, 0);
}

TEST_F(Token_Jumps_Test, ClicksOnHolesThatAreNotTargets)
{
    ASSERT_TRUE(Mg21_Select_Token_At(block, Hole_X(0), Hole_Y(0)));
    // Hole 8 is free but no line from hole 0 leads there.
    EXPECT_EQ(Mg21_Click_Hole(block, Hole_X(8), Hole_Y(8)), -1);
    EXPECT_TRUE(block.Mg21_Selected);
    EXPECT_EQ(block.Mg21_Selected_Token, 0);
    EXPECT_FALSE(block.Mg21_Moving);
    Expect_Board({{0, 1, 2, 3, 4, 5, 6, 7, -1, 8}});
    // Its own hole keeps it selected; another occupied hole selects that token instead.
    EXPECT_EQ(Mg21_Click_Hole(block, Hole_X(0), Hole_Y(0)), -1);
    EXPECT_EQ(block.Mg21_Selected_Token, 0);
    EXPECT_EQ(Mg21_Click_Hole(block, Hole_X(3), Hole_Y(3)), -1);
    EXPECT_EQ(block.Mg21_Selected_Token, 3);
    // With token 3 selected, hole 8 is a target: the jump goes over hole 6.
    EXPECT_EQ(Mg21_Click_Hole(block, Hole_X(8), Hole_Y(8)), 6);
}

TEST_F(Token_Jumps_Test, AFinishedBoardTakesSelectionsButNoJumps)
{
    for (const Cls_Mg21_Jump& jump : seven_jumps) Jump(jump.From, jump.To);
    // Set by hand, the finished flag still allows selection but refuses the jump and the undo.
    block.Mg21_Finished = true;
    EXPECT_TRUE(Mg21_Select_Token_At(block, Hole_X(3), Hole_Y(3)));
    EXPECT_EQ(Mg21_Click_Hole(block, Hole_X(5), Hole_Y(5)), -1);
    EXPECT_FALSE(Mg21_Undo_Offered(block));
}

TEST_F(Token_Jumps_Test, SkipMidJumpLaysOutTheFinish)
{
    Jump(3, 8);
    ASSERT_EQ(Click_Jump(1, 3), 2);
    // The skip stops the flight and lays out the finish: only tokens 1 and 4 stay on the board,
    // drawn at holes 3 and 4, and the selection is kept.
    Mg21_Skip_To_Finish(block);
    EXPECT_TRUE(Mg21_Finish_Test(block));
    EXPECT_TRUE(block.Mg21_Selected) << "the selection stays";
    for (int i = 0; i < MG21_TOKEN_COUNT; i++) {
        EXPECT_FALSE(block.Mg21_Tokens[i].Moving);
        EXPECT_EQ(block.Mg21_Tokens[i].On_Board, i == 1 || i == 4);
    }
    EXPECT_EQ(block.Mg21_Tokens[1].Draw_X, Hole_X(3));
    EXPECT_EQ(block.Mg21_Tokens[4].Draw_Y, Hole_Y(4));
    EXPECT_FALSE(Mg21_Undo_Offered(block));
}

TEST_F(Token_Jumps_Test, ScaleGrowsUntilTheJumpedTokenIsPassed)
{
    struct Case
    {
        bool undoing;
        float scale;
        bool jumped_on_board;
        float rate;
    };
    // Each row sets the undo flag, the scale of token 3 (the one in flight) and whether token 6 is
    // on the board. Forward, the rate is +10 while token 6 is still there and -10 once it is gone.
    // When undoing, the rows at scale 0.8 show that the scale also decides the sign.
    const Case cases[] = {
        {false, 1.0f, true, 10}, {false, 1.5f, false, -10}, {true, 1.0f, false, 10},
        {true, 1.2f, true, -10}, {true, 0.8f, false, -10},  {true, 0.8f, true, 10},
    };
    ASSERT_EQ(Click_Jump(3, 8), 6);
    for (const Case& c : cases) {
        block.Mg21_Undoing = c.undoing;
        block.Mg21_Tokens[3].Scale = c.scale;
        block.Mg21_Tokens[6].On_Board = c.jumped_on_board;
        EXPECT_EQ(Mg21_Scale_Rate(block), c.rate) << c.undoing << " " << c.scale << " " << c.jumped_on_board;
    }
}

TEST_F(Token_Jumps_Test, SearchSolvesTheStartInSevenJumpsThatPlay)
{
    std::vector<Cls_Mg21_Jump> solution;
    ASSERT_TRUE(Mg21_Find_Solution(Mg21_Board_Of(block), solution));
    // The search finds the shortest count the script also uses: seven jumps.
    ASSERT_EQ(solution.size(), 7u);
    for (const Cls_Mg21_Jump& jump : solution) Jump(jump.From, jump.To);
    EXPECT_TRUE(Mg21_Finish_Test(block));
}

TEST_F(Token_Jumps_Test, SearchFromOtherBoards)
{
    std::vector<Cls_Mg21_Jump> jumps;
    // Two tokens left, but not the finishing ones.
    EXPECT_FALSE(Mg21_Find_Solution({{-1, -1, -1, 1, 5, -1, -1, -1, -1, -1}}, jumps));
    // Token 1 and token 4 apart with no token left to jump.
    EXPECT_FALSE(Mg21_Find_Solution({{1, -1, -1, -1, -1, -1, -1, -1, -1, 4}}, jumps));
    // After the first jump of the script the search still finds a way.
    EXPECT_TRUE(Mg21_Find_Solution({{0, 1, 2, -1, 4, 5, -1, 7, 3, 8}}, jumps));
    // From the board after the script's first jump, six jumps remain.
    EXPECT_EQ(jumps.size(), 6u);
    // Already finished: nothing to do.
    EXPECT_TRUE(Mg21_Find_Solution({{-1, -1, -1, 1, 4, -1, -1, -1, -1, -1}}, jumps));
    // The vector held six jumps from the case above, so a finished board clears the output rather
    // than leaving it unchanged.
    EXPECT_TRUE(jumps.empty());
}

} // namespace
