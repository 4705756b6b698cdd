/*
 * Checks the bitmap font against the headless engine. Each test writes a description under a
 * temporary asset root and loads it into hgeFont. It then either measures text with GetStringWidth
 * or renders it inside one presented frame and reads back the recorded quads. With kLetters' known
 * metrics, every expected position is a sum of letters' space before, width and space after, and
 * line steps follow the letter height. The tests cover header and line-end parsing, Char line
 * syntax and its malformed forms, letter replacement, the '?' fallback, alignment and scale
 * rounding, bitmap loading and sharing, and the printf and boxed printfb calls.
 */
#include "engine_helpers/hgeFont.h"

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Letters: 'A' 10 wide (+1 before, +2 after: 13 in all), 'B' 9 (12 in all), 'C' 8 (10 in all),
// ' ' 5 (5 in all) and '?' 6 (7 in all), all 12 high.
const char kLetters[] = "Char=41,0,0,10,12,1,2\n"
                        "Char=42,10,0,9,12,1,2\n"
                        "Char=43,20,0,8,12,1,1\n"
                        "Char=20,30,0,5,12,0,0\n"
                        "Char=3F,40,0,6,12,0,1\n";

// Each test gets its own temporary asset root and engine instance, so descriptions written by one
// test are never seen by another.
class FontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous root is kept so TearDown can restore it; later tests would otherwise
        // resolve names inside a folder that no longer exists.
        saved_root = Asset_Root();
        Set_Asset_Root(root.Path());
        hge = hgeCreate(HGE_VERSION);
    }
    void TearDown() override
    {
        // The engine is released before the root is put back, while the temporary folder still
        // serves as the asset root.
        hge->Release();
        Set_Asset_Root(saved_root);
    }

    // Writes a description "[HGEFONT]" + body under the asset root.
    void Describe(const std::string& name, const std::string& body) { root.Write_File(name, "[HGEFONT]\n" + body); }

    // Runs draw between BeginScene and EndScene and keeps only the QUAD entries of the frame just
    // presented, so each letter drawn shows up as one element, in drawing order.
    std::vector<hgeQuad> Draw(const std::function<void()>& draw)
    {
        hge->Gfx_BeginScene();
        draw();
        hge->Gfx_EndScene();
        std::vector<hgeQuad> quads;
        for (const Drawn& d : Headless()->Presented().back().drawn)
            if (d.kind == Drawn::QUAD) quads.push_back(d.quad);
        return quads;
    }

    // The left edge of each drawn letter.
    std::vector<float> Lefts(const std::vector<hgeQuad>& quads)
    {
        std::vector<float> lefts;
        for (const hgeQuad& q : quads) lefts.push_back(q.v[0].x);
        return lefts;
    }

    // How many letters each line (by the top of its letters) holds, from the top down.
    std::map<float, int> Letters_Per_Line(const std::vector<hgeQuad>& quads)
    {
        std::map<float, int> lines;
        // Keys are the top y of each letter and std::map orders them ascending, so iteration runs
        // from the top line down.
        for (const hgeQuad& q : quads) lines[q.v[0].y]++;
        return lines;
    }

    Temp_Folder root;
    std::string saved_root;
    HGE* hge = nullptr;
};

TEST_F(FontTest, WrongFirstLineIsLoggedAndDrawsNothing)
{
    // Each header differs from the exact "[HGEFONT]" line: a trailing space, lower case, a leading
    // space, or no brackets.
    const char* const headers[] = {"[HGEFONT] ", "[hgefont]", " [HGEFONT]", "HGEFONT"};
    for (const char* header : headers) {
        root.Write_File("bad.fnt", std::string(header) + "\n" + kLetters);
        size_t logged = Headless()->Log_Lines().size();
        hgeFont font("bad.fnt");
        // Exactly one log line per rejected file, so the message is not repeated per Char line.
        ASSERT_EQ(Headless()->Log_Lines().size(), logged + 1) << header;
        EXPECT_EQ(Headless()->Log_Lines().back(), "Font bad.fnt has incorrect format.");
        EXPECT_TRUE(Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "ABC?"); }).empty()) << header;
        EXPECT_EQ(font.GetStringWidth("ABC"), 0.0f) << header;
    }
}

