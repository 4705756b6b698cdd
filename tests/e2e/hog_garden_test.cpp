// The garden's hidden-object scene played through both rounds on the sample data set: every item of
// round 1 clicked until the reward lies in the bar and the round's hotspot is marked, then, once the
// bench has been opened, round 2 on its own hotspot, played to its reward.
//
// The scene opens as its hotspot's click opens it (the sub-scene test seam), and the sample garden's
// hotspots for the two rounds are given by the test where the data does not hold them yet.
#include <gtest/gtest.h>

#include "sub_scenes/sub_scene_frame.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 0, GARDEN = 1;
const int HOTSPOTS[HOG_ROUND_COUNT] = {1, 2};
const int CLICK_GAP = 15; // frames between two clicks of the player
const int ROUND_LIMIT = 3000;

class Hog_Garden_Test : public Sub_Scene_Test
{
protected:
    Cls_Location& Garden() const { return game().locations[GARDEN]; }

    void Give_Hotspots()
    {
        Cls_Location& garden = Garden();
        const int count = HOTSPOTS[1] + 1;
        if (garden.hotspot_count >= count) return;
        auto hotspots = std::make_unique<Cls_Hotspot[]>(size_t(count));
        for (int h = 0; h < garden.hotspot_count; ++h) hotspots[h] = std::move(garden.hotspots[h]);
        garden.hotspots = std::move(hotspots);
        garden.hotspot_count = count;
    }

    // The round's hotspot is available; it opens the scene, which fades in.
    void Open_From(int hotspot)
    {
        ASSERT_TRUE(Garden().hotspots[hotspot].available);
        ASSERT_TRUE(Open(SUB_SCENE_HOG));
        ASSERT_GT(Frames_Until([&] { return frame().alpha == 0xFF000000; }), 0);
    }

    template <class Piece> void Click_Piece(const Piece& piece)
    {
        if (piece.found) return;
        const hgeRect& rect = piece.hit_rects[0];
        Click((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2);
        Frames(CLICK_GAP);
    }

    // Every item of the round and every part of its items, in list order, then the frames until the
    // scene has ended.
    void Play_Round(int round)
    {
        for (Cls_Hog_Item& item : game().hog_scenes[0].items[round]) {
            for (int p = 0; p < Hog_Part_Count(item); ++p)
                if (item.parts_pending) Click_Piece(item.parts[p]);
            Click_Piece(item);
        }
        EXPECT_EQ(game_globals.misclick_count, 0) << "no click missed";
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, ROUND_LIMIT), 0);
    }

    void Expect_Marked(int hotspot)
    {
        const Cls_Hotspot& marked = Garden().hotspots[hotspot];
        EXPECT_TRUE(marked.solved);
        EXPECT_FALSE(marked.available);
        EXPECT_TRUE(marked.opened);
    }

    void Expect_In_Bar(int slot, int object, int use)
    {
        const Cls_Inventory_Bar& bar = game().inventory_bar;
        ASSERT_GT(bar.item_count, slot);
        EXPECT_EQ(bar.slot_location[slot], GARDEN);
        EXPECT_EQ(bar.slot_object[slot], object);
        EXPECT_EQ(bar.slot_use[slot], use);
        const Cls_Object_Use& reward = Garden().objects[object].uses[use];
        EXPECT_TRUE(reward.obtained);
        EXPECT_FALSE(reward.hotspot_bound);
        EXPECT_FLOAT_EQ(reward.item_x, 526.0f + 66 * float(slot));
    }
};

TEST_F(Hog_Garden_Test, BothRoundsArePlayedToTheirRewardsInTheBar)
{
    Start(CHAPTER, GARDEN);
    Give_Hotspots();
    Garden().hotspots[HOTSPOTS[0]].available = true;

    Open_From(HOTSPOTS[0]);
    Play_Round(0);
    Expect_Marked(HOTSPOTS[0]);
    Expect_In_Bar(0, 0, 1);
    EXPECT_EQ(Plays("mini_click_1"), HOG_ROUND_ITEM_COUNT);

    // The garden is explored, so the bench's first opening is all that round 2 waits for. The sample
    // garden never arms its bench: the game is given the state of one that was opened.
    EXPECT_FALSE(game().hog_scenes[0].round_2);
    Garden().objects[1].first_activation = true;
    Frame();
    ASSERT_TRUE(game().hog_scenes[0].round_2);
    EXPECT_TRUE(Garden().hotspots[HOTSPOTS[1]].available);

    Open_From(HOTSPOTS[1]);
    Play_Round(1);
    Expect_Marked(HOTSPOTS[1]);
    Expect_In_Bar(1, 1, 5);
    EXPECT_EQ(game().inventory_bar.item_count, 2);
    // Round 2's twelve items and the part of its seventh.
    EXPECT_EQ(Plays("mini_click_1"), 2 * HOG_ROUND_ITEM_COUNT + 1);
}

} // namespace
