// The twelve levers played in the laboratory of chapter 3: the sixteen-click solution, a wasted click
// that runs the levers back, the counter in the celebration's font, the reward and the skip.
#include <utility>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, LABORATORY = 3;
const float REWARD_X = 508, REWARD_Y = 585;
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const uint32_t COUNTER_COLOUR = 0xFF606060;

class Levers_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Levers& Block() const { return game().sub_scenes->levers; }
    Cls_Mg17_Lever& Lever(int g, int l) const { return Block().Mg17_Groups[g].Levers[l]; }

    void Open_In_Laboratory()
    {
        Start(CHAPTER, LABORATORY);
        ASSERT_TRUE(Open(17));
        Frame();
    }

    // Clicks a point of the lever's present area that no other lever's present area holds.
    void Click_Lever(int g, int l)
    {
        const hgeRect& rect = Lever(g, l).State_Rects[Lever(g, l).State];
        for (float y = rect.y1; y < rect.y2; y++)
            for (float x = rect.x1; x < rect.x2; x++) {
                bool alone = true;
                for (int og = 0; og < MG17_GROUP_COUNT; og++)
                    for (int ol = 0; ol < MG17_LEVER_COUNT; ol++)
                        if ((og != g || ol != l) && Lever(og, ol).State_Rects[Lever(og, ol).State].TestPoint(x, y))
                            alone = false;
                if (alone) return Click(x, y);
            }
        ADD_FAILURE() << "no point of its own for lever " << g << ", " << l;
    }

    // The clicks that bring every lever from state 2 to its target.
    static std::vector<std::pair<int, int>> Solution()
    {
        std::vector<std::pair<int, int>> clicks;
        for (int g = 0; g < MG17_GROUP_COUNT; g++)
            for (int l = 0; l < MG17_LEVER_COUNT; l++)
                for (int n = 0; n < (Mg17_Target_States[g][l] + 1) % MG17_STATE_COUNT; n++) clicks.push_back({g, l});
        return clicks;
    }

    bool All_At_Rest() const
    {
        for (int g = 0; g < MG17_GROUP_COUNT; g++)
            for (int l = 0; l < MG17_LEVER_COUNT; l++)
                if (Lever(g, l).State != 2) return false;
        return true;
    }

    // The glyphs of the counter drawn in the last frame, beside its panel.
    int Counter_Glyphs() const
    {
        int glyphs = 0;
        for (const Drawn& d : Drawn_Last())
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == COUNTER_COLOUR && Quad_Centre_X(d.quad) < 531 &&
                Quad_Centre_X(d.quad) > 440 && Quad_Centre_Y(d.quad) > 550 && Quad_Centre_Y(d.quad) < 620)
                glyphs++;
        return glyphs;
    }
};

// The sixteenth click completes the levers; the win follows in the next frame (the win test runs before
// the levers in the update), before any lever can run back.
TEST_F(Levers_Play_Test, TheSixteenClickSolutionWinsAndTheRewardIsTaken)
{
    EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, LABORATORY, 0).number, 17);
    ASSERT_NO_FATAL_FAILURE(Open_In_Laboratory());
    Cls_Levers& block = Block();
    EXPECT_EQ(Counter_Glyphs(), 2) << "16";
    const hgeFont& font = *celebration().feedback_font;
    const uint32_t font_colour = font.GetColor();
    const float font_scale = font.GetScale();

    const std::vector<std::pair<int, int>> clicks = Solution();
    ASSERT_EQ(clicks.size(), 16u);
    for (size_t k = 0; k < clicks.size(); k++) {
        Click_Lever(clicks[k].first, clicks[k].second);
        Frame();
        ASSERT_EQ(block.Mg17_Clicks_Left, 15 - int(k));
        EXPECT_FALSE(block.Mg17_Won);
    }
    EXPECT_EQ(Plays("1_1_derder1"), 16);
    EXPECT_EQ(Counter_Glyphs(), 1) << "0";
    EXPECT_EQ(font.GetColor(), font_colour);
    EXPECT_EQ(font.GetScale(), font_scale);
    Frame();
    EXPECT_TRUE(block.Mg17_Won);
    EXPECT_TRUE(frame().solved);
    for (int g = 0; g < MG17_GROUP_COUNT; g++)
        for (int l = 0; l < MG17_LEVER_COUNT; l++) EXPECT_EQ(Lever(g, l).State, Mg17_Target_States[g][l]);
    EXPECT_EQ(block.Mg17_Groups[1].Drop, MG17_DROP);
    EXPECT_EQ(Counter_Glyphs(), 0);

    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open);
    ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }), 0);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(REWARD_X + 39, REWARD_Y + 39);      // the box (468, 545, 548, 625)
    Frame();
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.second_pieces[10 - QUEST_PIECE_SLOTS].obtained);
    EXPECT_TRUE(game().task_panel.lines[4].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[LABORATORY].hotspots[0];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
}

// One wasted click spends the attempt: at 0 clicks left the levers run back to state 2, each group one
// step per 0.2 s of its shared timer, clicks are ignored meanwhile, and the counter starts again at 16.
TEST_F(Levers_Play_Test, AWastedClickRunsTheLeversBackToANewAttempt)
{
    ASSERT_NO_FATAL_FAILURE(Open_In_Laboratory());
    Cls_Levers& block = Block();
    std::vector<std::pair<int, int>> clicks = Solution();
    clicks.back() = {0, 3}; // lever (0, 3) instead of the last lever (2, 3)
    for (const auto& click : clicks) {
        Click_Lever(click.first, click.second);
        Frame();
    }
    ASSERT_EQ(block.Mg17_Clicks_Left, 0);
    ASSERT_FALSE(block.Mg17_Won);
    const int plays = Plays("1_1_derder1");
    int frames = 0;
    while (!All_At_Rest() && frames++ < 1000) {
        Click_Lever(1, 0);
        Frame();
        EXPECT_EQ(block.Mg17_Clicks_Left, 0);
    }
    ASSERT_TRUE(All_At_Rest());
    EXPECT_EQ(Plays("1_1_derder1"), plays) << "a click during the run-back";
    EXPECT_GT(frames, 20);
    Frame();
    EXPECT_EQ(block.Mg17_Clicks_Left, MG17_CLICK_BUDGET);
    EXPECT_EQ(Counter_Glyphs(), 2) << "16";
    EXPECT_FALSE(block.Mg17_Won);
}

TEST_F(Levers_Play_Test, TheSkipWinsInItsFrame)
{
    ASSERT_NO_FATAL_FAILURE(Open_In_Laboratory());
    Click_Lever(0, 0);
    Frame();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_TRUE(Block().Mg17_Won);
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(Block().Mg17_Clicks_Left, 15) << "the clicks left keep their value";
}

} // namespace
