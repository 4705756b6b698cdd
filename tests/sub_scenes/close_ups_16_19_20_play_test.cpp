// Chapter 3's close-ups played in a running game, each from its opening to its reward: the blade, the
// watering can and the object's run. Neither a click on the reward nor the close button acts before
// the script is over.
#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2;
const float CLOSE_X = 892, CLOSE_Y = 102;

class Close_Ups_16_19_20_Test : public Sub_Scene_Test
{
protected:
    bool Piece_Earned(int record) const
    {
        const Cls_Quest_Collection& pieces = game().quest_collections;
        return record < QUEST_PIECE_SLOTS ? pieces.first_pieces[record].obtained
                                          : pieces.second_pieces[record - QUEST_PIECE_SLOTS].obtained;
    }

    // Frames until the script is done, clicking the reward point (while the cover has at least two
    // frames of its fade to go) and the close button in turn: no click is taken, the frame stays open and
    // nothing is earned. Each frame's check runs too.
    void Run_Script(
        const bool& done, const uint32_t& cover, float reward_x, float reward_y, int record,
        const std::function<void()>& check = [] {})
    {
        for (int n = 0; !done && n < 3000; n++) {
            if (n % 2)
                Click(CLOSE_X, CLOSE_Y);
            else if (cover > 0x10000000)
                Click(reward_x, reward_y);
            Frame();
            ASSERT_TRUE(frame().open);
            ASSERT_FALSE(Piece_Earned(record));
            check();
        }
        ASSERT_TRUE(done);
        // The chapter line reveals itself where the location explores; a location that opens with its
        // dialogue has not revealed it yet.
        const bool explores = game().locations[game().location_index].Stage_Type() == STAGE_EXPLORATION;
        EXPECT_EQ(Plays("task_recived"), explores ? 1 : 0) << "the chapter line's own reveal alone";
    }

    // Waits for the celebration, still refusing the close button, and takes the reward.
    void Take_Reward(float x, float y)
    {
        ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }), 0);
        Click(CLOSE_X, CLOSE_Y);
        Frame();
        ASSERT_TRUE(frame().open);
        const int sweeps = Plays("task_recived");
        Click(x, y);
        Frame();
        EXPECT_FALSE(frame().open);
        EXPECT_EQ(Plays("task_recived"), sweeps + 1);
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 60), 0);
    }

    void Expect_Marked(int location, int hotspot) const
    {
        const Cls_Hotspot& marked = game().locations[location].hotspots[hotspot];
        EXPECT_TRUE(marked.solved);
        EXPECT_FALSE(marked.available);
        EXPECT_TRUE(marked.opened);
    }
};

TEST_F(Close_Ups_16_19_20_Test, TheirHotspotsOpenThemAsCloseUpsWithTheFireworkAtTheirRewards)
{
    struct Case
    {
        int location, hotspot, number;
        float reward_x, reward_y;
    };
    for (const Case& c : {Case{0, 1, 16, 524, 352}, Case{0, 2, 19, 478, 384}, Case{1, 1, 20, 447, 409}}) {
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(CHAPTER, c.location, c.hotspot);
        EXPECT_EQ(opening.kind, OPENS_CLOSE_UP);
        EXPECT_EQ(opening.number, c.number);
    }
    Start(CHAPTER, 0);
    EXPECT_FALSE(game().Close_Permitted(16));
    for (const Case& c : {Case{0, 1, 16, 524, 352}, Case{0, 2, 19, 478, 384}, Case{1, 1, 20, 447, 409}}) {
        ASSERT_TRUE(game().Open_Close_Up(c.number));
        EXPECT_EQ(celebration().centre_x, c.reward_x) << c.number;
        EXPECT_EQ(celebration().centre_y, c.reward_y) << c.number;
    }
}