TEST_F(FontTest, LineEndsOfAnyKindAreAccepted)
{
    // Mixes CRLF, an empty line and a lone CR between the two Char lines; both letters must still
    // load and nothing is logged.
    root.Write_File("crlf.fnt", "[HGEFONT]\r\n\r\nChar=41,0,0,10,12,1,2\r\rChar=42,10,0,9,12,1,2\r\n");
    size_t logged = Headless()->Log_Lines().size();
    hgeFont font("crlf.fnt");
    EXPECT_EQ(Headless()->Log_Lines().size(), logged);
    // 'A' advances 1 + 10 + 2 = 13 and 'B' 1 + 9 + 2 = 12, so "AB" is 25.
    EXPECT_EQ(font.GetStringWidth("AB"), 25.0f);
}

TEST_F(FontTest, MissingDescriptionDrawsNothing)
{
    // No file is written: the font loads nothing, so it draws no quads and measures 0.
    hgeFont font("nowhere.fnt");
    EXPECT_TRUE(Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "A?"); }).empty());
    EXPECT_EQ(font.GetStringWidth("A?"), 0.0f);
}

TEST_F(FontTest, HexadecimalAndQuotedCodesDescribeTheSameLetter)
{
    // The same letter written as hex, as a quoted character, with spaces around every field, and
    // as hex with a leading zero.
    const char* const lines[] = {
        "Char=41,0,0,10,12,1,2",
        "Char=\"A\",0,0,10,12,1,2",
        "Char = \"A\" , 0 , 0 , 10 , 12 , 1 , 2",
        "Char=  041,0,0,10,12,1,2",
    };
    std::vector<hgeQuad> first;
    for (const char* line : lines) {
        Describe("a.fnt", std::string(line) + "\n");
        hgeFont font("a.fnt");
        // 13 = 1 before + 10 wide + 2 after.
        EXPECT_EQ(font.GetStringWidth("A"), 13.0f) << line;
        std::vector<hgeQuad> quads = Draw([&] { font.Render(100, 50, FONT_ALIGN_LEFT, "A"); });
        ASSERT_EQ(quads.size(), 1u) << line;
        // The space before moves the letter right; its hot spot is its top-left corner.
        EXPECT_EQ(quads[0].v[0].x, 101.0f) << line;
        EXPECT_EQ(quads[0].v[0].y, 50.0f) << line;
        // The bottom right is 101 + 10 across and 50 + 12 down.
        EXPECT_EQ(quads[0].v[2].x, 111.0f) << line;
        EXPECT_EQ(quads[0].v[2].y, 62.0f) << line;
        // The first form's texture coordinates become the reference; every later form must match
        // them exactly.
        if (first.empty()) first = quads;
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(quads[0].v[i].tx, first[0].v[i].tx) << line;
            EXPECT_EQ(quads[0].v[i].ty, first[0].v[i].ty) << line;
        }
    }
}

TEST_F(FontTest, QuotedLetterMayBeAnyByte)
{
    // Quoted space, quoted double quote and quoted byte E9, then the same byte as lower-case hex
    // e9 with another width.
    Describe("q.fnt",
             "Char=\" \",0,0,4,12,0,0\nChar=\"\"\",0,0,5,12,0,0\nChar=\"\xE9\",0,0,6,12,0,0\nChar=e9,0,0,7,12,0,0\n");
    hgeFont font("q.fnt");
    EXPECT_EQ(font.GetStringWidth(" "), 4.0f);
    EXPECT_EQ(font.GetStringWidth("\""), 5.0f);
    // The later line for code E9 replaces the quoted one.
    EXPECT_EQ(font.GetStringWidth("\xE9"), 7.0f);
}

TEST_F(FontTest, MalformedCharLinesDescribeNothing)
{
    const char* const lines[] = {
        "Char=1FF,0,0,10,12,1,2",          // code above 255
        "Char=100,0,0,10,12,1,2",          // code above 255
        "Char=FFFFFFFFFF41,0,0,10,12,1,2", // a long code must not wrap round to 0x41
        "Char 41,0,0,10,12,1,2",           // no '='
        "Char=41,0,0,10,12,1",             // five numbers
        "Char=41,0,0,10,12",               // four numbers
        "Char=41",                         // no numbers
        "Char=\"",                         // a quote and nothing more
        "Char=\"A",                        // a quoted letter and nothing more
        "Char=41;0,0,10,12,1,2",           // not comma-separated
    };
    for (const char* line : lines) {
        Describe("m.fnt", std::string(line) + "\n");
        hgeFont font("m.fnt");
        // Code 0 is skipped because it would end the string before any letter; every other code
        // must measure 0 after a malformed line.
        for (int code = 1; code < 256; code++) {
            char text[2] = {char(code), 0};
            ASSERT_EQ(font.GetStringWidth(text), 0.0f) << line << " gave code " << code;
        }
    }
}

