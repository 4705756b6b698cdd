/*
 * Checks how location data is read and queried. Read_Tag_Number turns the text after a tag into a
 * number with its own sign and digit rules. Read_Location_Line fills a fresh Cls_Location's stage
 * script, objects, uses and hotspots from one line, and leaves alone any index or count that names
 * no record. Stage_Type and Advance_Stage are checked at the edges of the stage script. The file
 * tests write data files under the test root and build a game with Make_Game, which picks each
 * location's file by chapter and reads only its first line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/game_test.h"

namespace {

struct Number_Case
{
    const char* text;
    float value;
    int last; // where the scan position ends
};

TEST(Read_Tag_Number, KeepsTheSignAndDigitRulesOfStoredFiles)
{
    // The expected values follow one rule: a '-' negates the value read so far. So "1-2" goes 1,
    // then -1, then -1 * 10 + 2 = -8, "3--" negates twice back to 3, and a leading '-' negates
    // zero and is lost. Points, spaces and letters are passed over, and the scan stops one
    // character before the '<' or the string end, so "<" alone leaves p at -1.
    const Number_Case cases[] = {
        {"512<", 512, 2}, {"-20<", 20, 2}, {"20-<", -20, 2}, {"1-2<", -8, 2}, {"1.5<", 15, 2},    {"1.0<", 10, 2},
        {" 7 <", 7, 2},   {"<", 0, -1},    {"12", 12, 1},    {"3--<", 3, 2},  {"a9b<xm0>", 9, 2},
    };
    for (const Number_Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from -1 shows that the value is written even when no digit is found, as the "<"
        // case expects 0.
        float value = -1;
        int p = 0;
        Cls_Game::Read_Tag_Number(&value, c.text, &p);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(p, c.last);
    }
}

TEST(Read_Tag_Number, ManyDigitsGiveInfinityWithoutOverflowingTheConversion)
{
    // 400 nines are far beyond the float range; the value must come out as infinity and the scan
    // must still end on the last digit, index 399.
    std::string digits(400, '9');
    float value = 0;
    int p = 0;
    Cls_Game::Read_Tag_Number(&value, digits.c_str(), &p);
    EXPECT_TRUE(std::isinf(value));
    EXPECT_EQ(p, 399);
}

// Copies the STAGE_COUNT stage slots so a whole script compares in one check; the cases expect ten
// entries, with -1 in each slot the script leaves unset.
std::vector<int> Stage_Types(const Cls_Location& location)
{
    return std::vector<int>(location.stage_types, location.stage_types + STAGE_COUNT);
}

TEST(Location_Line, ReadsTheStageScriptDigitByDigit)
{
    // Each digit after <sc> is one stage and spaces are passed over. An eleventh digit is dropped,
    // and nothing after the first <end> is read, so the later <sc>0 is ignored.
    struct Case
    {
        const char* line;
        std::vector<int> types;
    } cases[] = {
        {"<sc>2 0 5<kms>1 <end>", {2, 0, 5, -1, -1, -1, -1, -1, -1, -1}},
        {"<sc>01234560123<end>", {0, 1, 2, 3, 4, 5, 6, 0, 1, 2}},
        {"<sc>4<end><sc>0", {4, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"none", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Cls_Location location;
        Read_Location_Line(location, 0, c.line);
        EXPECT_EQ(Stage_Types(location), c.types);
    }
}

TEST(Location_Line, FillsObjectsUsesAndHotspotsByTheirIndexCharacters)
{
    Cls_Location location;
    // Read as location index 4. The object count after <kms> is the one character before ';', and
    // the underscore tags give the use and then the object, so <ios1_0> is use 1 of object 0.
    Read_Location_Line(location, 4,
                       "<sc>2 0 5<kms>3;<xm2>512<ym2>300<oom0>1<oom1>1.0<iom0>2.5<ksm0>2<ios1_0>2<ins1_0>1"
                       "<ins0_0>1<ios0_0>3<xns1_0>-20<yns1_0>20-<kob>4 <i1ob3>2<aqob:>1<xd1ob0>1.5<end>");
    ASSERT_EQ(location.object_count, 3);
    EXPECT_EQ(location.Stage_Type(), STAGE_EXPLORATION);
    const Cls_Location_Object* objects = location.objects.get();
    EXPECT_FLOAT_EQ(objects[2].centre_x, 512);
    EXPECT_FLOAT_EQ(objects[2].centre_y, 300);
    EXPECT_FLOAT_EQ(objects[0].centre_x, 0);
    EXPECT_FLOAT_EQ(objects[1].centre_y, 0);
    EXPECT_TRUE(objects[0].arms_hotspot);
    EXPECT_FALSE(objects[1].arms_hotspot); // "1.0" reads ten
    EXPECT_EQ(objects[0].hotspot_to_arm, 25);
    ASSERT_EQ(objects[0].use_count, 2);
    // The bound hotspot is kept only once the use's flag is set.
    EXPECT_TRUE(objects[0].uses[1].hotspot_bound);
    // Use 1's <ios1_0>2 comes before its <ins1_0> flag and is dropped; use 0's <ios0_0>3 comes
    // after <ins0_0> and is kept.
    EXPECT_EQ(objects[0].uses[1].bound_hotspot, 0);
    EXPECT_EQ(objects[0].uses[0].bound_hotspot, 3);
    // The sign rules of Read_Tag_Number hold here: <xns1_0>-20 gives scene_x 20 and <yns1_0>20-
    // gives scene_y -20.
    EXPECT_FLOAT_EQ(objects[0].uses[1].scene_x, 20);
    EXPECT_FLOAT_EQ(objects[0].uses[1].scene_y, -20);
    ASSERT_EQ(location.hotspot_count, 4);
    EXPECT_EQ(location.hotspots[3].given_use, 2);
    // Hotspot 3, named by an <i1ob3> tag, takes the line's location index 4 as its owner; hotspot
    // 0 has only an <xd1ob0> tag and keeps 0.
    EXPECT_EQ(location.hotspots[3].owner_location, 4);
    EXPECT_EQ(location.hotspots[0].owner_location, 0);
    // "1.5" reads as 15 because the point is passed over.
    EXPECT_FLOAT_EQ(location.hotspots[0].left_inset, 15);
    for (int h = 0; h < 4; ++h) EXPECT_FALSE(location.hotspots[h].next_exploration); // ':' names hotspot 10
}

// Lines that name no record, or counts that do not fit: nothing is written out of range and
// the records that exist keep their values.
TEST(Location_Line, IgnoresIndexesAndCountsThatNameNoRecord)
{
    struct Case
    {
        const char* line;
        int objects, uses_of_0, hotspots;
        float centre_x_of_0;
    } cases[] = {
        {"<xm0>5<kms>1 <end>", 1, 0, 0, 0},        // tag before its count
        {"<kms>1 <xm/>5<xm1>6<end>", 1, 0, 0, 0},  // below '0', beyond the count
        {"<kms>1 <kms>3 <xm2>7<end>", 1, 0, 0, 0}, // a repeated count keeps the first
        {"<kms>1<xm0>9<end>", 1, 0, 0, 9},         // no separator after the count
        {"<kms>\x7f <xm0>4<end>", 79, 0, 0, 4},
        {"<kms>\x80 <xm0>4<end>", 0, 0, 0, 0},         // below '0' as a signed character
        {"<kms>1 <ksm0>5-<xns0_0>3<end>", 1, 0, 0, 0}, // a negative use count
        {"<kms>1 <ksm0>99999999999<end>", 1, 0, 0, 0}, // a huge use count
        {"<kms>1 <ksm0>2<ksm0>9<xns8_0>3<end>", 1, 2, 0, 0},
        {"<kob>3-<xnob0>1<end>", 0, 0, 0, 0},
        {"<kob>2<kob>9<xnob8>1<end>", 0, 0, 2, 0},
        {"<kms>1 <xm0", 1, 0, 0, 0}, // '<' without '>'
        {"<kms>1 <toolongtag>5<xm0>3", 1, 0, 0, 3},
        {"<kms><xm0>3<end>", 0, 0, 0, 0}, // a count tag without its count
        {"<kms>", 0, 0, 0, 0},
    };
    // The count after <kms> is one character less '0', so '\x7f' gives 127 - 48 = 79 objects. A
    // negative count gives no records, and a repeated count tag keeps the first count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Cls_Location location;
        Read_Location_Line(location, 0, c.line);
        EXPECT_EQ(location.object_count, c.objects);
        EXPECT_EQ(location.hotspot_count, c.hotspots);
        if (c.objects > 0) {
            EXPECT_EQ(location.objects[0].use_count, c.uses_of_0);
            EXPECT_FLOAT_EQ(location.objects[0].centre_x, c.centre_x_of_0);
        }
    }
}

TEST(Location_Stage, AnIndexOutsideTheScriptReadsAsNoStage)
{
    Cls_Location location;
    for (int& type : location.stage_types) type = STAGE_EXPLORATION;
    // Only indexes 0 to 9 name a stage slot; -1, 10 and beyond read as STAGE_NONE even with every
    // slot set to exploration.
    for (int index : {-1, 10, 11, 1000}) {
        location.stage_index = index;
        EXPECT_EQ(location.Stage_Type(), STAGE_NONE) << index;
    }
    location.stage_index = 9;
    EXPECT_EQ(location.Stage_Type(), STAGE_EXPLORATION);
    // From index 9, five advances stop at 10, one past the last slot, rather than running on to
    // 14.
    for (int i = 0; i < 5; ++i) location.Advance_Stage();
    EXPECT_EQ(location.stage_index, 10);
    EXPECT_EQ(location.Stage_Type(), STAGE_NONE);
}

using Location_Files_Test = Game_Test;

TEST_F(Location_Files_Test, EachLocationReadsTheFirstLineOfItsOwnFile)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    // Only the first line counts: the "\r\n" ends the record, so the second line's <kms>5 is never
    // read and location 0 keeps two objects.
    root.Write_File("data/data_lev1.txt", "<sc>1<kms>2 <end>\r\n<sc>2<kms>5 <end>\n");
    root.Write_File("data/data_lev2.txt", "");
    // data_lev3.txt is never written, so location 2 reads a missing file, and location 1 an empty
    // one.
    root.Write_File("data/data_lev4.txt", "<sc>22<kob>1<i1ob0>3<end>");
    auto game = Make_Game();
    ASSERT_EQ(game->location_count, 4);
    EXPECT_EQ(game->locations[0].stage_types[0], STAGE_CLICK_ZONE);
    EXPECT_EQ(game->locations[0].stage_types[1], STAGE_NONE);
    EXPECT_EQ(game->locations[0].object_count, 2);
    for (int l : {1, 2}) { // empty and missing
        EXPECT_EQ(game->locations[l].object_count, 0);
        EXPECT_EQ(game->locations[l].hotspot_count, 0);
        EXPECT_EQ(game->locations[l].stage_types[0], STAGE_NONE);
    }
    // The <i1ob0> tag gives hotspot 0 the reading location's index 3 as its owner.
    ASSERT_EQ(game->locations[3].hotspot_count, 1);
    EXPECT_EQ(game->locations[3].hotspots[0].owner_location, 3);
}

TEST_F(Location_Files_Test, LaterChaptersNameTheirFilesByChapterAndLocationIndex)
{
    // From chapter index 1 on, the file is data_s<chapter>l<location>.txt with the location
    // counted from zero, so data_s3l0 feeds location 0 and data_s3l4 feeds location 4.
    Write_Profile("<nm>Tester<ns>3<end>");
    root.Write_File("data/data_s3l4.txt", "<kms>4 <end>");
    root.Write_File("data/data_s3l0.txt", "<kms>1 <end>");
    auto game = Make_Game();
    ASSERT_EQ(game->chapter_index, 3);
    EXPECT_EQ(game->locations[4].object_count, 4);
    EXPECT_EQ(game->locations[0].object_count, 1);
}

} // namespace

namespace {

// The queries answer from location 0, the current one. Index -1, or one past the two objects or
// the three hotspots, answers false.
TEST_F(Location_Files_Test, SoundQueriesReadTheCurrentLocationsRecords)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    root.Write_File("data/data_lev1.txt", "<kms>2 <kob>3<end>");
    auto game = Make_Game();
    game->locations[0].objects[1].done = true;
    game->locations[0].hotspots[2].opened = true;
    const Sound_Game_Queries& queries = game->sound_queries;
    EXPECT_TRUE(queries.Object_Done(1));
    EXPECT_FALSE(queries.Object_Done(0));
    EXPECT_FALSE(queries.Object_Done(2));
    EXPECT_FALSE(queries.Object_Done(-1));
    EXPECT_TRUE(queries.Hotspot_Opened(2));
    EXPECT_FALSE(queries.Hotspot_Opened(3));
}

} // namespace
