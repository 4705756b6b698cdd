// Sub-scene 70 played in a running game: chapter 6's gallery, its hotspot. A click starts a chain of
// drops; a lost chain puts every drop back, the winning one ends in the finale and the reward.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, GALLERY = 2;
const int ATLAS = 57;
const float SKIP_X = 512, SKIP_Y = 686;
const uint32_t OPAQUE = 0xFF000000, HOVER_LIGHT = 0x00303000;
const Box REWARD = {280, 140, 280, 198}, REWARD_BEFORE = {280, 338, 280, 198};
const Box STRIPS[] = {{80, 536, 320, 40}, {0, 338, 40, 320}, {40, 338, 40, 320}, {80, 576, 320, 40}};
const Box ARROW = {440, 0, 40, 40};
const int LEG_UPDATES = 19;    // 40 px at 230 px/s, and the update that finds the drop there
const int WINNING_LEGS = 76;   // from (5, 5), the leg off the board included
const int FINALE_UPDATES = 80; // four frames at five a second

class Arrow_Chain_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Arrow_Chain& block() const { return game().sub_scenes->arrow_chain; }

    // Opened in the gallery, whose start dialogue keeps the hotspot from a click: as the click opens it.
    void Open_Arrows()
    {
        Start(CHAPTER_6, GALLERY);
        ASSERT_TRUE(Open(70));
        Frame();
    }

    static float Cell_X(int col) { return MG70_BOARD_X + MG70_CELL_SIZE * float(col); }
    static float Cell_Y(int row) { return MG70_BOARD_Y + MG70_CELL_SIZE * float(row); }

    // Drops drawn in the last frame, of every kind.
    int Drops_Drawn() const
    {
        int drops = 0;
        for (int kind = 0; kind <= MG70_ORDINARY_KIND; ++kind)
            drops += int(Quads_From(ATLAS, {200 + 40 * kind, 0, 40, 40}).size());
        return drops;
    }

    int Strips_Drawn() const
    {
        int strips = 0;
        for (const Box& strip : STRIPS) strips += int(Quads_From(ATLAS, strip).size());
        return strips;
    }
};

// The drop under the cursor is tinted. A click on a cell whose chain is lost plays 72 and sends its
// drop off; a click during the chain does nothing. When the chain leaves the board every drop is back,
// silently, and drawn again with its arrow.
TEST_F(Arrow_Chain_Play_Test, ALostChainPutsEveryDropBackSilently)
{
    Open_Arrows();
    const Cls_Mg70_Chain lost = Mg70_Simulate_Chain(Mg70_Board_Of(block()), 0, 0);
    ASSERT_FALSE(lost.Won);
    ASSERT_GT(lost.Legs, 2);
    Frames(40);
    Point(Cell_X(0), Cell_Y(0));
    Frame();
    EXPECT_EQ(block().Mg70_Cells[0][0].Drop->GetColor(), OPAQUE + HOVER_LIGHT);
    EXPECT_EQ(block().Mg70_Cells[0][1].Drop->GetColor(), OPAQUE);

    Click(Cell_X(0), Cell_Y(0));
    Frame();
    ASSERT_TRUE(block().Mg70_Moving);
    EXPECT_FALSE(block().Mg70_Cells[0][0].Present);
    EXPECT_EQ(Plays("3_4_kolbi"), 1);
    Frames(LEG_UPDATES);
    Click(Cell_X(5), Cell_Y(5));
    Frame();
    EXPECT_TRUE(block().Mg70_Cells[5][5].Present) << "no click during a chain";
    const int updates = Frames_Until([&] { return !block().Mg70_Moving; }, 1000);
    EXPECT_EQ(updates + LEG_UPDATES + 1, lost.Legs * LEG_UPDATES);
    for (const auto& row : block().Mg70_Cells)
        for (const Cls_Mg70_Cell& cell : row) EXPECT_TRUE(cell.Present);
    EXPECT_EQ(Plays("3_4_kolbi"), 1);
    Frame();
    EXPECT_EQ(Drops_Drawn(), MG70_BOARD_SIDE * MG70_BOARD_SIDE);
    EXPECT_EQ(int(Quads_From(ATLAS, ARROW).size()), MG70_BOARD_SIDE * MG70_BOARD_SIDE);
}

// The skip taken with the board idle runs the chain from (5, 5) without sound 72: 76 legs, then the
// finale's 0.8 s, during which no drop is drawn and no click starts a chain. Finished when the finale
// ends, solved the update after; from then on the edge strips are gone and the reward stands where the
// covered one stood.
TEST_F(Arrow_Chain_Play_Test, TheSkipRunsTheWinningChainThenTheFinale)
{
    Open_Arrows();
    EXPECT_EQ(Quads_From(ATLAS, REWARD_BEFORE).size(), 1u);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    ASSERT_TRUE(block().Mg70_Moving);
    EXPECT_EQ(Frames_Until([&] { return !block().Mg70_Moving; }, 2000), WINNING_LEGS * LEG_UPDATES);
    ASSERT_TRUE(block().Mg70_Finale_Playing);
    EXPECT_EQ(Drops_Drawn(), 0);
    EXPECT_EQ(Strips_Drawn(), 4);
    Click(Cell_X(3), Cell_Y(5));
    Frame();
    EXPECT_FALSE(block().Mg70_Moving) << "no click during the finale";
    const int finale = Frames_Until([&] { return block().Mg70_Finished; }, 200) + 1;
    EXPECT_NEAR(finale, FINALE_UPDATES, 2);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(Plays("3_4_kolbi"), 0);
    EXPECT_EQ(Drops_Drawn(), 0);
    EXPECT_EQ(Strips_Drawn(), 0);
    EXPECT_EQ(Quads_From(ATLAS, REWARD).size(), 1u);
    EXPECT_TRUE(Quads_From(ATLAS, REWARD_BEFORE).empty());
}

} // namespace