TEST_F(FontTest, LaterLineForTheSameCodeReplacesTheLetter)
{
    // The second line, quoted "A", gives a width of 7 with no spaces around it and a height of 20.
    Describe("twice.fnt", "Char=41,0,0,10,12,1,2\nChar=\"A\",20,4,7,20,0,0\n");
    hgeFont font("twice.fnt");
    EXPECT_EQ(font.GetStringWidth("A"), 7.0f);
    std::vector<hgeQuad> quads = Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "A\nA"); });
    ASSERT_EQ(quads.size(), 2u);
    // The replacement letter's quad runs from 0 to 7 across and 0 to 20 down.
    EXPECT_EQ(quads[0].v[2].x, 7.0f);
    EXPECT_EQ(quads[0].v[2].y, 20.0f);
    // The font's height follows the new letter: the second line starts 20 lower.
    EXPECT_EQ(quads[1].v[0].y, 20.0f);
}

TEST_F(FontTest, MeasuresWithQuestionMarkForMissingLetters)
{
    // With '?' described, the missing 'B' is measured as '?': 13 + 7 = 20.
    Describe("aq.fnt", "Char=41,0,0,10,12,1,2\nChar=3F,40,0,6,12,0,1\n");
    hgeFont aq("aq.fnt");
    EXPECT_EQ(aq.GetStringWidth("AB"), 13.0f + 7.0f);

    Describe("a.fnt", "Char=41,0,0,10,12,1,2\n");
    hgeFont a("a.fnt");
    // Without '?', 'B' adds no width and draws no quad, so only 'A' appears.
    EXPECT_EQ(a.GetStringWidth("AB"), 13.0f);
    EXPECT_EQ(Draw([&] { a.Render(0, 0, FONT_ALIGN_LEFT, "AB"); }).size(), 1u);
}

TEST_F(FontTest, MeasuresFirstOrWidestLineAtTheScale)
{
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    struct Case
    {
        const char* text;
        bool multiline;
        float width;
    };
    // With multiline true the widest line counts, for example "A\nABC" gives 13 + 12 + 10 = 35.
    // With false only the first line counts, so "\n\nAB" gives 0. "A C" is 13 + 5 + 10 = 28.
    const Case cases[] = {
        {"", true, 0},         {"", false, 0},       {"AB", true, 25},
        {"A\nABC", false, 13}, {"A\nABC", true, 35}, {"ABC\n\r\n\nB", true, 35},
        {"A\r", true, 20}, // a carriage return inside a line counts as '?'
        {"\n\nAB", true, 25},  {"\n\nAB", false, 0}, {"A C", true, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(font.GetStringWidth(c.text, c.multiline), c.width) << '"' << c.text << "\" " << c.multiline;

    font.SetScale(0.5f);
    EXPECT_EQ(font.GetScale(), 0.5f);
    // The widest line, 35, times 0.5 gives 17.5, unrounded.
    EXPECT_EQ(font.GetStringWidth("A\nABC"), 17.5f);
}

TEST_F(FontTest, AlignmentPlacesEveryLineFromX)
{
    // Line 1 "AB" is 25 wide, line 2 "C" 10.
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    struct Case
    {
        int align;
        float line1, line2;
    };
    // Align 0 puts the line's left at x, 1 its right (100 - 25 = 75, 100 - 10 = 90) and 2 its
    // centre (100 - 12 = 88, 100 - 5 = 95).
    const Case cases[] = {
        {0, 100, 100}, {1, 75, 90}, {2, 88, 95}, // 12.5 rounds to 12, half to even
    };
    for (const Case& c : cases) {
        std::vector<hgeQuad> quads = Draw([&] { font.Render(100, 50, c.align, "AB\nC"); });
        ASSERT_EQ(quads.size(), 3u) << c.align;
        // The letters' spaces before: 1 each.
        EXPECT_EQ(quads[0].v[0].x, c.line1 + 1) << c.align;
        // The second letter starts after 'A''s full advance of 13, plus its own space before.
        EXPECT_EQ(quads[1].v[0].x, c.line1 + 13 + 1) << c.align;
        EXPECT_EQ(quads[2].v[0].x, c.line2 + 1) << c.align;
        EXPECT_EQ(quads[0].v[0].y, 50.0f);
        // The second line starts one letter height, 12, below the first.
        EXPECT_EQ(quads[2].v[0].y, 62.0f);
    }
}

TEST_F(FontTest, ScaleSizesLettersAndRoundsTheLineStep)
{
    // The added 'D' is 13 high, so the font's line step becomes 13 while 'A' stays 12 high.
    Describe("f.fnt", std::string(kLetters) + "Char=44,0,0,10,13,0,0\n"); // height 13
    hgeFont font("f.fnt");
    font.SetScale(0.5f);
    std::vector<hgeQuad> quads = Draw([&] { font.Render(10, 20, FONT_ALIGN_LEFT, "AB\nA"); });
    ASSERT_EQ(quads.size(), 3u);
    // Every metric scales by 0.5. The left is 10 + 1 * 0.5 = 10.5, the right 10.5 + 10 * 0.5 =
    // 15.5 and the bottom 20 + 12 * 0.5 = 26.
    EXPECT_EQ(quads[0].v[0].x, 10.5f);
    EXPECT_EQ(quads[0].v[2].x, 15.5f);
    EXPECT_EQ(quads[0].v[2].y, 26.0f);
    // 'B' starts after 'A''s scaled advance 6.5 plus its own scaled space 0.5: 10 + 7 = 17.
    EXPECT_EQ(quads[1].v[0].x, 17.0f);
    // The line step 13 * 0.5 = 6.5 rounds to 6.
    EXPECT_EQ(quads[2].v[0].y, 26.0f);
}

TEST_F(FontTest, ColourZAndBlendModeGoToEveryLetter)
{
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    // A fresh font draws in opaque white until SetColor changes it.
    EXPECT_EQ(font.GetColor(), 0xFFFFFFFFu);
    font.SetColor(0x80102030);
    font.SetZ(0.25f);
    font.SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND);
    EXPECT_EQ(font.GetColor(), 0x80102030u);
    std::vector<hgeQuad> quads = Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "ABC ?"); });
    // The space is drawn as a quad too, so "ABC ?" gives five quads, each of which must carry the
    // colour, z and blend mode.
    ASSERT_EQ(quads.size(), 5u);
    for (const hgeQuad& q : quads) {
        EXPECT_EQ(q.blend, BLEND_COLORADD | BLEND_ALPHABLEND);
        for (const hgeVertex& v : q.v) {
            EXPECT_EQ(v.col, 0x80102030u);
            EXPECT_EQ(v.z, 0.25f);
        }
    }
}

