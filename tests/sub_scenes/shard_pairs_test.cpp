/*
 * Unit tests for the shard-pairs puzzle logic. They run on a Cls_Shard_Pairs block that
 * Mg33_Preset lays out before each test, with no running game. The fixture turns an entry index
 * into a click point: either the centre of the entry's first hit rectangle, or a point found by
 * scanning its rectangles for one that no other unjoined entry covers. That point is fed to
 * Mg33_Click, which returns the clicked entry when a pair joins and -1 otherwise. The tests cover
 * pairing by Partner, red blinks on wrong second clicks, overlaps, the skip, tint priority and
 * blink timing through Mg33_Step_Blinks.
 */
#include <gtest/gtest.h>

#include "sub_scenes/shard_pairs.h"

namespace {

struct Shard_Pairs_Test : ::testing::Test
{
    // A fresh block for each test. SetUp presets it, and tests that run several cases call
    // Mg33_Preset again to reset it.
    Cls_Shard_Pairs block;

    void SetUp() override { Mg33_Preset(block); }

    const Cls_Mg33_Shard& Entry(int i) const { return block.Mg33_Shards[i]; }

    // The middle of the entry's first hit rectangle.
    void Centre_Of_Hit(int entry, float& x, float& y) const
    {
        // Only rectangle 0 is used, and its centre may also lie on another entry's rectangle.
        const hgeRect& rect = Entry(entry).Hit_Rects[0];
        x = (rect.x1 + rect.x2) / 2;
        y = (rect.y1 + rect.y2) / 2;
    }

    // A point on the entry that lies on no other unjoined entry, if there is one.
    bool Point_On_Entry_Alone(int entry, float& x, float& y) const
    {
        // Scans every whole-pixel point of each rectangle, row by row. It returns the first point
        // where every other entry is either joined or not under the point, and false if no point
        // qualifies.
        const Cls_Mg33_Shard& shard = Entry(entry);
        for (int r = 0; r < shard.Hit_Rect_Count; r++) {
            const hgeRect& rect = shard.Hit_Rects[r];
            for (float py = rect.y1; py < rect.y2; py++)
                for (float px = rect.x1; px < rect.x2; px++) {
                    bool alone = true;
                    // Stops at the first other entry that covers the point; the entry itself and
                    // joined entries never count.
                    for (int i = 0; i < MG33_SHARD_COUNT && alone; i++)
                        alone = i == entry || Entry(i).Joined || !Mg33_Entry_Under(Entry(i), px, py);
                    if (!alone) continue;
                    x = px;
                    y = py;
                    return true;
                }
        }
        return false;
    }

