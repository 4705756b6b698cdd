/*
 * Tests the reading, wrapping and reveal of cut-scene captions, then how they are drawn in running
 * scenes. The first tests call Read_Caption_Texts directly with a measure of 10 px per character,
 * so widths and wrap points follow from character counts, and they step Reveal_Caption_Step frame
 * by frame. The fixture tests write caption files into the test root, build a scene with Make,
 * advance it with Update and count the quads drawn on the glyph texture.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/cut_scenes/cut_scene_test.h"

namespace {

// Larger than the highest tag the cases use, <t10>; tags at or past the count are ignored, as a
// later test checks.
const int ONE_CAPTION_SECTION_COUNT = 12;

// Ten pixels a character, so a width tells the line's length.
float Measure(const char* line)
{
    // For example, "abc" measures 30.
    return 10.0f * static_cast<float>(strlen(line));
}

std::vector<std::string> Lines(const Cls_Cut_Caption& caption)
{
    std::vector<std::string> lines;
    // Only the first line_count entries of the line array are taken.
    for (int j = 0; j < caption.line_count; ++j) lines.push_back(caption.lines[j]);
    return lines;
}

// A text of the length with spaces at the given places (counted from 1).
std::string Text(int length, std::vector<int> spaces)
{
    std::string text;
    for (int i = 1; i <= length; ++i)
        text += std::find(spaces.begin(), spaces.end(), i) != spaces.end() ? ' ' : 'a' + i % 26;
    return text;
}

std::vector<std::string> Split(const std::string& text, std::vector<size_t> lengths)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t length : lengths) {
        // Pieces are consecutive: Split(Text(40, {28}), {27, 13}) gives the 27 characters before
        // the space and the 13 that start with it.
        lines.push_back(text.substr(at, length));
        at += length;
    }
    return lines;
}

TEST(Caption_Texts, TagsOpenTheirCaptionsAndTextsBreakBeforeASpacePastTheWrapLength)
{
    // The cases show that the wrap counts the tag's own length: with the space at 23 the text
    // stays whole after <t0> but breaks before the space after <t10>, while a space at 28 breaks
    // after either tag.
    const std::string at_28 = Text(40, {28}), at_23 = Text(40, {23});
    // Spaces come every 27 characters, so the expected lines are 26 characters, then four lines of
    // 27 that each start with a space, and a sixth that takes the remaining 66 characters without
    // wrapping.
    const std::string long_words = Text(200, {27, 54, 81, 108, 135, 162, 189});
    struct Case
    {
        const char* name;
        std::string line;
        int caption;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"space at 28, one digit", "<t0>" + at_28 + "<t1>x", 0, Split(at_28, {27, 13})},
        {"space at 28, two digits", "<t10>" + at_28 + "<t1>x", 10, Split(at_28, {27, 13})},
        {"space at 23, one digit", "<t0>" + at_23 + "<t1>x", 0, {at_23}},
        {"space at 23, two digits", "<t10>" + at_23 + "<t1>x", 10, Split(at_23, {22, 18})},
        {"the last text ends at the line's end", "<t2>abc\n", 2, {"abc"}},
        {"other tags and text outside captions are skipped", "zz<x>yy<t1>ab<end>cd", 1, {"ab"}},
        {"a tag of more than four characters opens nothing", "<t1>ab<t0000>cd", 1, {"ab"}},
        {"a tag without its end opens nothing", "<t1>ab<t0", 1, {"ab"}},
        {"lines are cut at 99 characters", "<t3>" + std::string(150, 'q'), 3, {std::string(99, 'q')}},
        {"six lines at most: the last takes the rest",
         "<t4>" + long_words,
         4,
         {long_words.substr(0, 26), long_words.substr(26, 27), long_words.substr(53, 27), long_words.substr(80, 27),
          long_words.substr(107, 27), long_words.substr(134, 66)}},
        {"a caption opened again starts afresh", "<t5>first text<t5>new", 5, {"new"}},
    };
    for (const Case& c : cases) {
        // Fresh captions for each case, so a case sees only its own text.
        std::vector<Cls_Cut_Caption> captions(ONE_CAPTION_SECTION_COUNT);
        Read_Caption_Texts(c.line, captions.data(), ONE_CAPTION_SECTION_COUNT, Measure);
        EXPECT_EQ(Lines(captions[c.caption]), c.lines) << c.name;
        for (size_t j = 0; j < c.lines.size(); ++j)
            EXPECT_EQ(captions[c.caption].line_widths[j], Measure(captions[c.caption].lines[j])) << c.name;
    }
}

TEST(Caption_Texts, CaptionsBeyondTheCountAreIgnored)
{
    std::vector<Cls_Cut_Caption> captions(CUT_CAPTION_RECORDS);
    // Only 3 captions are read: <t2> fills caption 2, while the tags <t3>, <t19> and <t:> put
    // nothing into captions 3, 10 and 19.
    Read_Caption_Texts("<t3>three<t2>two<t:>colon<t19>nineteen", captions.data(), 3, Measure);
    EXPECT_EQ(Lines(captions[2]), std::vector<std::string>{"two"});
    for (int c : {3, 10, 19}) EXPECT_EQ(captions[c].line_count, 0) << c;
}

// The reveal ends in the frame number (characters + 2), one past the last line; an empty text in
// its second frame; a six-line text after its sixth line.
TEST(Caption_Texts, TheRevealWalksTheTextOneCharacterAFrame)
{
    struct Case
    {
        std::string line;
        int frames, reveal_line;
    };
    const std::string six_lines = Text(200, {27, 54, 81, 108, 135, 162, 189});
    const Case cases[] = {
        {"<t0>" + std::string(20, 'r'), 22, 2},
        {"<t0>" + Text(40, {28}), 42, 3},
        {"<t1>nothing for caption 0", 2, 2},
        {"<t0>" + six_lines, 200 + 2, 7},
    };
    for (const Case& c : cases) {
        Cls_Cut_Caption captions[2];
        Read_Caption_Texts(c.line, captions, 2, Measure);
        int frames = 0;
        // The 1000-frame cap ends the loop if a caption is never revealed, so the frame check
        // fails instead of hanging.
        while (!captions[0].revealed && frames < 1000) {
            Reveal_Caption_Step(captions[0]);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.line;
        EXPECT_EQ(captions[0].reveal_line, c.reveal_line) << c.line;
    }
}

TEST(Caption_Texts, TheFirstCutScenesReadTheFileOfTheNextNumber)
{
    // Number 0 reads cut01 and number 2 reads cut03, while numbers 4 and 14 read the file of their
    // own number.
    EXPECT_EQ(Caption_Text_File(0), "data/txt_cut01.txt");
    EXPECT_EQ(Caption_Text_File(2), "data/txt_cut03.txt");
    EXPECT_EQ(Caption_Text_File(4), "data/txt_cut04.txt");
    EXPECT_EQ(Caption_Text_File(14), "data/txt_cut14.txt");
    // Cut scene 0 has 10 captions, with the eighth starting at 85 s; cut scene 3 has none.
    EXPECT_EQ(Caption_Count(0), 10);
    EXPECT_EQ(Caption_Start_Time(0, 7), 85.0f);
    EXPECT_EQ(Caption_Count(3), 0);
}

class Cut_Scene_Captions_Test : public Cut_Scene_Test
{
protected:
    // The glyph quads of a frame: those on the glyph texture.
    std::vector<hgeQuad> Glyphs(Cls_Cut_Scene& scene)
    {
        std::vector<hgeQuad> glyphs;
        for (const Drawn& d : Render(scene))
            if (d.kind == Drawn::QUAD && d.quad.tex == scene.glyph_texture) glyphs.push_back(d.quad);
        return glyphs;
    }
};

TEST_F(Cut_Scene_Captions_Test, EachNumberReadsItsOwnFileAndSection)
{
    struct Case
    {
        int number;
        const char* file;
        const char* section;
    };
    for (const Case& c : {Case{7, "data/txt_cut07.txt", "[TEXTcut07]"}, Case{0, "data/txt_cut01.txt", "[TEXTcut00]"}}) {
        // Every file is rewritten on each pass, including txt_cut00 and the TEXTcut99 section,
        // which no case should read.
        root.Write_File("data/txt_cut00.txt", "<t0>wrong file");
        root.Write_File("data/txt_cut07.txt", "<t0>seven<t1>later");
        root.Write_File("data/txt_cut01.txt", "<t0>zero");
        root.Write_File("data/ALL_TEXT.txt", "[TEXTcut99]\n<x0>wrong section\n[TEXTcut07]\n<x0>Seven\r\n"
                                             "[TEXTcut00]\n<x0>Zero\n<x1>One\n");
        auto scene = Make(c.number, Script({}));
        const std::u16string wide = scene->captions[0].wide_lines[0];
        // The 8-bit line comes from the numbered file and the wide line from the ALL_TEXT section;
        // the \r before the line break is dropped and the \n is kept.
        EXPECT_EQ(std::string(scene->captions[0].lines[0]), c.number == 7 ? "seven" : "zero") << c.file;
        EXPECT_EQ(wide, c.number == 7 ? u"Seven\n" : u"Zero\n") << c.section;
    }
}

TEST_F(Cut_Scene_Captions_Test, ACaptionIsRevealedInItsTwentySecondFrameAndShownForTwoPointEightSeconds)
{
    root.Write_File("data/txt_cut07.txt", "<t0>" + std::string(20, 'a') + "<t1>b");
    root.Write_File("data/ALL_TEXT.txt", "[TEXTcut07]\n<x0>ab"); // the last line, without a line break
    auto scene = Make(7, Script({Plain_Step(20)}));
    // 20 characters are revealed in the twenty-second update, so nothing is drawn in the first 21.
    for (int frame = 1; frame <= 21; ++frame) {
        Update(*scene);
        EXPECT_EQ(scene->captions[0].revealed, false) << frame;
        EXPECT_TRUE(Glyphs(*scene).empty()) << frame;
    }
    Update(*scene);
    EXPECT_TRUE(scene->captions[0].revealed);
    std::vector<hgeQuad> glyphs = Glyphs(*scene);
    // There are two glyphs because the drawn text is the wide "ab" from ALL_TEXT, not the 20
    // letters.
    ASSERT_EQ(glyphs.size(), 2u);
    // Centred by the 8-bit width (20 letters of 5 pixels); the glyphs hang 5 scaled pixels above y.
    const float x = 512 - 20 * CUT_LETTER_WIDTH / 2, y = 686;
    EXPECT_FLOAT_EQ(glyphs[0].v[0].y, y - 5 * 0.5f);
    // The shell's spacing: 'a' (slot 0, 31 wide) and 'b' (slot 1, 27 wide) side by side.
    EXPECT_FLOAT_EQ(glyphs[0].v[0].x, x - 0.5f);
    EXPECT_FLOAT_EQ(glyphs[1].v[0].x, x + 15.5f);
    EXPECT_EQ(glyphs[0].v[0].col, 0xFFFFFFFFu);

    // The twenty-second update already showed the caption; with the next 400 updates counted, it
    // shows for about 280 frames in all.
    int shown = 1;
    for (int n = 0; n < 400; ++n) {
        Update(*scene);
        if (!Glyphs(*scene).empty()) ++shown;
    }
    EXPECT_NEAR(shown, 280, 1);
}

TEST_F(Cut_Scene_Captions_Test, TwoLineCaptionsStandAboutTheSameLine)
{
    const std::string text = Text(40, {28});
    root.Write_File("data/txt_cut07.txt", "<t0>" + text + "<t1>b");
    root.Write_File("data/ALL_TEXT.txt", "[TEXTcut07]\n<x0>" + text + "\n");
    auto scene = Make(7, Script({Plain_Step(20)}));
    // 42 updates reveal the 40 characters, as in the reveal test.
    for (int n = 0; n < 42; ++n) Update(*scene);
    ASSERT_TRUE(scene->captions[0].revealed);
    std::vector<float> rows;
    for (const hgeQuad& q : Glyphs(*scene))
        if (rows.empty() || rows.back() != q.v[0].y + 2.5f) rows.push_back(q.v[0].y + 2.5f);
    EXPECT_EQ(rows, (std::vector<float>{676, 696}));
}

TEST_F(Cut_Scene_Captions_Test, ACaptionSkippedPastBeforeItsRevealStaysHidden)
{
    root.Write_File("data/txt_cut07.txt", "<t0>a<t1>bb<end>");
    auto scene = Make(7, Script({Plain_Step(30)}));
    Update(*scene);
    // Caption 1 gets a delay of 3 with 4 left in the step, and then the skip-forward button is
    // clicked.
    scene->captions[1].delay = 3;
    scene->steps[0].duration = 4;
    Update(*scene, Click_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y));
    // The delay is driven past zero to -1, yet the caption is still not revealed after 1000 more
    // updates.
    EXPECT_NEAR(scene->captions[1].delay, -1, 1e-4f);
    for (int n = 0; n < 1000; ++n) Update(*scene);
    EXPECT_FALSE(scene->captions[1].revealed);
}

// Damaged caption files build and play without harm.
TEST_F(Cut_Scene_Captions_Test, MalformedCaptionFilesAreReadSafely)
{
    // An out-of-range tag, a 300-character line, an overlong tag, a run of '<', 4000 spaces and a
    // cut-off tag.
    std::string eight_bit = "<t9>out of range<t0>" + std::string(300, 'x') + "<t1234567>" + std::string(20, '<');
    eight_bit += "<t1>" + std::string(4000, ' ') + "<t";
    root.Write_File("data/txt_cut07.txt", eight_bit);
    // ALL_TEXT adds a bad index, a 700-character line, empty and unfinished tags, a broken section
    // header and a run of spaces.
    root.Write_File("data/ALL_TEXT.txt", "[TEXTcut07]\n<x:>bad index\n<x0>" + std::string(700, 'y') + "\n<>\n<x\n[" +
                                             std::string(300, 'c') + "\n<x1>" + std::string(150, ' ') +
                                             "\n[TE\n<x0>z\n");
    auto scene = Make(7, Script({Plain_Step(30)}));
    // Both the 8-bit and the wide first line are cut to 99 characters.
    EXPECT_EQ(std::string(scene->captions[0].lines[0]).size(), 99u);
    EXPECT_EQ(std::u16string(scene->captions[0].wide_lines[0]).size(), 99u);
    // This loop has no checks; it passes as long as 800 updates and renders complete.
    for (int n = 0; n < 800; ++n) {
        Update(*scene);
        scene->Render();
    }
}

TEST_F(Cut_Scene_Captions_Test, MissingCaptionFilesLeaveTimedEmptyCaptions)
{
    // No caption files are written for this scene.
    auto scene = Make(7, Script({Plain_Step(30)}));
    Update(*scene);
    Update(*scene);
    EXPECT_TRUE(scene->captions[0].revealed) << "an empty caption ends its reveal in its second frame";
    EXPECT_TRUE(Glyphs(*scene).empty());
}

} // namespace