TEST_F(FontTest, BitmapIsLoadedFromTheDescriptionsFolder)
{
    // Two bitmaps of different widths under one name, so the width in the texture coordinates
    // shows which file was loaded.
    ASSERT_TRUE(Write_Png(root.Path("fonts/big.png"), 256, 64, 0xFFFFFFFF));
    ASSERT_TRUE(Write_Png(root.Path("big.png"), 128, 32, 0xFFFFFFFF));
    root.Write_File("fonts/a.fnt", "[HGEFONT]\nBitmap=big.png\nChar=41,8,16,14,24,1,1\n");
    root.Write_File("a.fnt", "[HGEFONT]\nBitmap = BIG.PNG\nChar=41,8,16,14,24,1,1\n");

    struct Case
    {
        const char* description;
        const char* texture;
        float width;
    };
    // The bitmap is looked up in the description's folder. The texture name keeps that folder as
    // written in the description's name, slashes and case included, followed by the Bitmap value
    // as written. "BIG.PNG" still finds the 128-wide big.png in the root.
    const Case cases[] = {
        {"fonts\\a.fnt", "fonts\\big.png", 256},
        {"fonts/a.fnt", "fonts/big.png", 256},
        {"FONTS\\A.FNT", "FONTS\\big.png", 256},
        {"a.fnt", "BIG.PNG", 128},
    };
    // The baseline is taken before any font exists, so the counts below measure only this test's
    // fonts.
    const int textures = headless::Live_Counts().textures;
    for (const Case& c : cases) {
        {
            hgeFont font(c.description);
            std::vector<hgeQuad> quads = Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "A"); });
            ASSERT_EQ(quads.size(), 1u) << c.description;
            const Texture_Data* texture = Headless()->Find_Texture(quads[0].tex);
            ASSERT_NE(texture, nullptr) << c.description;
            EXPECT_EQ(texture->name, c.texture);
            // The letter's left at pixel 8 and its right at 8 + 14 = 22, divided by the loaded
            // bitmap's width.
            EXPECT_EQ(quads[0].v[0].tx, 8.0f / c.width) << c.description;
            EXPECT_EQ(quads[0].v[2].tx, 22.0f / c.width) << c.description;
            EXPECT_EQ(headless::Live_Counts().textures, textures + 1);
        }
        // The font frees its texture.
        EXPECT_EQ(headless::Live_Counts().textures, textures) << c.description;
    }
}

