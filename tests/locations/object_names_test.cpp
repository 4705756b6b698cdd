/*
 * Checks Read_Tagged_Name, which gathers every value of one exact four-character tag on the first
 * line into a fixed-size name buffer. Also checks the game set-up that names objects, their uses
 * and hotspots from data_subj_names.txt and data_obj_names.txt. Load_Subject_Names and
 * Load_Object_Names are also called with indexes that name no record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "locations/object_names.h"
#include "tests/game/game_test.h"

namespace {

struct Name_Case
{
    const char* what;
    std::string line, tag, name;
};

TEST(Object_Names, ANameTakesTheValuesOfItsFourCharacterTagWithinTheLineAndItsSize)
{
    const std::string long_value(5000, 'a');
    // A value runs to the next '<' or the line end, and a repeated tag appends. The result is cut
    // at 99 characters, which with two values means 60 from the first and 39 from the second.
    const Name_Case cases[] = {
        {"object", "<m012>Lamp<0120>Oil", "m012", "Lamp"},
        {"use", "<m012>Lamp<0120>Oil", "0120", "Oil"},
        {"another chapter", "<1120>Other<m112>Else", "0120", ""},
        {"index 10", "<012:>Tenth<0120>Oil", "012:", "Tenth"},
        {"a repeated tag appends", "<0120>Oil<0121>Rope<0120> lamp", "0120", "Oil lamp"},
        {"text before the first tag", "Oil<0120>Lamp", "0120", "Lamp"},
        {"longer tags match nothing", "<01200>Long<m0120>Longer<0120>Oil", "0120", "Oil"},
        {"shorter tags match nothing", "<012>Short<0120>Oil", "0120", "Oil"},
        {"the line end", "<0120>Oil lamp \r\n", "0120", "Oil lamp "},
        {"the last value without a tag after it", "<0120>Oil", "0120", "Oil"},
        {"a '<' without '>'", "<0120>Oil<0120 lamp", "0120", "Oil"},
        {"a tag without '>'", "<0120 lamp", "0120", ""},
        {"only the first line", "<0121>Rope\n<0120>Oil", "0120", ""},
        {"99 bytes", "<0120>" + long_value, "0120", std::string(99, 'a')},
        {"99 bytes over two values", "<0120>" + std::string(60, 'b') + "<0120>" + long_value, "0120",
         std::string(60, 'b') + std::string(39, 'a')},
    };
    for (const Name_Case& c : cases) {
        SCOPED_TRACE(c.what);
        char name[NAME_SIZE + 1];
        // Filling with 'x' and checking the byte at NAME_SIZE shows that the name, terminator
        // included, stays within NAME_SIZE bytes.
        memset(name, 'x', sizeof name);
        Read_Tagged_Name(c.line, c.tag, name, NAME_SIZE);
        EXPECT_EQ(std::string(name), c.name);
        EXPECT_EQ(name[NAME_SIZE], 'x') << "nothing written past the name";
    }
}

using Object_Names_Test = Game_Test;

// The garden of chapter 1 with three objects (the third with one use) and eleven hotspots.
const std::string GARDEN = "<kms>3 <ksm2>1<kob>11<end>";

TEST_F(Object_Names_Test, TheSetUpNamesEveryObjectUseAndHotspotFromTheFiles)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    root.Write_File("data/data_lev2.txt", GARDEN);
    // An object tag is 'm' followed by the chapter, location and object digits, and a use tag adds
    // the use digit, so <m012> names object 2 of location 1 and <0120> names its use 0. <m112>
    // belongs to another chapter, and the second line is not read.
    root.Write_File("data/data_subj_names.txt", "<m012>Lamp<0120>Oil<m112>Other<end>\r\n<m011>Second line");
    // ':' counts as the digit after '9', so <010:> names hotspot 10.
    root.Write_File("data/data_obj_names.txt", "<010:>Tenth hotspot<0100>First<1100>Other<end>\r\n");
    auto game = Make_Game();
    const Cls_Location& garden = game->locations[1];
    ASSERT_EQ(garden.object_count, 3);
    ASSERT_EQ(garden.hotspot_count, 11);
    EXPECT_STREQ(garden.objects[2].name, "Lamp");
    EXPECT_STREQ(garden.objects[2].uses[0].name, "Oil");
    EXPECT_STREQ(garden.objects[1].name, "");
    EXPECT_STREQ(garden.hotspots[0].name, "First");
    EXPECT_STREQ(garden.hotspots[10].name, "Tenth hotspot");
    EXPECT_STREQ(garden.hotspots[1].name, "");

    // Numbers that name no record leave everything alone.
    game->Load_Subject_Names(9, 0, 0);
    // The garden has three objects, one use on object 2 and eleven hotspots, so object 3, use 1
    // and hotspot 11 are each one past the end.
    game->Load_Subject_Names(1, 3, -1);
    game->Load_Subject_Names(1, 2, 1);
    game->Load_Subject_Names(1, 2, -2);
    game->Load_Object_Names(1, 0, 11);
    game->Load_Object_Names(-1, 0, 0);
    EXPECT_STREQ(garden.objects[2].name, "Lamp");
}

TEST_F(Object_Names_Test, MissingFilesLeaveEveryNameEmpty)
{
    // Without either names file, every object, use and hotspot name stays empty.
    Write_Profile("<nm>Tester<ns>0<end>");
    root.Write_File("data/data_lev2.txt", GARDEN);
    auto game = Make_Game();
    const Cls_Location& garden = game->locations[1];
    for (int o = 0; o < garden.object_count; ++o) EXPECT_STREQ(garden.objects[o].name, "");
    EXPECT_STREQ(garden.objects[2].uses[0].name, "");
    for (int h = 0; h < garden.hotspot_count; ++h) EXPECT_STREQ(garden.hotspots[h].name, "");
}

} // namespace
