#include <gtest/gtest.h>

#include <vector>

#include "sub_scenes/flasks.h"

namespace {

const Motion_Frame FRAME = {0.01f, 100, false};
const float EMPTY_X = 900, EMPTY_Y = 150; // over no flask and no source

struct Flasks_Test : ::testing::Test
{
    Cls_Flasks block;
    int pours = 0; // sound 16
    int drained_flask = -1;

    void SetUp() override { Mg5_Preset(block); }

    // One update of the puzzle in the order the sub-scene runs it: win test, flasks, sources.
    std::vector<E_Mg5_Event> Update(float x, float y, bool click, const Motion_Frame& frame = FRAME)
    {
        Mg5_Win_Test(block);
        if (click) drained_flask = Mg5_Click_Flasks(block, x, y);
        std::vector<E_Mg5_Event> events;
        for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
            events.push_back(Mg5_Update_Source(block, c, x, y, click, frame));
            if (events.back() == MG5_POURED) pours++;
        }
        return events;
    }

    void Flask_Centre(int f, float& x, float& y) const
    {
        const hgeRect& rect = block.Mg5_Flasks[f].Hit_Rect;
        x = (rect.x1 + rect.x2) / 2;
        y = (rect.y1 + rect.y2) / 2;
    }

    void Settle_Returns()
    {
        for (int n = 0; n < 1000; n++) {
            bool returning = false;
            for (const Cls_Mg5_Source& source : block.Mg5_Sources) returning = returning || source.Returning;
            if (!returning) return;
            Update(EMPTY_X, EMPTY_Y, false);
        }
        FAIL() << "a source never came home";
    }

    // Makes source c the one carried: the source carried before, if another, flies home.
    void Carry(int c)
    {
        if (block.Mg5_Sources[c].Carried) return;
        Settle_Returns();
        const Cls_Mg5_Source& source = block.Mg5_Sources[c];
        ASSERT_TRUE(source.Home);
        EXPECT_EQ(Update(source.X, source.Y, true)[c], MG5_PICKED_UP);
        ASSERT_TRUE(block.Mg5_Sources[c].Carried);
    }

    // Pours source c into flask f and waits until the layer is full.
    void Pour(int c, int f)
    {
        Carry(c);
        float x, y;
        Flask_Centre(f, x, y);
        ASSERT_EQ(Update(x, y, true)[c], MG5_POURED);
        const int layers = block.Mg5_Flasks[f].Filled_Count;
        int updates = 0;
        while (Update(x, y, false)[c] != MG5_LAYER_FULL) ASSERT_LT(++updates, 500);
        EXPECT_EQ(block.Mg5_Flasks[f].Filled_Count, layers + 1);
        EXPECT_TRUE(block.Mg5_Sources[c].Carried);
    }

    int Source_Of(uint32_t colour) const
    {
        for (int c = 0; c < MG5_SOURCE_COUNT; c++)
            if (Mg5_Source_Colours[c] == colour) return c;
        return -1;
    }

    void Fill_In_Order(int f)
    {
        for (int j = 0; j < MG5_LAYER_COUNT; j++) Pour(Source_Of(Mg5_Target_Colours[f][j]), f);
    }
};

TEST_F(Flasks_Test, TwelvePoursInEachFlasksOrderWinAndSendTheSourcesHome)
{
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        EXPECT_FALSE(block.Mg5_Won);
        Fill_In_Order(f);
    }
    EXPECT_EQ(pours, 12);
    EXPECT_FALSE(block.Mg5_Won);
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_TRUE(block.Mg5_Won);
    for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
        const Cls_Mg5_Source& source = block.Mg5_Sources[c];
        EXPECT_TRUE(source.Home);
        EXPECT_FALSE(source.Carried || source.Pouring || source.Returning);
        EXPECT_EQ(source.X, Mg5_Source_Homes[c][0]);
    }
    // Nothing takes a click after the win.
    const Cls_Mg5_Source& source = block.Mg5_Sources[0];
    EXPECT_EQ(Update(source.X, source.Y, true)[0], MG5_NONE);
    float x, y;
    Flask_Centre(1, x, y);
    Update(x, y, true);
    EXPECT_EQ(block.Mg5_Flasks[1].Filled_Count, MG5_LAYER_COUNT);
}