    // Returns Mg33_Click's result for a click at the centre of the entry's first rectangle.
    int Click_Entry(int entry)
    {
        float x, y;
        Centre_Of_Hit(entry, x, y);
        return Mg33_Click(block, x, y);
    }
};

TEST_F(Shard_Pairs_Test, PresetPairsNeighboursAndCutsCellsSideBySide)
{
    // 63 entries: pairs at indices 0 to 61 plus the object, which the later cases use as entry 62.
    EXPECT_EQ(block.Mg33_Shard_Count, 63);
    // For every pair k, even entry 2k and odd entry 2k+1 name each other as Partner. Their atlas
    // cells are the same size, with the odd cell directly right of the even one: an even cell at x
    // 0 with width 40 puts its partner at x 40. Both cells must end within 520 by 530.
    for (int k = 0; k < MG33_PAIR_COUNT; k++) {
        EXPECT_EQ(Entry(2 * k).Partner, 2 * k + 1);
        EXPECT_EQ(Entry(2 * k + 1).Partner, 2 * k);
        int x0, y0, w0, h0, x1, y1, w1, h1;
        Mg33_Entry_Cell(2 * k, x0, y0, w0, h0);
        Mg33_Entry_Cell(2 * k + 1, x1, y1, w1, h1);
        EXPECT_EQ(x1, x0 + w0);
        EXPECT_EQ(y1, y0);
        EXPECT_EQ(w1, w0);
        EXPECT_EQ(h1, h0);
        EXPECT_LE(x1 + w1, 520) << "inside the atlas";
        EXPECT_LE(y1 + h1, 530);
    }
    // The object has no partner (-1) and two hit rectangles, while entry 9 has four, so the number
    // of rectangles differs per entry.
    EXPECT_EQ(Entry(MG33_OBJECT_ENTRY).Partner, -1);
    EXPECT_EQ(Entry(MG33_OBJECT_ENTRY).Hit_Rect_Count, 2);
    EXPECT_EQ(Entry(9).Hit_Rect_Count, 4);
}

TEST_F(Shard_Pairs_Test, AShardThenItsPartnerJoinEitherWayRound)
{
    // The first click selects and returns -1. The partner click joins both, clears the selection
    // and returns the clicked entry.
    EXPECT_EQ(Click_Entry(6), -1);
    EXPECT_TRUE(block.Mg33_Selected);
    EXPECT_EQ(block.Mg33_Selected_Index, 6);
    EXPECT_EQ(Click_Entry(7), 7);
    EXPECT_TRUE(Entry(6).Joined && Entry(7).Joined);
    EXPECT_FALSE(block.Mg33_Selected);

    // The order does not matter: odd 41 first, then even 40.
    EXPECT_EQ(Click_Entry(41), -1);
    EXPECT_EQ(Click_Entry(40), 40);
    EXPECT_TRUE(Entry(40).Joined && Entry(41).Joined);
    EXPECT_EQ(Click_Entry(6), -1) << "joined entries take no clicks";
    EXPECT_FALSE(block.Mg33_Selected);
}

TEST_F(Shard_Pairs_Test, AnyOtherSecondClickBlinksBoth)
{
    struct Case
    {
        int first, second;
    };
    // Another shard, the selected shard itself, and the object either way.
    for (const Case& c : {Case{0, 2}, Case{5, 5}, Case{62, 11}, Case{11, 62}}) {
        // Each case starts from a fresh preset, so earlier blinks and selections do not carry
        // over.
        Mg33_Preset(block);
        Click_Entry(c.first);
        // A wrong second click returns -1, drops the selection and sets both Blink_Timer values to
        // MG33_BLINK_TIME. In the 5-then-5 case one entry is both.
        EXPECT_EQ(Click_Entry(c.second), -1) << c.first << " " << c.second;
        EXPECT_FALSE(block.Mg33_Selected);
        EXPECT_FLOAT_EQ(Entry(c.first).Blink_Timer, MG33_BLINK_TIME);
        EXPECT_FLOAT_EQ(Entry(c.second).Blink_Timer, MG33_BLINK_TIME);
        EXPECT_FALSE(Entry(c.first).Joined || Entry(c.second).Joined);
    }
    // A blinking entry can be selected at once.
    EXPECT_EQ(Click_Entry(62), -1);
    EXPECT_TRUE(block.Mg33_Selected);
    EXPECT_EQ(block.Mg33_Selected_Index, 62);
}

TEST_F(Shard_Pairs_Test, OverlapsSelectTheHighestAndPairAgainstOneSelection)
{
    // The pile's entries do not overlap; shards 3 and 40 are moved over the object here.
    const float x = 520, y = 400;
    // Both shards get the same 20 by 20 rectangle around (520, 400), a point that also lies on the
    // object.
    for (int i : {3, 40}) block.Mg33_Shards[i].Hit_Rects[0].Set(510, 390, 530, 410);
    EXPECT_EQ(Mg33_Click(block, x, y), -1);
    EXPECT_EQ(block.Mg33_Selected_Index, MG33_OBJECT_ENTRY) << "the top entry wins";
    EXPECT_EQ(Entry(3).Blink_Timer, 0);

    // With shard 2 selected the click joins it with its partner 3, and every other entry under the
    // cursor is still compared with shard 2: they blink, none is selected.
    block.Mg33_Selected = false;
    Click_Entry(2);
    ASSERT_EQ(block.Mg33_Selected_Index, 2);
    // Returns 3, the partner that joined. Entry 40 and the object, also under the cursor, are
    // compared with shard 2 and blink.
    EXPECT_EQ(Mg33_Click(block, x, y), 3);
    EXPECT_TRUE(Entry(2).Joined && Entry(3).Joined);
    EXPECT_FALSE(block.Mg33_Selected);
    EXPECT_FLOAT_EQ(Entry(40).Blink_Timer, MG33_BLINK_TIME);
    EXPECT_FLOAT_EQ(Entry(MG33_OBJECT_ENTRY).Blink_Timer, MG33_BLINK_TIME);
    EXPECT_FALSE(Entry(40).Joined || Entry(MG33_OBJECT_ENTRY).Joined);
}

TEST_F(Shard_Pairs_Test, RectanglesOfOneShardThatOverlapMakeOneHit)
{
    // Shard 20's two rectangles overlap at (420, 460).
    ASSERT_TRUE(Entry(20).Hit_Rects[0].TestPoint(420, 460) && Entry(20).Hit_Rects[1].TestPoint(420, 460));
    // With 21 selected, a single click at the overlap hits both of shard 20's rectangles. Shard 20
    // joins once.
    Click_Entry(21);
    EXPECT_EQ(Mg33_Click(block, 420, 460), 20);
    EXPECT_EQ(Entry(20).Blink_Timer, 0) << "not compared a second time once joined";
}

TEST_F(Shard_Pairs_Test, AClickOnNoEntryKeepsTheSelection)
{
    Click_Entry(3);
    // (100, 100) lies on no entry, so the click returns -1 and the selection stays.
    EXPECT_EQ(Mg33_Click(block, 100, 100), -1);
    EXPECT_TRUE(block.Mg33_Selected);
    EXPECT_EQ(block.Mg33_Selected_Index, 3);
}

TEST_F(Shard_Pairs_Test, PairsFromTheTopDownFinishAndTheObjectStays)
{
    // Pairs are taken from k = 30 down to 0. The odd shard needs a point clear of every unjoined
    // entry, while the even shard is clicked at its centre.
    for (int k = MG33_PAIR_COUNT - 1; k >= 0; k--) {
        EXPECT_FALSE(Mg33_All_Joined(block));
        float x, y;
        ASSERT_TRUE(Point_On_Entry_Alone(2 * k + 1, x, y)) << k;
        EXPECT_EQ(Mg33_Click(block, x, y), -1);
        ASSERT_EQ(block.Mg33_Selected_Index, 2 * k + 1);
        ASSERT_EQ(Click_Entry(2 * k), 2 * k);
    }
    EXPECT_TRUE(Mg33_All_Joined(block));
    EXPECT_FALSE(Entry(MG33_OBJECT_ENTRY).Joined);
    // With every pair joined, the skip has nothing left to join and returns an empty list.
    EXPECT_TRUE(Mg33_Skip_Join_All(block).empty());
}

TEST_F(Shard_Pairs_Test, SkipJoinsTheRestAndDropsTheSelection)
{
    // Pair 0 is joined and shard 10 is left selected before the skip.
    Click_Entry(0);
    Click_Entry(1);
    Click_Entry(10);
    // The skip returns the entries it joined in ascending order, here 2 to 61 (60 entries), and
    // clears the selection.
    const std::vector<int> joined = Mg33_Skip_Join_All(block);
    ASSERT_EQ(joined.size(), 60u);
    EXPECT_EQ(joined.front(), 2);
    EXPECT_EQ(joined.back(), 61);
    EXPECT_FALSE(block.Mg33_Selected);
    EXPECT_TRUE(Mg33_All_Joined(block));
    EXPECT_FALSE(Entry(MG33_OBJECT_ENTRY).Joined);
    // Set by hand; with the flag on, clicks select nothing.
    block.Mg33_Skip = true;
    EXPECT_EQ(Click_Entry(MG33_OBJECT_ENTRY), -1);
    EXPECT_FALSE(block.Mg33_Selected) << "no clicks after the skip";
}

TEST_F(Shard_Pairs_Test, TintsBlinkOverSelectionOverHover)
{
    float x, y;
    Centre_Of_Hit(4, x, y);
    // The hover tint needs the cursor on the entry; at (0, 0) the tint is 0. Selected outranks no
    // hover, blink outranks selected, and the selected tint returns once the timer is stepped to
    // 0.
    EXPECT_EQ(Mg33_Tint(block, 4, x, y), MG33_HOVER_TINT);
    EXPECT_EQ(Mg33_Tint(block, 4, 0, 0), 0u);
    Mg33_Click(block, x, y);
    EXPECT_EQ(Mg33_Tint(block, 4, 0, 0), MG33_SELECTED_TINT);
    // A 0.01 s timer runs out after one 0.01 s step.
    block.Mg33_Shards[4].Blink_Timer = 0.01f;
    EXPECT_EQ(Mg33_Tint(block, 4, x, y), MG33_BLINK_TINT);
    Mg33_Step_Blinks(block, 0.01f);
    EXPECT_EQ(Mg33_Tint(block, 4, x, y), MG33_SELECTED_TINT);
}

TEST_F(Shard_Pairs_Test, BlinksLastHalfASecond)
{
    // 20 and 30 are not partners, so both blink. At 0.01 s per step the timer reaches 0 in about
    // 50 steps, which is half a second.
    Click_Entry(20);
    Click_Entry(30);
    int updates = 0;
    while (Entry(20).Blink_Timer > 0) {
        Mg33_Step_Blinks(block, 0.01f);
        updates++;
    }
    EXPECT_NEAR(updates, 50, 1);
    EXPECT_LE(Entry(30).Blink_Timer, 0);
}

} // namespace
