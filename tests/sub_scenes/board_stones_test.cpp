/*
 * Unit tests for the board-stones puzzle that run without a running game. Each test presets a
 * Cls_Board_Stones with Mg69_Preset and drives it through Mg69_Puzzle_Step, one update per call,
 * with a pointer point, a click flag and a fixed 0.01 s step. Shape tests work on copies of stone
 * states through Mg69_Turn_Stone, Mg69_Mirror_Stone, Mg69_Find_Drop and Mg69_Set_Down. Play tests
 * lift a stone by clicking one of its places, click the turn or mirror zone, run updates until the
 * animation ends and then click a drop point. The moves found by Mg69_Find_Solution are played
 * this way, and the result is compared with the layout the skip produces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sub_scenes/board_stones.h"

namespace {

// Every update advances by this step, so the update counts checked below, such as 27 for one turn,
// hold only for 0.01 s.
const float DT = 0.01f;
// Click points inside the turn zone on the left and the mirror zone on the right, both at the same
// height.
const float TURN_ZONE_X = 100, MIRROR_ZONE_X = 800, ZONE_Y = 400;

// Sorting makes the comparison independent of the order in which a drop wrote the places.
std::vector<int> Sorted_Places(const Cls_Mg69_Stone_State& stone)
{
    std::vector<int> places(stone.Places, stone.Places + stone.Place_Count);
    std::sort(places.begin(), places.end());
    return places;
}

// Checks every orientation field and the whole mask; a mask failure also prints the row and column
// digits after the label.
void Expect_Same_Shape(const Cls_Mg69_Stone_State& a, const Cls_Mg69_Stone_State& b, const char* what)
{
    EXPECT_EQ(a.Angle, b.Angle) << what;
    EXPECT_EQ(a.Turn_Phase, b.Turn_Phase) << what;
    EXPECT_EQ(a.Rows, b.Rows) << what;
    EXPECT_EQ(a.Cols, b.Cols) << what;
    EXPECT_EQ(a.Centre_Rows, b.Centre_Rows) << what;
    EXPECT_EQ(a.Centre_Cols, b.Centre_Cols) << what;
    EXPECT_EQ(a.Half_Size, b.Half_Size) << what;
    for (int r = 0; r < MG69_MATRIX_SIDE; r++)
        for (int c = 0; c < MG69_MATRIX_SIDE; c++) EXPECT_EQ(a.Mask[r][c], b.Mask[r][c]) << what << " " << r << c;
}

struct Board_Stones_Test : ::testing::Test
{
    Cls_Board_Stones block;

    // Each test starts from the preset layout; in it, for example, stone 0 holds places 0, 4, 5, 8
    // and 12.
    void SetUp() override { Mg69_Preset(block); }

    // With the default arguments, Step is an update with no click.
    Cls_Mg69_Step Step(float x = 600, float y = 100, bool clicked = false)
    {
        return Mg69_Puzzle_Step(block, x, y, clicked, DT);
    }

    // Clicks 45 pixels in from the place's top-left corner on both axes, so the click lands inside
    // that place.
    void Click_Place(int place)
    {
        const hgeVector& corner = block.Mg69_Places[place].Top_Left;
        Step(corner.x + 45, corner.y + 45, true);
    }

    // Runs updates until the turn or mirror under way has ended; returns how many.
    int Animate()
    {
        int updates = 0;
        // The cap of 1000 keeps an animation that never ends from hanging the test; the count then
        // comes back as 1000 and fails the expectation.
        while ((block.Mg69_Turning || block.Mg69_Mirroring) && updates < 1000) {
            Step();
            updates++;
        }
        return updates;
    }

    bool Occupied(int place) const { return block.Mg69_Places[place].Occupied; }
};

TEST_F(Board_Stones_Test, FourTurnsAndTwoMirrorsLeaveAStoneAsItWas)
{
    for (int s = 0; s < MG69_STONE_COUNT; s++) {
        const Cls_Mg69_Stone_State start = block.Mg69_Stones[s];
        Cls_Mg69_Stone_State stone = start;
        for (int t = 0; t < 4; t++) {
            Mg69_Turn_Stone(stone);
            // Each turn advances Turn_Phase by one, modulo 4; for example, phase 3 turns to phase
            // 0.
            EXPECT_EQ(stone.Turn_Phase, (start.Turn_Phase + t + 1) % 4);
        }
        Expect_Same_Shape(stone, start, "four turns");
        for (int t = 0; t < 4; t++) {
            Cls_Mg69_Stone_State mirrored = stone;
            Mg69_Mirror_Stone(mirrored);
            const int phase = stone.Turn_Phase;
            // A mirror keeps an even phase and moves an odd phase by two: phase 1 becomes 3, and
            // phase 2 stays 2.
            EXPECT_EQ(mirrored.Turn_Phase, phase % 2 == 1 ? (phase + 2) % 4 : phase) << "phase " << phase;
            Mg69_Mirror_Stone(mirrored);
            Expect_Same_Shape(mirrored, stone, "two mirrors");
            Mg69_Turn_Stone(stone);
        }
    }
}

TEST_F(Board_Stones_Test, TurnedAndMirroredShapesKeepTheirPlaceCount)
{
    // Every orientation of every stone, dropped at the middle of an empty board, covers as many places
    // as its mask.
    for (int s = 0; s < MG69_STONE_COUNT; s++)
        for (int turns = 0; turns < 4; turns++)
            for (int mirror = 0; mirror < 2; mirror++) {
                Cls_Mg69_Board board = Mg69_Board_Of(block);
                // Clearing every place leaves only the stone's own shape and the board's edges to
                // limit the drop.
                for (Cls_Mg69_Place& place : board.Places) place.Occupied = false;
                Cls_Mg69_Stone_State& stone = board.Stones[s];
                for (int t = 0; t < turns; t++) Mg69_Turn_Stone(stone);
                if (mirror) Mg69_Mirror_Stone(stone);
                Cls_Mg69_Drop drop;
                ASSERT_TRUE(Mg69_Find_Drop(stone, board.Places, 507, 391, drop)) << s << turns << mirror;
                EXPECT_EQ(drop.Place_Count, Stone_Params[s].Place_Count) << s << turns << mirror;
            }
}

// Here the set-down position equals the dropped point: 417 + 90 = 507 and 211 + 180 = 391.
TEST_F(Board_Stones_Test, StoneZeroUprightDropsOnTheSharedCorner)
{
    Cls_Mg69_Board board = Mg69_Board_Of(block);
    for (Cls_Mg69_Place& place : board.Places) place.Occupied = false;
    Cls_Mg69_Drop drop;
    ASSERT_TRUE(Mg69_Find_Drop(board.Stones[0], board.Places, 507, 391, drop));
    EXPECT_EQ(drop.Anchor, 1);
    EXPECT_EQ(std::vector<int>(drop.Places, drop.Places + drop.Place_Count), (std::vector<int>{1, 5, 6, 9, 13}));
    Mg69_Set_Down(board.Stones[0], board.Places, drop);
    EXPECT_EQ(board.Stones[0].Position, hgeVector(417 + 90, 211 + 180));
}

TEST_F(Board_Stones_Test, RefusedDropsKeepTheStoneHeldSilently)
{
    // Place 0 is held by stone 0 in the preset, so this click lifts stone 0.
    Click_Place(0); // stone 0
    ASSERT_TRUE(block.Mg69_Holding);
    ASSERT_EQ(block.Mg69_Held_Stone, 0);
    struct Case
    {
        const char* what;
        float x, y;
    };
    // Each point should be refused. A refused drop returns MG69_SILENT, the stone stays held, and
    // it does not go back on the board.
    const Case cases[] = {
        {"touches no place", 600, 150},      {"box off the bottom", 507, 560}, {"box off the top", 507, 250},
        {"neither count matches", 372, 346}, // one row and one column, a box that would fit
        {"covers stone 1", 462, 391},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Step(c.x, c.y, true).Sound, MG69_SILENT) << c.what;
        EXPECT_TRUE(block.Mg69_Holding) << c.what;
        EXPECT_FALSE(block.Mg69_Stones[0].On_Board) << c.what;
    }
    // Its own places are free while it is held: put back where it was.
    EXPECT_EQ(Step(372, 391, true).Sound, MG69_SOUND_DROP);
    // These are the places stone 0 held before it was lifted.
    EXPECT_EQ(Sorted_Places(block.Mg69_Stones[0]), (std::vector<int>{0, 4, 5, 8, 12}));
}

TEST_F(Board_Stones_Test, LiftingStoneTwoFreesTheRewardButDoesNotFinish)
{
    // The point 45 pixels above y = 571 is over stone 2, and a plain update reports it as hovered.
    EXPECT_EQ(Step(507, 571 - 45).Hover_Stone, 2);
    Click_Place(14);
    ASSERT_TRUE(block.Mg69_Holding);
    EXPECT_EQ(block.Mg69_Held_Stone, 2);
    // Lifting stone 2 frees places 13 and 14, which are the places left free in the solved layout.
    EXPECT_FALSE(Occupied(13));
    EXPECT_FALSE(Occupied(14));
    // Three more updates do not finish the puzzle while a stone is still held.
    for (int i = 0; i < 3; i++) Step();
    EXPECT_FALSE(block.Mg69_Finished);
    EXPECT_EQ(Step(507, 571 - 45).Hover_Stone, -1) << "no hover while holding";
}

TEST_F(Board_Stones_Test, TurnAndMirrorClicksAnimate)
{
    Click_Place(1); // stone 1
    ASSERT_EQ(block.Mg69_Held_Stone, 1);
    EXPECT_EQ(Step(TURN_ZONE_X, ZONE_Y, true).Sound, MG69_SOUND_ZONE);
    // A zone click made while a turn runs is ignored and plays nothing.
    EXPECT_EQ(Step(TURN_ZONE_X, ZONE_Y, true).Sound, MG69_SILENT) << "clicks wait for the turn";
    // The click's own update plus those counted by Animate come to 27 updates, which is 0.27 s for
    // a quarter turn.
    EXPECT_EQ(Animate() + 1, 27);
    EXPECT_EQ(block.Mg69_Stones[1].Angle, 270);
    EXPECT_FLOAT_EQ(block.Mg69_Turn_Angle, 270);
    // After the turn, stone 1 is 3 rows tall.
    EXPECT_EQ(block.Mg69_Stones[1].Rows, 3);

    EXPECT_EQ(Step(MIRROR_ZONE_X, ZONE_Y, true).Sound, MG69_SOUND_ZONE);
    EXPECT_FALSE(block.Mg69_Mirror_Along_X) << "at 270 the vertical scale squeezes";
    int flips = 0;
    while (block.Mg69_Mirroring) flips += Step().Flip_Toggled;
    EXPECT_EQ(flips, 1);
    EXPECT_GE(block.Mg69_Mirror_Scale_Y, 0.99f);
    EXPECT_FLOAT_EQ(block.Mg69_Mirror_Scale_X, 1);
    EXPECT_EQ(block.Mg69_Stones[1].Turn_Phase, 3);
}

TEST_F(Board_Stones_Test, SearchFindsFourMovesThatPlayToTheSkipsLayout)
{
    std::vector<Cls_Mg69_Move> moves;
    // The search runs on a copy of the board taken with Mg69_Board_Of, so block itself is not
    // changed until the moves are clicked.
    ASSERT_TRUE(Mg69_Find_Solution(Mg69_Board_Of(block), moves));
    ASSERT_EQ(moves.size(), 4u);
    for (const Cls_Mg69_Move& move : moves) {
        EXPECT_FALSE(block.Mg69_Finished);
        Click_Place(block.Mg69_Stones[move.Stone].Places[0]);
        ASSERT_EQ(block.Mg69_Held_Stone, move.Stone);
        for (int t = 0; t < move.Turns; t++) {
            Step(TURN_ZONE_X, ZONE_Y, true);
            Animate();
        }
        if (move.Mirror) {
            Step(MIRROR_ZONE_X, ZONE_Y, true);
            Animate();
        }
        ASSERT_EQ(Step(move.X, move.Y, true).Sound, MG69_SOUND_DROP);
    }
    // The puzzle is marked finished on the update after the last drop, not on the drop itself.
    Step();
    EXPECT_TRUE(block.Mg69_Finished);
    EXPECT_EQ(Sorted_Places(block.Mg69_Stones[0]), (std::vector<int>{0, 4, 8, 9, 12}));
    EXPECT_EQ(Sorted_Places(block.Mg69_Stones[1]), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Sorted_Places(block.Mg69_Stones[2]), (std::vector<int>{6, 7, 10, 11, 15}));
    for (int s = 0; s < MG69_STONE_COUNT; s++) {
        EXPECT_EQ(block.Mg69_Stones[s].Anchor, Finish_Stones_Params[s].Anchor);
        EXPECT_EQ(block.Mg69_Stones[s].Half_Size, Finish_Stones_Params[s].Half_Size);
    }
}

TEST_F(Board_Stones_Test, SkipDuringATurnLaysOutTheSolution)
{
    Click_Place(0);
    Step(TURN_ZONE_X, ZONE_Y, true);
    Step();
    ASSERT_TRUE(block.Mg69_Turning);
    // Sets the skip flag directly, standing in for a press of the skip button.
    block.Mg69_Skip = true;
    // The layout happens within this one update, even though a stone is held and turning.
    EXPECT_TRUE(Step().Laid_Out);
    EXPECT_FALSE(block.Mg69_Holding || block.Mg69_Turning || block.Mg69_Mirroring || block.Mg69_Skip);
    EXPECT_FALSE(block.Mg69_Finished);
    // Only places 13 and 14 are left free after the layout.
    for (int k = 0; k < MG69_PLACE_COUNT; k++) EXPECT_EQ(Occupied(k), k != 13 && k != 14) << k;
    EXPECT_EQ(block.Mg69_Stones[2].Position, hgeVector(507 + 90, 301 + 135));
    EXPECT_EQ(block.Mg69_Stones[2].Angle, 90);
    EXPECT_EQ(block.Mg69_Stones[0].Angle, 180);
    EXPECT_TRUE(block.Mg69_Stones[0].On_Board);
    Step();
    EXPECT_TRUE(block.Mg69_Finished);
    // Once the puzzle is finished, a click over a stone does not even report a hover.
    EXPECT_EQ(Step(372, 256, true).Hover_Stone, -1) << "nothing acts once finished";
}

} // namespace
