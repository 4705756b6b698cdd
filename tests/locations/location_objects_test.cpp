/*
 * Checks how location objects are set up when a game is made. Place_Ring puts an object's uses on
 * an eight-slot ring around its centre, and each chapter gives its objects their own flags. Uses
 * can be sent to another location, sprite hotspots come from the sizes in the data, and
 * Icon_Atlas_Entry picks icon atlas entries. The chapter tests write one data file per location
 * through Data_File and then read the records Make_Game built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/game_test.h"

namespace {

using Object_Setup_Test = Game_Test;

// Diagonal slots lie 95 from the centre, so each of their coordinates is this value; slots on the
// axes lie 80 from it.
const float DIAGONAL_95 = 67.175144f; // 95 / sqrt(2)

struct Ring_Case
{
    int offset;
    std::vector<std::pair<float, float>> places; // of uses 0, 1, 2 relative to the centre
};

TEST(Ring, UsesTakeTheirSlotsFromTheRingOffset)
{
    // Use u takes slot (offset + u) mod 8, with d the diagonal value. Slot 0 is (0, 80), 1 is (d,
    // d), 2 is (80, 0), 3 is (d, -d), 4 is (0, -80), 5 is (-d, -d), 6 is (-80, 0) and 7 is (-d,
    // d). With offset 7, use 0 lands on slot 7 and use 1 wraps to slot 0.
    const Ring_Case cases[] = {
        {6, {{-80, 0}, {-DIAGONAL_95, DIAGONAL_95}, {0, 80}}},
        {7, {{-DIAGONAL_95, DIAGONAL_95}, {0, 80}, {DIAGONAL_95, DIAGONAL_95}}},
        {0, {{0, 80}, {DIAGONAL_95, DIAGONAL_95}, {80, 0}}},
        {3, {{DIAGONAL_95, -DIAGONAL_95}, {0, -80}, {-DIAGONAL_95, -DIAGONAL_95}}},
    };
    for (const Ring_Case& c : cases) {
        SCOPED_TRACE(c.offset);
        Cls_Location_Object object;
        object.centre_x = 500;
        object.centre_y = 400;
        object.use_count = 3;
        object.uses = std::make_unique<Cls_Object_Use[]>(3);
        Place_Ring(object, c.offset);
        for (int u = 0; u < 3; ++u) {
            EXPECT_NEAR(object.uses[u].ring_x, 500 + c.places[u].first, 1e-3) << u;
            EXPECT_NEAR(object.uses[u].ring_y, 400 + c.places[u].second, 1e-3) << u;
        }
    }
}

struct Object_Flags
{
    int location, object;
    bool auto_open, early_arm, pulse, stage_advance;
};

struct Chapter_Case
{
    int chapter;
    std::vector<Object_Flags> objects;
};

std::string Data_File(int chapter, int location)
{
    // Chapter index 0 numbers its files from one, data_lev1 for location 0; other chapters count
    // the location from zero.
    if (chapter == 0) return "data/data_lev" + std::to_string(location + 1) + ".txt";
    return "data/data_s" + std::to_string(chapter) + "l" + std::to_string(location) + ".txt";
}

TEST_F(Object_Setup_Test, EachChapterSetsItsOwnObjectFlags)
{
    const Chapter_Case cases[] = {
        {0,
         {{0, 0, true, true, false, false},
          {1, 0, false, true, false, false},
          {1, 1, true, false, false, false},
          {1, 2, false, true, false, false}}},
        {1, {{0, 0, true, true, true, false}, {0, 1, true, false, false, false}, {1, 0, true, true, false, false}}},
        {2, {{4, 1, true, true, false, false}, {3, 1, true, false, false, false}}},
        {3, {{4, 1, true, false, false, false}, {0, 0, true, true, false, true}, {1, 0, true, true, false, false}}},
        {5, {{2, 0, false, true, false, false}, {2, 1, true, false, false, false}}},
        {7, {{0, 0, false, true, false, false}, {1, 0, false, true, false, false}, {2, 0, true, true, false, false}}},
    };
    for (const Chapter_Case& c : cases) {
        SCOPED_TRACE("chapter index " + std::to_string(c.chapter));
        Write_Profile("<nm>Tester<ns>" + std::to_string(c.chapter) + "<end>");
        // Every location gets three objects, the first with eight uses and the second with one, so
        // every object index checked below exists.
        for (int l = 0; l < 5; ++l) root.Write_File(Data_File(c.chapter, l), "<kms>3 <ksm0>8<ksm1>1<end>");
        auto game = Make_Game();
        for (const Object_Flags& f : c.objects) {
            SCOPED_TRACE("location " + std::to_string(f.location) + " object " + std::to_string(f.object));
            const Cls_Location_Object& object = game->locations[f.location].objects[f.object];
            EXPECT_EQ(object.auto_open, f.auto_open);
            EXPECT_EQ(object.early_arm, f.early_arm);
            EXPECT_EQ(object.pulse, f.pulse);
            EXPECT_EQ(object.stage_advance, f.stage_advance);
            EXPECT_FALSE(object.armed || object.activated || object.done);
            EXPECT_FLOAT_EQ(object.completion_timer, 1.0f);
        }
    }
}

TEST_F(Object_Setup_Test, ElsewhereItemsLeaveTheRingForTheirItemLocation)
{
    Write_Profile("<nm>Tester<ns>1<end>");
    // Object 0 has eight uses and object 1 has six; use 6 of object 0 goes to location 1 and use 5
    // of object 1 goes to location 2.
    root.Write_File("data/data_s1l0.txt", "<kms>2 <ksm0>8<ksm1>6<xkm0>10<wkm0>40<hkm0>30<xts2_0>5<wts2_0>20<end>");
    auto game = Make_Game();
    const Cls_Location_Object& object = game->locations[0].objects[0];
    for (int u = 0; u < 8; ++u) {
        const Cls_Object_Use& use = object.uses[u];
        EXPECT_EQ(use.elsewhere, u == 6) << u;
        EXPECT_EQ(use.in_ring, u != 6) << u;
        EXPECT_EQ(use.item_location, u == 6 ? 1 : 0) << u;
        EXPECT_FLOAT_EQ(use.item_x, 50);
        EXPECT_FLOAT_EQ(use.item_y, 733);
        EXPECT_TRUE(use.missing_item_sprite && use.item_sprite && use.slot_disc_sprite && use.scene_picture);
    }
    EXPECT_EQ(game->locations[0].objects[1].uses[5].item_location, 2);
    float hot_x, hot_y;
    // The animation's hotspot is half its <wkm0> by <hkm0> size, 40 by 30 giving (20, 15), and
    // <xkm0> does not move it; use 2's scene picture likewise gets half of its width 20.
    object.animation->GetHotSpot(&hot_x, &hot_y);
    EXPECT_FLOAT_EQ(hot_x, 20);
    EXPECT_FLOAT_EQ(hot_y, 15);
    object.uses[2].scene_picture->GetHotSpot(&hot_x, &hot_y);
    EXPECT_FLOAT_EQ(hot_x, 10);
}

TEST(Icon_Atlas, ObjectsFromTwoOnAndTheFifthLocationOfChapterThreeHaveNone)
{
    // An entry of 0 means no icon. Object index 2 gets none, and object 1 of location 4 gets none
    // when the first argument is 2 but 97 when it is 3.
    EXPECT_EQ(Icon_Atlas_Entry(0, 1, 0), 91); // textures/1_2_icons_1.png
    EXPECT_EQ(Icon_Atlas_Entry(0, 1, 1), 92);
    EXPECT_EQ(Icon_Atlas_Entry(2, 4, 0), 96);
    EXPECT_EQ(Icon_Atlas_Entry(2, 4, 1), 0);
    EXPECT_EQ(Icon_Atlas_Entry(3, 4, 1), 97);
    EXPECT_EQ(Icon_Atlas_Entry(1, 0, 2), 0);
}

} // namespace
