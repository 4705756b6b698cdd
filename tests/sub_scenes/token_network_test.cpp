#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "sub_scenes/token_network.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};

Cls_Token_Network Fresh_Block()
{
    Cls_Token_Network block;
    Mg40_Preset(block);
    return block;
}

E_Mg40_Event Click_Token(Cls_Token_Network& block, int token)
{
    const Cls_Network_Field& field = block.Mg40_Fields[block.Mg40_Tokens[token].Field];
    return Mg40_Puzzle_Step(block, float(field.X), float(field.Y), true, FRAME);
}

// Updates without clicks until nothing moves or turns; returns how many.
int Settle(Cls_Token_Network& block)
{
    int updates = 0;
    while ((block.Mg40_Moving || block.Mg40_Turning_Phase) && updates < 2000) {
        Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
        updates++;
    }
    return updates;
}

TEST(TokenNetwork, AtTheStartOnlyTokens034CanMoveAndEachFacesTheEmptyField)
{
    Cls_Token_Network block = Fresh_Block();
    EXPECT_EQ(block.Mg40_Empty_Field, 2);
    for (int token = 0; token < MG40_TOKEN_COUNT; token++) {
        const int link = Mg40_Link_To_Empty(block, token);
        const bool movable = token == 0 || token == 3 || token == 4;
        EXPECT_EQ(link >= 0, movable) << token;
        if (!movable) continue;
        const Cls_Network_Field& field = block.Mg40_Fields[block.Mg40_Tokens[token].Field];
        EXPECT_EQ(block.Mg40_Tokens[token].Angle, 60.0f * field.Link_Directions[link]) << token;
    }
    // Token 1 is not joined to the empty field: a click does nothing and it is not lit.
    EXPECT_EQ(Mg40_Lit_Token(block, 442, 269), -1);
    EXPECT_EQ(Click_Token(block, 1), MG40_NONE);
    // Nor does a click on the empty field.
    EXPECT_EQ(Mg40_Puzzle_Step(block, 643, 387, true, FRAME), MG40_NONE);
    EXPECT_FALSE(block.Mg40_Moving);
    EXPECT_EQ(Mg40_Lit_Token(block, 571, 502), 3);
}

TEST(TokenNetwork, SevenMovesAreTheFewestAndTheDocumentedOnesSolveItWithAFinalTurn)
{
    Cls_Token_Network block = Fresh_Block();
    const std::optional<std::vector<int>> shortest = Mg40_Shortest_Solution(block);
    ASSERT_TRUE(shortest.has_value());
    EXPECT_EQ(shortest->size(), 7u);

    bool token3_passed_180 = false;
    for (int token : {0, 1, 3, 2, 4, 0, 2}) {
        ASSERT_EQ(Click_Token(block, token), MG40_MOVE_STARTED) << token;
        // Clicks during the move or the turns do nothing.
        EXPECT_EQ(Click_Token(block, token), MG40_MOVED);
        EXPECT_EQ(Mg40_Lit_Token(block, float(block.Mg40_Fields[block.Mg40_Tokens[4].Field].X),
                                 float(block.Mg40_Fields[block.Mg40_Tokens[4].Field].Y)),
                  -1);
        const float token3_angle = block.Mg40_Tokens[3].Angle;
        while (block.Mg40_Moving || block.Mg40_Turning_Phase) {
            Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
            if (token3_angle == 300 && std::fabs(block.Mg40_Tokens[3].Angle - 180) < 1.01f) token3_passed_180 = true;
        }
    }
    // Token 4's move turned token 3 from 300 to 0, the long way down.
    EXPECT_TRUE(token3_passed_180);
    EXPECT_EQ(block.Mg40_Empty_Field, 3);
    EXPECT_FALSE(block.Mg40_Puzzle_Solved);
    // Every token on its target: the final turning starts.
    EXPECT_EQ(Mg40_Puzzle_Step(block, 0, 0, false, FRAME), MG40_NONE);
    // Tokens 2 and 4 always turn at the end; after these moves token 0 too, still facing field 2.
    std::set<int> turning;
    for (int token = 0; token < MG40_TOKEN_COUNT; token++)
        if (block.Mg40_Tokens[token].Turning) turning.insert(token);
    EXPECT_EQ(turning, std::set<int>({0, 2, 4}));
    Settle(block);
    EXPECT_FALSE(block.Mg40_Puzzle_Solved);
    Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
    EXPECT_TRUE(block.Mg40_Puzzle_Solved);
    for (const Cls_Network_Token& token : block.Mg40_Tokens) {
        EXPECT_EQ(token.Field, token.Target_Field);
        EXPECT_EQ(token.Angle, token.Finish_Angle);
        EXPECT_TRUE(token.Shows_On_Target);
    }
    // Once solved, tokens still move while the reward slides out, and it stays solved.
    EXPECT_EQ(Click_Token(block, 3), MG40_MOVE_STARTED);
    Settle(block);
    EXPECT_TRUE(block.Mg40_Puzzle_Solved);
}

