// The reward step every sub-scene ends with, and the extras of taking a reward.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int COURTYARD = 0; // chapter 2's first location: four hotspots

class Reward_Step_Test : public Sub_Scene_Test
{
protected:
    // One frame of the step about (500, 400) with half-sizes 40 x 40, with the mouse at (x, y): true when
    // the reward was taken; took_click tells whether the step took the click.
    bool Step(hgeRect& box, float x, float y, bool click, E_Reward_Box rule = REWARD_BOX_FIRST)
    {
        if (click)
            Click(x, y);
        else
            Point(x, y);
        bool taken = false;
        took_click = Step_With([&] { taken = game().Update_Reward_Step(box, 500, 400, 40, 40, 0, rule); });
        return taken;
    }

    bool took_click = false;
};

TEST_F(Reward_Step_Test, TheRewardIsTakenOnlyOnceTheCelebrationIsOverOrCutShort)
{
    Start(1, COURTYARD);
    frame().open = frame().solved = true;
    celebration().timer = CELEBRATION_SECONDS;
    hgeRect box;
    EXPECT_FALSE(Step(box, 600, 400, true)) << "a click outside the box";
    EXPECT_FALSE(took_click);
    EXPECT_FALSE(game().over_interactive);
    EXPECT_GT(celebration().timer, 0.0f);
    EXPECT_EQ(box.x1, 460);
    EXPECT_EQ(box.y2, 440);

    EXPECT_FALSE(Step(box, 500, 400, false));
    EXPECT_TRUE(game().over_interactive) << "the hand over the box";
    frame().skip_button_rect.Set(417, 676, 607, 696);
    EXPECT_TRUE(Step(box, 460, 360, true)) << "a click in the box cuts the celebration short";
    EXPECT_TRUE(took_click);
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(frame().skip_button_rect.x2, 0);
    EXPECT_TRUE(game_globals.celebration_done);
}

// Some sub-scenes test the click against the box their last frame left.
TEST_F(Reward_Step_Test, TheBoxOfThePreviousFrameVariantSetsTheBoxAfterItsClickTest)
{
    Start(1, COURTYARD);
    frame().open = frame().solved = true;
    celebration().timer = 0;
    hgeRect box(0, 0, 0, 0);
    EXPECT_FALSE(Step(box, 500, 400, true, REWARD_BOX_AFTER_TEST));
    EXPECT_EQ(box.x1, 460);
    EXPECT_TRUE(game().over_interactive);
    EXPECT_TRUE(Step(box, 500, 400, true, REWARD_BOX_AFTER_TEST));
}

// Once taken, the frame fades out while the sub-scene's update still runs: a click in the box then
// takes nothing again, and leaves the click to the components after the sub-scene.
TEST_F(Reward_Step_Test, AClickInTheBoxWhileTheFrameFadesOutTakesNothing)
{
    Start(1, COURTYARD);
    frame().open = frame().solved = true;
    celebration().timer = 0;
    hgeRect box;
    ASSERT_TRUE(Step(box, 500, 400, true));
    ASSERT_FALSE(frame().open);
    EXPECT_FALSE(Step(box, 500, 400, true));
    EXPECT_FALSE(took_click);
    EXPECT_TRUE(game().over_interactive) << "the hand still shows over the box";
}

TEST_F(Reward_Step_Test, ExtrasEarnAQuestPieceAndMarkAHotspot)
{
    Start(1, COURTYARD);
    Cls_Game& g = game();
    g.quest_collections = Cls_Quest_Collection(); // chapter 2 starts with a piece in hand
    g.Earn_Quest_Piece(2);
    g.Earn_Quest_Piece(9);
    g.Earn_Quest_Piece(14); // no such record
    g.Earn_Quest_Piece(-1);
    for (int k = 0; k < QUEST_PIECE_SLOTS; ++k) {
        EXPECT_EQ(g.quest_collections.first_pieces[k].obtained, k == 2) << k;
        EXPECT_EQ(g.quest_collections.second_pieces[k].obtained, k == 2) << k;
    }

    Cls_Location& courtyard = g.locations[COURTYARD];
    ASSERT_EQ(courtyard.hotspot_count, 4);
    courtyard.hotspots[2].available = true;
    g.Mark_Hotspot_Solved(COURTYARD, 2);
    EXPECT_TRUE(courtyard.hotspots[2].solved);
    EXPECT_FALSE(courtyard.hotspots[2].available);
    EXPECT_TRUE(courtyard.hotspots[2].opened);
    g.Mark_Hotspot_Solved(COURTYARD, 4);
    g.Mark_Hotspot_Solved(9, 0);
    for (int h : {0, 1, 3}) EXPECT_FALSE(courtyard.hotspots[h].solved) << h;
}

} // namespace
