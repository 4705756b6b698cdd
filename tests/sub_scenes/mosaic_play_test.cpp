// Sub-scene 29 played in a running game: chapter 5's chapel, its first hotspot. Pieces carried to their
// places set with a sound and a burst; the reward slides out from under its cover.
#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const int ATLAS = 32;
const float REST_X = 255;

class Mosaic_Play_Test : public Chapter_5_Test
{
protected:
    Cls_Mosaic& block() const { return game().sub_scenes->mosaic; }

    // The draw index of the first quad of the atlas rectangle in the last frame, or -1.
    int Drawn_At(Box source) const
    {
        const std::vector<Drawn>& drawn = Drawn_Last();
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].kind == Drawn::QUAD && !Quads_From(ATLAS, source, {drawn[i]}).empty()) return int(i);
        return -1;
    }
};

Box Source_Of(int piece)
{
    const Cls_Mg29_Piece_Param& p = Mg29_Piece_Params[piece];
    return {int(p.source_x), int(p.source_y), int(p.source_width), int(p.source_height)};
}

// 38 drops on the places set every piece, each with its sound and burst; the puzzle is finished in the
// next update, the reward slides 100 px to the left in about a second and then the puzzle is solved.
TEST_F(Mosaic_Play_Test, ThirtyEightDropsSetThePiecesAndTheRewardSlidesOut)
{
    Start_And_Open(29);
    Set_Mosaic();
    EXPECT_EQ(Plays("5_3_mozaika"), MG29_PIECE_COUNT);
    EXPECT_GE(block().Mg29_Pieces[37].Burst->GetAge(), 0.0f);
    EXPECT_FALSE(block().Mg29_Finished);
    Frame();
    ASSERT_TRUE(block().Mg29_Finished);
    const int slide = Frames_Until([&] { return frame().solved; }, 200);
    EXPECT_GE(slide, 100);
    EXPECT_LE(slide, 102);
    EXPECT_EQ(block().Mg29_Reward_X, REST_X);
    EXPECT_TRUE(Take_Reward(29));
    EXPECT_TRUE(game().quest_collections.first_pieces[4].obtained);
    EXPECT_TRUE(game().task_panel.lines[5].done);
    EXPECT_TRUE(game().locations[4].hotspots[0].solved);
}

// A piece on the cursor is drawn over the frame's border, a resting one under it.
TEST_F(Mosaic_Play_Test, ACarriedPieceIsDrawnOverTheFrame)
{
    Start_And_Open(29);
    Frames(40);
    Click_Frame(Mg29_Piece_Params[0].start_x, Mg29_Piece_Params[0].start_y);
    ASSERT_TRUE(block().Mg29_Pieces[0].Dragged);
    const std::vector<Drawn> drawn = Drawn_Last();
    const int carried = Drawn_At(Source_Of(0)), resting = Drawn_At(Source_Of(1));
    const std::vector<Drawn> border = Render_Frame(29, FRAME_PASS_BORDER);
    ASSERT_FALSE(border.empty());
    const auto is_border = [&](const Drawn& d) {
        return d.kind == Drawn::QUAD && d.quad.tex == border[0].quad.tex && d.quad.tex != 0;
    };
    int first_border = -1;
    for (size_t i = 0; i < drawn.size() && first_border < 0; ++i)
        if (is_border(drawn[i])) first_border = int(i);
    ASSERT_GE(first_border, 0);
    EXPECT_GT(carried, first_border);
    EXPECT_GE(resting, 0);
    EXPECT_LT(resting, first_border);
}

// The skip sends every piece that is not set to its place, the one on the cursor and the one flying
// back too; each lands set with its sound, the puzzle finishes in the update after the last landing,
// and the reward slides out.
TEST_F(Mosaic_Play_Test, TheSkipFliesEveryPieceToItsPlace)
{
    Start_And_Open(29);
    Click_Frame(Mg29_Piece_Params[0].start_x, Mg29_Piece_Params[0].start_y);
    Click_Frame(Mg29_Piece_Params[0].home_x, Mg29_Piece_Params[0].home_y);
    ASSERT_TRUE(block().Mg29_Pieces[0].Set);
    Click_Frame(Mg29_Piece_Params[1].start_x, Mg29_Piece_Params[1].start_y);
    Click_Frame(900, 600);
    ASSERT_TRUE(block().Mg29_Pieces[1].Flying);
    Click_Frame(Mg29_Piece_Params[2].start_x, Mg29_Piece_Params[2].start_y);
    ASSERT_TRUE(block().Mg29_Pieces[2].Dragged);
    const int sounds = Plays("5_3_mozaika");
    Skip();
    EXPECT_FALSE(block().Mg29_Holding);
    EXPECT_TRUE(block().Mg29_Pieces[2].Flying);
    EXPECT_GE(block().Mg29_Pieces[2].Trail->GetAge(), 0.0f);
    ASSERT_GT(Frames_Until([&] { return Mg29_All_Set(block()); }, 200), 0);
    EXPECT_EQ(Plays("5_3_mozaika") - sounds, MG29_PIECE_COUNT - 1);
    EXPECT_FALSE(block().Mg29_Finished);
    Frame();
    EXPECT_TRUE(block().Mg29_Finished);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 200), 0);
    EXPECT_EQ(block().Mg29_Reward_X, REST_X);
}

} // namespace
