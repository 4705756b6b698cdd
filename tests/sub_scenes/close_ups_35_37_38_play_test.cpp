// Chapter 6's close-ups played in a running game: 35's cover in the chapel, 37's layers in the cellar,
// 38's pieces in the workshop.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, CELLAR = 1, WORKSHOP = 3, CHAPEL = 4;
const int CU38_ATLAS = 49;
const float CLOSE_X = 892, CLOSE_Y = 102;
const float SPOT_X = 425, SPOT_Y = 300;

class Close_Ups_35_37_38_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Close_Ups_35_37_38& block() const { return game().sub_scenes->close_ups_35_37_38; }

    // Opens the close-up as its hotspot does, and runs frames until the zoom and the result fade are
    // over; the update that ends them goes on with the close-up's own step. The number of that frame.
    int Open_At_Rest(int location, int number)
    {
        Start(CHAPTER_6, location);
        EXPECT_TRUE(Open(number));
        EXPECT_FALSE(game_globals.input_consumed) << "the click is left to the later components";
        EXPECT_EQ(frame().zoom_x, 500);
        EXPECT_EQ(frame().zoom_y, 370);
        EXPECT_GT(Frames_Until([&] { return !frame().zooming && frame().result_fade == 1.0f; }, 300), 0);
        return Frame_Number() - 1;
    }

    int First_Play(const std::string& name) const
    {
        const std::vector<int> frames = Sound_Frames(name);
        return frames.empty() ? -1 : frames[0];
    }

    // The close button does not close a close-up.
    void Expect_Close_Refused()
    {
        Click(CLOSE_X, CLOSE_Y);
        Frame();
        EXPECT_TRUE(frame().open);
    }

    // Pieces of 38 drawn at (x, y) in the last frame.
    int Pieces_Drawn_At(float x, float y) const
    {
        int drawn = 0;
        for (const Cls_Cu38_Piece_Param& piece : Cu38_Piece_Params)
            for (const hgeQuad& quad : Quads_From(CU38_ATLAS, {piece.Cell_X, piece.Cell_Y, 60, 60}))
                drawn += Quad_Centre_X(quad) == x && Quad_Centre_Y(quad) == y;
        return drawn;
    }
};

// Sound 154 in the first update after the zoom; a second later the cover fades, gone 63 updates on:
// finished in the 163rd update, drawn over everything until then.
TEST_F(Close_Ups_35_37_38_Play_Test, CloseUp35FadesItsCoverASecondAfterTheZoom)
{
    const int at_rest = Open_At_Rest(CHAPEL, 35);
    EXPECT_EQ(First_Play("6_5_provoloka"), at_rest);
    Expect_Close_Refused();
    ASSERT_GT(Frames_Until([&] { return block().Cu35_Finished; }, 300), 0);
    EXPECT_EQ(Frame_Number() - 1 - at_rest, 162);
    EXPECT_EQ(Plays("6_5_provoloka"), 1);
    EXPECT_EQ(block().Cu35_Cover->GetColor(), 0u);
}

// With the mouse held in the spot the three layers go in 753 updates, top first, with sound 67 four
// times each; leaving the spot keeps a partial fade. Finished the update after the last layer is gone;
// the rubbing picture no longer follows the mouse then.
TEST_F(Close_Ups_35_37_38_Play_Test, CloseUp37RubsItsLayersAwayWhileTheMouseIsOnTheSpot)
{
    Point(SPOT_X, SPOT_Y);
    const int at_rest = Open_At_Rest(CELLAR, 37);
    Frames(99);
    const uint32_t partial = block().Cu37_Layers[2]->GetColor();
    EXPECT_EQ(partial, 0xFF000000u - 100 * 0x01000000u);
    Point(600, SPOT_Y);
    Frames(50);
    EXPECT_EQ(block().Cu37_Layers[2]->GetColor(), partial) << "off the spot nothing is rubbed";
    Point(SPOT_X, SPOT_Y);
    ASSERT_GT(Frames_Until([&] { return block().Cu37_Layer < 0; }, 1000), 0);
    EXPECT_EQ(Frame_Number() - 1 - at_rest, 753 + 50 - 1);
    EXPECT_EQ(Plays("3_2_uborka"), 12);
    EXPECT_FALSE(block().Cu37_Finished);
    Frame();
    EXPECT_TRUE(block().Cu37_Finished);
    for (const auto& layer : block().Cu37_Layers) EXPECT_EQ(layer->GetColor(), 0u);
    Expect_Close_Refused();
}

// Eight clicks anywhere launch pieces 0 to 7 in order from the click, each landing on its place with
// sound 14; clicks during a flight do nothing; after the eighth nothing hangs at the cursor.
TEST_F(Close_Ups_35_37_38_Play_Test, CloseUp38LaunchesItsPiecesInOrder)
{
    Open_At_Rest(WORKSHOP, 38);
    for (int i = 0; i < CU38_PIECE_COUNT; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const float x = 100 + 100 * float(i), y = 650;
        Point(x, y);
        Frame();
        EXPECT_EQ(Pieces_Drawn_At(x, y), 1) << "the next piece hangs at the cursor";
        Click(x, y);
        Frame();
        const Cls_Cu38_Piece& piece = block().Cu38_Pieces[i];
        ASSERT_TRUE(piece.Flying);
        EXPECT_EQ(piece.Start_X, x);
        EXPECT_EQ(piece.Start_Y, y);
        Click(x, y);
        Frame();
        EXPECT_EQ(block().Cu38_Next_Piece, i) << "a click during the flight does nothing";
        ASSERT_GT(Frames_Until([&] { return piece.Placed; }, 200), 0);
        EXPECT_EQ(piece.Pos_X, Cu38_Piece_Params[i].Target_X);
        EXPECT_EQ(piece.Pos_Y, Cu38_Piece_Params[i].Target_Y);
        EXPECT_EQ(Plays("1_1_derder1"), i + 1);
    }
    EXPECT_EQ(Pieces_Drawn_At(game().mouse_x, game().mouse_y), 0) << "nothing at the cursor after the eighth";
    EXPECT_FALSE(block().Cu38_Finished);
    Frame();
    EXPECT_TRUE(block().Cu38_Finished);
    Expect_Close_Refused();
}

// A frame of 0.1 s carries a piece 60 px: from 24 px before its place to 36 px past it, where it
// still lands.
TEST_F(Close_Ups_35_37_38_Play_Test, ALongFrameInAFlightOf38StillLandsThePiece)
{
    Open_At_Rest(WORKSHOP, 38);
    const float x = Cu38_Piece_Params[0].Target_X + 90, y = Cu38_Piece_Params[0].Target_Y;
    Click(x, y);
    Frame();
    const Cls_Cu38_Piece& piece = block().Cu38_Pieces[0];
    ASSERT_TRUE(piece.Flying);
    for (int step = 0; step < 5 && !piece.Placed; ++step) Sub_Scene_Step(0.1f);
    EXPECT_TRUE(piece.Placed);
    EXPECT_EQ(piece.Pos_X, Cu38_Piece_Params[0].Target_X);
    EXPECT_EQ(block().Cu38_Next_Piece, 1);
}

} // namespace
