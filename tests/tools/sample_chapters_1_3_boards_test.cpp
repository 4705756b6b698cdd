// What the boards of chapters 1 to 3 show once the game takes them as solved: the goal their help pages name, reached.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sub_scenes/sub_scene_blocks.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_mini_game_help.h"

namespace {

const float AWAY_X = 1016, AWAY_Y = 760;
const int UPDATE_LIMIT = 3000;

bool Inside(const Screen_Rect& rect, float x, float y)
{
    return x >= rect.x1 && x < rect.x2 && y >= rect.y1 && y < rect.y2;
}

class Sample_Chapters_1_3_Boards_Test : public Sample_Set_Test
{
protected:
    void Step(Cls_Game& game, float x, float y, bool click = false)
    {
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        Update(game);
    }

    // The mini-game opened, its help page closed and its skip button used; false when it never opens.
    bool Open_And_Skip(Cls_Game& game, int number)
    {
        if (!game.Open_Mini_Game(number)) return false;
        for (int k = 0; k < UPDATE_LIMIT && game.sub_scene_frame.alpha != 0xFF000000; ++k) Step(game, AWAY_X, AWAY_Y);
        Step(game, AWAY_X, AWAY_Y, true);
        game.sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
        Step(game, AWAY_X, AWAY_Y);
        const hgeRect& skip = game.sub_scene_frame.skip_button_rect;
        Step(game, (skip.x1 + skip.x2) / 2, (skip.y1 + skip.y2) / 2, true);
        return true;
    }

    const Presented_Frame& Render_Sub_Scene(Cls_Game& game)
    {
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        return Headless()->Presented().back();
    }
};

// Once the stepping pieces are won the game draws the board picture alone, without its pieces and targets: that
// picture shows every target covered, and each piece standing where the skip brings it, on a cell from which its
// steps cover targets. Points the reward or a nearer piece hides are left out.
TEST_F(Sample_Chapters_1_3_Boards_Test, The_Won_Stepping_Board_Shows_Every_Target_Covered_And_The_Pieces_On_Their_Cells)
{
    const uint32_t COVERED_MIDDLE = 0xFFFFFFFF;
    const int SLACK = 40; // the board is a JPEG
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    Cls_Stepping_Pieces& block = game->sub_scenes->stepping_pieces;
    ASSERT_TRUE(Open_And_Skip(*game, 1));
    for (int k = 0; k < UPDATE_LIMIT && !game->sub_scene_frame.solved; ++k) Step(*game, AWAY_X, AWAY_Y);
    ASSERT_TRUE(game->sub_scene_frame.solved);
    Step(*game, AWAY_X, AWAY_Y);
    const Presented_Frame& frame = Render_Sub_Scene(*game);
    const HTEXTURE sparks = game->textures[TEXTURE_PARTICLES];
    Frame_Pixels pixels(hge, frame);
    const auto board_at = [&](float x, float y) {
        return pixels.Pixel(int(x), int(y), [&](size_t i) { return frame.drawn[i].quad.tex == sparks; });
    };
    const Screen_Rect reward = Drawn_Bounds(hge, *block.Mg1_Reward, block.Mg1_Reward_X, block.Mg1_Reward_Y);

    // A piece stands on its cell as a block of 40 x 80 above a point 2 px left of and 27 px above the cell's middle.
    struct Standing
    {
        Screen_Rect block;
        float cell_y;
    };
    std::vector<Standing> pieces;
    for (const Cls_Mg1_Piece_Param& piece : Mg1_Piece_Params) {
        const float* cell = Mg1_Cell_Centres[piece.Skip_Row][piece.Skip_Column];
        const float x = cell[0] - 2, y = cell[1] - 27;
        pieces.push_back({{x - 20, y - 40, x + 20, y + 40}, cell[1]});
    }
    // Whether the reward or a piece drawn after the thing on the cell, the targets lying under every piece, hides it.
    const auto hidden = [&](float x, float y, float drawn_from_y) {
        if (Inside(reward, x, y)) return true;
        for (const Standing& piece : pieces)
            if (piece.cell_y > drawn_from_y && Inside(piece.block, x, y)) return true;
        return false;
    };
    const float UNDER_EVERY_PIECE = 0;

    int seen = 0;
    for (const auto& target : Mg1_Target_Cells) {
        const float* cell = Mg1_Cell_Centres[target[0]][target[1]];
        if (hidden(cell[0], cell[1], UNDER_EVERY_PIECE)) continue;
        ++seen;
        EXPECT_TRUE(Near_Colour(board_at(cell[0], cell[1]), COVERED_MIDDLE, SLACK))
            << "the target on cell " << target[0] << "," << target[1] << " does not show covered";
    }
    for (int p = 0; p < MG1_PIECE_COUNT; ++p) {
        const Screen_Rect& block = pieces[size_t(p)].block;
        // The block's front, clear of its name.
        const float x = block.x1 + 6, y = block.y2 - 12;
        if (hidden(x, y, pieces[size_t(p)].cell_y)) continue;
        ++seen;
        EXPECT_TRUE(Near_Colour(board_at(x, y), Stepping_Piece_Colours[p], SLACK))
            << "piece " << p << " does not stand on cell " << Mg1_Piece_Params[p].Skip_Row << ","
            << Mg1_Piece_Params[p].Skip_Column;
    }
    EXPECT_GE(seen, MG1_TARGET_COUNT) << "too few targets and pieces show to tell";
}

} // namespace
