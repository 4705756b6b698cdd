// The sub-scene text files and the wide texts the frame and the celebration draw.
#include <cstring>
#include <memory>
#include <string>

#include "platform/files.h"
#include "sub_scenes/sub_scene_texts.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// A new array of count text slots for one read, so each case starts from its own empty slots and
// nothing one case read can satisfy the next case's check.
std::unique_ptr<Cls_Sub_Scene_Text[]> Texts(int count)
{
    return std::make_unique<Cls_Sub_Scene_Text[]>(count);
}

// A text runs from its tag to the next '<' or to the line's end, where "\n" and "\r\n" are
// dropped. A repeated tag appends, so "first" and ", second" join. Two digits make a tag even when
// letters follow them before '>', so "<07abc>" is tag 7. "<7>" and "<7x>" give slot 7 nothing, and
// a last tag with no closing '>' sets nothing.
TEST(Sub_Scene_Texts, TaskTitlesFollowTheirTagsAndARepeatedTagJoinsItsTexts)
{
    struct Case
    {
        const char* line;
        int number;
        const char* title;
    };
    const Case cases[] = {
        {"<07>A<08>B<x>", 7, "A"},
        {"<07>A<08>B<x>", 8, "B"},
        {"<07>first<08>B<07>, second<end>", 7, "first, second"},
        {"before<12>twelve\n", 12, "twelve"}, // a last text ends at the line's end
        {"<12>twelve\r\n", 12, "twelve"},
        {"<07abc>tag of more letters<", 7, "tag of more letters"},
        {"<7>one digit<7x>not a number<", 7, ""},
        {"<07>open tag<08", 8, ""},
    };
    // Each case gets fresh slots; otherwise the empty titles expected for "<7>" and "<08" could be
    // filled by earlier cases.
    for (const Case& c : cases) {
        auto titles = Texts(TASK_TITLE_SLOTS);
        Read_Task_Titles(c.line, titles.get(), TASK_TITLE_SLOTS);
        EXPECT_STREQ(titles[c.number].text, c.title) << c.line;
    }
}

// Here a repeated tag replaces the earlier text instead of joining it, so slot 5 holds "second".
// "<99>" is past the 80 slots and is dropped. "<7x>" and "<8>" are not tags, and the checked slots
// 7, 8, 9, 70 and 78 stay empty.
TEST(Sub_Scene_Texts, FeedbackTextsTakeTwoDigitTagsBelow80AndARepeatedTagOverwrites)
{
    auto texts = Texts(FEEDBACK_TEXT_SLOTS);
    Read_Feedback_Texts("<00>zero<79>last<05>first<05>second<99>beyond<7x>odd<8>short<", texts.get(),
                        FEEDBACK_TEXT_SLOTS);
    EXPECT_STREQ(texts[0].text, "zero");
    EXPECT_STREQ(texts[79].text, "last");
    EXPECT_STREQ(texts[5].text, "second");
    for (int k : {7, 8, 9, 70, 78}) EXPECT_STREQ(texts[k].text, "") << k;
}

// Thirty 150-character texts on tag 42 join to 4500 characters. The title keeps
// SUB_SCENE_TEXT_SIZE - 1 of them, which leaves room for the terminator.
TEST(Sub_Scene_Texts, LongAndRepeatedTextsStopAtTheBuffersEnd)
{
    auto titles = Texts(TASK_TITLE_SLOTS);
    const std::string long_text(150, 'a');
    std::string line;
    for (int k = 0; k < 30; ++k) line += "<42>" + long_text;
    // The trailing '<' closes the last text.
    Read_Task_Titles(line + "<", titles.get(), TASK_TITLE_SLOTS);
    EXPECT_EQ(std::string(titles[42].text), std::string(SUB_SCENE_TEXT_SIZE - 1, 'a'));
    // Reading the task titles fills only the narrow text; the wide text stays empty.
    EXPECT_EQ(titles[42].wide_text[0], 0);

    auto feedback = Texts(FEEDBACK_TEXT_SLOTS);
    // A single 4000-character feedback text is cut to the same length.
    Read_Feedback_Texts("<03>" + std::string(4000, 'b') + "<", feedback.get(), FEEDBACK_TEXT_SLOTS);
    EXPECT_EQ(std::strlen(feedback[3].text), size_t(SUB_SCENE_TEXT_SIZE - 1));
}

