// Mini-game 56 played in a running chapter 3: every stone cleared by clicks to the reward, a dropped
// tool's flight home, the skip, the tints, and the sample art.
#include <cmath>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, LABORATORY = 3, HOTSPOT = 1;
const int NUMBER = 56;
const int ATLAS = 54;
const float REWARD_X = 505, REWARD_Y = 444;
const float PI = 3.1415927f;

float Centre_X(const hgeRect& rect)
{
    return (rect.x1 + rect.x2) / 2;
}

float Centre_Y(const hgeRect& rect)
{
    return (rect.y1 + rect.y2) / 2;
}

Box Source(const Cls_Mg56_Stone_Param& row)
{
    return {int(row.Source_X), int(row.Source_Y), int(row.Source_W), int(row.Source_H)};
}

Box Hand_Source(int tool)
{
    const Cls_Mg56_Tool_Param& param = Tools_Params[tool];
    return {int(param.Hand_X), int(param.Hand_Y), int(param.Hand_W), int(param.Hand_H)};
}

class Stones_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Stones& Stones() { return game().sub_scenes->stones; }

    // Opens the stones in the laboratory; the opening's frame, and a frame that closes the help page.
    void Open_Stones()
    {
        Start(CHAPTER, LABORATORY);
        ASSERT_TRUE(Open(NUMBER));
        Frame();
        Click(900, 80);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }

    void Take_Tool(int tool)
    {
        Click_Frame(Stones().Mg56_Tools[tool].Home_X, Stones().Mg56_Tools[tool].Home_Y);
        ASSERT_EQ(Stones().Mg56_Selected_Tool, tool);
    }
};

// Each unlocked stone in turn, with the tool it needs: plain stones play sound 68, splits and halves
// are silent; the frame after the last stone empties the hand, the frame after that is the result
// state, the close button is refused, and the reward's click earns the first collection's fourth
// piece, strikes task line 4 through and marks hotspot 1.
TEST_F(Stones_Play_Test, EveryStoneClearedByClicksLeadsToTheReward)
{
    EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, LABORATORY, HOTSPOT).number, NUMBER);
    Open_Stones();
    int clicks = 0;
    for (bool acted = true; acted && clicks < 400;) {
        acted = false;
        for (int s = 0; s < MG56_STONE_COUNT && !acted; s++) {
            const Cls_Stone& stone = Stones().Mg56_Stones[s];
            if (!stone.Unlocked || Mg56_Stone_Cleared(stone)) continue;
            int tool;
            hgeRect area;
            if (stone.Big && !stone.Split) {
                tool = stone.Split_Tool_Kind;
                area = stone.Split_Zone;
            } else if (!stone.Treated) {
                tool = stone.Tool_Kind;
                area = stone.Hit_Rects[0];
            } else {
                tool = stone.Half_Tool_Kind;
                area = stone.Half_Hit_Rects[0];
            }
            if (Stones().Mg56_Selected_Tool != tool) Take_Tool(tool);
            Click_Frame(Centre_X(area), Centre_Y(area));
            clicks++;
            ASSERT_FALSE(Stones().Mg56_Tool_Returning) << "stone " << s;
            acted = true;
        }
    }
    for (const Cls_Stone& stone : Stones().Mg56_Stones) ASSERT_TRUE(Mg56_Stone_Cleared(stone));
    EXPECT_EQ(clicks, MG56_STONE_COUNT + 2 * MG56_BIG_STONE_COUNT);
    EXPECT_EQ(Plays("3_3_shtukaturka"), MG56_STONE_COUNT - MG56_BIG_STONE_COUNT);
    EXPECT_NE(Stones().Mg56_Selected_Tool, -1) << "the last click keeps the tool in hand";

    Frame();
    EXPECT_TRUE(Stones().Mg56_Stones_Cleared);
    EXPECT_EQ(Stones().Mg56_Selected_Tool, -1);
    EXPECT_FALSE(frame().solved);
    EXPECT_FALSE(game().Close_Permitted(NUMBER));
    Click_Frame(892, 102); // the close button
    EXPECT_TRUE(frame().open);
    EXPECT_TRUE(frame().solved);
    for (int t = 0; t < MG56_TOOL_COUNT; t++) EXPECT_TRUE(Quads_From(ATLAS, Hand_Source(t)).empty());

    Frames(3);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click_Frame(REWARD_X + 99, REWARD_Y - 100);
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.first_pieces[3].obtained);
    EXPECT_TRUE(game().task_panel.lines[4].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[LABORATORY].hotspots[HOTSPOT];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
}