TEST_F(FontTest, MissingBitmapStopsTheReading)
{
    // The 'A' line before the failing Bitmap line is kept; the 'B' line after it is never read.
    Describe("f.fnt", "Char=41,0,0,10,12,1,2\nBitmap=missing.png\nChar=42,10,0,9,12,1,2\n");
    hgeFont font("f.fnt");
    EXPECT_EQ(font.GetStringWidth("A"), 13.0f);
    EXPECT_EQ(font.GetStringWidth("B"), 0.0f);
    std::vector<hgeQuad> quads = Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "A"); });
    ASSERT_EQ(quads.size(), 1u);
    // The kept letter is drawn without a texture, as handle 0.
    EXPECT_EQ(quads[0].tex, 0u);
}

TEST_F(FontTest, EachBitmapLineServesTheLettersAfterIt)
{
    ASSERT_TRUE(Write_Png(root.Path("one.png"), 64, 64, 0xFFFFFFFF));
    ASSERT_TRUE(Write_Png(root.Path("two.png"), 32, 32, 0xFFFFFFFF));
    // The Bitmap line in force when a Char line is read chooses that letter's texture.
    Describe("f.fnt", "Bitmap=one.png\nChar=41,0,0,10,12,1,2\nBitmap=two.png\nChar=42,10,0,9,12,1,2\n");
    const int textures = headless::Live_Counts().textures;
    {
        hgeFont font("f.fnt");
        std::vector<hgeQuad> quads = Draw([&] { font.Render(0, 0, FONT_ALIGN_LEFT, "AB"); });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(Headless()->Find_Texture(quads[0].tex)->name, "one.png");
        EXPECT_EQ(Headless()->Find_Texture(quads[1].tex)->name, "two.png");
    }
    // Both textures are freed when the font goes.
    EXPECT_EQ(headless::Live_Counts().textures, textures);
}

TEST_F(FontTest, FontsOfOneBitmapShareItsTextureUntilTheLastGoes)
{
    ASSERT_TRUE(Write_Png(root.Path("one.png"), 64, 64, 0xFFFFFFFF));
    Describe("f.fnt", "Bitmap=one.png\nChar=41,0,0,10,12,1,2\n");
    const int textures = headless::Live_Counts().textures;
    auto first = std::make_unique<hgeFont>("f.fnt");
    {
        hgeFont second("f.fnt");
        // Two fonts from the same description hold one texture between them.
        EXPECT_EQ(headless::Live_Counts().textures, textures + 1);
        std::vector<hgeQuad> quads = Draw([&] {
            first->Render(0, 0, FONT_ALIGN_LEFT, "A");
            second.Render(0, 20, FONT_ALIGN_LEFT, "A");
        });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quads[0].tex, quads[1].tex);
    }
    // Destroying the second font leaves the shared texture alive.
    EXPECT_EQ(headless::Live_Counts().textures, textures + 1) << "the first font still draws from it";
    first.reset();
    EXPECT_EQ(headless::Live_Counts().textures, textures);
    hgeFont again("f.fnt");
    // Once every holder is gone, the next font loads the bitmap again rather than reusing a freed
    // handle.
    EXPECT_EQ(headless::Live_Counts().textures, textures + 1) << "a later font loads the bitmap anew";
}

TEST_F(FontTest, PrintfFormatsAndCutsAt1023Characters)
{
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    // "%c%d" yields "A7"; '7' is not described, so it is measured and drawn as '?'.
    std::vector<hgeQuad> quads = Draw([&] { font.printf(100, 0, FONT_ALIGN_RIGHT, "%c%d", 'A', 7); });
    // "A7": 'A' and '7' drawn as '?', right-aligned at 100.
    ASSERT_EQ(quads.size(), 2u);
    // The line is 13 + 7 = 20 wide, so right alignment at 100 starts it at 80, and 'A''s space
    // before adds 1.
    EXPECT_EQ(quads[0].v[0].x, 100 - 20 + 1);

    std::string long_text(3000, 'C');
    quads = Draw([&] { font.printf(0, 0, FONT_ALIGN_LEFT, "%s", long_text.c_str()); });
    // 3000 characters are formatted, but only the first 1023 reach the screen, one quad per 'C'.
    EXPECT_EQ(quads.size(), 1023u);
}