// Help text is cut at the first space reached once a line holds at least 25 characters, and the
// space starts the next line. "The first line is long" is 22 characters, so the break waits for
// the space after "enough" at 29. " to break here and the rest" breaks at 27. " follows" ends at
// '<', and the rest is ignored.
TEST(Sub_Scene_Texts, HelpTextBreaksAtASpaceAfter25CharactersIntoSixLinesAtMost)
{
    Cls_Help_Page page;
    int measured = 0;
    // Counts the calls and reports zero width; the test expects one call per line made.
    const auto measure = [&](const char16_t*) {
        ++measured;
        return 0.0f;
    };
    Read_Help_Lines("The first line is long enough to break here and the rest follows<ignored", page, measure);
    EXPECT_EQ(page.line_count, 3);
    EXPECT_STREQ(page.lines[0], "The first line is long enough");
    EXPECT_STREQ(page.lines[1], " to break here and the rest");
    EXPECT_STREQ(page.lines[2], " follows");
    EXPECT_EQ(measured, 3);

    // Twelve 30-letter words each pass 25 characters, so every word would end a line. Only
    // HELP_LINE_COUNT lines are made, and the last one takes everything left, cut to
    // HELP_LINE_SIZE - 1.
    Cls_Help_Page full;
    std::string words;
    for (int k = 0; k < 12; ++k) words += std::string(30, char('a' + k)) + " ";
    Read_Help_Lines(words + std::string(200, 'z'), full, measure);
    EXPECT_EQ(full.line_count, HELP_LINE_COUNT);
    EXPECT_EQ(std::strlen(full.lines[5]), size_t(HELP_LINE_SIZE - 1)) << "the sixth takes the rest, cut";
}

class Sub_Scene_Texts_Test : public Sub_Scene_Test
{
};

// Start loads the chapter's texts. The wide title comes from the chapter texts ("The crate…"),
// while its narrow twin comes from the task file ("Sub-scene 3"), so the two differ.
TEST_F(Sub_Scene_Texts_Test, TheChapterTextsFillTheWideTitlesFeedbackAndHelpLines)
{
    Start(0, 2);
    const Cls_Sub_Scene_Frame& f = frame();
    EXPECT_EQ(std::u16string(f.task_titles[3].wide_text).substr(0, 9), u"The crate");
    EXPECT_EQ(std::u16string(f.task_titles[67].wide_text).substr(0, 10), u"Close look");
    EXPECT_STREQ(f.task_titles[3].text, "Sub-scene 3") << "and the narrow twin from the task file";
    EXPECT_EQ(std::u16string(celebration().feedback_texts[2].wide_text).substr(0, 9), u"Found it!");
    EXPECT_STREQ(celebration().feedback_texts[2].text, "Well done 3");
    // Mini-game 50's help text (page 3) is over 60 characters: it wraps.
    EXPECT_GE(f.help_pages[3].line_count, 2);
    EXPECT_EQ(std::u16string(f.help_pages[3].wide_lines[0]).substr(0, 14), u"First take the");
    EXPECT_EQ(f.help_page_count, 6);
}

TEST_F(Sub_Scene_Texts_Test, MissingFilesLeaveEveryTextEmpty)
{
    Start(0, 2);
    // The asset root is pointed at an empty folder, so all three loaders find no files.
    const std::string root = Asset_Root();
    Temp_Folder empty;
    Set_Asset_Root(empty.Path());
    game().Load_Sub_Scene_Task_Texts();
    game().Load_Feedback_Texts();
    game().Load_Sub_Scene_Help_Texts();
    // The root is restored before the checks, so a failed assertion cannot leave later loads
    // reading the empty folder.
    Set_Asset_Root(root);
    for (int n = 0; n < TASK_TITLE_SLOTS; ++n) ASSERT_STREQ(frame().task_titles[n].text, "") << n;
    for (int k = 0; k < FEEDBACK_TEXT_SLOTS; ++k) ASSERT_STREQ(celebration().feedback_texts[k].text, "") << k;
    // The wide title was "The crate…" before the reload. It is now empty, so the reload replaced
    // the buffers instead of keeping the old ones.
    EXPECT_EQ(frame().task_titles[3].wide_text[0], 0) << "the buffers are new";
}

} // namespace