// A tool clicked on a locked stone is dropped: it flies home in a straight line at 240 px/s on the
// longer axis, spinning 340 degrees a second about its centre, drawn at full size; meanwhile no tool
// can be taken.
TEST_F(Stones_Play_Test, ADroppedToolFliesHomeSpinning)
{
    Open_Stones();
    Take_Tool(3);
    const Cls_Stone& locked = Stones().Mg56_Stones[1];
    ASSERT_FALSE(locked.Unlocked);
    const float drop_x = Centre_X(locked.Hit_Rects[0]), drop_y = Centre_Y(locked.Hit_Rects[0]);
    Click_Frame(drop_x, drop_y);
    EXPECT_FALSE(locked.Treated);
    ASSERT_TRUE(Stones().Mg56_Tool_Returning);
    const hgeSprite& in_hand = *Stones().Mg56_Tools[3].In_Hand_Sprite;
    float hot_x, hot_y;
    in_hand.GetHotSpot(&hot_x, &hot_y);
    EXPECT_EQ(hot_x, 30);
    EXPECT_EQ(hot_y, 30);

    Click_Frame(Stones().Mg56_Tools[0].Home_X, Stones().Mg56_Tools[0].Home_Y);
    EXPECT_EQ(Stones().Mg56_Selected_Tool, -1) << "no tool is taken while one flies";
    Frames(8);
    const std::vector<hgeQuad> flying = Quads_From(ATLAS, Hand_Source(3));
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(flying[0]), Stones().Mg56_Flight_X, 0.01);
    EXPECT_NEAR(Quad_Centre_Y(flying[0]), Stones().Mg56_Flight_Y, 0.01);
    EXPECT_NEAR(Stones().Mg56_Spin_Angle, 360 - 9 * 3.4f, 0.01) << "nine frames of flight";
    const float rotation = (360 - Stones().Mg56_Spin_Angle) / 180 * PI;
    EXPECT_NEAR(
        std::remainder(std::atan2(flying[0].v[1].y - flying[0].v[0].y, flying[0].v[1].x - flying[0].v[0].x) - rotation,
                       2 * PI),
        0, 1e-3);
    EXPECT_NEAR(std::hypot(flying[0].v[1].x - flying[0].v[0].x, flying[0].v[1].y - flying[0].v[0].y), 60, 0.01);

    const float longer = std::fmax(std::fabs(710 - std::lrintf(drop_x)), std::fabs(615 - std::lrintf(drop_y)));
    const int frames = 9 + Frames_Until([&] { return !Stones().Mg56_Tool_Returning; });
    EXPECT_NEAR(frames, longer / 2.4f, 2);
    in_hand.GetHotSpot(&hot_x, &hot_y);
    EXPECT_EQ(hot_x, 59) << "the hot spot it is held by";
    EXPECT_EQ(hot_y, 2);
    Take_Tool(0);
}

// The skip clears every stone at once, silently, and the result state follows two frames later.
TEST_F(Stones_Play_Test, TheSkipClearsEveryStoneAndSolvesTwoFramesLater)
{
    Open_Stones();
    Take_Tool(0);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click_Frame(512, 684);
    EXPECT_EQ(Stones().Mg56_Selected_Tool, -1);
    EXPECT_FALSE(Stones().Mg56_Stones_Cleared);
    for (const Cls_Stone& stone : Stones().Mg56_Stones) EXPECT_TRUE(Mg56_Stone_Cleared(stone));
    Frame();
    EXPECT_TRUE(Stones().Mg56_Stones_Cleared);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(Plays("3_3_shtukaturka"), 0);
    for (const Cls_Mg56_Stone_Param& row : Stones_Param) EXPECT_TRUE(Quads_From(ATLAS, Source(row)).empty());
}