TEST_F(Flasks_Test, AFlaskFullInTheWrongOrderBlocksTheWinUntilEmptiedAndRefilled)
{
    for (int f = 0; f < 3; f++) Fill_In_Order(f);
    // Flask 3 wants purple, green, blue; it gets green, purple, blue.
    Pour(0, 3);
    Pour(2, 3);
    Pour(1, 3);
    for (int n = 0; n < 3; n++) Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_FALSE(block.Mg5_Won);
    // A click on a flask while a source is carried never empties it.
    float x, y;
    Flask_Centre(3, x, y);
    EXPECT_EQ(Update(x, y, true)[1], MG5_SENT_HOME); // full: the carried source flies home instead
    EXPECT_EQ(block.Mg5_Flasks[3].Filled_Count, MG5_LAYER_COUNT);
    EXPECT_FALSE(block.Mg5_Carrying);
    Update(x, y, true);
    EXPECT_EQ(drained_flask, 3);
    EXPECT_EQ(block.Mg5_Flasks[3].Filled_Count, 0);
    EXPECT_EQ(block.Mg5_Flasks[3].Liquid_Top, block.Mg5_Flasks[3].Layer_Bottom[0]);
    Update(x, y, true); // an empty flask: nothing to drain
    EXPECT_EQ(drained_flask, -1);
    Fill_In_Order(3);
    Update(EMPTY_X, EMPTY_Y, false);
    EXPECT_TRUE(block.Mg5_Won);
}

TEST_F(Flasks_Test, PickingAnotherSourceSendsTheCarriedOneHomeInTheSameUpdate)
{
    Carry(2);
    const Cls_Mg5_Source& other = block.Mg5_Sources[0];
    const std::vector<E_Mg5_Event> events = Update(other.X, other.Y, true);
    EXPECT_EQ(events[0], MG5_PICKED_UP);
    EXPECT_EQ(events[2], MG5_SENT_HOME);
    EXPECT_TRUE(block.Mg5_Carrying);
    EXPECT_TRUE(block.Mg5_Sources[2].Returning);
}

TEST_F(Flasks_Test, ASourceFlyingHomeLandsAfterOneLongFrame)
{
    Carry(1);
    Update(345, 497, true); // 40 px from home on both axes, over no flask
    const Cls_Mg5_Source& source = block.Mg5_Sources[1];
    ASSERT_TRUE(source.Returning);
    const Motion_Frame long_frame = {0.1f, 10, false};
    EXPECT_EQ(Update(EMPTY_X, EMPTY_Y, false, long_frame)[1], MG5_FLYING); // 60 px: past home and its window
    EXPECT_LT(source.X, 305.0f - 15);
    EXPECT_EQ(Update(EMPTY_X, EMPTY_Y, false)[1], MG5_LANDED);
    EXPECT_TRUE(source.Home);
    EXPECT_EQ(source.X, 305.0f);
    EXPECT_EQ(source.Y, 537.0f);
    EXPECT_EQ(source.Home_X, 305.0f);
}

TEST_F(Flasks_Test, TheSkipRecoloursPouredLayersAndFillsOnePixelPerUpdate)
{
    Pour(2, 0); // flask 0's layer 0 should be green
    Pour(2, 1);
    Update(EMPTY_X, EMPTY_Y, true);
    Mg5_Skip(block);
    for (int f = 0; f < MG5_FLASK_COUNT; f++)
        for (int j = 0; j < MG5_LAYER_COUNT; j++)
            EXPECT_EQ(block.Mg5_Flasks[f].Layer_Colours[j], Mg5_Target_Colours[f][j]);
    // Source 2 was flying home: it lands there, not where its flight began.
    for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
        const Cls_Mg5_Source& source = block.Mg5_Sources[c];
        EXPECT_TRUE(source.Home);
        EXPECT_EQ(source.X, Mg5_Source_Homes[c][0]) << c;
        EXPECT_EQ(source.Y, Mg5_Source_Homes[c][1]) << c;
        EXPECT_EQ(source.Home_X, Mg5_Source_Homes[c][0]) << c;
    }
    const float flask_0_top = block.Mg5_Flasks[0].Liquid_Top;
    int updates = 0;
    while (!block.Mg5_Won) {
        Mg5_Skip_Fill(block);
        Update(EMPTY_X, EMPTY_Y, false);
        ASSERT_LT(++updates, 1000);
    }
    EXPECT_EQ(block.Mg5_Flasks[0].Liquid_Top, flask_0_top - float(updates));
    // Flask 2 fills from empty: from 454 past the top 274 of its last layer.
    EXPECT_EQ(updates, 454 - 274 + 1);
}

} // namespace