// Opened in the library, close-up 16 still marks the hotspot of the chapter's first location.
TEST_F(Close_Ups_16_19_20_Test, CloseUp16ChopsThreeTimesAndMarksTheFirstLocationsHotspot)
{
    Start(CHAPTER, 2);
    ASSERT_TRUE(Open(16));
    Cls_Close_Up_16& block = game().sub_scenes->close_up_16;
    ASSERT_GT(Frames_Until([&] { return !frame().zooming && frame().result_fade == 1.0f; }), 0);
    Frame();
    EXPECT_EQ(block.Cu16_Blade->GetColor(), 0xFF000000u);
    float hot_x, hot_y;
    block.Cu16_Blade->GetHotSpot(&hot_x, &hot_y);
    EXPECT_EQ(hot_x, 175);
    EXPECT_EQ(hot_y, 190);
    ASSERT_NO_FATAL_FAILURE(Run_Script(block.Cu16_Script_Done, block.Cu16_Cover_Colour, 524, 352, 0));
    EXPECT_EQ(Plays("3_1_tesak1"), 3);
    EXPECT_EQ(block.Cu16_Cover->GetColor(), 0u);
    Frame();
    EXPECT_EQ(block.Cu16_Blade->GetColor(), 0u) << "the blade fades with the cover";
    ASSERT_NO_FATAL_FAILURE(Take_Reward(524 - 89, 352 + 69)); // the box (434, 282, 614, 422)
    EXPECT_TRUE(Piece_Earned(0));
    EXPECT_TRUE(game().task_panel.lines[1].done);
    Expect_Marked(0, 1);
    EXPECT_FALSE(game().locations[2].hotspots[1].solved);
    EXPECT_EQ(Plays("3_1_tesak1"), 3);
}

TEST_F(Close_Ups_16_19_20_Test, CloseUp19PoursThreeTimesWithFaintDropsAndMarksItsOwnHotspot)
{
    Start(CHAPTER, 0);
    ASSERT_TRUE(Open(19));
    Cls_Close_Ups_19_20& block = game().sub_scenes->close_ups_19_20;
    uint32_t brightest = 0;
    int seen_falling = 0;
    ASSERT_NO_FATAL_FAILURE(Run_Script(block.Cu19_Script_Done, block.Cu19_Cover_Colour, 478, 384, 7, [&] {
        for (const Cls_Water_Drop& drop : block.Cu19_Drops) {
            const uint32_t colour = drop.Sprite->GetColor();
            brightest = std::max(brightest, colour);
            seen_falling += drop.Falling;
            if (!drop.Falling) {
                EXPECT_EQ(colour, 0u) << "a waiting drop shows";
            }
        }
    }));
    EXPECT_EQ(Plays("3_1_poliv1"), 3);
    EXPECT_GT(seen_falling, 0);
    EXPECT_GT(brightest, 0x50000000u);
    EXPECT_LE(brightest, 0x5F000000u);
    EXPECT_EQ(block.Cu19_Can->GetColor(), 0u);
    ASSERT_NO_FATAL_FAILURE(Take_Reward(478 + 89, 384 - 70)); // the box (388, 314, 568, 454)
    EXPECT_TRUE(Piece_Earned(7));
    EXPECT_TRUE(game().task_panel.lines[1].done);
    Expect_Marked(0, 2);
}

// Opened in the laboratory, with one frame of 50 ms in its first leg, close-up 20 still ends its legs
// and marks the hotspot of the great hall.
TEST_F(Close_Ups_16_19_20_Test, CloseUp20EndsItsLegsAfterALongFrameAndMarksTheGreatHallsHotspot)
{
    Start(CHAPTER, 3);
    ASSERT_TRUE(Open(20));
    Cls_Close_Ups_19_20& block = game().sub_scenes->close_ups_19_20;
    ASSERT_GT(Frames_Until([&] { return !frame().zooming && frame().result_fade == 1.0f; }), 0);
    Frames(5);
    ASSERT_EQ(block.Cu20_Leg_Count, 0);
    EXPECT_FALSE(Sub_Scene_Step(0.05f));
    ASSERT_NO_FATAL_FAILURE(Run_Script(block.Cu20_Script_Done, block.Cu20_Cover_Colour, 447, 409, 8));
    EXPECT_EQ(Plays("3_2_uborka"), 3);
    EXPECT_EQ(block.Cu20_X, 604);
    EXPECT_EQ(block.Cu20_Y, 443);
    ASSERT_NO_FATAL_FAILURE(Take_Reward(447, 409));
    EXPECT_TRUE(Piece_Earned(8));
    EXPECT_TRUE(game().task_panel.lines[2].done);
    Expect_Marked(1, 1);
    EXPECT_FALSE(game().locations[3].hotspots[1].solved);
}

} // namespace