// The starting stones are tinted green; a held tool brightens the stone under it that it treats and
// leaves a stone of another tool as it is; the reward lies under the stones with the frame's alpha.
TEST_F(Stones_Play_Test, TintsShowTheStartingStonesAndTheStoneAToolCanTreat)
{
    Open_Stones();
    Frames(40);
    const uint32_t alpha = frame().alpha;
    ASSERT_EQ(alpha, 0xFF000000u);
    const Cls_Stone& stone_17 = Stones().Mg56_Stones[17];
    const Cls_Stone& stone_52 = Stones().Mg56_Stones[52];
    EXPECT_EQ(stone_17.Sprite->GetColor(), alpha + 0x2000);
    EXPECT_EQ(Stones().Mg56_Stones[1].Sprite->GetColor(), alpha);
    EXPECT_EQ(Stones().Mg56_Reward->GetColor(), alpha);

    Take_Tool(3);
    Point(Centre_X(stone_52.Hit_Rects[0]), Centre_Y(stone_52.Hit_Rects[0]));
    Frame();
    EXPECT_EQ(stone_52.Sprite->GetColor(), alpha + 0x606000);
    EXPECT_EQ(Stones().Mg56_Tools[3].Icon_Sprite->GetColor(), alpha + 0x5000) << "the held tool's icon";
    const std::vector<hgeQuad> held = Quads_From(ATLAS, Hand_Source(3));
    ASSERT_EQ(held.size(), 1u);
    Point(Centre_X(stone_17.Hit_Rects[0]), Centre_Y(stone_17.Hit_Rects[0]));
    Frame();
    EXPECT_EQ(stone_17.Sprite->GetColor(), alpha + 0x2000) << "stone 17 needs tool 0";
    const std::vector<hgeQuad> rewards = Quads_From(ATLAS, {410, 20, 410, 380});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(rewards[0]), REWARD_X, 0.01);
    EXPECT_EQ(rewards[0].v[0].col, alpha);
}

// A split big stone shows its halves one pixel apart diagonally; a cleared half disappears.
TEST_F(Stones_Play_Test, ASplitStoneShowsItsHalvesApart)
{
    Open_Stones();
    Cls_Stone& stone = Stones().Mg56_Stones[0];
    stone.Unlocked = true;
    Take_Tool(2);
    Click_Frame(Centre_X(stone.Split_Zone), Centre_Y(stone.Split_Zone));
    ASSERT_TRUE(stone.Split);
    const Box left_upper = Source(Stones_Param[Mg56_Row_Of_Stone(0)]), right_lower = Source(Stones_Param[24]);
    std::vector<hgeQuad> quads = Quads_From(ATLAS, left_upper);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(quads[0]), stone.X - 1, 0.01);
    EXPECT_NEAR(Quad_Centre_Y(quads[0]), stone.Y - 1, 0.01);
    quads = Quads_From(ATLAS, right_lower);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(Quad_Centre_X(quads[0]), stone.X + 1, 0.01);
    Take_Tool(3);
    Click_Frame(Centre_X(stone.Half_Hit_Rects[0]), Centre_Y(stone.Half_Hit_Rects[0]));
    EXPECT_TRUE(stone.Half_Treated);
    EXPECT_TRUE(Quads_From(ATLAS, right_lower).empty());
    EXPECT_EQ(Quads_From(ATLAS, left_upper).size(), 1u);
    EXPECT_EQ(Plays("3_3_shtukaturka"), 0) << "splits and halves are silent";
}

TEST_F(Stones_Play_Test, TheSampleArtCoversEveryCut)
{
    Start(CHAPTER, LABORATORY);
    const Cls_Stones& stones = Stones();
    Expect_Sprite_Art(engine, *stones.Mg56_Background, "background");
    Expect_Sprite_Art(engine, *stones.Mg56_Reward, "reward");
    Expect_Sprite_Art(engine, *stones.Mg56_Reward_Hover, "lit reward");
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        const Cls_Stone& stone = stones.Mg56_Stones[s];
        Expect_Sprite_Art(engine, *stone.Sprite, "stone " + std::to_string(s));
        if (stone.Big) Expect_Sprite_Art(engine, *stone.Half_Sprite, "half of stone " + std::to_string(s));
        Expect_Sprite_Art(engine, *stone.Sparkle_Sprite, "sparkle");
        EXPECT_GT(stone.Sparkle->info.emission, 0) << "the sparkle preset";
    }
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        Expect_Sprite_Art(engine, *stones.Mg56_Tools[t].Icon_Sprite, "tool " + std::to_string(t));
        Expect_Sprite_Art(engine, *stones.Mg56_Tools[t].In_Hand_Sprite, "tool in hand " + std::to_string(t));
    }
}

} // namespace
