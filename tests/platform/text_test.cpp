/*
 * Tests conversion between UTF-8 and UTF-16. Valid text must round-trip unchanged, and malformed
 * UTF-8 and unpaired surrogates must become U+FFFD. A null wide pointer must give empty text.
 * Exhaustive loops check every code point, and every two-byte start with a few tails, for stable,
 * well-formed output.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

// The same pair type also serves the one-way cases of the later tests, where only one direction is
// checked.
struct Valid_Case
{
    std::string utf8;
    std::u16string utf16;
};

TEST(Text_Conversion, ValidTextRoundTripsBothWays)
{
    // The cases sit on each UTF-8 length boundary: 0x7F/0x80, 0x7FF/0x800, 0xD7FF and 0xE000 on
    // either side of the surrogates, 0xFFFF/0x10000, and the last code point 0x10FFFF. The third
    // case passes explicit lengths so that its embedded null is kept.
    const Valid_Case cases[] = {
        {"", u""},
        {"plain text 2", u"plain text 2"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\x7F", u"\x007F"},
        {"\xC2\x80", u"\x0080"},
        {"caf\xC3\xA9", u"caf\x00E9"},
        {"\xDF\xBF", u"\x07FF"},
        {"\xE0\xA0\x80", u"\x0800"},
        {"\xE2\x82\xAC", u"\x20AC"},
        {"\xED\x9F\xBF", u"\xD7FF"},
        {"\xEE\x80\x80", u"\xE000"},
        {"\xEF\xBF\xBD", u"\xFFFD"},
        {"\xEF\xBF\xBF", u"\xFFFF"},
        {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"x\xF0\x9F\x98\x80y", u"x\xD83D\xDE00y"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const Valid_Case& c : cases) {
        EXPECT_EQ(Utf8_To_Utf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16_To_Utf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Text_Conversion, EveryCodePointRoundTrips)
{
    std::u16string all;
    // Code 0 and the surrogate range are skipped. For example, 0x1F600 − 0x10000 = 0xF600;
    // shifting right by 10 gives 0x3D, so the high half is 0xD83D, and the low ten bits 0x200 give
    // 0xDE00.
    for (char32_t code = 1; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        if (code < 0x10000) {
            all.push_back(char16_t(code));
        } else {
            all.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
            all.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    std::string utf8 = Utf16_To_Utf8(all);
    // There are 0x7F one-byte values (1 to 0x7F) and 0x780 two-byte values. The three-byte values
    // are 0x10000 minus the 0x800 below them and the 0x800 surrogates. The 0x100000 supplementary
    // values take four bytes each.
    EXPECT_EQ(utf8.size(), 0x7Fu + 2 * 0x780u + 3 * (0x10000u - 0x800u - 0x800u) + 4 * 0x100000u);
    EXPECT_EQ(Utf8_To_Utf16(utf8), all);
}

TEST(Text_Conversion, InvalidUtf8BecomesOneReplacementPerBadPart)
{
    // Each byte of an overlong, surrogate or out-of-range sequence gets its own replacement. A
    // valid but cut prefix such as E2 82 gets a single replacement, and a new lead byte ends the
    // cut sequence and starts afresh.
    const Valid_Case cases[] = {
        {"\x80", u"\xFFFD"}, // lone continuation byte
        {"a\xBF"
         "b",
         u"a\xFFFD"
         "b"},
        {"\xC0\xAF", u"\xFFFD\xFFFD"}, // overlong '/'
        {"\xC1\xBF", u"\xFFFD\xFFFD"},
        {"\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"}, // overlong three-byte form
        {"\xF0\x80\x80\xAF", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"}, // above U+10FFFF
        {"\xF5\x80", u"\xFFFD\xFFFD"},
        {"\xFE\xFF", u"\xFFFD\xFFFD"},
        {"a\xC3", u"a\xFFFD"}, // cut at the end
        {"\xE2\x82", u"\xFFFD"},
        {"\xE2\x82"
         "A",
         u"\xFFFD"
         "A"}, // cut before a plain character
        {"\xF0\x9F\x98"
         "x",
         u"\xFFFD"
         "x"},
        {"\xE2\x82\xE2\x82\xAC", u"\xFFFD\x20AC"}, // cut before a new sequence
    };
    for (const Valid_Case& c : cases) EXPECT_EQ(Utf8_To_Utf16(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(Text_Conversion, UnpairedSurrogatesBecomeReplacement)
{
    // Every lone surrogate becomes the three UTF-8 bytes of U+FFFD. In the last case the first
    // high surrogate is replaced, and the second high one still pairs with the low one that
    // follows it.
    const Valid_Case cases[] = {
        {"\xEF\xBF\xBD", u"\xD800"},
        {"\xEF\xBF\xBD", u"\xDC00"},
        {"a\xEF\xBF\xBD", u"a\xD83D"}, // high at the end
        {"\xEF\xBF\xBD"
         "b",
         u"\xD83D"
         "b"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},           // reversed pair
        {"\xEF\xBF\xBD\xF0\x9F\x98\x80", u"\xD83D\xD83D\xDE00"}, // two highs, then a low
    };
    for (const Valid_Case& c : cases) EXPECT_EQ(Utf16_To_Utf8(c.utf16), c.utf8) << testing::PrintToString(c.utf16);
}

TEST(Text_Conversion, NullAndTerminatedWideText)
{
    // The cast selects the pointer overload, which maps null to empty text.
    EXPECT_EQ(Utf16_To_Utf8(static_cast<const char16_t*>(nullptr)), "");
    EXPECT_EQ(Utf16_To_Utf8(u"Sample\x00E9"), "Sample\xC3\xA9");
}

// Any bytes at all decode to well-formed UTF-16, which then survives a round trip unchanged.
TEST(Text_Conversion, ArbitraryBytesGiveStableWellFormedText)
{
    // That makes 65,536 two-byte starts times three tails of continuation bytes, so three- and
    // four-byte leads are seen both complete and cut. Equality after re-encoding means the decoded
    // UTF-16 held no lone surrogates.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            for (const char* tail : {"", "\x80", "\xBF\x80"}) {
                std::string bytes = std::string(1, char(first)) + char(second) + tail;
                std::u16string wide = Utf8_To_Utf16(bytes);
                ASSERT_EQ(Utf8_To_Utf16(Utf16_To_Utf8(wide)), wide) << testing::PrintToString(bytes);
            }
        }
    }
}

} // namespace
