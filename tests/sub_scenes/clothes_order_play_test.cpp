// Sub-scene 58 played in a running game: chapter 4's wardrobe room, its first hotspot. Pieces carried
// onto the figure in the fixed order change its pictures; a piece out of turn flies home spinning; the
// last placement starts the picture that leaves, then the finish and the solved state follow.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, WARDROBE_ROOM = 1;
const int ATLAS = 39;
const float DROP_X = 645, DROP_Y = 240; // in the figure's middle drop rectangle
const float SKIP_X = 512, SKIP_Y = 686;
const char* const PIECE_SOUND = "2_vse_shoroh3";
const int ORDER[MG58_PLACEMENTS] = {1, 7, 1, 7, 1, 7, 5, 7, 6, 7, 9, 2, 3, 4, 8};
const int FLIGHT_LIMIT = 300;

class Clothes_Order_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Clothes_Order& block() const { return game().sub_scenes->clothes_order; }
    Cls_Mg58_Piece& piece(int i) const { return block().Mg58_Pieces[i]; }

    void Open_Clothes_Order()
    {
        Start(CHAPTER_4, WARDROBE_ROOM);
        ASSERT_TRUE(Open(58));
        Frames(2);
    }

    void Pick_Up(int i)
    {
        const hgeRect& rect = piece(i).Hit_Rects[0];
        Click((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2);
        Frame();
    }

    void Drop()
    {
        Click(DROP_X, DROP_Y);
        Frame();
    }

    void Wait_For_Landing()
    {
        ASSERT_GT(Frames_Until([&] { return !block().Mg58_Flying; }, FLIGHT_LIMIT), 0);
    }

    // The fifteen placements in their order, each piece waiting to come home before it is picked up.
    void Place_All()
    {
        for (int step = 0; step < MG58_PLACEMENTS; ++step) {
            const int i = ORDER[step];
            if (block().Mg58_Flying) Wait_For_Landing();
            Pick_Up(i);
            ASSERT_EQ(block().Mg58_Carried_Index, i) << "step " << step;
            Drop();
            ASSERT_EQ(block().Mg58_Step, step + 1);
            EXPECT_EQ(piece(i).Done, !block().Mg58_Flying) << "a piece with placements to come flies home";
        }
    }

    // The atlas pictures of the last frame: source rectangle and centre, in order of drawing.
    std::vector<std::tuple<int, int, int, int, int, int>> Atlas_Pictures() const
    {
        std::vector<std::tuple<int, int, int, int, int, int>> pictures;
        const HTEXTURE atlas = game().textures[ATLAS];
        const float w = float(game().hge->Texture_GetWidth(atlas)), h = float(game().hge->Texture_GetHeight(atlas));
        for (const hgeQuad& quad : Quads_Of(ATLAS))
            pictures.emplace_back(std::lrint(quad.v[0].tx * w), std::lrint(quad.v[0].ty * h),
                                  std::lrint((quad.v[2].tx - quad.v[0].tx) * w),
                                  std::lrint((quad.v[2].ty - quad.v[0].ty) * h), std::lrint(Quad_Centre_X(quad)),
                                  std::lrint(Quad_Centre_Y(quad)));
        return pictures;
    }
};