TEST(TokenNetwork, AnglesNeverWrapSo300To0TurnsDownThrough180)
{
    Cls_Token_Network block = Fresh_Block();
    // Every token on its target, token 1 (finish angle 0) facing 300: the final turning turns it down.
    block.Mg40_Skip = true;
    Mg40_Skip_Action(block);
    Cls_Network_Token& token = block.Mg40_Tokens[1]; // finish angle 0
    token.Angle = 300;
    EXPECT_EQ(Mg40_Puzzle_Step(block, 0, 0, false, FRAME), MG40_NONE);
    ASSERT_TRUE(token.Turning);
    EXPECT_TRUE(token.Turns_Down);
    float previous = token.Angle;
    bool passed_180 = false;
    while (token.Turning) {
        Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
        if (token.Turning) {
            EXPECT_NEAR(previous - token.Angle, 2.0f, 0.001f);
        }
        passed_180 = passed_180 || std::fabs(token.Angle - 180) < 1.01f;
        previous = token.Angle;
    }
    EXPECT_TRUE(passed_180);
    EXPECT_EQ(token.Angle, 0.0f);
}

TEST(TokenNetwork, StraightMovesRunAt340AndSlantingOnesAt300OnTheLongerAxis)
{
    // Token 3 moves from field 3 to field 2 (north-east); then token 2 from field 4 to field 3 (east).
    Cls_Token_Network block = Fresh_Block();
    ASSERT_EQ(Click_Token(block, 3), MG40_MOVE_STARTED);
    EXPECT_EQ(Mg40_Puzzle_Step(block, 0, 0, false, FRAME), MG40_MOVED);
    const Cls_Network_Token& token3 = block.Mg40_Tokens[3];
    // (571, 502) to (643, 387): y is the longer axis at 3 px a frame.
    EXPECT_NEAR(token3.Y, 502 - 3.0f, 0.001f);
    EXPECT_NEAR(token3.X, 571 + 3.0f * 72 / 115, 0.001f);
    Settle(block);
    EXPECT_EQ(token3.X, 643.0f);
    EXPECT_EQ(token3.Y, 387.0f);
    ASSERT_EQ(Click_Token(block, 2), MG40_MOVE_STARTED);
    Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
    EXPECT_NEAR(block.Mg40_Tokens[2].X, 442 + 3.4f, 0.001f);
    EXPECT_EQ(block.Mg40_Tokens[2].Y, 502.0f);
    int updates = 1; // the step above
    while (Mg40_Puzzle_Step(block, 0, 0, false, FRAME) != MG40_ARRIVED) updates++;
    EXPECT_EQ(updates, 38); // steps of 3.4 px until the token stands at or past 129 px
    EXPECT_EQ(block.Mg40_Tokens[2].X, 571.0f);
}

TEST(TokenNetwork, TheSkipDuringAMoveStopsItAndTheNextFrameCountsItSolved)
{
    Cls_Token_Network block = Fresh_Block();
    Click_Token(block, 0);
    Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
    block.Mg40_Skip = true;
    Mg40_Skip_Action(block);
    EXPECT_FALSE(block.Mg40_Skip);
    EXPECT_FALSE(block.Mg40_Moving);
    EXPECT_EQ(block.Mg40_Moving_Token, -1);
    EXPECT_FALSE(block.Mg40_Turning_Phase);
    EXPECT_EQ(block.Mg40_Empty_Field, 3);
    for (const Cls_Network_Token& token : block.Mg40_Tokens) {
        EXPECT_EQ(token.Field, token.Target_Field);
        EXPECT_EQ(token.X, float(block.Mg40_Fields[token.Target_Field].X));
        EXPECT_FALSE(token.Turning);
    }
    Mg40_Puzzle_Step(block, 0, 0, false, FRAME);
    EXPECT_TRUE(block.Mg40_Puzzle_Solved);
}

TEST(TokenNetwork, TheRewardSlidesTo594In44FramesAndAlsoWithShortFrames)
{
    for (float delta_time : {0.01f, 0.004f}) {
        Cls_Token_Network block = Fresh_Block();
        int frames = 1;
        while (!Mg40_Reveal_Step(block, delta_time) && frames < 10000) frames++;
        EXPECT_NEAR(frames, 0.44f / delta_time, 1) << delta_time;
        EXPECT_EQ(block.Mg40_Reward_Y, 594.0f);
        Mg40_Set_Reward_Box(block);
        EXPECT_EQ(block.Mg40_Reward_Box.y1, 554.0f);
        EXPECT_EQ(block.Mg40_Reward_Box.x1, 469.0f);
    }
}

} // namespace
