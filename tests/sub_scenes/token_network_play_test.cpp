// The token network 40 played in a running chapter 7 from its hotspot: the seven documented moves
// clicked token by token, the turns they cause, the final turning, the reward sliding out and taken.
#include <algorithm>

#include "tests/sub_scenes/chapter_7_seam.h"

namespace {

const uint32_t MOVABLE_TINT = 0x505050;
const int MOVE_LIMIT = 400; // a move and its turns: at most 300 degrees at 200 a second

class Token_Network_Play_Test : public Chapter_7_Test
{
protected:
    Cls_Token_Network& Network() { return game().sub_scenes->token_network; }

    const hgeSprite& Shown(const Cls_Network_Token& token)
    {
        return token.Shows_On_Target ? *token.On_Target_Sprite : *token.Plain_Sprite;
    }
};

TEST_F(Token_Network_Play_Test, TheSevenDocumentedMovesSolveItAndTheRewardIsTaken)
{
    Open_And_Close_Help(40);
    Cls_Token_Network& network = Network();
    // At the start only tokens 0, 3 and 4 are joined to the empty field, and each already faces it.
    for (int t = 0; t < MG40_TOKEN_COUNT; t++) {
        const Cls_Network_Token& token = network.Mg40_Tokens[t];
        Point(token.X, token.Y);
        Frame();
        const bool movable = t == 0 || t == 3 || t == 4;
        EXPECT_EQ(Shown(token).GetColor(), frame().alpha + (movable ? MOVABLE_TINT : 0)) << t;
    }
    EXPECT_EQ(network.Mg40_Tokens[0].Angle, 0.0f);
    EXPECT_EQ(network.Mg40_Tokens[3].Angle, 60.0f);
    EXPECT_EQ(network.Mg40_Tokens[4].Angle, 300.0f);

    const int moves[] = {0, 1, 3, 2, 4, 0, 2};
    float lowest_angle_of_3 = 360;
    for (int move = 0; move < 7; move++) {
        const Cls_Network_Token& token = network.Mg40_Tokens[moves[move]];
        Click(token.X, token.Y);
        EXPECT_FALSE(Sub_Scene_Step()) << "a move does not take the click";
        ASSERT_TRUE(network.Mg40_Moving) << "move " << move;
        for (int n = 0; network.Mg40_Moving || network.Mg40_Turning_Phase; n++) {
            ASSERT_LT(n, MOVE_LIMIT);
            Updates(1);
            if (move == 4) lowest_angle_of_3 = std::min(lowest_angle_of_3, network.Mg40_Tokens[3].Angle);
        }
        // Token 4's move turned token 3 from 300 to 0 the long way down.
        if (move == 4) {
            EXPECT_EQ(network.Mg40_Tokens[3].Angle, 0.0f);
        }
    }
    EXPECT_EQ(Plays("2_2_skrejet"), 7);
    EXPECT_LT(lowest_angle_of_3, 180.5f);

    // Every token on its target: the final turning. Tokens 2 and 4 always turn; after these moves token 0
    // still faces its last empty field and turns too.
    Updates(1);
    ASSERT_TRUE(network.Mg40_Turning_Phase);
    std::vector<int> turning;
    for (int t = 0; t < MG40_TOKEN_COUNT; t++)
        if (network.Mg40_Tokens[t].Turning) turning.push_back(t);
    EXPECT_EQ(turning, std::vector<int>({0, 2, 4}));
    for (int n = 0; !network.Mg40_Puzzle_Solved; n++) {
        ASSERT_LT(n, MOVE_LIMIT);
        Updates(1);
    }
    for (const Cls_Network_Token& token : network.Mg40_Tokens) {
        EXPECT_EQ(token.Angle, token.Finish_Angle);
        EXPECT_TRUE(token.Shows_On_Target);
    }
    EXPECT_FALSE(game().Close_Permitted(40));
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }), 44);
    EXPECT_EQ(network.Mg40_Reward_Y, 594.0f);

    Take_Reward_And_Check(40);
}

} // namespace