TEST_F(FontTest, PrintfbWrapsWordsIntoTheBox)
{
    // 'C' with its spaces is 10 wide, ' ' 5.
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    struct Case
    {
        const char* text;
        float w;
        std::vector<int> letters_per_line;
    };
    // Counts include drawn spaces. "CC CC" is 10 + 10 + 5 + 10 + 10 = 45. In the last case a box
    // 40 wide holds "C C C", 10 + 5 + 10 + 5 + 10, and the breaking spaces are not drawn.
    const std::vector<Case> cases = {
        {"CC CC", 45, {5}},              // exactly as wide as the box: one line
        {"CC CC CC", 45, {5, 2}},        // the breaking space becomes the line feed
        {"CCCCCC CC", 45, {6, 2}},       // a word too wide stays alone, the break after it
        {"CC CCCCCC", 45, {2, 6}},       // a last word too wide starts its own line
        {"CCCCCC", 45, {6}},             // a lone word too wide: no break
        {"CC\nCC CC CC", 45, {2, 5, 2}}, // a line feed in the text starts a line
        {"C C C C C C C", 40, {5, 5, 1}},
    };
    for (const Case& c : cases) {
        std::vector<hgeQuad> quads = Draw([&] { font.printfb(0, 0, c.w, 200, FONT_ALIGN_LEFT, "%s", c.text); });
        std::vector<int> lines;
        // Stays -1 for single-line cases; for several lines it ends as the gap between the last
        // two line tops.
        float step = -1;
        float previous = -1;
        for (const auto& line : Letters_Per_Line(quads)) {
            lines.push_back(line.second);
            if (previous >= 0) step = line.first - previous;
            previous = line.first;
        }
        EXPECT_EQ(lines, c.letters_per_line) << c.text;
        if (lines.size() > 1) {
            // Wrapped lines are one letter height apart.
            EXPECT_EQ(step, 12.0f) << c.text;
        }
    }
}

TEST_F(FontTest, PrintfbAlignsTheTextInTheBox)
{
    // "CC CC CC" in a box 45 wide: lines "CC CC" (45 wide) and "CC" (20 wide), 24 high in all.
    Describe("f.fnt", kLetters);
    hgeFont font("f.fnt");
    struct Case
    {
        int align;
        float h;
        float line1_x, line2_x, top;
    };
    // The box is at (10, 20), 45 wide. Right alignment puts "CC" at 10 + 45 - 20 = 35. Bottom puts
    // the top at 20 + 100 - 24 = 96. Middle puts it at 20 + (100 - 24) / 2 = 58.
    const Case cases[] = {
        {FONT_ALIGN_LEFT | FONT_ALIGN_TOP, 100, 10, 10, 20},      {FONT_ALIGN_RIGHT | FONT_ALIGN_TOP, 100, 10, 35, 20},
        {FONT_ALIGN_CENTRE | FONT_ALIGN_TOP, 100, 10, 22, 20},  // centre 10 + 22 (22.5 to even)
        {FONT_ALIGN_LEFT | FONT_ALIGN_BOTTOM, 100, 10, 10, 96}, // 20 + 100 - 24
        {FONT_ALIGN_LEFT | FONT_ALIGN_MIDDLE, 100, 10, 10, 58}, // 20 + 38
        {FONT_ALIGN_LEFT | FONT_ALIGN_MIDDLE, 101, 10, 10, 58}, // 38.5 rounds to 38
        {FONT_ALIGN_CENTRE | FONT_ALIGN_BOTTOM, 100, 10, 22, 96},
    };
    for (const Case& c : cases) {
        std::vector<hgeQuad> quads = Draw([&] { font.printfb(10, 20, 45, c.h, c.align, "CC CC CC"); });
        // "CC CC" draws five quads and "CC" two; the space that becomes the line break draws none.
        ASSERT_EQ(quads.size(), 7u) << c.align;
        // Each 'C' has 1 pixel of space before it.
        EXPECT_EQ(quads[0].v[0].x, c.line1_x + 1) << c.align;
        EXPECT_EQ(quads[0].v[0].y, c.top) << c.align;
        // Quad 5 is the first 'C' of the second line.
        EXPECT_EQ(quads[5].v[0].x, c.line2_x + 1) << c.align;
        EXPECT_EQ(quads[5].v[0].y, c.top + 12) << c.align;
    }
}

} // namespace
