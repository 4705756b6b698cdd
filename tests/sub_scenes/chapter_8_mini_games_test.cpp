// Chapter 8's mini-games played in a running chapter 8 from their hotspots: the slot pieces 64, the
// flags 74 and the bolts 73, with their sounds, flights, reveals, reward boxes and rewards.
#include "tests/sub_scenes/chapters_7_8_seam.h"

namespace {

const float STOPPED = -2; // the age of a particle system that does not emit
const int FLIGHT_LIMIT = 300;

class Chapter_8_Mini_Games_Test : public Chapters_7_8_Test
{
protected:
    Cls_Slot_Pieces& Slots() { return game().sub_scenes->slot_pieces; }
    Cls_Flags_To_Places& Flags() { return game().sub_scenes->flags_to_places; }
    Cls_Sliding_Bolts& Bolts() { return game().sub_scenes->sliding_bolts; }

    // Picks up piece i where it lies and drops it at (x, y).
    void Carry_Piece(int i, float x, float y)
    {
        const Cls_Mg64_Piece& piece = Slots().Mg64_Pieces[i];
        Click(piece.Current_X, piece.Current_Y);
        Frame();
        ASSERT_TRUE(piece.Held) << i;
        Click(x, y);
        Frame();
    }

    void Set_Piece(int i, int slot)
    {
        Carry_Piece(i, Mg64_Slot_Centres[slot][0], Mg64_Slot_Centres[slot][1]);
        ASSERT_TRUE(Slots().Mg64_Pieces[i].In_Slot) << i;
    }

    void Wait_Until_Home(int i)
    {
        const Cls_Mg64_Piece& piece = Slots().Mg64_Pieces[i];
        for (int n = 0; !piece.At_Home; n++) {
            ASSERT_LT(n, FLIGHT_LIMIT) << i;
            Frame();
        }
        EXPECT_EQ(piece.Current_X, Mg64_Home_X[i]);
        EXPECT_EQ(piece.Current_Y, Mg64_Home_Y);
    }

    // Picks flag k up from the row and puts it down at (x, y).
    void Carry_Flag(int k, float x, float y)
    {
        const Cls_Mg74_Flag& flag = Flags().Mg74_Flags[k];
        Click(flag.Start.x, flag.Start.y);
        Frame();
        ASSERT_TRUE(Flags().Mg74_Holding) << k;
        Click(x, y);
        Frame();
    }

