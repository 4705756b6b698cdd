// Whether a location's data file was read in full, and the log line of one that was not.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/game_test.h"

namespace {

struct Reading_Case
{
    const char* line;
    E_Line_Reading reading;
};

TEST(Location_Line, TellsWhetherItWasReadToItsEndTagWithEveryCountACount)
{
    const Reading_Case cases[] = {
        {"<sc>2<kms>1 <ksm0>2<kob>1<i0ob0>0<end>", LINE_READ},
        {"<sc>2<kms>0 <kob>0<end>\n", LINE_READ},
        {"none", LINE_CUT_SHORT},
        {"", LINE_CUT_SHORT},
        {"<sc>2<kms>1 <ksm0>2<kob>1<i0ob0>0", LINE_CUT_SHORT}, // cut before the end tag
        {"<sc>2<kms>1 <ksm0>2<ko", LINE_CUT_SHORT},            // cut inside a tag
        {"<kms>/ <end>", LINE_BAD_COUNT},
        {"<kms><end>", LINE_BAD_COUNT},
        {"<kms>1 <ksm0>99999999999999999999<end>", LINE_BAD_COUNT},
        {"<kms>1 <ksm0>3-<end>", LINE_BAD_COUNT},
        {"<kob>80<end>", LINE_READ},
        {"<kob>2.6<end>", LINE_READ}, // the point is passed over: 26 hotspots
        {"<kob>81<end>", LINE_BAD_COUNT},
        {"<kob>99999999999999999999999999999999999999999999<end>", LINE_BAD_COUNT},
    };
    for (const Reading_Case& c : cases) {
        SCOPED_TRACE(c.line);
        Cls_Location location;
        EXPECT_EQ(Read_Location_Line(location, 0, c.line), c.reading);
    }
}

class Location_Data_Log_Test : public Game_Test
{
protected:
    // The location data lines of the log from line first on.
    std::vector<std::string> Location_Lines(size_t first = 0) const
    {
        std::vector<std::string> lines;
        const std::vector<std::string>& log = engine->Log_Lines();
        for (size_t i = first; i < log.size(); ++i)
            if (log[i].rfind("Location data: ", 0) == 0) lines.push_back(log[i]);
        return lines;
    }
};

// Each file of the chapter that could not be read in full is named in the log, and its location is
// marked; a file read in full is neither.
TEST_F(Location_Data_Log_Test, NamesEveryFileThatCouldNotBeReadInFull)
{
    root.Write_File("data/data_lev2.txt", "");
    root.Write_File("data/data_lev3.txt", "<sc>2<kms>1 <ksm0>2<kob>1<i0");
    root.Write_File("data/data_lev4.txt", "<sc>2<kms>1 <ksm0>2<kob>1<end>");
    auto game = Make_Chapter("<sc>2<kms>1 <ksm0>99999999999999999999<end>");
    EXPECT_EQ(Location_Lines(), (std::vector<std::string>{
                                    "Location data: data/data_lev1.txt gives a record count that is no count",
                                    "Location data: data/data_lev2.txt is empty",
                                    "Location data: data/data_lev3.txt ends before its end tag",
                                }));
    const bool unread[] = {true, true, true, false};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(game->locations[k].data_unread, unread[k]) << "location " << k;

    root.Write_File("data/data_lev1.txt", "<sc>2<end>");
    std::remove(root.Path("data/data_lev2.txt").c_str());
    game.reset();
    const size_t before = engine->Log_Lines().size();
    game = Make_Game();
    const std::vector<std::string> lines = Location_Lines(before);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Location data: cannot open data/data_lev2.txt (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Location data: data/data_lev3.txt ends before its end tag");
}

} // namespace
