// The words reader finds a line of words where the set's font writes it, at the size it is written, and nowhere
// else: not where other words stand, not where a letter is covered, and it tells how high small letters stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/drawn_pixels.h"
#include "tools/canvas.h"
#include "tools/sample_data.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t GROUND = 0xFF283848, WORDS = 0xFFFFFFFF;

// A case's name with its spaces as underscores.
template <typename Case> std::string Case_Name(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

// A picture with two lines written in its box as the set writes a label, and what the test does to it.
struct Reading_Case
{
    const char* name;
    const char* sought;
    Box written;      // where "Piece 3\nClick to take" is written
    float max_height; // the largest size the lines may take
    Box covered;      // filled with the ground after the writing; empty for none
    bool seen;
};

const Reading_Case reading_cases[] = {
    {"first line", "Piece 3", {30, 20, 160, 60}, 22, {}, true},
    {"second line", "Click to take", {30, 20, 160, 60}, 22, {}, true},
    {"a word of a line", "take", {30, 20, 160, 60}, 22, {}, true},
    {"large", "Piece 3", {10, 0, 230, 110}, 48, {}, true},
    {"another number", "Piece 8", {30, 20, 160, 60}, 22, {}, false},
    {"another number again", "Piece 5", {30, 20, 160, 60}, 22, {}, false},
    {"a letter changed", "Click to lake", {30, 20, 160, 60}, 22, {}, false},
    {"other words", "Next piece", {30, 20, 160, 60}, 22, {}, false},
    {"the number covered", "Piece 3", {30, 20, 160, 60}, 22, {128, 20, 40, 30}, false},
    {"a letter half covered", "Click to take", {30, 20, 160, 60}, 22, {150, 58, 40, 9}, false},
};

class Sample_Words_Reader_Test : public testing::TestWithParam<Reading_Case>
{
protected:
    void SetUp() override { ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE)); }

    Text_Face face;
};

TEST_P(Sample_Words_Reader_Test, Finds_Words_Only_Where_They_Show_Whole)
{
    const Reading_Case& c = GetParam();
    Canvas canvas(240, 120, GROUND);
    canvas.Fill({0, 100, 240, 20}, 0xFFE0E0E0); // a light strip that holds no words
    Draw_Label(face, &canvas, c.written, "Piece 3\nClick to take", c.max_height, WORDS);
    if (c.covered.w > 0) canvas.Fill(c.covered, GROUND);
    const Words_Seen seen = Words_Reader(face).Find(Canvas_Pixels(canvas), c.sought);
    EXPECT_EQ(seen.seen, c.seen) << "likeness " << seen.likeness << ", contrast " << seen.contrast << ", at "
                                 << seen.left << "," << seen.top;
    if (!c.seen) return;
    EXPECT_GE(seen.left, c.written.x);
    EXPECT_GE(seen.top, c.written.y);
    EXPECT_LE(seen.right, c.written.x + c.written.w);
    EXPECT_LE(seen.bottom, c.written.y + c.written.h);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sample_Words_Reader_Test, testing::ValuesIn(reading_cases), Case_Name<Reading_Case>);

// A picture as the set paints one, read as the game cuts it (mixed over black): a 64 px item, a half-clear coloured
// square framed darker with its label in white as large as each line fits (10 to 17 px here); or an object's place,
// framed in light blue on a dark ground, its label in its top rows no more than 20 px high.
enum Painted
{
    ITEM,
    OBJECT_PLACE
};

struct Label_Case
{
    const char* name;
    Painted painted;
    uint32_t ground; // alpha included
    const char* label;
    const char* sought;
    bool seen;
};

const uint32_t PLACE_GROUND = 0xFF262430;
const char* const PLACE_LABEL = "Picture frame\n(after collection 1)";