    void Click_Brick(int i)
    {
        const hgeVector& point = Bolts().Mg73_Bricks[i].Current_Point;
        Click(point.x, point.y);
        Frame();
    }
};

class Slot_Layout_Test : public Chapter_8_Mini_Games_Test, public testing::WithParamInterface<std::vector<int>>
{
};

// Pieces carried into slots, in any order, so that the pairs hold {5+7, 4+9, 6+8} or {4+8, 6+7, 5+9}:
// each pick-up and each drop plays sound 41, and a burst marks the slot. The last drop solves it and the
// next update begins the result state; the close button is refused from then on, and the reward gives
// quest piece 2, task line 3 and hotspot 0.
TEST_P(Slot_Layout_Test, BothSumPartitionsSolveIt)
{
    const std::vector<int>& slot_of_piece = GetParam();
    Open_From_Hotspot(64);
    Close_Help();
    EXPECT_TRUE(game().Close_Permitted(64));
    for (int i = MG64_PIECE_COUNT - 1; i >= 0; i--) {
        Set_Piece(i, slot_of_piece[i]);
        EXPECT_NE(Slots().Mg64_Pieces[i].Burst->GetAge(), STOPPED) << i;
    }
    EXPECT_EQ(Plays("2_2_metall1"), 2 * MG64_PIECE_COUNT);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(Slots().Mg64_Puzzle_Solved);
    EXPECT_TRUE(frame().solved);
    EXPECT_FALSE(game().Close_Permitted(64));
    Take_Reward_And_Check(64, 236, 490);
}

INSTANTIATE_TEST_SUITE_P(Chapter8, Slot_Layout_Test,
                         testing::Values(std::vector<int>{3, 1, 5, 0, 4, 2}, std::vector<int>{1, 5, 3, 2, 0, 4}));

// A drop on an occupied slot: the new piece takes the slot with its burst and sound 41, and the old one
// flies home from the slot's centre without a trail. The pieces act on the click in index order: one
// dropped on a slot that holds a piece of a lower index finds the slot empty, as the click has already
// sent that piece home, with its trail. Sums that do not add up leave the puzzle unsolved.
TEST_F(Chapter_8_Mini_Games_Test, Slot_Pieces_ADropOnAnOccupiedSlotSendsTheOldPieceHome)
{
    Open_From_Hotspot(64);
    Close_Help();
    const Cls_Mg64_Piece* pieces = Slots().Mg64_Pieces;
    Set_Piece(1, 0);
    Set_Piece(0, 0);
    EXPECT_TRUE(pieces[1].Flying_Home);
    EXPECT_EQ(pieces[1].Rest_X, Mg64_Slot_Centres[0][0]);
    EXPECT_EQ(pieces[1].Rest_Y, Mg64_Slot_Centres[0][1]);
    EXPECT_EQ(pieces[1].Trail->GetAge(), STOPPED) << "no trail";
    EXPECT_NE(pieces[0].Burst->GetAge(), STOPPED);
    EXPECT_EQ(Slots().Mg64_Slots[0].Piece_Index, 0);
    EXPECT_EQ(Plays("2_2_metall1"), 4);

    Set_Piece(2, 0);
    EXPECT_TRUE(pieces[0].Flying_Home);
    EXPECT_NE(pieces[0].Trail->GetAge(), STOPPED) << "sent home by the click on it";
    EXPECT_EQ(Slots().Mg64_Slots[0].Piece_Index, 2);
    Wait_Until_Home(0);
    Wait_Until_Home(1);
    Set_Piece(0, 1);
    Set_Piece(1, 2);
    for (int i = 3; i < MG64_PIECE_COUNT; i++) Set_Piece(i, i);
    Frame();
    EXPECT_FALSE(Slots().Mg64_Puzzle_Solved) << "6 + 4, 5 + 7, 8 + 9";
}

// A piece dropped away from the slots flies home with its trail at 900 px/s; a 0.2 s frame that carries
// it 180 px, past its home, still brings it home.
TEST_F(Chapter_8_Mini_Games_Test, Slot_Pieces_AFlightHomeArrivesAfterALongFrame)
{
    Open_From_Hotspot(64);
    Close_Help();
    Carry_Piece(0, Mg64_Home_X[0], Mg64_Home_Y - 140);
    const Cls_Mg64_Piece& piece = Slots().Mg64_Pieces[0];
    ASSERT_TRUE(piece.Flying_Home);
    EXPECT_NE(piece.Trail->GetAge(), STOPPED);
    Sub_Scene_Step(0.2f);
    EXPECT_GT(piece.Current_Y, Mg64_Home_Y + 15);
    Sub_Scene_Step();
    EXPECT_TRUE(piece.At_Home);
    EXPECT_EQ(piece.Current_Y, Mg64_Home_Y);
    EXPECT_EQ(piece.Trail->GetAge(), STOPPED);
}

// The skip puts every piece in its slot and solves the puzzle in the same frame.
TEST_F(Chapter_8_Mini_Games_Test, Slot_Pieces_TheSkipSolvesInTheSameFrame)
{
    Open_From_Hotspot(64);
    Close_Help();
    Carry_Piece(3, 500, 150);
    Click_Skip();
    EXPECT_TRUE(Slots().Mg64_Puzzle_Solved);
    EXPECT_TRUE(frame().solved);
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        const float* centre = Mg64_Slot_Centres[Mg64_Skip_Slots[i]];
        EXPECT_EQ(Slots().Mg64_Pieces[i].Current_X, centre[0]) << i;
        EXPECT_EQ(Slots().Mg64_Pieces[i].Current_Y, centre[1]) << i;
    }
    Take_Reward_And_Check(64, 236, 490);
}

// Each flag picked up and put on its own place plays sound 14 twice; with the eighth the lid rises from
// (511, 579) to (510, 481) in about 98 frames, then the result state begins, and the reward gives quest
// piece 9, task line 3 and hotspot 1.
TEST_F(Chapter_8_Mini_Games_Test, Flags_EightPlacementsRaiseTheLid)
{
    Open_From_Hotspot(74);
    Close_Help();
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        const hgeVector& place = Flags().Mg74_Flags[k].Place;
        Carry_Flag(k, place.x, place.y);
        ASSERT_TRUE(Flags().Mg74_Flags[k].Placed) << k;
    }
    EXPECT_EQ(Plays("1_1_derder1"), 2 * MG74_FLAG_COUNT);
    Frame();
    ASSERT_TRUE(Flags().Mg74_Lid_Rising);
    const int rise = Frames_Until([&] { return frame().solved; }, 300);
    EXPECT_NEAR(rise, 98, 2);
    EXPECT_TRUE(Flags().Mg74_Puzzle_Solved);
    EXPECT_EQ(Flags().Mg74_Moving_X, 510.0f);
    EXPECT_EQ(Flags().Mg74_Moving_Y, 481.0f);
    Take_Reward_And_Check(74, 510, 583);
}

