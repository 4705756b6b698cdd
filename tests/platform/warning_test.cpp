/*
 * Tests Wrap_Text and Show_Long_Warning. Wrap_Text breaks UTF-8 text into lines of at most a given
 * number of letters. Show_Long_Warning shows such wrapped text as a message box, which the
 * headless engine records. The two helpers split text into lines and strip spaces and breaks, so a
 * test can check each line's length and that wrapping lost no letters.
 */
#include "platform/warning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/headless.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The piece after the last newline is always added, so "a\n" gives two lines and "" gives one.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The text without its spaces and line breaks.
std::string Without_Breaks(std::string text)
{
    // Wrapping collapses runs of spaces and turns spaces into breaks, so only the letters
    // themselves can be compared.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    return text;
}

TEST(Wrap_Text, BreaksAtSpacesKeepsItsOwnBreaksAndCutsOverlongWordsAfterASlash)
{
    // These cases show several rules. Runs of spaces shrink to one, and the text's own breaks and
    // empty lines stay. A word over the limit is cut after a slash that fits, otherwise at exactly
    // the limit. A leading slash gives no cut point. The limit counts two-byte letters as one.
    const struct
    {
        const char* text;
        size_t limit;
        const char* wrapped;
    } cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly nine", 12, "exactly nine"},
        {"a  b   c", 3, "a b\nc"},
        {"first\n\nthird line here", 10, "first\n\nthird line\nhere"},
        {"the folder /home/someone/games/ashfern is", 12, "the folder\n/home/\nsomeone/\ngames/\nashfern is"},
        {"ab /long/pathname/x", 10, "ab\n/long/\npathname/x"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"/abcdefgh", 4, "/abc\ndefg\nh"},
        // Letters, not bytes: each of these is two bytes.
        {"\xC3\xA4\xC3\xA4\xC3\xA4 \xC3\xB6\xC3\xB6", 6, "\xC3\xA4\xC3\xA4\xC3\xA4 \xC3\xB6\xC3\xB6"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 3, "\xC3\xA4\xC3\xA4\xC3\xA4\n\xC3\xA4"},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Wrap_Text(c.text, c.limit), c.wrapped);
    }
}

TEST(Wrap_Text, EveryLineOfALongMessageFitsAndNoLetterIsLost)
{
    // The path line is 106 letters ('/', 100 x's and "/data"), more than fits on one line.
    std::string text = "The game cannot start: the folder\n/" + std::string(100, 'x') + "/data\nlacks:";
    for (int i = 0; i < 40; ++i) text += " data/file_" + std::to_string(i) + ".txt (missing),";
    const std::string wrapped = Wrap_Text(text, WARNING_LINE_LIMIT);
    const std::vector<std::string> lines = Lines(wrapped);
    EXPECT_EQ(lines[0], "The game cannot start: the folder");
    // The folder has no '/' to break after within its first 70 letters.
    EXPECT_EQ(lines[1], "/" + std::string(69, 'x'));
    // That leaves 100 − 69 = 31 x's, which join "/data" as a 36-letter line ended by the text's
    // own break.
    EXPECT_EQ(lines[2], std::string(31, 'x') + "/data");
    // Every character here is ASCII, so size() in bytes equals the count of letters.
    for (const std::string& line : lines) EXPECT_LE(line.size(), WARNING_LINE_LIMIT) << line;
    EXPECT_EQ(Without_Breaks(wrapped), Without_Breaks(text));
}

TEST(Show_Long_Warning, ShowsTheWrappedTextUnderItsCaption)
{
    // The engine must exist while the box is shown, so that Headless() can record it; it is
    // released at the end.
    HGE* hge = hgeCreate(HGE_VERSION);
    // "one two three " fits on one line, and the 80-letter word is cut at the 70-letter limit the
    // previous test shows, leaving 10.
    Show_Long_Warning(nullptr, "one two three " + std::string(80, 'z'), "Warning!");
    ASSERT_EQ(Headless()->Message_Boxes().size(), 1u);
    EXPECT_EQ(Headless()->Message_Boxes()[0].caption, "Warning!");
    EXPECT_EQ(Headless()->Message_Boxes()[0].text,
              "one two three\n" + std::string(70, 'z') + "\n" + std::string(10, 'z'));
    hge->Release();
}

} // namespace
