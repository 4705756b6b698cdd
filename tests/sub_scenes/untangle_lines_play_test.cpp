// Sub-scene 61 played in a running game: chapter 4's wardrobe room, its second hotspot. Two nails
// clicked in turn glide to each other's places; once no line crosses, the result runs 100 frames with
// the lines clear and 200 with the result pictures, and the reward follows.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, WARDROBE_ROOM = 1;
const int ATLAS = 59;
const Box RESULT_2_CELL = {0, 0, 240, 542};
const float SKIP_X = 512, SKIP_Y = 686;
const char* const NAIL_SOUND = "2_vse_shoroh3";
const uint32_t CROSSING = 0xFFFB5770, CLEAR = 0xFFDFFF00;
const float STOPPED = -2; // the age of a particle system that does not emit

class Untangle_Lines_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Untangle_Lines& block() const { return game().sub_scenes->untangle_lines; }
    Cls_Mg61_Nail& nail(int i) const { return block().Mg61_Nails[i]; }

    void Open_Untangle_Lines()
    {
        Start(CHAPTER_4, WARDROBE_ROOM);
        ASSERT_TRUE(Open(61));
        Frames(40); // faded in
    }

    void Click_Nail(int i)
    {
        Click(nail(i).X, nail(i).Y);
        Frame();
    }

    void Swap(int a, int b)
    {
        const float ax = nail(a).X, ay = nail(a).Y, bx = nail(b).X, by = nail(b).Y;
        Click_Nail(a);
        Click_Nail(b);
        ASSERT_TRUE(block().Mg61_Swapping);
        ASSERT_GT(Frames_Until([&] { return !block().Mg61_Swapping; }, 200), 0);
        EXPECT_EQ(nail(a).X, bx);
        EXPECT_EQ(nail(a).Y, by);
        EXPECT_EQ(nail(b).X, ax);
        EXPECT_EQ(nail(b).Y, ay);
        EXPECT_TRUE(nail(a).Hit_Rect.TestPoint(bx, by) && nail(b).Hit_Rect.TestPoint(ax, ay));
    }

    // The lines the last frame drew: (warning, clear) counts of their five strokes each.
    std::pair<int, int> Drawn_Lines() const
    {
        std::pair<int, int> counts;
        for (const Drawn& drawn : Drawn_Last()) {
            if (drawn.kind != Drawn::LINE) continue;
            EXPECT_TRUE(drawn.color == CROSSING || drawn.color == CLEAR) << std::hex << drawn.color;
            (drawn.color == CROSSING ? counts.first : counts.second)++;
        }
        return counts;
    }
};

// At the start only lines (0, 5) and (0, 7) are clear. A click on the selected nail again plays sound
// 33 and changes nothing; a click during a glide does nothing. The swaps 2-5, 1-7 and 6-7 untangle the
// lines: phase 1 shows them all clear, phase 2 the result pictures, then the finish and, one update
// later, the solved state.
TEST_F(Untangle_Lines_Play_Test, ThreeSwapsUntangleTheLinesAndTheResultFollows)
{
    Open_Untangle_Lines();
    EXPECT_EQ(Drawn_Lines(), std::make_pair(10 * MG61_LINE_STROKES, 2 * MG61_LINE_STROKES));
    Click_Nail(2);
    Click_Nail(2);
    EXPECT_EQ(block().Mg61_First, 2);
    EXPECT_FALSE(block().Mg61_Swapping);
    EXPECT_EQ(Plays(NAIL_SOUND), 2);
    Click_Nail(5);
    ASSERT_TRUE(block().Mg61_Swapping);
    EXPECT_NE(nail(2).Sparks->GetAge(), STOPPED) << "the sparks fly";
    EXPECT_NE(nail(5).Sparks->GetAge(), STOPPED);
    Click_Nail(0);
    EXPECT_EQ(block().Mg61_First, 2);
    EXPECT_EQ(Plays(NAIL_SOUND), 3);
    EXPECT_EQ(Drawn_Lines().first + Drawn_Lines().second, MG61_LINE_COUNT * MG61_LINE_STROKES);
    ASSERT_GT(Frames_Until([&] { return !block().Mg61_Swapping; }, 200), 0);
    EXPECT_EQ(block().Mg61_First, -1);
    EXPECT_EQ(nail(2).Sparks->GetAge(), STOPPED);

    Swap(1, 7);
    Swap(6, 7);
    EXPECT_EQ(Plays(NAIL_SOUND), 7);
    Frame();
    ASSERT_TRUE(block().Mg61_Phase_1);
    EXPECT_EQ(Drawn_Lines(), std::make_pair(0, MG61_LINE_COUNT * MG61_LINE_STROKES));
    // Each phase counts its frames, and the update that finds the count full moves on.
    EXPECT_EQ(Frames_Until([&] { return block().Mg61_Phase_2; }), MG61_PHASE_1_FRAMES + 1);
    EXPECT_EQ(Drawn_Lines(), std::make_pair(0, 0));
    EXPECT_EQ(Quads_From(ATLAS, RESULT_2_CELL).size(), 1u);
    EXPECT_EQ(Frames_Until([&] { return block().Mg61_Finished; }), MG61_PHASE_2_FRAMES + 1);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
}

// The skip pressed during a glide waits for it to end; the next update with the nails at rest puts
// every nail home, the hit boxes staying where they were, and the result follows.
TEST_F(Untangle_Lines_Play_Test, TheSkipWaitsForTheGlideAndPutsTheNailsHome)
{
    Open_Untangle_Lines();
    const hgeRect start_box = nail(1).Hit_Rect;
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click_Nail(2);
    Click_Nail(5);
    ASSERT_TRUE(block().Mg61_Swapping);
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_TRUE(block().Mg61_Skip);
    ASSERT_GT(Frames_Until([&] { return !block().Mg61_Swapping; }, 200), 0);
    Frame();
    for (int i = 0; i < MG61_NAIL_COUNT; ++i) {
        EXPECT_EQ(nail(i).X, Nail_Params[i].Home.x) << i;
        EXPECT_EQ(nail(i).Y, Nail_Params[i].Home.y) << i;
    }
    EXPECT_FALSE(block().Mg61_Skip);
    EXPECT_EQ(nail(1).Hit_Rect.x1, start_box.x1);
    EXPECT_EQ(nail(1).Hit_Rect.y1, start_box.y1);
    Frame();
    EXPECT_TRUE(block().Mg61_Phase_1);
    EXPECT_GT(Frames_Until([&] { return frame().solved; }, 400), 0);
}

} // namespace
