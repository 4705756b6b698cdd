// The twelve-piece swap 41 played in a running chapter 7 from its hotspot: the seven documented swaps
// clicked piece by piece, the lines that follow the pieces, the reward fading in and taken.
#include "tests/sub_scenes/chapter_7_seam.h"

namespace {

const uint32_t LINE_TINT = 0x900090;
const int SWAP_LIMIT = 200;

class Twelve_Piece_Swap_Play_Test : public Chapter_7_Test
{
protected:
    Cls_Twelve_Piece_Swap& Swap() { return game().sub_scenes->twelve_piece_swap; }

    // The lines of the last frame drawn in the lines' colour.
    std::vector<Drawn> Lines()
    {
        std::vector<Drawn> lines;
        for (const Drawn& drawn : Drawn_Last())
            if (drawn.kind == Drawn::LINE && drawn.color == frame().alpha + LINE_TINT) lines.push_back(drawn);
        return lines;
    }

    bool Line_Between(float x1, float y1, float x2, float y2)
    {
        for (const Drawn& line : Lines())
            if (line.x1 == x1 && line.y1 == y1 && line.x2 == x2 && line.y2 == y2) return true;
        return false;
    }
};

TEST_F(Twelve_Piece_Swap_Play_Test, TheSevenDocumentedSwapsSolveItAndTheRewardIsTaken)
{
    Open_And_Close_Help(41);
    Cls_Twelve_Piece_Swap& swap = Swap();
    const std::pair<int, int> swaps[] = {{0, 10}, {2, 4}, {3, 10}, {4, 6}, {5, 8}, {6, 10}, {7, 9}};
    const int swap_sounds_before = Plays("task_recived"); // the chapter line's own sweep played it
    for (const auto& pair : swaps) {
        const Cls_Swap_Piece &a = swap.Mg41_Pieces[pair.first], &b = swap.Mg41_Pieces[pair.second];
        const float a_x = a.X, a_y = a.Y, b_x = b.X, b_y = b.Y;
        Click_Frame(a_x, a_y);
        EXPECT_EQ(swap.Mg41_First_Chosen, pair.first);
        EXPECT_EQ(a.Sprite->GetColor(), frame().alpha + 0xFF00FF) << "chosen";
        Click(b_x, b_y);
        EXPECT_FALSE(Sub_Scene_Step()) << "a swap does not take the click";
        ASSERT_TRUE(swap.Mg41_Moving);
        for (int n = 0; swap.Mg41_Moving; n++) {
            ASSERT_LT(n, SWAP_LIMIT);
            Updates(1);
        }
        EXPECT_EQ(a.X, b_x);
        EXPECT_EQ(b.Y, a_y);
        EXPECT_EQ(swap.Mg41_First_Chosen, -1);
    }
    EXPECT_EQ(Plays("task_recived"), swap_sounds_before + 7);

    // The lines follow the pieces: each piece's rays from its centre, pairs that list each other twice.
    Frame();
    ASSERT_TRUE(swap.Mg41_Puzzle_Solved);
    int rays = 0;
    for (const Cls_Swap_Piece& piece : swap.Mg41_Pieces)
        for (int r = 0; r < piece.Ray_Count; r++, rays++) {
            const Cls_Swap_Piece& end = swap.Mg41_Pieces[piece.Rays[r]];
            EXPECT_TRUE(Line_Between(piece.X, piece.Y, end.X, end.Y));
        }
    EXPECT_EQ(int(Lines().size()), rays);

    EXPECT_FALSE(game().Close_Permitted(41));
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }), 36);
    EXPECT_EQ(swap.Mg41_Reward_Colour, 0xFF000000u);
    Take_Reward_And_Check(41);
}

} // namespace
