// Sub-scene 28 played in a running game: chapter 5's clock room, its second hotspot. The wheels roll on
// a digit a click, the long hand follows the mouse round the dial, and the lock opens at 6:40 with the
// wheels at 1, 6, 9, 2.
#include <cmath>

#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const int ATLAS = 29;
const Box LOCK_OPEN = {180, 0, 180, 160}, ROLL = {0, 290, 30, 50};

class Combination_Lock_Play_Test : public Chapter_5_Test
{
protected:
    Cls_Combination_Lock& block() const { return game().sub_scenes->combination_lock; }

    std::vector<int> Wheels() const
    {
        std::vector<int> values;
        for (const Cls_Mg28_Wheel& wheel : block().Mg28_Wheels) values.push_back(wheel.Value);
        return values;
    }
};

// The wheels set first leave the lock shut; six turns and 240 degrees let go open the dial in the next
// update and finish the lock in the one after; it is solved a second later and shows the open lock.
TEST_F(Combination_Lock_Play_Test, WheelsAndTheDialLetGoAt640OpenTheLock)
{
    Start_And_Open(28);
    Set_Wheels();
    EXPECT_EQ(Wheels(), (std::vector<int>{1, 6, 9, 2}));
    EXPECT_EQ(Plays("1_1_derder1"), 22);
    EXPECT_TRUE(block().Mg28_Wheels[3].Roll->IsPlaying());
    EXPECT_FALSE(Quads_From(ATLAS, ROLL).empty()) << "a rolling wheel shows its roll";
    EXPECT_FALSE(block().Mg28_Finished);

    Turn_Dial(6 * 360 + 240);
    EXPECT_EQ(Plays("2_2_skrejet"), 6) << "a turn counted each time round";
    EXPECT_EQ(block().Mg28_Turns, 6);
    EXPECT_FALSE(block().Mg28_Dragging);
    EXPECT_FALSE(block().Mg28_Unlocked);
    Frame();
    ASSERT_TRUE(block().Mg28_Unlocked);
    EXPECT_FALSE(block().Mg28_Finished);
    Frame();
    ASSERT_TRUE(block().Mg28_Finished);
    const int solved = Frames_Until([&] { return frame().solved; }, 200);
    EXPECT_GE(solved, 99);
    EXPECT_LE(solved, 100);
    EXPECT_EQ(Quads_From(ATLAS, LOCK_OPEN).size(), 1u);
    EXPECT_TRUE(Take_Reward(28));
    EXPECT_TRUE(game().quest_collections.second_pieces[1].obtained);
    EXPECT_TRUE(game().task_panel.lines[2].done);
    EXPECT_TRUE(game().locations[1].hotspots[1].solved);
}

// The mouse on the dial's centre gives the held hand no direction: it keeps its angle, also when let go
// there.
TEST_F(Combination_Lock_Play_Test, TheMouseOnTheDialCentreKeepsTheHandWhereItIs)
{
    Start_And_Open(28);
    const hgeVector twelve = Dial_Point(0);
    Click_Frame(twelve.x, twelve.y);
    const hgeVector point = Dial_Point(30);
    Point(point.x, point.y);
    Frame();
    ASSERT_TRUE(block().Mg28_Dragging);
    const float angle = block().Mg28_Angle;
    Point(512, 279);
    Frame();
    EXPECT_EQ(block().Mg28_Angle, angle);
    Click_Frame(512, 279);
    EXPECT_FALSE(block().Mg28_Dragging);
    EXPECT_EQ(block().Mg28_Angle, angle);
    EXPECT_TRUE(std::isfinite(block().Mg28_Hand_Boxes[9].x1));
}

// The skip sets the wheels with their rolls and spins the hands from 0 into the window within 3.7 s;
// the lock finishes in the next update.
TEST_F(Combination_Lock_Play_Test, TheSkipSetsTheWheelsAndSpinsTheDialOpen)
{
    Start_And_Open(28);
    Skip();
    ASSERT_TRUE(block().Mg28_Skip);
    EXPECT_EQ(Wheels(), (std::vector<int>{1, 6, 9, 2}));
    for (const Cls_Mg28_Wheel& wheel : block().Mg28_Wheels) EXPECT_TRUE(wheel.Roll->IsPlaying());
    const int spin = Frames_Until([&] { return block().Mg28_Unlocked; }, 1000);
    EXPECT_GT(spin, 0);
    EXPECT_LE(spin, 370);
    Frame();
    EXPECT_TRUE(block().Mg28_Finished);
    EXPECT_TRUE(Take_Reward(28));
}

} // namespace