// A flag put down away from its place goes back silently, spinning at 340 degrees a second; until it
// stands in the row again no flag can be picked up.
TEST_F(Chapter_8_Mini_Games_Test, Flags_AWrongDropSpinsBackSilently)
{
    Open_From_Hotspot(74);
    Close_Help();
    const Cls_Flags_To_Places& flags = Flags();
    Carry_Flag(0, 200, 300);
    EXPECT_EQ(Plays("1_1_derder1"), 1) << "only the pick-up";
    ASSERT_TRUE(flags.Mg74_Flying);
    EXPECT_EQ(flags.Mg74_Flight_Angle, 0.0f);
    Sub_Scene_Step();
    EXPECT_FLOAT_EQ(flags.Mg74_Flight_Angle, -3.4f);
    Sub_Scene_Step();
    EXPECT_FLOAT_EQ(flags.Mg74_Flight_Angle, 360 - 6.8f);
    const hgeVector& other = flags.Mg74_Flags[1].Start;
    Click(other.x, other.y);
    Frame();
    EXPECT_FALSE(flags.Mg74_Holding);
    for (int n = 0; flags.Mg74_Flying; n++) {
        ASSERT_LT(n, FLIGHT_LIMIT);
        Frame();
    }
    EXPECT_TRUE(flags.Mg74_Flags[0].At_Start);
    EXPECT_EQ(Plays("1_1_derder1"), 1);
    Click(other.x, other.y);
    Frame();
    EXPECT_TRUE(flags.Mg74_Holding);
}

// A brick blocked both ways lights up under the mouse and plays sound 42 on a click, and stays as it
// was. Bricks 0 to 5 clicked once each solve the puzzle: the reward slides to exactly x 780 in 60
// frames, and the first frame of the result state still tests a click against the box the reward had
// under its cover, (586, 502)-(878, 582): a click there ends the celebration and takes the reward.
TEST_F(Chapter_8_Mini_Games_Test, Bolts_SixClicksSolveItAndTheRewardSlidesOut)
{
    Open_From_Hotspot(73);
    Close_Help();
    const Cls_Sliding_Bolts& bolts = Bolts();
    const Cls_Mg73_Brick& blocked = bolts.Mg73_Bricks[3];
    Point(blocked.Current_Point.x, blocked.Current_Point.y);
    Frame();
    EXPECT_EQ(blocked.Sprite->GetColor(), frame().alpha + 0x3000);
    Click_Brick(3);
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
    EXPECT_FALSE(bolts.Mg73_Moving);
    EXPECT_EQ(blocked.Slot, 1);
    EXPECT_FALSE(blocked.Forward);

    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        Click_Brick(i);
        ASSERT_TRUE(bolts.Mg73_Moving) << i;
        EXPECT_NE(bolts.Mg73_Bricks[i].Particles->GetAge(), STOPPED) << i;
        for (int n = 0; bolts.Mg73_Moving; n++) {
            ASSERT_LT(n, FLIGHT_LIMIT);
            Frame();
        }
        EXPECT_EQ(bolts.Mg73_Bricks[i].Particles->GetAge(), STOPPED) << i;
    }
    EXPECT_EQ(Plays("2_2_skrejet"), 1 + MG73_BRICK_COUNT);
    Frame();
    ASSERT_TRUE(bolts.Mg73_Puzzle_Solved);
    Frames(59);
    EXPECT_FALSE(frame().solved);
    EXPECT_LT(bolts.Mg73_Reward_X, 780.0f);
    Click(600, 510);
    EXPECT_TRUE(Sub_Scene_Step());
    EXPECT_EQ(bolts.Mg73_Reward_X, 780.0f);
    EXPECT_TRUE(Quest_Piece_Obtained(3));
    EXPECT_TRUE(game().task_panel.lines[4].done);
    EXPECT_TRUE(game().locations[3].hotspots[0].solved);
}

// After the skip the reward slides out; from the second frame of the result state the box is
// (730, 493)-(830, 593), where a click takes the reward: piece 3, task line 4 and hotspot 0.
TEST_F(Chapter_8_Mini_Games_Test, Bolts_TheRewardBoxFollowsTheReward)
{
    Open_From_Hotspot(73);
    Close_Help();
    Click_Skip();
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, 100), 0);
    const hgeRect& box = Bolts().Mg73_Reward_Box;
    EXPECT_EQ(box.x1, 730.0f);
    EXPECT_EQ(box.y1, 493.0f);
    EXPECT_EQ(box.x2, 830.0f);
    EXPECT_EQ(box.y2, 593.0f);
    Click(600, 510);
    EXPECT_FALSE(Sub_Scene_Step());
    EXPECT_GT(celebration().timer, 0.0f);
    Take_Reward_And_Check(73, 780, 543);
}

} // namespace