const Label_Case label_cases[] = {
    {"a long word at 10 px", ITEM, 0xE07A4E8A, "Lid\nstone\n(sarcophagus\nfirst)", "sarcophagus", true},
    {"a long word at 12 px", ITEM, 0xE03E6E8E, "Lens\n(telescope\nfirst)", "telescope", true},
    {"two words on a line", ITEM, 0xE04E7E4A, "Net\n(net rack\nfirst)", "net rack", true},
    {"a short word within a line", ITEM, 0xE04E7E4A, "Net\n(net rack\nfirst)", "rack", true},
    {"white on a mid ochre", ITEM, 0xE08A7A3A, "Oil\ncan\n(lantern\npost first)", "lantern", true},
    {"a long line between the sizes tried", OBJECT_PLACE, PLACE_GROUND, PLACE_LABEL, "Picture frame", true},
    {"a long second line", OBJECT_PLACE, PLACE_GROUND, PLACE_LABEL, "after collection 1", true},
    {"a long word with one letter changed", ITEM, 0xE07A4E8A, "Lid\nstone\n(sarcophagus\nfirst)", "sarcophogus", false},
    {"a long word with its ending changed", ITEM, 0xE03E6E8E, "Lens\n(telescope\nfirst)", "telescopy", false},
    {"a long line with its digit changed", OBJECT_PLACE, PLACE_GROUND, PLACE_LABEL, "after collection 2", false},
    {"white on mid grey", ITEM, 0xFF9A9A9A, "Lens\n(telescope\nfirst)", "telescope", false},
    {"white on light orange", ITEM, 0xFFB08040, "Oil\ncan\n(lantern\npost first)", "lantern", false},
};

class Sample_Words_Reader_Label_Test : public testing::TestWithParam<Label_Case>
{
};

TEST_P(Sample_Words_Reader_Label_Test, Reads_A_Small_Label_Only_Where_A_Player_Could)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Label_Case& c = GetParam();
    const int item = 64, place_radius = 60;
    Canvas canvas(c.painted == ITEM ? item : 2 * place_radius, c.painted == ITEM ? item : 2 * place_radius);
    canvas.Fill({0, 0, canvas.Width(), canvas.Height()}, c.ground);
    if (c.painted == ITEM) {
        canvas.Outline({0, 0, item, item}, 2, 0xFF000000 | (c.ground >> 1 & 0x7F7F7F));
        Draw_Label(face, &canvas, {0, 0, item, item}, c.label, 48, WORDS);
    } else {
        Draw_Object_Place(face, &canvas, c.label, place_radius, place_radius, place_radius);
    }
    const Words_Seen seen = Words_Reader(face).Find(Canvas_Pixels(canvas), c.sought);
    EXPECT_EQ(seen.seen, c.seen) << "likeness " << seen.likeness << ", contrast " << seen.contrast << ", size "
                                 << seen.size;
}

INSTANTIATE_TEST_SUITE_P(Cases, Sample_Words_Reader_Label_Test, testing::ValuesIn(label_cases), Case_Name<Label_Case>);

// The lines are found one below the other, where they stand, and their letters' height follows the size written:
// words written at 9 px stand under 10 px high, at 16 px and above at least that.
TEST(Sample_Words_Reader_Sizes_Test, Tells_Where_Each_Line_Stands_And_How_High_Its_Letters_Are)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    for (const float size : {9.0f, 16.0f, 22.0f}) {
        SCOPED_TRACE("written at " + std::to_string(size));
        Canvas canvas(200, 100, GROUND);
        face.Draw(&canvas, 20, 10, u"Piece 12", size, WORDS, {0, 0, 200, 100});
        face.Draw(&canvas, 30, 50, u"Click to take", size, WORDS, {0, 0, 200, 100});
        const std::vector<Words_Seen> lines = reader.Find_Lines(Canvas_Pixels(canvas), "Piece 12\nClick to take");
        ASSERT_EQ(lines.size(), 2u);
        for (const Words_Seen& line : lines) ASSERT_TRUE(line.seen) << "likeness " << line.likeness;
        EXPECT_NEAR(lines[0].left, 20, 2);
        EXPECT_NEAR(lines[1].left, 30, 2);
        EXPECT_LT(lines[0].bottom, 10 + size);
        EXPECT_GE(lines[1].top, 50);
        EXPECT_NEAR(lines[0].size, size, size * 0.1f);
        EXPECT_EQ(lines[0].letter_height >= 10, size >= 16) << lines[0].letter_height;
    }
}

} // namespace
