// The five rings and seven pieces played in the library of chapter 3: the rings turned into line by
// clicks, the pieces carried to their places, the board's fade, the reward, and the skip.
#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, LIBRARY = 2;
const float REWARD_X = 541, REWARD_Y = 417;
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const int CLICKS_TO_LINE_UP[MG15_RING_COUNT] = {7, 11, 10, 13, 13};

class Rings_And_Pieces_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Rings_And_Pieces& Block() const { return game().sub_scenes->rings_and_pieces; }

    void Open_In_Library()
    {
        Start(CHAPTER, LIBRARY);
        ASSERT_TRUE(Open(15));
        Frame();
    }

    bool Resting(int i) const
    {
        const Cls_Turn_Ring& ring = Block().Mg15_Rings[i];
        return !ring.Turning && ring.Angle == ring.Rest_Angle;
    }

    // The middle of the ring's first box.
    void Click_Ring(int i)
    {
        const hgeRect& box = Block().Mg15_Rings[i].Hit_Rects[0];
        Click((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    }

    void Click_Home(int i) { Click(Mg15_Piece_Params[i].Home_X, Mg15_Piece_Params[i].Home_Y); }
    void Click_Place(int i) { Click(Mg15_Piece_Params[i].Place_X, Mg15_Piece_Params[i].Place_Y); }

    bool All_Placed() const
    {
        for (const Cls_Drop_Piece& piece : Block().Mg15_Pieces)
            if (!piece.Placed) return false;
        return true;
    }
};

TEST_F(Rings_And_Pieces_Play_Test, TheRingsLineUpThePiecesAreCarriedHomeOrToTheirPlacesAndTheRewardIsTaken)
{
    EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, LIBRARY, 0).number, 15);
    ASSERT_NO_FATAL_FAILURE(Open_In_Library());
    Cls_Rings_And_Pieces& block = Block();

    // Before the rings line up a piece cannot be taken.
    Click_Home(0);
    Frame();
    EXPECT_TRUE(block.Mg15_Pieces[0].Waiting);
    EXPECT_FALSE(block.Mg15_Piece_Held);

    // Each ring is clicked again as soon as it rests; every click starts exactly one ring.
    int left[MG15_RING_COUNT];
    std::copy(std::begin(CLICKS_TO_LINE_UP), std::end(CLICKS_TO_LINE_UP), left);
    int clicks = 0;
    while (!block.Mg15_Rings_Aligned && Frame_Number() < 5000) {
        int ring = -1;
        for (int i = 0; i < MG15_RING_COUNT && ring < 0; i++)
            if (left[i] > 0 && Resting(i)) ring = i;
        bool was_turning[MG15_RING_COUNT];
        for (int i = 0; i < MG15_RING_COUNT; i++) was_turning[i] = !Resting(i);
        if (ring >= 0) {
            Click_Ring(ring);
            left[ring]--;
            clicks++;
        }
        Updates(1);
        int started = 0;
        for (int i = 0; i < MG15_RING_COUNT; i++) started += !was_turning[i] && !Resting(i);
        if (!block.Mg15_Rings_Aligned) {
            EXPECT_EQ(started, ring >= 0 ? 1 : 0);
            ASSERT_LE(clicks, 54) << "the rings never lined up";
        }
    }
    ASSERT_TRUE(block.Mg15_Rings_Aligned);
    EXPECT_EQ(clicks, 54) << Frame_Number();
    EXPECT_EQ(Plays("2_2_skrejet"), 54);
    for (const Cls_Turn_Ring& ring : block.Mg15_Rings) EXPECT_EQ(ring.Angle, 0);

    // Dropped on another piece's place, a piece flies home and waits again.
    Click_Home(0);
    Frame();
    ASSERT_TRUE(block.Mg15_Pieces[0].Held);
    Click_Place(1);
    Frame();
    EXPECT_TRUE(block.Mg15_Pieces[0].Flying);
    EXPECT_FALSE(block.Mg15_Piece_Held);
    ASSERT_GT(Frames_Until([&] { return block.Mg15_Pieces[0].Waiting; }), 0);
    EXPECT_EQ(block.Mg15_Pieces[0].X, Mg15_Piece_Params[0].Home_X);
    EXPECT_EQ(Plays("1_1_derder1"), 0);

    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        Click_Home(i);
        Frame();
        ASSERT_TRUE(block.Mg15_Pieces[i].Held) << i;
        Click_Place(i);
        Frame();
        ASSERT_TRUE(block.Mg15_Pieces[i].Placed) << i;
        EXPECT_EQ(Plays("1_1_derder1"), i + 1);
    }
    // Won in the next update, in which the board's fade of 37 frames begins.
    EXPECT_FALSE(block.Mg15_Won);
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }), 37);
    EXPECT_TRUE(block.Mg15_Won);
    EXPECT_EQ(block.Mg15_Board->GetColor(), 0u);
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open);

    ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }), 0);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(REWARD_X - 40, REWARD_Y + 39);      // the box (501, 377, 581, 457)
    Frame();
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.first_pieces[2].obtained);
    EXPECT_TRUE(game().task_panel.lines[3].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[LIBRARY].hotspots[0];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
}

// A skip before the rings line up turns every ring once round to 0; then every piece flies to its place
// and is placed there, and the puzzle is won as usual.
TEST_F(Rings_And_Pieces_Play_Test, ASkipBeforeTheRingsLineUpEndsWithEveryRingAtZeroAndEveryPiecePlaced)
{
    ASSERT_NO_FATAL_FAILURE(Open_In_Library());
    Cls_Rings_And_Pieces& block = Block();
    Click_Ring(2);
    Frame();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_TRUE(block.Mg15_Skip);
    for (int i = 0; i < MG15_RING_COUNT; i++) EXPECT_FALSE(Resting(i)) << "ring " << i;
    ASSERT_GT(Frames_Until([&] { return block.Mg15_Rings_Aligned; }, 300), 0);
    for (const Cls_Turn_Ring& ring : block.Mg15_Rings) {
        EXPECT_EQ(ring.Angle, 0);
        EXPECT_FALSE(ring.Turning);
    }
    // Clicks no longer act.
    Click_Home(3);
    Frame();
    EXPECT_FALSE(block.Mg15_Piece_Held);
    ASSERT_GT(Frames_Until([&] { return All_Placed(); }, 300), 0);
    EXPECT_EQ(Plays("1_1_derder1"), MG15_PIECE_COUNT);
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        float x, y;
        x = Mg15_Piece_Params[i].Place_X;
        y = Mg15_Piece_Params[i].Place_Y;
        EXPECT_EQ(block.Mg15_Pieces[i].X, x) << i;
        EXPECT_EQ(block.Mg15_Pieces[i].Y, y) << i;
    }
    EXPECT_GT(Frames_Until([&] { return frame().solved; }, 60), 0);
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
}

} // namespace
