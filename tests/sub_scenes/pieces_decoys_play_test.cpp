// Sub-scene 53 played in a running game: chapter 5's orchard gate, its fourth hotspot. Ten pieces
// carried to their places set there; the decoys and wrong drops fly back.
#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const float CLOSE_X = 892, CLOSE_Y = 102;

class Pieces_Decoys_Play_Test : public Chapter_5_Test
{
protected:
    Cls_Pieces_Decoys& block() const { return game().sub_scenes->pieces_decoys; }

    // A click on the piece's first click area.
    void Click_Piece(int i)
    {
        const float* area = Mg53_Piece_Params[i].hit_rects[0];
        Click_Frame((area[0] + area[2]) / 2, (area[1] + area[3]) / 2);
    }
};

// Ten drops on their places finish the puzzle in the next update and solve it in the one after; from
// the finish on the close button is refused, and the reward earns the second collection's first piece.
TEST_F(Pieces_Decoys_Play_Test, TenDropsOnTheirPlacesFinishThePuzzle)
{
    Start_And_Open(53);
    Set_Pieces();
    EXPECT_EQ(Plays("2_vse_shoroh3"), 2 * MG53_PLACED_PIECE_COUNT);
    EXPECT_GE(block().Mg53_Pieces[9].Burst->GetAge(), 0.0f);
    EXPECT_FALSE(block().Mg53_Finished);
    Click_Frame(CLOSE_X, CLOSE_Y);
    ASSERT_TRUE(block().Mg53_Finished);
    EXPECT_FALSE(frame().solved);
    EXPECT_TRUE(frame().open) << "the close button is refused once finished";
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(Take_Reward(53));
    EXPECT_TRUE(game().quest_collections.second_pieces[0].obtained);
    EXPECT_TRUE(game().task_panel.lines[1].done);
    EXPECT_TRUE(game().locations[0].hotspots[3].solved);
}

// A decoy dropped on a free place and a piece dropped on another's place fly back and land silently,
// with their trails; while a piece is held, a click on a resting piece drops the one and picks up the
// other, with a sound for each.
TEST_F(Pieces_Decoys_Play_Test, WrongDropsFlyBackSilentlyAndAClickWhileHoldingSwapsPieces)
{
    Start_And_Open(53);
    const struct
    {
        int piece, place;
    } drops[] = {{10, 0}, {1, 2}};
    for (const auto& drop : drops) {
        SCOPED_TRACE("piece " + std::to_string(drop.piece));
        const int sounds = Plays("2_vse_shoroh3");
        Click_Piece(drop.piece);
        Click_Frame(Mg53_Piece_Params[drop.place].home_x, Mg53_Piece_Params[drop.place].home_y);
        const Cls_Mg53_Piece& piece = block().Mg53_Pieces[drop.piece];
        ASSERT_TRUE(piece.Flying);
        EXPECT_GE(piece.Trail->GetAge(), 0.0f);
        ASSERT_GT(Frames_Until([&] { return piece.Resting; }, 300), 0);
        EXPECT_EQ(piece.X, piece.Start_X);
        EXPECT_EQ(Plays("2_vse_shoroh3") - sounds, 2) << "the pick-up and the drop";
    }

    Click_Piece(4);
    ASSERT_TRUE(block().Mg53_Pieces[4].Dragged);
    const int sounds = Plays("2_vse_shoroh3");
    Click_Piece(6);
    EXPECT_TRUE(block().Mg53_Pieces[4].Flying);
    EXPECT_TRUE(block().Mg53_Pieces[6].Dragged);
    const std::vector<int> frames = Sound_Frames("2_vse_shoroh3");
    ASSERT_EQ(int(frames.size()) - sounds, 2);
    EXPECT_EQ(frames[frames.size() - 2], Frame_Number() - 1) << "both in the click's frame";
}

// The skip solves the puzzle in its update as the pieces lie: the piece on the cursor rests on its start
// point and is drawn there, and no piece can be picked up any more.
TEST_F(Pieces_Decoys_Play_Test, TheSkipSolvesAtOnceAndPutsAHeldPieceBack)
{
    Start_And_Open(53);
    Click_Piece(0);
    Click_Frame(Mg53_Piece_Params[0].home_x, Mg53_Piece_Params[0].home_y);
    Click_Piece(5);
    ASSERT_TRUE(block().Mg53_Pieces[5].Dragged);
    Skip();
    EXPECT_TRUE(block().Mg53_Finished);
    EXPECT_TRUE(frame().solved);
    const Cls_Mg53_Piece& held = block().Mg53_Pieces[5];
    EXPECT_TRUE(held.Resting);
    EXPECT_EQ(held.X, held.Start_X);
    EXPECT_EQ(held.Y, held.Start_Y);
    EXPECT_TRUE(block().Mg53_Pieces[0].Set);
    EXPECT_FALSE(Mg53_Places_Set(block()));
    const int sounds = Plays("2_vse_shoroh3");
    Click_Piece(5);
    EXPECT_TRUE(held.Resting);
    EXPECT_EQ(Plays("2_vse_shoroh3"), sounds);
    EXPECT_TRUE(Take_Reward(53));
}

} // namespace
