// Sub-scene 33 played in a running game: chapter 6's study, its first hotspot. A shard then its partner
// join with their bursts, other second clicks blink red, the skip joins the rest.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, STUDY = 0;
const int ATLAS = 25;
const float SKIP_X = 512, SKIP_Y = 686;
const uint32_t RED = 0x800000;

class Shard_Pairs_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Shard_Pairs& block() const { return game().sub_scenes->shard_pairs; }
    const Cls_Mg33_Shard& Entry(int i) const { return block().Mg33_Shards[i]; }

    // Opened in the study; the help page is left to the first click of the puzzle.
    void Open_Shard_Pairs()
    {
        Start(CHAPTER_6, STUDY);
        ASSERT_TRUE(Open(33));
        Frame();
    }

    // A point of the entry's hit rectangles that lies on none of the entries in the way.
    hgeVector Point_On(int entry, std::initializer_list<int> in_the_way)
    {
        const Cls_Mg33_Shard& shard = Entry(entry);
        for (int r = 0; r < shard.Hit_Rect_Count; ++r) {
            const hgeRect& rect = shard.Hit_Rects[r];
            for (float y = rect.y1; y < rect.y2; ++y)
                for (float x = rect.x1; x < rect.x2; ++x) {
                    bool clear = true;
                    for (int other : in_the_way) clear = clear && !Mg33_Entry_Under(Entry(other), x, y);
                    if (clear) return hgeVector(x, y);
                }
        }
        ADD_FAILURE() << "no clear point on entry " << entry;
        return hgeVector(0, 0);
    }

    void Click_At(const hgeVector& point)
    {
        Click(point.x, point.y);
        Frame();
    }

    // The drawn colour of the entry's picture in the last frame, or 0 when it was not drawn. The object
    // is drawn last of the entries, over the reward picture with the same cut.
    uint32_t Drawn_Colour(int entry) const
    {
        int x, y, w, h;
        Mg33_Entry_Cell(entry, x, y, w, h);
        uint32_t colour = 0;
        for (const hgeQuad& quad : Quads_From(ATLAS, {x, y, w, h}))
            if (Quad_Centre_X(quad) == Entry(entry).Pos_X && Quad_Centre_Y(quad) == Entry(entry).Pos_Y)
                colour = quad.v[0].col;
        return colour;
    }
};

// The pairs from 30 down to 0, each by its odd shard (clear of the object) and then its even one: one
// sound 12 and two bursts a pair. The update after the last pair finds the finish, the one after that
// is solved; the object stays and is drawn opaque under the pile from the opening on.
TEST_F(Shard_Pairs_Play_Test, PairsByClicksFinishThePuzzleAndTheObjectStays)
{
    Open_Shard_Pairs();
    EXPECT_EQ(Quads_From(ATLAS, {360, 380, 80, 150}).front().v[0].col, 0xFF000000u) << "the object, opaque";
    for (int k = MG33_PAIR_COUNT - 1; k >= 0; --k) {
        SCOPED_TRACE("pair " + std::to_string(k));
        Click_At(Point_On(2 * k + 1, {MG33_OBJECT_ENTRY}));
        ASSERT_TRUE(block().Mg33_Selected);
        ASSERT_EQ(block().Mg33_Selected_Index, 2 * k + 1);
        const int sounds = Plays("1_1_oskolki1");
        Click_At(Point_On(2 * k, {}));
        EXPECT_TRUE(Entry(2 * k).Joined && Entry(2 * k + 1).Joined);
        EXPECT_FALSE(block().Mg33_Selected);
        EXPECT_EQ(Plays("1_1_oskolki1"), sounds + 1);
        EXPECT_GE(Entry(2 * k).Burst->GetAge(), 0.0f);
        EXPECT_GE(Entry(2 * k + 1).Burst->GetAge(), 0.0f);
        EXPECT_EQ(Drawn_Colour(2 * k), 0u) << "a joined shard is no longer drawn";
    }
    EXPECT_FALSE(block().Mg33_Finished);
    Frame();
    EXPECT_TRUE(block().Mg33_Finished);
    EXPECT_FALSE(frame().solved);
    EXPECT_FALSE(Entry(MG33_OBJECT_ENTRY).Joined);
    Frame();
    EXPECT_TRUE(frame().solved);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, {360, 380, 80, 150}).size(), 1u) << "once solved only the reward picture remains";
}

// The object can be selected, and a second click anywhere but on its nonexistent partner makes both
// blink red for half a second, over the selection's and the hover's tints.
TEST_F(Shard_Pairs_Play_Test, TheObjectBlinksRedWithAnyShardAndNeverJoins)
{
    Open_Shard_Pairs();
    Frames(40);
    Click_At(Point_On(MG33_OBJECT_ENTRY, {}));
    ASSERT_EQ(block().Mg33_Selected_Index, MG33_OBJECT_ENTRY);
    const hgeVector shard = Point_On(0, {});
    Click_At(shard);
    EXPECT_FALSE(block().Mg33_Selected);
    EXPECT_FALSE(Entry(0).Joined || Entry(MG33_OBJECT_ENTRY).Joined);
    EXPECT_EQ(Plays("1_1_oskolki1"), 0);
    const uint32_t alpha = frame().alpha;
    EXPECT_EQ(Drawn_Colour(0), alpha + RED);
    EXPECT_EQ(Drawn_Colour(MG33_OBJECT_ENTRY), alpha + RED);
    const int blinking = Frames_Until([&] { return Drawn_Colour(MG33_OBJECT_ENTRY) == alpha; }, 100);
    EXPECT_GE(blinking, 49);
    EXPECT_LE(blinking, 51);
    EXPECT_EQ(Drawn_Colour(0), alpha + MG33_HOVER_TINT) << "under the mouse again";
}

// The skip drops the selection and joins every remaining pair at once with one sound 12 and a burst
// each; the puzzle is finished in that update and solved in the next.
TEST_F(Shard_Pairs_Play_Test, TheSkipJoinsEveryRemainingPairAtOnce)
{
    Open_Shard_Pairs();
    Click_At(Point_On(61, {MG33_OBJECT_ENTRY}));
    Click_At(Point_On(60, {}));
    Click_At(Point_On(1, {MG33_OBJECT_ENTRY}));
    ASSERT_TRUE(block().Mg33_Selected);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    const int sounds = Plays("1_1_oskolki1");
    Click_At({SKIP_X, SKIP_Y});
    EXPECT_TRUE(block().Mg33_Skip);
    EXPECT_FALSE(block().Mg33_Selected);
    EXPECT_TRUE(Mg33_All_Joined(block()));
    EXPECT_FALSE(Entry(MG33_OBJECT_ENTRY).Joined);
    EXPECT_EQ(Plays("1_1_oskolki1"), sounds + 1);
    for (int i = 0; i < 60; ++i) EXPECT_GE(Entry(i).Burst->GetAge(), 0.0f) << i;
    EXPECT_TRUE(block().Mg33_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
}

} // namespace
