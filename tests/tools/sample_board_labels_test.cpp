// Where the sample set names the pieces that a board draws in a heap: in the part of each piece that the
// pieces drawn after it and the frame leave free, nearest its middle, smaller where the room is small,
// and where the piece will show once it is uncovered when nothing of it shows at the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sample_board_labels.h"

namespace {

struct Label_Case
{
    std::string what;
    std::vector<Heaped_Picture> pictures; // in the order drawn
    std::vector<Box> over;
    std::vector<Box> labels;
};

std::string Text(const Box& box)
{
    return std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.w) + "x" +
           std::to_string(box.h);
}

TEST(Sample_Board_Labels_Test, Each_Name_Lies_Where_Its_Piece_Shows_It_Whole)
{
    const Label_Case cases[] = {
        {"the right half covered by a later piece",
         {{{{100, 100, 100, 50}}, 30, 20}, {{{150, 80, 100, 100}}, 30, 20}},
         {},
         {{120, 115, 30, 20}, {185, 120, 30, 20}}},
        {"a band over every piece across the middle",
         {{{{400, 100, 100, 80}}, 30, 20}},
         {{0, 112, 1024, 38}},
         {{435, 150, 30, 20}}},
        {"too small for the whole name", {{{{0, 0, 20, 20}}, 30, 20}}, {}, {{1, 4, 18, 12}}},
        {"a piece of two parts, named across both",
         {{{{300, 300, 40, 20}, {300, 320, 40, 20}}, 30, 30}},
         {},
         {{305, 305, 30, 30}}},
        {"covered whole at the start",
         {{{{100, 100, 50, 50}}, 30, 20}, {{{90, 90, 80, 80}}, 30, 20}},
         {},
         {{110, 115, 30, 20}, {115, 120, 30, 20}}},
        {"no room even for half the name", {{{{0, 0, 5, 5}}, 30, 20}}, {}, {{0, 0, 0, 0}}},
    };
    for (const Label_Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Box> labels = Clear_Label_Boxes(test.pictures, test.over);
        ASSERT_EQ(labels.size(), test.labels.size());
        for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Text(labels[i]), Text(test.labels[i])) << "picture " << i;
    }
}

} // namespace
