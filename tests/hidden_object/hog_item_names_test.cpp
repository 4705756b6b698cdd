/*
 * Tests how one line of item names is split into a round's items and which name file each scene
 * round reads. The first test runs a table of lines through Read_Hog_Item_Names into freshly built
 * items and compares every item, so an item missing from a case's map must come back empty. The
 * fixture then builds whole games from a profile that gives the chapter index and reads the loaded
 * names back by slot, round and item.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/game_test.h"

namespace {

struct Names_Case
{
    const char* what;
    std::string line;
    // Items left out of this map must read back as empty strings.
    std::map<int, std::string> names; // the others stay empty
};

TEST(Hog_Item_Names, ATagsFirstCharacterNamesTheItemThatItsValueNames)
{
    // ':' and ';' name items 10 and 11, the two characters after '9'. A repeated tag writes its
    // value over the start of the old one without clearing it, so "ab" over "Longname" leaves
    // "abngname". A 5000-byte value keeps only 99 bytes.
    const Names_Case cases[] = {
        {"digits, ':' and ';'",
         "<0>Cup<1>Key<:>Tenth<;>Eleventh",
         {{0, "Cup"}, {1, "Key"}, {10, "Tenth"}, {11, "Eleventh"}}},
        {"other tags pass with their values", "<a>Apple<0>Cup</>Slash<=>Equals<end>", {{0, "Cup"}}},
        {"text before the first tag", "Cup<1>Key", {{1, "Key"}}},
        {"spaces kept", "<2>  Old key <3>", {{2, "  Old key "}}},
        {"an empty value", "<0><1>Key", {{1, "Key"}}},
        {"only the first character of a long tag", "<4th item>Lamp", {{4, "Lamp"}}},
        {"the line end", "<0>Cup\r\n", {{0, "Cup"}}},
        {"only the first line", "<0>Cup\n<1>Key", {{0, "Cup"}}},
        {"the last value without a tag after it", "<5>Rope", {{5, "Rope"}}},
        {"a '<' without '>'", "<5>Rope<6 Oil", {{5, "Rope"}}},
        {"a repeated tag writes over the start and keeps the tail",
         "<2>Longname<2>ab<7>Candlestick<7>Mug<3>Key<3>",
         {{2, "abngname"}, {7, "Mugdlestick"}, {3, "Key"}}},
        {"99 bytes", "<8>" + std::string(5000, 'z') + "<9>Key", {{8, std::string(99, 'z')}, {9, "Key"}}},
    };
    for (const Names_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cls_Hog_Item items[HOG_ROUND_ITEM_COUNT];
        // The reader fills buffers that already exist, so each item gets a HOG_NAME_SIZE buffer
        // first.
        for (Cls_Hog_Item& item : items) item.name = std::make_unique<char[]>(HOG_NAME_SIZE);
        Read_Hog_Item_Names(c.line, items);
        for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
            const auto name = c.names.find(i);
            EXPECT_EQ(std::string(items[i].name.get()), name == c.names.end() ? "" : name->second) << "item " << i;
        }
    }
    // Items that were never given buffers stay null after reading: the reader allocates nothing.
    Cls_Hog_Item unbuilt[HOG_ROUND_ITEM_COUNT];
    Read_Hog_Item_Names("<0>Cup", unbuilt);
    EXPECT_EQ(unbuilt[0].name, nullptr);
}

class Hog_Names_Test : public Game_Test
{
protected:
    std::unique_ptr<Cls_Game> Chapter(int chapter)
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        return Make_Game();
    }

    // Builds a std::string from the item's buffer, so that buffer has to exist.
    static std::string Name(const Cls_Game& game, int slot, int round, int item)
    {
        return game.hog_scenes[slot].items[round][item].name.get();
    }
};

TEST_F(Hog_Names_Test, EachRoundReadsItsOwnFileAndTheThirdSceneReadsThemTheOtherWayRound)
{
    // Chapter index 1's slot 0 reads the 'a' file for round 1 and the plain file for round 2, the
    // reverse of chapter index 0 in the next test.
    root.Write_File("data/hog_03a.txt", "<0>From the file with a<end>\r\n");
    root.Write_File("data/hog_03.txt", "<0>From the plain file<end>\r\n");
    auto game = Chapter(1);
    EXPECT_EQ(Name(*game, 0, 0, 0), "From the file with a");
    EXPECT_EQ(Name(*game, 0, 1, 0), "From the plain file");
}

TEST_F(Hog_Names_Test, AMissingFileLeavesOnlyItsRoundUnnamed)
{
    // In chapter index 0, slot 0's round 1 reads hog_01.txt and slot 1's round 2 reads
    // hog_02a.txt. The two missing files leave exactly slot 0's round 2 and slot 1's round 1
    // empty.
    root.Write_File("data/hog_01.txt", "<0>Cup<;>Key\r\n");
    root.Write_File("data/hog_02a.txt", "<1>Lamp\r\n");
    auto game = Chapter(0);
    EXPECT_EQ(Name(*game, 0, 0, 0), "Cup");
    EXPECT_EQ(Name(*game, 0, 0, 11), "Key");
    EXPECT_EQ(Name(*game, 1, 1, 1), "Lamp");
    for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
        EXPECT_EQ(Name(*game, 0, 1, i), "") << i;
        EXPECT_EQ(Name(*game, 1, 0, i), "") << i;
    }
}

// The files are there, yet the later chapters read none: their items get empty buffers.
TEST_F(Hog_Names_Test, LaterChaptersOpenNoFile)
{
    for (const char* file : {"hog_01.txt", "hog_01a.txt", "hog_02.txt", "hog_02a.txt", "hog_03.txt", "hog_03a.txt"})
        root.Write_File(std::string("data/") + file, "<0>Cup<1>Key\r\n");
    for (int chapter = 2; chapter < 8; ++chapter) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        auto game = Chapter(chapter);
        for (int scene : {0, 1, 2}) {
            // Each scene is loaded in turn, but only slot 0's items are checked. Each one must
            // still have both buffers, and both must be empty.
            game->Load_Hog_Item_Names(scene);
            for (const auto& round : game->hog_scenes[0].items)
                for (const Cls_Hog_Item& item : round) {
                    ASSERT_NE(item.name, nullptr);
                    ASSERT_NE(item.wide_name, nullptr);
                    EXPECT_EQ(item.name[0], '\0');
                    EXPECT_EQ(item.wide_name[0], u'\0');
                }
        }
    }
}

} // namespace