// A piece out of turn flies home spinning, silently, and the step stays; the fifteen placements in
// their order each play sound 33 at the pick-up and at the placement. The leave effect then runs 127
// frames, the finish comes in the update after it and the solved state one update later.
TEST_F(Clothes_Order_Play_Test, TheFixedOrderBuildsTheFigureAndThePictureLeaves)
{
    Open_Clothes_Order();
    Pick_Up(2);
    ASSERT_TRUE(block().Mg58_Carrying);
    EXPECT_EQ(Plays(PIECE_SOUND), 1);
    Drop();
    EXPECT_TRUE(block().Mg58_Flying);
    EXPECT_EQ(block().Mg58_Flying_Index, 2);
    EXPECT_EQ(block().Mg58_Step, 0);
    EXPECT_EQ(Plays(PIECE_SOUND), 1) << "no sound for a piece sent home";
    Frames(3);
    EXPECT_NEAR(block().Mg58_Flight_Angle, 360 - 3 * 3.4f, 1e-3f) << "it spins at 340 degrees a second";
    Pick_Up(1);
    EXPECT_FALSE(block().Mg58_Carrying) << "nothing is picked up while a piece flies";
    Wait_For_Landing();
    EXPECT_TRUE(piece(2).At_Home);
    EXPECT_EQ(block().Mg58_Flight_X, 220);
    EXPECT_EQ(block().Mg58_Flight_Y, 496);

    Place_All();
    EXPECT_EQ(Plays(PIECE_SOUND), 1 + 2 * MG58_PLACEMENTS);
    Frame();
    ASSERT_TRUE(block().Mg58_Leave_Running);
    EXPECT_FALSE(block().Mg58_Idle_Shown);
    int leave_frames = 0;
    while (block().Mg58_Leave_Running && leave_frames < 200) {
        const int counter = block().Mg58_Leave_Counter;
        Frame();
        leave_frames += block().Mg58_Leave_Counter != counter;
    }
    EXPECT_EQ(leave_frames, 127);
    EXPECT_EQ(block().Mg58_Leave_Colour, 0u);
    EXPECT_FALSE(block().Mg58_Finished);
    Frame();
    EXPECT_TRUE(block().Mg58_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
}

// The figure takes a piece in its turn on any of its three drop rectangles, the head, the arms or the body: piece 7
// among them, on the arms and on the head.
TEST_F(Clothes_Order_Play_Test, TheHeadTheArmsAndTheBodyEachTakeAPieceInItsTurn)
{
    Open_Clothes_Order();
    for (int step = 0; step < 6; ++step) {
        const int i = ORDER[step];
        if (block().Mg58_Flying) Wait_For_Landing();
        Pick_Up(i);
        ASSERT_EQ(block().Mg58_Carried_Index, i);
        const hgeRect& target = Mg58_Target_Rects[step % MG58_TARGET_COUNT];
        Click((target.x1 + target.x2) / 2, (target.y1 + target.y2) / 2);
        Frame();
        EXPECT_EQ(block().Mg58_Step, step + 1) << "piece " << i << " on drop rectangle " << step % MG58_TARGET_COUNT;
    }
}

// The skip, taken with a piece in hand, completes the figure at once; once finished it shows the same
// pictures as the figure built by play.
TEST_F(Clothes_Order_Play_Test, TheSkipShowsTheFigureAsPlayBuildsIt)
{
    Open_Clothes_Order();
    Place_All();
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 400), 0);
    Frame();
    const auto played = Atlas_Pictures();
    EXPECT_FALSE(played.empty());

    Open_Clothes_Order();
    const int sounds = Plays(PIECE_SOUND);
    Pick_Up(1);
    ASSERT_TRUE(block().Mg58_Carrying);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    Frame();
    EXPECT_EQ(block().Mg58_Step, MG58_PLACEMENTS);
    EXPECT_FALSE(block().Mg58_Carrying || block().Mg58_Flying);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 400), 0);
    Frame();
    EXPECT_EQ(Atlas_Pictures(), played);
    EXPECT_EQ(Plays(PIECE_SOUND) - sounds, 1) << "the pick-up alone";
}

// A click outside the drop area sends the carried piece home without a sound; put down on its own home
// place it has no way to fly and rests there at once.
TEST_F(Clothes_Order_Play_Test, APiecePutDownOnItsHomeRestsThereAtOnce)
{
    Open_Clothes_Order();
    const float home_x = piece(1).Home_X, home_y = piece(1).Home_Y;
    Click(home_x, home_y);
    Frame();
    ASSERT_TRUE(block().Mg58_Carrying);
    Click(home_x, home_y);
    Frame();
    ASSERT_TRUE(block().Mg58_Flying);
    Frame();
    EXPECT_FALSE(block().Mg58_Flying);
    EXPECT_TRUE(piece(1).At_Home);
    EXPECT_EQ(Plays(PIECE_SOUND), 1);
    Pick_Up(1);
    EXPECT_TRUE(block().Mg58_Carrying);
}

} // namespace
